/*
 * Builds a bare widget that carries nothing but an object name.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110ControlView.h"

Speakerphone5110ControlView::Speakerphone5110ControlView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Speakerphone5110ControlView"));
}
