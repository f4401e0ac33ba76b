/*
 * Hands work to the GUI thread through the dispatcher, with one mutex deciding whether a piece of
 * work starts or the gate closes first. Run waits on the shared condition until its work is done
 * or can no longer start; Post only queues.
 */
#include "HXViews/CoreViews/GuiThreadGate.h"

#include <QThread>

namespace {

// One waiting Run. The flags are guarded by the State mutex; exception is written before done is
// set under that mutex, so a waiter that sees done also sees it.
struct Call {
    bool started = false;
    bool done = false;
    std::exception_ptr exception;
};

} // namespace

GuiThreadGate::GuiThreadGate(QPointer<Dispatcher> dispatcher)
    : m_dispatcher(std::move(dispatcher)), m_guiThread(m_dispatcher ? m_dispatcher->thread() : nullptr),
      m_state(std::make_shared<State>())
{
}

GuiThreadGate::~GuiThreadGate()
{
    Close();
}

// The flag is set under the mutex so that no waiter can miss it between testing its condition and
// going to sleep.
void GuiThreadGate::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->closed = true;
    }
    m_state->changed.notify_all();
}

bool GuiThreadGate::IsClosed() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->closed;
}

bool GuiThreadGate::OnGuiThread() const
{
    return m_guiThread && QThread::currentThread() == m_guiThread;
}

bool GuiThreadGate::Run(const std::function<void()>& work)
{
    if (IsClosed() || !m_guiThread)
        return false;
    // Waiting here for queued work would block the very thread that has to run it.
    if (OnGuiThread()) {
        work();
        return true;
    }
    auto call = std::make_shared<Call>();
    std::shared_ptr<State> state = m_state;
    // The work is referenced, not copied: it stays valid because this caller waits until the
    // work has run, or returns only when the work can no longer start.
    const std::function<void()>* job = &work;
    // State and call are shared because the queued function may run after Run has returned and the
    // gate is destroyed; it then finds closed set and leaves job alone.
    Dispatcher::post(m_dispatcher.data(), [state, call, job] {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->closed)
                return;
            // Set under the same lock as the test of closed, so a waiter never gives up on work
            // that is about to use job.
            call->started = true;
        }
        try {
            (*job)();
        } catch (...) {
            call->exception = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            call->done = true;
        }
        state->changed.notify_all();
    });
    std::unique_lock<std::mutex> lock(state->mutex);
    // Closing ends the wait only for work not yet started; started work is waited for even then.
    state->changed.wait(lock, [&] { return call->done || (state->closed && !call->started); });
    if (!call->done)
        return false;
    if (call->exception)
        std::rethrow_exception(call->exception);
    return true;
}

void GuiThreadGate::Post(std::function<void()> work)
{
    if (IsClosed())
        return;
    std::shared_ptr<State> state = m_state;
    Dispatcher::post(m_dispatcher.data(), [state, work = std::move(work)] {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Checked again when the work's turn comes, as the gate may have closed since it was
            // queued.
            if (state->closed)
                return;
        }
        work();
    });
}
