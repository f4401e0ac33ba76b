// Built with the update engine and the command interfaces (see tests/device/mic5126).
#if defined(HXDEVICE_HAVE_CAMERAS) && defined(HXDEVICE_HAVE_DEVICEINTERFACE)
#include "WirelessMicDevice5126Gate.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXOTAFlow/HXOTAFlow.h>
#include <HXUtils/UsbDetailInfo.h>

#include <thread>

namespace {
// The keys of m_updateFiles; the constructor gives each one an empty value.
const char* const kUpdateFileNames[] = {
    "a5126_ui.ota",           "a5126_ui_all.ota",         "app_signed.bin",
    "app_signed.dat",         "ats2835_ota_RX.bin",       "ats2835_ota_TX.bin",
    "net_core_app_signed.bin", "net_core_app_signed.dat",
};
} // namespace

// The base class gets a copy of logger before the member takes it over by move; bases are
// initialized first, so this order holds.
WirelessMicDevice5126::WirelessMicDevice5126(std::string hidPath, uint8_t reportId, int deviceType,
                                             std::string displayName, std::shared_ptr<HXLog::HXLogger> logger,
                                             std::string storageIdentity)
    : OTAFlowDevice(logger)
    , m_logger(std::move(logger))
    , m_deviceType(deviceType)
    , m_displayName(std::move(displayName))
    , m_storageIdentity(std::move(storageIdentity))
    , m_gate(std::make_shared<CallbackGate>())
{
    for (const char* name : kUpdateFileNames)
        m_updateFiles[name] = std::string();
    m_progressFunction = [this](int percentage) { OnOtaProgress(percentage); };
    m_interface = std::make_unique<HXDeviceInterface5126>(std::move(hidPath), reportId, m_messageBinding);
    // A borrowed pointer to the object m_interface owns; the destructor clears it before the owner
    // lets go.
    m_deviceInterface = m_interface.get();
    // Has to follow the creation of the interface, which supplies both ids.
    InitOtaFlow(m_interface->getVid(), m_interface->getPid());
}

// Teardown goes from the users to what they use: waits are woken and the pulse task ends, the gate
// closes to callbacks, queued units and the update flow stop, and only then is the interface
// destroyed. Moving the interface up would leave the pulse task or the engine with a dead pointer.
WirelessMicDevice5126::~WirelessMicDevice5126()
{
    m_destroying.exchange(true);
    {
        // The empty lock looks idle but closes a gap: a waiter has either not yet tested
        // m_destroying, and will see it set, or is already waiting and gets the notification.
        // Without it the wake-up could fall between test and wait.
        std::lock_guard<std::mutex> lock(m_waitMutex);
    }
    m_waitCv.notify_all();
    m_pulseStop = true;
    // The task uses this object and its interface, so it has to end before either goes away.
    if (m_pulseTask.valid())
        m_pulseTask.wait();
    // No callback of any unit's engine reaches this object once the gate is closed.
    m_gate->close();
    std::vector<WirelessMicDevice5126*> queue;
    bool updating = false;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        // Works on a copy, so that Finish is not called on other units while m_updateMutex is
        // held.
        queue = m_updateQueue;
        updating = m_updating;
    }
    for (WirelessMicDevice5126* unit : queue) {
        if (unit != this)
            unit->Finish();
    }
    if (updating)
        resetQueuedStates();
    shutdownOtaFlow();
    removeTemporaryFolder();
    m_deviceInterface = nullptr;
    m_interface.reset();
    m_queueKeepers.clear();
}

std::string WirelessMicDevice5126::Name() { return m_displayName + " " + GetRoleName(); }

std::string WirelessMicDevice5126::ProductCode()
{
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    return m_interface->getProductCode();
}

HXDeviceType::TransferType WirelessMicDevice5126::TransferType() { return static_cast<HXDeviceType::TransferType>(2); }
HXDeviceType::DeviceType WirelessMicDevice5126::DeviceType() { return static_cast<HXDeviceType::DeviceType>(m_deviceType); }

