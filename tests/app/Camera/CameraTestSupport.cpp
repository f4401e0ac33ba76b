/*
 * Records what a camera reports and makes the reference data to judge it by, running the ffmpeg
 * program through the shell. Notifications are stored under a mutex and announced on a condition
 * variable, which the bounded waits in the test's thread sleep on; the getters return copies taken
 * under the same mutex. Clips and reference files share one temporary folder. The capture helper
 * joins the parts: it subscribes, starts, waits, closes, unsubscribes and hands back the copied
 * pictures. The log callback is a single shared slot, silenced by default and taken over while a
 * recorder lives.
 */
#include "CameraTestSupport.h"

#include "hxtest/TempDir.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/md5.h>
}

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace camtest {

namespace {

void quietSink(int, const char*) {}

// The engine's log stays out of the test output unless a test records it.
class QuietCameraLog : public ::testing::Environment {
public:
    void SetUp() override { setCameraLogCallback(&quietSink); }
};

// Registered during static initialisation, before the tests run; gtest takes ownership of the
// object, so it must not be deleted here.
const ::testing::Environment* const g_quietLog = ::testing::AddGlobalTestEnvironment(new QuietCameraLog);

} // namespace

// Copies the picture under the frame's lock, then files it under the recorder's own lock. The two
// locks are never held together, so a test reading results does not hold up whoever uses the
// frame.
void RecordingSubscriber::onFrame(std::shared_ptr<Frame> frame)
{
    Picture picture;
    {
        std::lock_guard<std::mutex> lock(frame->mutex);
        picture.width = frame->width;
        picture.height = frame->height;
        picture.layout = frame->layout;
        for (int i = 0; i < 3; ++i) {
            picture.size[i] = frame->size[i];
            // Planes that a format leaves unused are skipped, so packed formats give one block and
            // planar ones give their planes back to back.
            if (frame->plane[i] && frame->size[i] > 0)
                picture.bytes.insert(picture.bytes.end(), frame->plane[i], frame->plane[i] + frame->size[i]);
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counts pictures beyond the ones kept too: with m_keep at 1, ten frames give a count of
        // 10 and one stored picture.
        ++m_frameCount;
        if (m_pictures.size() < m_keep)
            m_pictures.push_back(std::move(picture));
    }
    m_changed.notify_all();
}

void RecordingSubscriber::onStateChanged(int state)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(state);
    }
    m_changed.notify_all();
}

void RecordingSubscriber::onError(CameraErrorCode code, std::string text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_errors.push_back({code, std::move(text)});
    }
    m_changed.notify_all();
}

// The predicate runs with m_mutex held, so it must read the members directly; calling frameCount()
// or states() from it would lock the same mutex twice.
bool RecordingSubscriber::waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), pred);
}

bool RecordingSubscriber::waitForState(CameraState state)
{
    return waitUntil([&] {
        // Searches the whole history, so a state that has already passed still satisfies the wait,
        // even one from an earlier run of the same subscriber.
        for (int s : m_states)
            if (s == static_cast<int>(state))
                return true;
        return false;
    });
}

bool RecordingSubscriber::waitForFramesOrEnd(size_t count)
{
    return waitUntil([&] {
        if (m_frameCount >= count)
            return true;
        // A run that fails or ends early returns here instead of using up the timeout. True
        // therefore does not promise count pictures, and callers check the number themselves.
        for (int s : m_states)
            if (s == static_cast<int>(CameraState::Closed))
                return true;
        return false;
    });
}

size_t RecordingSubscriber::frameCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frameCount;
}

std::vector<Picture> RecordingSubscriber::pictures()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pictures;
}

std::vector<int> RecordingSubscriber::states()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_states;
}

std::vector<ErrorReport> RecordingSubscriber::errors()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

Camera::StartCallback StartResults::callback()
{
    // The callback keeps a pointer to this object, which must outlive any start that may still
    // report.
    return [this](CameraErrorCode code, std::string text) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_results.push_back({code, std::move(text)});
        }
        m_changed.notify_all();
    };
}

bool StartResults::waitForCount(size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_results.size() >= count; });
}

std::vector<ErrorReport> StartResults::results()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_results;
}

// Takes the one log slot, and the destructor puts the quiet sink back rather than the callback
// found here. Keep one recorder alive at a time, or the first to go silences the other.
LogRecorder::LogRecorder()
{
    setCameraLogCallback([this](int, const char* text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(text);
    });
}

LogRecorder::~LogRecorder()
{
    setCameraLogCallback(&quietSink);
}

