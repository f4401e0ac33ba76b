#pragma once
// The dual-transport headset's equaliser tab: the shared equaliser under a class of its own.

#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/EqualizerView.h"

class Headphone6154EqualizerView : public EqualizerView {
    Q_OBJECT
public:
    explicit Headphone6154EqualizerView(QWidget* parent = nullptr);
};
