// The capture engine end to end: lavfi and MJPEG clips made by ffmpeg stand in for a camera.

#include "CameraTestSupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <thread>

using namespace camtest;

namespace {

// One source and one requested format, with the layout and plane sizes that must come out.
struct LayoutCase {
    const char* name;
    const char* input; // "lavfi" or "mjpeg"
    // Pixel format of the lavfi test picture. The MJPEG rows leave it empty, since their source is
    // a generated clip.
    const char* source;
    // The requested format. Values 0 to 3 give the layout of the same number, while 7 and -1
    // follow the source, as the rows below show.
    int pixelFormat;
    bool fastJpeg;
    int layout;
    // Bytes per plane; a packed layout fills the first and leaves the other two at 0.
    int sizes[3];
};

class CameraLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

std::string lavfi(const char* format)
{
    return std::string("testsrc2=size=1280x720:rate=30,format=") + format;
}

// Captures a single picture per row, with the input format and the JPEG decoder chosen before the
// capture starts. An empty clip path stops the test early, so it is not mistaken for a capture
// failure.
TEST_P(CameraLayoutTest, ResolvesTheLayoutAndPlaneSizes)
{
    const LayoutCase& c = GetParam();
    Camera camera;
    camera.setInputFormat(c.input);
    camera.setFastJpegDecoding(c.fastJpeg);
    const std::string url = std::string(c.input) == "lavfi" ? lavfi(c.source) : mjpegClip(1280, 720, 5);
    ASSERT_FALSE(url.empty());
    const std::vector<Picture> pictures = capture(camera, url, c.pixelFormat, 1);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].width, 1280);
    EXPECT_EQ(pictures[0].height, 720);
    EXPECT_EQ(pictures[0].layout, c.layout);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pictures[0].size[i], c.sizes[i]) << "plane " << i;
}

