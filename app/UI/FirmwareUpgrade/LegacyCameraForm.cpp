/*
 * Runs what the camera dialogs share: starting the check, the timers of download and installation,
 * the reports of the serial update and leaving the page. A check goes from startToCheckUpdate()
 * through the virtual slotcheckFirmwareUpdate() to sendCheck(). Timer ticks and device reports end
 * in virtual methods such as waitToReloadDevice(), updateFailed() and resultSucceeded(), where the
 * derived dialog decides what they mean. m_upgrading separates a running update from late reports,
 * which are dropped.
 */
#include "UI/FirmwareUpgrade/LegacyCameraForm.h"

#include "AppUpdate/SparkDeal.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/HXTipWidget.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
#include "UI/FirmwareUpgrade/SharedFormStates.h"
#include "UI/MainWindowServices/MainWindowSignals.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

using LegacyOta::QOtaSyn;

// Only the pointer of deviceName is kept, so the text has to outlive the form, as a string literal
// does.
LegacyCameraForm::LegacyCameraForm(const char* objectName, const char* deviceName, QWidget* parent)
    : LegacyUpgradeForm(objectName, parent), m_deviceName(deviceName)
{
    // The stall timer ends with the download, whether the update still runs or not.
    connect(m_download, &LegacyPackageDownload::finished, this, [this] { m_stallTimer.stop(); });
    // A stall is reported once. The other timers repeat until they are stopped.
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &LegacyCameraForm::onStall);
    connect(&m_reloadTimer, &QTimer::timeout, this, &LegacyCameraForm::waitToReloadDevice);
    connect(&m_waitProgressTimer, &QTimer::timeout, this, &LegacyCameraForm::slot_waitProgress);
    connect(&m_onlineTimer, &QTimer::timeout, this, &LegacyCameraForm::slot_onLine);
    // The lambda drops the checked state that clicked carries. Connected directly to
    // forceClose(bool), that state would arrive as needConfirm, false for a plain button, and the
    // page would be left without the question.
    connect(m_ui.closeButton, &QPushButton::clicked, this, [this] { forceClose(true); });
    QOtaSyn* syn = QOtaSyn::GetInstance();
    connect(syn, &QOtaSyn::s_installResultCode, this, &LegacyCameraForm::slot_installResultCode);
    connect(syn, &QOtaSyn::s_serialNoFond, this, &LegacyCameraForm::slot_serialNoFond);
    // The queued connection runs the slot from the event loop, after the sender has returned, so
    // m_upgrading is read at delivery and not at the time of the signal.
    if (MainWindowSignals* window = LegacyUpgrade::WindowSignals())
        connect(window, &MainWindowSignals::sigNotInRecovery, this, &LegacyCameraForm::onNotInRecovery,
                Qt::QueuedConnection);
}

void LegacyCameraForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SparkDeal::GetInstance()->AutoCheckUpdate();
}

void LegacyCameraForm::stopCheckOnLine()
{
    m_onlineTimer.stop();
}

void LegacyCameraForm::slot_install() {}
void LegacyCameraForm::slot_onLine() {}

void LegacyCameraForm::startToCheckUpdate(bool bDelay)
{
    const LegacyUpgradeTiming timing = LegacyUpgradeTiming::Get();
    m_onlineTimer.start(timing.onlineTickMs);
    SharedFormStates::ShowChecking(m_ui);
    if (bDelay)
        QTimer::singleShot(delayedCheckMs(timing), this, &LegacyCameraForm::checkFirmwareUpdate);
    else
        checkFirmwareUpdate();
}

void LegacyCameraForm::slotcheckFirmwareUpdate(QString sn, QString version)
{
    showDevice(sn, version);
    qDebug().noquote() << "device_sn:" << sn << " device_version" << version;
    sendCheck(sn, version, false);
}

void LegacyCameraForm::checkFirmwareUpdate()
{
    // The serial number and version are read when the check runs, so a delayed check uses the
    // values that hold after the delay.
    slotcheckFirmwareUpdate(CUtility::GetInstance()->deviceSn(), CUtility::GetInstance()->deviceVersion());
}

