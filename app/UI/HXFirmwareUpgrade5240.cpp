/*
 * Builds the dialog by handing its name and parent to LegacyUpgradeDialog.
 */
#include "UI/HXFirmwareUpgrade5240.h"

HXFirmwareUpgrade5240::HXFirmwareUpgrade5240(QWidget* parent) : LegacyUpgradeDialog("HXFirmwareUpgrade5240", parent) {}

void HXFirmwareUpgrade5240::startWaitToReloadDevice() {}
