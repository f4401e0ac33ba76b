#include "UI/FirmwareUpgradeWrenly5114.h"

#include "UI/LegacyUpgradeClose.h"

#include <QLabel>
#include <QVBoxLayout>

FirmwareUpgradeWrenly5114::FirmwareUpgradeWrenly5114(int productId, QWidget* parent)
    : QDialog(parent), m_productId(productId)
{
    setObjectName("FirmwareUpgradeWrenly5114");
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName("lUpgradeTip");
    layout->addWidget(m_title);
    layout->addStretch();
    retranslateUi();
    ConnectLegacyDialogToClose(this);
}

void FirmwareUpgradeWrenly5114::startToCheckUpdate(bool delay)
{
    Q_UNUSED(delay);
    ++m_checkCount;
}

void FirmwareUpgradeWrenly5114::retranslateUi()
{
    m_title->setText(tr("Firmware Upgrade"));
}
