/*
 * Starts as a hidden top-level frame of 800 x 600 and becomes a dark overlay once attached to a
 * window.
 */
#include "Controls/MaskWin.h"

MaskWin::MaskWin(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName("MaskWin");
    setFixedSize(800, 600);
    hide();
}

void MaskWin::attachTo(QWidget* window)
{
    if (!window)
        return;
    // Reparenting also hides the widget, so whoever attaches it must show it afterwards.
    setParent(window);
    setStyleSheet("#MaskWin{      border-radius: 1px;     background-color: rgba(0, 0, 0, 100);}");
    raise();
    setFixedSize(window->size());
}
