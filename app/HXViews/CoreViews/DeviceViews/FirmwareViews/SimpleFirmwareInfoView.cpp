/*
 * Takes a device from version check to installed firmware. The version service's answer fills the
 * package and the offered version; StartUpgrade checks the device status, a worker downloads and
 * verifies the file, and OnDownloadFinished hands a ready package to StartInstall. The download
 * task uses page members directly because the destructor waits for it, while the install and
 * restore tasks are not awaited and reach the page through the shared gate. Each way out of an
 * attempt resets the page state and puts the restore bar back as it was.
 */
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include "Common/HandOff.h"

#include "BackService/FirmwareUpdateService.h"
#include "ConfigManager/DataPath.h"
#include "Controls/HXButton.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HttpClient.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/IDeviceFirmwareUpdate.h>

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtConcurrentRun>

namespace {

const char* const kFailedIcon = ":/Images/Images/Common/Icons/MessageBoxIcon/FirmwareUpdateFailed.svg";
const char* const kFailedIcon3x = ":/Images/Images/Common/Icons/MessageBoxIcon/FirmwareUpdateFailed@3x.png";
const char* const kNetErrorIcon = ":/Images/Images/Common/Icons/MessageBoxIcon/NetError.svg";
constexpr int kOkButton = 4;

uint NowSeconds()
{
    return static_cast<uint>(QDateTime::currentSecsSinceEpoch());
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

// The icon at scale, shown at a third of its loaded size.
void ExecWithIcon(QWidget* parent, const char* icon, float scale, const QString& title, const QString& text)
{
    const QPixmap pixmap = LoadIconPixmapScaled(QString::fromLatin1(icon), scale);
    HXMessageBoxEx::ExecWithIcon(parent, pixmap, pixmap.width() / 3, pixmap.height() / 3, title, text,
                                 kOkButton);
}

QString FillNames(const QString& text, const std::vector<std::string>& names)
{
    QString filled = text;
    // Each arg call replaces the lowest-numbered marker left, so names land in order. Names past
    // the third are dropped, since no text has more than three markers.
    for (size_t i = 0; i < names.size() && i < 3; ++i)
        filled = filled.arg(QString::fromStdString(names[i]));
    return filled;
}

} // namespace

SimpleFirmwareInfoView::SimpleFirmwareInfoView(std::shared_ptr<IDeviceFirmwareUpdate> updateInterface,
                                               std::shared_ptr<IEventTrack> tracker,
                                               std::shared_ptr<HXLog::HXLogger> logger,
                                               bool hasBackButton, QWidget* parent)
    : BaseFirmwareInfoView(hasBackButton, parent)
    , m_gate(std::make_shared<Gate>())
    , m_update(std::move(updateInterface))
    , m_tracker(std::move(tracker))
    , m_logger(std::move(logger))
{
    // The gate is shared with tasks and callbacks that can outlive the page; a null m_page is what
    // tells them that it has gone.
    m_gate->m_page = this;
    m_gate->m_dispatcher = GetDispatcher();
    m_versionService = new FirmwareUpdateService(this);
    connect(m_versionService, &FirmwareUpdateService::NewVersion, this,
            [this](FirmwareUpdateService::VersionInfo info) {
                SetNewVersionInfo(info.version, info.md5, info.changeLog, info.url,
                                  static_cast<int>(info.size), info.isForced);
            });
    m_spinnerTimer = new QTimer(this);
    m_spinnerTimer->setSingleShot(true);
    m_spinnerTimer->setInterval(kCheckSpinnerMs);
    connect(m_spinnerTimer, &QTimer::timeout, this, [this] { HideCheckSpinner(); });
    RetranslateUi();
}

SimpleFirmwareInfoView::~SimpleFirmwareInfoView()
{
    // The order matters: closing the gate first makes the worker's Post fail, which also ends the
    // transfer at its next progress call. The gate's lock is released again before the wait below,
    // otherwise a worker entering Post would block while this thread waits for it.
    ClosePageGate();
    m_versionService->Stop();
    if (IsDownloadRunning()) {
        m_cancel = true;
        if (m_downloadClient)
            m_downloadClient->Abort();
    }
    m_downloadTask.waitForFinished();
}

bool SimpleFirmwareInfoView::Gate::Run(const std::function<void(SimpleFirmwareInfoView& page)>& call)
{
    // The lock is held for the whole call, so ClosePageGate blocks until the call is done and the
    // page cannot vanish halfway. The mutex is not recursive: the call must not enter Run, Post or
    // ClosePageGate of the same gate.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_page)
        return false;
    call(*m_page);
    return true;
}

bool SimpleFirmwareInfoView::Gate::Post(std::function<void()> call)
{
    // The lock covers only the queueing; the posted call runs later, without the gate held.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_page)
        return false;
    // The dispatcher lives as long as the page, which the held gate keeps.
    Dispatcher::post(m_dispatcher.data(), std::move(call));
    return true;
}

void SimpleFirmwareInfoView::ClosePageGate()
{
    // A derived destructor closes the gate before its own members go, since gate calls may cast
    // the page to the derived type. The base destructor then closes it a second time, which
    // changes nothing.
    std::lock_guard<std::mutex> lock(m_gate->m_mutex);
    m_gate->m_page = nullptr;
}

void SimpleFirmwareInfoView::RetranslateUi()
{
    BaseFirmwareInfoView::RetranslateUi();
    m_suiteWarning = tr("Warning:A suit of Helmix W40 contains one Rx-end and two Tx-ends.now yours lost "
                        "RX/Tx1/Tx2, Helmix W40 will occur unexpected error if you update now. So we "
                        "recommend you update them three in a whole.");
    m_updateRefusals[0] = tr("%1 battery is below 20% and cannot be updated");
    m_updateRefusals[1] = tr("%1 and %2 are both less than 20% and cannot be updated");
    m_updateRefusals[2] = tr("%1, %2, %3 are all below 20% and cannot be updated");
    m_resetRefusals[0] = tr("%1 battery is below 20% and can not reset device.");
    m_resetRefusals[1] = tr("%1 and %2 are both less than 20% and can not reset device.");
    m_resetRefusals[2] = tr("%1, %2, %3 are all below 20% and can not reset device.");
    // A visible line has to be set again in the new language, and m_lineShowsInstallWarning tells
    // which of the two texts it holds.
    if (!IsErrorTextVisible())
        return;
    if (m_lineShowsInstallWarning)
        ShowInstallWarning();
    else
        SetErrorText(m_suiteWarning);
}

bool SimpleFirmwareInfoView::CanUpgrade() const
{
    return m_update != nullptr;
}

void SimpleFirmwareInfoView::SetDeviceInfo(QString name, QString productCode, QString version,
                                           QString serialNumber, QString mac)
{
    ShowDeviceInfo(productCode, name, version, serialNumber, mac);
    m_versionService->SetDeviceInfo(version, serialNumber, productCode);
    m_versionService->Start();
}

void SimpleFirmwareInfoView::RestartVersionCheck(QString productCode, QString version, QString serialNumber)
{
    // Unlike SetDeviceInfo, this leaves the shown device fields as they are.
    m_versionService->SetDeviceInfo(version, serialNumber, productCode);
    m_versionService->Start();
}

void SimpleFirmwareInfoView::ShowReportedVersion(const QString& version)
{
    // A version reported during an upgrade would overwrite the installing state, so it is ignored,
    // as is an empty one.
    if (IsUpgrading() || version.isEmpty())
        return;
    SetCurrentVersion(version);
    const QString latest = GetLatestVersion();
    // With "2.0.0" known and "1.9.9" reported the update stays on offer. A version with fewer than
    // three parts never compares as above, so the page then shows up to date.
    if (!latest.isEmpty() && FirmwareVersionRule::IsVersionAbove(latest, version)) {
        if (m_update)
            SetUpdatableState();
        else
            SetNewVersionState();
    } else {
        SetUpToDateState();
    }
}

void SimpleFirmwareInfoView::SetUpgradeTipText(QString text)
{
    // Only stored here; a line already on screen keeps its text until ShowInstallWarning runs
    // again.
    m_installWarning = std::move(text);
}

void SimpleFirmwareInfoView::SetCheckSpinnerMs(int ms)
{
    m_spinnerTimer->setInterval(ms);
}

void SimpleFirmwareInfoView::TrackPage(int eventId, int operation, const QVariant& value) const
{
    if (m_tracker)
        m_tracker->Track(eventId, operation, value);
}

QVariantMap SimpleFirmwareInfoView::VersionPair() const
{
    return QVariantMap{{QStringLiteral("current"), CurrentVersion()},
                       {QStringLiteral("target"), GetLatestVersion()}};
}

void SimpleFirmwareInfoView::SetNewVersionInfo(QString version, QString md5, QString description,
                                               QString url, int size, bool isForced)
{
    HXLOG_INFO(m_logger, "current version:{} new version:{} description:{} forced:{} url:{}",
               Std(CurrentVersion()), Std(version), Std(description), isForced,
               Std(FirmwarePackage::UrlForLog(url)));
    // m_package must not change during an upgrade, because StartInstall reads its path after the
    // download has ended. News about the same version still refreshes the shown details.
    if (IsUpgrading()) {
        if (GetLatestVersion() == version)
            SetVersionInfo(version, description, size, isForced);
        return;
    }
    m_versionSeen = true;
    m_newVersion = version;
    m_package.md5 = md5;
    m_package.url = url;
    m_package.sizeBytes = size;
    // Stays empty when the URL holds no plain file name; RunDownload then ends with
    // PackageFileNotWritable.
    m_package.path = FirmwarePackage::PathInFolder(DataPath::GetTempPath(), url);
    SetVersionInfo(version, description, size, isForced);
    if (!version.isEmpty()) {
        // Without an update interface the page can announce the version but not install it.
        if (m_update)
            SetUpdatableState();
        else
            SetNewVersionState();
    }
    // A handler of the signal may destroy the page, so the guard is tested before the last step.
    QPointer<SimpleFirmwareInfoView> self(this);
    if (HasNewVersion())
        emit NewFirmwareVersionFound(version, description, isForced);
    if (self)
        RefreshErrorText();
}

void SimpleFirmwareInfoView::onUpgradeBtnClicked()
{
    // The button has two uses: it starts the offered update, or else asks for a new version check.
    // The spinner timer runs for a fixed time and is not tied to the answer.
    if (UpgradeButtonOffersUpdate()) {
        BaseFirmwareInfoView::onUpgradeBtnClicked();
        return;
    }
    m_versionService->Trigger();
    ShowCheckSpinner();
    m_spinnerTimer->start();
}

bool SimpleFirmwareInfoView::CheckBeforeUpgrade()
{
    if (!m_update)
        return false;
    // The names returned here are filled into texts about batteries below 20%, so an empty list is
    // what lets the upgrade go on.
    const std::vector<std::string> names = m_update->BatteryOver20Pct();
    if (names.empty())
        return true;
    ShowRefusalDialog(names, m_updateRefusals);
    return false;
}

void SimpleFirmwareInfoView::ShowRefusalDialog(const std::vector<std::string>& names, const QString texts[3])
{
    // Two names pick index 1, the text with two markers, and five names pick index 2. The list
    // must not be empty, because 0 - 1 would wrap to a huge index; both callers check that first.
    const size_t index = std::min<size_t>(names.size(), 3) - 1;
    InitCheckBatteryDialog(FillNames(texts[index], names));
    ShowBatteryDialog();
}

void SimpleFirmwareInfoView::StartUpgrade()
{
    HXLOG_INFO(m_logger, "firmware update starts");
    if (!m_update)
        return;
    // Only status 0 lets the upgrade go on. Status 2 has its own message, and the others share the
    // general failure dialog and differ just in the log.
    const int status = static_cast<int>(m_update->DeviceStatus());
    if (status != 0) {
        // The page may be destroyed while a dialog is open, hence the guard before
        // OnUpgradeResult.
        QPointer<SimpleFirmwareInfoView> self(this);
        if (status == 2) {
            HXLOG_ERROR(m_logger, "device is recording, update refused");
            HXMessageBoxEx::Exec(this, tr("Warning"), tr("Before doing this, you need to stop recording"),
                                 kOkButton);
        } else {
            if (status == 1)
                HXLOG_ERROR(m_logger, "device is not initialised, update refused");
            else if (status == 3)
                HXLOG_ERROR(m_logger, "device is already updating, update refused");
            else
                HXLOG_ERROR(m_logger, "unknown device status {}, update refused", status);
            ShowUpgradeFailedDialog(tr("Upgrade failed, please unplug the device and upgrade again."));
        }
        if (self)
            OnUpgradeResult(false);
        return;
    }
    TrackPage(HXEventTrackType::OTA_START, 1, VersionPair());
    TrackPage(HXEventTrackType::OTA_DIALOG_SHOW, 0, GetSubDeviceCount());
    // Read before the bar is hidden below, so that RestoreBarAfterAttempt can bring back the
    // earlier state however the attempt ends.
    m_restoreBarWasVisible = IsRestoreBarVisible();
    // An MD5 is required as well as a URL: Md5Matches accepts no file against an empty digest, so
    // such a download could not end as ready.
    if (!m_package.url.isEmpty() && !m_package.md5.isEmpty()) {
        ShowInstallWarning();
        SetRestoreBarVisible(false);
        StartDownload();
        return;
    }
    HXLOG_ERROR(m_logger, "download url is empty: {}", Std(FirmwarePackage::UrlForLog(m_package.url)));
    OnDownloadFinished(NoPackageAddress);
}

void SimpleFirmwareInfoView::ShowInstallWarning()
{
    SetErrorText(!m_installWarning.isEmpty()
                     ? m_installWarning
                     : tr("Do not disconnect the device or close the app during installation, otherwise "
                          "the device will be damaged."));
    m_lineShowsInstallWarning = true;
}

void SimpleFirmwareInfoView::ShowUpgradeFailedDialog(const QString& text)
{
    ExecWithIcon(this, kFailedIcon, 3.0f, QString(), text);
}

bool SimpleFirmwareInfoView::IsDownloadRunning() const
{
    return m_downloadTask.isRunning();
}

void SimpleFirmwareInfoView::CancelDownload()
{
    // Setting the flag with no download running would leave it behind to stop the next one at its
    // first progress call.
    if (!IsDownloadRunning())
        return;
    m_cancel = true;
    // A transfer that has stalled reports no progress, so the flag alone would not end it.
    if (m_downloadClient)
        m_downloadClient->Abort();
}

void SimpleFirmwareInfoView::StartDownload()
{
    // A second start would replace m_downloadTask, and the destructor would then wait for the
    // newer task alone.
    if (IsDownloadRunning())
        return;
    SetDownloadingState();
    HXLOG_INFO(m_logger, "download starts: {}", Std(FirmwarePackage::UrlForLog(m_package.url)));
    // The worker gets its own copy, so a version answer that changes m_package meanwhile does not
    // affect it.
    const FirmwarePackage package = m_package;
    // The member lets the GUI thread abort the transfer, while the worker's own reference keeps
    // the client alive until Download returns.
    m_downloadClient = std::make_shared<HttpClient>();
    std::shared_ptr<HttpClient> client = m_downloadClient;
    std::shared_ptr<Gate> gate = m_gate;
    // The destructor waits for this task, so it may use the page's members.
    m_downloadTask = QtConcurrent::run(HandOff::Post([this, package, client, gate] {
        const int code = RunDownload(package, client);
        // Posted so that the result is handled on the GUI thread; once the gate is closed it is
        // dropped.
        gate->Post([this, code] { OnDownloadFinished(code); });
    }));
}

bool SimpleFirmwareInfoView::IsPackageDownloaded() const
{
    return m_package.IsPresentAndIntact(m_logger);
}

int SimpleFirmwareInfoView::RunDownload(const FirmwarePackage& package, std::shared_ptr<HttpClient> client)
{
    m_downloadStartSeconds = NowSeconds();
    // A matching file left from before skips the transfer. The start time is already set, so
    // OnDownloadFinished still reports a duration.
    if (package.IsPresentAndIntact(m_logger)) {
        HXLOG_INFO(m_logger, "package already downloaded: {}", Std(package.path));
        // Each early return clears the cancel flag, so a request meant for this run cannot end the
        // next one.
        m_cancel = false;
        return PackageReady;
    }
    if (package.path.isEmpty()) {
        HXLOG_ERROR(m_logger, "no package file name in url: {}", Std(FirmwarePackage::UrlForLog(package.url)));
        m_cancel = false;
        return PackageFileNotWritable;
    }
    QFile file(package.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        HXLOG_ERROR(m_logger, "Can not open file {}", Std(package.path));
        m_cancel = false;
        return PackageFileNotWritable;
    }
    // No percentage equals -1, so the first progress call is logged even at 0.
    m_lastLoggedPercent = -1;
    const HttpResult result = client->Download(package.url, &file, [this](qint64 received, qint64 total) {
        return OnDownloadProgress(received, total);
    });
    // Closing flushes buffered bytes to disk; Verify opens the file by its path and would
    // otherwise see a short one.
    file.close();
    int code = TransferOrCheckFailed;
    // Reads and clears the flag in one step. A cancel wins even over a complete transfer with
    // status 200, and the file is then removed below.
    if (m_cancel.exchange(false))
        code = DownloadCancelled;
    if (result.code == 200 && code != DownloadCancelled) {
        HXLOG_INFO(m_logger, "download complete: {}", Std(package.path));
        // If the check fails, code keeps its starting value TransferOrCheckFailed, the same as for
        // a failed transfer.
        if (package.Verify(m_logger))
            code = PackageReady;
    } else if (result.code != 200) {
        HXLOG_ERROR(m_logger, "download fali statusCode:{}", result.code);
    }
    // Nothing unverified stays behind to be mistaken for the package.
    if (code != PackageReady)
        QFile::remove(package.path);
    return code;
}

bool SimpleFirmwareInfoView::OnDownloadProgress(qint64 received, qint64 total)
{
    // Runs inside Download on the worker thread; returning false ends the transfer.
    if (m_cancel) {
        HXLOG_ERROR(m_logger, "download cancelled");
        return false;
    }
    // An unknown total gives 0 instead of a division by zero. 512 of 2048 bytes gives 25, and
    // fractions are cut, so 100 appears only when everything has arrived.
    const int percent = total > 0 ? static_cast<int>(double(received) / double(total) * 100.0) : 0;
    // Limits the log to one line per change of percentage, however many chunks arrive.
    if (percent != m_lastLoggedPercent) {
        m_lastLoggedPercent = percent;
        HXLOG_INFO(m_logger, "download total:{} received:{} percent:{}", total, received, percent);
    }
    // The page is going: the transfer stops.
    return m_gate->Post([this, received, total] { SetDownloadProgress(received, total); });
}

void SimpleFirmwareInfoView::OnDownloadFinished(int code)
{
    if (code == PackageReady) {
        TrackEvent(HXEventTrackType::OTA_DOWNLOAD_DURATION_TIME, 2,
                   QString::number(NowSeconds() - m_downloadStartSeconds.load()));
        TrackEvent(HXEventTrackType::OTA_START_INSTALL_CLICK, 0, QVariant());
        HXLOG_INFO(m_logger, "download succeeded");
        SetUpdatingState();
        // StartInstall is virtual: OTAFlowFirmwareInfoView replaces the worker task below with its
        // callback flow.
        StartInstall();
        return;
    }
    // A cancel is the user's choice, so it shows no dialog and tracks no failure, but it shares
    // the clean-up after this branch.
    if (code == DownloadCancelled) {
        HXLOG_INFO(m_logger, "Cancel Download!");
    } else {
        HXLOG_ERROR(m_logger, "download failed, code {}", code);
        QVariantMap values = VersionPair();
        // The tracked value is "1" for each failed download; the actual code goes to the log
        // alone.
        values.insert(QStringLiteral("error_code"), QStringLiteral("1"));
        TrackPage(HXEventTrackType::OTA_FAIL, 1, values);
        QPointer<SimpleFirmwareInfoView> self(this);
        if (code == TransferOrCheckFailed)
            ExecWithIcon(this, kNetErrorIcon, 3.0f, tr("Warning"),
                         tr("Firmware download failed. Please check the network and try again."));
        else
            ExecWithIcon(this, kNetErrorIcon, 3.0f, tr("Warning"), tr("Download failed"));
        if (!self)
            return;
    }
    OnUpgradeResult(false);
    SetErrorText(QString());
    m_lineShowsInstallWarning = false;
    RestoreBarAfterAttempt();
}

void SimpleFirmwareInfoView::SetInstallStart()
{
    m_installStartSeconds = NowSeconds();
}

void SimpleFirmwareInfoView::StartInstall()
{
    SetInstallStart();
    // Only one install task runs at a time.
    if (m_installTask.isRunning())
        return;
    HXLOG_INFO(m_logger, "firmware install starts");
    SetUpdatingState();
    // This reference keeps the update interface alive until the task ends, even if the page goes
    // first.
    std::shared_ptr<IDeviceFirmwareUpdate> update = m_update;
    const QString path = m_package.path;
    std::shared_ptr<Gate> gate = m_gate;
    // Not awaited: the task holds its own references and reaches the page through the gate.
    m_installTask = QtConcurrent::run(HandOff::Post([this, update, path, gate] {
        // Reported as it stands when there is no update interface to call.
        int code = HXFirmwareUpdateFileOpenFailed;
        if (update) {
            const QByteArray localPath = path.toLocal8Bit();
            code = update->Update(localPath.constData(), nullptr, [this, gate](int percent) {
                gate->Post([this, percent] { SetUpgradeProgress(percent); });
            });
        }
        // Removed whatever Update returned, so a further attempt has to download the package
        // again.
        QFile::remove(path);
        gate->Post([this, code] { OnUpgradeFinished(code, QString()); });
    }));
}

void SimpleFirmwareInfoView::WaitForInstallTask()
{
    // Waits for the worker only: OnUpgradeFinished is posted by then but may not have run yet.
    m_installTask.waitForFinished();
}

void SimpleFirmwareInfoView::OnUpgradeFinished(int code, QString message)
{
    QVariantMap values = VersionPair();
    if (code == HXFirmwareUpdateSuccess) {
        TrackPage(HXEventTrackType::OTA_SUCCESS, 1, values);
        TrackPage(HXEventTrackType::OTA_INSTALL_TIME, 2, QString::number(NowSeconds() - m_installStartSeconds));
        OnUpgradeResult(true);
        SetErrorText(QString());
        m_lineShowsInstallWarning = false;
        HXLOG_INFO(m_logger, "firmware update succeeded");
        RestoreBarAfterAttempt();
        return;
    }
    HXLOG_INFO(m_logger, "firmware update failed, code {}", code);
    values.insert(QStringLiteral("error_code"), QString::number(code));
    TrackPage(HXEventTrackType::OTA_FAIL, 1, values);
    // The dialog may outlive the page, so everything after it depends on this guard.
    QPointer<SimpleFirmwareInfoView> self(this);
    // A message is shown only with code 5; with another code, or when empty, the general text is
    // used.
    ExecWithIcon(this, kFailedIcon3x, 1.0f, QString(),
                 code == 5 && !message.isEmpty()
                     ? message
                     : tr("Upgrade failed, please unplug the device and upgrade again."));
    if (!self)
        return;
    SetErrorText(QString());
    m_lineShowsInstallWarning = false;
    OnUpgradeResult(false);
    // Only a failure calls Finish here, after the dialog has closed and the page has left its
    // upgrading state.
    if (m_update)
        m_update->Finish();
    RestoreBarAfterAttempt();
}

void SimpleFirmwareInfoView::RestoreBarAfterAttempt()
{
    SetRestoreBarVisible(m_restoreBarWasVisible);
}

void SimpleFirmwareInfoView::RefreshErrorText()
{
    if (!m_versionSeen || !m_update)
        return;
    // Status 0 clears the line and 1 shows the suite warning; another value leaves the text as it
    // is.
    const int status = static_cast<int>(m_update->GetPreUpgradeStatus());
    if (status == 0) {
        SetErrorText(QString());
        m_lineShowsInstallWarning = false;
    } else if (status == 1) {
        SetErrorText(m_suiteWarning);
        m_lineShowsInstallWarning = false;
    }
}

void SimpleFirmwareInfoView::onRestoreBtnClicked()
{
    if (!m_update)
        return;
    // Applies the same battery condition as CheckBeforeUpgrade, with the texts about resetting.
    const std::vector<std::string> names = m_update->BatteryOver20Pct();
    if (!names.empty()) {
        ShowRefusalDialog(names, m_resetRefusals);
        return;
    }
    InitRestoreConfirmDialog();
    ShowRestoreDialog();
}

bool SimpleFirmwareInfoView::onRestoreConfirm(HXButton* button)
{
    // The base class can turn the confirmation down, and then no restore starts.
    if (!BaseFirmwareInfoView::onRestoreConfirm(button))
        return false;
    // Calls the base version by name, because the override above would check the batteries and
    // open the confirm dialog again.
    BaseFirmwareInfoView::onRestoreBtnClicked();
    std::shared_ptr<IDeviceFirmwareUpdate> update = m_update;
    std::shared_ptr<Gate> gate = m_gate;
    // The task holds its own reference to the interface and is not awaited. A missing interface
    // counts as a failed restore, and the outcome is dropped if the page has gone.
    QtConcurrent::run(HandOff::Post([this, update, gate] {
        const bool ok = update && update->RestoreDevice();
        gate->Post([this, ok] { OnRestoreFinished(ok); });
    }));
    TrackEvent(HXEventTrackType::APP_SETTING_RESET_CLICK, 0, QVariant());
    return true;
}
