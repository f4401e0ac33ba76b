#pragma once
// The desktop area a window is placed in: the available geometry of the screen the widget is
// on, else of the primary screen.

#include <QRect>

class QWidget;

QRect AvailableScreenArea(const QWidget* widget);
