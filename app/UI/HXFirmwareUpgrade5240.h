#pragma once
// The upgrade dialog of the 5240 and 5238 cameras, with the signals the main window handles.

#include "UI/LegacyUpgradeDialog.h"

class HXFirmwareUpgrade5240 : public LegacyUpgradeDialog {
    Q_OBJECT
public:
    explicit HXFirmwareUpgrade5240(QWidget* parent = nullptr);

    // The reload wait after the device entered its update mode (1000 ms).
    void startWaitToReloadDevice();

signals:
    void install();
    void cancel();
};
