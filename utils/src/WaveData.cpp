/*
 * Opens a WAV file, checks it chunk by chunk and keeps the descriptor for later scans and exports.
 * The constructor runs parse(), which reads the format, the data position and then the extra
 * chunks; a refused file leaves m_fd at -1, which the reading methods test. Amplitudes come from
 * WaveScanner and WaveformBuilder as min/max ranges and are then scaled to a height. m_fileMutex
 * guards m_scanBlock and m_sampleBuffer, while m_asyncMutex guards the reader thread, which
 * announces its result through m_ready.
 */
#include <HXUtils/WaveData.h>

#include "WaveScanner.h"
#include "WaveformBuilder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int FormatPcm = 1;
constexpr int FormatExtensible = 0xFFFE;
constexpr uint64_t ExportBlockBytes = 1048576;

uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t readU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8)
        | (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void writeU32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Repeats step(done) (a positioned read or write of the bytes from done on) until all bytes are
// done; false on an error or at the end of the file.
template <class Step>
bool allAt(size_t bytes, Step step)
{
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeAllAt(int fd, const void* data, size_t bytes, uint64_t offset)
{
    const auto* p = static_cast<const uint8_t*>(data);
    return allAt(bytes, [&](size_t done) {
        return ::pwrite(fd, p + done, bytes - done, static_cast<off_t>(offset + done));
    });
}

int clampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

std::mutex& processReaderMutex()
{
    static std::mutex mutex; // one asynchronous waveform computation at a time
    return mutex;
}

} // namespace

WaveData::WaveData(const char* path, LogCallback log) : m_path(path ? path : ""), m_log(std::move(log))
{
    parse();
}

WaveData::~WaveData()
{
    // Set before the join, so that a running build can stop early. The newest thread joins its
    // predecessor, so joining it waits for the whole chain, and the descriptor is closed only
    // after the threads that use m_fd are gone.
    m_cancel = true;
    {
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        if (m_asyncThread.joinable())
            m_asyncThread.join();
    }
    closeFile();
}

void WaveData::report(const char* logText, const char* consoleText) const
{
    if (logText && m_log)
        m_log(logText);
    if (consoleText) {
        std::printf("%s\n", consoleText);
        std::fflush(stdout);
    }
}

void WaveData::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool WaveData::readAt(uint64_t offset, void* buffer, size_t bytes) const
{
    if (m_fd < 0 || offset + bytes > m_fileLength)
        return false;
    auto* p = static_cast<uint8_t*>(buffer);
    return allAt(bytes, [&](size_t done) {
        return ::pread(m_fd, p + done, bytes - done, static_cast<off_t>(offset + done));
    });
}

// Steps from chunk to chunk by the stored sizes; a negative size or the end of the file ends
// the scan.
bool WaveData::findChunk(uint64_t from, const char* id, Chunk& chunk) const
{
    uint64_t position = from;
    uint8_t head[8];
    while (position + 8 <= m_fileLength && readAt(position, head, sizeof head)) {
        // A size with the top bit set reads as negative. For the wanted chunk it is still handed
        // back as it stands, so the callers test it against their own limits.
        const auto size = static_cast<int32_t>(readU32(head + 4));
        if (std::memcmp(head, id, 4) == 0) {
            chunk.position = position;
            chunk.size = static_cast<uint32_t>(size);
            return true;
        }
        if (size < 0)
            return false;
        // Id and size take 8 bytes: a chunk at 12 with 16 bytes of content leads to 36. As size is
        // not negative here, the scan moves forward with each step and must end.
        position += 8 + static_cast<uint64_t>(size);
    }
    return false;
}

void WaveData::parse()
{
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        const std::string text = "open" + m_path + "fail";
        report(text.c_str(), text.c_str());
        // The error flag stays clear here: existError() tells of a file that opened but was
        // refused.
        return;
    }
    struct stat info;
    m_fileLength = ::fstat(m_fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
    uint8_t riff[12];
    // The stored RIFF size leaves out the 8 bytes of its own id and size. A file longer than
    // stated is accepted.
    if (!readAt(0, riff, sizeof riff) || m_fileLength < uint64_t(readU32(riff + 4)) + 8) {
        reject("file is incomplete!", "file is incomplete!");
        return;
    }
    if (!parseFormat(riff))
        return;
    // Runs last, as it needs the end of the data; a missing extra chunk does not make the
    // recording an error.
    readMaxiAndMarks(m_dataStart + m_dataLength);
}

void WaveData::reject(const char* logText, const char* consoleText)
{
    report(logText, consoleText);
    closeFile();
    m_error = true;
}

// The fields of the fmt chunk (16 bytes, 40 for an extensible header); false when there is no
// readable fmt chunk of plain PCM samples.
bool WaveData::readFormat(const uint8_t* riff, Chunk& format, uint8_t* fields)
{
    // 12 is the first chunk behind "RIFF", the size and "WAVE". The order of the tests counts:
    // findChunk fills format before its size is used, and at most 40 bytes go into fields.
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0
        || !findChunk(12, "fmt ", format) || format.size < 16
        || !readAt(format.position + 8, fields, std::min<uint32_t>(format.size, 40)))
        return false;
    m_formatTag = readU16(fields);
    m_channels = readU16(fields + 2);
    m_sampleRate = readU32(fields + 4);
    m_byteRate = readU32(fields + 8);
    m_blockAlign = readU16(fields + 12);
    m_bitsPerSample = readU16(fields + 14);
    m_bytesPerSample = m_bitsPerSample / 8;
    // An extensible header must name plain PCM (the first two bytes of its sub-format).
    return m_formatTag == FormatPcm
        || (m_formatTag == FormatExtensible && format.size >= 40 && readU16(fields + 24) == 1);
}

// Accepts samples of 1 to 4 whole bytes. A frame may be larger than its samples but not smaller;
// with at least one channel, that also rules out a block size of 0.
bool WaveData::formatIsValid() const
{
    return m_dataLength && m_sampleNum && m_bitsPerSample >= 8 && m_bitsPerSample <= 32
        && m_bitsPerSample % 8 == 0 && m_channels && m_sampleRate && m_byteRate
        && m_blockAlign >= m_channels * m_bytesPerSample;
}

// Reads the format and finds the data; on failure reports, closes and sets the error flag.
bool WaveData::parseFormat(const uint8_t* riff)
{
    Chunk format;
    uint8_t fields[40] = {};
    if (!readFormat(riff, format, fields)) {
        reject("wave head error!", "head error!");
        return false;
    }
    Chunk data;
    if (!findChunk(format.position + 8 + format.size, "data", data)) {
        reject("not found pcm data!", "not found pcm data!");
        return false;
    }
    if (data.position + 8 + uint64_t(data.size) > m_fileLength) {
        reject("file is incomplete!", "file is incomplete!");
        return false;
    }
    m_dataStart = data.position + 8;
    m_dataLength = data.size;
    // One sample here is a frame over the channels: 176400 bytes of 16-bit stereo, at 4 bytes a
    // frame, make 44100. A cut last frame is dropped. The zero tests are needed because
    // formatIsValid() runs later.
    m_sampleNum = m_blockAlign ? m_dataLength / m_blockAlign : 0;
    if (m_sampleRate) {
        // 66150 frames at 44100 Hz are 1.5 s, which gives 1500 ms but 2 seconds, as those are
        // rounded up.
        const float seconds = static_cast<float>(m_sampleNum) / static_cast<float>(m_sampleRate);
        m_durationMs = static_cast<unsigned int>(seconds * 1000.0f);
        m_durationSec = static_cast<unsigned int>(std::ceil(seconds));
    }
    if (!formatIsValid()) {
        reject("wave head error!", "head error!");
        return false;
    }
    // The header as a plain PCM header: RIFF, WAVE and a 16-byte fmt chunk.
    std::memcpy(m_header, riff, 12);
    // 12 bytes of RIFF head, 8 of chunk head and 16 of fields fill the 36 bytes that an export
    // starts with. The tag set below turns an extensible header into a plain one; exportWavePart
    // puts in the new RIFF size.
    std::memcpy(m_header + 12, "fmt ", 4);
    writeU32(m_header + 16, 16);
    std::memcpy(m_header + 20, fields, 16);
    m_header[20] = FormatPcm;
    m_header[21] = 0;
    return true;
}

// Both chunks are searched from the same place, so their order in the file is free, but without a
// valid peak value the marks are not read.
void WaveData::readMaxiAndMarks(uint64_t from)
{
    Chunk maxi;
    uint8_t value[4];
    const bool found = findChunk(from, "maxi", maxi);
    if (!found || maxi.size != 4 || !readAt(maxi.position + 8, value, 4)) {
        if (!found)
            report(nullptr, "not found block!");
        report("read maxi error!", "read maxi error!");
        return;
    }
    m_maxiValue = static_cast<int32_t>(readU32(value));
    Chunk mark;
    if (!findChunk(from, "mark", mark)) {
        report("no found mark tag!", "no found block!");
        return;
    }
    // Whole values only, and only those inside the file.
    const uint64_t available = m_fileLength - std::min(m_fileLength, mark.position + 8);
    // A chunk of 10 bytes gives 2 values. Cutting to the file also keeps a wrong stored size from
    // causing a huge allocation.
    const uint64_t count = std::min<uint64_t>(mark.size, available) / 4;
    std::vector<uint8_t> bytes(count * 4);
    if (count && !readAt(mark.position + 8, bytes.data(), bytes.size()))
        return;
    for (uint64_t i = 0; i < count; ++i)
        m_marks.push_back(static_cast<int32_t>(readU32(bytes.data() + 4 * i)));
}

int WaveData::caculateSampleNum(unsigned int beginMs, unsigned int endMs) const
{
    if (m_durationMs == 0)
        return 0;
    // The result is the time span's share of the frames: 500 to 1500 ms of a 2000 ms recording
    // with 88200 frames give 44100. The 64-bit difference keeps an end before the begin negative
    // instead of wrapping.
    const float span = static_cast<float>(static_cast<int64_t>(endMs) - beginMs);
    const double frames = static_cast<double>(span / static_cast<float>(m_durationMs)
                                              * static_cast<float>(m_sampleNum));
    return clampToInt(static_cast<int64_t>(frames));
}

int WaveData::readSampleMaxRange(int index, int count, int height)
{
    std::lock_guard<std::mutex> lock(m_fileMutex);
    if (m_fd < 0) {
        report(nullptr, "file is not opened!");
        return 0;
    }
    if (m_channels * m_bytesPerSample == 0) {
        report(nullptr, "bytePerSample is zero!");
        return 0;
    }
    if (index < 0 || count <= 0)
        return 0;
    // Windows of count seconds, the last one cut at the end of the data.
    const uint64_t first = uint64_t(index) * uint64_t(count) * m_sampleRate;
    if (first >= m_sampleNum) {
        report(nullptr, "read file fail!");
        return 0;
    }
    // With count 2, index 3 starts at second 6; a recording of 7 s then gives a window of 1 s.
    const uint64_t frames = std::min<uint64_t>(uint64_t(count) * m_sampleRate, m_sampleNum - first);
    const HXUtilsWave::FrameFormat format{m_dataStart, m_sampleNum, frameSize(),
                                          static_cast<unsigned>(m_bytesPerSample)};
    HXUtilsWave::SampleRange window;
    HXUtilsWave::WaveScanner scanner(m_fd, format, m_scanBlock);
    if (!scanner.scan(first, frames, frames,
                      [&](uint64_t, const HXUtilsWave::SampleRange& r) { window = r; })) {
        report(nullptr, "read file fail!");
        return 0;
    }
    return scaledSpan(window.span(), height);
}

// With a peak value of 20000 and a height of 100, a span of 10000 gives 50. Without a peak value
// there is no proportion to take, so the span itself counts, cut at height.
int WaveData::scaledSpan(int64_t span, int height) const
{
    if (m_maxiValue == NoPeakValue)
        return static_cast<int>(std::min<int64_t>(height, span));
    if (m_maxiValue <= 0)
        return 0; // a zero peak scales nothing
    const float scaled = static_cast<float>(span) / static_cast<float>(m_maxiValue)
        * static_cast<float>(height);
    return clampToInt(static_cast<int64_t>(scaled));
}

int WaveData::readSecondsMaxRange(int first, int count, int height, const std::function<void(int, int)>& sink)
{
    // sink runs with this lock held, so it must not call a method that takes it, such as
    // getSampleBuffSize(); the mutex is not recursive. The same goes for progress in
    // exportWavePart.
    std::lock_guard<std::mutex> lock(m_fileMutex);
    if (m_fd < 0 || m_channels * m_bytesPerSample == 0 || first < 0 || count <= 0 || m_sampleRate == 0)
        return 0;
    const uint64_t firstFrame = uint64_t(first) * m_sampleRate;
    if (firstFrame >= m_sampleNum)
        return 0;
    const uint64_t frames = std::min<uint64_t>(uint64_t(count) * m_sampleRate, m_sampleNum - firstFrame);
    const HXUtilsWave::FrameFormat format{m_dataStart, m_sampleNum, frameSize(),
                                          static_cast<unsigned>(m_bytesPerSample)};
    HXUtilsWave::WaveScanner scanner(m_fd, format, m_scanBlock);
    int given = 0;
    // The same windows as one call per second: a second each, the last cut at the end.
    scanner.scan(firstFrame, frames, m_sampleRate, [&](uint64_t bucket, const HXUtilsWave::SampleRange& r) {
        // Buckets count from 0 at first: starting at 5, bucket 2 is second 7. given is set after
        // the call, so a scan that fails part way still returns the seconds delivered.
        sink(first + int(bucket), scaledSpan(r.span(), height));
        given = int(bucket) + 1;
    });
    return given;
}

// copied belongs to the caller and grows with each block written, so after an error or a cancel
// the caller knows how much to state in the header.
int WaveData::copySamples(int outFd, uint64_t begin, uint64_t bytes,
                          const ProgressCallback& progress, uint64_t& copied)
{
    // Rounded up: 2.5 MiB make 3 blocks, reported as 33, 66 and 100 percent.
    const uint64_t blocks = (bytes + ExportBlockBytes - 1) / ExportBlockBytes;
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min(bytes, ExportBlockBytes)));
    for (uint64_t block = 0; block < blocks; ++block) {
        const size_t now = static_cast<size_t>(std::min(bytes - copied, ExportBlockBytes));
        if (!readAt(m_dataStart + begin + copied, buffer.data(), now))
            return -2;
        if (!writeAllAt(outFd, buffer.data(), now, 44 + copied))
            return -2;
        copied += now;
        const int percent = static_cast<int>(static_cast<double>(block + 1)
                                             / static_cast<double>(blocks) * 100.0);
        if (progress && !progress(percent))
            return -3;
    }
    return 1;
}

int WaveData::exportWavePart(const char* path, int begBytePos, int endBytePos,
                             ProgressCallback progress)
{
    std::lock_guard<std::mutex> lock(m_fileMutex);
    if (m_fd < 0) {
        report("file is not opened!", "file is not opened!");
        return -1;
    }
    // Never truncate the recording itself.
    struct stat source;
    struct stat target;
    // Device and inode are compared, so a link or another name for the recording is recognised
    // too. This must come before the open below, whose O_TRUNC would empty the file being read.
    const bool ontoSource = path && ::fstat(m_fd, &source) == 0 && ::stat(path, &target) == 0
        && source.st_dev == target.st_dev && source.st_ino == target.st_ino;
    const int outFd = (path && !ontoSource)
        ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)
        : -1;
    if (outFd < 0) {
        report("create file fail!", "export failed,create file fail!");
        return -1;
    }
    uint8_t header[44];
    std::memcpy(header, m_header, 36);
    std::memcpy(header + 36, "data", 4);
    // The range is cut to the data chunk.
    const int64_t begin = std::clamp<int64_t>(begBytePos, 0, m_dataLength);
    // Positions count bytes from the start of the samples and are not rounded to whole frames;
    // that is up to the caller.
    const int64_t end = std::clamp<int64_t>(endBytePos, 0, m_dataLength);
    int result = writeAllAt(outFd, header, 40, 0) ? 1 : -2;
    if (result == 1 && end - begin < 1) {
        report("export failed, endBytePos <= begBytePos", nullptr);
        result = -1;
    } else if (result == 1) {
        // For 1000 bytes copied, the final sizes are 1036 (the 44-byte header less its first 8
        // bytes, plus the data) and 1000.
        uint64_t copied = 0;
        writeU32(header + 40, static_cast<uint32_t>(end - begin));
        result = writeAllAt(outFd, header + 40, 4, 40) ? 1 : -2;
        if (result == 1)
            result = copySamples(outFd, uint64_t(begin), uint64_t(end - begin), progress, copied);
        // Sizes of what the file holds, also for a partial file.
        writeU32(header + 4, static_cast<uint32_t>(36 + copied));
        writeU32(header + 40, static_cast<uint32_t>(copied));
        if (!writeAllAt(outFd, header + 4, 4, 4) || !writeAllAt(outFd, header + 40, 4, 40))
            result = result == 1 ? -2 : result;
    }
    // close can bring up a write error held back until now; an earlier failure keeps its own code.
    if (::close(outFd) != 0 && result == 1)
        result = -2;
    return result;
}

// Works without m_fileMutex, so its scanner is not given the shared m_scanBlock.
int WaveData::readSampleData(int* out, int count, int samplesPerBucket, int height)
{
    if (m_fd < 0) {
        report(nullptr, "file is not opened!");
        return 0;
    }
    if (!out || count <= 0 || samplesPerBucket <= 0)
        return 0;
    // Buckets beyond the end of the recording stay 0 and still count in the result.
    std::fill(out, out + count, 0);
    const uint64_t frames = std::min<uint64_t>(m_sampleNum, uint64_t(count) * samplesPerBucket);
    const HXUtilsWave::FrameFormat format{m_dataStart, m_sampleNum, frameSize(),
                                          static_cast<unsigned>(m_bytesPerSample)};
    HXUtilsWave::WaveScanner scanner(m_fd, format);
    HXUtilsWave::SampleRange overall{INT32_MAX, INT32_MIN};
    const bool ok = scanner.scan(0, frames, uint64_t(samplesPerBucket),
                                 [&](uint64_t bucket, const HXUtilsWave::SampleRange& range) {
                                     out[bucket] = clampToInt(range.span());
                                     overall.min = std::min(overall.min, range.min);
                                     overall.max = std::max(overall.max, range.max);
                                 });
    if (!ok) {
        report("read file fail!", "read file fail!");
        return 0;
    }
    if (height != 0) {
        // The overall range covers the buckets together and can exceed the largest of them:
        // buckets from -10 to 10 and from 0 to 50 have spans of 20 and 50 but 60 overall, so at
        // height 100 they become 34 and 84, rounded up.
        const int64_t span = frames ? overall.span() : 0;
        for (int b = 0; b < count; ++b) {
            out[b] = span <= 0 ? 0
                               : clampToInt(static_cast<int64_t>(std::ceil(
                                   static_cast<double>(out[b]) / static_cast<double>(span)
                                   * height)));
        }
    }
    return count;
}

int WaveData::getSampleBuffSize() const
{
    std::lock_guard<std::mutex> lock(m_fileMutex);
    return static_cast<int>(m_sampleBuffer.size());
}

// The pointer leads into m_sampleBuffer and is usable until a later asynchronous read swaps in its
// result or the object ends; the lock does not cover its use by the caller.
const int* WaveData::getSampleBuff() const
{
    if (!m_ready)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_fileMutex);
    return m_sampleBuffer.data();
}

void WaveData::readSampleAsynch(int interval, int height)
{
    std::lock_guard<std::mutex> lock(m_asyncMutex);
    m_recordInterval = interval;
    m_ready = false;
    // Moved out first, since assigning to a std::thread that is still joinable ends the program.
    std::thread previous = std::move(m_asyncThread);
    m_asyncThread = std::thread([this, interval, height, previous = std::move(previous)]() mutable {
        // The wait for the former reader happens on the new thread, so the caller is not blocked.
        // It must come before processReaderMutex() is taken: the former reader needs that mutex to
        // finish, and the two would wait for each other.
        if (previous.joinable())
            previous.join();
        std::lock_guard<std::mutex> reader(processReaderMutex());
        runAsynchronousRead(interval, height);
    });
}

void WaveData::runAsynchronousRead(int interval, int height)
{
    std::vector<int> buckets;
    std::vector<HXUtilsWave::WaveformBuilder::Block> blocks;
    // A closed file or an interval below 1 leaves the buckets empty; m_ready is still set at the
    // end, so callers polling it do not wait forever.
    if (m_fd < 0) {
        report(nullptr, "file is not opened!");
    } else if (interval > 0) {
        const HXUtilsWave::FrameFormat format{m_dataStart, m_sampleNum, frameSize(),
                                              static_cast<unsigned>(m_bytesPerSample)};
        const uint64_t framesPerBucket = uint64_t(m_sampleRate) * uint64_t(interval);
        HXUtilsWave::WaveformBuilder builder(m_fd, format, framesPerBucket,
                                             uint64_t(m_sampleRate) * 120);
        if (!builder.build(buckets, blocks, m_cancel) && !m_cancel)
            report(nullptr, "read file fail!");
    }
    HXUtilsWave::SampleRange overall{INT32_MAX, INT32_MIN};
    for (const auto& block : blocks) {
        if (!block.read)
            continue;
        std::printf("min:%d max:%d\n", block.range.min, block.range.max);
        overall.min = std::min(overall.min, block.range.min);
        overall.max = std::max(overall.max, block.range.max);
    }
    std::fflush(stdout);
    // With no block read, min is still above max; the span of 0 then sets the entries to 0 instead
    // of dividing by it.
    const int64_t span = overall.min <= overall.max ? overall.span() : 0;
    for (int& entry : buckets) {
        // Cut toward zero, where readSampleData rounds up: 20 of 60 at height 100 gives 33, not
        // 34.
        entry = span <= 0 ? 0
                          : clampToInt(static_cast<int64_t>(static_cast<float>(entry)
                                                            / static_cast<float>(span)
                                                            * static_cast<float>(height)));
    }
    // Taken only for the swap, so the long computation does not hold up other methods. m_ready
    // follows the swap, so whoever sees it true finds the finished waveform.
    std::lock_guard<std::mutex> lock(m_fileMutex);
    m_sampleBuffer.swap(buckets);
    m_ready = true;
}
