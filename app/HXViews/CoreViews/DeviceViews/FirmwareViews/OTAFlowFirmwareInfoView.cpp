/*
 * Installs a downloaded package through the device's callback-driven Update and watches for
 * silence. Each install gets an attempt number that its callbacks carry; they enter through the
 * page gate and post to the GUI thread, where the number and m_awaitingResult decide whether they
 * still count. FinishAttempt closes an attempt once, whether a final result or the silence timer
 * gets there first. The package file is deleted on either way out.
 */
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"

#include "Common/DeploymentSettings.h"

#include <HXDevice/IDeviceFirmwareUpdate.h>

#include <QFile>
#include <QPointer>
#include <QTimer>


namespace {

constexpr int kUnitStarts = 4;
constexpr int kUnitFailed = 5;

int SilenceLimitMsFromSettings()
{
    bool ok = false;
    // A missing or non-numeric setting leaves ok false, and zero or less is refused too, so both
    // fall back to 600 s, that is 600000 ms.
    const int seconds =
        DeploymentSettings::Value(QStringLiteral("Firmware/InstallSilenceLimitSeconds")).toInt(&ok);
    return (ok && seconds > 0 ? seconds : OTAFlowFirmwareInfoView::kInstallSilenceLimitSeconds) * 1000;
}

} // namespace

OTAFlowFirmwareInfoView::OTAFlowFirmwareInfoView(std::shared_ptr<IDeviceFirmwareUpdate> updateInterface,
                                                 std::shared_ptr<IEventTrack> tracker,
                                                 std::shared_ptr<HXLog::HXLogger> logger,
                                                 bool hasBackButton, QWidget* parent)
    : SimpleFirmwareInfoView(std::move(updateInterface), std::move(tracker), std::move(logger),
                             hasBackButton, parent)
{
    m_silenceTimer = new QTimer(this);
    m_silenceTimer->setSingleShot(true);
    m_silenceTimer->setInterval(SilenceLimitMsFromSettings());
    connect(m_silenceTimer, &QTimer::timeout, this, &OTAFlowFirmwareInfoView::OnInstallSilent);
}

OTAFlowFirmwareInfoView::~OTAFlowFirmwareInfoView()
{
    // The gate closes before Finish, so a callback made while the flow stops finds no page.
    // Closing also waits for a callback that is inside the gate at that moment.
    ClosePageGate();
    if (UpdateInterface())
        UpdateInterface()->Finish();
}

void OTAFlowFirmwareInfoView::SetInstallSilenceLimitMs(int ms)
{
    m_silenceTimer->setInterval(ms);
}

int OTAFlowFirmwareInfoView::InstallSilenceLimitMs() const
{
    return m_silenceTimer->interval();
}

void OTAFlowFirmwareInfoView::StartInstall()
{
    SetInstallStart();
    SetSubDevicesRefresh(false);
    HXLOG_INFO(Logger(), "Upgrade start");
    // A handler of BeginUpgrade may destroy the page, so nothing of it is touched until this guard
    // has been tested.
    QPointer<OTAFlowFirmwareInfoView> self(this);
    emit BeginUpgrade();
    if (!self)
        return;
    SetUpdatingState();
    const QString path = Package().path;
    // Without a package file no attempt is opened: the number stays as it is and the silence timer
    // is not started.
    if (path.isEmpty() || !QFile::exists(path)) {
        OnUpgradeFinished(HXFirmwareUpdateFileOpenFailed, QString());
        return;
    }
    // Held in a member because Update receives its address, which thus stays valid after this
    // method returns.
    m_targetVersion = NewVersion().toStdString();
    SetSubDevicesUpdating(true);
    SetSubUpdatingIconVisible(true);

    // A late result of attempt 1 that arrives once this is 2 no longer matches and is dropped.
    const int attempt = ++m_attempt;
    // Set before Update is called, so even a callback made before that call returns finds the
    // attempt open.
    m_awaitingResult = true;
    m_silenceTimer->start();
    std::shared_ptr<Gate> gate = PageGate();
    std::shared_ptr<HXLog::HXLogger> logger = Logger();
    // Captures the gate, path and logger by value and no page pointer, so the callback can outlive
    // the page.
    auto result = [gate, attempt, path, logger](HXFirmwareUpdateErrorCode code, std::string message) {
        const bool delivered = gate->Run([&](SimpleFirmwareInfoView& page) {
            static_cast<OTAFlowFirmwareInfoView&>(page).HandleOtaResult(attempt, path, code, message);
        });
        // With the page gone, HandleOtaResult never ran, so the package is deleted here; a unit
        // start is no final result and leaves the file alone.
        if (!delivered && code != kUnitStarts) {
            HXLOG_INFO(logger, "Upgrade completed!");
            QFile::remove(path);
        }
    };
    auto progress = [gate, attempt](int percent) {
        gate->Run([&](SimpleFirmwareInfoView& page) {
            static_cast<OTAFlowFirmwareInfoView&>(page).HandleOtaProgress(attempt, percent);
        });
    };
    UpdateInterface()->Update(path.toStdString(), &m_targetVersion, result, progress);
}

