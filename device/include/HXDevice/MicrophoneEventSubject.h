#pragma once
#include <HXDevice/HXDeviceExport.h>
#include <HXRx/Subject.h>

// Microphone availability (an audio link exists) and microphone state (true: on, false: muted).
// Copies share both subjects; a moved-from object has none and emits nothing.
class HXDEVICE_EXPORT MicrophoneEventSubject {
public:
    MicrophoneEventSubject() = default;
    MicrophoneEventSubject(const MicrophoneEventSubject&) = default;
    MicrophoneEventSubject& operator=(const MicrophoneEventSubject&) = default;
    MicrophoneEventSubject(MicrophoneEventSubject&&) noexcept = default;
    MicrophoneEventSubject& operator=(MicrophoneEventSubject&&) noexcept = default;
    virtual ~MicrophoneEventSubject() = default;

    hxrx::observable<bool> MicrophoneAvailableChangedObservable() const
    {
        return m_microphoneAvailable.get_observable();
    }
    hxrx::observable<bool> MicrophoneStateChangledObservable() const
    {
        return m_microphoneState.get_observable();
    }

protected:
    hxrx::subscriber<bool> MicrophoneAvailableChangedSubscriber() const
    {
        return m_microphoneAvailable.get_subscriber();
    }
    hxrx::subscriber<bool> MicrophoneStateChangledSubscriber() const
    {
        return m_microphoneState.get_subscriber();
    }

private:
    hxrx::subject<bool> m_microphoneAvailable;
    hxrx::subject<bool> m_microphoneState;
};
