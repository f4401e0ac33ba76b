/*
 * Counts timer ticks since the last growth in received bytes and reports a stall once through a
 * callback.
 */
#include "UI/FirmwareUpgrade/LegacyStallWatchdog.h"

#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"

#include <utility>

namespace {
constexpr int kStallTicks = 10;
} // namespace

LegacyStallWatchdog::LegacyStallWatchdog(QObject* context, std::function<void()> stalled)
    : m_stalled(std::move(stalled))
{
    QObject::connect(&m_timer, &QTimer::timeout, context, [this] { onTick(); });
}

void LegacyStallWatchdog::start()
{
    m_stallCount = 0;
    m_lastReceived = 0;
    m_timer.start(LegacyUpgradeTiming::Get().watchdogTickMs);
}

void LegacyStallWatchdog::stop()
{
    m_timer.stop();
    m_stallCount = 0;
    m_lastReceived = 0;
}

void LegacyStallWatchdog::noteReceived(qint64 received)
{
    // received is a running total: 500 after 500 is no progress and leaves the count alone.
    if (received > m_lastReceived) {
        m_stallCount = 0;
        m_lastReceived = received;
    }
}

void LegacyStallWatchdog::onTick()
{
    if (++m_stallCount < kStallTicks)
        return;
    // Stopped first, so the callback sees isActive() false and may start it again.
    stop();
    m_stalled();
}
