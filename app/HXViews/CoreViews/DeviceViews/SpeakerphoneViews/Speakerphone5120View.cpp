/*
 * Presents the device as a view of the firmware-only kind, with null pictures and an empty image
 * path.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120View.h"

#include <HXDevice/SpeakerDevice5120.h>

// The base gets its copy before the pointer is moved into the member.
Speakerphone5120View::Speakerphone5120View(std::shared_ptr<SpeakerDevice5120> device)
    : IHXDeviceView(device, IHXDeviceView::FirmwareOnlyView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Speakerphone5120View"));
}

QPixmap Speakerphone5120View::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap Speakerphone5120View::GetDeviceImage()
{
    return QPixmap();
}

QString Speakerphone5120View::GetDeviceImagePath()
{
    return QString();
}
