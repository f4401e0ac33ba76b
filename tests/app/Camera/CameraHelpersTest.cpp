// The engine's small parts: the open-error classifier, the interrupt callback and the
// dropped-frame counter.

#include "Camera/CameraCodes.h"
#include "Camera/DroppedFrameCounter.h"
#include "Camera/InterruptControl.h"

extern "C" {
#include <libavutil/error.h>
}

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Table and step checks of three small helpers, none of which needs a camera. Open errors are
// mapped one by one: the missing-device codes and the busy code have answers of their own, and the
// other results listed share the general open failure. The interrupt callback is run against a
// clock the tests move by hand, so its limits are checked to the millisecond without sleeping. The
// dropped-frame counter is given invented timestamps and times, first for its arithmetic, then for
// when it reports and starts over.
TEST(CameraErrorClassifierTest, MapsFfmpegResultsToEngineCodes)
{
    const struct {
        int averror;
        CameraErrorCode code;
    } cases[] = {
        {AVERROR(ENOENT), CameraErrorCode::DeviceNotFound},
        {AVERROR(ENODEV), CameraErrorCode::DeviceNotFound},
        {AVERROR(ENXIO), CameraErrorCode::DeviceNotFound},
        {AVERROR(EBUSY), CameraErrorCode::DeviceBusy},
        {AVERROR(EACCES), CameraErrorCode::OpenFailed},
        {AVERROR(EIO), CameraErrorCode::OpenFailed},
        {AVERROR(ENOTTY), CameraErrorCode::OpenFailed},
        {AVERROR_INVALIDDATA, CameraErrorCode::OpenFailed},
        {AVERROR_EXIT, CameraErrorCode::OpenFailed},
        {AVERROR_EOF, CameraErrorCode::OpenFailed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyOpenError(c.averror), c.code) << "AVERROR " << c.averror;
}

// fakeNow() takes no arguments, so the time it returns lives here. Each test sets it before its
// first restart(), which leaves nothing over from the test before.
InterruptControl::Clock::time_point g_now;
InterruptControl::Clock::time_point fakeNow()
{
    return g_now;
}

TEST(InterruptControlTest, StopsPastTheTimeoutOrOnAbort)
{
    using std::chrono::milliseconds;
    // The period has to be exceeded, not just reached: with 3000 ms, 3000 elapsed still answers 0
    // and 3001 answers 1. An abort answers 1 even when no time has passed.
    const struct {
        uint32_t timeoutMs;
        int elapsedMs;
        bool abort;
        int answer;
    } cases[] = {
        {3000, 0, false, 0},    {3000, 2999, false, 0}, {3000, 3000, false, 0},
        {3000, 3001, false, 1}, {5000, 4000, false, 0}, {5000, 6000, false, 1},
        {3000, 0, true, 1},     {500, 501, false, 1},
    };
    for (const auto& c : cases) {
        InterruptControl control;
        control.now = &fakeNow;
        g_now = InterruptControl::Clock::time_point(std::chrono::hours(1));
        control.restart(c.timeoutMs);
        control.abort = c.abort;
        g_now += milliseconds(c.elapsedMs);
        EXPECT_EQ(InterruptControl::check(&control), c.answer)
            << c.timeoutMs << " ms period, " << c.elapsedMs << " ms elapsed, abort " << c.abort;
    }
    // Without a control to ask, the callback answers 0, so the caller carries on.
    EXPECT_EQ(InterruptControl::check(nullptr), 0);
}

TEST(InterruptControlTest, EachRestartBeginsAFreshPeriod)
{
    InterruptControl control;
    control.now = &fakeNow;
    g_now = InterruptControl::Clock::time_point(std::chrono::hours(1));
    control.restart(3000);
    // The five reads add up to 10000 ms, far past the 3000 ms limit. They pass only because each
    // restart() measures from the current time again.
    for (int read = 0; read < 5; ++read) {
        g_now += std::chrono::milliseconds(2000);
        EXPECT_EQ(InterruptControl::check(&control), 0) << "read " << read;
        control.restart(3000);
    }
    g_now += std::chrono::milliseconds(3001);
    EXPECT_EQ(InterruptControl::check(&control), 1);
}

TEST(DroppedFrameCounterTest, CountsFramesMissingFromTimestampJumps)
{
    const int64_t interval = 33333; // 30 fps
    const struct {
        std::vector<int64_t> steps; // gaps between successive timestamps, in intervals x 10
        int64_t dropped;
    } cases[] = {
        {{10, 10, 10, 10}, 0},
        {{15, 15}, 0},      // 1.5 intervals is still on time
        {{16}, 1},          // just past 1.5: one frame lost
        {{20, 10, 30}, 3},  // one, then two
        {{50}, 4},
        {{-300, 10}, 0},    // a clock reset is no drop
    };
    for (const auto& c : cases) {
        DroppedFrameCounter counter(interval);
        const auto now = DroppedFrameCounter::Clock::now();
        int64_t timestamp = 1000000;
        counter.onTimestamp(timestamp, now);
        for (int64_t step : c.steps) {
            // Integer division puts the steps just beside the 1.5 interval limit of 49999.5: a
            // step of 15 gives 49999 and loses nothing, 16 gives 53332 and loses one. The step of
            // -300 goes back 999990, from 1000000 to 10, so the timestamp stays positive.
            timestamp += step * interval / 10;
            counter.onTimestamp(timestamp, now);
        }
        EXPECT_EQ(counter.count(), c.dropped);
    }
}

TEST(DroppedFrameCounterTest, ReportsOnceThePeriodHasRunFiveSeconds)
{
    DroppedFrameCounter counter(10000);
    const auto start = DroppedFrameCounter::Clock::now();
    EXPECT_FALSE(counter.report(start + std::chrono::seconds(60))) << "no drop, no period";
    int64_t timestamp = 0;
    counter.onTimestamp(timestamp, start);
    for (int i = 0; i < 10; ++i) {
        // 20000 is two intervals of 10000, so the ten jumps add up to the 10 in the report below.
        timestamp += 20000; // each jump loses one frame
        counter.onTimestamp(timestamp, start + std::chrono::milliseconds(100 * i));
    }
    // Exactly 5000 ms is not enough. The report at 5250 ms gives the time since start, not since
    // the last drop at 900 ms, and it sets the count back to 0.
    EXPECT_FALSE(counter.report(start + std::chrono::milliseconds(5000)));
    const auto line = counter.report(start + std::chrono::milliseconds(5250));
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "drop frame count:10,elapsed_time:5250.000000ms");
    EXPECT_EQ(counter.count(), 0);
    EXPECT_FALSE(counter.report(start + std::chrono::seconds(20))) << "the period ended";
    EXPECT_FALSE(DroppedFrameCounter(0).report(start)) << "unknown rate";
}

} // namespace
