#pragma once
// Internals of the event bus: one registration (handler, sender filter, the calls running now)
// and the channel of one event type (its registrations in order, copied on change so that a
// publish walks a fixed list).

#include <HXEventBus/HXEventBusExport.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace hxeventbus {
namespace detail {

class HandlerBase;
class Channel;

class HXEVENTBUS_EXPORT RegistrationState {
public:
    RegistrationState(HandlerBase* handler, const void* sender, std::weak_ptr<Channel> channel);
    RegistrationState(const RegistrationState&) = delete;
    RegistrationState& operator=(const RegistrationState&) = delete;

    // True when an event of this sender reaches the handler (no filter takes every sender).
    bool Accepts(const void* sender) const { return !m_sender || m_sender == sender; }
    HandlerBase* Handler() const { return m_handler; }

    // Counts a call on this thread as running; false once the registration has ended.
    bool Enter();
    void Leave();

    // Ends the registration: no call starts afterwards; returns once no call runs on another
    // thread (calls on this thread, the caller's own, are not waited for).
    void End();
    bool IsActive() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    bool m_active = true;
    std::vector<std::thread::id> m_running;
    HandlerBase* const m_handler;
    const void* const m_sender;
    const std::weak_ptr<Channel> m_channel;
};

using RegistrationList = std::vector<std::shared_ptr<RegistrationState>>;

class HXEVENTBUS_EXPORT Channel {
public:
    Channel();
    void Add(std::shared_ptr<RegistrationState> registration);
    void Remove(const RegistrationState* registration);
    // The registrations present now, in registration order; later changes make a new list.
    std::shared_ptr<const RegistrationList> Snapshot() const;
    std::size_t Count() const;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const RegistrationList> m_list;
};

// Non-template part of EventHandler<T>: the handler's registrations, ended with it.
class HXEVENTBUS_EXPORT HandlerBase {
public:
    // Ends every registration of this handler, waiting for its calls on other threads.
    void RemoveRegistrations();
    // Keeps a new registration so that it ends with the handler.
    void Keep(std::shared_ptr<RegistrationState> registration);

protected:
    HandlerBase();
    // A copy of a handler has no registrations of its own.
    HandlerBase(const HandlerBase&);
    HandlerBase& operator=(const HandlerBase&);
    ~HandlerBase();

private:
    std::mutex m_mutex;
    RegistrationList m_registrations;
};

} // namespace detail
} // namespace hxeventbus
