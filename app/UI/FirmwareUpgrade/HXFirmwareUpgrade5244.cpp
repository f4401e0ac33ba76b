/*
 * Drives an update of the 5244 video bar from the check to its result. A click starts the
 * download, whose progress keeps pushing back a stall timer; afterwards the reload wait counts up
 * while signals of the QOtaSyn singleton report what the device does. A failure of the
 * installation goes to finishUpgrade(false) at once, whereas a success report only sets
 * m_confirmed, which is judged when the wait runs out. The singleton's signals stay connected for
 * the dialog's life, so the slots behind them act on a failure or an answer only while an update
 * runs.
 */
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/HXTipWidget.h"
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
#include "UI/FirmwareUpgrade/SharedFormStates.h"
#include "UI/MainWindowServices/MainWindowSignals.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QLabel>
#include <QMetaEnum>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

using LegacyOta::QOtaSyn;

namespace {

constexpr int kVideoBarType = 6;
constexpr int kStartAt = 10;

} // namespace

HXFirmwareUpgrade5244::HXFirmwareUpgrade5244(QWidget* parent) : LegacyCameraForm("HXFirmwareUpgrade5244", "video bar", parent)
{
    retranslateUi();

    QWidget* top = LegacyUpgrade::TopWindow();
    m_leaveAppTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), false);
    m_leaveAppTip->setObjectName("leaveAppTip");
    m_leaveAppTip->setMaskParent(top, true);
    m_leaveAppTip->close();
    // sigLeft is the leaving button here and in m_leavePageTip, in keeping with the order Leave,
    // Cancel given to setContent(). Swapping the texts without the signals would make Cancel end
    // the update.
    connect(m_leaveAppTip, &HXTipWidget::sigLeft, this, [this] {
        qDebug().noquote() << "leave during the update";
        stopUpdateAndQuit();
    });
    connect(m_leaveAppTip, &HXTipWidget::sigRight, this, [] { qDebug().noquote() << "stay in the update"; });
    QOtaSyn* syn = QOtaSyn::GetInstance();
    connect(syn, &QOtaSyn::s_checkOTAFileResult, this, &HXFirmwareUpgrade5244::slot_checkOTAFileResult);
    connect(syn, &QOtaSyn::s_installResult, this, &HXFirmwareUpgrade5244::slot_installResult);
    connect(syn, &QOtaSyn::s_receiveDeivceResponse, this, &HXFirmwareUpgrade5244::slot_waitToRestartDevice);

    m_installErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_installErrorTip->setObjectName("installErrorTip");
    m_installErrorTip->setRightButtonVisible(false);
    m_networkErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_networkErrorTip->setObjectName("networkErrorTip");
    m_networkErrorTip->setMaskParent(top, true);
    m_leavePageTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), false);
    m_leavePageTip->setObjectName("leavePageTip");
    m_leavePageTip->setMaskParent(top, true);
    m_leavePageTip->close();
    connect(m_leavePageTip, &HXTipWidget::sigLeft, this, &HXFirmwareUpgrade5244::forceCloseNow);
    m_successTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_successTip->setObjectName("successTip");

    // The tips were made with empty texts and get their content here. At the first call
    // m_leavePageTip, m_networkErrorTip and m_successTip were still null and were skipped.
    retranslateUi();
}

// --- texts ---

QString HXFirmwareUpgrade5244::text(Text which) const
{
    // The literals are the keys of the translation lookup, the trailing space of NewDevice
    // included: after a change to one, its old translation is no longer found. A value without a
    // case gives an empty string.
    switch (which) {
    case Text::NewDevice: return tr("A new device has been detected as being connected. ");
    case Text::Latest: return tr("It is the latest version");
    case Text::DoNotDisconnect: return tr("Please don't disconnect the device during the process.");
    case Text::CurrentVersion: return tr("Current Version:");
    case Text::LatestVersion: return tr("Latest Version:");
    case Text::CheckFailed: return tr("Network error");
    case Text::LeaveWarning:
        return tr("Do not disconnect the device or close the app during the update process, "
                  "otherwise the device may be damaged.");
    case Text::Leave: return tr("leave");
    case Text::Cancel: return tr("Cancel");
    case Text::InstallError:
        return tr("Installation error, please reinstall the firmware or try to install the "
                  "firmware after unplugging the device!");
    case Text::GotIt: return tr("Got it");
    default: break;
    }
    return QString();
}

