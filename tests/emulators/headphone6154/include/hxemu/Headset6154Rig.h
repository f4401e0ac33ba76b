#pragma once
// The 6154 headset plugged in by its cable: a umockdev device tree with its hidraw node (vendor
// page 0xFF00, report id 0x60 both ways, 63 bytes after the id), the fake HID bus serving that
// node and the USB emulator behind it. Tests run under umockdev-wrapper.

#include <hxemu/FakeHidBus.h>
#include <hxemu/Headset6154HidEmulator.h>
#include <hxtest/UMockdevBed.h>

#include <cstdint>
#include <memory>

class HXHidApiEx;

namespace hxemu {

class Headset6154Rig {
public:
    static constexpr uint16_t kVid = 0x4B5D;
    static constexpr uint16_t kPid = 0x6154;
    static constexpr uint16_t kUsagePage = 0xFF00;
    static constexpr const char* kNode = "/dev/hidraw7";
    static constexpr const char* kSerialNumber = "6154SN0000000007";
    static constexpr const char* kProduct = "Helmix E33 Mono";

    explicit Headset6154Rig(std::shared_ptr<Headset6154Model> model = std::make_shared<Headset6154Model>());
    ~Headset6154Rig();
    Headset6154Rig(const Headset6154Rig&) = delete;
    Headset6154Rig& operator=(const Headset6154Rig&) = delete;

    Headset6154HidEmulator& Emulator() { return m_emulator; }
    FakeHidDevice& Device() { return *m_device; }
    std::shared_ptr<HXHidApiEx> Open() const;
    void Unplug();

private:
    hxtest::UMockdevBed m_bed;
    ScopedFakeHidBus m_bus;
    std::shared_ptr<FakeHidDevice> m_device;
    Headset6154HidEmulator m_emulator;
};

} // namespace hxemu
