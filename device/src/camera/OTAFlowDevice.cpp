// Built when the device library is linked with the update engine (see tests/device/camera).
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/OTAFlowDevice.h>

#include <HXOTAFlow/HXOTAFlow.h>

OTAFlowDevice::OTAFlowDevice(int vid, int pid, std::shared_ptr<HXLog::HXLogger> logger)
    : m_otaLogger(std::move(logger))
{
    // The bindings come before the engine, because the engine's read and write functions call them
    // and calling an empty std::function throws.
    createBindings();
    createEngine(vid, pid);
}

// Sets up the callbacks without an engine. Until InitOtaFlow creates one, setOtaTiming does
// nothing.
OTAFlowDevice::OTAFlowDevice(std::shared_ptr<HXLog::HXLogger> logger)
    : m_otaLogger(std::move(logger))
{
    createBindings();
}

OTAFlowDevice::~OTAFlowDevice()
{
    shutdownOtaFlow();
}

// Each binding captures this, so whoever holds a copy must stop using it before the object is
// destroyed.
void OTAFlowDevice::createBindings()
{
    m_resultBinding = [this](int code, std::string message) { OnResultCallBack(code, std::move(message)); };
    m_messageBinding = [this](std::string message) { OnMessageCallBack(std::move(message)); };
    m_writeBinding = [this](unsigned char* data, int length) { return OnWriteCallBack(data, length); };
    m_readBinding = [this](unsigned char* data, int length, int timeoutMs) {
        return OnReadCallBack(data, length, timeoutMs);
    };
}

void OTAFlowDevice::createEngine(int vid, int pid)
{
    // The engine's functions take const input; the device transport does not change it.
    auto write = [this](const uint8_t* data, int length) {
        return m_writeBinding(const_cast<unsigned char*>(data), length);
    };
    auto read = [this](uint8_t* buffer, int capacity, int timeoutMs) {
        return m_readBinding(buffer, capacity, timeoutMs);
    };
    m_otaFlow = std::make_unique<HXOTAFlow>(write, read, vid, pid);
}

// Replaces the engine, stopping a running update first. The shutdown flag is cleared because, left
// set by an earlier shutdownOtaFlow, it would end every completion pause at once.
void OTAFlowDevice::InitOtaFlow(int vid, int pid)
{
    if (m_otaFlow) {
        if (m_otaFlow->isOtaing())
            m_otaFlow->stop();
        m_otaFlow.reset();
    }
    {
        std::lock_guard<std::mutex> lock(m_delayMutex);
        m_shuttingDown = false;
    }
    createEngine(vid, pid);
}

// The order matters: the flag and the wake-up end a completion pause in OnResultCallBack first, so
// that stopping and joining the engine need not wait for it. A second call finds no engine and
// returns.
void OTAFlowDevice::shutdownOtaFlow()
{
    {
        std::lock_guard<std::mutex> lock(m_delayMutex);
        m_shuttingDown = true;
    }
    m_delayCv.notify_all();
    if (!m_otaFlow)
        return;
    if (m_otaFlow->isOtaing())
        m_otaFlow->stop();
    // The last facade joins the engine's threads.
    m_otaFlow.reset();
}

void OTAFlowDevice::setOtaTiming(double timeScale, double pauseScale)
{
    // The scales are not kept in this object, so an engine created later by InitOtaFlow does not
    // get them from here.
    if (!m_otaFlow)
        return;
    HXOTA::OTATiming timing;
    timing.timeScale = timeScale;
    timing.pauseScale = pauseScale;
    m_otaFlow->setTiming(timing);
}

void OTAFlowDevice::setCompletionDelay(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_delayMutex);
    m_completionDelay = delay;
}

void OTAFlowDevice::setResultFunction(ResultFunction result)
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    m_resultFunction = std::move(result);
}

// Returns a copy, so the callback runs without m_resultMutex held and may itself call
// setResultFunction.
OTAFlowDevice::ResultFunction OTAFlowDevice::resultFunction()
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_resultFunction;
}

void OTAFlowDevice::OnMessageCallBack(std::string message)
{
    HXLOG_INFO(m_otaLogger, "{}", message);
}

void OTAFlowDevice::OnResultCallBack(int code, std::string message)
{
    HXLOG_INFO(m_otaLogger, "{}", message);
    ResultFunction result = resultFunction();
    // Log lines end here. Without a result function the pause and OTACompleted are skipped too.
    if (code == kEngineLogLine || !result)
        return;
    // Every code except success is reported as failed; a timeout only adds an error line.
    HXFirmwareUpdateErrorCode mapped = HXFirmwareUpdateFailed;
    if (code == kEngineSuccess)
        mapped = HXFirmwareUpdateSuccess;
    else if (code == kEngineTimeout)
        HXLOG_ERROR(m_otaLogger, "OTA timeout!!!");
    // The caller hears the result before the pause, and OTACompleted follows after it.
    result(mapped, message);
    {
        // A device that is being destroyed does not hold its destructor for the pause.
        std::unique_lock<std::mutex> lock(m_delayMutex);
        m_delayCv.wait_for(lock, m_completionDelay, [this] { return m_shuttingDown; });
    }
    OTACompleted(mapped == HXFirmwareUpdateSuccess);
}
#endif