void HXFirmwareUpgrade5244::retranslateUi()
{
    // Goes first because it rewrites the form's own texts; the label, the status and the versions
    // set at run time have to be put back after it.
    m_ui.retranslateUi(this);
    m_ui.labelLatestDes->setText(text(Text::CheckFailed));
    retranslateCameraTips();
    if (m_networkErrorTip)
        m_networkErrorTip->setContent(tr("Network error"), tr("Got it"), QString());
    if (m_successTip)
        m_successTip->setContent(tr("Upgrade successfully."), QString(), tr("Got it"));
    retranslateStatusAndVersions();
}

// --- the check ---

int HXFirmwareUpgrade5244::delayedCheckMs(const LegacyUpgradeTiming& timing) const
{
    return timing.shortDelayMs;
}

void HXFirmwareUpgrade5244::slotcheckFirmwareUpdate(QString sn, QString version)
{
    qDebug().noquote() << "device info:" << sn << version << multiDevInf::GetInstance()->getModelCode();
    // The qualified call runs the base's code, which shows the device and sends the check. An
    // unqualified one would dispatch back to this override without end. The base's
    // checkFirmwareUpdate() comes through here too, since the slot is virtual.
    LegacyCameraForm::slotcheckFirmwareUpdate(sn, version);
    update();
}

void HXFirmwareUpgrade5244::setRateValue(int value)
{
    qDebug().noquote() << "[OTA] 5244 progressBar value: " << value;
    m_ui.progressBar->setValue(value);
}

// --- the download ---

void HXFirmwareUpgrade5244::pushButton_clicked()
{
    // Results other than Started mean that no request was sent, so no finished signal will follow
    // and the form has to be reset here.
    if (m_download->start(m_offer.packageUrl, false) != LegacyPackageDownload::StartResult::Started) {
        resetAfterFailure();
        return;
    }
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->show();
    setStatus(3);
    // A download that never reports progress is stalled as well.
    m_stallTimer.start(LegacyUpgradeTiming::Get().stallMs);
}

void HXFirmwareUpgrade5244::updateDataReadProgress(qint64 received, qint64 total)
{
    m_stallTimer.stop();
    showDownloadProgress(received, total);
    // Restarting the single-shot timer gives the download a full stall period from this report on;
    // it fires only when a whole period passes without one.
    m_stallTimer.start(LegacyUpgradeTiming::Get().stallMs);
    // Stays after the restart of the timer: abort() makes the download emit finished, which stops
    // the timer. Started after that, it would run on and report a stall of a download that has
    // already ended.
    if (!multiDevInf::GetInstance()->is5244Online()) {
        qDebug().noquote() << "5244 gone: download stopped";
        m_download->abort();
    }
}

void HXFirmwareUpgrade5244::onStall()
{
    m_stallTimer.stop();
    // The abort ends the reply with OperationCanceledError, which handleHttpError() passes over,
    // so the network tip has to be shown from here.
    m_download->abort();
    resetAfterFailure();
    LegacyUpgrade::ShowModal(m_networkErrorTip);
    m_upgrading = false;
    LegacyUpgrade::SetAppUpgrading(false);
}

void HXFirmwareUpgrade5244::handleHttpError(QNetworkReply::NetworkError code)
{
    if (code == QNetworkReply::OperationCanceledError)
        return;
    qDebug().noquote() << "download request error:" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    LegacyUpgrade::ShowModal(m_networkErrorTip);
}

