#include "Controls/framelessBtn.h"

#include <QMouseEvent>

framelessBtn::framelessBtn(QWidget* parent) : QPushButton(parent) {}

void framelessBtn::mouseMoveEvent(QMouseEvent* event)
{
    // Accepted and dropped: the dialog under the button never sees the move.
    event->accept();
}