std::vector<std::string> LogRecorder::lines()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool LogRecorder::contains(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& line : m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

const std::string& clipFolder()
{
    // Made on the first call and kept until the program exits, so the returned reference stays
    // valid.
    static hxtest::TempDir folder;
    return folder.path();
}

std::string mjpegClip(int width, int height, int frames)
{
    const std::string path = clipFolder() + "/clip_" + std::to_string(width) + "x"
        + std::to_string(height) + "_" + std::to_string(frames) + ".mjpeg";
    // The name holds the size and frame count and so serves as the cache key: a second request for
    // the same clip returns without running ffmpeg. An empty string reports a failed run.
    std::ifstream existing(path);
    if (existing.good())
        return path;
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size="
        + std::to_string(width) + "x" + std::to_string(height) + ":rate=30 -frames:v "
        + std::to_string(frames) + " -pix_fmt yuvj422p -c:v mjpeg -q:v 3 -f mjpeg " + path;
    if (!run(command))
        return std::string();
    return path;
}

bool run(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::vector<uint8_t>> ffmpegPictures(const std::string& inputArgs, int frames,
                                                 const std::string& pixFmt, size_t pictureBytes,
                                                 const std::string& filter)
{
    // A new number for each call keeps one reference from being read in place of another.
    static int serial = 0;
    const std::string path = clipFolder() + "/reference_" + std::to_string(++serial) + ".raw";
    const std::string command = "ffmpeg -nostdin -v error -y " + inputArgs + " -frames:v "
        + std::to_string(frames) + (filter.empty() ? "" : " -vf " + filter) + " -pix_fmt " + pixFmt
        + " -f rawvideo " + path;
    std::vector<std::vector<uint8_t>> pictures;
    if (!run(command))
        return pictures;
    const std::string bytes = readFile(path);
    // Cuts the raw output into pictures of equal size and drops a short tail. pictureBytes must be
    // above zero, or the offset would never advance.
    for (size_t offset = 0; offset + pictureBytes <= bytes.size(); offset += pictureBytes)
        pictures.emplace_back(bytes.begin() + offset, bytes.begin() + offset + pictureBytes);
    return pictures;
}

std::vector<std::string> ffmpegFrameMd5(const std::string& inputArgs, int frames)
{
    static int serial = 0;
    const std::string path = clipFolder() + "/framemd5_" + std::to_string(++serial) + ".txt";
    std::vector<std::string> sums;
    if (!run("ffmpeg -nostdin -v error -y " + inputArgs + " -frames:v " + std::to_string(frames)
             + " -f framemd5 " + path))
        return sums;
    std::istringstream lines(readFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // The hash is the last column: from "0, 0, 0, 1, 1382400, ab12" the part after the last
        // comma is " ab12", and the leading space is removed next.
        const size_t comma = line.rfind(',');
        std::string sum = line.substr(comma + 1);
        sum.erase(0, sum.find_first_not_of(' '));
        sums.push_back(sum);
    }
    return sums;
}

std::string md5Hex(const std::vector<uint8_t>& bytes)
{
    uint8_t sum[16];
    av_md5_sum(sum, bytes.data(), bytes.size());
    char hex[33];
    // Each call writes two digits and a terminator that the next one overwrites; the last
    // terminator lands in hex[32], which is why the buffer has 33 bytes.
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", sum[i]);
    return std::string(hex, 32);
}

// Peak signal-to-noise ratio over the bytes, in dB. A difference of 1 in each byte gives 48.1 dB
// and a difference of 2 gives 42.1 dB, so a limit of 45 lies between them. Buffers of different
// size score 0 and fail any limit.
double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0.0;
    double squares = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = static_cast<double>(a[i]) - static_cast<double>(b[i]);
        squares += d * d;
    }
    // Equal buffers would divide by zero; 100 lies above the limits the tests use.
    if (squares == 0.0)
        return 100.0;
    return 10.0 * std::log10(255.0 * 255.0 * static_cast<double>(a.size()) / squares);
}

std::vector<Picture> capture(Camera& camera, const std::string& url, int pixelFormat, size_t count,
                             const std::string& vcodec)
{
    RecordingSubscriber subscriber(count);
    // Subscribing before the start keeps the first pictures from being missed. The subscriber is a
    // local, so it has to be unsubscribed before this function returns.
    camera.subscribe(&subscriber);
    camera.start(url, 0, 0, 0, pixelFormat, vcodec, nullptr);
    subscriber.waitForFramesOrEnd(count);
    camera.close();
    camera.unsubscribe(&subscriber);
    return subscriber.pictures();
}

} // namespace camtest
