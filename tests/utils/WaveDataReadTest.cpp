/*
 * Checks how WaveData reduces a recording to amplitude spans, meaning the highest minus the lowest
 * sample of a stretch of the first channel. Three ways of reading are covered: spans of
 * whole-second windows scaled by the peak chunk, buckets of a chosen number of frames, and a
 * waveform computed in the background. Most inputs alternate between -a and +a, so the span of a
 * stretch is known to be 2a; random inputs are compared with a direct computation or with another
 * reading method. For the background waveform, readSampleAsynch starts the work and the buffer may
 * be used once isSampleBuffReady is true.
 */
#include <HXUtils/WaveData.h>

#include "WaveFixtures.h"

#include <hxtest/TempDir.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Mono frames where second k (rate frames each) alternates between -a(k) and +a(k).
std::vector<int32_t> alternating(uint32_t rate, double seconds, int (*amplitude)(size_t))
{
    // Rounding keeps the frame count exact for fractional lengths: 10.5 s at 16000 Hz is 168000
    // frames, and the last 8000 belong to second 10.
    std::vector<int32_t> values(static_cast<size_t>(std::lround(rate * seconds)));
    for (size_t i = 0; i < values.size(); ++i) {
        const int a = amplitude(i / rate);
        values[i] = (i % 2) ? a : -a;
    }
    return values;
}

// Second 0 has amplitude 100 and second 10 has 1100, so the spans run from 200 to 2200.
int hundreds(size_t second) { return static_cast<int>(100 * (second + 1)); }
int fixed(size_t) { return 50; }

class WaveDataReadTest : public ::testing::Test {
protected:

    // The running number gives each recording its own file, so a test can keep several open. The
    // trailer holds the chunks placed behind the data.
    std::string write(const wavefix::Format& format, const std::vector<int32_t>& values,
                      const std::string& trailer)
    {
        return m_dir.write("w" + std::to_string(m_count++) + ".wav",
                           wavefix::wav(format, wavefix::samples(format, values), trailer));
    }

    // Waits (briefly polling; the reader offers no completion signal) for the waveform.
    static const int* waitForWaveform(const WaveData& wave)
    {
        // Gives up after 5000 waits of a millisecond, about five seconds or somewhat more, and
        // returns null so that a hung reader fails the test instead of blocking it.
        for (int i = 0; i < 5000; ++i) {
            if (wave.isSampleBuffReady())
                return wave.getSampleBuff();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nullptr;
    }

    hxtest::TempDir m_dir;
    int m_count = 0;
};

TEST_F(WaveDataReadTest, SecondAmplitudesScaleByThePeakAndCoverTheShortLastSecond)
{
    // 10.5 seconds at 16000 Hz: second k spans 200 × (k + 1); the last half second 2200.
    wavefix::Format format;
    const std::string path = write(format, alternating(16000, 10.5, hundreds), wavefix::maxiChunk(11000));
    WaveData wave(path.c_str(), nullptr);
    ASSERT_FALSE(wave.existError());
    EXPECT_EQ(wave.getDurationSec(), 11u);
    for (int second = 0; second < 11; ++second) {
        // Repeats the scaling in float so that the cut to int matches: second 0 gives 200 / 11000
        // × 10000 = 181.8, which becomes 181.
        const int expected = static_cast<int>(200.0f * (second + 1) / 11000.0f * 10000.0f);
        EXPECT_EQ(wave.readSampleMaxRange(second, 1, 10000), expected) << second;
    }
    EXPECT_EQ(wave.readSampleMaxRange(10, 1, 10000), 2000);
    EXPECT_EQ(wave.readSampleMaxRange(11, 1, 10000), 0); // beyond the data
    EXPECT_EQ(wave.readSampleMaxRange(400000, 1, 10000), 0);
    EXPECT_EQ(wave.readSampleMaxRange(-1, 1, 10000), 0);
    // Windows of several seconds stay inside the data: [8 s, 10.5 s) holds 1800 to 2200.
    EXPECT_EQ(wave.readSampleMaxRange(2, 4, 11000), 2200);
    EXPECT_EQ(wave.readSampleMaxRange(3, 4, 11000), 0);
}

// The seconds read in one pass give what one call per second gives, the short last second
// included; a start beyond the data gives none, a count beyond it stops at the end.
TEST_F(WaveDataReadTest, SecondsInOnePassMatchOneCallPerSecond)
{
    // A fixed seed and a generator that wraps at 32 bits give the same samples on every run.
    uint32_t seed = 7;
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u; };
    for (uint16_t bits : {16, 24}) {
        wavefix::Format format;
        format.bitsPerSample = bits;
        format.sampleRate = 4000;
        std::vector<int32_t> values;
        // For 16 bits the limit is 16384, so samples lie in -16384..16383, half of the possible
        // range, and the peak chunk gets the limit itself.
        const int64_t limit = int64_t(1) << (bits - 2);
        // 37500 frames at 4000 Hz are 9.375 s, which counts as 10 seconds with a short last one.
        for (int i = 0; i < 4000 * 9 + 1500; ++i)
            values.push_back(static_cast<int32_t>(static_cast<int64_t>(next() % uint64_t(2 * limit)) - limit));
        WaveData wave(write(format, values, wavefix::maxiChunk(int32_t(limit))).c_str(), nullptr);
        ASSERT_FALSE(wave.existError()) << bits;
        ASSERT_EQ(wave.getDurationSec(), 10u);
        struct Case {
            int first;
            int count;
            int given;
        };
        // The third number is how many seconds must be delivered: from second 7 just 7, 8 and 9
        // are left of the 20 asked for, and a negative start delivers none.
        for (const Case& c : {Case{0, 10, 10}, Case{3, 4, 4}, Case{7, 20, 3}, Case{10, 2, 0}, Case{-1, 3, 0}}) {
            std::vector<std::pair<int, int>> seen;
            EXPECT_EQ(wave.readSecondsMaxRange(c.first, c.count, 10000,
                                               [&seen](int second, int value) { seen.emplace_back(second, value); }),
                      c.given)
                << bits << " bits from " << c.first;
            ASSERT_EQ(int(seen.size()), c.given);
            for (int i = 0; i < c.given; ++i) {
                EXPECT_EQ(seen[i].first, c.first + i);
                // The same second read on its own has to give the identical scaled value.
                EXPECT_EQ(seen[i].second, wave.readSampleMaxRange(c.first + i, 1, 10000))
                    << bits << " bits, second " << c.first + i;
            }
        }
    }
}

