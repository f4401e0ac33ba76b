/*
 * Hands the headset to the base view as an ordinary view without a parent and keeps a typed
 * pointer to it; the image getters return empty values.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154View.h"

#include <HXDevice/Headphone6154.h>

Headphone6154View::Headphone6154View(std::shared_ptr<Headphone6154> device)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Headphone6154View"));
}

QPixmap Headphone6154View::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap Headphone6154View::GetDeviceImage()
{
    return QPixmap();
}

QString Headphone6154View::GetDeviceImagePath()
{
    return QString();
}