void OTAFlowFirmwareInfoView::OnOtaResult(HXFirmwareUpdateErrorCode code, std::string message)
{
    const int attempt = m_attempt.load();
    // HandleOtaResult expects the gate to be held. The gate's mutex is not recursive, so this must
    // not be called from inside another gate call.
    PageGate()->Run([&](SimpleFirmwareInfoView&) { HandleOtaResult(attempt, Package().path, code, message); });
}

void OTAFlowFirmwareInfoView::OnOtaProgress(int percent)
{
    const int attempt = m_attempt.load();
    PageGate()->Run([&](SimpleFirmwareInfoView&) { HandleOtaProgress(attempt, percent); });
}

void OTAFlowFirmwareInfoView::HandleOtaProgress(int attempt, int percent)
{
    // The attempt is checked inside the posted call because m_awaitingResult and the timer belong
    // to the GUI thread.
    Dispatcher::post(GetDispatcher().data(), [this, attempt, percent] {
        NoteCallback(attempt);
        if (attempt == m_attempt.load() && m_awaitingResult)
            SetUpgradeProgress(percent);
    });
}

void OTAFlowFirmwareInfoView::HandleOtaResult(int attempt, const QString& packagePath,
                                              HXFirmwareUpdateErrorCode code, const std::string& message)
{
    Dispatcher* dispatcher = GetDispatcher().data();
    if (code == kUnitStarts) {
        const QString unit = QString::fromLatin1(message.c_str());
        Dispatcher::post(dispatcher, [this, attempt, unit] {
            NoteCallback(attempt);
            if (attempt == m_attempt.load() && m_awaitingResult)
                SetUpdatingItemName(unit);
        });
        return;
    }
    QString text;
    // OnUpgradeFinished shows this text only for code 5; other failures get its general message.
    if (code != HXFirmwareUpdateSuccess && !message.empty())
        text = tr("%1 update failed, please do not take the device out of the box and do not disconnect "
                  "the box from the PC during the update process.")
                   .arg(QString::fromLatin1(message.c_str()));
    Dispatcher::post(dispatcher, [this, attempt, code, text] { FinishAttempt(attempt, code, text); });
    HXLOG_INFO(Logger(), "Upgrade completed!");
    HXLOG_INFO(Logger(), "{}", message);
    QFile::remove(packagePath);
}

void OTAFlowFirmwareInfoView::NoteCallback(int attempt)
{
    // Starting a running timer begins the full interval again, so the limit measures the gap
    // between callbacks and not the whole install.
    if (attempt == m_attempt.load() && m_awaitingResult)
        m_silenceTimer->start();
}

void OTAFlowFirmwareInfoView::FinishAttempt(int attempt, int code, const QString& text)
{
    if (attempt != m_attempt.load() || !m_awaitingResult)
        return;
    // Cleared before OnUpgradeFinished shows its dialog, so a further result or timeout meanwhile
    // is ignored.
    m_awaitingResult = false;
    m_silenceTimer->stop();
    QPointer<OTAFlowFirmwareInfoView> self(this);
    OnUpgradeFinished(code, text);
    if (!self)
        return;
    SetSubDevicesUpdating(false);
    SetSubUpdatingIconVisible(false);
}

void OTAFlowFirmwareInfoView::OnInstallSilent()
{
    if (!m_awaitingResult)
        return;
    HXLOG_ERROR(Logger(), "no word from the device for {} s during the install, update ended as failed",
                m_silenceTimer->interval() / 1000);
    const int attempt = m_attempt.load();
    QFile::remove(Package().path);
    // Finish stops the device's flow first; OnUpgradeFinished calls it again, which does nothing.
    if (UpdateInterface())
        UpdateInterface()->Finish();
    // FinishAttempt goes last because it may destroy the page; the empty text selects the general
    // failure message.
    FinishAttempt(attempt, HXFirmwareUpdateTimeout, QString());
}
