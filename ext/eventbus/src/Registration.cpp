/*
 * Tracks which handler calls are running and ends registrations without cutting such a call short.
 * A call is bracketed by Enter() and Leave(), which record its thread; End() bars new calls, takes
 * the registration out of its channel and waits for the other threads. The channel replaces its
 * list on every change, so a snapshot already taken can still name an ended registration, and
 * Enter() is what turns that call away. Handles and handlers both finish in End().
 */
#include <HXEventBus/HandlerRegistration.h>
#include <HXEventBus/detail/Registration.h>

#include <algorithm>
#include <utility>

namespace hxeventbus {
namespace detail {

// The channel's list owns the registration, so the pointer back is weak: an owning one would keep
// both alive in a cycle.
RegistrationState::RegistrationState(HandlerBase* handler, const void* sender, std::weak_ptr<Channel> channel)
    : m_handler(handler), m_sender(sender), m_channel(std::move(channel))
{
}

bool RegistrationState::Enter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_active)
        return false;
    // One entry per call, not per thread: a handler entered again on the same thread is listed
    // twice, and Leave() takes out one entry at a time.
    m_running.push_back(std::this_thread::get_id());
    return true;
}

void RegistrationState::Leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find(m_running.begin(), m_running.end(), std::this_thread::get_id());
    if (it != m_running.end())
        m_running.erase(it);
    // End() waits only after clearing m_active, so while the registration is active there is
    // nobody to wake.
    if (!m_active)
        m_idle.notify_all();
}

void RegistrationState::End()
{
    {
        // The flag goes down first, so a publisher holding an older snapshot is refused from here
        // on. The lock is released before the channel takes its own, so the two are not held
        // together.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_active = false;
    }
    if (auto channel = m_channel.lock())
        channel->Remove(this);
    const auto self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m_mutex);
    // With threads A and B running, End() on A waits until B has left; with only A listed, even
    // twice, it returns at once. Waiting for its own thread would never finish.
    m_idle.wait(lock, [&] {
        return std::all_of(m_running.begin(), m_running.end(),
                           [&](const std::thread::id& id) { return id == self; });
    });
}

bool RegistrationState::IsActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_active;
}

Channel::Channel() : m_list(std::make_shared<const RegistrationList>()) {}

void Channel::Add(std::shared_ptr<RegistrationState> registration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The new list is built aside and then put in place, so a publisher walking the old one is not
    // disturbed.
    auto list = std::make_shared<RegistrationList>(*m_list);
    list->push_back(std::move(registration));
    m_list = std::move(list);
}

void Channel::Remove(const RegistrationState* registration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_list->begin(), m_list->end(),
                                    [&](const auto& entry) { return entry.get() == registration; });
    // Ending a registration twice gets here the second time, and the list stays as it is.
    if (found == m_list->end())
        return;
    auto list = std::make_shared<RegistrationList>();
    list->reserve(m_list->size() - 1);
    for (const auto& entry : *m_list)
        if (entry.get() != registration)
            list->push_back(entry);
    m_list = std::move(list);
}

std::shared_ptr<const RegistrationList> Channel::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_list;
}

std::size_t Channel::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_list->size();
}

HandlerBase::HandlerBase() = default;

HandlerBase::HandlerBase(const HandlerBase&) {}

HandlerBase& HandlerBase::operator=(const HandlerBase&)
{
    return *this;
}

HandlerBase::~HandlerBase()
{
    RemoveRegistrations();
}

void HandlerBase::RemoveRegistrations()
{
    // The list is taken out first, so End() waits without m_mutex and a running call can still use
    // Keep(). A second call finds an empty list, as when the derived destructor has already made
    // the first one.
    RegistrationList registrations;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        registrations.swap(m_registrations);
    }
    for (const auto& registration : registrations)
        registration->End();
}

void HandlerBase::Keep(std::shared_ptr<RegistrationState> registration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Registrations ended through their handles leave the list here.
    m_registrations.erase(std::remove_if(m_registrations.begin(), m_registrations.end(),
                                         [](const auto& entry) { return !entry->IsActive(); }),
                          m_registrations.end());
    m_registrations.push_back(std::move(registration));
}

} // namespace detail
} // namespace hxeventbus

HandlerRegistration::HandlerRegistration(std::shared_ptr<hxeventbus::detail::RegistrationState> state)
    : m_state(std::move(state))
{
}

void HandlerRegistration::Remove() const
{
    if (m_state)
        m_state->End();
}

bool HandlerRegistration::IsActive() const
{
    return m_state && m_state->IsActive();
}