TEST_F(WaveDataReadTest, ZeroPeakOrSilenceGivesZero)
{
    wavefix::Format format;
    const std::vector<int32_t> silence(3200, 0);
    // The samples have a span of 100, so the zero result comes from the peak: 0 cannot serve as a
    // divisor, and -5 would turn the values negative.
    WaveData zeroPeak(write(format, alternating(16000, 1, fixed), wavefix::maxiChunk(0)).c_str(), nullptr);
    EXPECT_EQ(zeroPeak.readSampleMaxRange(0, 1, 10000), 0);
    WaveData negativePeak(write(format, alternating(16000, 1, fixed), wavefix::maxiChunk(-5)).c_str(), nullptr);
    EXPECT_EQ(negativePeak.readSampleMaxRange(0, 1, 10000), 0);

    WaveData quiet(write(format, silence, wavefix::maxiChunk(1000)).c_str(), nullptr);
    EXPECT_EQ(quiet.readSampleMaxRange(0, 1, 10000), 0);
    std::vector<int> out(4, -1);
    // 3200 frames make four buckets of 800. Scaling divides by the overall range, which is 0 for
    // silence, and this must still give zeros.
    EXPECT_EQ(quiet.readSampleData(out.data(), 4, 800, 100), 4);
    EXPECT_THAT(out, ElementsAre(0, 0, 0, 0));
    quiet.readSampleAsynch(1, 100);
    // The returned pointer is ignored, because for an empty waveform the ready flag and the size
    // are what count.
    waitForWaveform(quiet);
    ASSERT_TRUE(quiet.isSampleBuffReady());
    EXPECT_EQ(quiet.getSampleBuffSize(), 0); // 3200 frames: no whole second at 16000 Hz
}

