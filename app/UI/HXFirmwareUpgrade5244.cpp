/*
 * Builds the dialog by handing its name and parent to LegacyUpgradeDialog.
 */
#include "UI/HXFirmwareUpgrade5244.h"

HXFirmwareUpgrade5244::HXFirmwareUpgrade5244(QWidget* parent) : LegacyUpgradeDialog("HXFirmwareUpgrade5244", parent) {}

void HXFirmwareUpgrade5244::startWaitToReloadDevice() {}
