#pragma once
// Records a signal's arguments on the test's thread: the connection is queued, so a service
// thread's emission lands in the list only while the test processes events (QTRY_*), and the
// test never reads a list another thread is writing.

#include <QList>
#include <QObject>

#include <tuple>

template <typename... Args>
class QueuedSignalLog : public QObject {
public:
    template <typename Sender, typename Signal>
    QueuedSignalLog(Sender* sender, Signal signal)
    {
        connect(sender, signal, this, [this](Args... args) { m_calls.append(std::make_tuple(args...)); },
                Qt::QueuedConnection);
    }

    int Count() const { return m_calls.size(); }
    const std::tuple<Args...>& At(int index) const { return m_calls.at(index); }

private:
    QList<std::tuple<Args...>> m_calls;
};
