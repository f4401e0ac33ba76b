/*
 * Ties a device view to its WirelessMicDevice5126, with arrows off and empty images and image
 * path.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126RxView.h"

#include <HXDevice/WirelessMicDevice5126.h>

// The base is initialised first and takes device before std::move empties it into m_typedDevice.
WirelessMic5126RxView::WirelessMic5126RxView(std::shared_ptr<WirelessMicDevice5126> device)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("WirelessMic5126RxView"));
    SetArrowsEnabled(false);
}

QPixmap WirelessMic5126RxView::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap WirelessMic5126RxView::GetDeviceImage()
{
    return QPixmap();
}

QString WirelessMic5126RxView::GetDeviceImagePath()
{
    return QString();
}
