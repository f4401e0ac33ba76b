/*
 * Gives a device class that inherits it a stream of partner records: the derived class pushes them
 * into the protected subscriber, and outside code receives them from the public observable, both
 * ends of one subject.
 */
#pragma once
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6154Types.h>
#include <HXRx/Subject.h>

// Changes of the 6154 headset's multipoint partners. Copies share the subject; a moved-from
// object has none and emits nothing.
class HXDEVICE_EXPORT Headphone6154EventSubject {
public:
    Headphone6154EventSubject() = default;
    Headphone6154EventSubject(const Headphone6154EventSubject&) = default;
    Headphone6154EventSubject& operator=(const Headphone6154EventSubject&) = default;
    // Spelled out because the declared destructor suppresses implicit moves; declaring these would
    // in turn delete the implicit copies, so those are defaulted too.
    Headphone6154EventSubject(Headphone6154EventSubject&&) noexcept = default;
    Headphone6154EventSubject& operator=(Headphone6154EventSubject&&) noexcept = default;
    virtual ~Headphone6154EventSubject() = default;

    hxrx::observable<Headphone6154Types::PartnerInfo> ConnectParterChangledObservable() const
    {
        return m_partner.get_observable();
    }

protected:
    // Protected, so outside code can listen but only derived classes can obtain the emitting end
    // here.
    hxrx::subscriber<Headphone6154Types::PartnerInfo> ConnectParterChangledSubscriber() const
    {
        return m_partner.get_subscriber();
    }

private:
    hxrx::subject<Headphone6154Types::PartnerInfo> m_partner;
};
