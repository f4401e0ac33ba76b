/*
 * Passes presses to QSlider only while mouse input is enabled; otherwise they are ignored and go
 * on to the parent, as wheel events do.
 */
#include "Controls/HXSliderNoMouseEvent.h"

#include <QMouseEvent>
#include <QWheelEvent>

HXSliderNoMouseEvent::HXSliderNoMouseEvent(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void HXSliderNoMouseEvent::SetMouseEnabled(bool enabled)
{
    m_mouseEnabled = enabled;
}

void HXSliderNoMouseEvent::mousePressEvent(QMouseEvent* event)
{
    if (m_mouseEnabled)
        QSlider::mousePressEvent(event);
    else
        event->ignore();
}

void HXSliderNoMouseEvent::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void HXSliderNoMouseEvent::enterEvent(QEvent* event)
{
    QSlider::enterEvent(event);
    // The flag is read on entry, so switching it under the pointer changes the cursor only at the
    // next enter or leave.
    if (m_mouseEnabled)
        setCursor(Qt::PointingHandCursor);
}

void HXSliderNoMouseEvent::leaveEvent(QEvent* event)
{
    QSlider::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}
