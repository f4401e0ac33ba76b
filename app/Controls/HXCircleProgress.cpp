/*
 * Stores a clamped percentage and repaints from it, with the pie first and the outline over it.
 */
#include "Controls/HXCircleProgress.h"

#include <QPainter>

#include <algorithm>

HXCircleProgress::HXCircleProgress(QWidget* parent) : QWidget(parent) {}

void HXCircleProgress::SetPercentage(int percentage)
{
    m_percentage = std::clamp(percentage, 0, 100);
    update();
}

void HXCircleProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    QPen pen(QColor(255, 255, 255, 255));
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(255, 255, 255), Qt::SolidPattern));
    // Qt counts sixteenths of a degree from 3 o'clock, so the start of 1440 is 12 o'clock; 25
    // percent spans 1440 as well and ends at 9 o'clock.
    const int span = int(m_percentage / 100.0 * 360.0 * 16.0);
    // A pie of no span would still draw its radius.
    if (span != 0)
        painter.drawPie(QRectF(1.0, 1.0, w - 2, h - 2), 1440, span);
    painter.setBrush(QBrush(QColor(255, 255, 255, 0)));
    painter.drawEllipse(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)));
}
