#include "UI/MainWindowServices/IMainWindowServices.h"

#include <QWidget>

QWidget* IMainWindowServices::topWindow()
{
    QWidget* window = mainWidget();
    if (window && window->isVisible())
        return window;
    return deviceSelectionWidget();
}
