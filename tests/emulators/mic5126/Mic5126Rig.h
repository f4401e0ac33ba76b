#pragma once
// The 5126 receiver plugged in: a umockdev device tree with its hidraw node (one vendor
// collection, 63-byte input and output reports of id 3), the fake HID bus serving that node,
// and the receiver emulator behind it. Tests run under umockdev-wrapper.

#include "Mic5126Emulator.h"

#include <hxemu/FakeHidBus.h>
#include <hxtest/UMockdevBed.h>

#include <cstdint>
#include <memory>

namespace hxemu {

class Mic5126Rig {
public:
    static constexpr uint16_t kVid = 0x4B5D;
    static constexpr uint16_t kPid = 0x5126;
    static constexpr uint16_t kUsagePage = 0xFF00;
    static constexpr const char* kNode = "/dev/hidraw7";

    Mic5126Rig();
    ~Mic5126Rig();
    Mic5126Rig(const Mic5126Rig&) = delete;
    Mic5126Rig& operator=(const Mic5126Rig&) = delete;

    Mic5126Emulator& Emulator() { return m_emulator; }
    FakeHidDevice& Device() { return *m_device; }

private:
    hxtest::UMockdevBed m_bed;
    ScopedFakeHidBus m_bus;
    std::shared_ptr<FakeHidDevice> m_device;
    Mic5126Emulator m_emulator;
};

} // namespace hxemu
