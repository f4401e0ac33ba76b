#pragma once
// The FFmpeg capture engine: opens a capture input, decodes its pictures, converts them into the
// requested layout and hands them, as one shared Frame per run, to its subscribers.

#include "Camera/CameraCodes.h"
#include "Camera/CameraLog.h"
#include "Camera/Frame.h"
#include "Camera/IFrameSubscriber.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct InterruptControl;

class Camera {
public:
    using StartCallback = std::function<void(CameraErrorCode code, std::string text)>;

    Camera();
    // Stops and waits for a running capture task.
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Null and present pointers change nothing.
    void subscribe(IFrameSubscriber* subscriber);
    void unsubscribe(IFrameSubscriber* subscriber);

    // Starts a capture task. url: the capture node ("/dev/video0") or whatever the input format
    // takes; width, height, fps 0 leave the choice to the device; pixelFormat: a
    // FramePixelFormat; vcodec "mjpeg", "yuy2" or "h264" asks the device for that stream format.
    // The callback runs on the capture thread once the open succeeded (Success, "") or failed
    // (the code and the last error); a start while a task runs is refused with AlreadyRunning on
    // the caller's thread.
    void start(std::string url, int width, int height, int fps, int pixelFormat, std::string vcodec,
               StartCallback callback);
    // Asks a running capture to stop and waits for the task to finish. Not from the capture
    // thread or a notification.
    void close();

    CameraState state() const { return static_cast<CameraState>(m_state.load()); }
    std::string lastError() const;

    // FFmpeg input format of the next start; "video4linux2" unless set.
    void setInputFormat(std::string name);
    // Size at which the next start delivers pictures, scaled in the same conversion; 0 x 0
    // (the default) keeps the decoded size.
    void setOutputSize(int width, int height);
    // Motion-JPEG through libjpeg-turbo (the default) or FFmpeg's own decoder, for the next start.
    void setFastJpegDecoding(bool on);
    // Replaces the allocation of the conversion buffers (an FFmpeg result code), for the next
    // start; tests use it to make allocations fail.
    void setBufferAllocator(std::function<int(AVFrame* picture)> allocator);

private:
    struct Request {
        std::string url;
        int width = 0;
        int height = 0;
        int fps = 0;
        int pixelFormat = 0;
        std::string vcodec;
        StartCallback callback;
        std::string inputFormat;
        int outputWidth = 0;
        int outputHeight = 0;
        bool fastJpeg = true;
        std::function<int(AVFrame*)> bufferAllocator;
    };

    void runTask(const Request& request);
    void open(const Request& request);
    AVFormatContext* openInput(const Request& request, CameraErrorCode* code);
    bool openDecoder(AVFormatContext* input, AVCodecContext** codec, int* streamIndex);
    void capture(AVFormatContext* input, AVCodecContext* codec, int streamIndex, const Request& request);
    void refuseStart(const StartCallback& callback);
    void setState(CameraState state);
    void notifyError(CameraErrorCode code, const std::string& text);
    void notifyFrame(const std::shared_ptr<Frame>& frame);
    void setLastError(const std::string& text);
    void failCapture(CameraErrorCode code, const std::string& text);
    void idleWait(int ms);

    std::mutex m_subscriberMutex; // held for every notification pass
    std::unordered_set<IFrameSubscriber*> m_subscribers;
    mutable std::mutex m_errorMutex;
    std::string m_lastError;
    std::mutex m_taskMutex;
    std::future<void> m_task;
    std::atomic<std::thread::id> m_taskThread{};
    std::mutex m_stateMutex; // orders the task's state changes against close()
    std::atomic<int> m_state{static_cast<int>(CameraState::Closed)};
    std::atomic<bool> m_running{false};
    std::unique_ptr<InterruptControl> m_interrupt;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::mutex m_settingsMutex;
    std::string m_inputFormat = "video4linux2";
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    bool m_fastJpeg = true;
    std::function<int(AVFrame*)> m_bufferAllocator;
};
