#pragma once
// Kinds of device objects and the transports they are reached through.

namespace HXDeviceType {

enum DeviceType : int {
    CameraBase = 0,
    Speakerphone5102 = 1, // also the 5104
    Speakerphone5110 = 2,
    Headset6150 = 3,      // also the 6152
    Dongle6160 = 4,
    Headset6154 = 5,
    Camera5248 = 6,
    Unused7 = 7,
    WirelessMicReceiver5126 = 8,
    WirelessMicTransmitter5126 = 9,
    Speakerphone5120 = 10,
    VideoBar5244 = 11,
    Camera5230 = 12,
    Camera5232 = 13,
    Camera5238 = 14,
    Camera5240 = 15,
    Camera5236 = 16,
};

// Single bits; a composite device lists the transports of its present parts.
enum TransferType : int {
    NoTransfer = 0,
    UsbVideo = 1,
    UsbHid = 2,
    Bluetooth = 4,
};

} // namespace HXDeviceType
