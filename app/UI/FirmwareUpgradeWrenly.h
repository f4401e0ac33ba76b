#pragma once
// The upgrade dialog of the 5110 speakerphone, shown in the main window's firmware page; its
// show asks the main window whether a review invitation is due.

#include "UI/LegacyUpgradeDialog.h"

class FirmwareUpgradeWrenly : public LegacyUpgradeDialog {
    Q_OBJECT
public:
    explicit FirmwareUpgradeWrenly(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
