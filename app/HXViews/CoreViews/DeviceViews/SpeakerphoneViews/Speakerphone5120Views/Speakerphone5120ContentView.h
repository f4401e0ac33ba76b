#pragma once
// The content page of the 5120 speakerphone: the common device page with nothing of its own; the
// firmware page is where this device is worked with.

#include "HXViews/CoreViews/BaseDeviceContentView.h"

class Speakerphone5120ContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    explicit Speakerphone5120ContentView(QWidget* parent = nullptr);
};
