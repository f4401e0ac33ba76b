#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// Counts frames lost between packets: a timestamp that jumps more than 1.5 frame intervals past
// the previous one means the frames in between were dropped. A period starts at the first drop;
// once it is older than 5 s the count is reported and the period ends.
class DroppedFrameCounter {
public:
    using Clock = std::chrono::steady_clock;

    // frameIntervalUs <= 0: the rate is unknown and nothing is counted.
    explicit DroppedFrameCounter(int64_t frameIntervalUs = 0) : m_intervalUs(frameIntervalUs) {}

    // A packet's presentation time in microseconds, read at `now`.
    void onTimestamp(int64_t timestampUs, Clock::time_point now);
    // The report line when the period has run 5 s, then the count starts afresh.
    std::optional<std::string> report(Clock::time_point now);

    int64_t count() const { return m_count; }

private:
    int64_t m_intervalUs;
    bool m_havePrevious = false;
    int64_t m_previousUs = 0;
    int64_t m_count = 0;
    bool m_periodStarted = false;
    Clock::time_point m_periodStart{};
};
