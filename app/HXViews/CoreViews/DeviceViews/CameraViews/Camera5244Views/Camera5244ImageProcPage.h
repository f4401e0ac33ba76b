#pragma once
// The video bar's "Image" tab: the generic page under its own name, built at once.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraImageProcPage.h"

class Camera5244ImageProcPage : public CameraImageProcPage {
    Q_OBJECT
public:
    Camera5244ImageProcPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
         std::shared_ptr<DeviceCommandQueue> commands = nullptr);
};
