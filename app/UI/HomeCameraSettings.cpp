// The camera frame's settings flow and the stored camera parameters.

#include "UI/HXHomeWindow.h"

void HXHomeWindow::connectCameraSettings()
{
}