std::string WirelessMicDevice5126::FirmwareVersion()
{
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    return m_interface->getFirmwareVersion();
}

std::string WirelessMicDevice5126::SN()
{
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    return m_interface->getSN();
}

bool WirelessMicDevice5126::Open()
{
    HXLOG_INFO(m_logger, "WirelessMicDevice5126::Open {}", DeviceId());
    {
        std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
        if (!m_interface->open()) {
            HXLOG_ERROR(m_logger, "WirelessMicDevice5126::Open failed: {}", DeviceId());
            return false;
        }
    }
    Mic::SubDeviceType type = Mic::Transmitter1;
    int count = 0;
    std::vector<int> indexes;
    std::vector<std::string> ids;
    // The role is stored only if the query succeeds; otherwise the earlier value stays and Open
    // still succeeds. Close and GetRoleName depend on it.
    if (GetSubDevInfo(type, count, indexes, ids))
        m_subDeviceType = type;
    // Called for its side effect of caching the path; an empty result does not fail Open.
    GetStoragePath();
    return true;
}

bool WirelessMicDevice5126::Close()
{
    // The pulse ends first, so that it does not run into the closed interface.
    m_pulseStop = true;
    {
        // Same empty lock as in the destructor: the stop flag cannot slip in between a waiter's
        // test and its wait.
        std::lock_guard<std::mutex> lock(m_waitMutex);
    }
    m_waitCv.notify_all();
    {
        std::lock_guard<std::mutex> lock(m_pulseMutex);
        if (m_pulseTask.valid()) {
            HXLOG_INFO(m_logger, "wait pulseThread close");
            m_pulseTask.wait();
            HXLOG_INFO(m_logger, "wait done");
        }
    }
    // Taken only after the pulse has ended. The pulse task needs this mutex in DevPulse, so
    // waiting for it with the mutex held would deadlock.
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    // Only a unit in the receiver role is disconnected before it is closed.
    if (m_subDeviceType == Mic::Receiver)
        m_interface->disconnect();
    m_interface->close();
    return true;
}

bool WirelessMicDevice5126::Connect()
{
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    // The interface returns a number; any nonzero value counts as connected.
    return m_interface->connect() != 0;
}

std::shared_ptr<IHXDevice> WirelessMicDevice5126::ParentDevice() { return {}; }
std::vector<std::shared_ptr<IHXDevice>> WirelessMicDevice5126::ChildrenDevice() { return {}; }
bool WirelessMicDevice5126::configCertification(unsigned char*, short) { return false; }
bool WirelessMicDevice5126::getNetworkConfigInfo(unsigned int&) { return false; }
// Fixed to false without touching the device; SyncTime below is the call that reaches it.
bool WirelessMicDevice5126::synchTime(unsigned long) { return false; }

void WirelessMicDevice5126::setDebugInfoEnable(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    m_interface->setDebugInfoEnable(on);
}

// Every forwarded call holds m_ioMutex for its whole length, the same mutex that OnWriteCallBack
// and OnReadCallBack take, so commands and update traffic cannot use the interface at the same
// moment. The macro returns from the enclosing method, so nothing placed after it would run.
#define HX_MIC_FORWARD(call)                                                                                   \
    do {                                                                                                       \
        std::lock_guard<std::recursive_mutex> lock(m_ioMutex);                                                 \
        return m_interface->call;                                                                              \
    } while (0)

