/*
 * Paints the usual tool button first and then, while the flag is set, a dot over it; the setters
 * store their value and schedule a repaint through update().
 */
#include "UI/MainWindow/HXNotifyToolButton.h"

#include <QPainter>

HXNotifyToolButton::HXNotifyToolButton(QWidget* parent) : QToolButton(parent) {}

QRect HXNotifyToolButton::notifyDotRect() const
{
    // At a width of 40 the dot spans x 20 to 27; it follows the right edge when the button is
    // resized.
    return QRect(QPoint(width() - 20, 13), QPoint(width() - 13, 20));
}

void HXNotifyToolButton::SetShowNotifyDot(bool shown)
{
    m_showDot = shown;
    update();
}

void HXNotifyToolButton::SetNotifyDotPosition(QPoint position)
{
    m_dotPosition = position;
    update();
}

void HXNotifyToolButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!m_showDot)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(235, 79, 0));
    painter.setPen(QPen(QColor(34, 34, 34, 0), 0));
    // QRect(p1, p2) spans both corners: 8 x 8 pixels.
    painter.drawEllipse(notifyDotRect());
}
