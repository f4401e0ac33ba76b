#pragma once
// The firmware page that finds, downloads, verifies and installs a package by itself: a version
// service asks the cloud for newer firmware; the package is downloaded on the thread pool into
// the run's private temporary folder and installed only once its size and MD5 match the cloud's
// record; the install runs through the device's IDeviceFirmwareUpdate on the thread pool. It also
// runs the restore-factory flow and reports the update's usage events.
//
// Every attempt that passes the pre-update check emits UpdateStstusChanged(0) and exactly one
// UpdateStstusChanged(1). Work off the GUI thread reaches the page through its Dispatcher only
// while the page exists. GUI thread only.

#include "HXViews/CoreViews/DeviceViews/FirmwareViews/BaseFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"

#include <HXLogger/HXLogger.h>

#include <QFuture>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class FirmwareUpdateService;
class HttpClient;
class IDeviceFirmwareUpdate;
class IEventTrack;
class QTimer;

class SimpleFirmwareInfoView : public BaseFirmwareInfoView {
    Q_OBJECT
public:
    // Results of the download step.
    enum DownloadCode {
        PackageReady = 0,
        NoPackageAddress = 1,
        PackageFileNotWritable = 2,
        TransferOrCheckFailed = 3,
        DownloadCancelled = 4,
    };
    static constexpr int kCheckSpinnerMs = 7000;

    // Any of the three may be empty: without an update interface nothing installs, without a
    // tracker no page event is sent, without a logger nothing is logged.
    SimpleFirmwareInfoView(std::shared_ptr<IDeviceFirmwareUpdate> updateInterface,
                           std::shared_ptr<IEventTrack> tracker,
                           std::shared_ptr<HXLog::HXLogger> logger, bool hasBackButton = false,
                           QWidget* parent = nullptr);
    // Stops the version service and ends a running download (waiting for its task).
    ~SimpleFirmwareInfoView() override;

    void RetranslateUi() override;
    bool CanUpgrade() const override;
    void RefreshErrorText() override;
    bool CheckBeforeUpgrade() override;

    // Shows the identity and starts the version check for (version, serial number, product code).
    void SetDeviceInfo(QString name, QString productCode, QString version, QString serialNumber,
                       QString mac);
    // Starts the version check again for another version of the device.
    void RestartVersionCheck(QString productCode, QString version, QString serialNumber);
    // The version the device reports once an update is over, shown as the current one: a latest
    // version above it is offered again, else the page reads up to date. Nothing while an update
    // runs or for an empty version.
    void ShowReportedVersion(const QString& version);
    // Replaces the warning shown on the error line while an update runs.
    void SetUpgradeTipText(QString text);

    // Ends a running download (the attempt ends without a dialog); nothing otherwise.
    virtual void CancelDownload();
    virtual void StartDownload();
    virtual void OnDownloadFinished(int code);
    virtual void StartInstall();
    virtual void OnUpgradeFinished(int code, QString message);
    // True when the package file is present with the announced size and MD5. Reads the file:
    // the download task calls it; never call it on the GUI thread.
    virtual bool IsPackageDownloaded() const;

    // The package of the version accepted last.
    FirmwarePackage Package() const { return m_package; }
    QString NewVersion() const { return m_newVersion; }
    FirmwareUpdateService* VersionService() const { return m_versionService; }
    bool IsDownloadRunning() const;
    // Waits for a running install task (tests).
    void WaitForInstallTask();
    // How long the check spinner stays at most (7000 ms).
    void SetCheckSpinnerMs(int ms);

public slots:
    void SetNewVersionInfo(QString version, QString md5, QString description, QString url, int size,
                           bool isForced);
    void StartUpgrade() override;
    void onRestoreBtnClicked() override;
    bool onRestoreConfirm(HXButton* button) override;
    void onUpgradeBtnClicked() override;

protected:
    // Work off the GUI thread reaches the page only through the gate; the destructor closes it
    // first, so nothing reaches a page that is being destroyed.
    class Gate {
    public:
        // Runs the call with the gate held while the page exists; false once it is gone. The
        // call must not wait for the GUI thread.
        bool Run(const std::function<void(SimpleFirmwareInfoView& page)>& call);
        // Queues the call to the page's GUI thread while the page exists.
        bool Post(std::function<void()> call);

    private:
        friend class SimpleFirmwareInfoView;
        std::mutex m_mutex;
        SimpleFirmwareInfoView* m_page = nullptr;
        QPointer<Dispatcher> m_dispatcher;
    };
    std::shared_ptr<Gate> PageGate() const { return m_gate; }
    // Idempotent; derived pages call it first in their destructors.
    void ClosePageGate();

    std::shared_ptr<IDeviceFirmwareUpdate> UpdateInterface() const { return m_update; }
    std::shared_ptr<HXLog::HXLogger> Logger() const { return m_logger; }
    // Sends a page event when the page has a tracker.
    void TrackPage(int eventId, int operation, const QVariant& value) const;
    // {"current": current version, "target": latest version}.
    QVariantMap VersionPair() const;
    void SetInstallStart();
    // The failure dialog with the failed-update icon and the given text.
    void ShowUpgradeFailedDialog(const QString& text);
    // The restore bar gets back the visibility it had when the attempt began.
    void RestoreBarAfterAttempt();
    // The install warning on the error line.
    void ShowInstallWarning();

    uint m_installStartSeconds = 0;

private:
    // The download task, on the thread pool: code as for OnDownloadFinished.
    int RunDownload(const FirmwarePackage& package, std::shared_ptr<HttpClient> client);
    bool OnDownloadProgress(qint64 received, qint64 total);
    void ShowRefusalDialog(const std::vector<std::string>& names, const QString texts[3]);
    void ShowDownloadFailedDialog(const QString& icon, const QString& title, const QString& text);

    std::shared_ptr<Gate> m_gate;
    std::shared_ptr<IDeviceFirmwareUpdate> m_update;
    std::shared_ptr<IEventTrack> m_tracker;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    FirmwareUpdateService* m_versionService = nullptr;
    FirmwarePackage m_package;
    QString m_newVersion;
    std::atomic<uint> m_downloadStartSeconds{0};
    QFuture<void> m_downloadTask;
    QFuture<void> m_installTask;
    std::shared_ptr<HttpClient> m_downloadClient;
    std::atomic<bool> m_cancel{false};
    int m_lastLoggedPercent = -1;
    bool m_versionSeen = false;
    bool m_restoreBarWasVisible = false;
    bool m_lineShowsInstallWarning = false;
    QString m_suiteWarning;
    QString m_installWarning;
    QString m_updateRefusals[3];
    QString m_resetRefusals[3];
    QTimer* m_spinnerTimer = nullptr;
};