bool WirelessMicDevice5126::GetLightingState(bool& state) { HX_MIC_FORWARD(getLightingState(state)); }
bool WirelessMicDevice5126::GetSoundMode(Mic::SoundModeType& mode) { HX_MIC_FORWARD(getSoundMode(mode)); }
bool WirelessMicDevice5126::SetSoundMode(Mic::SoundModeType mode) { HX_MIC_FORWARD(setSoundMode(mode)); }
bool WirelessMicDevice5126::GetNoiseMode(Mic::NoiseModes& mode) { HX_MIC_FORWARD(getNoiseMode(mode)); }
bool WirelessMicDevice5126::SetNoiseMode(Mic::NoiseModes mode) { HX_MIC_FORWARD(setNoiseMode(mode)); }
bool WirelessMicDevice5126::GetSafeMode(Mic::AudioFuncState& state) { HX_MIC_FORWARD(getSafeMode(state)); }
bool WirelessMicDevice5126::SetSafeMode(Mic::AudioFuncState state) { HX_MIC_FORWARD(setSafeMode(state)); }
bool WirelessMicDevice5126::GetMicState(Mic::AudioFuncState& state) { HX_MIC_FORWARD(getMicState(state)); }
bool WirelessMicDevice5126::SetMicState(Mic::AudioFuncState state) { HX_MIC_FORWARD(setMicState(state)); }
bool WirelessMicDevice5126::GetDevButtonFunction(Mic::DevButtonFuncType& function)
{
    HX_MIC_FORWARD(getDevButtonFunction(function));
}
bool WirelessMicDevice5126::SetDevButtonFunction(Mic::DevButtonFuncType function)
{
    HX_MIC_FORWARD(setDevButtonFunction(function));
}
bool WirelessMicDevice5126::GetMicGain(short& gain) { HX_MIC_FORWARD(getMicGain(gain)); }
bool WirelessMicDevice5126::SetMicGain(short gain) { HX_MIC_FORWARD(setMicGain(gain)); }
bool WirelessMicDevice5126::GetRecordState(Mic::AudioFuncState& state) { HX_MIC_FORWARD(getRecordState(state)); }
bool WirelessMicDevice5126::GetRecordOverrideState(Mic::AudioFuncState& state)
{
    HX_MIC_FORWARD(getRecordOverrideState(state));
}
bool WirelessMicDevice5126::SetRecordState(Mic::AudioFuncState state) { HX_MIC_FORWARD(setRecordState(state)); }
bool WirelessMicDevice5126::SetRecordOverrideState(Mic::AudioFuncState state)
{
    HX_MIC_FORWARD(setRecordOverrideState(state));
}
bool WirelessMicDevice5126::GetBatteryInfo(uint8_t& level) { HX_MIC_FORWARD(getBatteryInfo(level)); }
bool WirelessMicDevice5126::GetMonitorOffTime(uint16_t& offTime) { HX_MIC_FORWARD(getMonitorOffTime(offTime)); }
bool WirelessMicDevice5126::SetMonitorOffTime(uint16_t offTime) { HX_MIC_FORWARD(setMonitorOffTime(offTime)); }
bool WirelessMicDevice5126::GetLanguage(Mic::DeviceLanguage& language) { HX_MIC_FORWARD(getLanguage(language)); }
bool WirelessMicDevice5126::SetLanguage(Mic::DeviceLanguage language) { HX_MIC_FORWARD(setLanguage(language)); }
bool WirelessMicDevice5126::GetNoiseModeData(Mic::NoiseModes mode, uint8_t& p1, uint8_t& p2, uint8_t& p3,
                                             uint8_t& p4, uint8_t& p5, Mic::LowCutFreqType& lowCut)
{
    HX_MIC_FORWARD(getNoiseModeData(mode, p1, p2, p3, p4, p5, lowCut));
}
bool WirelessMicDevice5126::SetNoiseModeData(Mic::NoiseModes mode, uint8_t p1, uint8_t p2, uint8_t p3, uint8_t p4,
                                             uint8_t p5, Mic::LowCutFreqType lowCut)
{
    HX_MIC_FORWARD(setNoiseModeData(mode, p1, p2, p3, p4, p5, lowCut));
}
bool WirelessMicDevice5126::SyncTime(unsigned long seconds) { HX_MIC_FORWARD(synchTime(seconds)); }
bool WirelessMicDevice5126::GetSubDevInfo(Mic::SubDeviceType& type, int& count, std::vector<int>& indexes,
                                          std::vector<std::string>& ids)
{
    HX_MIC_FORWARD(getSubDevInfo(type, count, indexes, ids));
}
bool WirelessMicDevice5126::DoRestore() { HX_MIC_FORWARD(restoreDevice()); }
bool WirelessMicDevice5126::DevPulse() { HX_MIC_FORWARD(devPulse()); }
#undef HX_MIC_FORWARD

