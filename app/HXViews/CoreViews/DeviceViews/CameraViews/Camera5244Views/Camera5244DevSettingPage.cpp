#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DevSettingPage.h"

Camera5244DevSettingPage::Camera5244DevSettingPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                                   std::shared_ptr<DeviceCommandQueue> commands)
    : CameraDevSettingPage(std::move(device), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5244DevSettingPage"));
    InitUi();
    InitConnections();
    LoadDeviceValues();
    RetranslateUi();
}
