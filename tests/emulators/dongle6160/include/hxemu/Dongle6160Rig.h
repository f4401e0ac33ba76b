#pragma once
// The emulated dongle 6160 plugged in: a umockdev device tree with its hidraw node (four
// top-level collections; report id 0x55 carries commands and events, 0x41 firmware data), the
// fake HID bus serving that node, and the dongle emulator behind it. Tests run under
// umockdev-wrapper. Headset emulators attach to Emulator() as its Bluetooth peer.

#include <hxemu/Dongle6160Emulator.h>
#include <hxemu/FakeHidBus.h>
#include <hxtest/UMockdevBed.h>

#include <cstdint>
#include <memory>
#include <string>

class HXHidApiEx;

namespace hxemu {

class Dongle6160Rig {
public:
    static constexpr uint16_t kVid = 0x4B5D;
    static constexpr uint16_t kPid = 0x6160;
    static constexpr uint16_t kCommandUsagePage = 0xFF90;
    static constexpr const char* kNode = "/dev/hidraw6";
    static constexpr const char* kSerialNumber = "DG6160A001";

    Dongle6160Rig();
    ~Dongle6160Rig();
    Dongle6160Rig(const Dongle6160Rig&) = delete;
    Dongle6160Rig& operator=(const Dongle6160Rig&) = delete;

    Dongle6160Emulator& Emulator() { return m_emulator; }
    FakeHidDevice& Device() { return *m_device; }
    hxtest::UMockdevBed& Bed() { return m_bed; }

    // The dongle's command collection (the one the device manager hands to Dongle6160::Create).
    std::shared_ptr<HXHidApiEx> OpenCommandCollection() const;
    // The dongle leaves the USB bus: every later HID read and write fails.
    void Unplug();

private:
    hxtest::UMockdevBed m_bed;
    ScopedFakeHidBus m_bus;
    std::shared_ptr<FakeHidDevice> m_device;
    Dongle6160Emulator m_emulator;
};

} // namespace hxemu
