/*
 * Presents two speakerphone models through one class: the device name decides which mini picture
 * is loaded, while the large picture and its path stay empty.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5102View.h"

#include <HXDevice/BtDevice5102.h>

namespace {

const char* const kMini5102 = ":/Images/Images/Common/DeviceImage/Speakerphone5102/DeviceSelectImageMini@3x.png";
const char* const kMini5104 = ":/Images/Images/Common/DeviceImage/Speakerphone5104/DeviceSelectImageMini@3x.png";

} // namespace

Speakerphone5102View::Speakerphone5102View(std::shared_ptr<BtDevice5102> device)
    : IHXDeviceView(std::move(device), IHXDeviceView::HiddenView, nullptr)
{
    setObjectName(QStringLiteral("Speakerphone5102View"));
}

QString Speakerphone5102View::GetDeviceMiniImagePath() const
{
    // The name is asked for at each call; the match is case-sensitive and the mark may stand
    // anywhere in the name.
    return QString::fromLatin1(GetDeviceName().contains(QLatin1String(k5104NameMark)) ? kMini5104 : kMini5102);
}

QPixmap Speakerphone5102View::GetDeviceMiniImage()
{
    return QPixmap(GetDeviceMiniImagePath());
}

QPixmap Speakerphone5102View::GetDeviceImage()
{
    return QPixmap();
}

QString Speakerphone5102View::GetDeviceImagePath()
{
    return QString();
}