void HXFirmwareUpgrade5244::downloadDone()
{
    // Clears what an earlier update left behind. m_deviceAnswered only feeds the log line at the
    // end of the wait; m_confirmed decides the result.
    m_deviceAnswered = false;
    m_confirmed = false;
}

// --- the installation ---

int HXFirmwareUpgrade5244::reloadTickMs(const LegacyUpgradeTiming& timing) const
{
    return timing.reloadTick5244Ms;
}

void HXFirmwareUpgrade5244::waitToReloadDevice()
{
    // False means that the count has not reached its end yet, so the rest runs once, on the last
    // tick.
    if (!LegacyUpgrade::ReloadTick(m_reloadCount, kStartAt, LegacyUpgrade::kReloadEnd, m_ui.progressBar))
        return;
    // Only the device's own result is a success: answers during the transfer are not.
    if (!m_confirmed)
        qDebug().noquote() << "[ota] no result of the video bar by the end of the wait; answered:" << m_deviceAnswered;
    finishUpgrade(m_confirmed);
}

void HXFirmwareUpgrade5244::slot_waitToRestartDevice()
{
    // An answer after the update ended would run the wait a second time.
    if (!m_upgrading || !m_reloadTimer.isActive() || m_reloadCount >= LegacyUpgrade::kReloadEnd)
        return;
    qDebug().noquote() << "[ota]reloadCount:" << m_reloadCount;
    m_deviceAnswered = true;
    // Spreads up to 120 units over the ticks that are left, rounded down. With the end at 100, an
    // answer at count 40 gives 120 / 60 = 2 units a tick and one at count 70 gives 120 / 30 = 4,
    // while at count 10 it is 120 / 90 = 1. The check above keeps the divisor above 0. Each
    // further answer sets the period anew from the count reached by then.
    const int units = 120 / (LegacyUpgrade::kReloadEnd - m_reloadCount);
    m_reloadTimer.start(units * LegacyUpgradeTiming::Get().answerUnitMs);
}

void HXFirmwareUpgrade5244::slot_checkOTAFileResult(bool ok)
{
    if (ok) {
        qDebug().noquote() << "OTA check Success";
        return;
    }
    qDebug().noquote() << "OTA fail, Device check file failed";
    // A passed file check changes nothing, as the result is still to come; a failed one ends the
    // update without waiting for the count.
    if (m_upgrading)
        finishUpgrade(false);
}

void HXFirmwareUpgrade5244::slot_installResult(bool ok)
{
    Q_UNUSED(ok);
    if (m_upgrading)
        finishUpgrade(false);
}

void HXFirmwareUpgrade5244::updateFailed(const char* reason)
{
    Q_UNUSED(reason);
    finishUpgrade(false);
}

void HXFirmwareUpgrade5244::resultSucceeded()
{
    // Only recorded: the count runs on and waitToReloadDevice() passes the flag to
    // finishUpgrade(). A failure reported before then still ends the update as failed.
    m_confirmed = true;
}

void HXFirmwareUpgrade5244::waitEnded(bool ok)
{
    Q_UNUSED(ok);
    finishUpgrade(false);
}

void HXFirmwareUpgrade5244::finishUpgrade(bool ok)
{
    // Sent for a failed update as well and without an argument, so a receiver can't tell the
    // result from it.
    emit QOtaSyn::GetInstance()->s_otaSUC();
    qDebug().noquote() << "[ota]" << ok;
    stopReloadWait();
    if (ok) {
        LegacyUpgrade::TrackOta(HXEventTrackType::OTA_SUCCESS, 1, m_offer.currentVersion, m_offer.latestVersion, false);
        LegacyUpgrade::ShowCentred(m_successTip);
    } else if (multiDevInf::GetInstance()->getDeviceType() == kVideoBarType) {
        LegacyUpgrade::ShowCentred(m_installErrorTip);
        LegacyUpgrade::TrackOta(HXEventTrackType::OTA_FAIL, 1, m_offer.currentVersion, m_offer.latestVersion, true);
    }
    endUpgrading();
    emit cancel();
}
