#pragma once
// The 5236 camera's Sound tab: the generic camera sound page under its own object name.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraSoundPage.h"

class Camera5236SoundPage : public CameraSoundPage {
    Q_OBJECT
public:
    Camera5236SoundPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                        std::shared_ptr<DeviceCommandQueue> commands = nullptr);
    ~Camera5236SoundPage() override;
};
