#pragma once
// The maker's devices plugged in for the device shell's end-to-end tests: one umockdev tree
// (dongle 6160, the 6154 headset's cable, the 5126 receiver with two transmitters on its hub),
// one fake HID bus serving their hidraw nodes with the device emulators behind them, Bluetooth
// devices behind the emulated dongle, and the 5120 speakerphone on a pty. Everything above the
// HID node and the serial line runs as in production. Tests of the HID devices run under
// umockdev-wrapper; under it the 5120's serial transport gets no answer through a pty, so the
// 5120's tests run without it.

#include <hxemu/Dongle6160Emulator.h>
#include <hxemu/FakeHidBus.h>
#include <hxemu/Headset6154HidEmulator.h>
#include <hxemu/Headset6154Model.h>
#include <hxtest/PtyPair.h>
#include <hxtest/UMockdevBed.h>

#include "Mic5126Emulator.h"

#include <HXDevice/UsbInfo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hxemu {
class BtSpeakerEmulator;
class DonglePeerAdapter;
class Speaker5120Emulator;
}

namespace shelltest {

class ShellDeviceBed {
public:
    ShellDeviceBed();
    ~ShellDeviceBed();
    ShellDeviceBed(const ShellDeviceBed&) = delete;
    ShellDeviceBed& operator=(const ShellDeviceBed&) = delete;

    // Each adds the device's tree, parents first, one record at a time (each add emits its
    // uevent), with its emulated hidraw nodes.
    void AddDongle();
    void AddHeadset6154Cable();
    void AddMicSet();

    // The present interface records as the production enumeration composes them.
    std::vector<UsbInfo> Records() const;
    // The record whose upper-cased path contains the text; Type 0 when there is none.
    UsbInfo Record(const std::string& pathPart) const;
    UsbInfo DongleRecord() const;
    UsbInfo Headset6154CableRecord() const;
    UsbInfo ReceiverRecord() const;
    UsbInfo TransmitterRecord(int unit) const; // unit 1 or 2
    // The 5120 on a pty (made on first use); needs no umockdev.
    UsbInfo Speaker5120Record();

    // A Bluetooth device connects through the dongle (its name selects the device class).
    void ConnectBluetooth(const std::string& name, std::shared_ptr<hxemu::BtSpeakerEmulator> device);
    void DisconnectBluetooth();

    hxemu::Dongle6160Emulator& Dongle() { return m_dongle; }
    std::shared_ptr<hxemu::Headset6154Model> Headset6154() const { return m_headset6154; }
    hxemu::Mic5126Emulator& MicUnit(int unit) { return m_mic[unit]; } // 0 receiver, 1 and 2 transmitters
    hxtest::UMockdevBed& Bed() { return m_bed; }
    std::string DongleHidrawSysPath() const;

private:
    void AddTree(const std::string& tree);
    std::shared_ptr<hxemu::FakeHidDevice> Node(const std::string& node);

    hxtest::UMockdevBed m_bed;
    hxemu::ScopedFakeHidBus m_bus;
    hxemu::Dongle6160Emulator m_dongle;
    std::shared_ptr<hxemu::Headset6154Model> m_headset6154;
    hxemu::Headset6154HidEmulator m_headset6154Cable;
    hxemu::Mic5126Emulator m_mic[3];
    std::unique_ptr<hxemu::DonglePeerAdapter> m_peer;
    std::unique_ptr<hxtest::PtyPair> m_pty;
    std::unique_ptr<hxemu::Speaker5120Emulator> m_speaker;
    std::vector<std::shared_ptr<hxemu::FakeHidDevice>> m_nodes;
};

} // namespace shelltest
