/*
 * Builds on the default factory: the HID, speaker and wireless mic overrides let the base class
 * make the device, then, where a cast shows the expected class, change its timing before handing
 * it out. Camera creation bypasses the base class and takes the front of a queue that
 * QueueScripted fills, so a test queues its device before sending the arrival made by
 * ScriptedArrival. A mutex guards that queue, and the sleep counter is atomic.
 */
#include "ShellDeviceFactory.h"

#include <HXDevice/Dongle6160.h>
#include <HXDevice/SpeakerDevice5120.h>
#include <HXDevice/WirelessMicDevice5126.h>

#include <cstdio>

namespace shelltest {

ScriptedDevice::ScriptedDevice(HXDeviceType::DeviceType type, std::string name, std::string productCode,
                               std::string sn, std::string firmwareVersion)
    : m_type(type), m_name(std::move(name)), m_productCode(std::move(productCode)), m_sn(std::move(sn)),
      m_firmwareVersion(std::move(firmwareVersion))
{
}

std::shared_ptr<IHXDevice> ShellDeviceFactory::CreateHidDevice(const DeviceTables::HidModelInfo& model,
                                                               const UsbInfo& info,
                                                               std::shared_ptr<IBtDeviceFactory> btFactory,
                                                               std::shared_ptr<HXLog::HXLogger> logger)
{
    auto device = DeviceObjectFactory::CreateHidDevice(model, info, std::move(btFactory), std::move(logger));
    // A model of another class fails the cast and passes through as the base factory made it, as
    // does a null result.
    if (auto dongle = std::dynamic_pointer_cast<Dongle6160>(device))
        dongle->SetSleeper([](unsigned int) {});
    return device;
}

std::shared_ptr<IHXDevice> ShellDeviceFactory::CreateCamera(const DeviceTables::CameraModelInfo&, const UsbInfo&,
                                                            const std::string&, std::shared_ptr<HXLog::HXLogger>)
{
    // One lock covers both the empty check and the pop, so two arrivals cannot take the same
    // device. With A and B queued, the first call returns A, the second B and the third null,
    // whatever model or record was passed.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_scripted.empty())
        return nullptr;
    auto device = m_scripted.front();
    m_scripted.pop_front();
    return device;
}

std::shared_ptr<IHXDevice> ShellDeviceFactory::CreateSpeaker(const DeviceTables::SpeakerModelInfo& model,
                                                             const UsbInfo& info,
                                                             std::shared_ptr<HXLog::HXLogger> logger)
{
    auto device = DeviceObjectFactory::CreateSpeaker(model, info, std::move(logger));
    if (auto speaker = std::dynamic_pointer_cast<SpeakerDevice5120>(device)) {
        // Both pauses are set before the caller gets the device, so its first use already runs
        // with 20 ms.
        speaker->setSubUnitRetryPause(std::chrono::milliseconds(20));
        speaker->setCompletionDelay(std::chrono::milliseconds(20));
    }
    return device;
}

std::shared_ptr<IHXDevice> ShellDeviceFactory::CreateWirelessMic(const std::string& path, int reportId,
                                                                 int deviceType, const std::string& name,
                                                                 std::shared_ptr<HXLog::HXLogger> logger,
                                                                 const std::string& locationPath)
{
    auto device =
        DeviceObjectFactory::CreateWirelessMic(path, reportId, deviceType, name, std::move(logger), locationPath);
    if (auto mic = std::dynamic_pointer_cast<WirelessMicDevice5126>(device))
        mic->setTimeUnit(std::chrono::milliseconds(1));
    return device;
}

void ShellDeviceFactory::Sleep(std::chrono::milliseconds)
{
    // Returns at once without waiting; the count lets a test see that a sleep was asked for.
    ++sleeps;
}

void ShellDeviceFactory::QueueScripted(std::shared_ptr<IHXDevice> device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripted.push_back(std::move(device));
}

// The number makes both the path and the location distinct: 2 gives a path starting with
// "/dev/video2#" and the location "12". The ids in the path text must agree with the VID and PID
// fields.
UsbInfo ScriptedArrival(int number)
{
    UsbInfo info;
    info.Type = 3;
    info.VID = 0x4B5D;
    info.PID = 0x5248;
    char path[128];
    std::snprintf(path, sizeof path,
                  "/dev/video%d#vid_4b5d&pid_5248&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global", number);
    info.Path = path;
    info.LocationPath = std::to_string(10 + number);
    return info;
}

} // namespace shelltest
