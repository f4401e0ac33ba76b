#include "OTACtrlBase.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace HXOTA {

namespace {
// The controller whose callback runs on this thread (stop() inside a callback must not wait
// for that very callback).
thread_local const OTACtrlBase* t_callbackOwner = nullptr;

// Once the paced time is used up, an update whose link stays silent this long is ended.
constexpr int kStallLimitMs = 10000;
constexpr int kStallFloorMs = 500;
} // namespace

class OTACtrlBase::CallbackScope {
public:
    explicit CallbackScope(OTACtrlBase* owner) : m_owner(owner), m_previous(t_callbackOwner)
    {
        t_callbackOwner = owner;
    }
    ~CallbackScope()
    {
        t_callbackOwner = m_previous;
        m_owner->releaseCallback();
    }

private:
    OTACtrlBase* m_owner;
    const OTACtrlBase* m_previous;
};

OTACtrlBase::OTACtrlBase(int vid, int pid) : m_vid(vid), m_pid(pid) {}

OTACtrlBase::OTACtrlBase(WriteFunction writeFn, ReadFunction readFn)
    : m_writeFn(std::move(writeFn)), m_readFn(std::move(readFn))
{
}

OTACtrlBase::~OTACtrlBase()
{
    // Normally done by the owner while the most derived object still exists.
    shutdown();
}

void OTACtrlBase::setTiming(const OTATiming& timing)
{
    m_timeScale = timing.timeScale < 0 ? 0.0 : timing.timeScale;
    m_pauseScale = timing.pauseScale < 0 ? 0.0 : timing.pauseScale;
}

OTATiming OTACtrlBase::timing() const
{
    return OTATiming{m_timeScale.load(), m_pauseScale.load()};
}

int OTACtrlBase::scaledMs(int ms) const
{
    if (ms <= 0)
        return ms;
    long long scaled = std::llround(ms * m_timeScale.load());
    return scaled < 1 ? 1 : static_cast<int>(scaled);
}

void OTACtrlBase::noteActivity()
{
    m_lastActivityNs = Clock::now().time_since_epoch().count();
}

std::shared_ptr<const OTACtrlBase::Callbacks> OTACtrlBase::callbacks() const
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    return m_callbacks;
}

// ---- start and stop ----

bool OTACtrlBase::start(ProgressCallback onProgress, ResultCallback onResult)
{
    {
        auto fresh = std::make_shared<Callbacks>(Callbacks{std::move(onProgress), std::move(onResult)});
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        m_callbacks = std::move(fresh);
    }
    if (m_isOtaing) {
        log("It is otaing!");
        return false;
    }
    std::lock_guard<std::mutex> startLock(m_startMutex);
    if (m_isOtaing) {
        log("It is otaing!");
        return false;
    }
    // A stopped update's worker and pacing thread end before the next one begins.
    joinThreads();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = false;
        m_runOver = false;
        m_pacingPaused = false;
        m_pacingOn = false;
        m_pacingRestart = false;
        m_lastProgress = 0;
        m_pacingProgress = 0;
        m_remainingMs = m_progressTimeLen * 1000;
        m_state = 1;
        m_isOtaing = true;
    }
    noteActivity();
    m_nextFrameAt = Clock::time_point{};
    if (!prepare()) {
        endRefusedRun();
        return false;
    }
    try {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        {
            std::lock_guard<std::mutex> stateLock(m_mutex);
            m_workerRunning = true;
        }
        m_worker = std::thread([this] {
            run();
            {
                std::lock_guard<std::mutex> stateLock(m_mutex);
                m_workerRunning = false;
            }
            m_event.notify_all();
        });
        m_workerId = m_worker.get_id();
    } catch (const std::system_error&) {
        {
            std::lock_guard<std::mutex> stateLock(m_mutex);
            m_workerRunning = false;
        }
        log("cannot start the update thread");
        m_state = kResultFailure;
        finish();
        return false;
    }
    return true;
}

void OTACtrlBase::endRefusedRun()
{
    // A failed preparation ends the update at once: result 10002, and the next start is taken.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_runOver = true;
        m_pacingOn = false;
        m_isOtaing = false;
        m_state = kResultFailure;
    }
    m_event.notify_all();
    joinPacer();
    deliverFinal(kResultFailure);
}

