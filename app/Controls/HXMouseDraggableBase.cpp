/*
 * A left press stores the grab point and the movement limits, moves reposition the widget and emit
 * its place, and a left release ends the drag.
 */
#include "Controls/HXMouseDraggableBase.h"

#include <QMouseEvent>

#include <algorithm>

HXMouseDraggableBase::HXMouseDraggableBase(QWidget* parent) : HXWidgetBase(parent) {}

void HXMouseDraggableBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_grabOffset = event->globalPos() - frameGeometry().topLeft();
    const QWidget* parent = parentWidget();
    m_largestX = (parent ? parent->width() : 0) - width();
    m_largestY = (parent ? parent->height() : 0) - height();
}

void HXMouseDraggableBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // With the parent at global x 100, the widget at 20 and a grab at 5, the offset is 105; at
    // local 12, 100 + 20 + 12 - 105 gives 27 in parent coordinates.
    QPoint topLeft = mapToGlobal(event->pos() - m_grabOffset);
    topLeft.setX(std::min(std::max(topLeft.x(), 0), m_largestX));
    topLeft.setY(std::min(std::max(topLeft.y(), 0), m_largestY));
    move(topLeft);
    emit posChangeEvent(topLeft);
}

void HXMouseDraggableBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging)
        emit releaseMouseEvent();
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
