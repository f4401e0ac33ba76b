/*
 * Implements the node device and its opener on hidapi and holds the process-wide opener.
 * HidDeviceOpener returns the installed opener or creates a HidApiOpener on first need; a
 * successful Open yields a device that owns its hidapi handle and closes it on destruction.
 */
#include "HidApiDevice.h"

#include <hidapi/hidapi.h>

#include <mutex>

namespace HXHid {

namespace {

class HidApiDevice final : public IHidDevice {
public:
    explicit HidApiDevice(::hid_device* handle) : m_handle(handle) {}
    ~HidApiDevice() override { ::hid_close(m_handle); }

    int Read(uint8_t* buffer, size_t length, int timeoutMs) override
    {
        // A negative timeoutMs blocks until a report arrives; hidapi's 0 for a timeout and -1 for
        // an error pass through unchanged.
        return ::hid_read_timeout(m_handle, buffer, length, timeoutMs);
    }
    int Write(const uint8_t* data, size_t length) override { return ::hid_write(m_handle, data, length); }
    int GetFeatureReport(uint8_t* buffer, size_t length) override
    {
        return ::hid_get_feature_report(m_handle, buffer, length);
    }
    int GetInputReport(uint8_t* buffer, size_t length) override
    {
        return ::hid_get_input_report(m_handle, buffer, length);
    }

private:
    ::hid_device* m_handle;
};

std::mutex g_openerMutex;
std::shared_ptr<IHidDeviceOpener> g_opener;

} // namespace

std::unique_ptr<IHidDevice> HidApiOpener::Open(const std::string& nodePath)
{
    if (::hid_init() != 0)
        return nullptr;
    ::hid_device* handle = ::hid_open_path(nodePath.c_str());
    if (!handle)
        return nullptr;
    return std::make_unique<HidApiDevice>(handle);
}

void SetHidDeviceOpener(std::shared_ptr<IHidDeviceOpener> opener)
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    g_opener = std::move(opener);
}

std::shared_ptr<IHidDeviceOpener> HidDeviceOpener()
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    // Also true after SetHidDeviceOpener was given null, which thus brings the default back.
    if (!g_opener)
        g_opener = std::make_shared<HidApiOpener>();
    return g_opener;
}

} // namespace HXHid
