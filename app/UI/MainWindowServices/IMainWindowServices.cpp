/*
 * Supplies defaults for windows that do not override the control-centre queries, and picks the
 * parent for modal tips.
 */
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <QWidget>

QWidget* IMainWindowServices::topWindow()
{
    // A null main widget also falls through to the device-selection view.
    QWidget* window = mainWidget();
    if (window && window->isVisible())
        return window;
    return deviceSelectionWidget();
}

bool IMainWindowServices::hasDeviceConnectedChanged() const
{
    return false;
}

void IMainWindowServices::setDeviceConnectedChanged(bool) {}

bool IMainWindowServices::controlCenterHasDeviceView() const
{
    return false;
}
