/*
 * Runs one capture at a time on a std::async task. start() copies the settings into a Request and
 * launches runTask, which goes through open (input, then decoder) into capture, where a
 * CaptureLoop calls back here to reach the subscribers. close() and the destructor clear
 * m_running, set the interrupt's abort flag and wake the idle wait before waiting for the task.
 * m_stateMutex orders these stop requests against the task's state changes and is taken before
 * m_subscriberMutex, since setState notifies while holding both; m_taskMutex guards the future.
 */
#include "Camera/Camera.h"

#include "Camera/CaptureLoop.h"
#include "Camera/FfmpegLibraries.h"
#include "Camera/InterruptControl.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr uint32_t kFirstTimeoutMs = 500;
// Milliseconds. The device open and the stream probe each restart the interrupt with this value,
// so the probe does not inherit time the open has used.
constexpr uint32_t kOpenTimeoutMs = 5000;

std::string errorText(int result)
{
    char text[64] = {};
    Ffmpeg().av_strerror(result, text, sizeof text);
    return text;
}

// FFmpeg's name for the stream format a device is asked for.
const char* inputFormatOption(const std::string& vcodec)
{
    if (vcodec == "mjpeg")
        return "mjpeg";
    if (vcodec == "yuy2")
        return "yuyv422";
    if (vcodec == "h264")
        return "h264";
    // Any other name leaves the input_format option unset, so no stream format is requested.
    return nullptr;
}

// FFmpeg is loaded by the first capture, on its task's thread; false with the loader's message
// when it is not installed.
bool registerFfmpegOnce(std::string* error)
{
    // Loading stays outside the once block: a failed load does not use up the flag, so a later
    // start that loads successfully still registers the devices and the log hook.
    if (!LoadFfmpeg(error))
        return false;
    static std::once_flag once;
    std::call_once(once, [] {
        Ffmpeg().avdevice_register_all();
        installCameraFfmpegLogHook();
    });
    return true;
}

} // namespace

Camera::Camera() : m_interrupt(std::make_unique<InterruptControl>())
{
    m_interrupt->timeoutMs = kFirstTimeoutMs;
}

// Unlike close(), announces no Closing state. The task still reports Closed to whoever is
// subscribed before the wait ends, so those pointers must stay valid until then.
Camera::~Camera()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_running = false;
        m_interrupt->abort = true;
    }
    m_wake.notify_all();
    std::lock_guard<std::mutex> lock(m_taskMutex);
    if (m_task.valid())
        m_task.wait();
}

void Camera::subscribe(IFrameSubscriber* subscriber)
{
    if (!subscriber)
        return;
    std::lock_guard<std::mutex> lock(m_subscriberMutex);
    m_subscribers.insert(subscriber);
}

// Waits for a notification pass in progress, so after the return the subscriber gets no further
// calls. The mutex is not recursive: calling this or subscribe() from inside a notification
// deadlocks.
void Camera::unsubscribe(IFrameSubscriber* subscriber)
{
    if (!subscriber)
        return;
    std::lock_guard<std::mutex> lock(m_subscriberMutex);
    m_subscribers.erase(subscriber);
}

// Returns a copy taken under the lock, since the capture thread may replace the text at any
// moment.
std::string Camera::lastError() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_lastError;
}

void Camera::setInputFormat(std::string name)
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_inputFormat = std::move(name);
}

void Camera::setOutputSize(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    // Both sides must be positive or both become 0: 640 x 0 is stored as 0 x 0, which keeps the
    // decoded size.
    m_outputWidth = width > 0 && height > 0 ? width : 0;
    m_outputHeight = width > 0 && height > 0 ? height : 0;
}

void Camera::setFastJpegDecoding(bool on)
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_fastJpeg = on;
}

void Camera::setBufferAllocator(std::function<int(AVFrame*)> allocator)
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_bufferAllocator = std::move(allocator);
}

