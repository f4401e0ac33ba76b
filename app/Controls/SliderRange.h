#pragma once
// A device control's range as its slider and value label show it: the slider counts in the
// control's own units from the minimum to the maximum, and a value the control takes is a whole
// number of steps from the minimum. The label shows the slider's value, so both always tell the
// same value in the device's range.

#include <climits>

class QSlider;

struct SliderRange {
    long minimum = 0;
    long maximum = 0;
    long step = 1;

    // A range a slider can show: a positive step, minimum not above maximum, both in int.
    bool Valid() const
    {
        return step > 0 && minimum <= maximum && minimum >= INT_MIN && maximum <= INT_MAX && step <= INT_MAX;
    }
    // The value the control takes at or below the given one: inside the range, a whole number of
    // steps from the minimum.
    long Snap(long value) const;
    // The value at the given percentage of the range (50: its middle), on a step; a 0-100
    // control gives the percentage itself.
    long AtPercent(int percent) const;
    // Sets the slider's range and single step and shows the value (snapped), signals blocked.
    void Show(QSlider& slider, long value) const;
};
