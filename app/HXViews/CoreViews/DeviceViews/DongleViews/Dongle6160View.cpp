/*
 * A dongle page without pictures: its image getters return null pixmaps and an empty path.
 */
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160View.h"

#include <HXDevice/Dongle6160.h>

// The base copies the pointer before the member moves it, as bases are initialised first.
Dongle6160View::Dongle6160View(std::shared_ptr<Dongle6160> device)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Dongle6160View"));
}

QPixmap Dongle6160View::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap Dongle6160View::GetDeviceImage()
{
    return QPixmap();
}

QString Dongle6160View::GetDeviceImagePath()
{
    return QString();
}
