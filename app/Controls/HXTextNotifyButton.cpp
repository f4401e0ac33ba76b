/*
 * Draws the normal push button first and the dot over it; the setters store their value and
 * schedule a repaint.
 */
#include "Controls/HXTextNotifyButton.h"

#include "Controls/HXNotifyButton.h"

HXTextNotifyButton::HXTextNotifyButton(QWidget* parent) : HXButton(parent) {}

void HXTextNotifyButton::SetShowNotifyDot(bool shown)
{
    m_dotShown = shown;
    update();
}

void HXTextNotifyButton::SetNotifyDotPosition(QPoint position)
{
    m_dotPosition = position;
    update();
}

void HXTextNotifyButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!m_dotShown)
        return;
    // A negative coordinate, as in the default, selects the top right: x = 92 at 100 px width.
    const bool placed = m_dotPosition.x() >= 0 && m_dotPosition.y() >= 0;
    PaintNotifyDot(this, placed ? m_dotPosition : QPoint(width() - 8, 0));
}
