#include "HXViews/CoreViews/DeviceCommandQueue.h"

#include <HXDevice/IHXDevice.h>

#include <QDebug>

#include <thread>
#include <vector>

struct DeviceCommandQueue::State {
    mutable std::mutex mutex;
    // The queue or the dispatcher is gone: nothing runs or replies any more. Set on the GUI
    // thread only, so a reply that saw it unset there runs with the page alive.
    bool closed = false;
    bool deviceGone = false;
    // A thread is draining the queue (it may be inside a call).
    bool draining = false;
    std::deque<Command> pending;
    // Valid while not closed: the dispatcher's destruction closes the queue under the lock.
    Dispatcher* dispatcher = nullptr;
    std::weak_ptr<IHXDevice> device;
};

DeviceCommandQueue::DeviceCommandQueue(QPointer<Dispatcher> dispatcher, std::weak_ptr<IHXDevice> device)
    : m_state(std::make_shared<State>())
{
    m_state->dispatcher = dispatcher.data();
    m_state->device = std::move(device);
    if (!m_state->dispatcher) {
        m_state->closed = true;
        return;
    }
    std::shared_ptr<State> state = m_state;
    m_dispatcherGone = QObject::connect(m_state->dispatcher, &QObject::destroyed, [state] {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->closed = true;
        state->dispatcher = nullptr;
        state->pending.clear();
    });
}

DeviceCommandQueue::~DeviceCommandQueue()
{
    QObject::disconnect(m_dispatcherGone);
    std::deque<Command> dropped;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->closed = true;
        m_state->dispatcher = nullptr;
        dropped.swap(m_state->pending);
    }
    // The dropped calls' captures are released here, outside the lock.
}

void DeviceCommandQueue::DeviceGone()
{
    std::deque<Command> failed;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->deviceGone = true;
        failed.swap(m_state->pending);
    }
    for (Command& command : failed)
        PostReply(m_state, std::move(command.receiver), std::move(command.fail));
}

int DeviceCommandQueue::Pending() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return static_cast<int>(m_state->pending.size());
}

bool DeviceCommandQueue::IsIdle() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return !m_state->draining && m_state->pending.empty();
}

void DeviceCommandQueue::LogThrown(const char* what)
{
    qWarning().noquote() << "device call failed:" << (what ? what : "unknown exception");
}

void DeviceCommandQueue::Enqueue(const QString& setting, Command command)
{
    command.setting = setting;
    bool startThread = false;
    bool failNow = false;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->closed)
            return;
        if (m_state->deviceGone) {
            failNow = true;
        } else {
            bool replaced = false;
            if (!setting.isEmpty()) {
                for (Command& queued : m_state->pending) {
                    if (queued.setting == setting) {
                        std::swap(queued, command);
                        replaced = true;
                        break;
                    }
                }
            }
            if (!replaced)
                m_state->pending.push_back(std::move(command));
            startThread = !m_state->draining;
            m_state->draining = true;
        }
    }
    if (failNow) {
        PostReply(m_state, std::move(command.receiver), std::move(command.fail));
        return;
    }
    // A replaced call (now in `command`) is released here without a reply.
    if (startThread) {
        // Not joined: the GUI thread never waits for a device. The thread holds the state and
        // ends when the queue is empty or closed.
        std::thread(&DeviceCommandQueue::Drain, m_state).detach();
    }
}

void DeviceCommandQueue::Drain(std::shared_ptr<State> state)
{
    for (;;) {
        Command command;
        std::shared_ptr<IHXDevice> device;
        std::vector<Command> failed;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->closed || state->pending.empty()) {
                state->draining = false;
                return;
            }
            command = std::move(state->pending.front());
            state->pending.pop_front();
            if (!state->deviceGone)
                device = state->device.lock();
            if (!device) {
                // Posted under the lock: a call queued meanwhile sees deviceGone and fails after
                // these, in the order the calls were made.
                state->deviceGone = true;
                PostReplyLocked(state, std::move(command.receiver), std::move(command.fail));
                for (Command& queued : state->pending) {
                    PostReplyLocked(state, std::move(queued.receiver), std::move(queued.fail));
                    failed.push_back(std::move(queued));
                }
                state->pending.clear();
            }
        }
        // The failed calls' captures are released here, outside the lock.
        if (!device)
            continue;
        std::function<void()> reply = command.run(device);
        // The page may be gone by now; the device is not held between calls.
        device.reset();
        PostReply(state, std::move(command.receiver), std::move(reply));
        // The work's captures go with the command, on this thread.
    }
}

void DeviceCommandQueue::PostReply(const std::shared_ptr<State>& state, QPointer<QObject> receiver,
                                   std::function<void()> reply)
{
    std::lock_guard<std::mutex> lock(state->mutex);
    PostReplyLocked(state, std::move(receiver), std::move(reply));
}

void DeviceCommandQueue::PostReplyLocked(const std::shared_ptr<State>& state, QPointer<QObject> receiver,
                                         std::function<void()> reply)
{
    if (state->closed || !reply)
        return;
    Dispatcher::post(state->dispatcher, [state, receiver, reply] {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->closed)
                return;
        }
        if (receiver)
            reply();
    });
}
