#pragma once
// Ids and event records of the USB Bluetooth dongle 6160's HID protocol. Every report is 64
// bytes: the 16-bit id (high byte first) followed by 62 payload bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace DongleTypes {

// Commands, host to dongle.
enum class Cmd6150Dongle : uint16_t {
    GetMacAddress = 0x5541,
    SetMacAddress = 0x5542,
    ClearBtHistory = 0x5543,
    GetBtHistory = 0x5550,
    Reboot = 0x5552,
    GetPartMacAddress = 0x5553,
    SetPartMacAddress = 0x5554,
    EnterUpgradeMode = 0x5555,
    OnoffTransRec = 0x5557,
    ConnectBtDeviceCount = 0x5559,
    ConnectBtMacAddress = 0x555A,
    ConnectBtName = 0x555B,
    SwBTChannel = 0x555C,
    FirmwareVersion = 0x555E,
    GetBTAudioChannel = 0x555F,
    WriteBluetoothData = 0x5561,
    SetConnectSPPUUID = 0x5563,
    DisconnectSPP = 0x5564,
};

// Replies and notifications, dongle to host.
enum class Event6150Dongle : uint16_t {
    UpgradeResult = 0x5501,       // flag: the dongle's verdict on the whole image
    UpgradeModeEntered = 0x5502,  // flag: reply to EnterUpgradeMode
    MacAddress = 0x5541,          // address; also the reply to SetMacAddress
    ConnectStateChanged = 0x5542, // notification, EVTBTConnectStateParam
    ClearBtHistory = 0x5543,      // flag
    BtHistory = 0x5550,           // address
    PartMacAddress = 0x5553,      // address
    SetPartMacAddress = 0x5554,   // flag
    AudioData = 0x5556,           // notification, EVTAudioDataParam
    OnoffTransRec = 0x5557,       // signed number
    Flag5558 = 0x5558,            // flag, not awaited
    ConnectBtDeviceCount = 0x5559, // number
    ConnectBtMacAddress = 0x555A, // address
    ConnectBtName = 0x555B,       // text
    SwBTChannel = 0x555C,         // number: the channel now selected
    Number555D = 0x555D,          // number, not awaited
    FirmwareVersion = 0x555E,     // 4 bytes
    AudioChannel = 0x555F,        // reply and notification, EVTBTAudioChannelParam
    LoadWarning = 0x5560,         // number; 255 is the write-load warning
    WriteBluetoothAck = 0x5561,   // signed number; 1 means the frame was delivered
    BluetoothData = 0x5562,       // notification, the 62 payload bytes
    SetConnectSPPUUID = 0x5563,   // number; not 0 means the SPP link is up
    DisconnectSPP = 0x5564,       // number: 1 disconnected, 0 the link was not up
};

// 0x5542 notification: a Bluetooth device connected (state 0) or disconnected (any other).
struct EVTBTConnectStateParam {
    int state = 0;
    std::vector<uint8_t> mac;  // host order
    std::string name;
};

// 0x5556 notification: audio forwarded by the dongle during a recording.
struct EVTAudioDataParam {
    int channel = 0;
    char headerByte = 0;
    std::vector<uint8_t> data;  // 57 bytes
};

// 0x555F: the audio channel and its mode (1 A2DP, 2 hands-free).
struct EVTBTAudioChannelParam {
    uint8_t channel = 0;
    uint8_t mode = 0;
};

inline bool operator==(const EVTBTAudioChannelParam& a, const EVTBTAudioChannelParam& b)
{
    return a.channel == b.channel && a.mode == b.mode;
}

} // namespace DongleTypes
