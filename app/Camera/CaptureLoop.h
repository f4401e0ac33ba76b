#pragma once

#include "Camera/CameraCodes.h"
#include "Camera/DroppedFrameCounter.h"
#include "Camera/Frame.h"
#include "Camera/FrameConverter.h"
#include "Camera/InterruptControl.h"
#include "Camera/JpegDecoder.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

// One capture run over an opened input: reads packets, decodes them (libjpeg-turbo for
// Motion-JPEG where it can, FFmpeg's decoder otherwise), converts each picture into the run's
// Frame and hands it on. Runs on the capture task's thread until the stream fails or ends, or
// until `running` is cleared.
class CaptureLoop {
public:
    struct Settings {
        int pixelFormat = FramePixelRGB24;
        int outputWidth = 0;
        int outputHeight = 0;
        bool fastJpeg = true;
        int fps = 0;
        FrameConverter::BufferAllocator bufferAllocator;
    };
    struct Services {
        const std::atomic<bool>* running = nullptr;
        InterruptControl* interrupt = nullptr;
        // Sets the last error to text (kept when text is empty) and reports it to subscribers.
        std::function<void(CameraErrorCode code, const std::string& text)> fail;
        std::function<void(const std::shared_ptr<Frame>& frame)> deliver;
        // Waits up to the given time, or until close() asks the capture to stop.
        std::function<void(int ms)> idleWait;
    };

    CaptureLoop(AVFormatContext* input, AVCodecContext* codec, int streamIndex, Settings settings,
                Services services);
    ~CaptureLoop();
    CaptureLoop(const CaptureLoop&) = delete;
    CaptureLoop& operator=(const CaptureLoop&) = delete;

    void run();

private:
    enum class Step { Next, Stop };

    Step read();
    Step decodePacket();
    Step decodeWithFfmpeg();
    Step convertAndDeliver(const AVFrame* decoded);
    Step onNoBuffer();
    void deliver(int layout, int format);
    void noteSize(int width, int height);
    Step failStop(CameraErrorCode code, const std::string& text, bool error);
    bool running() const { return m_services.running->load(); }

    AVFormatContext* m_input;
    AVCodecContext* m_codec;
    int m_streamIndex;
    Settings m_settings;
    Services m_services;
    std::shared_ptr<Frame> m_frame;
    AVPacket* m_packet = nullptr;
    AVFrame* m_decoded = nullptr;
    FrameConverter m_converter;
    std::unique_ptr<JpegDecoder> m_jpeg;
    DroppedFrameCounter m_drops;
    int m_idleCount = 0;
    int m_bufferFailures = 0;
    int m_width = 0; // size of the last decoded picture
    int m_height = 0;
};
