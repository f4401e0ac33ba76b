#pragma once
// One unit of the 5126 wireless microphone set (receiver, device type 8, or transmitter, device
// type 9) over its HID command interface. The receiver's object reaches the transmitters as its
// peer devices: it reports their batteries, restores the whole set and updates every unit of
// the set from one firmware package, one unit after another.
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IDeviceFirmwareUpdate.h>
#include <HXDevice/IHXDevice.h>
#include <HXDevice/OTAFlowDevice.h>
#include <HXDeviceInterface/HXDeviceInterface5126.h>
#include <HXLogger/HXLogger.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

class HXDEVICE_EXPORT WirelessMicDevice5126 : public IHXDevice, public IDeviceFirmwareUpdate, public OTAFlowDevice {
public:
    using Mic = HXDeviceInterface5126;
    using FileMap = std::map<std::string, std::string>;
    using ProgressFunction = std::function<void(int)>;
    using EngineResultFunction = std::function<void(int, std::string)>;

    static constexpr int kReceiverType = 8;
    static constexpr int kTransmitterType = 9;

    WirelessMicDevice5126(std::string hidPath, uint8_t reportId, int deviceType, std::string displayName,
                          std::shared_ptr<HXLog::HXLogger> logger, std::string storageIdentity);
    ~WirelessMicDevice5126() override;

    std::string Name() override;
    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    bool Connect() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;
    bool configCertification(unsigned char* data, short length) override;
    bool getNetworkConfigInfo(unsigned int& out) override;
    bool synchTime(unsigned long time) override;
    void setDebugInfoEnable(bool on) override;

    virtual void UpdateQueuedDevice(int index);
    virtual bool GetLightingState(bool& state);
    virtual bool GetSoundMode(Mic::SoundModeType& mode);
    virtual bool SetSoundMode(Mic::SoundModeType mode);
    virtual bool GetNoiseMode(Mic::NoiseModes& mode);
    virtual bool SetNoiseMode(Mic::NoiseModes mode);
    virtual bool GetSafeMode(Mic::AudioFuncState& state);
    virtual bool SetSafeMode(Mic::AudioFuncState state);
    virtual bool GetMicState(Mic::AudioFuncState& state);
    virtual bool SetMicState(Mic::AudioFuncState state);
    virtual bool GetDevButtonFunction(Mic::DevButtonFuncType& function);
    virtual bool SetDevButtonFunction(Mic::DevButtonFuncType function);
    virtual bool GetMicGain(short& gain);
    virtual bool SetMicGain(short gain);
    virtual bool GetRecordState(Mic::AudioFuncState& state);
    virtual bool GetRecordOverrideState(Mic::AudioFuncState& state);
    virtual bool SetRecordState(Mic::AudioFuncState state);
    virtual bool SetRecordOverrideState(Mic::AudioFuncState state);
    virtual bool GetBatteryInfo(uint8_t& level);
    virtual bool GetMonitorOffTime(uint16_t& offTime);
    virtual bool SetMonitorOffTime(uint16_t offTime);
    virtual bool GetLanguage(Mic::DeviceLanguage& language);
    virtual bool SetLanguage(Mic::DeviceLanguage language);
    virtual bool GetNoiseModeData(Mic::NoiseModes mode, uint8_t& p1, uint8_t& p2, uint8_t& p3, uint8_t& p4,
                                  uint8_t& p5, Mic::LowCutFreqType& lowCut);
    virtual bool SetNoiseModeData(Mic::NoiseModes mode, uint8_t p1, uint8_t p2, uint8_t p3, uint8_t p4, uint8_t p5,
                                  Mic::LowCutFreqType lowCut);
    // 0 sets the current local time.
    virtual bool SyncTime(unsigned long seconds);
    virtual bool GetSubDevInfo(Mic::SubDeviceType& type, int& count, std::vector<int>& indexes,
                               std::vector<std::string>& ids);
    // Starts this unit's own engine over the extracted files; false when it cannot start.
    virtual bool UpdateWithFiles(std::string version, FileMap files, ProgressFunction progress,
                                 EngineResultFunction result);
    virtual bool DoRestore();
    // Mount point of the unit's USB storage; "" while none is mounted (looked up again then).
    virtual std::string GetStoragePath();
    virtual int GetSubDeviceType();
    virtual std::string GetRoleName();
    virtual bool DevPulse();
    virtual std::string GetRoleVersionText();
    // Keeps the pulse request going (about every 3.1 s) until Close.
    virtual void StartPulse();
    virtual void OnOtaProgress(int percentage);

