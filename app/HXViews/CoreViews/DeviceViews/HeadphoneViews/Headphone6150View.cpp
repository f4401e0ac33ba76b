/*
 * Supplies the constructor and image getters of a device view; the getters return empty values.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150View.h"

#include <HXDevice/BtDevice6150.h>

// The base is initialised before the member, so it gets its pointer before device is moved from.
Headphone6150View::Headphone6150View(std::shared_ptr<BtDevice6150> device)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Headphone6150View"));
}

QPixmap Headphone6150View::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap Headphone6150View::GetDeviceImage()
{
    return QPixmap();
}

QString Headphone6150View::GetDeviceImagePath()
{
    return QString();
}
