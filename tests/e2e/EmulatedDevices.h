#pragma once
// The emulated devices of the emulated program, by the names of its command line: the HID devices
// on one umockdev tree behind the fake HID bus, the Bluetooth devices behind the emulated dongle,
// the 5120 on a pty, announced to the program's hot-plug monitor as udev would announce its
// serial port, and the cameras in a video system of their own, installed for the process (the
// camera list and the camera controls go to it). Plain C++ (the emulators' umockdev headers and Qt's keywords don't mix); any thread.

#include <HXDevice/UsbInfo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace shelltest {
class ShellDeviceBed;
}
namespace hxemu {
class BtSpeakerEmulator;
class CameraEmulator;
class CameraModuleEmulator;
class FakeVideoSystem;
class LegacyOtaDevice;
} // namespace hxemu

namespace e2e {

class EmulatedDevices {
public:
    EmulatedDevices();
    ~EmulatedDevices();
    EmulatedDevices(const EmulatedDevices&) = delete;
    EmulatedDevices& operator=(const EmulatedDevices&) = delete;

    // Each returns false with the reason in error. A Bluetooth device plugs the dongle first
    // when it is out; unplugging the dongle drops its Bluetooth device.
    bool Plug(const std::string& name, std::string& error);
    bool Unplug(const std::string& name, std::string& error);
    bool IsPlugged(const std::string& name) const;
    bool SetBattery(const std::string& name, int level, std::string& error);
    // An input report of the consumer (0x10) or telephony (0x20) collection, then its release.
    bool PressButton(const std::string& name, uint8_t reportId, uint8_t value, std::string& error);
    bool StopAnswering(const std::string& name, std::string& error);

    // The 5120's update side: the image it received so far and whether all of it came.
    std::vector<uint8_t> Speaker5120Image() const;
    bool Speaker5120ImageComplete() const;

    // A drive of recordings under a microphone transmitter's port (unit 1 or 2), mounted on the
    // folder; returns the mount table for the unit's storage lookup ("" when refused).
    std::string AddMicDrive(int unit, const std::string& folder);

    shelltest::ShellDeviceBed& Bed() { return *m_bed; }

private:
    bool PlugBluetooth(const std::string& name, std::string& error);
    bool PlugCamera(const std::string& name, std::string& error);
    bool PlugModuleCamera(const std::string& name, std::string& error);
    bool PlugWebcam5236(std::string& error);

    mutable std::mutex m_mutex;
    std::unique_ptr<shelltest::ShellDeviceBed> m_bed;
    std::set<std::string> m_plugged;
    std::string m_bluetoothName;
    std::shared_ptr<hxemu::BtSpeakerEmulator> m_bluetooth;
    std::shared_ptr<hxemu::LegacyOtaDevice> m_speaker5120Update;
    std::shared_ptr<hxemu::FakeVideoSystem> m_video;
    std::map<std::string, std::unique_ptr<hxemu::CameraEmulator>> m_cameras; // by name, kept once made
    // The 5248: its module, nodes and interface record, kept once made.
    std::shared_ptr<hxemu::CameraModuleEmulator> m_module;
    std::string m_moduleName;
    std::string m_moduleCaptureNode;
    std::string m_moduleMetadataNode;
    UsbInfo m_moduleRecord;
    bool m_moduleListed = false;
    // The 5236 webcam: its camera and interface record, kept once made.
    std::unique_ptr<hxemu::CameraEmulator> m_webcam;
    UsbInfo m_webcamRecord;
};

} // namespace e2e