void Camera::start(std::string url, int width, int height, int fps, int pixelFormat,
                   std::string vcodec, StartCallback callback)
{
    std::unique_lock<std::mutex> lock(m_taskMutex);
    // A zero-length wait only polls; timeout means the previous task is still running. A finished
    // task's future stays valid until replaced, so valid() alone would refuse a restart.
    if (m_task.valid() && m_task.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        // Unlocked first so that a callback which calls start() again does not find m_taskMutex
        // held by its own thread.
        lock.unlock();
        refuseStart(callback);
        return;
    }
    Request request;
    request.url = std::move(url);
    request.width = width;
    request.height = height;
    request.fps = fps;
    request.pixelFormat = pixelFormat;
    request.vcodec = std::move(vcodec);
    request.callback = std::move(callback);
    {
        // The task works on this copy, so setters called from now on affect only the next start.
        std::lock_guard<std::mutex> settings(m_settingsMutex);
        request.inputFormat = m_inputFormat;
        request.outputWidth = m_outputWidth;
        request.outputHeight = m_outputHeight;
        request.fastJpeg = m_fastJpeg;
        request.bufferAllocator = m_bufferAllocator;
    }
    {
        // Set here, not in the task, so that a close() right after start() stops this task.
        std::lock_guard<std::mutex> state(m_stateMutex);
        m_running = true;
        // Clears the abort flag an earlier close() left behind, which would otherwise cancel this
        // open.
        m_interrupt->abort = false;
    }
    // The future being replaced is empty or finished, so the assignment does not block, although
    // dropping the future of an unfinished std::async task would.
    m_task = std::async(std::launch::async, [this, request = std::move(request)] { runTask(request); });
}

void Camera::refuseStart(const StartCallback& callback)
{
    const std::string text = "camera is running";
    setLastError(text);
    cameraLogInfo(text);
    if (callback)
        callback(CameraErrorCode::AlreadyRunning, text);
    notifyError(CameraErrorCode::AlreadyRunning, text);
}

void Camera::close()
{
    cameraLogInfo("try close capture");
    // The capture thread would wait for its own end here. While no task runs, m_taskThread holds
    // the default id, which matches no running thread.
    if (m_taskThread.load() == std::this_thread::get_id()) {
        cameraLogError("close from the capture thread refused");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_running) {
            setState(CameraState::Closing);
            m_running = false;
            m_interrupt->abort = true;
        } else {
            cameraLogInfo("device is turned off");
            if (state() != CameraState::Closed)
                setState(CameraState::Closed);
        }
    }
    m_wake.notify_all();
    // m_stateMutex is already released at this point. The task needs it to report its final
    // Closed, so waiting with it held would deadlock.
    std::lock_guard<std::mutex> lock(m_taskMutex);
    if (m_task.valid()) {
        cameraLogInfo("wait capture close");
        m_task.wait();
        cameraLogInfo("capture closed");
    }
}

void Camera::runTask(const Request& request)
{
    m_taskThread = std::this_thread::get_id();
    bool opening = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // False when a stop request came before the task got going; the device is then never
        // touched and only Closed is reported.
        opening = m_running;
        if (opening)
            setState(CameraState::Opening);
    }
    if (opening)
        open(request);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_running = false;
        setState(CameraState::Closed);
    }
    m_taskThread = std::thread::id();
}

