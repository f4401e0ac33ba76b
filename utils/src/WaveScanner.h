#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace HXUtilsWave {

// Layout of the sample frames of a PCM data chunk.
struct FrameFormat {
    uint64_t dataStart = 0;      // file offset of the first frame
    uint64_t frameCount = 0;     // whole frames in the data chunk
    unsigned frameSize = 0;      // bytes per frame (block align)
    unsigned bytesPerSample = 0; // 1 to 4; 1 is unsigned (offset 128), wider ones signed
};

// Smallest and largest first-channel sample of a run of frames.
struct SampleRange {
    int32_t min = 0;
    int32_t max = 0;
    int64_t span() const { return static_cast<int64_t>(max) - min; }
};

// Reads frames with positional reads in blocks of about 1 MiB, so that memory does not depend
// on how much is scanned; safe to use from several threads on one descriptor.
class WaveScanner {
public:
    // Called once per bucket (relative index, range of the bucket); the last may be short.
    using BucketSink = std::function<void(uint64_t bucket, const SampleRange& range)>;

    WaveScanner(int fd, const FrameFormat& format);
    // Reads into the caller's buffer, kept from one scan to the next (a scan overwrites it), so
    // that scans of a few seconds each neither allocate nor clear a block every time.
    WaveScanner(int fd, const FrameFormat& format, std::vector<uint8_t>& block);
    WaveScanner(const WaveScanner&) = delete;
    WaveScanner& operator=(const WaveScanner&) = delete;

    // Scans frames [firstFrame, firstFrame + frames), cut into buckets of framesPerBucket
    // frames from firstFrame on. False when a read fails or cancel becomes true.
    bool scan(uint64_t firstFrame, uint64_t frames, uint64_t framesPerBucket,
              const BucketSink& sink, const std::atomic<bool>* cancel = nullptr);

    static int32_t decodeSample(const uint8_t* sample, unsigned bytesPerSample);

private:
    bool readFrames(uint64_t firstFrame, uint64_t frames);
    void rangeOf(const uint8_t* frames, uint64_t count, SampleRange& range) const;

    int m_fd;
    FrameFormat m_format;
    std::vector<uint8_t> m_ownBlock;
    std::vector<uint8_t>& m_block;
};

} // namespace HXUtilsWave
