/*
 * Checks, downloads for and installs firmware on an XMOS speakerphone, driven by timers and by the
 * signals of one XMOSLib object. A check reopens the HID devices, reads serial number and version
 * and passes both to slotcheckFirmwareUpdate. During the download each progress report is shown
 * only after a worker thread has found the speakerphone still connected. The installation runs
 * from slot_install through slot_intsallProgress to slot_waitReboot, while slot_waitProgress moves
 * the bar whenever its timer runs. m_waitValue, m_waitBase and m_confirmed carry the bar's state
 * between these slots, and m_upgrading makes them ignore reports that come outside an update.
 */
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly5114.h"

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
#include "UI/FirmwareUpgrade/Xmos/XMOSLib.h"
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

#include <algorithm>

using LegacyOta::QOtaSyn;
using LegacyOta::XMOSLib;

namespace {

// One below 90, the value that slot_intsallProgress reaches at 100 percent, so the bar's own climb
// cannot look like a finished write.
constexpr int kUnconfirmedCap = 89;
constexpr int kVendorId = 0x4B5D;

} // namespace

FirmwareUpgradeWrenly5114::FirmwareUpgradeWrenly5114(int pid, QWidget* parent)
    : LegacySpeakerphoneForm("FirmwareUpgradeWrenly5114", parent), m_productId(pid)
{
    m_xmos = new XMOSLib(kVendorId, pid, 4, this);
    // A single thread keeps two checks from using the XMOS object at once, and the negative expiry
    // keeps that thread alive between progress reports.
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
    if (m_xmos->isConnected())
        m_xmos->disconnect();
    // Created without texts; the retranslateUi call at the end of the constructor fills them in
    // and dereferences this pointer, so the tip must exist by then.
    m_deviceErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_deviceErrorTip->setObjectName("deviceErrorTip");

    connect(m_leaveAppTip, &HXTipWidget::sigLeft, this, [this] {
        // The XMOS update is stopped in addition to what the base class stops when the user leaves
        // the app.
        stopUpdateAndQuit();
        m_xmos->stopUpgrade();
    });
    connect(m_switchTip, &HXTipWidget::sigRight, this, [] {
        multiDevInf::GetInstance()->refreshOnlineDevices(true);
        LegacyUpgrade::UpdateDeviceButtons();
        LegacyUpgrade::SetGlobalPage(0);
        multiDevInf::GetInstance()->setDeviceType(0);
    });
    connect(m_xmos, &XMOSLib::installProgress, this, &FirmwareUpgradeWrenly5114::slot_intsallProgress);
    connect(&m_waitProgressTimer, &QTimer::timeout, this, &FirmwareUpgradeWrenly5114::slot_waitProgress);
    // The XMOS result does not go straight to slot_installResult: after a good one the
    // speakerphone must still reboot and the bar must still climb to 100.
    connect(m_xmos, &XMOSLib::installRls, this, &FirmwareUpgradeWrenly5114::slot_waitReboot);

    retranslateUi();
}

// The wait has to happen in this body: m_xmos is a child object, deleted later by the QObject
// destructor, and the worker uses it through a plain pointer. An answer still queued for the
// dialog is discarded by Qt together with the dialog.
FirmwareUpgradeWrenly5114::~FirmwareUpgradeWrenly5114()
{
    // A check under way ends within the device's time-out; its answer finds the dialog gone.
    m_worker.waitForDone();
}

// --- texts ---

QString FirmwareUpgradeWrenly5114::text(Text which) const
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
    case Text::NetworkErrorTip: return tr("Network error, please check the network and re-upgrade the firmware!");
    case Text::Success: return tr("Upgrade successfully.");
    case Text::Ok: return tr("OK");
    case Text::Copied: return tr("Copy Successful");
    default: break;
    }
    // Text values without a case above give an empty string.
    return QString();
}

void FirmwareUpgradeWrenly5114::retranslateUi()
{
    m_ui.retranslateUi(this);
    retranslateSpeakerphoneTips();
    m_deviceErrorTip->setContent(tr("Device error, please re-plug the device!"), tr("Got it"), QString());
    retranslateStatusAndVersions();
}

// --- the check ---

void FirmwareUpgradeWrenly5114::startToCheckUpdate(bool bDelay)
{
    SharedFormStates::ShowChecking(m_ui);
    const LegacyUpgradeTiming timing = LegacyUpgradeTiming::Get();
    // With the dialog as context object, the timer does not fire into a dialog that was destroyed
    // during the delay.
    QTimer::singleShot(bDelay ? timing.checkDelayMs : timing.shortDelayMs, Qt::CoarseTimer, this,
                       &FirmwareUpgradeWrenly5114::findAndCheck);
}

