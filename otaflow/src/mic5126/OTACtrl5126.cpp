/*
 * Runs one firmware update of the 5126 set by planning which chips need work and then driving the
 * process-wide SIMC module through them. prepare compares the current and target versions, sets
 * the plan flags and the expected duration, and run later acts on those flags from start to end.
 * Each chip goes through upgradeCore, which first asks the unit for permission and then transfers
 * the image. The module reaches the controller's read, write and log functions through bridge
 * callbacks that are registered just for the length of a run. A stop takes effect through two
 * flags, the controller's m_isOtaing and the module's running flag, and both have to be cleared.
 */
#include "OTAControllerRegistry.h"
#include "mic5126/OTACtrl5126.h"
#include "mic5126/SimcOta.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace HXOTA {

namespace {
// Counts waits of up to one second each in waitUiReply, so 1 allows about a second and 140 more
// than two minutes.
constexpr int kUiWaitCount = 1;
constexpr int kUiWaitCountFirstUi = 140;
constexpr int kExpectedDurationSec = 185;
// Result of runSteps when waitWhileRunning returns false during one of the pauses between steps.
constexpr int kStepRunning = 1;

// The protocol module's state is process-wide: one 5126 update at a time, and only the
// controller running it may clear the module's running flag.
std::mutex g_moduleMutex;
// Set while g_moduleMutex is held, but read without it by stop and finish on other threads, hence
// atomic.
std::atomic<const OTACtrl5126*> g_moduleOwner{nullptr};

// A controller that lost the race for the module can still be stopped or finished; the comparison
// keeps it from ending the run of the controller that won.
void stopModuleIfOwnedBy(const OTACtrl5126* ctrl)
{
    if (g_moduleOwner.load() == ctrl)
        ota_set_running(0);
}

// The context is the controller that run registered. Without one the bridges return 0, which the
// module's request and response readers treat as no data.
int writeBridge(const uint8_t* frame, int length, void* context)
{
    return context ? static_cast<OTACtrlBase*>(context)->writeData(frame, length) : 0;
}
int readBridge(uint8_t* buffer, int capacity, int timeoutMs, void* context)
{
    return context ? static_cast<OTACtrlBase*>(context)->readData(buffer, capacity, timeoutMs) : 0;
}
void logBridge(const char* text, void* context)
{
    // The text goes in as an argument, not as the format, so a percent sign in a path or trace
    // line is printed as it is.
    if (context)
        static_cast<OTACtrlBase*>(context)->log("%s", text);
}
} // namespace

