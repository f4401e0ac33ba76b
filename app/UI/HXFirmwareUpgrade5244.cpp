#include "UI/HXFirmwareUpgrade5244.h"

#include "UI/LegacyUpgradeClose.h"

#include <QLabel>
#include <QVBoxLayout>

HXFirmwareUpgrade5244::HXFirmwareUpgrade5244(QWidget* parent) : QDialog(parent)
{
    setObjectName("HXFirmwareUpgrade5244");
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName("lUpgradeTip");
    layout->addWidget(m_title);
    layout->addStretch();
    retranslateUi();
    ConnectLegacyDialogToClose(this);
}

void HXFirmwareUpgrade5244::startToCheckUpdate(bool delay)
{
    Q_UNUSED(delay);
    ++m_checkCount;
}

void HXFirmwareUpgrade5244::startWaitToReloadDevice() {}

void HXFirmwareUpgrade5244::retranslateUi()
{
    m_title->setText(tr("Firmware Upgrade"));
}
