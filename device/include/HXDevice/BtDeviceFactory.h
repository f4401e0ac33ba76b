#pragma once
// Chooses the device object of the device connected to a dongle by its Bluetooth name.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IBtDeviceFactory.h>

#include <memory>
#include <string>

class HXDEVICE_EXPORT BtDeviceFactory : public IBtDeviceFactory {
public:
    // Built but not opened; empty when the dongle is gone, nothing is connected or the name
    // matches no family.
    std::shared_ptr<IBtDevice> Create(std::weak_ptr<IDongle> dongle) override;
};
