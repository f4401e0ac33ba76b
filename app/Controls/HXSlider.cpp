/*
 * Turns a press into a value by its position, then lets QSlider handle the same press.
 */
#include "Controls/HXSlider.h"

#include <QMouseEvent>

HXSlider::HXSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void HXSlider::SetHandleOffsets(int rightOffset, int leftOffset)
{
    m_rightOffset = rightOffset;
    m_leftOffset = leftOffset;
}

// Shifts x outwards in proportion to its distance from the middle. At width 200, range 0 to 100
// and offsets of 18, x = 50 becomes 41 and gives 20, while x = 0 gives -9. The width must not be
// 0.
int HXSlider::ValueAt(double x) const
{
    const double w = width();
    const double half = w * 0.5;
    double p = 0.0;
    if (half > x)
        p = x - (half - x) / half * m_leftOffset;
    else
        p = x + (x - half) / half * m_rightOffset;
    const double span = double(maximum()) - double(minimum());
    return int(minimum() + span * double(int(p)) / w);
}

void HXSlider::mousePressEvent(QMouseEvent* event)
{
    if (width() > 0) {
        setValue(ValueAt(event->localPos().x()));
        // setValue has clamped the result, so receivers get a value in range.
        emit sliderMoved(value());
    }
    QSlider::mousePressEvent(event);
}

void HXSlider::wheelEvent(QWheelEvent* event)
{
    // The page around the slider scrolls instead.
    event->ignore();
}

void HXSlider::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}
