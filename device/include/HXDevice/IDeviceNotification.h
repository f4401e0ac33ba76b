#pragma once
#include <HXDevice/UsbInfo.h>

// Sink of the hot-plug monitor. The monitor calls OnDeviceChanged only; the other operations are
// the device manager's own steps. Sinks are never deleted through this interface.
class IDeviceNotification {
public:
    virtual void OnDeviceChanged(HotplugEventType type, UsbInfo info) = 0;

protected:
    virtual void AddCameraDevice(const UsbInfo& info, int retry) = 0;
    virtual void RemoveCameraDevice(const UsbInfo& info) = 0;
    virtual bool AddWirelessMicDevice(const UsbInfo& info, int retry, bool initialScan) = 0;
    virtual bool RemoveWirelessMicDevice(const UsbInfo& info) = 0;
    virtual bool AddSpeakerDevice(const UsbInfo& info, int retry) = 0;
    virtual bool RemoveSpeakerDevice(const UsbInfo& info) = 0;
    ~IDeviceNotification() = default;
};
