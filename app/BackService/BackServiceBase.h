#pragma once
// A thread that runs one step of work at a fixed interval until the step says it is done or the
// owner stops it, and that can be asked to run its step at the next tick. Ticks fall every
// 100 ms; a step runs at the first tick after a trigger, otherwise once the interval has passed
// since the previous step ended. Between steps the thread sleeps to the tick of the next step,
// woken by a trigger or a stop, not at every tick. A new service starts with a trigger pending, so its first step
// runs at the first tick. Results leave the thread as queued signals of the derived services.
//
// Start, Trigger and Stop are called on the owner's thread. A derived service calls StopAndWait()
// first thing in its destructor, so that no step of it runs while its members go.

#include "BackService/linux/TickWaiter.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <mutex>

class BackServiceBase : public QThread {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;

    explicit BackServiceBase(QObject* parent = nullptr);
    // Stops the thread and waits for it without limit.
    ~BackServiceBase() override;
    BackServiceBase(const BackServiceBase&) = delete;
    BackServiceBase& operator=(const BackServiceBase&) = delete;

    // The time between two steps, in seconds (10 ms before the first call: a step every tick).
    void SetInterval(int seconds);
    qint64 IntervalMs() const { return m_intervalMs.load(); }

    // Starts the thread when the service is stopped; does nothing while it runs. The trigger flag
    // stays as it is.
    void Start();
    // The step runs at the next tick instead of waiting for the interval.
    void Trigger();
    // Ends the loop and returns once it has ended: at once while it waits for a tick, after the
    // running step otherwise. Called on the service thread itself it only asks the loop to end.
    void Stop();

    bool IsStopped() const { return m_stopped.load(); }

protected:
    void run() override;
    // One step: true to keep running, false when done. The base step is done at once.
    virtual bool DoService();
    // Stop, then wait for the thread to finish.
    void StopAndWait();

private:
    // Sleeps until deadlineMs on the loop's clock or a wake; false when the service was stopped.
    bool WaitUntil(qint64 deadlineMs);
    // After a step: true to go on (the step asked for it or a trigger came meanwhile); otherwise
    // marks the service stopped.
    bool ContinueAfterStep(bool keepRunning);

    std::atomic<qint64> m_intervalMs{10};
    std::atomic<bool> m_stopped{true};
    std::atomic<bool> m_triggered{true};
    // Held by the thread for the whole loop; Stop takes it to wait for the loop's end.
    std::mutex m_runLock;
    // Orders the loop's end decision against Start and Trigger.
    std::mutex m_controlLock;
    // The loop waits on it; Stop and Trigger wake it.
    TickWaiter m_wake;
    // The loop's clock, restarted at each countdown; used on the service thread only.
    QElapsedTimer m_clock;
};
