/*
 * Downloads a camera's firmware package and follows its installation through the signals of the
 * shared QOtaSyn object and a ticking reload wait. pushButton_clicked starts the download, and
 * packagePassed clears the confirmation before the wait begins. From then on waitToReloadDevice
 * counts the ticks, while resultSucceeded may set m_confirmed. The update ends through
 * slot_installResult, through updateFailed, or when the wait runs out, where m_confirmed decides
 * between success and failure. m_upgrading guards the result slots against reports that come
 * outside an update.
 */
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Controls/frameBtn.h"
#include "Controls/HXTipWidget.h"
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
#include "UI/FirmwareUpgrade/SharedFormStates.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/MainWindowServices/MainWindowSignals.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

using LegacyOta::QOtaSyn;

namespace {

constexpr int kStartAt = 15;
// Limit handed to ReloadTick in place of kReloadEnd as long as the camera has not confirmed.
constexpr int kUnconfirmedCap = 89;

} // namespace

HXFirmwareUpgrade5240::HXFirmwareUpgrade5240(QWidget* parent) : LegacyCameraForm("HXFirmwareUpgrade5240", "camera", parent)
{
    m_switchButton = new frameBtn(m_ui.widHead);
    m_switchButton->setObjectName("deviceSwitchButton");
    m_ui.headLayout->insertWidget(0, m_switchButton);
    m_switchButton->hide();

    QWidget* top = LegacyUpgrade::TopWindow();
    // The tips are created without texts. They must all exist before the retranslateUi call at the
    // end of the constructor, which fills in those of the camera form.
    m_leaveAppTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), false);
    m_leaveAppTip->setObjectName("quitTip");
    m_leaveAppTip->setMaskParent(top, true);
    m_leavePageTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), false);
    m_leavePageTip->setObjectName("leaveTip");
    m_leavePageTip->setMaskParent(top, true);
    m_switchTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_switchTip->setObjectName("deviceSwitchTip");
    m_resultTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_resultTip->setObjectName("resultTip");
    m_installErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_installErrorTip->setObjectName("installErrorTip");

    connect(multiDevInf::GetInstance(), &multiDevInf::s_devicePlugIn, this, &HXFirmwareUpgrade5240::onDevicePlugIn);
    // QOtaSyn is one shared object, so its signals can also arrive while this dialog is not
    // updating; slot_installResult and slot_receiveDeviceFrame5 therefore check m_upgrading first.
    QOtaSyn* syn = QOtaSyn::GetInstance();
    connect(syn, &QOtaSyn::s_installResult, this, &HXFirmwareUpgrade5240::slot_installResult);
    connect(syn, &QOtaSyn::s_intsallProgress, this, &HXFirmwareUpgrade5240::slot_intsallProgress);
    connect(syn, &QOtaSyn::s_transfProgress, this, &HXFirmwareUpgrade5240::slot_transfProgress);
    connect(syn, &QOtaSyn::s_receiveDeviceFrame5, this, &HXFirmwareUpgrade5240::slot_receiveDeviceFrame5);
    // A transfer error goes to the inherited slot_serialNoFond, not to slot_transfError of this
    // class.
    connect(syn, &QOtaSyn::s_transfError, this, &HXFirmwareUpgrade5240::slot_serialNoFond);
    connect(m_leaveAppTip, &HXTipWidget::sigLeft, this, &HXFirmwareUpgrade5240::stopUpdateAndQuit);
    connect(m_leavePageTip, &HXTipWidget::sigLeft, this, &HXFirmwareUpgrade5240::forceCloseNow);
    connect(m_switchTip, &HXTipWidget::sigRight, this, [] {
        // The main window can be absent, so its widget is hidden only when there is one; the
        // device list is refreshed either way.
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->mainWidget()->hide();
        multiDevInf::GetInstance()->refreshOnlineDevices(true);
        LegacyUpgrade::UpdateDeviceButtons();
    });
    retranslateUi();
}

// --- texts ---

