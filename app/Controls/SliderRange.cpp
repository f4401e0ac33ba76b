/*
 * Turns device values into slider positions by rounding them down to whole steps from the minimum.
 */
#include "Controls/SliderRange.h"

#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

long SliderRange::Snap(long value) const
{
    if (!Valid())
        return value;
    const long clamped = std::clamp(value, minimum, maximum);
    // Integer division drops the partial step: from 10 to 100 with step 20, 95 gives 10 + 85 / 20
    // * 20 = 90, and 100 itself is never reached.
    return minimum + (clamped - minimum) / step * step;
}

long SliderRange::AtPercent(int percent) const
{
    return Snap(minimum + (maximum - minimum) * percent / 100);
}

void SliderRange::Show(QSlider& slider, long value) const
{
    if (!Valid())
        return;
    const QSignalBlocker blocker(slider);
    slider.setRange(static_cast<int>(minimum), static_cast<int>(maximum));
    slider.setSingleStep(static_cast<int>(step));
    slider.setValue(static_cast<int>(Snap(value)));
}
