#pragma once
// A device's firmware-update operations played from a script, for the firmware pages: the
// status, the units with a low battery, the pre-update status and the reset answer are values;
// the blocking Update returns the scripted code (after holding until released, when asked to);
// the callback Update hands its callbacks to the test, plays a scripted sequence of results or
// says nothing at all. Every call is recorded, with the bytes of the package file at the moment
// Update was called. Calls come from any thread.

#include <HXDevice/IDeviceFirmwareUpdate.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace firmwaretest {

class ScriptedFirmwareUpdate : public IDeviceFirmwareUpdate {
public:
    using Result = std::pair<int, std::string>;
    using ResultFunction = std::function<void(HXFirmwareUpdateErrorCode, std::string)>;
    using ProgressFunction = std::function<void(int)>;

    // --- Script ---
    int status = 0;
    std::vector<std::string> lowBatteryUnits;
    int preUpgradeStatus = 0;
    bool restoreAnswer = true;
    // Blocking Update: these percentages, then this code.
    std::vector<int> progressSteps{10, 60, 100};
    int blockingCode = HXFirmwareUpdateSuccess;
    // Blocking Update and RestoreDevice wait for Release() when set.
    bool holdUntilReleased = false;
    // Callback Update: these results (and progress before them) are played on a thread of ours
    // at once; with none, the callbacks only go to the test (Callbacks()).
    std::vector<Result> callbackResults;

    // --- Recorded ---
    struct UpdateCall {
        std::string path;
        std::string targetVersion;
        std::vector<unsigned char> packageBytes;
        bool fileExisted = false;
    };
    std::vector<UpdateCall> UpdateCalls() const;
    int FinishCalls() const;
    int RestoreCalls() const;
    int BatteryChecks() const;

    // The callbacks of the last callback Update.
    std::pair<ResultFunction, ProgressFunction> Callbacks() const;
    // Ends a held Update or RestoreDevice.
    void Release();
    // Waits until a played sequence has been delivered.
    void WaitForPlayback();

    ~ScriptedFirmwareUpdate() override;

    void Update(std::string packagePath, void* context, ResultFunction resultCallback,
                ProgressFunction progressCallback) override;
    using IDeviceFirmwareUpdate::Update;
    HXFirmwareUpdateErrorCode Update(const char* filePath, void* context, ProgressFunction progress) override;
    HXDeviceStatus DeviceStatus() override;
    void Finish() override;
    std::vector<std::string> BatteryOver20Pct() override;
    bool RestoreDevice() override;
    HXDevicePreUpgradeStatus GetPreUpgradeStatus() override;

private:
    void Record(const std::string& path, void* context);
    void WaitForRelease(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::vector<UpdateCall> m_updates;
    int m_finishes = 0;
    int m_restores = 0;
    int m_batteryChecks = 0;
    ResultFunction m_result;
    ProgressFunction m_progress;
    std::vector<std::unique_ptr<std::thread>> m_players;
};

} // namespace firmwaretest
