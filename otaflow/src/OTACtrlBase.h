#pragma once
#include <HXOTAFlow/OTATypes.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace HXOTA {

// Base of every update controller: transport, file map, versions, callbacks, the worker thread
// that runs the model's procedure and the pacing thread that moves the bar by time and reports
// the final result. Both threads belong to the controller: a new start and shutdown() join them.
class OTACtrlBase {
public:
    using Clock = std::chrono::steady_clock;

    OTACtrlBase(int vid, int pid);
    OTACtrlBase(WriteFunction writeFn, ReadFunction readFn);
    virtual ~OTACtrlBase();

    OTACtrlBase(const OTACtrlBase&) = delete;
    OTACtrlBase& operator=(const OTACtrlBase&) = delete;

    virtual bool start(ProgressCallback onProgress, ResultCallback onResult);
    virtual void stop();
    virtual void setFilePaths(const std::map<std::string, std::string>& paths);
    virtual void setProgressTimeLen(int seconds);
    virtual void setUpgradVersion(const std::string& current, const std::string& target,
                                  const std::string& deviceKind);
    virtual void log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual int writeData(const uint8_t* data, int length);
    virtual int readData(uint8_t* buffer, int capacity, int timeoutMs);
    virtual bool isOtaing() const;
    virtual bool needUpgrade(const std::string& current, const std::string& offered);

    // Stops the update and joins both threads. Called before the most derived object goes.
    void shutdown();
    void setTiming(const OTATiming& timing);
    OTATiming timing() const;
    int state() const { return m_state; }
    int progressTimeLen() const;

protected:
    virtual bool prepare();
    virtual void run();
    virtual void reportProgress(int percent);
    virtual void reportResult(int code, const std::string& text);
    virtual bool waitWhileRunning(int ms);
    virtual void startProgressPacing(int startPercent);
    virtual int waitResult(int ms);
    virtual void finish();
    virtual void reportStepProgress(int percent, int share);
    virtual bool splitVersions(const std::string& a, const std::string& b, std::vector<int>& va,
                               std::vector<int>& vb);

    // Reports an already formatted line as a 10004 log line.
    void logLine(const std::string& line);
    int64_t logElapsed(Clock::time_point start, const std::string& label);
    void logHex(const uint8_t* bytes, int count);

    // A wait the procedure fixes (device restart, start delay): ms scaled by the time scale;
    // ends early when the update stops. Returns whether the update still runs.
    bool pauseMs(int ms);
    // The short pause before a frame, scaled by the pause scale; spaced from the previous frame
    // so that sleep overshoot does not add up over thousands of frames.
    void framePause(int64_t micros);
    // Timeouts and durations in the controller's scaled time.
    int scaledMs(int ms) const;
    // Stamps transport activity: the pacing never ends an update while data flows.
    void noteActivity();
    // Pauses or resumes the time pacing while a frame transfer reports its own progress.
    void pausePacing(bool paused);

    // Points where tests hold one thread to force an interleaving; they do nothing here. A
    // callback was counted and is about to be admitted or refused:
    virtual void callbackCounted() {}
    // A stop found callbacks of other threads still running and is about to wait for them
    // (with the state lock held):
    virtual void stopWaitsForCallbacks() {}

    std::map<std::string, std::string> m_filePaths;
    int m_progressTimeLen = 0;
    int m_remainingMs = 0;
    std::atomic<bool> m_isOtaing{false};
    std::atomic<bool> m_stopped{false};
    std::string m_curVersion;
    std::string m_targetVersion;
    std::string m_deviceKind;
    std::atomic<int> m_pacingProgress{0};
    std::atomic<bool> m_pacingOn{false};
    int m_vid = 0;
    int m_pid = 0;
    std::atomic<int> m_lastProgress{0};
    WriteFunction m_writeFn;
    ReadFunction m_readFn;
    std::atomic<int> m_state{0};
    std::atomic<bool> m_pacingPaused{false};

private:
    struct Callbacks {
        ProgressCallback onProgress;
        ResultCallback onResult;
    };
    class CallbackScope;

    void pacingLoop();
    bool pacingStep(std::unique_lock<std::mutex>& lock, int& step);
    int computeStep() const;
    void pacingDeliverResult();
    void endRefusedRun();
    void deliverFinal(int code);
    bool silenced() const;
    // Counts a callback about to run, or refuses it: a stop silences every callback, the end of
    // the run every one but the final result. A counted callback runs inside a CallbackScope.
    bool admitCallback(bool finalResult);
    // Uncounts a callback that ended or was refused, and wakes a stop waiting for it.
    void releaseCallback();
    void joinPacer();
    bool settleForSetup();
    void joinThreads();
    std::shared_ptr<const Callbacks> callbacks() const;

    mutable std::mutex m_mutex;          // guards the pacing state below and the waits
    std::condition_variable m_event;     // every change of a flag or of the state
    bool m_pacerRunning = false;
    bool m_pacingRestart = false;
    bool m_workerRunning = false;
    std::atomic<bool> m_runOver{false};  // the result was delivered; later worker reports go nowhere
    std::atomic<int> m_inFlightCallbacks{0};

    std::mutex m_threadMutex;            // guards the thread objects
    std::thread m_worker;
    std::atomic<std::thread::id> m_workerId{};
    std::thread m_pacer;
    std::mutex m_startMutex;

    mutable std::mutex m_callbackMutex;
    std::shared_ptr<const Callbacks> m_callbacks;

    std::atomic<double> m_timeScale{1.0};
    std::atomic<double> m_pauseScale{1.0};
    std::atomic<int64_t> m_lastActivityNs{0};
    Clock::time_point m_nextFrameAt{};
};

// Creates a controller whose owner shuts it down (threads joined) before it is destroyed.
template <class T, class... Args>
std::shared_ptr<T> makeController(Args&&... args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* ctrl) {
        ctrl->shutdown();
        delete ctrl;
    });
}

} // namespace HXOTA