// The sizes follow from 1280 x 720 = 921600 pixels. Chroma planes take 640 x 360 = 230400 bytes in
// 4:2:0 and 640 x 720 = 460800 in 4:2:2, while packed RGB takes three bytes per pixel, 2764800,
// and RGBA four, 3686400. Both MJPEG decoders must give the same layout when the source is
// followed.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CameraLayoutTest,
    ::testing::Values(
        LayoutCase{"Yuv420pAsLayout2", "lavfi", "yuv420p", 2, true, 2, {921600, 230400, 230400}},
        LayoutCase{"Yuv420pAsRgb24", "lavfi", "yuv420p", 0, true, 0, {2764800, 0, 0}},
        LayoutCase{"Yuv420pAsRgba", "lavfi", "yuv420p", 1, true, 1, {3686400, 0, 0}},
        LayoutCase{"Yuv420pFollowed", "lavfi", "yuv420p", 7, true, 2, {921600, 230400, 230400}},
        LayoutCase{"Yuv444pFollowed", "lavfi", "yuv444p", 7, true, 4, {921600, 921600, 921600}},
        LayoutCase{"YuyvFollowedAs422", "lavfi", "yuyv422", -1, true, 3, {921600, 460800, 460800}},
        LayoutCase{"Yuv420pAs422", "lavfi", "yuv420p", 3, true, 3, {921600, 460800, 460800}},
        LayoutCase{"MjpegFollowedTurbo", "mjpeg", "", 7, true, 3, {921600, 460800, 460800}},
        LayoutCase{"MjpegFollowedFfmpeg", "mjpeg", "", 7, false, 3, {921600, 460800, 460800}},
        LayoutCase{"MjpegAs420", "mjpeg", "", 2, true, 2, {921600, 230400, 230400}},
        LayoutCase{"MjpegAsRgb24", "mjpeg", "", 0, true, 0, {2764800, 0, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Checks a whole run from start to close. The states are read right after close returns, so close
// must not return before the last announcement has been made.
TEST(CameraEngineTest, AnnouncesOpeningOpenedClosingClosed)
{
    Camera camera;
    camera.setInputFormat("lavfi");
    RecordingSubscriber subscriber;
    StartResults results;
    camera.subscribe(&subscriber);
    EXPECT_EQ(camera.state(), CameraState::Closed);
    camera.start(kLavfi720, 0, 0, 0, 2, "", results.callback());
    ASSERT_TRUE(subscriber.waitForFrames(2));
    EXPECT_EQ(camera.state(), CameraState::Opened);
    camera.close();
    // Opening, opened, closing and closed, in that order. The initial closed state is not in the
    // list, so subscribing does not announce it.
    EXPECT_EQ(subscriber.states(), (std::vector<int>{2, 0, 3, 1}));
    ASSERT_EQ(results.results().size(), 1u);
    EXPECT_EQ(results.results()[0].code, CameraErrorCode::Success);
    EXPECT_EQ(results.results()[0].text, "");
    EXPECT_TRUE(subscriber.errors().empty()) << "a stop is not an error";
    EXPECT_EQ(camera.state(), CameraState::Closed);
}

// A start during a run must fail without disturbing that run, and a start after close must work on
// the same Camera object.
TEST(CameraEngineTest, RefusesAStartWhileRunningAndAcceptsOneAfterwards)
{
    Camera camera;
    camera.setInputFormat("lavfi");
    RecordingSubscriber subscriber;
    StartResults first;
    StartResults second;
    camera.subscribe(&subscriber);
    camera.start(kLavfi720, 0, 0, 0, 2, "", first.callback());
    ASSERT_TRUE(subscriber.waitForFrames(1));
    camera.start(kLavfi720, 0, 0, 0, 2, "", second.callback());
    camera.start(kLavfi720, 0, 0, 0, 2, "", nullptr); // no callback: subscribers only
    // The count is checked without waiting, which holds only because the refusal calls back before
    // start returns.
    ASSERT_EQ(second.results().size(), 1u) << "a refused start answers on the caller's thread";
    EXPECT_EQ(second.results()[0].code, CameraErrorCode::AlreadyRunning);
    EXPECT_EQ(second.results()[0].text, "camera is running");
    const std::vector<ErrorReport> errors = subscriber.errors();
    // One error for each refused start: the subscribers hear of it whether or not a callback was
    // given.
    ASSERT_EQ(errors.size(), 2u);
    for (const ErrorReport& error : errors) {
        EXPECT_EQ(error.code, CameraErrorCode::AlreadyRunning);
        EXPECT_EQ(error.text, "camera is running");
    }
    EXPECT_EQ(camera.lastError(), "camera is running");
    EXPECT_EQ(camera.state(), CameraState::Opened) << "the first capture goes on";
    camera.close();

    StartResults third;
    // The subscriber keeps counting across runs, so only a frame beyond this number proves that
    // the new run delivers.
    const size_t framesBefore = subscriber.frameCount();
    camera.start(kLavfi720, 0, 0, 0, 2, "", third.callback());
    ASSERT_TRUE(third.waitForCount(1));
    EXPECT_EQ(third.results()[0].code, CameraErrorCode::Success);
    ASSERT_TRUE(subscriber.waitForFrames(framesBefore + 1));
    camera.close();
}

struct OpenFailureCase {
    const char* name;
    const char* input;
    const char* url;
    CameraErrorCode code;
    // Compared as a prefix because the text after it depends on the error that the system reports.
    const char* lastError; // prefix
};

class CameraOpenFailureTest : public ::testing::TestWithParam<OpenFailureCase> {};

// A failed open ends the run by itself, so the closed state is awaited before close is called. The
// callback and the subscribers must get the same code and text, once each.
TEST_P(CameraOpenFailureTest, ReportsTheFailureToTheCallbackAndTheSubscribers)
{
    const OpenFailureCase& c = GetParam();
    Camera camera;
    camera.setInputFormat(c.input);
    RecordingSubscriber subscriber;
    StartResults results;
    camera.subscribe(&subscriber);
    camera.start(c.url, 640, 480, 30, 0, "mjpeg", results.callback());
    ASSERT_TRUE(subscriber.waitForState(CameraState::Closed));
    camera.close();
    ASSERT_EQ(results.results().size(), 1u);
    EXPECT_EQ(results.results()[0].code, c.code);
    // With position 0, rfind looks for the prefix at the start of the text and nowhere else.
    EXPECT_EQ(results.results()[0].text.rfind(c.lastError, 0), 0u) << results.results()[0].text;
    ASSERT_EQ(subscriber.errors().size(), 1u);
    EXPECT_EQ(subscriber.errors()[0].code, c.code);
    EXPECT_EQ(subscriber.errors()[0].text, results.results()[0].text);
    // Opening goes straight to closed; opened and closing are not announced when the open fails.
    EXPECT_EQ(subscriber.states(), (std::vector<int>{2, 1}));
    EXPECT_EQ(subscriber.frameCount(), 0u);
}

// A path that does not exist gives DeviceNotFound, while /dev/null exists but is no capture device
// and gives OpenFailed. The unknown format fails at the format lookup, so that row does not depend
// on a real /dev/video0.
INSTANTIATE_TEST_SUITE_P(
    OpenFailures, CameraOpenFailureTest,
    ::testing::Values(
        OpenFailureCase{"MissingNode", "video4linux2", "/dev/video-helmix-missing",
                        CameraErrorCode::DeviceNotFound, "AVFormat Open Input Error! error:"},
        OpenFailureCase{"UnknownInputFormat", "no-such-input", "/dev/video0",
                        CameraErrorCode::OpenFailed, "AVFormat Find Input Format Error!"},
        OpenFailureCase{"NotACaptureNode", "video4linux2", "/dev/null", CameraErrorCode::OpenFailed,
                        "AVFormat Open Input Error! error:"}),
    [](const ::testing::TestParamInfo<OpenFailureCase>& info) { return std::string(info.param.name); });

// With no capture running there is nothing to wait for, so the waiting message must be missing
// from the log while the other two appear.
TEST(CameraEngineTest, CloseWithoutATaskAnnouncesNothingWhenAlreadyClosed)
{
    LogRecorder log;
    Camera camera;
    RecordingSubscriber subscriber;
    camera.subscribe(&subscriber);
    camera.close();
    EXPECT_TRUE(subscriber.states().empty());
    EXPECT_TRUE(log.contains("try close capture"));
    EXPECT_TRUE(log.contains("device is turned off"));
    EXPECT_FALSE(log.contains("wait capture close"));
}

TEST(CameraEngineTest, TheFrameIsEmptiedWhenTheRunEnds)
{
    // A subscriber that keeps the Frame past the run sees an empty picture, not stale pointers.
    struct Keeper : RecordingSubscriber {
        std::shared_ptr<Frame> kept;
        void onFrame(std::shared_ptr<Frame> frame) override
        {
            // Keeps the first frame only. The assignment happens during the run, and the test
            // reads it after close has ended that run.
            if (!kept)
                kept = frame;
            // The base class still has to see the frame, or waitForFrames would never be
            // satisfied.
            RecordingSubscriber::onFrame(frame);
        }
    } keeper;
    Camera camera;
    camera.setInputFormat("lavfi");
    camera.subscribe(&keeper);
    camera.start(kLavfi720, 0, 0, 0, 0, "", nullptr);
    ASSERT_TRUE(keeper.waitForFrames(1));
    camera.close();
    ASSERT_TRUE(keeper.kept);
    // The Frame's fields are read under its own mutex, even though the run is over.
    std::lock_guard<std::mutex> lock(keeper.kept->mutex);
    EXPECT_EQ(keeper.kept->width, 0);
    EXPECT_EQ(keeper.kept->height, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(keeper.kept->plane[i], nullptr);
        EXPECT_EQ(keeper.kept->size[i], 0);
    }
}

// The clip is cut into JPEG pictures, each sent as one part with its own header. All six must
// arrive before the closed pipe ends the run with an error.
TEST(CameraEngineTest, TheEndOfAPipedStreamEndsTheRunWithAReadError)
{
    // A multipart JPEG stream through a pipe: every part arrives, then the writer hangs up.
    const std::string clip = readFile(mjpegClip(640, 360, 6));
    ASSERT_FALSE(clip.empty());
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Camera camera;
    camera.setInputFormat("mpjpeg");
    RecordingSubscriber subscriber(100);
    camera.subscribe(&subscriber);
    camera.start("pipe:" + std::to_string(fds[0]), 0, 0, 0, 0, "mjpeg", nullptr);
    // Writes from its own thread because a pipe holds a limited amount: a full pipe blocks the
    // writer until the capture has read from it.
    std::thread writer([&] {
        size_t start = 0;
        int parts = 0;
        while (start < clip.size()) {
            // FF D8 starts a JPEG picture. The search begins two bytes on to pass the marker of
            // the current picture, and the last picture runs to the end of the clip.
            size_t end = clip.find("\xff\xd8", start + 2);
            if (end == std::string::npos)
                end = clip.size();
            const std::string header = "--ffmpeg\r\nContent-Type: image/jpeg\r\nContent-Length: "
                + std::to_string(end - start) + "\r\n\r\n";
            const std::string part = header + clip.substr(start, end - start) + "\r\n";
            if (write(fds[1], part.data(), part.size()) != static_cast<ssize_t>(part.size()))
                break;
            start = end;
            ++parts;
        }
        ::close(fds[1]);
    });
    // The result is stored and asserted only after the join. A failing ASSERT returns at once, and
    // destroying a thread that has not been joined would terminate the program.
    const bool ended = subscriber.waitForState(CameraState::Closed);
    writer.join();
    camera.close();
    ::close(fds[0]);
    ASSERT_TRUE(ended);
    EXPECT_EQ(subscriber.frameCount(), 6u);
    ASSERT_EQ(subscriber.errors().size(), 1u);
    // A stream that ends by itself counts as an error, unlike a stop through close, and shares its
    // code with failed opens; the text tells them apart.
    EXPECT_EQ(subscriber.errors()[0].code, CameraErrorCode::OpenFailed);
    EXPECT_EQ(subscriber.errors()[0].text, "av_read_frame Error! End of file");
    EXPECT_EQ(subscriber.pictures()[5].width, 640);
}

} // namespace

namespace {

// Describes which buffer allocations fail and whether the run is expected to end because of it.
struct AllocationCase {
    const char* name;
    std::vector<bool> failures; // allocation n fails when failures[n]; later ones succeed
    bool alwaysFail;
    bool outOfMemory;
};

class CameraBufferFailureTest : public ::testing::TestWithParam<AllocationCase> {};

// Replaces the buffer allocator with one that fails on a given pattern. A run that should survive
// has to deliver three frames without an error; the other must close by itself with OutOfMemory
// and no frame.
TEST_P(CameraBufferFailureTest, SurvivesTwentyFailuresInARowAndEndsOnTheTwentyFirst)
{
    const AllocationCase& c = GetParam();
    Camera camera;
    camera.setInputFormat("lavfi");
    // Shared between the test and the allocator, so the count can still be read after the capture
    // has ended.
    auto attempts = std::make_shared<size_t>(0);
    // The case is captured by value, so the allocator does not depend on the reference c in the
    // test.
    camera.setBufferAllocator([attempts, c](AVFrame* picture) {
        const size_t n = (*attempts)++;
        if (c.alwaysFail || (n < c.failures.size() && c.failures[n]))
            return AVERROR(ENOMEM);
        // An alignment of 1 leaves the rows without padding bytes.
        return av_frame_get_buffer(picture, 1);
    });
    RecordingSubscriber subscriber;
    camera.subscribe(&subscriber);
    camera.start(kLavfi720, 0, 0, 0, 0, "", nullptr);
    ASSERT_TRUE(c.outOfMemory ? subscriber.waitForState(CameraState::Closed) : subscriber.waitForFrames(3));
    camera.close();
    const std::vector<ErrorReport> errors = subscriber.errors();
    if (c.outOfMemory) {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, CameraErrorCode::OutOfMemory);
        EXPECT_EQ(subscriber.frameCount(), 0u);
        // Twenty failures are tolerated and the next one ends the run, with no further attempt
        // after it.
        EXPECT_EQ(*attempts, 21u);
    } else {
        EXPECT_TRUE(errors.empty());
    }
}

// Expands runs of equal values: {15, true}, {1, false}, {20, true} becomes 36 entries, of which
// only the entry at index 15 lets the allocation succeed.
std::vector<bool> pattern(std::initializer_list<std::pair<int, bool>> runs)
{
    std::vector<bool> out;
    for (const auto& run : runs)
        out.insert(out.end(), static_cast<size_t>(run.first), run.second);
    return out;
}

// The second row has 35 failures in all but never more than 20 in a row, so it passes only if a
// success sets the count back to zero. The last row needs no pattern because alwaysFail overrides
// it.
INSTANTIATE_TEST_SUITE_P(
    BufferFailures, CameraBufferFailureTest,
    ::testing::Values(
        AllocationCase{"TwentyInARowAreSurvived", pattern({{20, true}}), false, false},
        AllocationCase{"ASuccessStartsTheCountAgain", pattern({{15, true}, {1, false}, {20, true}}), false, false},
        AllocationCase{"TheTwentyFirstEndsTheRun", {}, true, true}),
    [](const ::testing::TestParamInfo<AllocationCase>& info) { return std::string(info.param.name); });

} // namespace
