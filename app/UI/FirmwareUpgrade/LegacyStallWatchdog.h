#pragma once
// The download watchdog of the legacy dialogs: while it runs it ticks every watchdogTickMs,
// and ten ticks in a row without new bytes stop it and call stalled.

#include <QTimer>

#include <functional>

class LegacyStallWatchdog {
public:
    // stalled runs in context's thread and never after context is gone.
    LegacyStallWatchdog(QObject* context, std::function<void()> stalled);

    // Starts counting from nothing received.
    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    // A progress report: bytes beyond the last report start the count anew.
    void noteReceived(qint64 received);

private:
    void onTick();

    QTimer m_timer;
    int m_stallCount = 0;
    qint64 m_lastReceived = 0;
    std::function<void()> m_stalled;
};