TEST_F(WaveDataReadTest, OnlyTheFirstChannelCountsAndEightBitIsUnsigned)
{
    wavefix::Format stereo;
    stereo.channels = 2;
    std::vector<int32_t> frames;
    for (int i = 0; i < 16000; ++i) {
        frames.push_back((i % 2) ? 10 : -10);       // first channel: quiet
        frames.push_back((i % 2) ? 30000 : -30000); // second channel: loud
    }
    WaveData wave(write(stereo, frames, "").c_str(), nullptr);
    // The second channel would give 60000. Without a peak chunk the span comes back unscaled, so
    // the 100000 has no effect on the 20.
    EXPECT_EQ(wave.readSampleMaxRange(0, 1, 100000), 20);

    wavefix::Format eight;
    eight.bitsPerSample = 8;
    eight.sampleRate = 8000;
    WaveData bytes(write(eight, alternating(8000, 1, [](size_t) { return 1; }), "").c_str(), nullptr);
    EXPECT_EQ(bytes.readSampleMaxRange(0, 1, 1000), 2); // 127..129 around the 128 midpoint

    wavefix::Format wide;
    wide.bitsPerSample = 32;
    wide.sampleRate = 1000;
    WaveData full(write(wide, alternating(1000, 1, [](size_t) { return 2147483647; }), "").c_str(), nullptr);
    // The true span is 4294967294, twice the largest int.
    EXPECT_EQ(full.readSampleMaxRange(0, 1, 2147483647), 2147483647); // span above int: capped
}

TEST_F(WaveDataReadTest, SummaryOfBucketsWithAndWithoutScaling)
{
    wavefix::Format format;
    format.sampleRate = 1000;
    WaveData wave(write(format, alternating(1000, 5.5, hundreds), wavefix::maxiChunk(1)).c_str(), nullptr);
    std::vector<int> out(8, -1);
    // 5500 frames in buckets of 1000 fill six entries, the last from 500 frames. The other two are
    // set to 0 and still counted in the result, and a scale of 0 asks for raw spans.
    EXPECT_EQ(wave.readSampleData(out.data(), 8, 1000, 0), 8);
    EXPECT_THAT(out, ElementsAre(200, 400, 600, 800, 1000, 1200, 0, 0));
    // Scaled against the overall range 1200, rounded up.
    EXPECT_EQ(wave.readSampleData(out.data(), 6, 1000, 100), 6);
    // 200 / 1200 × 100 = 16.7 becomes 17, and 1000 / 1200 × 100 = 83.3 becomes 84. The peak chunk
    // of 1 plays no part here.
    EXPECT_THAT(std::vector<int>(out.begin(), out.begin() + 6), ElementsAre(17, 34, 50, 67, 84, 100));
    // Stops at count buckets: the overall range is then that of the frames visited.
    EXPECT_EQ(wave.readSampleData(out.data(), 2, 1000, 10), 2);
    EXPECT_THAT(std::vector<int>(out.begin(), out.begin() + 2), ElementsAre(5, 10));
    // A bucket size of zero or a null output buffer gives 0 entries.
    EXPECT_EQ(wave.readSampleData(out.data(), 4, 0, 10), 0);
    EXPECT_EQ(wave.readSampleData(nullptr, 4, 10, 10), 0);
}

TEST_F(WaveDataReadTest, SummaryMatchesADirectComputationForEverySampleWidth)
{
    // Random samples, buckets of an odd size and a short last bucket, for each width and
    // channel count (mono 16- and 24-bit take the vector paths).
    uint32_t seed = 99;
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u; };
    for (uint16_t bits : {8, 16, 24, 32}) {
        for (uint16_t channels : {1, 2}) {
            wavefix::Format format;
            format.bitsPerSample = bits;
            format.channels = channels;
            format.sampleRate = 8000;
            // 20011 frames in buckets of 997 give 21 buckets, the last with 71 frames. The odd
            // size puts bucket edges at places that do not line up with vector widths.
            const int frames = 20011;
            const int64_t limit = int64_t(1) << (bits - 1);
            std::vector<int32_t> values;
            for (int i = 0; i < frames * channels; ++i) {
                // 64-bit arithmetic is needed because for 32-bit samples 2 × limit is 2^32, which
                // does not fit in 32 bits.
                const int64_t v = static_cast<int64_t>(next() % uint64_t(2 * limit)) - limit;
                values.push_back(static_cast<int32_t>(v));
            }
            WaveData wave(write(format, values, "").c_str(), nullptr);
            ASSERT_FALSE(wave.existError()) << bits;
            const int perBucket = 997;
            const int count = (frames + perBucket - 1) / perBucket;
            std::vector<int> out(count, -1);
            ASSERT_EQ(wave.readSampleData(out.data(), count, perBucket, 0), count);
            for (int b = 0; b < count; ++b) {
                int64_t lo = INT64_MAX, hi = INT64_MIN;
                for (int f = b * perBucket; f < std::min(frames, (b + 1) * perBucket); ++f) {
                    // Multiplying by the channel count picks the first channel of each interleaved
                    // frame.
                    lo = std::min<int64_t>(lo, values[f * channels]);
                    hi = std::max<int64_t>(hi, values[f * channels]);
                }
                // Random 32-bit samples can span more than an int holds, so the expected value is
                // capped as the reader caps it.
                EXPECT_EQ(out[b], static_cast<int>(std::min<int64_t>(hi - lo, INT32_MAX)))
                    << bits << " bits, " << channels << " channels, bucket " << b;
            }
        }
    }
}

