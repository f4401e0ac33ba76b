#pragma once
// The 6154 headset on its USB cable: its HID part, with the headset's firmware update.

#include <HXDevice/BatteryEventSubject.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6154Types.h>
#include <HXDevice/IDeviceCore.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXDevice/IDeviceFirmwareUpdate.h>
#include <HXDevice/IHXHidDevice.h>
#include <HXDevice/IHidDfu.h>
#include <HXDevice/MicrophoneEventSubject.h>
#include <HXLogger/HXLogger.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class HXHidApiEx;

class HXDEVICE_EXPORT HidDevice6154 : public IHXHidDevice,
                                      public IDeviceEventSubscriber<HidDevice6154Types::ResponseCmd>,
                                      public IDeviceFirmwareUpdate,
                                      public BatteryEventSubject,
                                      public MicrophoneEventSubject {
public:
    using Core = IDeviceCore<HidDevice6154Types::RequestCmd, HidDevice6154Types::ResponseCmd>;
    using Sleeper = std::function<void(unsigned int)>;

    static constexpr unsigned int kRequestTimeoutMs = 500;
    static constexpr unsigned int kEqTimeoutMs = 1500;
    static constexpr unsigned int kProgressPollMs = 1000;
    // An update that has not finished after this many progress polls is given up.
    static constexpr int kMaxProgressPolls = 900;

    HidDevice6154(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<HXLog::HXLogger> logger);
    ~HidDevice6154() override;

    // Before an update: the DFU library, the pause between progress polls and the poll limit.
    void SetHidDfu(std::shared_ptr<IHidDfu> dfu);
    void SetSleeper(Sleeper sleeper);
    void SetMaxProgressPolls(int polls);

    std::string ProductCode() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;

    virtual std::vector<uint8_t> MacAddress();
    std::string MacAddressString();

    // False at once while an update runs.
    bool GetDeviceInfo(Headphone6154Types::DeviceInfo& info);
    int GetBatteryLevel();
    bool GetChargeStatus();
    bool SetMuteVoicePrompt(bool on);
    bool GetMuteVoicePrompt();
    bool SetPowerOnLight(bool on);
    bool GetPowerOnLight();
    bool SetMuteLight(bool on);
    bool GetMuteLight();
    bool SetBusyLight(bool on);
    bool GetBusyLight();
    bool SwitchEQ(uint16_t index, const std::vector<uint8_t>& bands);
    int GetConnectedCount();
    bool MicrophoneState();
    // Refused without a request when the value does not fit the one byte the headset takes.
    bool SetAutoPowerOff(int value);
    // True for a non-zero setting.
    bool GetAutoPowerOff();

    void OnDeviceEvent(const HardwareType::DeviceEvent<HidDevice6154Types::ResponseCmd>& event) override;

    using IDeviceFirmwareUpdate::Update;
    // -1 success, 0 failure, 1000 while another update of this headset runs. Blocks for the run.
    HXFirmwareUpdateErrorCode Update(const char* fileName, void* context, std::function<void(int)> progress) override;
    HXDeviceStatus DeviceStatus() override;
    bool IsUpdating() const { return m_updating.load(); }

private:
    int GetIntValue(HidDevice6154Types::RequestCmd request, HidDevice6154Types::ResponseCmd reply, const char* name);
    bool GetBoolValue(HidDevice6154Types::RequestCmd request, HidDevice6154Types::ResponseCmd reply, const char* name);
    bool SetValueEx(HidDevice6154Types::RequestCmd request, HidDevice6154Types::ResponseCmd reply,
                    const std::vector<uint8_t>& payload, const char* name);
    bool RunUpgrade(IHidDfu& dfu, const char* fileName, const std::function<void(int)>& progress);
    bool PollProgress(IHidDfu& dfu, const std::function<void(int)>& progress);
    void Pause(unsigned int ms);

    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<Core> m_core;
    std::atomic<bool> m_updating{false};
    std::mutex m_cacheMutex;
    std::string m_serialNumber;
    std::string m_firmwareVersion;
    std::vector<uint8_t> m_mac;

    std::mutex m_updateMutex; // the DFU library, the sleeper and the poll limit
    std::shared_ptr<IHidDfu> m_dfu;
    Sleeper m_sleeper;
    int m_maxPolls = kMaxProgressPolls;
};
