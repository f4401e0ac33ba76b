/*
 * Updates the speakerphone firmware on top of LegacySpeakerphoneForm, which supplies the shared
 * page, tips and download. The serial number and version read over HID start the check; after the
 * download, slot_install counts 15 ticks and then tells the QOtaSyn worker to begin. From there
 * the worker's signals move the bar, and each sign of progress restarts a silence timer that fails
 * the update if the device stops answering. Most worker slots return unless m_upgrading is set,
 * because the webcam page listens to the same worker.
 */
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/HXDeviceInfo.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
#include "UI/FirmwareUpgrade/SharedFormStates.h"
#include "UI/MainWindowServices/MainWindowSignals.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/Models/AsrModels.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

using LegacyOta::QOtaSyn;

namespace {

constexpr int kStartAt = 15;

} // namespace

FirmwareUpgradeWrenly::FirmwareUpgradeWrenly(QWidget* parent) : LegacySpeakerphoneForm("FirmwareUpgradeWrenly", parent)
{
    connect(m_leaveAppTip, &HXTipWidget::sigLeft, this, &FirmwareUpgradeWrenly::stopUpdateAndQuit);
    connect(m_switchTip, &HXTipWidget::sigRight, this, [] {
        multiDevInf::GetInstance()->refreshOnlineDevices(true);
        LegacyUpgrade::UpdateDeviceButtons();
        multiDevInf::GetInstance()->setDeviceType(0);
        LegacyUpgrade::SetGlobalPage(0);
    });
    QOtaSyn* syn = QOtaSyn::GetInstance();
    connect(syn, &QOtaSyn::s_checkOTAFileResult, this, &FirmwareUpgradeWrenly::slot_checkOTAFileResult);
    connect(syn, &QOtaSyn::s_transfError, this, &FirmwareUpgradeWrenly::slot_transfError);
    connect(syn, &QOtaSyn::s_installResult, this, &FirmwareUpgradeWrenly::slot_installResult);
    connect(syn, &QOtaSyn::s_intsallProgress, this, &FirmwareUpgradeWrenly::slot_intsallProgress);
    connect(syn, &QOtaSyn::s_transfProgress, this, &FirmwareUpgradeWrenly::slot_transfProgress);
    // Without a close control of its own, an attempt whose port is never found must end here.
    connect(syn, &QOtaSyn::s_serialNoFond, this, &FirmwareUpgradeWrenly::slot_serialNoFond);
    // Single shot, so it fires once after the last sign of life; slot_transfProgress and
    // slot_intsallProgress restart it each time.
    m_silenceTimer.setSingleShot(true);
    connect(&m_silenceTimer, &QTimer::timeout, this, &FirmwareUpgradeWrenly::onDeviceSilent);

    retranslateUi();
}

// --- texts ---

QString FirmwareUpgradeWrenly::text(Text which) const
{
    // The texts sit in this class because tr() looks them up under the class name; moved
    // elsewhere, they would lose their existing translations.
    switch (which) {
    case Text::NewDevice: return tr("A new device has been detected as being connected. ");
    case Text::Latest: return tr("It is the latest version");
    case Text::DoNotDisconnect: return tr("Please don't disconnect the device during the process.");
    case Text::CurrentVersion: return tr("Current Version:");
    case Text::LatestVersion: return tr("Latest Version:");
    case Text::CheckFailed: return tr("network error");
    case Text::LeaveWarning:
        return tr("Do not disconnect the device or close the app during the update process, "
                  "otherwise the device may be damaged.");
    case Text::Leave: return tr("leave");
    case Text::Cancel: return tr("cancel");
    case Text::InstallError:
        return tr("Installation error, please reinstall the firmware or try to install the "
                  "firmware after unplugging the device!");
    case Text::GotIt: return tr("Got it");
    case Text::SwitchQuestion:
        return tr("A new device has been detected as being connected. Do you want to make a device switch?");
    case Text::NotNow: return tr("Not Now");
    case Text::Yes: return tr("Yes");
    case Text::NetworkErrorTip: return tr("Network error, please check the network and re-upgrade the firmware!");
    case Text::Success: return tr("Upgrade successfully.");
    case Text::Ok: return tr("OK");
    case Text::Copied: return tr("Copy Successful");
    default: break;
    }
    // A value without a case gives an empty text instead of an error.
    return QString();
}

