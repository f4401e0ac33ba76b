/*
 * Checks WaveData::exportWavePart, which copies a byte range of a recording's data chunk into a
 * new WAV file with a fresh 44-byte header. The fixture makes a recording with sox, appends peak
 * and marker chunks behind the data, and keeps the data bytes for comparison. Tests then export a
 * range, read the file back and check the RIFF size at offset 4, the data size at offset 40 and
 * the bytes from offset 44. The return value is 1 for success, -1 for an empty range or a file
 * that cannot be created, and -3 for a cancelled export.
 */
#include <HXUtils/WaveData.h>

#include "WaveFixtures.h"

#include <hxtest/TempDir.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Size of one copied block, after which the progress callback is called.
constexpr uint32_t MiB = 1048576;

// Copies with memcpy because the offset need not be aligned. The value is taken in host byte
// order, which fits WAV's little-endian fields on a little-endian machine. The caller must make
// sure that four bytes exist at the offset.
uint32_t u32At(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

class WaveDataExportTest : public ::testing::Test {
protected:
    // A 16-bit mono 48 kHz sox recording of 35 s (3.36 MB of data) with peak and markers.
    void SetUp() override
    {
        m_source = m_dir.file("long.wav");
        ASSERT_TRUE(wavefix::runSox({"-D", "-n", "-r", "48000", "-b", "16", "-c", "1", m_source, "synth",
                                     "35", "sine", "300-3000"}));
        // These chunks stand behind the data, so an export that runs past the data's end would
        // pick up their bytes.
        wavefix::appendChunks(m_source, wavefix::maxiChunk(32767) + wavefix::markChunk({0, 96000}));
        m_data = wavefix::dataOf(hxtest::TempDir::read(m_source));
        ASSERT_EQ(m_data.size(), 35u * 48000 * 2);
    }

    hxtest::TempDir m_dir;
    std::string m_source;
    std::string m_data;
};

TEST_F(WaveDataExportTest, CopiesTheRangeInMebibyteBlocksWithRightSizes)
{
    WaveData wave(m_source.c_str(), nullptr);
    ASSERT_FALSE(wave.existError());
    std::vector<int> progress;
    const std::string target = m_dir.file("part.wav");
    const int begin = 1000;
    // The range is half open and 3 MiB + 1 bytes long, which takes three full blocks and a fourth
    // of one byte. Progress counts blocks, hence 25, 50, 75, 100; counting bytes would give 99
    // after the third block.
    const int end = begin + 3 * MiB + 1;
    EXPECT_EQ(wave.exportWavePart(target.c_str(), begin, end,
                                  [&](int percent) { progress.push_back(percent); return true; }),
              1);
    EXPECT_THAT(progress, ElementsAre(25, 50, 75, 100));
    const std::string bytes = hxtest::TempDir::read(target);
    // 44 header bytes plus 3 MiB + 1 data bytes; no padding byte follows the odd length.
    ASSERT_EQ(bytes.size(), 3u * MiB + 45);
    EXPECT_EQ(u32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(u32At(bytes, 40), 3u * MiB + 1);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(hxtest::TempDir::read(m_source).substr(8, 28), bytes.substr(8, 28)); // format
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of binary data.
    EXPECT_TRUE(bytes.substr(44) == m_data.substr(begin, 3 * MiB + 1));

    // The export reads back as a plain recording, without the peak and markers.
    WaveData back(target.c_str(), nullptr);
    EXPECT_FALSE(back.existError());
    EXPECT_EQ(back.getDataLength(), 3u * MiB + 1);
    // The reader gives this value when a file has no peak chunk.
    EXPECT_EQ(back.getMaxiValue(), 0x7FFFFFFF);
}

TEST_F(WaveDataExportTest, TheRangeIsCutToTheDataChunk)
{
    WaveData wave(m_source.c_str(), nullptr);
    const int length = static_cast<int>(m_data.size());
    // Begin and end are byte positions within the data. For {-100, 20} the begin moves to 0 and
    // the end stays, so 20 bytes are written and not 120.
    struct Case {
        int begin;
        int end;
        size_t from;
        size_t bytes;
    } cases[] = {
        {length - 10, length + 5000, m_data.size() - 10, 10}, // never the chunks behind the data
        {-100, 20, 0, 20},
        {0, 0x7FFFFFFF, 0, m_data.size()},
    };
    for (const auto& c : cases) {
        const std::string target = m_dir.file("cut.wav");
        EXPECT_EQ(wave.exportWavePart(target.c_str(), c.begin, c.end, nullptr), 1) << c.begin;
        const std::string bytes = hxtest::TempDir::read(target);
        ASSERT_EQ(bytes.size(), 44 + c.bytes) << c.begin;
        EXPECT_EQ(u32At(bytes, 4), 36 + c.bytes);
        EXPECT_EQ(u32At(bytes, 40), c.bytes);
        EXPECT_TRUE(bytes.substr(44) == m_data.substr(c.from, c.bytes)) << c.begin;
    }
    // Nothing of the data inside the range: a 40-byte file and -1.
    const std::string empty = m_dir.file("empty.wav");
    EXPECT_EQ(wave.exportWavePart(empty.c_str(), length + 1, length + 100, nullptr), -1);
    // With a 44-byte header, 40 bytes end just where the data size field would start.
    EXPECT_EQ(hxtest::TempDir::read(empty).size(), 40u);
}

TEST_F(WaveDataExportTest, EmptyRangeCancelAndCreateFailure)
{
    // The log is declared before the reader because the callback refers to it, and locals are
    // destroyed in reverse order.
    std::vector<std::string> log;
    WaveData wave(m_source.c_str(), [&](const char* text) { log.emplace_back(text); });

    const std::string same = m_dir.file("same.wav");
    EXPECT_EQ(wave.exportWavePart(same.c_str(), 500, 500, nullptr), -1);
    EXPECT_EQ(hxtest::TempDir::read(same).size(), 40u);
    EXPECT_EQ(log.back(), "export failed, endBytePos <= begBytePos");

    // Cancelled after the first block: the partial file stays, sized for what it holds.
    const std::string cancelled = m_dir.file("cancel.wav");
    std::vector<int> progress;
    // 2 MiB + 7 bytes need three blocks, so the first call reports 100 / 3 = 33, and returning
    // false there stops the copy.
    EXPECT_EQ(wave.exportWavePart(cancelled.c_str(), 0, 2 * MiB + 7,
                                  [&](int percent) { progress.push_back(percent); return false; }),
              -3);
    EXPECT_THAT(progress, ElementsAre(33));
    const std::string partial = hxtest::TempDir::read(cancelled);
    ASSERT_EQ(partial.size(), 44u + MiB);
    EXPECT_EQ(u32At(partial, 40), MiB);
    EXPECT_EQ(u32At(partial, 4), 36u + MiB);

    EXPECT_EQ(wave.exportWavePart(m_dir.file("no/dir.wav").c_str(), 0, 10, nullptr), -1);
    EXPECT_EQ(log.back(), "create file fail!");

    // Exporting onto the recording itself would truncate it.
    const std::string before = hxtest::TempDir::read(m_source);
    EXPECT_EQ(wave.exportWavePart(m_source.c_str(), 0, 10, nullptr), -1);
    EXPECT_EQ(log.back(), "create file fail!");
    EXPECT_TRUE(hxtest::TempDir::read(m_source) == before);
}

TEST_F(WaveDataExportTest, ExportOfAnExtensibleRecordingHasAPlainHeader)
{
    const std::string source = m_dir.file("ext.wav");
    // For 24-bit samples sox writes the extensible format header, which is longer than the plain
    // one.
    ASSERT_TRUE(wavefix::runSox({"-D", "-n", "-r", "48000", "-b", "24", "-c", "2", source, "synth", "1",
                                 "sine", "440"}));
    WaveData wave(source.c_str(), nullptr);
    ASSERT_FALSE(wave.existError());
    const std::string target = m_dir.file("ext-part.wav");
    // A frame is 2 channels of 3 bytes, so 6000 bytes are 1000 frames.
    ASSERT_EQ(wave.exportWavePart(target.c_str(), 0, 6000, nullptr), 1);
    const std::string bytes = hxtest::TempDir::read(target);
    ASSERT_EQ(bytes.size(), 6044u);
    EXPECT_EQ(bytes.substr(12, 4), "fmt ");
    // The plain PCM format chunk has 16 bytes; the extension of the source must not be carried
    // over.
    EXPECT_EQ(u32At(bytes, 16), 16u);
    EXPECT_EQ(bytes[20], 1); // PCM
    EXPECT_EQ(bytes.substr(22, 2), wavefix::le16(2));
    EXPECT_EQ(u32At(bytes, 24), 48000u);
    // sox itself accepts the exported file.
    EXPECT_TRUE(wavefix::runSox({target, "-n", "stat"}));
    WaveData back(target.c_str(), nullptr);
    // Bytes are counted per channel, while the sample number counts frames: 6000 / (2 × 3) = 1000.
    EXPECT_EQ(back.getBytePerSample(), 3);
    EXPECT_EQ(back.getSampleNum(), 1000u);
}

} // namespace
