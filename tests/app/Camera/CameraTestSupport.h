#pragma once
// What the engine tests share: a recording subscriber, clips and reference pictures made by the
// ffmpeg program at test time, and picture comparisons.

#include "Camera/Camera.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace camtest {

// A copy of one delivered Frame.
struct Picture {
    int width = 0;
    int height = 0;
    int layout = -1;
    int size[3] = {0, 0, 0};
    std::vector<uint8_t> bytes; // the used planes, one after the other
};

struct ErrorReport {
    CameraErrorCode code;
    std::string text;
};

// Records every notification; keeps copies of the first `keepFrames` pictures.
class RecordingSubscriber : public IFrameSubscriber {
public:
    explicit RecordingSubscriber(size_t keepFrames = 1) : m_keep(keepFrames) {}

    void onFrame(std::shared_ptr<Frame> frame) override;
    void onStateChanged(int state) override;
    void onError(CameraErrorCode code, std::string text) override;

    // Waits (bounded, so that a fault fails the test instead of hanging it) until pred holds.
    bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 60000);
    bool waitForFrames(size_t count) { return waitUntil([&] { return m_frameCount >= count; }); }
    bool waitForState(CameraState state);
    // Until count pictures came or the run ended.
    bool waitForFramesOrEnd(size_t count);

    size_t frameCount();
    std::vector<Picture> pictures();
    std::vector<int> states();
    std::vector<ErrorReport> errors();

private:
    size_t m_keep;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_frameCount = 0;
    std::vector<Picture> m_pictures;
    std::vector<int> m_states;
    std::vector<ErrorReport> m_errors;
};

// Collects start-callback results.
class StartResults {
public:
    Camera::StartCallback callback();
    bool waitForCount(size_t count, int timeoutMs = 60000);
    std::vector<ErrorReport> results();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<ErrorReport> m_results;
};

// Captures the camera log for the test's lifetime.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    std::vector<std::string> lines();
    bool contains(const std::string& text);

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// A folder with clips made once per test program.
const std::string& clipFolder();
// An MJPEG clip (yuvj422p) of testsrc2 at the given size, made once.
std::string mjpegClip(int width, int height, int frames);
// Runs a command through the shell; true when it exited 0.
bool run(const std::string& command);
std::string readFile(const std::string& path);

// ffmpeg's own decode of the first `frames` pictures of an input, as raw pictures of pixFmt.
std::vector<std::vector<uint8_t>> ffmpegPictures(const std::string& inputArgs, int frames,
                                                 const std::string& pixFmt, size_t pictureBytes,
                                                 const std::string& filter = std::string());
// The MD5 column of ffmpeg's framemd5 output for the first `frames` pictures of an input.
std::vector<std::string> ffmpegFrameMd5(const std::string& inputArgs, int frames);
std::string md5Hex(const std::vector<uint8_t>& bytes);
double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Starts `camera` and collects `count` pictures (the subscriber keeps them all), then closes it.
std::vector<Picture> capture(Camera& camera, const std::string& url, int pixelFormat, size_t count,
                             const std::string& vcodec = std::string());

constexpr const char* kLavfi720 = "testsrc2=size=1280x720:rate=30,format=yuv420p";

} // namespace camtest