void FirmwareUpgradeWrenly::retranslateUi()
{
    m_ui.retranslateUi(this);
    retranslateSpeakerphoneTips();
    retranslateStatusAndVersions();
}

// --- the check ---

void FirmwareUpgradeWrenly::startToCheckUpdate(bool bDelay)
{
    SharedFormStates::ShowChecking(m_ui);
    if (bDelay) {
        // Passing this as the context cancels the call if the form is destroyed before the delay
        // is over.
        QTimer::singleShot(LegacyUpgradeTiming::Get().checkDelayMs, Qt::CoarseTimer, this,
                           &FirmwareUpgradeWrenly::readOverHid);
        return;
    }
    readOverHid();
}

// Releases and refreshes the HID access before asking, so the read does not use a handle from
// before a reconnect. Nothing is returned here; slotcheckFirmwareUpdate goes on once it is given
// the serial number and version.
void FirmwareUpgradeWrenly::readOverHid()
{
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    worker->releaseHid();
    worker->refreashHid();
    worker->getdeviceSnVerHid();
}

void FirmwareUpgradeWrenly::checkFirmwareUpdate()
{
    QCameraSettingSyn::GetInstance()->getdeviceSnVerHid();
}

// The signal and SaveConnectedDevice get the values as they were read, even when empty. Only the
// check falls back: an empty serial number with version 1.2 is checked as m_sn with 1.2.
void FirmwareUpgradeWrenly::slotcheckFirmwareUpdate(QString sn, QString version)
{
    emit getFirmwareInfoNotify(sn, version);
    SaveConnectedDevice(sn, version);
    if (sn.isEmpty())
        sn = m_sn;
    if (version.isEmpty())
        version = m_version;
    checkDevice(sn, version);
}

// --- the download ---

void FirmwareUpgradeWrenly::pushButton_clicked()
{
    // A silence timer still running from an earlier installation must not end the new download.
    m_silenceTimer.stop();
    LegacySpeakerphoneForm::pushButton_clicked();
}

void FirmwareUpgradeWrenly::updateDataReadProgress(qint64 received, qint64 total)
{
    showDownloadProgress(received, total);
    m_watchdog.noteReceived(received);
    // The device is looked for at each progress report, so a package is not downloaded to the end
    // for a speakerphone that has been unplugged.
    if (!multiDevInf::GetInstance()->is5110Online()) {
        qDebug().noquote() << "5110 gone: download stopped";
        m_download->abort();
    }
}

void FirmwareUpgradeWrenly::packageRefused()
{
    // The flag is cleared before the tip opens, so a second refusal arriving meanwhile does not
    // open another one.
    if (LegacyUpgrade::IsAppUpgrading()) {
        LegacyUpgrade::SetAppUpgrading(false);
        LegacyUpgrade::ShowModal(m_installErrorTip);
    }
    resetAfterFailure();
}

// --- the installation ---

void FirmwareUpgradeWrenly::slot_install()
{
    // A device already in recovery needs no switch, so a repeated try goes straight to the wait.
    if (!CUtility::checkIsRecovery())
        QCameraSettingSyn::GetInstance()->switchCdcHid();
    // Connected once for the life of the form. With a second connection each timeout would count
    // twice, and 15 would be reached on the 8th timeout instead of the 15th.
    if (!m_reloadConnected) {
        connect(&m_reloadTimer, &QTimer::timeout, this, &FirmwareUpgradeWrenly::waitToReloadDevice);
        m_reloadConnected = true;
    }
    m_reloadCount = 0;
    m_reloadTimer.start(LegacyUpgradeTiming::Get().reloadTickMs);
}

void FirmwareUpgradeWrenly::waitToReloadDevice()
{
    ++m_reloadCount;
    m_ui.progressBar->setValue(m_reloadCount);
    // The count grows by one per tick, so equality cannot be skipped. The silence timer starts
    // before the signal, so that an answer given during the emit can already restart or stop it.
    if (m_reloadCount == kStartAt) {
        m_reloadTimer.stop();
        m_silenceTimer.start(LegacyUpgradeTiming::Get().installSilenceMs);
        emit QOtaSyn::GetInstance()->s_startOTA();
    }
}