int WirelessMicDevice5126::GetSubDeviceType() { return m_subDeviceType; }

std::string WirelessMicDevice5126::GetRoleName()
{
    switch (m_subDeviceType.load()) {
    case Mic::Receiver: return "RX";
    case Mic::Transmitter1: return "TX1";
    case Mic::Transmitter2: return "TX2";
    default: return std::string();
    }
}

std::string WirelessMicDevice5126::GetRoleVersionText() { return GetRoleName() + " " + FirmwareVersion(); }

// Takes effect only until a path has been found, because GetStoragePath then answers from its
// cache. Open already does a lookup, so call this before Open.
void WirelessMicDevice5126::setStorageLookup(std::string sysRoot, std::string mountInfoPath)
{
    std::lock_guard<std::mutex> lock(m_updateMutex);
    m_sysRoot = std::move(sysRoot);
    m_mountInfo = std::move(mountInfoPath);
}

// Scales all pauses of this class. With a unit of 100 ms the first pulse follows after 1.1 s, and
// the next ones are 3.1 s apart plus the time of the call.
void WirelessMicDevice5126::setTimeUnit(std::chrono::milliseconds unit) { m_timeUnit = unit; }

std::string WirelessMicDevice5126::GetStoragePath()
{
    std::string sysRoot, mountInfo;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        // Only a found path is cached; after an empty result the next call looks again.
        if (!m_storagePath.empty())
            return m_storagePath;
        sysRoot = m_sysRoot;
        mountInfo = m_mountInfo;
    }
    HXLOG_INFO(m_logger, "WirelessMicDevice5126::GetStoragePath {}", m_storageIdentity);
    // On Linux the storage is named by its mount point; no drive letter, no ":".
    std::string path = UsbDetailInfo::getStorageSymbol(m_storageIdentity, sysRoot, mountInfo);
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        if (!path.empty())
            m_storagePath = path;
    }
    HXLOG_INFO(m_logger, "storage path: {}", path);
    return path;
}

// Waits n time units and returns false as soon as the object is being destroyed or, with pulse
// set, the pulse is told to stop. Callers in the pulse task must leave on false. With n = 0 it
// only tests the flags.
bool WirelessMicDevice5126::pauseUnits(int n, bool pulse)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    auto stopped = [&] { return m_destroying.load() || (pulse && m_pulseStop.load()); };
    for (int i = 0; i < n; ++i) {
        // The predicate form ignores spurious wake-ups and returns true only when a stop was
        // requested, so a full unit passes otherwise.
        if (m_waitCv.wait_for(lock, m_timeUnit, stopped))
            return false;
    }
    return !stopped();
}

