#include "UI/FirmwareUpgradeWrenly.h"

#include "Common/CoreLinks.h"
#include "UI/LegacyUpgradeClose.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <QLabel>
#include <QVBoxLayout>

FirmwareUpgradeWrenly::FirmwareUpgradeWrenly(QWidget* parent) : QDialog(parent)
{
    setObjectName("FirmwareUpgradeWrenly");
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName("lUpgradeTip");
    layout->addWidget(m_title);
    layout->addStretch();
    retranslateUi();
    ConnectLegacyDialogToClose(this);
}

void FirmwareUpgradeWrenly::startToCheckUpdate(bool delay)
{
    Q_UNUSED(delay);
    ++m_checkCount;
}

void FirmwareUpgradeWrenly::retranslateUi()
{
    m_title->setText(tr("Firmware Upgrade"));
}

void FirmwareUpgradeWrenly::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->queryInvitePopUp();
}
