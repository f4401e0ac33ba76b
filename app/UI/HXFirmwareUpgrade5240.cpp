#include "UI/HXFirmwareUpgrade5240.h"

#include "UI/LegacyUpgradeClose.h"

#include <QLabel>
#include <QVBoxLayout>

HXFirmwareUpgrade5240::HXFirmwareUpgrade5240(QWidget* parent) : QDialog(parent)
{
    setObjectName("HXFirmwareUpgrade5240");
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName("lUpgradeTip");
    layout->addWidget(m_title);
    layout->addStretch();
    retranslateUi();
    ConnectLegacyDialogToClose(this);
}

void HXFirmwareUpgrade5240::startToCheckUpdate(bool delay)
{
    Q_UNUSED(delay);
    ++m_checkCount;
}

void HXFirmwareUpgrade5240::startWaitToReloadDevice() {}

void HXFirmwareUpgrade5240::retranslateUi()
{
    m_title->setText(tr("Firmware Upgrade"));
}