void LegacyCameraForm::retranslateCameraTips()
{
    retranslateTips();
    if (m_leavePageTip)
        m_leavePageTip->setContent(text(Text::LeaveWarning), text(Text::Leave), text(Text::Cancel));
}

// --- the installation's ends ---

void LegacyCameraForm::startWaitToReloadDevice()
{
    m_reloadCount = 0;
    // A confirmation belongs to one wait; left set, it would turn the next update into a success
    // without a report from the device.
    m_confirmed = false;
    m_reloadTimer.start(reloadTickMs(LegacyUpgradeTiming::Get()));
}

void LegacyCameraForm::stopReloadWait()
{
    m_reloadTimer.stop();
    m_reloadCount = 0;
}

void LegacyCameraForm::slot_serialNoFond()
{
    if (m_upgrading)
        updateFailed("serial port not found or transfer timeout");
}

void LegacyCameraForm::onNotInRecovery()
{
    if (!m_upgrading)
        return;
    emit QCameraSettingSyn::GetInstance()->s_stopVideo(true);
    updateFailed("not in recovery mode");
}

void LegacyCameraForm::slot_installResultCode(QMap<QString, unsigned char> codes)
{
    if (!m_upgrading)
        return;
    // A failure ends the update through updateFailed(). None is no decision, and the wait simply
    // goes on until other codes arrive or it runs out.
    switch (LegacyOta::ReadResultCodes(codes)) {
    case LegacyOta::OtaVerdict::Failure:
        qDebug().noquote() << "[ota] the" << m_deviceName << "reports a failure:" << codes;
        updateFailed("failing result codes");
        break;
    case LegacyOta::OtaVerdict::Success:
        qDebug().noquote() << "[ota] the" << m_deviceName << "reports success";
        resultSucceeded();
        break;
    case LegacyOta::OtaVerdict::None:
        break;
    }
}

void LegacyCameraForm::slot_waitReboot(bool rsl)
{
    if (rsl) {
        m_waitBase = m_ui.progressBar->value();
        m_waitProgressTimer.start(LegacyUpgradeTiming::Get().waitProgressMs);
        return;
    }
    waitEnded(false);
    m_onlineTimer.start(LegacyUpgradeTiming::Get().onlineTickMs);
}

void LegacyCameraForm::slot_waitProgress()
{
    // Each tick adds one to what the bar shows, so the climb goes on from where the installation
    // left it: from 60 it takes 40 ticks to reach 100. The online timer stops on the tick that
    // gives exactly 30, which a climb from 29 meets at once and one from 30 or above does not
    // meet; it starts again at the end.
    const int value = m_ui.progressBar->value() + 1;
    m_ui.progressBar->setValue(value);
    m_waitBase = value;
    if (value >= 100) {
        m_waitProgressTimer.stop();
        waitEnded(true);
        m_onlineTimer.start(LegacyUpgradeTiming::Get().onlineTickMs);
    } else if (value == 30) {
        m_onlineTimer.stop();
    }
}

// --- leaving ---

void LegacyCameraForm::forceClose()
{
    forceClose(true);
}

void LegacyCameraForm::forceClose(bool needConfirm)
{
    if (!m_upgrading) {
        LegacyUpgrade::UpdateDeviceButtons();
        LegacyUpgrade::SetGlobalPage(1);
        return;
    }
    if (!needConfirm) {
        forceCloseNow();
        return;
    }
    // Nothing is stopped yet: the update runs on behind the tip, and only its leave button leads
    // to forceCloseNow().
    LegacyUpgrade::ShowModal(m_leavePageTip);
}

void LegacyCameraForm::forceCloseNow()
{
    // The wait and the flags end before abort(), because abort() emits the end of the download
    // from within the call and its handlers should find no update running.
    m_reloadTimer.stop();
    endAttempt();
    endUpgrading();
    m_download->abort();
    // With this as the context, the delayed step is dropped if the form is destroyed during the
    // pause.
    QTimer::singleShot(LegacyUpgradeTiming::Get().pauseMs, this, [] {
        LegacyUpgrade::UpdateDeviceButtons();
        multiDevInf::GetInstance()->setDeviceType(0);
        LegacyUpgrade::SetGlobalPage(0);
    });
}
