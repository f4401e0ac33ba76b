/*
 * Keeps one channel per event type, looked up or made under m_mutex and handed out as a
 * shared_ptr, so that a caller goes on using it without the lock.
 */
#include <HXEventBus/EventBus.h>

EventBus::EventBus() = default;

EventBus::~EventBus()
{
    // The map is swapped out under the lock so that End(), which can wait for running calls, is
    // not called with m_mutex held.
    decltype(m_channels) channels;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        channels.swap(m_channels);
    }
    for (const auto& entry : channels)
        for (const auto& registration : *entry.second->Snapshot())
            registration->End();
}

EventBus& EventBus::Global()
{
    // Never destroyed: handlers may outlive static destruction order.
    static EventBus* bus = new EventBus;
    return *bus;
}

std::shared_ptr<hxeventbus::detail::Channel> EventBus::ChannelOf(std::type_index type, bool create) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_channels.find(type);
    if (found != m_channels.end())
        return found->second;
    if (!create)
        return nullptr;
    auto channel = std::make_shared<hxeventbus::detail::Channel>();
    m_channels.emplace(type, channel);
    return channel;
}