OTACtrl5126::OTACtrl5126(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlBase(std::move(writeFn), std::move(readFn))
{
    // With this default each target number above zero counts as newer, while the UI stays out of
    // the plan because its check needs a third number of at least 10.
    m_curVersion = "0.0.0";
}

OTACtrl5126::~OTACtrl5126()
{
    // Called here and not left to the base destructor: by then this class's members and overrides
    // are gone, and a worker still inside run would be using them.
    shutdown();
}

void OTACtrl5126::stop()
{
    stopModuleIfOwnedBy(this);
    OTACtrlBase::stop();
    // Once more: a run that took the module while the flags changed has it by now.
    stopModuleIfOwnedBy(this);
}

void OTACtrl5126::finish()
{
    // The base part goes first; the module flag is cleared afterwards, and just when this
    // controller is the owner.
    OTACtrlBase::finish();
    stopModuleIfOwnedBy(this);
}

int OTACtrl5126::waitResult(int ms)
{
    // The finish before this call has cleared the module's running flag, so the worker ends
    // within one read; its own result is reported rather than whatever it held at that moment.
    return OTACtrlBase::waitResult(ms);
}

// Converts measured time to the time scale of the plan. With a timeScale of 0.01, 50 real ms count
// as 5000; a scale of zero or below leaves the value unchanged.
int64_t OTACtrl5126::modelMs(int64_t realMs) const
{
    double scale = timing().timeScale;
    return scale > 0 ? static_cast<int64_t>(realMs / scale) : realMs;
}

bool OTACtrl5126::prepare()
{
    // Reset first, because a version that fails to parse returns early and must not leave the
    // previous plan behind.
    m_updateNetCore = m_updateAppCore = m_updateAts = m_updateUi = false;
    // Every update starts from the model's own figures.
    m_uiWaitCount = kUiWaitCount;
    m_expectedDuration = kExpectedDurationSec;
    m_selectedUiKey.clear();
    std::vector<int> cur, target;
    if (!splitVersions(m_curVersion, m_targetVersion, cur, target) || cur.size() < 3 || target.size() < 3) {
        log("[OTA] Version is not right!");
        return false;
    }
    // Each chip follows its own position in the version: 1.2.10 to 1.3.11 plans the application
    // core and the ATS2835 but not the network core.
    m_updateNetCore = target[0] > cur[0];
    m_updateAppCore = target[1] > cur[1];
    m_updateAts = target[2] > cur[2];
    // The UI is considered only together with an ATS2835 update. A missing UI package reads as an
    // empty path here, because operator[] adds an empty entry for an absent key.
    if (m_updateAts)
        m_updateUi = !m_filePaths[m_uiKey].empty() && cur[2] >= 10 && m_deviceKind == "RX";
    if (m_updateUi) {
        if (cur[2] == 10)
            m_uiWaitCount = kUiWaitCountFirstUi;
        // From a third number of 10 this gives 185 + 140 + 2100 = 2425 seconds; from 11 or more it
        // is 185 + 1 + 2100 = 2286.
        m_expectedDuration += m_uiWaitCount + m_uiBudgetSec;
        readUiVersion(m_uiKey, m_uiVersion);
        readUiVersion(m_allUiKey, m_allUiVersion);
    }
    setProgressTimeLen(m_expectedDuration);
    startProgressPacing(0);
    return true;
}

void OTACtrl5126::run()
{
    const auto started = Clock::now();
    // A second controller does not queue behind the running update; it fails at once and leaves
    // the callbacks and the owner untouched.
    std::unique_lock<std::mutex> moduleLock(g_moduleMutex, std::try_to_lock);
    if (!moduleLock.owns_lock()) {
        log("[OTA] another 5126 update is running");
        m_state = kResultFailure;
        OTACtrlBase::finish();
        return;
    }
    // Ownership is published before the running flag is raised, so that a stop from another thread
    // can already clear the flag.
    g_moduleOwner = this;
    ota_register_callbacks(writeBridge, readBridge, logBridge, this);
    ota_set_pause_scale(timing().pauseScale);
    // m_isOtaing may change between this read and the store, which would leave the module running
    // after a stop. The check that follows reads it again and takes the flag back.
    ota_set_running(m_isOtaing ? 1 : 0);
    if (!m_isOtaing) // a stop that came before the flag was set
        ota_set_running(0);
    bool lastStepOk = true;
    int result = runSteps(started, lastStepOk);
    // The unit gets the cancel request before the result can reach the caller.
    if (result != kResultSuccess)
        send_upgrade_req(4, nullptr, 0);
    m_state = result;
    if (lastStepOk)
        logElapsed(started, "Total ");
    // Has to come before the owner is cleared, since finish lowers the running flag for the owner
    // alone.
    finish();
    // The callbacks carry a raw pointer to this controller, so they are dropped while the module
    // lock is still held and before another run can register its own.
    ota_register_callbacks(nullptr, nullptr, nullptr, nullptr);
    g_moduleOwner = nullptr;
}

int OTACtrl5126::runSteps(Clock::time_point, bool& lastStepOk)
{
    if (!setOtaFiles()) {
        log("[OTA] Set OTA files fail!");
        return kResultFilesNotSet;
    }
    // Also clears lastStepOk, which makes run leave out the total time after a failed chip.
    auto chipFailed = [&](const char* line) {
        log("%s", line);
        lastStepOk = false;
        return kResultFailure;
    };
    if (m_updateUi) {
        const auto step = Clock::now();
        if (!upgradeCore(3))
            return chipFailed("[OTA] Upgrade UI fail!");
        log("Upgrade UI success!");
        logElapsed(step, "");
    }
    if (m_updateNetCore) {
        const auto step = Clock::now();
        if (!upgradeCore(0))
            return chipFailed("[OTA] Upgrade 5340 netcore fail!");
        log("Upgrade 5340 netcore success!");
        log("Waiting 5340 netcore reboot...");
        if (!waitWhileRunning(10000))
            return kStepRunning;
        logElapsed(step, "");
    }
    if (m_updateAppCore) {
        const auto step = Clock::now();
        bool ok = false;
        // The application core gets three attempts where the other chips get one. After a stop the
        // remaining attempts end quickly, because requestCoreUpgrade checks m_isOtaing first.
        for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
            ok = upgradeCore(1);
            waitWhileRunning(1000);
        }
        if (!ok)
            return chipFailed("[OTA] Upgrade 5340 appcore fail!");
        log("Upgrade 5340 appcore success!");
        log("Waiting 5340 appcore reboot...");
        if (!waitWhileRunning(15000))
            return kStepRunning;
        logElapsed(step, "");
    }
    int64_t lastStepMs = 0;
    const auto step = Clock::now();
    if (m_updateAts) {
        bool ok = upgradeCore(2);
        waitWhileRunning(1000);
        if (!ok)
            return chipFailed("[OTA] Upgrade 2835 fail!");
        if (!waitWhileRunning(10000))
            return kStepRunning;
        lastStepMs = logElapsed(step, "");
        log("Upgrade 2835 success!");
    } else {
        // With no ATS2835 image to send, the closing finish command takes the place of that step.
        finishOta();
        if (!waitWhileRunning(5000))
            return kStepRunning;
        lastStepMs = logElapsed(step, "");
    }
    // After an application core update, at least 40 s of model time must pass from the start of
    // the last step. If that step took 25000 ms, 15000 ms are still waited.
    const int64_t sinceMs = modelMs(lastStepMs);
    if (m_updateAppCore && sinceMs < 40000 && !waitWhileRunning(static_cast<int>(40000 - sinceMs)))
        return kStepRunning;
    return kResultSuccess;
}

