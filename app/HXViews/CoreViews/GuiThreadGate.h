#pragma once
// Runs work on the GUI thread for callers on other threads. The waiting form is what a blocking
// queued call would be, except that the wait ends when the gate closes: an owner destroyed on the
// GUI thread closes its gate first and never waits for a device thread that waits for the GUI.
// Work that has not started when the gate closes is dropped; work that has started is waited for.

#include "Common/Dispatcher.h"

#include <QPointer>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

class GuiThreadGate {
public:
    // The dispatcher lives on the GUI thread; take the gate's copy on that thread.
    explicit GuiThreadGate(QPointer<Dispatcher> dispatcher);
    ~GuiThreadGate();
    GuiThreadGate(const GuiThreadGate&) = delete;
    GuiThreadGate& operator=(const GuiThreadGate&) = delete;

    // Wakes every waiting caller; later calls do nothing. Call it on the GUI thread.
    void Close();
    bool IsClosed() const;
    bool OnGuiThread() const;

    // Runs work on the GUI thread (directly when called there) and waits for it. False when the
    // gate is closed or closes before the work starts; an exception of the work is raised here.
    bool Run(const std::function<void()>& work);
    // Queues work to the GUI thread without waiting; dropped when the gate is closed by then.
    void Post(std::function<void()> work);

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
    };

    QPointer<Dispatcher> m_dispatcher;
    QThread* m_guiThread;
    std::shared_ptr<State> m_state;
};
