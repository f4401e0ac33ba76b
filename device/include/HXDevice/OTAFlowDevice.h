#pragma once
// Base of the devices whose firmware goes through the firmware-update engine HXOTAFlow: it owns
// the engine, hands it write and read functions that end in the device's own transport, logs
// the engine's messages and turns its results into HXFirmwareUpdateErrorCode values for the
// caller of Update, then tells the device that the update is over.
//
// A derived class must call shutdownOtaFlow() first thing in its destructor: the engine's
// threads call the derived class's overrides, which are gone once the base destructor runs.
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXFirmwareUpdateErrorCode.h>

#include <HXLogger/HXLogger.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class HXOTAFlow;

class HXDEVICE_EXPORT OTAFlowDevice {
public:
    using ResultFunction = std::function<void(HXFirmwareUpdateErrorCode, std::string)>;

    // Engine result codes that OnResultCallBack tells apart.
    static constexpr int kEngineSuccess = 10000;
    static constexpr int kEngineLogLine = 10004;
    static constexpr int kEngineTimeout = 1;

    // Creates the engine for vid and pid.
    OTAFlowDevice(int vid, int pid, std::shared_ptr<HXLog::HXLogger> logger);
    // No engine until InitOtaFlow.
    explicit OTAFlowDevice(std::shared_ptr<HXLog::HXLogger> logger);
    OTAFlowDevice(const OTAFlowDevice&) = delete;
    OTAFlowDevice& operator=(const OTAFlowDevice&) = delete;
    virtual ~OTAFlowDevice();

    // Called once an update has ended, after the result reached the result function.
    virtual void OTACompleted(bool success) = 0;
    // Runs on the engine's worker thread: logs, maps and forwards a result (see the .cpp).
    virtual void OnResultCallBack(int code, std::string message);
    virtual void OnMessageCallBack(std::string message);
    virtual int OnWriteCallBack(unsigned char* data, int length) = 0;
    virtual int OnReadCallBack(unsigned char* data, int length, int timeoutMs) = 0;

    // Stops and deletes an existing engine, then creates a new one.
    void InitOtaFlow(int vid, int pid);

    // Scales the engine's durations and pauses (1 and 1 in production; tests shrink them).
    void setOtaTiming(double timeScale, double pauseScale);
    // The pause between a result and OTACompleted (1 s; tests shorten it).
    void setCompletionDelay(std::chrono::milliseconds delay);

protected:
    HXOTAFlow* otaFlow() const { return m_otaFlow.get(); }
    void setResultFunction(ResultFunction result);
    // Stops a running update, waits for the engine's threads and deletes the engine; a pending
    // completion pause ends at once. Safe to call more than once.
    void shutdownOtaFlow();

    // Bindings to this object's virtual operations, resolved at call time.
    std::function<void(int, std::string)> m_resultBinding;
    std::function<void(std::string)> m_messageBinding;
    std::function<int(unsigned char*, int)> m_writeBinding;
    std::function<int(unsigned char*, int, int)> m_readBinding;
    std::shared_ptr<HXLog::HXLogger> m_otaLogger;

private:
    void createBindings();
    void createEngine(int vid, int pid);
    ResultFunction resultFunction();

    std::unique_ptr<HXOTAFlow> m_otaFlow;
    std::mutex m_resultMutex;
    ResultFunction m_resultFunction;
    std::mutex m_delayMutex;
    std::condition_variable m_delayCv;
    bool m_shuttingDown = false;
    std::chrono::milliseconds m_completionDelay{1000};
};
