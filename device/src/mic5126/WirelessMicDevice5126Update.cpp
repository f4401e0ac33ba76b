// The firmware update of the whole set, run from the receiver's object: the package is extracted
// into a private folder, the units that need the target version are queued and updated one after
// another, each through its own engine.
#if defined(HXDEVICE_HAVE_CAMERAS) && defined(HXDEVICE_HAVE_DEVICEINTERFACE)
#include "WirelessMicDevice5126Gate.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXOTAFlow/HXOTAFlow.h>

#ifdef HXDEVICE_HAVE_QUAZIP
#include <quazip5/JlCompress.h>
#else
#include <HXUtils/Common.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
// The one package entry whose absence does not fail the extraction; it then keeps an empty path in
// the file map.
const char* const kOptionalFile = "a5126_ui.ota";
// The package carries one image per role. UpdateQueuedDevice copies the path of the fitting one to
// the kEngineImage key before it starts a unit, so the same file map serves both kinds.
const char* const kRxImage = "ats2835_ota_RX.bin";
const char* const kTxImage = "ats2835_ota_TX.bin";
const char* const kEngineImage = "ats2835_ota.bin";
// Codes for the caller's result callback, cast to HXFirmwareUpdateErrorCode: a unit is about to
// start, or its update ended without success.
const int kUnitStarts = 4;
const int kUnitFailed = 5;

// A fresh folder only this user can enter (mkdtemp makes it 0700); "" on failure.
std::string makePrivateFolder()
{
    // An unset and an empty TMPDIR both fall back to /tmp.
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the six X in place, so the pattern must be writable and holds the real
    // folder name afterwards.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/TolvarFile.XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return std::string();
    // The closing slash matters: extractOne appends bare file names to this string.
    return pattern + "/";
}

// Gives the path of one unpacked entry, or an empty string if it is not to be had. With QuaZip the
// entry is taken out of the archive here; otherwise extractPackage has already unpacked the
// package and only the file's presence is checked.
std::string extractOne(const std::string& zip, const std::string& name, const std::string& folder)
{
#ifdef HXDEVICE_HAVE_QUAZIP
    QString path = JlCompress::extractFile(QString::fromStdString(zip), QString::fromStdString(name),
                                           QString::fromStdString(folder + name));
    return path.toStdString();
#else
    // With an error code, a failed lookup gives false instead of an exception.
    std::error_code ec;
    std::string path = folder + name;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
#endif
}
} // namespace

std::string WirelessMicDevice5126::TemporaryFolder() const
{
    std::lock_guard<std::mutex> lock(m_updateMutex);
    return m_tempFolder;
}

void WirelessMicDevice5126::removeTemporaryFolder()
{
    // Gone from disk before the field reads empty.
    std::lock_guard<std::mutex> lock(m_updateMutex);
    // A repeated call finds the field empty and returns at once.
    if (m_tempFolder.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(m_tempFolder, ec);
    m_tempFolder.clear();
}

// Looks up a path for the names that are the keys of m_updateFiles. It works on a copy and stores
// it only at the end, so a failure leaves the old map in place. The folder stays behind on
// failure, and the caller has to remove it.
bool WirelessMicDevice5126::extractPackage(const std::string& packagePath, std::string& failedName)
{
    // Must come before m_tempFolder is overwritten, or the folder of an earlier run could no
    // longer be found and deleted.
    removeTemporaryFolder();
    std::string folder = makePrivateFolder();
    FileMap files;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        m_tempFolder = folder;
        files = m_updateFiles;
    }
#ifndef HXDEVICE_HAVE_QUAZIP
    if (!folder.empty() && Common::extractFile(packagePath.c_str(), folder.c_str()) != 0)
        HXLOG_WARN(m_logger, "package not extracted whole: {}", packagePath);
#endif
    for (auto& entry : files) {
        // Without a private folder each path is empty, so the first required name is reported as
        // the failed one.
        std::string path = folder.empty() ? std::string() : extractOne(packagePath, entry.first, folder);
        if (path.empty() && entry.first != kOptionalFile) {
            failedName = entry.first;
            return false;
        }
        entry.second = path;
    }
    std::lock_guard<std::mutex> lock(m_updateMutex);
    m_updateFiles = files;
    return true;
}

// Hands out a copy, so the callback runs without m_updateMutex held. Called under the lock, a
// callback that asked for TemporaryFolder() would block forever, as std::mutex is not recursive.
std::function<void(HXFirmwareUpdateErrorCode, std::string)> WirelessMicDevice5126::callerResult()
{
    std::lock_guard<std::mutex> lock(m_updateMutex);
    return m_callerResult;
}

