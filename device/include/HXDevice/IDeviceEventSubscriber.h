#pragma once
#include <HXDevice/HardwareType.h>

// Receiver of the unsolicited events of one protocol; called on a dispatcher thread of the core.
template <typename E>
class IDeviceEventSubscriber {
public:
    virtual void OnDeviceEvent(const HardwareType::DeviceEvent<E>& event) = 0;

protected:
    IDeviceEventSubscriber() = default;
    IDeviceEventSubscriber(const IDeviceEventSubscriber&) = default;
    IDeviceEventSubscriber& operator=(const IDeviceEventSubscriber&) = default;
    ~IDeviceEventSubscriber() = default;
};
