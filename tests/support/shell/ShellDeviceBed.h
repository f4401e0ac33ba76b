#pragma once
// The maker's devices plugged in for the device shell's end-to-end tests and the emulated
// program (tests/e2e): one umockdev tree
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
#include <hxtest/TempDir.h>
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
    // The USB 5110 speakerphone's HID interface (telephony page); returns its hidraw node for
    // the emulator that answers on it.
    std::shared_ptr<hxemu::FakeHidDevice> AddSpeakerphone5110();
    // Each unplugs what its Add plugged: the hidraw nodes' remove events, then the tree and the
    // nodes go. A later Add plugs the device in again, on new node names.
    void RemoveDongle();
    void RemoveHeadset6154Cable();
    void RemoveMicSet();
    void RemoveSpeakerphone5110();

    // A USB drive under a transmitter's port (unit 1 or 2) whose partition is mounted on the
    // folder; returns the mount table that names it, for the unit's storage lookup ("" when the
    // tree refused the drive). Mounting the other unit keeps the first in the table.
    std::string AddMicDrive(int unit, const std::string& folder);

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
    // An unsolicited frame of the connected Bluetooth device (a partner event); false when none
    // is connected.
    bool NotifyBluetooth(const std::vector<uint8_t>& frame);

    // An input report on a plugged hidraw node ("hidraw6"), as the device sends one; false when
    // the node is not plugged.
    bool PushInputReport(const std::string& node, const std::vector<uint8_t>& report);

    hxemu::Dongle6160Emulator& Dongle() { return m_dongle; }
    hxemu::Headset6154HidEmulator& Headset6154Cable() { return m_headset6154Cable; }
    // The 5120's emulator once Speaker5120Record made it, else null.
    hxemu::Speaker5120Emulator* Speaker5120() const { return m_speaker.get(); }
    std::shared_ptr<hxemu::Headset6154Model> Headset6154() const { return m_headset6154; }
    hxemu::Mic5126Emulator& MicUnit(int unit) { return m_mic[unit]; } // 0 receiver, 1 and 2 transmitters
    hxtest::UMockdevBed& Bed() { return m_bed; }
    // Handles open on the emulated hidraw nodes, all nodes together.
    int OpenNodeHandles() const;
    std::string DongleHidrawSysPath() const;
    // The node names of the plugged dongle and 6154 cable ("hidraw6" until plugged in again).
    const std::string& DongleNode() const { return m_dongleNode; }
    const std::string& Headset6154Node() const { return m_headset6154Node; }

private:
    // A plugged device: its USB device's sysfs path and its hidraw nodes (sysfs path, node name).
    struct Plugged {
        std::string usbPath;
        std::vector<std::pair<std::string, std::string>> nodes;
        struct Record {
            std::string path;      // sysfs path without "/sys"
            std::string subsystem;
            std::string node;      // "/dev/..." or empty
        };
        std::vector<Record> records;
    };
    // Adds the records; their paths and subsystems go to plugged.
    void AddTree(const std::string& tree, Plugged& plugged);
    std::shared_ptr<hxemu::FakeHidDevice> Node(const std::string& node);
    void Remove(Plugged& plugged);

    std::string m_dongleNode = "hidraw6";
    std::string m_headset6154Node = "hidraw7";
    std::string m_micNodes[3] = {"hidraw8", "hidraw9", "hidraw10"};
    int m_dongleGeneration = 0;
    int m_headset6154Generation = 0;
    int m_micSetGeneration = 0;
    int m_speakerphone5110Generation = 0;
    Plugged m_speakerphone5110Plugged;
    Plugged m_donglePlugged;
    Plugged m_headset6154Plugged;
    Plugged m_micSetPlugged;

    hxtest::UMockdevBed m_bed;
    hxtest::TempDir m_scratch;
    std::string m_mountInfo;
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
