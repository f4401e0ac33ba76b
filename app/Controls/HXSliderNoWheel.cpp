#include "Controls/HXSliderNoWheel.h"

HXSliderNoWheel::HXSliderNoWheel(QWidget* parent) : QSlider(parent) {}

void HXSliderNoWheel::wheelEvent(QWheelEvent*)
{
    // Neither accepted nor ignored here: the value stays.
}