bool OTACtrl5126::setOtaFiles()
{
    static const char* const keys[] = {"net_core_app_signed.dat", "app_signed.dat", "net_core_app_signed.bin",
                                       "app_signed.bin", "ats2835_ota.bin"};
    // All five entries must be present even when the plan covers a single chip. Presence is all
    // that is tested; a file that cannot be opened fails later, during its transfer.
    for (const char* key : keys) {
        if (m_filePaths.find(key) == m_filePaths.end())
            return false;
    }
    // The module stores these pointers, not copies of the text, so the m_filePaths entries must
    // stay unchanged until the run is over.
    ota_set_init_packet_paths(m_filePaths["net_core_app_signed.dat"].c_str(), m_filePaths["app_signed.dat"].c_str());
    ota_set_image_paths(m_filePaths["net_core_app_signed.bin"].c_str(), m_filePaths["app_signed.bin"].c_str(),
                        m_filePaths["ats2835_ota.bin"].c_str());
    return true;
}

bool OTACtrl5126::upgradeCore(int coreType)
{
    if (!requestCoreUpgrade(coreType)) {
        std::printf("[OTA] request coreType(%d) upgrade fail!\n", coreType);
        return false;
    }
    switch (coreType) {
    case 0:
    case 1: return upgrade_5340_via_hid(coreType) >= 0;
    case 2: return upgrade_2835_via_hid(2) >= 0;
    case 3: return sendUiFile() >= 0;
    default: return true;
    }
}

// Waits at least once, then goes on while replies are negative, the update is active and the count
// lasts. The count is a member, so retries draw on the same allowance until a new request raises
// it again.
int OTACtrl5126::waitUiReply(bool uiForm)
{
    int reply = -1;
    do {
        reply = uiForm ? wait_upgrade_ui_req_rsp(1000) : wait_upgrade_req_rsp(1000);
        --m_uiWaitCount;
    } while (reply < 0 && m_isOtaing && m_uiWaitCount > 0);
    return reply;
}

bool OTACtrl5126::requestCoreUpgrade(int coreType)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!m_isOtaing)
            return false;
        int sent;
        if (coreType == 3 && !m_uiVersion.empty()) {
            m_selectedUiKey = m_uiKey;
            sent = send_upgrade_req(3, reinterpret_cast<const uint8_t*>(m_uiVersion.data()),
                                    static_cast<int>(m_uiVersion.size()));
            // Raises a low count to 30 waits but keeps a larger one: 1 becomes 30, 140 stays 140.
            m_uiWaitCount = std::max(m_uiWaitCount, 30);
        } else {
            sent = send_upgrade_req(coreType, nullptr, 0);
        }
        if (sent <= 0) {
            log("send_upgrade_req fail try... %x\n", sent);
            pauseMs(500);
            continue;
        }
        int reply = coreType == 3 ? waitUiReply(true) : wait_upgrade_req_rsp(1000);
        // The unit rejects the partial package and wants the complete one; the outcome of that
        // second request replaces the remaining attempts here.
        if (reply == kSimcNeedAllUi) {
            log("need to upgrade all ui package!!!");
            return sendOTAAllUIRequest();
        }
        if (reply == 0)
            return true;
        log("wait_upgrade_req_rsp fail try... %x\n", reply);
    }
    return false;
}

