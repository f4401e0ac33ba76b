/*
 * Builds a row of two buttons and passes their clicks on as the box's own signals, so the owner
 * connects to this box and not to the buttons. Each button is paired with an empty widget in the
 * same layout, and the two visibility setters switch the halves of a pair in opposite directions.
 */
#include "Controls/DeviceHelperButtonBox.h"

#include "Controls/HXIconButton.h"
#include "Controls/HXNotifyButton.h"

#include <QHBoxLayout>

DeviceHelperButtonBox::DeviceHelperButtonBox(QWidget* parent) : HXWidgetBase(parent)
{
    m_upgradeButton = new HXNotifyButton(true, this);
    m_upgradeButton->SetIcon(":/Images/Images/Common/ButtonIcons/FirmwareInfo.svg");
    m_upgradeButton->setFixedHeight(55);
    m_manualButton = new HXIconButton(this, 8);
    m_manualButton->SetIcon(":/Images/Images/Common/ButtonIcons/UserManual.svg");
    m_manualButton->setFixedHeight(55);
    // The placeholders start hidden because both buttons start shown; a layout gives hidden
    // widgets no room.
    m_upgradePlaceholder = new QWidget(this);
    m_upgradePlaceholder->hide();
    m_manualPlaceholder = new QWidget(this);
    m_manualPlaceholder->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(17);
    layout->addWidget(m_upgradeButton);
    layout->addWidget(m_manualButton);
    layout->addWidget(m_upgradePlaceholder);
    layout->addWidget(m_manualPlaceholder);

    connect(m_upgradeButton, &HXButton::clicked, this, &DeviceHelperButtonBox::UpgradeButtonClick);
    connect(m_manualButton, &HXButton::clicked, this, &DeviceHelperButtonBox::UserManualButtonClick);
    // Comes after both buttons exist, since it writes to them without a null check.
    RetranslateUi();
}

void DeviceHelperButtonBox::RetranslateUi()
{
    m_upgradeButton->SetText(tr("Firmware Info"));
    m_manualButton->SetText(tr("User Manual"));
}

void DeviceHelperButtonBox::SetUpgradeButtonVisible(bool visible)
{
    m_upgradeButton->setVisible(visible);
    m_upgradePlaceholder->setVisible(!visible);
}

void DeviceHelperButtonBox::SetUserManualButtonVisible(bool visible)
{
    m_manualButton->setVisible(visible);
    m_manualPlaceholder->setVisible(!visible);
}

void DeviceHelperButtonBox::SetUpgradeNotifyDot(bool shown)
{
    m_upgradeButton->SetShowNotifyDot(shown);
}

QPoint DeviceHelperButtonBox::HighlightUpgradeButton()
{
    // Replaces the button's own style sheet and stays until SetUpgradeButtonStyle sets another
    // one.
    m_upgradeButton->setStyleSheet("HXNotifyButton{\nborder: 1px solid #128FFF;\nborder-radius: 5px;\n}");
    // A snapshot: if the window moves later, the caller has to ask again.
    return m_upgradeButton->mapToGlobal(QPoint(0, 0));
}

void DeviceHelperButtonBox::SetUpgradeButtonStyle(const QString& styleSheet)
{
    m_upgradeButton->setStyleSheet(styleSheet);
}
