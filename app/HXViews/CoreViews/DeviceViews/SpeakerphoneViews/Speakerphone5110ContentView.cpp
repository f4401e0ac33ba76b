/*
 * Fills the common device page with the 5110's product picture as soon as it is constructed.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110ContentView.h"

Speakerphone5110ContentView::Speakerphone5110ContentView(QWidget* parent) : BaseDeviceContentView(parent)
{
    setObjectName(QStringLiteral("Speakerphone5110ContentView"));
    SetDeviceImage(QString::fromLatin1(kProductImage), 3);
}
