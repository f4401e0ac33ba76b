#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5102View.h"

#include <HXDevice/BtDevice5102.h>

Speakerphone5102View::Speakerphone5102View(std::shared_ptr<BtDevice5102> device)
    : IHXDeviceView(device, IHXDeviceView::HiddenView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Speakerphone5102View"));
}

QPixmap Speakerphone5102View::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap Speakerphone5102View::GetDeviceImage()
{
    return QPixmap();
}

QString Speakerphone5102View::GetDeviceImagePath()
{
    return QString();
}
