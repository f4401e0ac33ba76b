/*
 * Adds nothing but an object name to the common device page it derives from.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120SettingView.h"

Speakerphone5120SettingView::Speakerphone5120SettingView(QWidget* parent) : BaseDeviceContentView(parent)
{
    setObjectName(QStringLiteral("Speakerphone5120SettingView"));
}
