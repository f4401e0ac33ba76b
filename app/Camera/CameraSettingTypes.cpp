/*
 * Gives Qt the type names it looks up when queueing signal arguments.
 */
#include "Camera/CameraSettingTypes.h"

void registerCameraSettingTypes()
{
    qRegisterMetaType<enum_property>("enum_property");
    qRegisterMetaType<RangeInf>("RangeInf");
    qRegisterMetaType<wheelModeInf>("wheelModeInf");
}
