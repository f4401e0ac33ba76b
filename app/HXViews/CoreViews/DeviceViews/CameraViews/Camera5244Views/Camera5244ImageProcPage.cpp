/*
 * Names the generic image page and builds it within the constructor, after handing device, parent
 * and command queue to the base.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ImageProcPage.h"

Camera5244ImageProcPage::Camera5244ImageProcPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                                 std::shared_ptr<DeviceCommandQueue> commands)
    : CameraImageProcPage(std::move(device), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5244ImageProcPage"));
    BuildPage();
}
