// The camera frame's wiring: its panels, pop-ups and the connections of the camera frame.

#include "UI/HXHomeWindow.h"

void HXHomeWindow::onConnect()
{
    connectCameraSettings();
    connectFirmwareCheck();
}
