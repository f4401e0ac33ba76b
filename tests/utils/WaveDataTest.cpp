/*
 * Checks how WaveData parses WAV files, and what it still answers after rejecting one. Apart from
 * the test of a missing file, the tests first put a complete file in the fixture's temporary
 * directory, either recorded by sox or assembled from bytes, then construct a reader on its path.
 * Errors and log lines are examined straight after construction, so parsing has to be finished by
 * then. Expected values are worked out from the sample rate, the sample width and the chunk
 * layout.
 */
#include <HXUtils/WaveData.h>

#include "WaveFixtures.h"

#include <hxtest/TempDir.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Collects what the reader sends to its log callback.
struct LogLines {
    std::vector<std::string> lines;
    WaveData::LogCallback callback()
    {
        // The callback keeps a pointer to this object, so it must neither move nor die before the
        // reader that holds the callback. The text is copied into a string, so the pointer need
        // only be valid during the call.
        return [this](const char* text) { lines.emplace_back(text); };
    }
    bool has(const std::string& text) const
    {
        // Matches a whole logged line, not a part of one.
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

uint64_t fileSize(const std::string& path)
{
    struct stat info;
    // A missing file and an empty one both give 0.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

class WaveDataTest : public ::testing::Test {
protected:

    // sox -n -r RATE -b BITS -c CHANNELS FILE synth SECONDS sine 440
    std::string soxSine(const std::string& name, int rate, int bits, int channels, double seconds)
    {
        const std::string path = m_dir.file(name);
        // EXPECT is used because ASSERT cannot return from a function that has a result. When sox
        // fails, the test is marked as failed but still goes on with the path.
        EXPECT_TRUE(wavefix::runSox({"-n", "-r", std::to_string(rate), "-b", std::to_string(bits),
                                     "-c", std::to_string(channels), path, "synth",
                                     std::to_string(seconds), "sine", "440"}))
            << "sox failed for " << name;
        return path;
    }

    hxtest::TempDir m_dir;
    LogLines m_log;
};

TEST_F(WaveDataTest, ReadsASoxRecordingWithPeakAndMarkers)
{
    const std::string path = soxSine("rec.wav", 16000, 16, 1, 10.5);
    // The markers count as data only, not positions to validate: 200000 lies beyond the 168000
    // samples and is still expected back unchanged.
    wavefix::appendChunks(path, wavefix::maxiChunk(30000) + wavefix::markChunk({0, 32000, 200000}));
    WaveData wave(path.c_str(), m_log.callback());
    ASSERT_FALSE(wave.existError()) << ::testing::PrintToString(m_log.lines);
    EXPECT_EQ(wave.getFilePath(), path);
    EXPECT_EQ(wave.getSampleRate(), 16000);
    EXPECT_EQ(wave.getChannelNum(), 1);
    EXPECT_EQ(wave.getBitPerSample(), 16);
    EXPECT_EQ(wave.getBytePerSample(), 2);
    EXPECT_EQ(wave.getTransferRate(), 32000);
    // 10.5 s at 16000 Hz is 168000 samples, and at 2 bytes each that makes 336000 bytes.
    EXPECT_EQ(wave.getDataLength(), 336000u);
    EXPECT_EQ(wave.getSampleNum(), 168000u);
    EXPECT_EQ(wave.getDurationMsec(), 10500u);
    // Half a second counts as a further full one here, 10.5 giving 11, while the exact 2.0 s of
    // the next test stays 2.
    EXPECT_EQ(wave.getDurationSec(), 11u);
    EXPECT_EQ(wave.getMaxiValue(), 30000);
    EXPECT_THAT(wave.getMarkList(), ElementsAre(0, 32000, 200000));
    // 5250 ms at 16 samples per millisecond is 84000.
    EXPECT_EQ(wave.caculateSampleNum(0, 5250), 84000);
    EXPECT_TRUE(m_log.lines.empty()) << ::testing::PrintToString(m_log.lines);
}

TEST_F(WaveDataTest, ReadsSoxExtensibleHeaders)
{
    // sox writes 24-bit audio with an extensible fmt chunk (40 bytes) and a fact chunk.
    const std::string path = soxSine("rec24.wav", 48000, 24, 1, 2.0);
    // The peak serves as the divisor when sample ranges are scaled, so the range check at the end
    // of this test depends on this chunk.
    wavefix::appendChunks(path, wavefix::maxiChunk(1 << 23));
    WaveData wave(path.c_str(), m_log.callback());
    ASSERT_FALSE(wave.existError());
    EXPECT_EQ(wave.getBytePerSample(), 3);
    EXPECT_EQ(wave.getSampleNum(), 96000u);
    EXPECT_EQ(wave.getDataLength(), 288000u);
    EXPECT_EQ(wave.getDurationSec(), 2u);
    EXPECT_EQ(wave.getMaxiValue(), 1 << 23);
    // A full-scale sine spans about the whole 24-bit range: about 2 × 2^23 / 2^23 × 1000.
    EXPECT_NEAR(wave.readSampleMaxRange(0, 1, 1000), 2000, 2);
}

// The markers are only expected when a valid maxi chunk exists: this file does carry a mark chunk,
// yet the list must stay empty. 0x7FFFFFFF is the value reported when no peak was read.
TEST_F(WaveDataTest, WithoutMaxiThereIsNoPeakAndNoMarkers)
{
    const std::string path = soxSine("nomaxi.wav", 16000, 16, 1, 1.0);
    wavefix::appendChunks(path, wavefix::markChunk({1, 2}));
    WaveData wave(path.c_str(), m_log.callback());
    EXPECT_FALSE(wave.existError());
    EXPECT_EQ(wave.getMaxiValue(), 0x7FFFFFFF);
    EXPECT_TRUE(wave.getMarkList().empty());
    EXPECT_TRUE(m_log.has("read maxi error!"));
    // Peak-to-peak of the samples as sox wrote them, capped at the height.
    const std::string data = wavefix::dataOf(hxtest::TempDir::read(path));
    int lo = 0, hi = 0;
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        // Each byte goes through uint8_t first, as a negative char would spread its sign over the
        // high byte. Bytes 0x80 0x01 must give 0x0180, which is 384.
        const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(data[i]) | (static_cast<uint8_t>(data[i + 1]) << 8));
        lo = std::min<int>(lo, v);
        hi = std::max<int>(hi, v);
    }
    // Without a span above 10000, the next check could not show that the height caps the result.
    ASSERT_GT(hi - lo, 10000);
    EXPECT_EQ(wave.readSampleMaxRange(0, 1, 10000), 10000);
    // A 16-bit span is at most 65535, so a height of 100000 never caps it and the unscaled span
    // comes back.
    EXPECT_EQ(wave.readSampleMaxRange(0, 1, 100000), hi - lo);
}

TEST_F(WaveDataTest, PeakAndMarkChunkForms)
{
    const wavefix::Format format;
    const std::string data = wavefix::samples(format, {1, -1, 2, -2});
    // Each row appends its trailer to the same four samples. The chunks may come in either order,
    // but a maxi chunk of 8 bytes instead of 4 counts as unreadable and takes the markers with it.
    // The odd mark chunk holds 6 bytes: one whole value, 3, and two bytes that are dropped. A null
    // logLine means the log is not checked.
    struct Case {
        const char* name;
        std::string trailer;
        int peak;
        std::vector<int> marks;
        const char* logLine;
    } cases[] = {
        {"mark of size 12", wavefix::maxiChunk(7) + wavefix::markChunk({5, 6, 7}), 7, {5, 6, 7}, nullptr},
        {"mark before maxi", wavefix::markChunk({9}) + wavefix::maxiChunk(7), 7, {9}, nullptr},
        {"no mark", wavefix::maxiChunk(7), 7, {}, "no found mark tag!"},
        {"maxi of size 8", wavefix::chunk("maxi", std::string(8, '\1')) + wavefix::markChunk({1}),
         0x7FFFFFFF, {}, "read maxi error!"},
        {"odd mark size", wavefix::maxiChunk(7) + wavefix::chunk("mark", wavefix::le32(3) + "xy"),
         7, {3}, nullptr},
    };
    for (const auto& c : cases) {
        const std::string path = m_dir.write("chunks.wav", wavefix::wav(format, data, c.trailer));
        // A fresh log for each row keeps a message of an earlier row from satisfying this one.
        LogLines log;
        WaveData wave(path.c_str(), log.callback());
        EXPECT_FALSE(wave.existError()) << c.name;
        EXPECT_EQ(wave.getMaxiValue(), c.peak) << c.name;
        EXPECT_EQ(wave.getMarkList(), c.marks) << c.name;
        if (c.logLine) {
            EXPECT_TRUE(log.has(c.logLine)) << c.name;
        }
    }
}

TEST_F(WaveDataTest, AMarkChunkCutByTheEndOfTheFileKeepsItsWholeValues)
{
    const wavefix::Format format;
    std::string bytes = wavefix::wav(format, wavefix::samples(format, {1, -1}),
                                     wavefix::maxiChunk(5) + wavefix::markChunk({10, 20, 30}));
    bytes.resize(bytes.size() - 6); // the last marker and a half are gone
    // The RIFF size must match the shortened file, or the reader would reject it as incomplete
    // before reaching the markers. The file shrinks from 80 to 74 bytes, so the size becomes 66,
    // while the mark chunk still claims 12 bytes and has 6.
    bytes.replace(4, 4, wavefix::le32(static_cast<uint32_t>(bytes.size() - 8)));
    const std::string path = m_dir.write("cut.wav", bytes);
    WaveData wave(path.c_str(), m_log.callback());
    EXPECT_FALSE(wave.existError());
    EXPECT_THAT(wave.getMarkList(), ElementsAre(10));
}

struct BrokenCase {
    const char* name;
    std::string bytes;
    const char* logLine;
};

// Builds one valid 256-byte file and derives the broken ones from it or from altered formats, so
// that each row has one defect and the log line expected for it.
std::vector<BrokenCase> brokenFiles()
{
    const wavefix::Format format;
    const std::string data = wavefix::samples(format, std::vector<int32_t>(100, 5));
    const std::string good = wavefix::wav(format, data, wavefix::maxiChunk(9));
    // Overwrites bytes in place, so the length and the other offsets stay as they were. In this
    // layout the sample rate is at 24, the block align at 32, the data tag at 36 and the data size
    // at 40.
    auto with = [&](size_t at, const std::string& bytes) {
        std::string copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    wavefix::Format zeroChannels = format;
    zeroChannels.channels = 0;
    wavefix::Format floatFormat = format;
    floatFormat.tag = 3;
    floatFormat.bitsPerSample = 32;
    wavefix::Format twelveBits = format;
    twelveBits.bitsPerSample = 12;
    const std::string bigChunk = wavefix::chunk("LIST", "abcd");
    // The LIST chunk claims 100000 bytes but has 4, and a valid data chunk follows. The reader
    // must stop at the false size and not find that data.
    std::string chunkPastEnd = "WAVE" + wavefix::chunk("fmt ", good.substr(20, 16)) + "LIST"
        + wavefix::le32(100000) + "abcd" + wavefix::chunk("data", data);
    // A correct RIFF size gets the file past the completeness check, so the chunk scan itself is
    // tested.
    chunkPastEnd = "RIFF" + wavefix::le32(static_cast<uint32_t>(chunkPastEnd.size())) + chunkPastEnd;
    std::string negative = chunkPastEnd;
    // Offset 40 is the size of the LIST chunk here, not of the data chunk. Read as a signed number
    // it is -16, which would send a scan backwards from 44 to 28.
    negative.replace(40, 4, wavefix::le32(0xFFFFFFF0u));
    return {
        {"truncated header", good.substr(0, 20), "file is incomplete!"},
        {"shorter than its RIFF size", good.substr(0, good.size() - 3), "file is incomplete!"},
        {"data size past the end", with(40, wavefix::le32(100000)), "file is incomplete!"},
        {"chunk size past the end", chunkPastEnd, "not found pcm data!"},
        {"negative chunk size", negative, "not found pcm data!"},
        {"zero channels", wavefix::wav(zeroChannels, data), "wave head error!"},
        {"zero sample rate", with(24, wavefix::le32(0)), "wave head error!"},
        {"zero block align", with(32, wavefix::le16(0)), "wave head error!"},
        {"12-bit samples", wavefix::wav(twelveBits, data), "wave head error!"},
        {"float samples", wavefix::wav(floatFormat, data), "wave head error!"},
        {"empty data", wavefix::wav(format, ""), "wave head error!"},
        {"no data chunk", with(36, "dat!"), "not found pcm data!"},
        {"not a RIFF file", with(0, "RIFX"), "wave head error!"},
        {"empty file", "", "file is incomplete!"},
    };
}

TEST_F(WaveDataTest, BrokenFilesAreRejectedWithAClearError)
{
    for (const auto& c : brokenFiles()) {
        const std::string path = m_dir.write("broken.wav", c.bytes);
        LogLines log;
        WaveData wave(path.c_str(), log.callback());
        EXPECT_TRUE(wave.existError()) << c.name;
        EXPECT_TRUE(log.has(c.logLine)) << c.name << ": " << ::testing::PrintToString(log.lines);
        // Nothing can be read from a rejected file.
        int out[4] = {1, 1, 1, 1};
        EXPECT_EQ(wave.readSampleMaxRange(0, 1, 100), 0) << c.name;
        EXPECT_EQ(wave.readSampleData(out, 4, 10, 0), 0) << c.name;
        // The export must fail and leave no content behind; fileSize accepts either no file or an
        // empty one.
        EXPECT_EQ(wave.exportWavePart(m_dir.file("x.wav").c_str(), 0, 10, nullptr), -1) << c.name;
        EXPECT_EQ(fileSize(m_dir.file("x.wav")), 0u) << c.name;
    }
}

// existError stays false when the file cannot be opened, so it does not prove that a file was
// read. The failure shows in the log, and reads return 0.
TEST_F(WaveDataTest, AFileThatDoesNotOpenIsNotAFormatError)
{
    const std::string path = m_dir.file("missing.wav");
    WaveData wave(path.c_str(), m_log.callback());
    EXPECT_FALSE(wave.existError());
    EXPECT_TRUE(m_log.has("open" + path + "fail"));
    EXPECT_EQ(wave.readSampleMaxRange(0, 1, 100), 0);
}

} // namespace
