#pragma once
// How the device manager makes the device objects of the models it recognises, and how it waits
// between open attempts. The default makes the library's device classes; tests put fakes here.
#include <HXDevice/DeviceTables.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/UsbInfo.h>

#include <chrono>
#include <memory>
#include <string>

namespace HXLog {
class HXLogger;
}
class IHXDevice;
class IBtDeviceFactory;

class HXDEVICE_EXPORT DeviceObjectFactory {
public:
    virtual ~DeviceObjectFactory();

    // HID model (dongle, 6154 headset) on the interface; null when it can't be opened or made.
    virtual std::shared_ptr<IHXDevice> CreateHidDevice(const DeviceTables::HidModelInfo& model, const UsbInfo& info,
                                                       std::shared_ptr<IBtDeviceFactory> btFactory,
                                                       std::shared_ptr<HXLog::HXLogger> logger);
    // Camera of the record's model under the given name; null for a model without a class.
    virtual std::shared_ptr<IHXDevice> CreateCamera(const DeviceTables::CameraModelInfo& model, const UsbInfo& info,
                                                    const std::string& name, std::shared_ptr<HXLog::HXLogger> logger);
    // 5120 speakerphone on the serial port.
    virtual std::shared_ptr<IHXDevice> CreateSpeaker(const DeviceTables::SpeakerModelInfo& model, const UsbInfo& info,
                                                     std::shared_ptr<HXLog::HXLogger> logger);
    // One part of the 5126 microphone set.
    virtual std::shared_ptr<IHXDevice> CreateWirelessMic(const std::string& path, int reportId, int deviceType,
                                                         const std::string& name, std::shared_ptr<HXLog::HXLogger> logger,
                                                         const std::string& locationPath);
    // An empty composite of the device type (2: 5110 speakerphone, 5: 6154 headset); null when
    // the type has no composite class.
    virtual std::shared_ptr<IHXDevice> CreateComposite(int deviceType);
    // Seconds since 1970 for the speakerphone's clock.
    virtual unsigned long Now();
    virtual void Sleep(std::chrono::milliseconds duration);
};
