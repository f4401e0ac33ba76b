/*
 * Estimates lost frames from gaps between timestamps and sums them over a period that starts at
 * the first loss. onTimestamp() only counts; the period ends only when report() is polled.
 */
#include "Camera/DroppedFrameCounter.h"

#include <cstdio>

void DroppedFrameCounter::onTimestamp(int64_t timestampUs, Clock::time_point now)
{
    if (m_intervalUs <= 0)
        return;
    const bool counted = m_havePrevious;
    const int64_t gapUs = timestampUs - m_previousUs;
    m_havePrevious = true;
    m_previousUs = timestampUs;
    // The 1.5 limit in whole numbers. At an interval of 33333 us, a gap of 66666 us passes and
    // gives (66666 + 16666) / 33333 - 1 = 1 missing frame.
    if (!counted || 2 * gapUs <= 3 * m_intervalUs)
        return;
    // Frames missing in the gap, to the nearest whole interval.
    const int64_t missing = (gapUs + m_intervalUs / 2) / m_intervalUs - 1;
    if (missing <= 0)
        return;
    if (!m_periodStarted) {
        m_periodStarted = true;
        m_periodStart = now;
    }
    m_count += missing;
}

std::optional<std::string> DroppedFrameCounter::report(Clock::time_point now)
{
    if (!m_periodStarted)
        return std::nullopt;
    const std::chrono::duration<double, std::milli> elapsed = now - m_periodStart;
    if (elapsed.count() <= 5000.0)
        return std::nullopt;
    char line[128];
    std::snprintf(line, sizeof line, "drop frame count:%lld,elapsed_time:%fms",
                  static_cast<long long>(m_count), elapsed.count());
    m_count = 0;
    m_periodStarted = false;
    return std::string(line);
}