void Camera::open(const Request& request)
{
    // Cleared first so that a failure text from an earlier run is not reported for this one.
    setLastError(std::string());
    CameraErrorCode code = CameraErrorCode::OpenFailed;
    std::string loadError;
    if (!registerFfmpegOnce(&loadError)) {
        setLastError(loadError);
        cameraLogError(loadError);
        if (request.callback)
            request.callback(code, loadError);
        notifyError(code, loadError);
        return;
    }
    AVFormatContext* input = openInput(request, &code);
    AVCodecContext* codec = nullptr;
    int streamIndex = -1;
    // openInput and openDecoder leave what they acquired in input and codec, and this method
    // releases both on success and on failure.
    if (input && openDecoder(input, &codec, &streamIndex)) {
        cameraLogInfo("open success");
        if (request.callback)
            request.callback(CameraErrorCode::Success, std::string());
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            // A close() during the open or the callback has already announced Closing; Opened must
            // not follow it.
            if (m_running)
                setState(CameraState::Opened);
        }
        capture(input, codec, streamIndex, request);
        Ffmpeg().avcodec_free_context(&codec);
        Ffmpeg().avformat_close_input(&input);
        return;
    }
    // Either pointer may still be null here, which both FFmpeg calls accept.
    Ffmpeg().avcodec_free_context(&codec);
    Ffmpeg().avformat_close_input(&input);
    const std::string text = lastError();
    if (request.callback)
        request.callback(code, text);
    notifyError(code, text);
}

AVFormatContext* Camera::openInput(const Request& request, CameraErrorCode* code)
{
    AVFormatContext* input = Ffmpeg().avformat_alloc_context();
    const AVInputFormat* format = Ffmpeg().av_find_input_format(request.inputFormat.c_str());
    if (!input || !format) {
        setLastError(!input ? "AVFormat Alloc Context Error!" : "AVFormat Find Input Format Error!");
        cameraLogInfo(lastError());
        Ffmpeg().avformat_free_context(input);
        return nullptr;
    }
    // The interrupt is armed and attached before the open because FFmpeg polls the callback during
    // blocking calls; this is how abort can end an open that hangs.
    m_interrupt->restart(kOpenTimeoutMs);
    input->interrupt_callback.callback = &InterruptControl::check;
    input->interrupt_callback.opaque = m_interrupt.get();

    AVDictionary* options = nullptr;
    if (const char* streamFormat = inputFormatOption(request.vcodec))
        Ffmpeg().av_dict_set(&options, "input_format", streamFormat, 0);
    char size[32];
    char rate[16];
    std::snprintf(size, sizeof size, "%dx%d", request.width, request.height);
    std::snprintf(rate, sizeof rate, "%d", request.fps);
    // Both sides are needed: 1280 and 720 pass "1280x720", while 1280 and 0 pass no option, though
    // the log below still shows "1280x0".
    if (request.width && request.height)
        Ffmpeg().av_dict_set(&options, "video_size", size, 0);
    if (request.fps)
        Ffmpeg().av_dict_set(&options, "framerate", rate, 0);
    cameraLogInfo("camera index:-1");
    cameraLogInfo("camera url:" + request.url);
    cameraLogInfoFormat("video_size:%s", size);
    cameraLogInfoFormat("framerate:%s", rate);
    cameraLogInfo("vcodec:" + request.vcodec);
    cameraLogInfoFormat("pixelFormat:%d", request.pixelFormat);

    cameraLogInfo("open device");
    // Raised only around the open: the log hook drops messages above the current level, so
    // FFmpeg's info lines about the device get through here and just errors afterwards.
    Ffmpeg().av_log_set_level(AV_LOG_INFO);
    // On failure avformat_open_input frees the context and clears the pointer.
    const int result = Ffmpeg().avformat_open_input(&input, request.url.c_str(), format, &options);
    Ffmpeg().av_log_set_level(AV_LOG_ERROR);
    // avformat_open_input leaves the options it did not consume in the dictionary, so it needs
    // freeing on success too.
    Ffmpeg().av_dict_free(&options);
    // Only this failure is classified; the others keep the OpenFailed that open() preset.
    if (result < 0) {
        setLastError("AVFormat Open Input Error! error:" + errorText(result));
        cameraLogInfo(lastError());
        *code = classifyOpenError(result);
        return nullptr;
    }
    return input;
}