TEST_F(WaveDataReadTest, AsynchronousWaveformOverSeveralBlocks)
{
    // 250 seconds at 100 Hz: blocks of 120, 120 and 10 seconds.
    wavefix::Format format;
    format.sampleRate = 100;
    auto amplitude = [](size_t second) { return static_cast<int>(second % 50 + 1); };
    WaveData wave(write(format, alternating(100, 250.5, amplitude), wavefix::maxiChunk(1)).c_str(), nullptr);
    // Before the first request there is no buffer.
    EXPECT_EQ(wave.getSampleBuff(), nullptr);
    wave.readSampleAsynch(1, 1000);
    const int* buffer = waitForWaveform(wave);
    ASSERT_NE(buffer, nullptr);
    // Only whole intervals become entries, so the last half second is left out.
    ASSERT_EQ(wave.getSampleBuffSize(), 250);
    EXPECT_EQ(wave.getRecordInterval(), 1);
    std::vector<int> expected;
    // The divisor 100 is the largest span in the recording (2 × 50), not the peak chunk's 1.
    // Second 24, for example, has amplitude 25 and gives 50 / 100 × 1000 = 500.
    for (size_t s = 0; s < 250; ++s)
        expected.push_back(static_cast<int>(static_cast<float>(2 * (s % 50 + 1)) / 100.0f * 1000.0f));
    EXPECT_THAT(std::vector<int>(buffer, buffer + 250), ElementsAreArray(expected));

    // An interval that does not divide the blocks still gives every bucket its value.
    wave.readSampleAsynch(7, 100);
    buffer = waitForWaveform(wave);
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(wave.getSampleBuffSize(), 35);
    EXPECT_EQ(wave.getRecordInterval(), 7);
    for (int b = 0; b < 35; ++b) {
        int span = 0;
        // The expected span of a bucket is the largest of its seven seconds, since the samples of
        // each second lie symmetrically around zero.
        for (int s = 7 * b; s < 7 * b + 7; ++s)
            span = std::max(span, 2 * (s % 50 + 1));
        EXPECT_EQ(buffer[b], static_cast<int>(static_cast<float>(span) / 100.0f * 100.0f)) << b;
    }
}

TEST_F(WaveDataReadTest, DestroyingDuringAnAsynchronousReadWaitsForIt)
{
    wavefix::Format format;
    format.sampleRate = 48000;
    const std::string path = write(format, alternating(48000, 30, fixed), wavefix::maxiChunk(1));
    // Several rounds give the reader and the destructor more chances to meet at different moments.
    // Nothing waits for the waveform here, so the destructor itself has to see the background work
    // finished before the object's memory goes away.
    for (int i = 0; i < 5; ++i) {
        auto wave = std::make_unique<WaveData>(path.c_str(), nullptr);
        wave->readSampleAsynch(1, 100);
        wave->readSampleAsynch(2, 100); // a second request queues behind the first
        wave.reset();
    }
    WaveData wave(path.c_str(), nullptr);
    wave.readSampleAsynch(0, 100); // no buckets for a zero interval
    waitForWaveform(wave);
    // A request without buckets must still become ready, or a caller polling the flag would wait
    // forever.
    EXPECT_TRUE(wave.isSampleBuffReady());
    EXPECT_EQ(wave.getSampleBuffSize(), 0);
}

} // namespace
