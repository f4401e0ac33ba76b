#pragma once
// The upgrade dialog of the 5114 and 5116 speakerphones (by product id), shown in the main
// window's firmware page.

#include "UI/LegacyUpgradeDialog.h"

class FirmwareUpgradeWrenly5114 : public LegacyUpgradeDialog {
    Q_OBJECT
public:
    FirmwareUpgradeWrenly5114(int productId, QWidget* parent = nullptr);

    int productId() const { return m_productId; }

private:
    const int m_productId;
};
