/*
 * Runs the base class's show handling first, then calls queryInvitePopUp on the main window,
 * skipping that when CoreLinks returns null.
 */
#include "UI/FirmwareUpgradeWrenly.h"

#include "Common/CoreLinks.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

FirmwareUpgradeWrenly::FirmwareUpgradeWrenly(QWidget* parent) : LegacyUpgradeDialog("FirmwareUpgradeWrenly", parent) {}

void FirmwareUpgradeWrenly::showEvent(QShowEvent* event)
{
    LegacyUpgradeDialog::showEvent(event);
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->queryInvitePopUp();
}
