/*
 * Computes the peak-to-peak value of each whole bucket by spreading blocks of buckets over
 * threads. build sizes both result vectors first, then its workers, the calling thread among them,
 * draw block numbers from a shared counter and run buildBlock on each. Threads write to separate
 * elements of vectors that no longer change size, so they need no lock.
 */
#include "WaveformBuilder.h"

#include <algorithm>
#include <climits>
#include <thread>

namespace HXUtilsWave {

WaveformBuilder::WaveformBuilder(int fd, const FrameFormat& format, uint64_t framesPerBucket,
                                 uint64_t framesPerBlock)
    : m_fd(fd), m_format(format), m_framesPerBucket(std::max<uint64_t>(1, framesPerBucket)),
      m_bucketsPerBlock(std::max<uint64_t>(1, framesPerBlock / m_framesPerBucket))
{
}

unsigned WaveformBuilder::workerCount(size_t blocks)
{
    // hardware_concurrency may return 0 when the number is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<size_t>({blocks, cores, 8}));
}

void WaveformBuilder::buildBlock(size_t block, std::vector<int>& buckets, Block& result,
                                 const std::atomic<bool>& cancel) const
{
    const uint64_t firstBucket = block * m_bucketsPerBlock;
    // The last block may be smaller: with 100 buckets per block and 250 buckets, block 2 starts at
    // 200 and gets 50.
    const uint64_t count = std::min<uint64_t>(m_bucketsPerBlock, buckets.size() - firstBucket);
    WaveScanner scanner(m_fd, m_format);
    SampleRange range{INT32_MAX, INT32_MIN};
    result.read = scanner.scan(firstBucket * m_framesPerBucket, count * m_framesPerBucket,
                               m_framesPerBucket,
                               [&](uint64_t bucket, const SampleRange& r) {
                                   // 32-bit samples can span up to 4294967295, more than an int
                                   // holds.
                                   const int64_t span = std::min<int64_t>(r.span(), INT_MAX);
                                   buckets[firstBucket + bucket] = static_cast<int>(span);
                                   range.min = std::min(range.min, r.min);
                                   range.max = std::max(range.max, r.max);
                               },
                               &cancel);
    result.range = range;
    // Clears values that were stored before the scan failed.
    if (!result.read)
        std::fill_n(buckets.begin() + static_cast<std::ptrdiff_t>(firstBucket), count, 0);
}

bool WaveformBuilder::build(std::vector<int>& buckets, std::vector<Block>& blocks,
                            const std::atomic<bool>& cancel) const
{
    buckets.assign(static_cast<size_t>(m_format.frameCount / m_framesPerBucket), 0);
    blocks.assign((buckets.size() + m_bucketsPerBlock - 1) / m_bucketsPerBlock, Block{});
    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t block = next++; block < blocks.size(); block = next++)
            buildBlock(block, buckets, blocks[block], cancel);
    };
    std::vector<std::thread> workers;
    const unsigned count = workerCount(blocks.size());
    for (unsigned i = 1; i < count; ++i)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    // all_of is true for no blocks, so data shorter than one bucket succeeds with empty results
    // unless cancelled.
    return !cancel && std::all_of(blocks.begin(), blocks.end(), [](const Block& b) { return b.read; });
}

} // namespace HXUtilsWave