QString HXFirmwareUpgrade5240::text(Text which) const
{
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
    default: break;
    }
    // Text values without a case give an empty string. The result tip does not depend on them,
    // because showResult brings its own texts.
    return QString();
}

void HXFirmwareUpgrade5240::retranslateUi()
{
    m_ui.retranslateUi(this);
    m_switchButton->RetranslateUi();
    // Has to follow RetranslateUi, since the width depends on the new text.
    m_switchButton->adjustToText();
    retranslateCameraTips();
    retranslateStatusAndVersions();
}

// --- the check ---

int HXFirmwareUpgrade5240::delayedCheckMs(const LegacyUpgradeTiming& timing) const
{
    return timing.checkDelayMs;
}

// --- the download ---

void HXFirmwareUpgrade5240::pushButton_clicked()
{
    // Any answer other than Started resets the form before status or bar are touched, so no stall
    // timer runs without a download.
    if (m_download->start(m_offer.packageUrl, true) != LegacyPackageDownload::StartResult::Started) {
        resetAfterFailure();
        return;
    }
    setStatus(3);
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->show();
    // A download that stops bringing bytes ends like a failed one.
    m_stallTimer.start(LegacyUpgradeTiming::Get().stallMs);
}

void HXFirmwareUpgrade5240::updateDataReadProgress(qint64 received, qint64 total)
{
    showDownloadProgress(received, total);
    // Starting a running QTimer restarts it, so the stall limit counts from the latest report and
    // not from the start of the download.
    m_stallTimer.start(LegacyUpgradeTiming::Get().stallMs);
    multiDevInf* catalogue = multiDevInf::GetInstance();
    // The dialog serves both cameras, so the download is given up only when neither model is
    // online and there is nothing left to install on.
    if (!catalogue->is5240Online() && !catalogue->is5238Online()) {
        qDebug().noquote() << "camera gone: download stopped";
        m_download->abort();
    }
}

void HXFirmwareUpgrade5240::onStall()
{
    qDebug().noquote() << "download stalled";
    m_download->abort();
}

void HXFirmwareUpgrade5240::handleHttpError(QNetworkReply::NetworkError code)
{
    // The error is only logged, by its name: code 1 appears as ConnectionRefusedError. No state
    // changes here.
    qDebug().noquote() << "download request error:" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
}

void HXFirmwareUpgrade5240::packagePassed()
{
    // A confirmation left from an earlier attempt must not count for this package.
    m_confirmed = false;
}

// --- the installation ---

int HXFirmwareUpgrade5240::reloadTickMs(const LegacyUpgradeTiming& timing) const
{
    return timing.reloadTickMs;
}

void HXFirmwareUpgrade5240::waitToReloadDevice()
{
    qDebug().noquote() << "waitToReloadDevice";
    // m_confirmed is read anew at each tick, so a confirmation in the middle of the wait raises
    // the limit from 89 to kReloadEnd. A false return means that the wait goes on.
    if (!LegacyUpgrade::ReloadTick(m_reloadCount, kStartAt, m_confirmed ? LegacyUpgrade::kReloadEnd : kUnconfirmedCap,
                                   m_ui.progressBar))
        return;
    // The timer is stopped before the outcome is handled, so no further tick can end the same
    // update twice.
    stopReloadWait();
    if (!m_confirmed) {
        updateFailed("no confirmation of the camera");
        return;
    }
    showResult(true);
    emit QOtaSyn::GetInstance()->s_otaSUC();
    endUpgrading();
    qDebug().noquote() << "cancel tag 1";
    emit cancel();
}

void HXFirmwareUpgrade5240::showResult(bool ok)
{
    // The texts are set at each showing, so one tip serves both outcomes and follows the current
    // language without help from retranslateUi.
    m_resultTip->setContent(ok ? tr("Upgrade successfully.") : tr("Upgrade failed."), QString(), tr("OK"));
    LegacyUpgrade::ShowCentred(m_resultTip);
}