void FirmwareUpgradeWrenly5114::findAndCheck()
{
    // Closing and reopening comes before the check because checkFirmwareUpdate counts the
    // interfaces and reads the serial number through the same multiDevInf object.
    multiDevInf::GetInstance()->closeHidDevices();
    multiDevInf::GetInstance()->openHidDevices();
    checkFirmwareUpdate();
}

void FirmwareUpgradeWrenly5114::checkFirmwareUpdate()
{
    // The 5116 shows its control interface as Telephony, the 5114 as Consumer.
    const uint16_t usagePage = m_productId == 0x5116 ? 0x0B : 0x0C;
    if (multiDevInf::countHidInterfaces(uint16_t(m_productId), usagePage) == 0) {
        qDebug().noquote() << "speakerphone not found" << Qt::hex << m_productId;
        return;
    }
    if (m_xmos->isConnected()) {
        m_xmos->disconnect();
        const QString sn = multiDevInf::GetInstance()->getSpeakerphoneSn();
        const QString version = m_xmos->getVersion();
        // Both values are needed. An empty serial number or the version 0.0.0 counts as a failed
        // read and ends in the device error tip, just like a speakerphone that does not connect.
        if (!sn.isEmpty() && version != QLatin1String("0.0.0")) {
            slotcheckFirmwareUpdate(sn, version);
            return;
        }
    }
    QTimer::singleShot(LegacyUpgradeTiming::Get().deviceErrorDelayMs, this, [this] { LegacyUpgrade::ShowModal(m_deviceErrorTip); });
}

// --- the download ---

void FirmwareUpgradeWrenly5114::updateDataReadProgress(qint64 received, qint64 total)
{
    // One check at a time; the latest report waits for the one under way.
    if (m_checkRunning) {
        m_reportWaiting = true;
        // A newer report overwrites the waiting one: if 200 and then 300 bytes are reported while
        // the check for 100 runs, only 300 is checked next.
        m_waitingReceived = received;
        m_waitingTotal = total;
        return;
    }
    checkProgressConnection(received, total);
}

// Asking the speakerphone can block until its time-out, so it happens on the worker while the
// window stays responsive. The answer returns as a queued call, so the flags and the widgets are
// touched only in the dialog's thread and need no lock.
void FirmwareUpgradeWrenly5114::checkProgressConnection(qint64 received, qint64 total)
{
    m_checkRunning = true;
    QPointer<FirmwareUpgradeWrenly5114> guard(this);
    XMOSLib* xmos = m_xmos;
    // Remembers which update attempt the report belongs to. An answer from an earlier attempt only
    // frees m_checkRunning and neither moves the bar nor feeds the watchdog.
    const int id = attempt();
    m_worker.start([guard, xmos, id, received, total] {
        // The dialog joins this thread before its XMOS object goes.
        const bool connected = xmos->isConnected();
        if (connected)
            xmos->disconnect();
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, id, connected, received, total] {
                if (guard && guard->isAttempt(id))
                    guard->onProgressConnection(connected, received, total);
                else if (guard)
                    guard->m_checkRunning = false;
            },
            Qt::QueuedConnection);
    });
}

void FirmwareUpgradeWrenly5114::onProgressConnection(bool connected, qint64 received, qint64 total)
{
    m_checkRunning = false;
    // The download ended meanwhile (or the update did): the report is moot.
    if (!m_upgrading || !m_watchdog.isActive()) {
        m_reportWaiting = false;
        return;
    }
    if (!connected) {
        // The speakerphone stopped answering: the report does not count for the watchdog.
        m_reportWaiting = false;
        // The report is dropped and the search for the speakerphone starts over after the check
        // delay.
        startToCheckUpdate(true);
        return;
    }
    showDownloadProgress(received, total);
    // Fed only after a positive connection check, so bytes arriving for a speakerphone that is
    // gone do not keep the watchdog quiet.
    m_watchdog.noteReceived(received);
    if (m_reportWaiting) {
        m_reportWaiting = false;
        // The next check starts only here, after the previous answer was handled, which keeps the
        // rule of one check at a time.
        checkProgressConnection(m_waitingReceived, m_waitingTotal);
    }
}

void FirmwareUpgradeWrenly5114::handOverPackage(const QString& path)
{
    // startUpgrade takes no path, so the package has to be set here before slot_install runs.
    m_xmos->setFilePath(path);
}

void FirmwareUpgradeWrenly5114::packageRefused()
{
    resetAfterFailure();
    LegacyUpgrade::ShowModal(m_installErrorTip);
}

// --- the installation ---

void FirmwareUpgradeWrenly5114::slot_install()
{
    // Clears what an earlier attempt left behind; a stale m_confirmed would lift the cap of 89 at
    // once. The climb continues from the value the bar shows now.
    m_confirmed = false;
    m_waitBase = 0;
    m_waitValue = m_ui.progressBar->value();
    if (m_xmos->startUpgrade()) {
        m_waitProgressTimer.start(LegacyUpgradeTiming::Get().waitProgressMs);
        return;
    }
    slot_installResult(false);
}

