#pragma once
// Base of an object that handles events of model T: the bus calls onEvent for every event of
// that type published while a registration of the handler (EventBus::AddHandler) is active.
// The registrations end with the handler object at the latest.
//
// The base's destructor runs after the derived class is gone: a handler that can be called on
// another thread calls RemoveRegistrations() first in its own destructor.

#include <HXEventBus/detail/Registration.h>

template <typename T>
class EventHandler : public hxeventbus::detail::HandlerBase {
public:
    // Called on the publisher's thread; may set the event's cancel flag.
    virtual void onEvent(T& event) = 0;

protected:
    EventHandler() = default;
    EventHandler(const EventHandler&) = default;
    EventHandler& operator=(const EventHandler&) = default;
    virtual ~EventHandler() = default;
};
