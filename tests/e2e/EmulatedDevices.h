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
class LegacyOtaLine;
class Camera5236SerialEmulator;
class Hid5110Emulator;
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

    // How the update side of a 5238, 5240, 5244 or the USB 5110 (its USB serial port, there
    // from its first plug on) misbehaves from now on: silent after that many data frames (-1: never), and the
    // result codes it reports after the package (01 00 is a success).
    struct UpdateFault {
        int silentAfterFrames = -1;
        uint8_t resultCode0 = 1;
        uint8_t resultCode1 = 0;
    };
    bool SetUpdateFault(const std::string& name, const UpdateFault& fault, std::string& error);
    // The update port shows the maker's vendor id once its camera was switched to its update
    // mode (a device-mode write), and another one before: called often by the run.
    void FollowModeSwitches();
    static bool HasSerialUpdate(const std::string& name);
    // The 5230 gives its log over its recovery-mode serial port: false makes it switch into that
    // mode and never send the log.
    bool SetLogAnswered(const std::string& name, bool answered, std::string& error);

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
    // The camera's update port with its emulator on the device end (made on its first plug).
    bool AddSerialUpdate(const std::string& name, uint16_t productId, std::string& error);
    void StartSerialUpdate(const std::string& name);

    struct SerialUpdate {
        std::string node;
        int number = 0;
        int busPort = 0;
        size_t modesSeen = 0;
        int fd = -1;
        uint16_t productId = 0;
        UpdateFault fault;
        std::unique_ptr<hxemu::LegacyOtaDevice> device;
        std::unique_ptr<hxemu::LegacyOtaLine> line;
        std::unique_ptr<hxemu::Camera5236SerialEmulator> logSide; // the 5230's instead
    };
    void SetSerialVendor(const SerialUpdate& update, int vendorId);
    std::map<std::string, SerialUpdate> m_serialUpdates; // by camera name
    int m_serialPorts = 0;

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
    // The USB 5110 speakerphone's HID side while it is plugged.
    std::unique_ptr<hxemu::Hid5110Emulator> m_speakerphone5110;
    UsbInfo m_webcamRecord;
};

} // namespace e2e
