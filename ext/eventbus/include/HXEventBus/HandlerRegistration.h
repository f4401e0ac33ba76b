#pragma once
// Handle of one registration of a handler on the bus. Copies refer to the same registration;
// dropping the handle does not end it (the handler's destruction does, or Remove()).

#include <HXEventBus/HXEventBusExport.h>
#include <HXEventBus/detail/Registration.h>

#include <memory>

class HXEVENTBUS_EXPORT HandlerRegistration {
public:
    HandlerRegistration() = default;
    explicit HandlerRegistration(std::shared_ptr<hxeventbus::detail::RegistrationState> state);

    // Ends the registration: no call of the handler starts afterwards, and Remove() returns once
    // no call of it through this registration runs on another thread. Called from inside that
    // call it returns at once. A handler must not wait on a thread that may remove it.
    void Remove() const;
    bool IsActive() const;

private:
    std::shared_ptr<hxeventbus::detail::RegistrationState> m_state;
};
