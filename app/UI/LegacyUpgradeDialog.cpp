/*
 * Builds a dialog with one translated title, counts the requested update checks and quits the
 * application on the main window's close signal.
 */
#include "UI/LegacyUpgradeDialog.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/MainWindowServices/MainWindowSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

LegacyUpgradeDialog::LegacyUpgradeDialog(const char* objectName, QWidget* parent) : QDialog(parent)
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName("lUpgradeTip");
    layout->addWidget(m_title);
    layout->addStretch();
    // Must follow the creation of m_title, because retranslateUi writes to the label without a
    // null test.
    retranslateUi();
    IMainWindowServices* window = CoreLinks::MainWindow();
    // The connection is tried only here, so the main window has to be installed before the dialog
    // is made.
    if (!window || !window->windowSignals())
        return;
    connect(window->windowSignals(), &MainWindowSignals::s_close, this, [] {
        qDebug().noquote() << "mainwin exit()...";
        CUtility::setAppExiting();
        QCoreApplication::quit();
    });
}

void LegacyUpgradeDialog::startToCheckUpdate(bool delay)
{
    Q_UNUSED(delay);
    ++m_checkCount;
}

void LegacyUpgradeDialog::retranslateUi()
{
    m_title->setText(tr("Firmware Upgrade"));
}
