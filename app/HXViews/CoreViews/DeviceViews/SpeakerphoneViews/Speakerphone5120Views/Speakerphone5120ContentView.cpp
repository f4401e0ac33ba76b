/*
 * Adds nothing but an object name to the common device page it derives from.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120ContentView.h"

Speakerphone5120ContentView::Speakerphone5120ContentView(QWidget* parent) : BaseDeviceContentView(parent)
{
    setObjectName(QStringLiteral("Speakerphone5120ContentView"));
}
