#pragma once
// The video bar's picture area: the generic displayed view with its renderer only.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayedView.h"

class Camera5244DisplayedView : public CameraDisplayedView {
    Q_OBJECT
public:
    explicit Camera5244DisplayedView(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr);
};