// Fails an installation whose device has gone quiet. s_otaSUC is emitted here to free the worker,
// not to report success; the page is reset and the error tip follows.
void FirmwareUpgradeWrenly::onDeviceSilent()
{
    if (!m_upgrading)
        return;
    qDebug().noquote() << "[ota] 5110: no progress of the device for" << m_silenceTimer.interval() / 1000
                       << "s: the update failed";
    // The worker lets go of the port and the package.
    emit QOtaSyn::GetInstance()->s_otaSUC();
    LegacyUpgrade::TrackOta(HXEventTrackType::OTA_FAIL, 1, m_offer.currentVersion, m_offer.latestVersion, true);
    LegacyUpgrade::SetAppUpgrading(false);
    resetAfterFailure();
    LegacyUpgrade::ShowModal(m_installErrorTip);
}

void FirmwareUpgradeWrenly::slot_transfProgress(int step)
{
    if (!m_upgrading)
        return;
    m_silenceTimer.start(LegacyUpgradeTiming::Get().installSilenceMs);
    // The transfer fills the lower half, starting from the 15 left by the wait. The test comes
    // before the addition, so a step of 3 at 48 gives 51, and later steps leave the bar there.
    if (m_ui.progressBar->value() < 50)
        m_ui.progressBar->setValue(m_ui.progressBar->value() + step);
}

void FirmwareUpgradeWrenly::slot_intsallProgress(int percent)
{
    if (!m_upgrading)
        return;
    m_silenceTimer.start(LegacyUpgradeTiming::Get().installSilenceMs);
    // The installation fills the upper half with integer division: 0 gives 50, 45 gives 72 and 100
    // gives 100.
    m_ui.progressBar->setValue(percent / 2 + 50);
}

void FirmwareUpgradeWrenly::slot_installResult(bool ok)
{
    if (!m_upgrading)
        return;
    // Stopped first, so the timer cannot report a failure while the success message or the error
    // tip is open.
    m_silenceTimer.stop();
    if (ok) {
        succeed();
        return;
    }
    LegacyUpgrade::TrackOta(HXEventTrackType::OTA_FAIL, 1, m_offer.currentVersion, m_offer.latestVersion, false);
    if (LegacyUpgrade::IsAppUpgrading()) {
        LegacyUpgrade::SetAppUpgrading(false);
        LegacyUpgrade::ShowModal(m_installErrorTip);
    }
    resetAfterFailure();
    installed();
}

void FirmwareUpgradeWrenly::slot_checkOTAFileResult(bool ok)
{
    // A passed file check is not the end of the update here; slot_installResult decides that, so
    // success is only logged.
    if (ok) {
        qDebug().noquote() << "OTA check Success";
        return;
    }
    if (!m_upgrading)
        return;
    qDebug().noquote() << "OTA fail, Device check file failed";
    if (LegacyUpgrade::IsAppUpgrading()) {
        LegacyUpgrade::SetAppUpgrading(false);
        LegacyUpgrade::ShowModal(m_installErrorTip);
    }
    resetAfterFailure();
    LegacyUpgrade::ShowModal(m_installErrorTip);
}

void FirmwareUpgradeWrenly::slot_transfError()
{
    if (!m_upgrading)
        return;
    qDebug().noquote() << "OTA timeout";
    if (LegacyUpgrade::IsAppUpgrading()) {
        LegacyUpgrade::SetAppUpgrading(false);
        LegacyUpgrade::ShowModal(m_installErrorTip);
    }
    resetAfterFailure();
    // Ends a count that may still be running; otherwise it would reach 15 and emit s_startOTA for
    // a failed attempt.
    m_reloadTimer.stop();
}

// Ends the attempt at once instead of leaving the user to wait until the silence timer runs out.
void FirmwareUpgradeWrenly::slot_serialNoFond()
{
    if (!m_upgrading)
        return;
    qDebug().noquote() << "OTA fail, serial port not found";
    LegacyUpgrade::SetAppUpgrading(false);
    LegacyUpgrade::ShowModal(m_installErrorTip);
    resetAfterFailure();
}
