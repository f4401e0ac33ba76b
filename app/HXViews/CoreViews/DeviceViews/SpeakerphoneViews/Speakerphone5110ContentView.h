#pragma once
// The content page of the 5110 speakerphone: the common device picture page with the 5110's
// product picture.

#include "HXViews/CoreViews/BaseDeviceContentView.h"

class Speakerphone5110ContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    static constexpr const char* kProductImage =
        ":/Images/Images/Common/DeviceImage/Speakerphone5110/ProductImage@3x.png";

    explicit Speakerphone5110ContentView(QWidget* parent = nullptr);
};
