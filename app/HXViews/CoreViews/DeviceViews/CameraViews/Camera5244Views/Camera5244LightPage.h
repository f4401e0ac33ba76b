#pragma once
// The video bar's "Light" tab: the generic page under its own name, built at once.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraLightPage.h"

class Camera5244LightPage : public CameraLightPage {
    Q_OBJECT
public:
    Camera5244LightPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
         std::shared_ptr<DeviceCommandQueue> commands = nullptr);
};
