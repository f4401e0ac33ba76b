/*
 * Serves fake HID devices by node path in place of real hidraw nodes. Opening a path looks up the
 * shared device and wraps it in a FakeHandle, which forwards calls to it and keeps its own wake
 * state. The bus lock covers only the map; a device guards its own state.
 */
#include <hxemu/FakeHidBus.h>

namespace hxemu {

namespace {

class FakeHandle final : public HXHid::IHidDevice {
public:
    // The wake setting is read through m_device because the parameter has already been moved from.
    // This relies on m_device being declared before m_wakeable. The setting is then fixed for the
    // life of the handle.
    explicit FakeHandle(std::shared_ptr<FakeHidDevice> device)
        : m_device(std::move(device)), m_wakeable(m_device->Wakeable())
    {
        m_device->HandleOpened();
    }
    ~FakeHandle() override { m_device->HandleClosed(); }

    int Read(uint8_t* buffer, size_t length, int timeoutMs) override
    {
        // Without a wake record, a waiting read ends only on data, timeout or disconnect.
        return m_device->Read(buffer, length, timeoutMs, m_wakeable ? &m_wake : nullptr);
    }
    int Write(const uint8_t* data, size_t length) override { return m_device->Write(data, length); }
    int GetFeatureReport(uint8_t* buffer, size_t length) override
    {
        return m_device->GetFeatureReport(buffer, length);
    }
    int GetInputReport(uint8_t* buffer, size_t length) override
    {
        return m_device->GetInputReport(buffer, length);
    }
    bool CanWakeRead() const override { return m_wakeable; }
    void WakeRead() override
    {
        if (m_wakeable)
            m_device->Wake(m_wake);
    }

private:
    std::shared_ptr<FakeHidDevice> m_device;
    const bool m_wakeable;
    FakeHidDevice::ReadWake m_wake;
};

} // namespace

std::shared_ptr<FakeHidBus> FakeHidBus::Install()
{
    auto bus = std::make_shared<FakeHidBus>();
    // The current opener must be saved before it is replaced. Nested buses therefore have to be
    // uninstalled in reverse order of installation.
    bus->m_previous = HXHid::HidDeviceOpener();
    HXHid::SetHidDeviceOpener(bus);
    return bus;
}

void FakeHidBus::Uninstall()
{
    HXHid::SetHidDeviceOpener(m_previous);
}

std::shared_ptr<FakeHidDevice> FakeHidBus::Add(const std::string& nodePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A disconnected device still in the map is returned as it is, still disconnected. To plug in
    // afresh under the same path, call Remove first.
    auto& device = m_devices[nodePath];
    if (!device)
        device = std::make_shared<FakeHidDevice>();
    return device;
}

void FakeHidBus::Remove(const std::string& nodePath)
{
    std::shared_ptr<FakeHidDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_devices.find(nodePath);
        if (it == m_devices.end())
            return;
        device = it->second;
        m_devices.erase(it);
    }
    // Disconnect runs after the bus lock is released, so the two locks are not nested. Handles
    // already open keep the old device and see its failures.
    device->Disconnect();
}

std::shared_ptr<FakeHidDevice> FakeHidBus::Device(const std::string& nodePath) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(nodePath);
    return it == m_devices.end() ? nullptr : it->second;
}

std::unique_ptr<HXHid::IHidDevice> FakeHidBus::Open(const std::string& nodePath)
{
    std::shared_ptr<FakeHidDevice> device = Device(nodePath);
    if (!device || device->Disconnected())
        return nullptr;
    return std::make_unique<FakeHandle>(std::move(device));
}

} // namespace hxemu
