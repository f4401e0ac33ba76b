#pragma once
// Posts the usage events to the event-log service from one network thread of its own, so that
// any thread may report, with or without an event loop: the record is built by the caller and
// handed over queued; the post never waits. The posts share one network manager on that thread;
// each reply is only logged ("mark event success" or "mark event fail") and freed. When the
// application quits, the posts still running are aborted (their failure is logged), the thread
// is stopped and joined, and later events are dropped.

#include "WebApi/EventRecord.h"

#include <atomic>

class QThread;
class EventPostWorker;

class EventPostThread {
public:
    // The one instance, made on first use and never freed; it needs the application object.
    static EventPostThread& Instance();

    void Post(EventRecord record);
    // Aborts the posts in flight and stops the thread; what is posted later is dropped. Runs when
    // the application is about to quit.
    void Shutdown();
    // Posts sent and not yet finished (tests and benchmarks wait on it).
    int InFlight() const { return m_inFlight.load(); }

private:
    EventPostThread();

    QThread* m_thread = nullptr;
    EventPostWorker* m_worker = nullptr;
    std::atomic<bool> m_closed{false};
    std::atomic<int> m_inFlight{0};
};
