/*
 * Copies the identity out of the device as plain strings on one thread and delivers it on another,
 * so the delivering side never touches the device.
 */
#include "HXViews/CoreViews/DeviceViews/DeviceIdentity.h"

#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/IHXDevice.h>

DeviceIdentity DeviceIdentity::Read(IHXDevice& device)
{
    DeviceIdentity identity;
    identity.name = QString::fromStdString(device.Name());
    identity.productCode = QString::fromStdString(device.ProductCode());
    identity.firmwareVersion = QString::fromStdString(device.FirmwareVersion());
    identity.serialNumber = QString::fromStdString(device.SN());
    return identity;
}

void DeviceIdentity::HandTo(const std::weak_ptr<IEventTrack>& tracker,
                            const QPointer<SimpleFirmwareInfoView>& firmware) const
{
    // The lock keeps the tracker alive for the call; a tracker already gone is skipped, and the
    // firmware page is still served.
    if (const std::shared_ptr<IEventTrack> track = tracker.lock())
        track->SetSn(serialNumber);
    if (firmware)
        firmware->SetDeviceInfo(name, productCode, firmwareVersion, serialNumber, mac);
}
