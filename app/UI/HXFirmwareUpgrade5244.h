#pragma once
// The upgrade dialog of the 5244 video bar, with the signals the main window handles.

#include "UI/LegacyUpgradeDialog.h"

class HXFirmwareUpgrade5244 : public LegacyUpgradeDialog {
    Q_OBJECT
public:
    explicit HXFirmwareUpgrade5244(QWidget* parent = nullptr);

    // The reload wait after the device entered its update mode (1500 ms).
    void startWaitToReloadDevice();

signals:
    void install();
    void cancel();
};
