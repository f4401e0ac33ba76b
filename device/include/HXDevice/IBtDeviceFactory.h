#pragma once
#include <memory>

class IBtDevice;
class IDongle;

// Builds the device object of the device that just connected to a dongle.
class IBtDeviceFactory {
public:
    virtual ~IBtDeviceFactory() = default;
    // Empty when the connected device is of no known family.
    virtual std::shared_ptr<IBtDevice> Create(std::weak_ptr<IDongle> dongle) = 0;
};
