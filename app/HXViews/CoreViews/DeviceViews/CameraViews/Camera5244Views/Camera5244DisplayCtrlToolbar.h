#pragma once
// The video bar's toolbar: only the full-screen button (and the Escape key that leaves full
// screen).

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayCtrlToolbar.h"

class Camera5244DisplayCtrlToolbar : public CameraDisplayCtrlToolbar {
    Q_OBJECT
public:
    explicit Camera5244DisplayCtrlToolbar(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr);

    void InitCenterButtons() override;
    void InitRightButtons() override;
};
