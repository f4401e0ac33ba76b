// The firmware update of the 6154 headset through the HID DFU library.

#include <HXDevice/HidDevice6154.h>

#include <thread>

// Runs one upgrade from start to end on the calling thread. m_updating is the gate: exchange lets
// a single caller in, and a second one returns at once without touching the device state or the
// running upgrade.
HXFirmwareUpdateErrorCode HidDevice6154::Update(const char* fileName, void* /*context*/, std::function<void(int)> progress)
{
    if (m_updating.exchange(true))
        return HXFirmwareUpdateNotOpenOrInvalid;
    HXLOG_INFO(m_logger, "start update");
    SetDeviceState(IHXDevice::Upgrading);
    std::shared_ptr<IHidDfu> dfu;
    {
        // Copied so that SetHidDfu can swap the library meanwhile without destroying the one in
        // use.
        std::lock_guard<std::mutex> lock(m_updateMutex);
        dfu = m_dfu;
    }
    bool succeeded = false;
    if (!dfu || !fileName)
        HXLOG_ERROR(m_logger, "HidDevice6154::Update: {}", dfu ? "no firmware file" : "no HID DFU library");
    else
        succeeded = RunUpgrade(*dfu, fileName, progress);
    // Cleared before the state change is announced, so that a listener asking DeviceStatus in
    // answer to Normal sees idle.
    m_updating.store(false);
    SetDeviceState(IHXDevice::Normal);
    if (!succeeded) {
        HXLOG_ERROR(m_logger, "固件升级失败");
        return HXFirmwareUpdateFailed;
    }
    HXLOG_INFO(m_logger, "固件升级成功");
    return HXFirmwareUpdateSuccess;
}

// Connect, upgrade, wait for the end and disconnect; true when every step succeeded.
bool HidDevice6154::RunUpgrade(IHidDfu& dfu, const char* fileName, const std::function<void(int)>& progress)
{
    int count = 0;
    // A failed Connect returns without Disconnect; after a good one, Disconnect runs whichever
    // step below fails.
    if (dfu.Connect(Vid(), Pid(), 0, 0xFF00, count) != 0) {
        HXLOG_ERROR(m_logger, "{}", dfu.GetLastError());
        return false;
    }
    HXLOG_INFO(m_logger, "Performing upgrade of {} devices", count);
    bool succeeded = false;
    if (dfu.UpgradeBin(fileName) != 0) {
        HXLOG_ERROR(m_logger, "Error performing upgrade: {}", dfu.GetLastError());
    } else if (!PollProgress(dfu, progress)) {
        // Logged by the poll.
    } else if (dfu.GetResult() != 0) {
        HXLOG_ERROR(m_logger, "Error performing upgrade: {}", dfu.GetLastError());
    } else {
        succeeded = true;
    }
    // A disconnect error turns a success into a failure. After an earlier error it is not logged,
    // since that one has already been reported.
    if (dfu.Disconnect() != 0 && succeeded) {
        HXLOG_ERROR(m_logger, "Error disconnecting: {}", dfu.GetLastError());
        succeeded = false;
    }
    return succeeded;
}

// Reports each new progress value until it reads 100. Gives up when the library reports a
// failure (the headset went away among them) or when the poll limit is reached.
bool HidDevice6154::PollProgress(IHidDfu& dfu, const std::function<void(int)>& progress)
{
    int maxPolls = 0;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        maxPolls = m_maxPolls;
    }
    // Starting at 0 means that a first reading of 0 is not reported: readings 0, 0, 40, 40, 100
    // call progress with 40 and 100 only.
    int last = 0;
    for (int poll = 0; last != 100; ++poll) {
        // With a limit of 3, three readings are made and the fourth round fails.
        if (poll >= maxPolls) {
            HXLOG_ERROR(m_logger, "Error performing upgrade: no end after {} progress polls", poll);
            return false;
        }
        const int value = dfu.GetProgress();
        if (value != last) {
            if (progress)
                progress(value);
            HXLOG_INFO(m_logger, "upgrade {} completed", value);
            last = value;
        }
        if (last == 100)
            break;
        const int result = dfu.GetResult();
        // A result of 0 with progress below 100 is not taken as the end, so polling goes on.
        if (result != IHidDfu::kRunning && result != 0) {
            HXLOG_ERROR(m_logger, "Error performing upgrade: {}", dfu.GetLastError());
            return false;
        }
        Pause(kProgressPollMs);
    }
    return true;
}

void HidDevice6154::Pause(unsigned int ms)
{
    Sleeper sleeper;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        sleeper = m_sleeper;
    }
    // Called on a copy with the mutex free, so a slow sleeper does not hold up the setters.
    if (sleeper)
        sleeper(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
