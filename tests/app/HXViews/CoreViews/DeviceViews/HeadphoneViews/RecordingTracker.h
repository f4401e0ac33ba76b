/*
 * Records usage events in a list that tests read back. Track stores each value as text, and
 * readers get copies taken under the same mutex, so they can walk them while other threads go on
 * tracking. The product and device setters discard their input.
 */
#pragma once
// A usage tracker that keeps what it was given, for the headset pages' tests. Any thread.

#include "WebApi/IEventTrack.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <mutex>

namespace headsettest {

struct Tracked {
    int id = 0;
    int operation = 0;
    QString value;
    bool operator==(const Tracked& other) const
    {
        return id == other.id && operation == other.operation && value == other.value;
    }
};

class RecordingTracker : public IEventTrack {
public:
    void SetProductCode(QString) override {}
    void SetSn(QString) override {}
    void SetDeviceId(QString) override {}
    void SetMac(QString) override {}
    void Track(int eventId, int operation, QVariant value) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.append({eventId, operation, value.toString()});
    }
    QList<Tracked> Events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // Takes no lock itself: Events() locks, and std::mutex must not be locked twice by one thread.
    QList<Tracked> EventsOf(int id) const
    {
        QList<Tracked> of;
        for (const Tracked& event : Events())
            if (event.id == id)
                of.append(event);
        return of;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

private:
    mutable std::mutex m_mutex;
    QList<Tracked> m_events;
};

// Test failure messages name the event.
inline char* toString(const headsettest::Tracked& event)
{
    // Qt Test finds this overload through the argument's namespace and frees the result with
    // delete[], hence the qstrdup copy.
    return qstrdup(QStringLiteral("{%1, %2, \"%3\"}").arg(event.id).arg(event.operation).arg(event.value).toUtf8());
}

} // namespace headsettest
