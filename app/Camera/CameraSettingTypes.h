#pragma once
// What the camera-settings worker's requests and answers carry across threads.

#include <QMetaType>
#include <QVariant>

// Camera properties. The flags that go with a value: 1 automatic, 2 manual.
enum enum_property : int {
    PROPERTY_BRIGHTNESS = 1,
    PROPERTY_CONTRAST = 2,
    PROPERTY_SATURATION = 3,
    PROPERTY_SHARPNESS = 4,
    PROPERTY_WHITE_BALANCE = 5,
    PROPERTY_AUTO_WHITE_BALANCE = 6,
    PROPERTY_FOCUS = 7,
    PROPERTY_AUTO_FOCUS = 8,
    PROPERTY_PAN = 9,  // degrees
    PROPERTY_TILT = 10, // degrees
    PROPERTY_ZOOM = 11,
};
Q_DECLARE_METATYPE(enum_property)

constexpr int kPropertyFlagAuto = 1;
constexpr int kPropertyFlagManual = 2;

// The answer to a range query. For the automatic switches (6, 8) `value` carries the current
// flags (1 automatic, 2 manual).
struct RangeInf {
    bool success = false;
    enum_property property = PROPERTY_BRIGHTNESS;
    int minimum = 0;
    int maximum = 0;
    int step = 0;
    int value = 0;
};
Q_DECLARE_METATYPE(RangeInf)

// The pan-and-tilt wheel command.
struct wheelModeInf {
    int entering = 0;    // carried, not sent
    int framingMode = 0; // 0 none, 1 auto framing, 2 solo framing
    int reserved = 0;    // carried, not sent
    int fovDegrees = 0;
    int wheelFlag = 0;   // 1: wheel mode on
};
Q_DECLARE_METATYPE(wheelModeInf)

// Registers the three types for queued connections; safe to call more than once.
void registerCameraSettingTypes();
