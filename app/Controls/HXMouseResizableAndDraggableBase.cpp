/*
 * Splits the widget into a 3 by 3 grid of border bands and a middle. A hover move only picks the
 * cursor; a left press fixes the zone for the gesture, and moves then go to the base class for the
 * middle or to ResizeBy for an edge or corner.
 */
#include "Controls/HXMouseResizableAndDraggableBase.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

// A pressed-zone code; among hover codes the same 22 means the bottom right corner, so the two
// kinds must not be mixed.
constexpr int kMiddleZone = 22;

bool OnLeftEdge(int zone)
{
    return zone == 21 || zone == 11 || zone == 31;
}
bool OnRightEdge(int zone)
{
    return zone == 23 || zone == 13 || zone == 33;
}
bool OnTopEdge(int zone)
{
    return zone == 12 || zone == 11 || zone == 13;
}
bool OnBottomEdge(int zone)
{
    return zone == 32 || zone == 31 || zone == 33;
}

} // namespace

HXMouseResizableAndDraggableBase::HXMouseResizableAndDraggableBase(QWidget* parent)
    : HXMouseDraggableBase(parent)
{
    // Without tracking, moves arrive only while a button is held and the hover cursors would not
    // change.
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::ArrowCursor);
    setWindowFlags(Qt::FramelessWindowHint);
}

// For a width of 100, x 0 to 4 is the left band and 96 to 99 the right. The top right corner is 3
// + 10 = 13 when pressed and 3 - 1 = 2 when hovering.
int HXMouseResizableAndDraggableBase::HitZone(const QPoint& position, const QSize& size, bool pressed)
{
    int column = 2;
    if (position.x() < 5)
        column = 1;
    else if (position.x() > size.width() - 5)
        column = 3;
    int row = pressed ? 20 : 9;
    if (position.y() < 5)
        row = pressed ? 10 : -1;
    else if (position.y() > size.height() - 5)
        row = pressed ? 30 : 19;
    return column + row;
}

Qt::CursorShape HXMouseResizableAndDraggableBase::HoverCursor(int hoverZone)
{
    switch (hoverZone) {
    case 0:
    case 22:
        return Qt::SizeFDiagCursor;
    case 1:
    case 21:
        return Qt::SizeVerCursor;
    case 2:
    case 20:
        return Qt::SizeBDiagCursor;
    case 10:
    case 12:
        return Qt::SizeHorCursor;
    default:
        return Qt::OpenHandCursor;
    }
}

void HXMouseResizableAndDraggableBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_resizing = true;
    m_lastGlobal = event->globalPos();
    m_pressZone = HitZone(event->pos(), size(), true);
    // Called for edges too, so releaseMouseEvent also follows a resize.
    HXMouseDraggableBase::mousePressEvent(event);
}

void HXMouseResizableAndDraggableBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_resizing) {
        setCursor(HoverCursor(HitZone(event->pos(), size(), false)));
        return;
    }
    if (m_pressZone == kMiddleZone) {
        HXMouseDraggableBase::mouseMoveEvent(event);
        return;
    }
    // Passes the step since the previous event, because ResizeBy adds to the current geometry.
    ResizeBy(event->globalPos() - m_lastGlobal);
    m_lastGlobal = event->globalPos();
}

void HXMouseResizableAndDraggableBase::ResizeBy(const QPoint& delta)
{
    QRect r = geometry();
    int dx = delta.x();
    int dy = delta.y();
    const QSize minimum = minimumSize();
    if (OnLeftEdge(m_pressZone)) {
        // QRect's right() is left + width - 1, hence the + 1. From 10 to 109 with a minimum of 60,
        // a dx of 50 would leave 50, so the step is dropped whole, not shortened.
        if (r.right() - (r.left() + dx) + 1 < minimum.width())
            dx = 0;
        r.setLeft(r.left() + dx);
    }
    if (OnRightEdge(m_pressZone)) {
        if (r.right() + dx - r.left() + 1 < minimum.width())
            dx = 0;
        r.setRight(r.right() + dx);
    }
    if (OnTopEdge(m_pressZone)) {
        if (r.bottom() - (r.top() + dy) + 1 < minimum.height())
            dy = 0;
        r.setTop(r.top() + dy);
    }
    if (OnBottomEdge(m_pressZone)) {
        if (r.bottom() + dy - r.top() + 1 < minimum.height())
            dy = 0;
        r.setBottom(r.bottom() + dy);
    }
    // Within the parent: its last column and row are the limits.
    if (const QWidget* parent = parentWidget()) {
        r.setLeft(std::max(r.left(), 0));
        r.setTop(std::max(r.top(), 0));
        r.setRight(std::min(r.right(), parent->width() - 1));
        r.setBottom(std::min(r.bottom(), parent->height() - 1));
    }
    setGeometry(r);
    emit resizeChangeEvent(r);
}

void HXMouseResizableAndDraggableBase::mouseReleaseEvent(QMouseEvent* event)
{
    m_resizing = false;
    QGuiApplication::restoreOverrideCursor();
    HXMouseDraggableBase::mouseReleaseEvent(event);
}
