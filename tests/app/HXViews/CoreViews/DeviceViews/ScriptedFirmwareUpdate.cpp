/*
 * Plays a device's update operations from public script fields and records the calls for the test.
 * Both Update forms record the package first; the callback form then replays results on its own
 * thread, while the blocking form reports its steps on the caller's thread and returns a code. One
 * mutex guards the records, the stored callbacks and the release flag, and update callbacks are
 * invoked outside it.
 */
#include "ScriptedFirmwareUpdate.h"

#include <fstream>
#include <iterator>

namespace firmwaretest {

ScriptedFirmwareUpdate::~ScriptedFirmwareUpdate()
{
    // Frees held calls first, then joins the players: destroying a std::thread that is still
    // joinable ends the program.
    Release();
    WaitForPlayback();
}

// The caller holds m_mutex. A non-null context must point to a std::string, since it is cast
// without a check.
void ScriptedFirmwareUpdate::Record(const std::string& path, void* context)
{
    UpdateCall call;
    call.path = path;
    if (context)
        call.targetVersion = *static_cast<const std::string*>(context);
    // Read at once, because the page may delete the package as soon as the update ends.
    std::ifstream file(path, std::ios::binary);
    call.fileExisted = file.good();
    if (file)
        call.packageBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    m_updates.push_back(std::move(call));
}

// Waiting gives up the mutex, which lets Release in. The flag is never reset, so after one Release
// later calls no longer block.
void ScriptedFirmwareUpdate::WaitForRelease(std::unique_lock<std::mutex>& lock)
{
    if (holdUntilReleased)
        m_released.wait(lock, [this] { return m_release; });
}

void ScriptedFirmwareUpdate::Update(std::string packagePath, void* context, ResultFunction resultCallback,
                                    ProgressFunction progressCallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Record(packagePath, context);
    m_result = resultCallback;
    m_progress = progressCallback;
    if (callbackResults.empty())
        return;
    const std::vector<Result> results = callbackResults;
    // The thread works on copies and never touches this object, so later script changes do not
    // affect a running playback.
    m_players.push_back(std::make_unique<std::thread>([results, resultCallback, progressCallback] {
        int percent = 0;
        for (const Result& result : results) {
            // Integer division: three results give 33, 66 and 99, so 100 is not always reached.
            percent += 100 / int(results.size());
            if (progressCallback)
                progressCallback(percent);
            if (resultCallback)
                resultCallback(static_cast<HXFirmwareUpdateErrorCode>(result.first), result.second);
        }
    }));
}

HXFirmwareUpdateErrorCode ScriptedFirmwareUpdate::Update(const char* filePath, void* context,
                                                         ProgressFunction progress)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Record(filePath ? filePath : "", context);
    // Steps and code are copied before the hold; changes made while the call is held do not affect
    // it.
    const std::vector<int> steps = progressSteps;
    const int code = blockingCode;
    WaitForRelease(lock);
    lock.unlock();
    for (int step : steps)
        if (progress)
            progress(step);
    return static_cast<HXFirmwareUpdateErrorCode>(code);
}

HXDeviceStatus ScriptedFirmwareUpdate::DeviceStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<HXDeviceStatus>(status);
}

void ScriptedFirmwareUpdate::Finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_finishes;
}

std::vector<std::string> ScriptedFirmwareUpdate::BatteryOver20Pct()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_batteryChecks;
    return lowBatteryUnits;
}

bool ScriptedFirmwareUpdate::RestoreDevice()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_restores;
    WaitForRelease(lock);
    // Read after the hold, unlike the blocking Update's code.
    return restoreAnswer;
}

HXDevicePreUpgradeStatus ScriptedFirmwareUpdate::GetPreUpgradeStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<HXDevicePreUpgradeStatus>(preUpgradeStatus);
}

std::vector<ScriptedFirmwareUpdate::UpdateCall> ScriptedFirmwareUpdate::UpdateCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_updates;
}

int ScriptedFirmwareUpdate::FinishCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finishes;
}

int ScriptedFirmwareUpdate::RestoreCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_restores;
}

int ScriptedFirmwareUpdate::BatteryChecks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_batteryChecks;
}

std::pair<ScriptedFirmwareUpdate::ResultFunction, ScriptedFirmwareUpdate::ProgressFunction>
ScriptedFirmwareUpdate::Callbacks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_result, m_progress};
}

void ScriptedFirmwareUpdate::Release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_release = true;
    m_released.notify_all();
}

void ScriptedFirmwareUpdate::WaitForPlayback()
{
    std::vector<std::unique_ptr<std::thread>> players;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The list is taken under the lock but joined outside it: a callback on a player may call
        // a method here that locks, and would otherwise deadlock.
        players.swap(m_players);
    }
    for (const auto& player : players)
        player->join();
}

} // namespace firmwaretest
