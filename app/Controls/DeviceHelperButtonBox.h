#pragma once
// The two buttons under a device page, "Firmware Info" (with a red dot for a pending update and
// a highlight for a guided tour) and "User Manual"; a hidden button leaves an empty placeholder.

#include "Controls/HXWidgetBase.h"

#include <QPoint>

class HXIconButton;
class HXNotifyButton;

class DeviceHelperButtonBox : public HXWidgetBase {
    Q_OBJECT
public:
    explicit DeviceHelperButtonBox(QWidget* parent = nullptr);

    void SetUpgradeButtonVisible(bool visible);
    void SetUserManualButtonVisible(bool visible);
    void SetUpgradeNotifyDot(bool shown);
    // Outlines the firmware button in blue; returns its top-left corner on the screen.
    QPoint HighlightUpgradeButton();
    // The firmware button's own style sheet (empty gives the application's look back).
    void SetUpgradeButtonStyle(const QString& styleSheet);
    void RetranslateUi() override;

    HXNotifyButton* UpgradeButton() const { return m_upgradeButton; }
    HXIconButton* UserManualButton() const { return m_manualButton; }
    QWidget* UpgradePlaceholder() const { return m_upgradePlaceholder; }
    QWidget* UserManualPlaceholder() const { return m_manualPlaceholder; }

signals:
    void UpgradeButtonClick();
    void UserManualButtonClick();

private:
    HXNotifyButton* m_upgradeButton = nullptr;
    HXIconButton* m_manualButton = nullptr;
    QWidget* m_upgradePlaceholder = nullptr;
    QWidget* m_manualPlaceholder = nullptr;
};