    // context: address of a std::string holding the target version.
    void Update(std::string packagePath, void* context,
                std::function<void(HXFirmwareUpdateErrorCode, std::string)> resultCallback,
                std::function<void(int)> progressCallback) override;
    using IDeviceFirmwareUpdate::Update;
    HXDeviceStatus DeviceStatus() override;
    void Finish() override;
    std::vector<std::string> BatteryOver20Pct() override;
    bool RestoreDevice() override;
    HXDevicePreUpgradeStatus GetPreUpgradeStatus() override;

    void OTACompleted(bool success) override;
    void OnResultCallBack(int code, std::string message) override;
    int OnWriteCallBack(unsigned char* data, int length) override;
    int OnReadCallBack(unsigned char* data, int length, int timeoutMs) override;

    // Test hooks: where the storage lookup reads sysfs and the mount table; the time unit of
    // the pulse, restore and completion pauses (100 ms in production).
    void setStorageLookup(std::string sysRoot, std::string mountInfoPath);
    void setTimeUnit(std::chrono::milliseconds unit);
    // The folder the package is being extracted to ("" when none is held).
    std::string TemporaryFolder() const;

private:
    void pulseTask();
    // Sleeps up to n time units; false when stopped (pulse stop or destruction) meanwhile.
    bool pauseUnits(int n, bool pulse);
    bool extractPackage(const std::string& packagePath, std::string& failedName);
    void removeTemporaryFolder();
    std::function<void(HXFirmwareUpdateErrorCode, std::string)> callerResult();
    void resetQueuedStates();
    WirelessMicDevice5126* queuedUnit(int index, int* count);

    std::unique_ptr<HXDeviceInterface5126> m_interface;
    FileMap m_updateFiles;
    std::string m_tempFolder;
    std::string m_storagePath;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    int m_deviceType;
    std::string m_displayName;
    std::string m_targetVersion;
    std::atomic<int> m_subDeviceType{1};
    std::vector<WirelessMicDevice5126*> m_updateQueue;
    std::vector<std::shared_ptr<IHXDevice>> m_queueKeepers; // peers stay alive while queued
    int m_queueIndex = 0;
    std::string m_currentName;
    ProgressFunction m_progressFunction;
    ProgressFunction m_callerProgress;
    std::function<void(HXFirmwareUpdateErrorCode, std::string)> m_callerResult;
    std::atomic<bool> m_destroying{false};
    std::atomic<bool> m_pulseStop{true};
    std::future<void> m_pulseTask;
    std::string m_storageIdentity;

    struct CallbackGate;
    // Engine callbacks and the delayed state reset pass it shared; destruction closes it.
    std::shared_ptr<CallbackGate> m_gate;
    std::function<void(int)> gatedProgress();
    EngineResultFunction gatedResult();

    mutable std::mutex m_updateMutex;     // update fields and storage path
    std::mutex m_pulseMutex;
    std::recursive_mutex m_ioMutex;       // one request at a time on the command interface
    bool m_updating = false;
    std::mutex m_waitMutex;
    std::condition_variable m_waitCv;
    std::chrono::milliseconds m_timeUnit{100};
    std::string m_sysRoot = "/sys";
    std::string m_mountInfo = "/proc/self/mountinfo";
};
