#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110View.h"

#include <HXDevice/Speakerphone5110.h>

Speakerphone5110View::Speakerphone5110View(std::shared_ptr<Speakerphone5110> device)
    : IHXDeviceView(device, IHXDeviceView::HiddenView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Speakerphone5110View"));
}

QPixmap Speakerphone5110View::GetDeviceMiniImage()
{
    return QPixmap();
}

QPixmap Speakerphone5110View::GetDeviceImage()
{
    return QPixmap();
}

QString Speakerphone5110View::GetDeviceImagePath()
{
    return QString();
}
