/*
 * Adds three event streams to a HID device: microphone availability, a changed Bluetooth device
 * and a failed connection. Each has one subject with two ends: listeners take the observable, and
 * whoever reports an event takes the subscriber.
 */
#include <HXDevice/IDongle.h>

IDongle::IDongle(std::shared_ptr<HXHidApiEx> hid) : IHXHidDevice(std::move(hid)) {}

IDongle::~IDongle() = default;

// Succeeds without doing anything, for dongles that need no separate step.
bool IDongle::OpenTransfer()
{
    return true;
}

std::string IDongle::Name()
{
    return IHXHidDevice::Name();
}

bool IDongle::IsCrashed()
{
    return false;
}

// IBtDevice subscribes here to pass the changes on to its own listeners.
hxrx::observable<bool> IDongle::MicrophoneAvailableChangedObservable() const
{
    return m_microphoneAvailable.get_observable();
}

hxrx::observable<BtDeviceChangedEvent> IDongle::ConnectDeviceChangedObservable() const
{
    return m_connectDeviceChanged.get_observable();
}

hxrx::observable<BtDeviceConnectFailedEvent> IDongle::BtDeviceConnectFailedObservable() const
{
    return m_connectFailed.get_observable();
}

hxrx::subscriber<bool> IDongle::MicrophoneAvailableSubscriber() const
{
    return m_microphoneAvailable.get_subscriber();
}

hxrx::subscriber<BtDeviceChangedEvent> IDongle::ConnectDeviceChangedSubscriber() const
{
    return m_connectDeviceChanged.get_subscriber();
}

hxrx::subscriber<BtDeviceConnectFailedEvent> IDongle::BtDeviceConnectFailedSubscriber() const
{
    return m_connectFailed.get_subscriber();
}