void OTACtrlBase::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pacingOn = false;
        m_isOtaing = false;
        m_stopped = true;
    }
    m_event.notify_all();
    {
        // A callback already running on another thread ends before stop returns.
        const int own = t_callbackOwner == this ? 1 : 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_inFlightCallbacks > own) {
            stopWaitsForCallbacks();
            m_event.wait(lock);
        }
    }
    {
        // A stop from the pacing thread's own callback leaves that thread to the next start or
        // the shutdown, which join it: detached, it could still be inside the controller when
        // the owner frees it.
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (m_pacer.joinable() && m_pacer.get_id() == std::this_thread::get_id())
            return;
    }
    joinPacer();
}

void OTACtrlBase::shutdown()
{
    stop();
    joinThreads();
}

void OTACtrlBase::joinPacer()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_pacer.joinable())
        return;
    if (m_pacer.get_id() == std::this_thread::get_id())
        m_pacer.detach(); // called from its own final callback: it ends right after
    else
        m_pacer.join();
}

void OTACtrlBase::joinThreads()
{
    joinPacer();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_worker.joinable())
        return;
    if (m_worker.get_id() == std::this_thread::get_id())
        m_worker.detach();
    else
        m_worker.join();
}

// ---- simple setters ----

bool OTACtrlBase::settleForSetup()
{
    // The running update reads its files and versions (and hands path texts on) until it ends;
    // a stopped update's worker may still be on its way out: it ends before they change.
    if (m_isOtaing)
        return false;
    std::lock_guard<std::mutex> startLock(m_startMutex);
    if (m_isOtaing)
        return false;
    joinThreads();
    return true;
}

void OTACtrlBase::setFilePaths(const std::map<std::string, std::string>& paths)
{
    if (!settleForSetup())
        return;
    m_filePaths = paths;
}

void OTACtrlBase::setProgressTimeLen(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progressTimeLen = seconds;
    m_remainingMs = seconds * 1000;
}

void OTACtrlBase::setUpgradVersion(const std::string& current, const std::string& target,
                                   const std::string& deviceKind)
{
    if (!settleForSetup())
        return; // the running update keeps the versions it started with
    m_curVersion = current;
    m_targetVersion = target;
    m_deviceKind = deviceKind;
}

int OTACtrlBase::progressTimeLen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_progressTimeLen;
}

bool OTACtrlBase::isOtaing() const
{
    return m_isOtaing;
}

// ---- transport ----

int OTACtrlBase::writeData(const uint8_t* data, int length)
{
    if (!m_writeFn)
        return 0;
    int written = m_writeFn(data, length);
    if (written > 0)
        noteActivity();
    return written;
}

int OTACtrlBase::readData(uint8_t* buffer, int capacity, int timeoutMs)
{
    if (!m_readFn)
        return 0;
    int count = m_readFn(buffer, capacity, scaledMs(timeoutMs));
    if (count > 0)
        noteActivity();
    return count;
}

// ---- reporting ----

void OTACtrlBase::reportProgress(int percent)
{
    auto cbs = callbacks();
    if (!cbs || !cbs->onProgress || !admitCallback(false))
        return;
    CallbackScope scope(this);
    cbs->onProgress(percent);
}

void OTACtrlBase::reportResult(int code, const std::string& text)
{
    auto cbs = callbacks();
    if (!cbs || !cbs->onResult || !admitCallback(false))
        return;
    CallbackScope scope(this);
    cbs->onResult(code, "[OTAFlow] " + text);
}

bool OTACtrlBase::silenced() const
{
    // After the result, whatever the worker of that update still says goes nowhere.
    return m_stopped || (m_runOver && std::this_thread::get_id() == m_workerId.load());
}

bool OTACtrlBase::admitCallback(bool finalResult)
{
    // Counted before the check: a stop either sees this callback coming or it is silenced.
    ++m_inFlightCallbacks;
    callbackCounted();
    if (finalResult ? m_stopped.load() : silenced()) {
        releaseCallback();
        return false;
    }
    return true;
}

void OTACtrlBase::releaseCallback()
{
    // Under the lock, waking every stop: one may have seen this callback counted and be about
    // to wait, and one called from inside another callback waits for a count above zero.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_inFlightCallbacks;
    }
    m_event.notify_all();
}

void OTACtrlBase::deliverFinal(int code)
{
    auto cbs = callbacks();
    if (!cbs || !cbs->onResult || !admitCallback(true))
        return;
    CallbackScope scope(this);
    cbs->onResult(code, "[OTAFlow] ");
}