// Probes the input, picks the best video stream and opens a decoder for it. On failure the last
// error is set, and a context already allocated stays in *codec for open() to free.
bool Camera::openDecoder(AVFormatContext* input, AVCodecContext** codec, int* streamIndex)
{
    cameraLogInfo("open success");
    m_interrupt->restart(kOpenTimeoutMs);
    int result = Ffmpeg().avformat_find_stream_info(input, nullptr);
    if (result < 0) {
        setLastError("AVFormat Find Stream Info Error! message:" + errorText(result));
        cameraLogInfo(lastError());
        return false;
    }
    *streamIndex = Ffmpeg().av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (*streamIndex < 0) {
        setLastError("AVFormat Find Best Stream Error!");
        cameraLogInfo(lastError());
        return false;
    }
    const AVCodecParameters* parameters = input->streams[*streamIndex]->codecpar;
    const AVCodec* decoder = Ffmpeg().avcodec_find_decoder(parameters->codec_id);
    if (!decoder) {
        setLastError("AVCodec Find Decoder Error!");
        cameraLogInfo(lastError());
        return false;
    }
    *codec = Ffmpeg().avcodec_alloc_context3(decoder);
    if (!*codec || Ffmpeg().avcodec_parameters_to_context(*codec, parameters) < 0) {
        setLastError("AVCodec Open Error!,could not set up the decoder");
        cameraLogInfo(lastError());
        return false;
    }
    cameraLogInfo("open codec");
    result = Ffmpeg().avcodec_open2(*codec, decoder, nullptr);
    if (result != 0) {
        setLastError("AVCodec Open Error!," + errorText(result));
        cameraLogInfo(lastError());
        return false;
    }
    return true;
}

// Blocks until the loop ends. The services capture this and point into the Camera, which works
// because the destructor waits for the task before the members go.
void Camera::capture(AVFormatContext* input, AVCodecContext* codec, int streamIndex,
                     const Request& request)
{
    CaptureLoop::Settings settings;
    settings.pixelFormat = request.pixelFormat;
    settings.outputWidth = request.outputWidth;
    settings.outputHeight = request.outputHeight;
    settings.fastJpeg = request.fastJpeg;
    settings.fps = request.fps;
    settings.bufferAllocator = request.bufferAllocator;
    CaptureLoop::Services services;
    services.running = &m_running;
    services.interrupt = m_interrupt.get();
    services.fail = [this](CameraErrorCode code, const std::string& text) { failCapture(code, text); };
    services.deliver = [this](const std::shared_ptr<Frame>& frame) { notifyFrame(frame); };
    services.idleWait = [this](int ms) { idleWait(ms); };
    CaptureLoop loop(input, codec, streamIndex, settings, std::move(services));
    loop.run();
}

void Camera::failCapture(CameraErrorCode code, const std::string& text)
{
    // An empty text keeps the stored error, and subscribers get that one with the new code.
    if (!text.empty())
        setLastError(text);
    notifyError(code, lastError());
}

// Sleeps up to ms but returns at once when m_running is already false; the predicate also absorbs
// spurious wake-ups.
void Camera::idleWait(int ms)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_running.load(); });
}

// Each caller holds m_stateMutex, so subscribers see the changes in order. The value is stored
// first, so state() called within the notification returns the new one.
void Camera::setState(CameraState state)
{
    m_state = static_cast<int>(state);
    std::lock_guard<std::mutex> lock(m_subscriberMutex);
    for (IFrameSubscriber* subscriber : m_subscribers)
        subscriber->onStateChanged(static_cast<int>(state));
}

void Camera::notifyError(CameraErrorCode code, const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_subscriberMutex);
    for (IFrameSubscriber* subscriber : m_subscribers)
        subscriber->onError(code, text);
}

// Subscribers share the same Frame. A slow onFrame delays the rest of the pass and blocks
// subscribe and unsubscribe meanwhile.
void Camera::notifyFrame(const std::shared_ptr<Frame>& frame)
{
    std::lock_guard<std::mutex> lock(m_subscriberMutex);
    for (IFrameSubscriber* subscriber : m_subscribers)
        subscriber->onFrame(frame);
}

void Camera::setLastError(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_lastError = text;
}
