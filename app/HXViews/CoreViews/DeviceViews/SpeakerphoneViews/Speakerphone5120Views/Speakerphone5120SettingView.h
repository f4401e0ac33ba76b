#pragma once
// The settings page of the 5120 speakerphone: the common device page with nothing of its own; the
// firmware page is where this device is worked with.

#include "HXViews/CoreViews/BaseDeviceContentView.h"

class Speakerphone5120SettingView : public BaseDeviceContentView {
    Q_OBJECT
public:
    explicit Speakerphone5120SettingView(QWidget* parent = nullptr);
};