void OTACtrlBase::log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&line[0], line.size(), format, args);
        line.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    logLine(line);
}

void OTACtrlBase::logLine(const std::string& line)
{
    reportResult(kResultLogLine, line);
}

int64_t OTACtrlBase::logElapsed(Clock::time_point start, const std::string& label)
{
    auto elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    log("%sElapsed%f seconds", label.c_str(), elapsedMs / 1000.0);
    return elapsedMs;
}

void OTACtrlBase::logHex(const uint8_t* bytes, int count)
{
    if (count <= 0)
        return;
    std::string text;
    text.reserve(static_cast<size_t>(count) * 3 + 1);
    char cell[4];
    for (int i = 0; i < count; ++i) {
        std::snprintf(cell, sizeof cell, "%02x ", bytes[i]);
        text += cell;
    }
    text += '\n';
    logLine(text);
}

void OTACtrlBase::reportStepProgress(int percent, int share)
{
    const int counter = m_pacingProgress;
    float p = static_cast<float>(share - counter) * (static_cast<float>(percent) / 100.0f);
    // A pacing counter already past the share (a used-up pace holding at 99) would give a
    // negative percentage: the bar holds where the counter stands instead.
    m_lastProgress = counter >= share ? counter : static_cast<int>(p);
    reportProgress(m_lastProgress);
}

// ---- versions ----

bool OTACtrlBase::splitVersions(const std::string& a, const std::string& b, std::vector<int>& va,
                                std::vector<int>& vb)
{
    if (a.empty() || b.empty())
        return false;
    auto split = [](const std::string& text, std::vector<int>& out) {
        size_t begin = 0;
        for (;;) {
            size_t dot = text.find('.', begin);
            out.push_back(std::atoi(text.substr(begin, dot - begin).c_str()));
            if (dot == std::string::npos)
                break;
            begin = dot + 1;
        }
    };
    split(a, va);
    split(b, vb);
    return va.size() == vb.size();
}

bool OTACtrlBase::needUpgrade(const std::string& current, const std::string& offered)
{
    std::vector<int> cur, off;
    if (!splitVersions(current, offered, cur, off)) {
        log("[OTA] Version is not right!");
        return false;
    }
    for (size_t i = 0; i < cur.size(); ++i) {
        if (off[i] > cur[i])
            return true;
    }
    return false;
}

// ---- the procedure ----

bool OTACtrlBase::prepare()
{
    startProgressPacing(0);
    return true;
}

void OTACtrlBase::run() {}

void OTACtrlBase::finish()
{
    if (m_pacingPaused.exchange(false))
        startProgressPacing(m_lastProgress);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pacingOn = false;
        m_isOtaing = false;
    }
    m_event.notify_all();
}

bool OTACtrlBase::waitWhileRunning(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_event.wait_for(lock, std::chrono::duration<double, std::milli>(ms * m_timeScale.load()),
                     [&] { return !m_isOtaing; });
    return m_isOtaing;
}

bool OTACtrlBase::pauseMs(int ms)
{
    return waitWhileRunning(ms);
}

int OTACtrlBase::waitResult(int ms)
{
    // The worker usually ends at once; the floor keeps a scaled wait above scheduling delays.
    auto limit = std::max<std::chrono::duration<double, std::milli>>(
        std::chrono::duration<double, std::milli>(ms * m_timeScale.load()),
        std::chrono::milliseconds(std::min(ms, kStallFloorMs)));
    std::unique_lock<std::mutex> lock(m_mutex);
    m_event.wait_for(lock, limit,
                     [&] { return m_state != 1 || m_stopped || !m_workerRunning; });
    return m_state;
}

void OTACtrlBase::framePause(int64_t micros)
{
    auto pause = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::micro>(micros * m_pauseScale.load()));
    auto now = Clock::now();
    // Frames are spaced start to start; after a gap the pause is measured from now.
    Clock::time_point target = m_nextFrameAt + pause;
    if (target + pause < now || m_nextFrameAt == Clock::time_point{})
        target = now + pause;
    if (target > now) {
        // Sleeping overshoots by tens of microseconds; the last stretch is spun.
        constexpr auto kSpin = std::chrono::microseconds(200);
        if (target - now > kSpin)
            std::this_thread::sleep_until(target - kSpin);
        while (Clock::now() < target) {
        }
        m_nextFrameAt = target;
    } else {
        m_nextFrameAt = now;
    }
}

