#pragma once
// The video bar's "Video" tab: the generic page under its own name, built at once.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDevSettingPage.h"

class Camera5244DevSettingPage : public CameraDevSettingPage {
    Q_OBJECT
public:
    Camera5244DevSettingPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
         std::shared_ptr<DeviceCommandQueue> commands = nullptr);
};