bool OTACtrl5126::sendOTAAllUIRequest()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!m_isOtaing) {
            log("sendOTAAllUIRequest failed,isOtaing false\n");
            return false;
        }
        if (m_allUiVersion.empty()) {
            log("m_allUiVersion isempty");
            return false;
        }
        int sent = send_upgrade_req(3, reinterpret_cast<const uint8_t*>(m_allUiVersion.data()),
                                    static_cast<int>(m_allUiVersion.size()));
        m_uiWaitCount = std::max(m_uiWaitCount, 30);
        if (sent <= 0) {
            log("send_upgrade_req fail try... %x\n", sent);
            continue;
        }
        // Uses the plain reply form, which never yields kSimcNeedAllUi, so the complete package
        // cannot trigger another switch.
        int reply = waitUiReply(false);
        if (reply == 0) {
            // The selection moves to the complete package only once the unit has accepted it;
            // sendUiFile picks its file by this key.
            m_selectedUiKey = m_allUiKey;
            return true;
        }
        log("wait_upgrade_req_rsp fail try... %x\n", reply);
    }
    return false;
}

// Returns 0 when the file was sent or no package is selected, -1 when the transfer failed and -2
// when the closing message could not be sent.
int8_t OTACtrl5126::sendUiFile()
{
    auto it = m_filePaths.find(m_selectedUiKey);
    if (m_selectedUiKey.empty() || it == m_filePaths.end())
        return 0;
    const auto started = Clock::now();
    // The unit is always told the name of the UI package, also for the complete one.
    int sent = send_ui_file(it->second.c_str(), m_uiKey.c_str());
    bool failed = sent < 0;
    int waits = 1;
    if (failed) {
        log("send ui file fail!");
    } else {
        auto spentMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
        // Passes on what is left of the budget in seconds: after 600000 model ms, 2100 - 600 =
        // 1500.
        waits = static_cast<int>(m_uiBudgetSec - modelMs(spentMs) / 1000.0);
    }
    // Sent after a failed transfer too, then with status 1 and a wait of 1.
    if (send_ui_file_completed(failed ? 1 : 0, waits) < 0) {
        log("send ui file complete fail!");
        return -2;
    }
    return failed ? -1 : 0;
}

void OTACtrl5126::readUiVersion(const std::string& key, std::string& version)
{
    version.clear();
    auto it = m_filePaths.find(key);
    if (it == m_filePaths.end())
        return;
    std::FILE* file = std::fopen(it->second.c_str(), "rb");
    if (!file)
        return;
    // Holds the first four of the file's last five bytes; the very last byte is not looked at. A
    // file shorter than five bytes fails the seek and leaves the version empty.
    uint8_t tag[4] = {};
    bool read = std::fseek(file, -5, SEEK_END) == 0 && std::fread(tag, 1, 4, file) == 4;
    std::fclose(file);
    if (!read)
        return;
    std::string text;
    if (tag[0] == 'V') {
        for (int i = 1; i < 4 && tag[i]; ++i)
            text += static_cast<char>(tag[i]);
    } else if (tag[1] == 'V') {
        // The marker may sit one byte later when the number has two digits: x, V, 1, 2 gives 12.
        for (int i = 2; i < 4 && tag[i]; ++i)
            text += static_cast<char>(tag[i]);
    }
    if (text.empty())
        return;
    // Pads to three digits, so 7 becomes 007 and 12 becomes 012. The text has at most three
    // characters, so the subtraction cannot go below zero.
    version = std::string(3 - text.size(), '0') + text;
}

} // namespace HXOTA

// The two integer arguments are ignored, as this controller is built from the read and write
// functions alone.
HXOTA_REGISTER_CONTROLLER(0x5126, [](HXOTA::WriteFunction w, HXOTA::ReadFunction r, int, int) -> HXOTA::OTACtrlBase* {
    return new HXOTA::OTACtrl5126(std::move(w), std::move(r));
})