void HXFirmwareUpgrade5240::slot_receiveDeviceFrame5(bool ok)
{
    // Drops a frame answer that arrives when no update is running, so that it cannot track and
    // show a failure.
    if (!m_upgrading)
        return;
    if (!ok) {
        updateFailed("frame 5 refused");
        return;
    }
    // A verified window is no result: the result codes are.
}

void HXFirmwareUpgrade5240::updateFailed(const char* reason)
{
    // This signal is emitted here on failure as well as after a confirmed wait, so a receiver
    // cannot read it as success.
    emit QOtaSyn::GetInstance()->s_otaSUC();
    qDebug().noquote() << "[ota]" << reason;
    stopReloadWait();
    LegacyUpgrade::TrackOta(HXEventTrackType::OTA_FAIL, 1, m_offer.currentVersion, m_offer.latestVersion, true);
    LegacyUpgrade::ShowCentred(m_installErrorTip);
    endUpgrading();
    emit cancel();
}

void HXFirmwareUpgrade5240::slot_installResult(bool ok)
{
    if (!m_upgrading)
        return;
    // The camera's own result ends the wait early; otherwise a later tick would judge the update a
    // second time.
    stopReloadWait();
    if (ok) {
        LegacyUpgrade::TrackOta(HXEventTrackType::OTA_SUCCESS, 1, m_offer.currentVersion, m_offer.latestVersion, false);
        m_ui.progressBar->setValue(100);
        showResult(true);
        // The update is closed before the new check is requested. That check runs after the delay
        // from delayedCheckMs and reads the device again.
        endUpgrading();
        startToCheckUpdate(true);
        emit cancel();
        return;
    }
    resetAfterFailure();
    showResult(false);
}

void HXFirmwareUpgrade5240::slot_transfError()
{
    qDebug().noquote() << "OTA timeout";
    resetAfterFailure();
    stopReloadWait();
}

void HXFirmwareUpgrade5240::slot_intsallProgress(int percent)
{
    // The bar's own climb stops as soon as the camera reports real progress.
    m_waitProgressTimer.stop();
    // Maps the percentage to the range from the base to 90, multiplying before the integer
    // division. With a base of 20, 33 percent gives 20 + 70 * 33 / 100 = 43; dividing 33 by 100
    // first would give 0.
    m_ui.progressBar->setValue(m_waitBase + (90 - m_waitBase) * percent / 100);
}

void HXFirmwareUpgrade5240::slot_transfProgress(int step)
{
    // step is an increment, not a position. The limit is tested before adding, so a bar at 48 with
    // a step of 5 goes to 53, and further steps are ignored.
    if (m_ui.progressBar->value() < 50)
        m_ui.progressBar->setValue(m_ui.progressBar->value() + step);
}

void HXFirmwareUpgrade5240::waitEnded(bool ok)
{
    m_rebooting = false;
    // The end of the wait takes the same path as the camera's own result, including its check of
    // m_upgrading.
    slot_installResult(ok);
}

void HXFirmwareUpgrade5240::resultSucceeded()
{
    // A success report counts only while the reload wait is running; at any other time it is
    // ignored. The bar then jumps to the true count, which the cap may have held back.
    if (m_reloadTimer.isActive()) {
        m_confirmed = true;
        m_ui.progressBar->setValue(m_reloadCount);
    }
}

void HXFirmwareUpgrade5240::installed()
{
    endUpgrading();
    m_switchButton->setEnabled(true);
    m_ui.labelLatestDes->hide();
}

void HXFirmwareUpgrade5240::resetAfterFailure()
{
    // The switch button belongs to this class and not to the base form, so it is enabled here
    // before the base class resets the rest.
    m_switchButton->setEnabled(true);
    LegacyCameraForm::resetAfterFailure();
}

// --- the rest ---

bool HXFirmwareUpgrade5240::isUpgrading() const
{
    return m_rebooting;
}

void HXFirmwareUpgrade5240::slot_checkOTAFileResult(bool ok)
{
    // The answer to the file check neither advances nor ends the update; the result slots do that.
    Q_UNUSED(ok);
}
