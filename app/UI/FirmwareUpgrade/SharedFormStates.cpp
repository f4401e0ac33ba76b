/*
 * Switches the shared form between its pages by showing, hiding and filling its widgets. SetUp
 * comes once, after setupUi has created the widgets. ShowChecking is the common reset at the start
 * of a check; the later states change only the widgets they name and rely on it for the rest. The
 * functions keep no state of their own: what is shown lives in the form, and ShowDevice also
 * stores the serial number and version in CUtility.
 */
#include "UI/FirmwareUpgrade/SharedFormStates.h"

#include "Common/CUtility.h"
#include "Controls/MoviePauser.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/Ui_FirmwareUpgrade.h"

#include <QDebug>

#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace SharedFormStates {

QMovie* SetUp(Ui_FirmwareUpgrade& ui, QWidget* owner)
{
    ui.lUpgradeTip->setFont(LegacyUpgrade::PixelFont(24));
    for (QLabel* label : {ui.lDeviceSnN, ui.lDeviceSn, ui.labelLatestDes})
        label->setFont(LegacyUpgrade::PixelFont(14));
    for (QLabel* label : {ui.labelLatestVer, ui.labelCurVer, ui.labelUpdateSize})
        label->setFont(LegacyUpgrade::PixelFont(16));
    ui.progressBar->hide();
    auto* movie = new QMovie(QStringLiteral(":/icon/upDateChecking.gif"), QByteArray(), owner);
    ui.labelCkeckGif->setMovie(movie);
    PlayWhileVisible(ui.labelCkeckGif, movie);
    return movie;
}

// An empty value leaves both the label and the stored value as they were, so a partial answer
// doesn't wipe what is already known.
void ShowDevice(Ui_FirmwareUpgrade& ui, const QString& sn, const QString& version, const QString& currentVersionPrefix)
{
    if (!sn.isEmpty()) {
        ui.lDeviceSn->setText(sn);
        CUtility::GetInstance()->setDeviceSn(sn);
        qDebug().noquote() << "CUtility::GetInstance():" << sn;
    }
    if (!version.isEmpty()) {
        ui.labelCurVer->setText(CurrentVersionText(currentVersionPrefix, version));
        CUtility::GetInstance()->setDeviceVersion(version);
    }
}

void ShowChecking(Ui_FirmwareUpgrade& ui)
{
    ui.progressBar->setRange(0, 100);
    ui.progressBar->setValue(0);
    // The casts give the braced list one element type; without them the mixed pointer types would
    // not compile.
    for (QWidget* widget : {static_cast<QWidget*>(ui.progressBar), static_cast<QWidget*>(ui.btnFreash),
                            static_cast<QWidget*>(ui.btnUpdate), static_cast<QWidget*>(ui.btnUpdateDis),
                            static_cast<QWidget*>(ui.line), static_cast<QWidget*>(ui.labelUpdateSize),
                            static_cast<QWidget*>(ui.labelLatestVer), static_cast<QWidget*>(ui.labelCurVer),
                            static_cast<QWidget*>(ui.labelLatestDes)})
        widget->hide();
    ui.widcheck->show();
    ui.btninspect->hide();
    // Enabled while hidden, so the button can be clicked when ShowCheckOutcome brings it back,
    // even if it had been disabled before.
    ui.btninspect->setEnabled(true);
    ui.textEditContent->clear();
}

// Sets texts only; the labels it fills become visible through ShowOffer.
void ShowInfo(Ui_FirmwareUpgrade& ui, const QString& latestVersionText, const QString& size, const QString& changeLog)
{
    ui.labelLatestVer->setText(latestVersionText);
    ui.labelUpdateSize->setText(size);
    ui.textEditContent->setPlainText(changeLog);
}

void ShowCheckOutcome(Ui_FirmwareUpgrade& ui, const QString& text)
{
    ui.labelLatestVer->hide();
    ui.labelCurVer->hide();
    ui.labelLatestDes->setText(text);
    ui.labelLatestDes->show();
    ui.btninspect->show();
    ui.widcheck->hide();
}

// Leaves the progress bar, the refresh button and the red button alone, so they stay hidden only
// if ShowChecking ran before.
void ShowOffer(Ui_FirmwareUpgrade& ui)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui.btnUpdate), static_cast<QWidget*>(ui.line),
                            static_cast<QWidget*>(ui.labelUpdateSize), static_cast<QWidget*>(ui.textEditContent),
                            static_cast<QWidget*>(ui.labelLatestVer), static_cast<QWidget*>(ui.labelCurVer)})
        widget->show();
    ui.widcheck->hide();
    ui.labelLatestDes->hide();
}

void ShowFailed(Ui_FirmwareUpgrade& ui)
{
    ui.progressBar->hide();
    ui.labelLatestDes->hide();
    ui.btnUpdate->hide();
    ui.btnUpdateDis->show();
    ui.btnFreash->show();
}

QString CurrentVersionText(const QString& prefix, const QString& version)
{
    // The strings are put in by a single arg call, so a percent sign in the version is not taken
    // for a marker. Prefix "Current Version:" and version "1.2" give "(Current Version:1.2)".
    return QStringLiteral("%1%2%3%4").arg(QStringLiteral("("), prefix, version, QStringLiteral(")"));
}

} // namespace SharedFormStates
