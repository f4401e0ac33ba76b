/*
 * Asks the widget's screen first, then the primary one; without either the rectangle is null.
 */
#include "Controls/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect AvailableScreenArea(const QWidget* widget)
{
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
