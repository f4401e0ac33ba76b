/*
 * Creates the device objects for USB interfaces, picking the class from the model's PID or from a
 * device type. A null result means that no class here fits the model or, for HID, that the
 * interface could not be opened, so callers have to check for it. The clock and the sleep sit here
 * too, so code that holds a factory can get its time from it.
 */
#include <HXDevice/DeviceObjectFactory.h>

#include <HXDevice/CameraDevice5236.h>
#include <HXDevice/CameraDevice5248.h>
#include <HXDevice/Dongle6160.h>
#include <HXDevice/Headphone6154.h>
#include <HXDevice/HidDevice6154.h>
#include <HXDevice/IBtDeviceFactory.h>
#include <HXDevice/SpeakerDevice5120.h>
#include <HXDevice/Speakerphone5110.h>
#include <HXDevice/WirelessMicDevice5126.h>
#include <HXLogger/HXLogger.h>
#include <HXTransfer/HXHidApiEx.h>

#include <ctime>
#include <thread>

DeviceObjectFactory::~DeviceObjectFactory() = default;

std::shared_ptr<IHXDevice> DeviceObjectFactory::CreateHidDevice(const DeviceTables::HidModelInfo& model,
                                                                const UsbInfo& info,
                                                                std::shared_ptr<IBtDeviceFactory> btFactory,
                                                                std::shared_ptr<HXLog::HXLogger> logger)
{
    // Tested before the HID interface is opened, so a model without a class here, such as 0x5114,
    // gets no handle.
    if (model.Pid != 0x6160 && model.Pid != 0x6154)
        return nullptr;
    std::shared_ptr<HXHidApiEx> hid = HXHidApiEx::Create(info.Path.c_str());
    if (!hid)
        return nullptr;
    if (model.Pid == 0x6154)
        return std::make_shared<HidDevice6154>(hid, logger);
    // The dongle is the one HID device here that is given the Bluetooth factory.
    return Dongle6160::Create(hid, btFactory, logger);
}

std::shared_ptr<IHXDevice> DeviceObjectFactory::CreateCamera(const DeviceTables::CameraModelInfo& model,
                                                             const UsbInfo& info, const std::string& name,
                                                             std::shared_ptr<HXLog::HXLogger> logger)
{
    if (model.Pid == 0x5248)
        return std::make_shared<CameraDevice5248>(info.VID, info.PID, info.Path, name, logger);
    if (model.Pid == 0x5236) {
        auto camera = std::make_shared<CameraDevice5236>(info.VID, info.PID, info.Path, name, logger);
        camera->setLocationPath(info.LocationPath);
        return camera;
    }
    // Reached by table models without a class, such as 0x5240: logged, then answered with null.
    HXLOG_INFO(logger, "{} is not supported yet", model.ProductCode);
    return nullptr;
}

// Builds the same class whatever model is passed, taking only the name from it, and addresses the
// device by port name instead of path.
std::shared_ptr<IHXDevice> DeviceObjectFactory::CreateSpeaker(const DeviceTables::SpeakerModelInfo& model,
                                                              const UsbInfo& info, std::shared_ptr<HXLog::HXLogger> logger)
{
    return std::make_shared<SpeakerDevice5120>(info.VID, info.PID, info.PortName, model.Name, logger);
}

// The report id is cut to its low byte, so it has to lie between 0 and 255; 0x103 would become 3.
std::shared_ptr<IHXDevice> DeviceObjectFactory::CreateWirelessMic(const std::string& path, int reportId, int deviceType,
                                                                  const std::string& name,
                                                                  std::shared_ptr<HXLog::HXLogger> logger,
                                                                  const std::string& locationPath)
{
    return std::make_shared<WirelessMicDevice5126>(path, static_cast<uint8_t>(reportId), deviceType, name, logger,
                                                   locationPath);
}

// Composite devices are built without arguments, so no path or logger reaches them here.
std::shared_ptr<IHXDevice> DeviceObjectFactory::CreateComposite(int deviceType)
{
    if (deviceType == HXDeviceType::Speakerphone5110)
        return std::make_shared<Speakerphone5110>();
    if (deviceType == HXDeviceType::Headset6154)
        return std::make_shared<Headphone6154>();
    return nullptr;
}

// Seconds cut to 32 bits, so the result does not depend on whether unsigned long has 32 or 64
// bits; after 4294967295 it starts again at 0.
unsigned long DeviceObjectFactory::Now() { return static_cast<unsigned long>(std::time(nullptr)) & 0xFFFFFFFFUL; }

void DeviceObjectFactory::Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }
