#include "WaveScanner.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace HXUtilsWave {
namespace {

constexpr uint64_t BlockBytes = 1 << 20;

inline uint32_t load32(const uint8_t* p)
{
    uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value; // little-endian host
}

template <unsigned Bytes>
inline int32_t decode(const uint8_t* p)
{
    if constexpr (Bytes == 1)
        return static_cast<int32_t>(p[0]) - 128;
    else if constexpr (Bytes == 2)
        return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
    else if constexpr (Bytes == 3)
        return static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8)
                                    | (static_cast<uint32_t>(p[1]) << 16)
                                    | (static_cast<uint32_t>(p[2]) << 24))
            >> 8;
    else
        return static_cast<int32_t>(load32(p));
}

// Min and max of the first sample of count frames of stride bytes.
template <unsigned Bytes>
void rangeOfFrames(const uint8_t* p, uint64_t count, unsigned stride, int32_t& lo, int32_t& hi)
{
    int32_t mn = lo;
    int32_t mx = hi;
    uint64_t i = 0;
    if constexpr (Bytes == 3) {
        // One unaligned 4-byte load per frame while a byte beyond the sample is readable.
        for (; i + 1 < count; ++i) {
            const int32_t v = static_cast<int32_t>(load32(p + i * stride) << 8) >> 8;
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
    }
    for (; i < count; ++i) {
        const int32_t v = decode<Bytes>(p + i * stride);
        mn = std::min(mn, v);
        mx = std::max(mx, v);
    }
    lo = mn;
    hi = mx;
}

} // namespace

WaveScanner::WaveScanner(int fd, const FrameFormat& format) : m_fd(fd), m_format(format) {}

int32_t WaveScanner::decodeSample(const uint8_t* sample, unsigned bytesPerSample)
{
    switch (bytesPerSample) {
    case 1: return decode<1>(sample);
    case 2: return decode<2>(sample);
    case 3: return decode<3>(sample);
    default: return decode<4>(sample);
    }
}

bool WaveScanner::readFrames(uint64_t firstFrame, uint64_t frames)
{
    const size_t bytes = static_cast<size_t>(frames * m_format.frameSize);
    m_block.resize(bytes);
    uint64_t offset = m_format.dataStart + firstFrame * m_format.frameSize;
    size_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(m_fd, m_block.data() + done, bytes - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

void WaveScanner::rangeOf(const uint8_t* frames, uint64_t count, SampleRange& range) const
{
    const unsigned stride = m_format.frameSize;
    switch (m_format.bytesPerSample) {
    case 1: rangeOfFrames<1>(frames, count, stride, range.min, range.max); break;
    case 2: rangeOfFrames<2>(frames, count, stride, range.min, range.max); break;
    case 3: rangeOfFrames<3>(frames, count, stride, range.min, range.max); break;
    default: rangeOfFrames<4>(frames, count, stride, range.min, range.max); break;
    }
}

bool WaveScanner::scan(uint64_t firstFrame, uint64_t frames, uint64_t framesPerBucket,
                       const BucketSink& sink, const std::atomic<bool>* cancel)
{
    if (m_format.frameSize == 0 || m_format.bytesPerSample == 0 || framesPerBucket == 0)
        return false;
    const uint64_t blockFrames = std::max<uint64_t>(1, BlockBytes / m_format.frameSize);
    uint64_t bucket = 0;
    uint64_t inBucket = 0; // frames of the current bucket seen so far
    SampleRange range;
    uint64_t done = 0;
    while (done < frames) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return false;
        const uint64_t now = std::min(blockFrames, frames - done);
        if (!readFrames(firstFrame + done, now))
            return false;
        uint64_t used = 0;
        while (used < now) {
            const uint64_t take = std::min(now - used, framesPerBucket - inBucket);
            const uint8_t* start = m_block.data() + used * m_format.frameSize;
            if (inBucket == 0) {
                range.min = range.max = decodeSample(start, m_format.bytesPerSample);
            }
            rangeOf(start, take, range);
            used += take;
            inBucket += take;
            if (inBucket == framesPerBucket) {
                sink(bucket++, range);
                inBucket = 0;
            }
        }
        done += now;
    }
    if (inBucket > 0)
        sink(bucket, range);
    return true;
}

} // namespace HXUtilsWave
