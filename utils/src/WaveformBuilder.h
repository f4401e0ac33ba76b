#pragma once
#include "WaveScanner.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace HXUtilsWave {

// Peak-to-peak values of consecutive buckets of a data chunk, computed in blocks of about
// 120 seconds by a few worker threads, each with its own reads and its own buckets.
class WaveformBuilder {
public:
    struct Block {
        SampleRange range;
        bool read = false; // false when its frames could not be read
    };

    WaveformBuilder(int fd, const FrameFormat& format, uint64_t framesPerBucket,
                    uint64_t framesPerBlock);

    // Fills buckets (frameCount / framesPerBucket of them; a short last bucket is left out)
    // and one range per block. False when cancelled or a block could not be read (its buckets
    // stay 0).
    bool build(std::vector<int>& buckets, std::vector<Block>& blocks,
               const std::atomic<bool>& cancel) const;

    static unsigned workerCount(size_t blocks);

private:
    void buildBlock(size_t block, std::vector<int>& buckets, Block& result,
                    const std::atomic<bool>& cancel) const;

    int m_fd;
    FrameFormat m_format;
    uint64_t m_framesPerBucket;
    uint64_t m_bucketsPerBlock;
};

} // namespace HXUtilsWave
