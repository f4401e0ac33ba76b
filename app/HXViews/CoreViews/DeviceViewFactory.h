#pragma once
// The one place that knows which page class serves which device model: the device object is
// cast to its model class and the model's page is built around it, with the device's MAC
// address text where the model has one. GUI thread only.

#include <QString>

#include <memory>

class IEventTrack;
class IHXDevice;
class IHXDeviceView;

struct CreatedDeviceView {
    // Empty when the device's type has no page or the cast failed.
    std::shared_ptr<IHXDeviceView> view;
    QString mac;
};

namespace DeviceViewFactory {

// The tracker reports the models' own connection events (the 6154's Bluetooth connection).
CreatedDeviceView CreateDeviceView(const std::shared_ptr<IHXDevice>& device, IEventTrack& tracker);

} // namespace DeviceViewFactory
