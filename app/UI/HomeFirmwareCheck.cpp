// The camera frame's firmware check and upgrade prompt.

#include "UI/HXHomeWindow.h"

void HXHomeWindow::connectFirmwareCheck()
{
}
