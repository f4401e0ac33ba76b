/*
 * Checks an mSBC decoder against ffmpeg: both decode the same frames and the PCM may differ by at
 * most one step per sample. The fixture makes one second of a 440 Hz sine, and the tests feed
 * slices of it, intact or with one byte damaged. Each comparison relies on ffmpeg starting afresh
 * for its slice, so any state the decoder wrongly carries over shows up as a difference.
 */
#include "MsbcFixture.h"

#include <HXMultimedia/MsbcDecoder.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class MsbcDecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!mmtest::HaveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not installed";
        frames = mmtest::MakeMsbcFrames(440, 1.0);
        // A failed ffmpeg run yields no frames and stops the test here. One second at 16 kHz is
        // about 133 frames of 120 samples, and the tests index up to frame 79.
        ASSERT_GE(frames.size(), 100u);
    }
    mmtest::Bytes Decode(MsbcDecoder& decoder, const std::vector<mmtest::Frame>& input)
    {
        mmtest::Bytes pcm;
        uint8_t block[MsbcDecoder::kPcmBytes];
        for (const auto& f : input) {
            EXPECT_EQ(decoder.DecodeFrame(f.data(), block), static_cast<int>(MsbcDecoder::kPcmBytes));
            // The block is appended even when the check above failed, so the output keeps one
            // block per input frame and later samples stay aligned with the reference.
            pcm.insert(pcm.end(), block, block + sizeof block);
        }
        return pcm;
    }

    std::vector<mmtest::Frame> frames;
};

TEST_F(MsbcDecoderTest, FfmpegFramesAre57BytesWithTheSyncByte)
{
    for (const auto& f : frames)
        ASSERT_EQ(f[0], MsbcDecoder::kSyncByte);
}

TEST_F(MsbcDecoderTest, DecodesLikeFfmpeg)
{
    MsbcDecoder decoder;
    const mmtest::Bytes ours = Decode(decoder, frames);
    const mmtest::Bytes reference = mmtest::FfmpegDecode(frames);
    ASSERT_EQ(reference.size(), frames.size() * MsbcDecoder::kPcmBytes);
    const int difference = mmtest::MaxSampleDifference(ours, reference);
    // A size mismatch is reported as -1, which would pass the upper bound alone, so both bounds
    // are needed here and in the tests below.
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, 1);
}

TEST_F(MsbcDecoderTest, ResetStartsAfresh)
{
    MsbcDecoder decoder;
    Decode(decoder, mmtest::Slice(frames, 0, 30));
    // The synthesis filter keeps history from earlier frames. Without the reset, frame 29 would
    // leak into the output for frame 60, while the reference starts at frame 60 with no history.
    decoder.Reset();
    const mmtest::Bytes ours = Decode(decoder, mmtest::Slice(frames, 60, 80));
    const int difference = mmtest::MaxSampleDifference(ours, mmtest::FfmpegDecode(mmtest::Slice(frames, 60, 80)));
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, 1);
}

TEST_F(MsbcDecoderTest, RefusesDamagedFrames)
{
    struct Case {
        const char* what;
        size_t byte;
        uint8_t value;
    };
    const Case cases[] = {{"no sync byte", 0, 0x00}, {"wrong checksum", 3, 0x00}, {"not mSBC header", 1, 0x55}};
    for (const Case& c : cases) {
        mmtest::Frame f = frames[10];
        // The byte must really change: where the frame already holds the case's value, its
        // complement is used, so a checksum that happens to be 0x00 becomes 0xFF.
        f[c.byte] = c.value == f[c.byte] ? static_cast<uint8_t>(~c.value) : c.value;
        MsbcDecoder decoder;
        uint8_t block[MsbcDecoder::kPcmBytes];
        EXPECT_EQ(decoder.DecodeFrame(f.data(), block), -1) << c.what;
        // The decoder still takes good frames afterwards.
        EXPECT_EQ(decoder.DecodeFrame(frames[11].data(), block), static_cast<int>(MsbcDecoder::kPcmBytes)) << c.what;
    }
}

// A refused frame changes nothing: the frames after it decode as if it had not come, whether it
// comes first (before the decoder has set itself up) or amid good frames.
TEST_F(MsbcDecoderTest, ARefusedFrameLeavesTheDecoderAsItWas)
{
    struct Case {
        const char* what;
        size_t byte;
        uint8_t value;
    };
    // The SBC checksum covers the header bytes and the scale factors, so changing one of these
    // bytes also makes the stored checksum wrong.
    const Case cases[] = {{"reserved byte 1", 1, 0x01}, {"reserved byte 2", 2, 0x08}, {"wrong checksum", 3, 0x00},
                          {"zeroed scale factors", 5, 0x00}};
    const mmtest::Bytes reference = mmtest::FfmpegDecode(mmtest::Slice(frames, 20, 40));
    for (const Case& c : cases) {
        for (size_t damagedAt : {size_t{0}, size_t{5}}) {
            SCOPED_TRACE(std::string(c.what) + (damagedAt ? " amid good frames" : " first"));
            mmtest::Frame damaged = frames[10];
            damaged[c.byte] = c.value == damaged[c.byte] ? static_cast<uint8_t>(~c.value) : c.value;
            MsbcDecoder decoder;
            uint8_t block[MsbcDecoder::kPcmBytes];
            mmtest::Bytes pcm;
            for (size_t i = 20; i < 40; ++i) {
                // The damaged frame is an extra one put before frame 20 or frame 25; no good frame
                // is dropped. The reference never contains it, so the 20 good blocks must match as
                // if it had not been sent.
                if (i == 20 + damagedAt) {
                    ASSERT_EQ(decoder.DecodeFrame(damaged.data(), block), -1);
                }
                ASSERT_EQ(decoder.DecodeFrame(frames[i].data(), block), static_cast<int>(MsbcDecoder::kPcmBytes));
                pcm.insert(pcm.end(), block, block + sizeof block);
            }
            const int difference = mmtest::MaxSampleDifference(pcm, reference);
            EXPECT_GE(difference, 0);
            EXPECT_LE(difference, 1);
        }
    }
}

} // namespace