void WirelessMicDevice5126::StartPulse()
{
    std::lock_guard<std::mutex> lock(m_pulseMutex);
    m_pulseStop = false;
    // valid() comes first, since waiting on a future without a task is undefined. The zero wait
    // only asks whether the earlier task is still running, in which case it is kept and no second
    // one starts.
    if (m_pulseTask.valid() && m_pulseTask.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // The replaced future is empty or finished, so the assignment does not block.
    m_pulseTask = std::async(std::launch::async, [this] { pulseTask(); });
}

void WirelessMicDevice5126::pulseTask()
{
    if (!pauseUnits(11, true))
        return;
    for (;;) {
        // Nothing is sent while the unit updates or restores.
        while (GetDeviceState() == Upgrading) {
            // Tests the state again after each unit, so the pulse resumes within about one unit of
            // the state leaving Upgrading.
            if (!pauseUnits(1, true))
                return;
        }
        // A failed pulse is only logged; the loop goes on and tries again after the normal pause.
        if (!DevPulse())
            HXLOG_WARN(m_logger, "DevPulse error");
        if (!pauseUnits(31, true))
            return;
    }
}

// Returns the roles of the units that fall short, this one first and then its peers; an empty list
// means none did. A unit whose level cannot be read is listed too, so a failed query does not pass
// for a good battery.
std::vector<std::string> WirelessMicDevice5126::BatteryOver20Pct()
{
    std::vector<std::string> low;
    std::string role = GetRoleName();
    HXLOG_INFO(m_logger, "get {} level", role);
    uint8_t level = 0;
    if (!GetBatteryInfo(level)) {
        low.push_back(role);
    } else {
        HXLOG_INFO(m_logger, "{} level: {}", role, static_cast<int>(level));
        // Level 1 is listed, level 2 is not.
        if (level < 2)
            low.push_back(role);
    }
    for (const auto& entry : PeerDevice()) {
        auto peer = std::dynamic_pointer_cast<WirelessMicDevice5126>(entry.second);
        // Peers of another device class are left out, neither queried nor listed.
        if (!peer)
            continue;
        std::string name = peer->GetRoleName();
        HXLOG_INFO(m_logger, "get {} level", name);
        uint8_t peerLevel = 0;
        if (!peer->GetBatteryInfo(peerLevel)) {
            low.push_back(name);
            HXLOG_WARN(m_logger, "get battery info fail!");
        } else if (peerLevel < 2) {
            low.push_back(name);
        }
    }
    return low;
}

bool WirelessMicDevice5126::RestoreDevice()
{
    // Keeps this unit's pulse task quiet during the restore.
    SetDeviceState(Upgrading);
    bool ok = DoRestore();
    for (const auto& entry : PeerDevice()) {
        if (auto peer = std::dynamic_pointer_cast<WirelessMicDevice5126>(entry.second))
            ok = peer->DoRestore() && ok;
    }
    // Blocks the caller for 70 units, 7 s at 100 ms each. A pulse stop does not shorten this,
    // destruction does.
    pauseUnits(70, false);
    // The state returns to 0 a little later, unless the object is gone by then.
    std::shared_ptr<CallbackGate> gate = m_gate;
    std::chrono::milliseconds delay = m_timeUnit * 2;
    // The thread is detached and may outlive this object. It holds its own reference to the gate
    // and uses this only inside gate->run, which the destructor's close cuts off. The method
    // returns before the state changes back.
    std::thread([gate, delay, this] {
        std::this_thread::sleep_for(delay);
        gate->run([this] { SetDeviceState(Normal); });
    }).detach();
    return ok;
}

HXDevicePreUpgradeStatus WirelessMicDevice5126::GetPreUpgradeStatus()
{
    // One peer gives 1, two or more give 0.
    return static_cast<HXDevicePreUpgradeStatus>(PeerDeviceNum() < 2 ? 1 : 0);
}

HXDeviceStatus WirelessMicDevice5126::DeviceStatus()
{
    {
        // The lock is dropped before the engine is asked, so m_ioMutex is not held during that
        // call.
        std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
        if (!m_interface || !m_interface->isOpened())
            return static_cast<HXDeviceStatus>(1);
    }
    HXOTAFlow* engine = otaFlow();
    // 3 while an update is running, 0 for an open and idle unit; a missing engine counts as idle.
    return static_cast<HXDeviceStatus>(engine && engine->isOtaing() ? 3 : 0);
}

void WirelessMicDevice5126::Finish()
{
    HXOTAFlow* engine = otaFlow();
    // Does nothing when no update is running, so the destructor of another unit can call it for
    // each unit in its queue.
    if (engine && engine->isOtaing())
        engine->stop();
}

int WirelessMicDevice5126::OnWriteCallBack(unsigned char* data, int length)
{
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    return m_interface->writeData(data, length);
}

int WirelessMicDevice5126::OnReadCallBack(unsigned char* data, int length, int timeoutMs)
{
    // Held for the whole read, including any wait up to timeoutMs, so a long timeout delays the
    // other commands of this unit.
    std::lock_guard<std::recursive_mutex> lock(m_ioMutex);
    return m_interface->readData(data, length, timeoutMs);
}
#endif
