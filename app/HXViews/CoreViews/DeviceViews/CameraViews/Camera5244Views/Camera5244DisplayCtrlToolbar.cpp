/*
 * Fills the two button hooks of the generic toolbar: nothing in the center, one full-screen button
 * in a group of its own on the right.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DisplayCtrlToolbar.h"

Camera5244DisplayCtrlToolbar::Camera5244DisplayCtrlToolbar(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : CameraDisplayCtrlToolbar(std::move(device), parent)
{
    setObjectName(QStringLiteral("Camera5244DisplayCtrlToolbar"));
    InitUi();
    InitConnections();
    RetranslateUi();
}

void Camera5244DisplayCtrlToolbar::InitCenterButtons()
{
    InitEmptyCenter();
}

void Camera5244DisplayCtrlToolbar::InitRightButtons()
{
    AddFullScreenButton(AddRightGroup());
}