std::function<void(int)> WirelessMicDevice5126::gatedProgress()
{
    // The lambda shares ownership of the gate, so the lock still exists when a late call arrives
    // after this object is gone; the raw this is touched only while the gate is open.
    std::shared_ptr<CallbackGate> gate = m_gate;
    // Qualified calls: no virtual dispatch on an object whose destruction may have begun.
    return [gate, this](int percentage) { gate->run([&] { WirelessMicDevice5126::OnOtaProgress(percentage); }); };
}

// The next unit is started from inside this gated call, so closing the gate waits until that start
// has returned too.
WirelessMicDevice5126::EngineResultFunction WirelessMicDevice5126::gatedResult()
{
    std::shared_ptr<CallbackGate> gate = m_gate;
    return [gate, this](int code, std::string message) {
        gate->run([&] { WirelessMicDevice5126::OnResultCallBack(code, std::move(message)); });
    };
}

// Runs on the receiver's object. The context is either null or a pointer to a std::string with the
// target version. Extraction, queueing and the first start happen in this call; later units are
// started from OnResultCallBack.
void WirelessMicDevice5126::Update(std::string packagePath, void* context,
                                   std::function<void(HXFirmwareUpdateErrorCode, std::string)> resultCallback,
                                   std::function<void(int)> progressCallback)
{
    bool running = false;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        running = m_updating;
        if (!running)
            m_targetVersion = context ? *static_cast<std::string*>(context) : std::string();
    }
    if (running) {
        // The running update goes on untouched; this caller still gets its answer.
        HXLOG_WARN(m_logger, "WirelessMicDevice5126::Update an update of the set is running");
        if (resultCallback)
            resultCallback(HXFirmwareUpdateDeviceClosed, Name() + " start ota fail!");
        return;
    }
    std::string failed;
    if (!extractPackage(packagePath, failed)) {
        // extractPackage leaves its folder on failure; it is deleted before the caller hears of
        // it.
        removeTemporaryFolder();
        HXLOG_ERROR(m_logger, "extract {} fail!", failed);
        if (resultCallback)
            resultCallback(HXFirmwareUpdateFileOpenFailed, "extract " + failed + " fail!");
        return;
    }
    std::string target;
    std::vector<WirelessMicDevice5126*> queue;
    std::vector<std::shared_ptr<IHXDevice>> keepers;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        target = m_targetVersion;
    }
    // This unit goes to the front of the queue if it needs the version itself.
    if (HXOTAFlow* engine = otaFlow(); engine && engine->needUpgrade(FirmwareVersion(), target))
        queue.push_back(this);
    // Peers of another class, and this object if it is listed, are passed over. The queue holds
    // raw pointers; the keepers hold the matching shared pointers, so a peer that is unplugged
    // during the update is not destroyed while still queued.
    for (const auto& entry : PeerDevice()) {
        auto peer = std::dynamic_pointer_cast<WirelessMicDevice5126>(entry.second);
        if (!peer || peer.get() == this)
            continue;
        HXOTAFlow* engine = peer->otaFlow();
        if (engine && engine->needUpgrade(peer->FirmwareVersion(), target)) {
            HXLOG_INFO(m_logger, "OTA peer device: {}", peer->DeviceId());
            queue.push_back(peer.get());
            keepers.push_back(entry.second);
        }
    }
    if (queue.empty()) {
        removeTemporaryFolder();
        if (resultCallback)
            resultCallback(HXFirmwareUpdateFailed, "No device need upgrade!");
        return;
    }
    {
        // The whole state of the run has to be in place before the first start, because the
        // engine's callbacks read it and may arrive on another thread.
        std::lock_guard<std::mutex> lock(m_updateMutex);
        m_callerResult = resultCallback;
        m_callerProgress = progressCallback;
        m_updateQueue = queue;
        m_queueKeepers = keepers;
        m_queueIndex = 0;
        m_updating = true;
    }
    UpdateQueuedDevice(0);
}

// Gives null for an index outside the queue; the count, if asked for, is written even then.
WirelessMicDevice5126* WirelessMicDevice5126::queuedUnit(int index, int* count)
{
    std::lock_guard<std::mutex> lock(m_updateMutex);
    if (count)
        *count = static_cast<int>(m_updateQueue.size());
    if (index < 0 || index >= static_cast<int>(m_updateQueue.size()))
        return nullptr;
    return m_updateQueue[index];
}

