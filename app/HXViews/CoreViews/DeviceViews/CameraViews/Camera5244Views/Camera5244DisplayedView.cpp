/*
 * Names the generic picture area and builds it within the constructor, with nothing added.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DisplayedView.h"

Camera5244DisplayedView::Camera5244DisplayedView(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : CameraDisplayedView(std::move(device), parent)
{
    setObjectName(QStringLiteral("Camera5244DisplayedView"));
    InitUi();
}
