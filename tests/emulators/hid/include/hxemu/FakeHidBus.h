#pragma once
// The set of emulated hidraw nodes, installed as HXTransfer's HID device opener for its
// lifetime. Enumeration still comes from sysfs (a umockdev test bed); opening a node that the
// bus does not hold fails as opening a missing node does.

#include <hxemu/FakeHidDevice.h>

#include <HXTransfer/IHidDevice.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace hxemu {

class FakeHidBus : public HXHid::IHidDeviceOpener, public std::enable_shared_from_this<FakeHidBus> {
public:
    // Creates a bus and installs it; the previous opener returns when the bus is uninstalled.
    static std::shared_ptr<FakeHidBus> Install();
    void Uninstall();

    // Adds (or returns) the device behind a node path ("/dev/hidraw0").
    std::shared_ptr<FakeHidDevice> Add(const std::string& nodePath);
    // Unplugs: the device disconnects and the node can no longer be opened.
    void Remove(const std::string& nodePath);
    std::shared_ptr<FakeHidDevice> Device(const std::string& nodePath) const;

    std::unique_ptr<HXHid::IHidDevice> Open(const std::string& nodePath) override;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<FakeHidDevice>> m_devices;
    std::shared_ptr<HXHid::IHidDeviceOpener> m_previous;
};

// Installs a bus for one scope (a test fixture member).
class ScopedFakeHidBus {
public:
    ScopedFakeHidBus() : m_bus(FakeHidBus::Install()) {}
    ~ScopedFakeHidBus() { m_bus->Uninstall(); }
    FakeHidBus& operator*() const { return *m_bus; }
    FakeHidBus* operator->() const { return m_bus.get(); }

private:
    std::shared_ptr<FakeHidBus> m_bus;
};

} // namespace hxemu
