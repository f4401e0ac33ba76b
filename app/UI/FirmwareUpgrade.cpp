/*
 * Builds a small dialog with two labels, a fixed title and a line for the version details. setInfo
 * fills that line and retranslateUi sets the title; the check, spinner and reload calls have empty
 * bodies.
 */
#include "UI/FirmwareUpgrade.h"

#include <QLabel>
#include <QVBoxLayout>

FirmwareUpgrade::FirmwareUpgrade(QWidget* parent) : QDialog(parent)
{
    setObjectName("FirmwareUpgrade");
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName("lUpgradeTip");
    m_versions = new QLabel(this);
    m_versions->setObjectName("labelLatestVer");
    layout->addWidget(m_title);
    layout->addWidget(m_versions);
    layout->addStretch();
    retranslateUi();
}

void FirmwareUpgrade::startWaitToReloadDevice() {}

void FirmwareUpgrade::showNewVersionState() {}

void FirmwareUpgrade::retranslateUi()
{
    m_title->setText(tr("Firmware Upgrade"));
}

void FirmwareUpgrade::startWaitingSpinner() {}

void FirmwareUpgrade::stopWaitingSpinner() {}

void FirmwareUpgrade::setInfo(QString currentVersion, QString latestVersion, QString size, QString updateContent,
                              int fileSize)
{
    Q_UNUSED(updateContent);
    Q_UNUSED(fileSize);
    // The text runs latest version, current version, size, so the first two are swapped against
    // the parameters.
    m_versions->setText(QString("%1 %2 %3").arg(latestVersion, currentVersion, size));
}

void FirmwareUpgrade::startToCheckUpdate() {}
