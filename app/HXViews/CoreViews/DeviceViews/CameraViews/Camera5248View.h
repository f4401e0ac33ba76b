#pragma once
// The device page of the 5248 camera: a firmware-only page (no settings, no user manual) that
// gives the shell the camera's pictures and its firmware page. On removal of the device a
// running firmware-package download is stopped.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraView.h"

class Camera5248View : public CameraView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Camera5248View(std::shared_ptr<IHXDevice> device);
    ~Camera5248View() override;
};
