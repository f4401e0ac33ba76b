/*
 * Passes the device and queue to the generic sound page, then names the widget and has BuildPage
 * fill it; no behaviour is added.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236SoundPage.h"

Camera5236SoundPage::Camera5236SoundPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                         std::shared_ptr<DeviceCommandQueue> commands)
    : CameraSoundPage(std::move(device), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5236SoundPage"));
    BuildPage();
}

Camera5236SoundPage::~Camera5236SoundPage() = default;
