/*
 * Ties a device view to its WirelessMicDevice5126, with arrows off and empty images and image
 * path.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126TxView.h"

#include <HXDevice/WirelessMicDevice5126.h>

// The base is initialised first and takes device before std::move empties it into m_typedDevice.
WirelessMic5126TxView::WirelessMic5126TxView(std::shared_ptr<WirelessMicDevice5126> device)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("WirelessMic5126TxView"));
    SetArrowsEnabled(false);
}

QPixmap WirelessMic5126TxView::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap WirelessMic5126TxView::GetDeviceImage()
{
    return QPixmap();
}

QString WirelessMic5126TxView::GetDeviceImagePath()
{
    return QString();
}