void FirmwareUpgradeWrenly5114::setBar(int value, bool ownClimb)
{
    // The uncapped value is stored and only the display is limited: an unconfirmed climb at 95
    // shows 89 but still counts on to 100, where slot_waitProgress ends the update as failed. A
    // value reported by the speakerphone is shown as it is.
    m_waitValue = value;
    m_ui.progressBar->setValue(ownClimb && !m_confirmed ? std::min(value, kUnconfirmedCap) : value);
}

void FirmwareUpgradeWrenly5114::slot_waitProgress()
{
    setBar(m_waitValue + 1, true);
    // The base moves along with the climb, so the first written share reported later continues
    // from here instead of from 0.
    m_waitBase = m_waitValue;
    if (m_waitValue < 100)
        return;
    m_waitProgressTimer.stop();
    // Only the speakerphone's own result makes it a success; a climb that ends without it
    // failed, whether the speakerphone still answers or not.
    if (m_confirmed)
        slot_installResult(true);
    else
        failInstall(true);
}

void FirmwareUpgradeWrenly5114::slot_waitReboot(bool ok)
{
    if (!m_upgrading)
        return;
    if (!ok) {
        m_waitProgressTimer.stop();
        slot_installResult(false);
        return;
    }
    // A good result sends the reboot, lifts the cap and restarts the climb. After a complete write
    // the value is 90, so ten ticks pass before slot_waitProgress reports success.
    m_xmos->reboot();
    m_confirmed = true;
    m_waitBase = m_waitValue;
    m_waitProgressTimer.start(LegacyUpgradeTiming::Get().waitProgressMs);
}

void FirmwareUpgradeWrenly5114::waitToReloadDevice()
{
    ++m_reloadCount;
    m_ui.progressBar->setValue(m_reloadCount);
}

void FirmwareUpgradeWrenly5114::slot_transfProgress(int step)
{
    if (m_ui.progressBar->value() < 50)
        m_ui.progressBar->setValue(m_ui.progressBar->value() + step);
}

void FirmwareUpgradeWrenly5114::slot_intsallProgress(int percent)
{
    if (!m_upgrading)
        return;
    // Once the speakerphone reports, its figures alone move the bar; the timer starts again in
    // slot_waitReboot.
    m_waitProgressTimer.stop();
    // Spreads the written share over the range from the base to 90. With a base of 20, 50 percent
    // gives 70 * 0.5 + 20 = 55 and 100 percent gives 90.
    setBar(int((90 - m_waitBase) * (percent / 100.0) + m_waitBase), false);
}

void FirmwareUpgradeWrenly5114::slot_installResult(bool ok)
{
    if (!m_upgrading)
        return;
    m_waitProgressTimer.stop();
    // Asked before failInstall resets the form. On a failure, a speakerphone that no longer
    // answers gets no tip; the rest of the failure handling is the same.
    const bool answering = m_xmos->isConnected();
    if (ok) {
        succeed();
        return;
    }
    failInstall(answering);
}

void FirmwareUpgradeWrenly5114::failInstall(bool showTip)
{
    // Keeps a failure that arrives when no update is running from resetting the form or being
    // tracked.
    if (!m_upgrading)
        return;
    m_waitProgressTimer.stop();
    resetAfterFailure();
    if (showTip)
        LegacyUpgrade::ShowModal(m_installErrorTip);
    // Called on the failure path too, so it must not be taken as a sign of success.
    installed();
    LegacyUpgrade::TrackOta(HXEventTrackType::OTA_FAIL, 1, m_offer.currentVersion, m_offer.latestVersion, true);
}

void FirmwareUpgradeWrenly5114::slot_checkOTAFileResult(bool ok)
{
    // A passed file check is only logged, since the outcome of the installation arrives through
    // slot_waitReboot.
    if (ok) {
        qDebug().noquote() << "OTA check Success";
        return;
    }
    qDebug().noquote() << "OTA fail, Device check file failed";
    resetAfterFailure();
    LegacyUpgrade::ShowModal(m_installErrorTip);
}

void FirmwareUpgradeWrenly5114::slot_transfError()
{
    qDebug().noquote() << "OTA timeout";
    resetAfterFailure();
    LegacyUpgrade::ShowModal(m_installErrorTip);
    m_reloadTimer.stop();
}

bool FirmwareUpgradeWrenly5114::isConnected()
{
    return m_xmos->isConnected();
}

void FirmwareUpgradeWrenly5114::disconnectUsb()
{
    m_xmos->disconnect();
}
