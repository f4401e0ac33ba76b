/*
 * Presets the icon and object name of an IconLabel.
 */
#include "Controls/HXErrorLabel.h"

HXErrorLabel::HXErrorLabel(QWidget* parent) : IconLabel(parent)
{
    SetIcon(":/Images/Images/Dongle6150/icons/error.svg");
    SetObjectName("HXErrorLabel");
}