// ---- progress pacing ----

void OTACtrlBase::pausePacing(bool paused)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pacingPaused = paused;
    }
    m_event.notify_all();
    if (!paused)
        startProgressPacing(m_lastProgress);
}

void OTACtrlBase::startProgressPacing(int startPercent)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped || m_runOver)
            return;
        m_pacingProgress = startPercent;
        m_pacingOn = true;
        if (m_pacerRunning) {
            m_pacingRestart = true;
            m_event.notify_all();
            return;
        }
        m_pacerRunning = true;
        m_pacingRestart = false;
    }
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_pacer.joinable()) {
        if (m_pacer.get_id() == std::this_thread::get_id())
            m_pacer.detach();
        else
            m_pacer.join();
    }
    try {
        m_pacer = std::thread([this] { pacingLoop(); });
    } catch (const std::system_error&) {
        std::lock_guard<std::mutex> stateLock(m_mutex);
        m_pacerRunning = false;
    }
}

int OTACtrlBase::computeStep() const
{
    int left = 100 - m_pacingProgress;
    int step = left > 0 ? m_remainingMs / left : m_remainingMs;
    // A remaining time smaller than the steps left must not race the bar ahead.
    return step < 1 ? 1 : step;
}

// One turn of the pacing loop with the lock held; false when the loop is over.
bool OTACtrlBase::pacingStep(std::unique_lock<std::mutex>& lock, int& step)
{
    auto interrupted = [&] { return m_stopped || m_runOver || m_pacingPaused || m_pacingRestart; };
    if (m_stopped || m_runOver)
        return false;
    if (m_pacingRestart) {
        m_pacingRestart = false;
        step = computeStep();
        return true;
    }
    if (m_pacingPaused) {
        m_event.wait(lock, [&] { return m_stopped || m_runOver || !m_pacingPaused || m_pacingRestart; });
        return true;
    }
    if (m_remainingMs > step && m_pacingProgress < 99) {
        if (m_pacingOn) {
            auto stepTime = std::chrono::duration<double, std::milli>(step * m_timeScale.load());
            if (m_event.wait_for(lock, stepTime, [&] { return interrupted() || !m_pacingOn; }))
                return true;
        } else {
            if (m_state != kResultSuccess)
                return false;
            auto tick = std::chrono::duration<double, std::milli>(50 * m_timeScale.load());
            if (m_event.wait_for(lock, tick, interrupted))
                return true;
        }
        m_remainingMs -= step;
        int progress = ++m_pacingProgress;
        lock.unlock();
        reportProgress(progress);
        lock.lock();
        return true;
    }
    // The paced time is used up.
    if (m_state != 1 || !m_isOtaing)
        return false;
    // The worker still works: hold at 99 while data flows; only a silent link ends the update.
    if (m_pacingProgress < 99) {
        m_pacingProgress = 99;
        lock.unlock();
        reportProgress(99);
        lock.lock();
        return true;
    }
    auto idle = std::chrono::nanoseconds(Clock::now().time_since_epoch().count() - m_lastActivityNs);
    // Scaled like every other wait, but never below what thread scheduling may take.
    auto limit = std::max<std::chrono::nanoseconds>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double, std::milli>(kStallLimitMs * m_timeScale.load())),
        std::chrono::milliseconds(kStallFloorMs));
    if (idle >= limit)
        return false;
    m_event.wait_for(lock, limit - idle, [&] { return interrupted() || m_state != 1 || !m_isOtaing; });
    return true;
}

void OTACtrlBase::pacingLoop()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_pacingRestart = false;
        int step = computeStep();
        while (pacingStep(lock, step)) {
        }
        if (m_runOver) {
            m_pacerRunning = false;
            return;
        }
    }
    pacingDeliverResult();
}

void OTACtrlBase::pacingDeliverResult()
{
    finish();
    if (!m_stopped)
        log("check result");
    int code = m_stopped ? m_state.load() : waitResult(10000);
    if (code == kResultSuccess && !m_stopped) {
        m_pacingProgress = 100;
        reportProgress(100);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_event.wait_for(lock, std::chrono::duration<double, std::milli>(500 * m_timeScale.load()),
                         [&] { return m_stopped.load(); });
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_runOver = true;
        m_pacerRunning = false;
    }
    m_event.notify_all();
    deliverFinal(code);
}

} // namespace HXOTA
