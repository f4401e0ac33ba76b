#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244LightPage.h"

Camera5244LightPage::Camera5244LightPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                         std::shared_ptr<DeviceCommandQueue> commands)
    : CameraLightPage(std::move(device), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5244LightPage"));
    // The light block is read first, so that the rows are built in the device's state.
    LoadDeviceValues();
    InitUi();
    InitConnections();
    RetranslateUi();
}
