/*
 * Copies four identity strings from the device, one call each, into a plain value of QStrings,
 * decoding the bytes as UTF-8.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraIdentity.h"

#include <HXDevice/IHXDevice.h>

CameraIdentity CameraIdentity::Read(IHXDevice& device)
{
    CameraIdentity identity;
    identity.name = QString::fromStdString(device.Name());
    identity.productCode = QString::fromStdString(device.ProductCode());
    identity.firmwareVersion = QString::fromStdString(device.FirmwareVersion());
    identity.serialNumber = QString::fromStdString(device.SN());
    return identity;
}
