#pragma once
// The device objects of the shell's end-to-end tests: the library's own model classes (the
// default factory's), with their waits shortened, and scripted devices of the kinds no emulator
// plays (the types without a page), handed out for camera arrivals.

#include <HXDevice/DeviceObjectFactory.h>
#include <HXDevice/HXDeviceType.h>
#include <HXDevice/IHXDevice.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace shelltest {

class ScriptedDevice : public IHXDevice {
public:
    ScriptedDevice(HXDeviceType::DeviceType type, std::string name, std::string productCode, std::string sn,
                   std::string firmwareVersion = "1.0.0");
    std::string Name() override { return m_name; }
    std::string ProductCode() override { return m_productCode; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::UsbVideo; }
    HXDeviceType::DeviceType DeviceType() override { return m_type; }
    std::string FirmwareVersion() override { return m_firmwareVersion; }
    std::string SN() override { return m_sn; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }

private:
    HXDeviceType::DeviceType m_type;
    std::string m_name;
    std::string m_productCode;
    std::string m_sn;
    std::string m_firmwareVersion;
};

class ShellDeviceFactory : public DeviceObjectFactory {
public:
    std::shared_ptr<IHXDevice> CreateHidDevice(const DeviceTables::HidModelInfo& model, const UsbInfo& info,
                                               std::shared_ptr<IBtDeviceFactory> btFactory,
                                               std::shared_ptr<HXLog::HXLogger> logger) override;
    // The next scripted device queued, or none.
    std::shared_ptr<IHXDevice> CreateCamera(const DeviceTables::CameraModelInfo& model, const UsbInfo& info,
                                            const std::string& name, std::shared_ptr<HXLog::HXLogger> logger) override;
    std::shared_ptr<IHXDevice> CreateSpeaker(const DeviceTables::SpeakerModelInfo& model, const UsbInfo& info,
                                             std::shared_ptr<HXLog::HXLogger> logger) override;
    std::shared_ptr<IHXDevice> CreateWirelessMic(const std::string& path, int reportId, int deviceType,
                                                 const std::string& name, std::shared_ptr<HXLog::HXLogger> logger,
                                                 const std::string& locationPath) override;
    void Sleep(std::chrono::milliseconds duration) override;

    // Handed out by the next camera arrivals, in order.
    void QueueScripted(std::shared_ptr<IHXDevice> device);

    std::atomic<int> sleeps{0};

private:
    std::mutex m_mutex;
    std::deque<std::shared_ptr<IHXDevice>> m_scripted;
};

// A camera interface record of the 5248's capture node: the arrival that asks for a scripted device.
UsbInfo ScriptedArrival(int number);

} // namespace shelltest
