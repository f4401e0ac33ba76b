/*
 * Reduces the first channel of raw PCM frames to one minimum and maximum per bucket. scan drives
 * the work: readFrames fills m_block with the next frames, decodeSample seeds the range of a new
 * bucket, and rangeOf widens it over the bucket's frames in that block. Mono 16- and 24-bit data
 * goes through an AVX2 loop where the processor has it, with a scalar loop for the remainder.
 * Blocks and buckets are cut independently, so a bucket may span several blocks. Each read
 * overwrites m_block, so one scanner must not run two scans at once.
 */
#include "WaveScanner.h"

#include <unistd.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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
    // Unsigned 8-bit samples are centred: 0 becomes -128, 128 becomes 0 and 255 becomes 127.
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
            // The shift left drops the fourth byte, which is not part of this sample, and the
            // arithmetic shift right restores the sign: FF FF FF gives -1. The last frame goes
            // through decode below, as nothing after it may be readable.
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

#if defined(__x86_64__) && defined(__GNUC__)
#define HX_WAVE_AVX2 1
// Mono 24-bit frames, eight per step: two 12-byte groups are spread into 32-bit lanes with the
// sample in the top three bytes, then shifted down arithmetically.
__attribute__((target("avx2"))) uint64_t rangeOfMono24Avx2(const uint8_t* p, uint64_t count,
                                                            int32_t& lo, int32_t& hi)
{
    // An index of -1 writes a zero byte. The shuffle works within each 16-byte half, so the
    // pattern is repeated, and the second load starts at q + 12 to put samples 4 to 7 at the same
    // positions.
    const __m256i spread = _mm256_setr_epi8(
        -1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11,
        -1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11);
    __m256i mn = _mm256_set1_epi32(lo);
    __m256i mx = _mm256_set1_epi32(hi);
    uint64_t i = 0;
    // Each step reads 28 bytes from p + 3i: keep 4 bytes of the run beyond them.
    for (; i + 10 <= count; i += 8) {
        const uint8_t* q = p + i * 3;
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 12));
        const __m256i both = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
        const __m256i v = _mm256_srai_epi32(_mm256_shuffle_epi8(both, spread), 8);
        mn = _mm256_min_epi32(mn, v);
        mx = _mm256_max_epi32(mx, v);
    }
    alignas(32) int32_t lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), mn);
    lo = *std::min_element(lanes, lanes + 8);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), mx);
    hi = *std::max_element(lanes, lanes + 8);
    // Tells the caller how many frames were covered; the rest still need the scalar loop. For 16
    // frames this is 8, because a second step would need i + 10 = 18.
    return i;
}

// Mono 16-bit frames, sixteen per step.
__attribute__((target("avx2"))) uint64_t rangeOfMono16Avx2(const uint8_t* p, uint64_t count,
                                                            int32_t& lo, int32_t& hi)
{
    // The casts lose nothing, since scan seeds the range with a 16-bit sample.
    __m256i mn = _mm256_set1_epi16(static_cast<int16_t>(lo));
    __m256i mx = _mm256_set1_epi16(static_cast<int16_t>(hi));
    uint64_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i * 2));
        mn = _mm256_min_epi16(mn, v);
        mx = _mm256_max_epi16(mx, v);
    }
    alignas(32) int16_t lanes[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), mn);
    lo = *std::min_element(lanes, lanes + 16);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), mx);
    hi = *std::max_element(lanes, lanes + 16);
    return i;
}

bool haveAvx2()
{
    // The vector functions are compiled for AVX2 whatever the build targets, so the processor is
    // asked at run time, once.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

} // namespace

WaveScanner::WaveScanner(int fd, const FrameFormat& format)
    : m_fd(fd), m_format(format), m_block(m_ownBlock)
{
}

// The vector must outlive the scanner, and scanners that run at the same time need different ones.
WaveScanner::WaveScanner(int fd, const FrameFormat& format, std::vector<uint8_t>& block)
    : m_fd(fd), m_format(format), m_block(block)
{
}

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
    // Grown only: a shorter read uses the front of the block (growing clears what it adds).
    if (m_block.size() < bytes)
        m_block.resize(bytes);
    uint64_t offset = m_format.dataStart + firstFrame * m_format.frameSize;
    size_t done = 0;
    while (done < bytes) {
        // pread takes its offset as an argument and leaves the file position alone, so scanners
        // sharing m_fd do not disturb each other. It may return fewer bytes than asked, hence the
        // loop.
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
#ifdef HX_WAVE_AVX2
    // The vector paths need the range already started (lo <= hi) and mono frames.
    if (haveAvx2() && stride == m_format.bytesPerSample && count >= 16
        && (stride == 3 || stride == 2)) {
        const uint64_t done = stride == 3
            ? rangeOfMono24Avx2(frames, count, range.min, range.max)
            : rangeOfMono16Avx2(frames, count, range.min, range.max);
        frames += done * stride;
        count -= done;
    }
#endif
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
    // A frame size of 0 would divide by zero below, and a bucket size of 0 would keep take at 0
    // and never end the loop.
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
            // Stops at the end of the block or of the bucket, whichever comes first. With 3-byte
            // frames a block holds 349525; buckets of 480 leave 85 frames of bucket 728 at its
            // end, and the next block supplies the other 395.
            const uint64_t take = std::min(now - used, framesPerBucket - inBucket);
            const uint8_t* start = m_block.data() + used * m_format.frameSize;
            if (inBucket == 0) {
                // Seeding with a real sample matters: starting from 0, a bucket of samples between
                // 5 and 9 would report a minimum of 0.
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
