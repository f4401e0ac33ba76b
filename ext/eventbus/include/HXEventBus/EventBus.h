#pragma once
// A publish/subscribe bus for event models (classes derived from Event). A publish calls the
// handlers registered for the event's exact type that are present when it starts and still
// registered when their turn comes, in registration order, synchronously on the publisher's
// thread. Every handler is called, also after one has set the cancel flag; the publisher reads
// the flag afterwards. An exception from a handler ends the publish and reaches the publisher.

#include <HXEventBus/Event.h>
#include <HXEventBus/EventHandler.h>
#include <HXEventBus/HXEventBusExport.h>
#include <HXEventBus/HandlerRegistration.h>
#include <HXEventBus/detail/Registration.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

class HXEVENTBUS_EXPORT EventBus {
public:
    EventBus();
    // Ends every registration still present.
    ~EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // The program's bus; never destroyed.
    static EventBus& Global();

    // Registers the handler for events of type T; with a sender, only events of that sender
    // reach it. The registration ends with the handler, or earlier through the handle.
    template <typename T>
    HandlerRegistration AddHandler(EventHandler<T>& handler, const void* sender = nullptr)
    {
        static_assert(std::is_base_of_v<Event, T>, "event models derive from Event");
        auto channel = ChannelOf(typeid(T), true);
        auto state = std::make_shared<hxeventbus::detail::RegistrationState>(&handler, sender, channel);
        handler.Keep(state);
        channel->Add(state);
        return HandlerRegistration(state);
    }

    template <typename T>
    void Publish(T& event)
    {
        static_assert(std::is_base_of_v<Event, T>, "event models derive from Event");
        const auto channel = ChannelOf(typeid(T), false);
        if (!channel)
            return;
        const auto registrations = channel->Snapshot();
        for (const auto& registration : *registrations) {
            if (!registration->Accepts(event.Sender()) || !registration->Enter())
                continue;
            CallGuard guard{*registration};
            static_cast<EventHandler<T>*>(registration->Handler())->onEvent(event);
        }
    }

    // Active registrations for events of type T.
    template <typename T>
    std::size_t HandlerCount() const
    {
        const auto channel = ChannelOf(typeid(T), false);
        return channel ? channel->Count() : 0;
    }

private:
    struct CallGuard {
        hxeventbus::detail::RegistrationState& registration;
        ~CallGuard() { registration.Leave(); }
    };

    std::shared_ptr<hxeventbus::detail::Channel> ChannelOf(std::type_index type, bool create) const;

    mutable std::mutex m_mutex;
    mutable std::unordered_map<std::type_index, std::shared_ptr<hxeventbus::detail::Channel>> m_channels;
};