// Announces one unit to the caller and starts its engine. Update calls it with 0, OnResultCallBack
// with each following index.
void WirelessMicDevice5126::UpdateQueuedDevice(int index)
{
    HXLOG_INFO(m_logger, "Current Device Index:{}", index);
    WirelessMicDevice5126* unit = queuedUnit(index, nullptr);
    if (!unit)
        return;
    std::string name = unit->GetRoleName();
    FileMap files;
    std::string target;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        m_currentName = name;
        files = m_updateFiles;
        target = m_targetVersion;
    }
    if (auto result = callerResult())
        result(static_cast<HXFirmwareUpdateErrorCode>(kUnitStarts), name);
    // The map is a local copy, so the choice made for one unit does not carry over to the next.
    // For a receiver, the key ats2835_ota.bin gets the path of ats2835_ota_RX.bin.
    if (unit->DeviceType() == kReceiverType)
        files[kEngineImage] = files[kRxImage];
    else if (unit->DeviceType() == kTransmitterType)
        files[kEngineImage] = files[kTxImage];
    HXLOG_INFO(m_logger, "cur ota device: {}", unit->DeviceId());
    // The callbacks are bound to this object, which owns the queue, and not to the unit being
    // updated.
    if (unit->UpdateWithFiles(target, files, gatedProgress(), gatedResult()))
        return;
    // The set update ends here: a final result, and no unit is left marked as updating.
    HXLOG_ERROR(m_logger, "{} start ota fail!", unit->Name());
    if (auto result = callerResult())
        result(HXFirmwareUpdateDeviceClosed, unit->Name() + " start ota fail!");
    // Comes after the result call because it drops the caller's callbacks. Units further back in
    // the queue are not tried.
    WirelessMicDevice5126::OTACompleted(false);
}

// Runs on the unit that is updated. False means no callback will follow, so the caller has to
// report the failure itself.
bool WirelessMicDevice5126::UpdateWithFiles(std::string version, FileMap files, ProgressFunction progress,
                                            EngineResultFunction result)
{
    HXOTAFlow* engine = otaFlow();
    if (!engine || !m_interface)
        return false;
    SetDeviceState(Upgrading);
    engine->setUpgradVersion(FirmwareVersion(), version, m_deviceType == kTransmitterType ? "TX" : "RX");
    engine->setFilePaths(files);
    if (!engine->start(std::move(progress), std::move(result))) {
        // A refused start reports nothing through the engine.
        HXLOG_ERROR(m_logger, "WirelessMicDevice5126::UpdateWithFiles the update engine refused to start");
        SetDeviceState(Normal);
        return false;
    }
    return true;
}

// Drives the queue: a success starts the next unit, a log line is only logged, and another code
// ends the run for the whole set.
void WirelessMicDevice5126::OnResultCallBack(int code, std::string message)
{
    HXLOG_INFO(m_logger, "{}", message);
    auto result = callerResult();
    if (code == kEngineLogLine || !result)
        return;
    int reported = kUnitFailed;
    if (code == kEngineSuccess) {
        int next = 0;
        int count = 0;
        {
            std::lock_guard<std::mutex> lock(m_updateMutex);
            // With three units, the first success gives 1 and starts the unit at index 1; the
            // third gives 3, which is no longer below the count, so the set is reported as done.
            next = ++m_queueIndex;
            count = static_cast<int>(m_updateQueue.size());
        }
        if (next < count) {
            WirelessMicDevice5126::UpdateQueuedDevice(next);
            return;
        }
        reported = HXFirmwareUpdateSuccess;
    } else if (code == kEngineTimeout) {
        HXLOG_ERROR(m_logger, "OTA timeout!!!");
    }
    std::string name;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        name = m_currentName;
    }
    result(static_cast<HXFirmwareUpdateErrorCode>(reported), name);
    pauseUnits(20, false);
    WirelessMicDevice5126::OTACompleted(true);
}

// Works on a copy of the queue, so SetDeviceState runs without the mutex. Going backwards, the
// receiver, queued first, returns to Normal last.
void WirelessMicDevice5126::resetQueuedStates()
{
    std::vector<WirelessMicDevice5126*> queue;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        queue = m_updateQueue;
    }
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        (*it)->SetDeviceState(Normal);
}

// The two helpers lock m_updateMutex themselves, so it may only be taken after them. m_updating
// falls last: a new Update let in earlier could have its fresh folder deleted here.
void WirelessMicDevice5126::OTACompleted(bool)
{
    resetQueuedStates();
    removeTemporaryFolder();
    std::lock_guard<std::mutex> lock(m_updateMutex);
    m_updating = false;
    m_callerResult = nullptr;
    m_callerProgress = nullptr;
}

void WirelessMicDevice5126::OnOtaProgress(int percentage)
{
    ProgressFunction progress;
    int count = 0;
    int index = 0;
    {
        std::lock_guard<std::mutex> lock(m_updateMutex);
        progress = m_callerProgress;
        count = static_cast<int>(m_updateQueue.size());
        index = m_queueIndex;
    }
    if (!progress || count == 0)
        return;
    // Each unit gets an equal share of the scale in whole numbers. With three units, index 1 at 50
    // percent gives 16 + 33 = 49, and the last unit ends at 33 + 66 = 99.
    progress(percentage / count + (100 / count) * index);
}
#endif
