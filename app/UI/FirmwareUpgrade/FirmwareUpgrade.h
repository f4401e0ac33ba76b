#pragma once
// The legacy firmware page of the webcams 5230 and 5232 (the main window's "page_update"):
// checks the cloud for the latest package, downloads it into the application-data folder with
// a stall watchdog, checks its size and MD5, and on Install lets the main window put the webcam
// into its update mode; the reload wait then starts the serial update at second 15 and ends
// at second 100. The update counts as done only when the webcam accepted the package in the
// same attempt; until then the bar stops at 89.

#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/FirmwareUpgrade/LegacyStallWatchdog.h"
#include "UI/FirmwareUpgrade/Ui_FirmwareUpgradeWebcam.h"

#include <QDialog>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>
#include <QUrl>

class HXEventTrackManager;
class HXTipWidget;
class LegacyPackageDownload;
class QMovie;
class QNetworkAccessManager;
class WaitingSpinner;

// The success message: its text label is at least 200 x 80.
class MyMessageBox2 : public QMessageBox {
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};

class FirmwareUpgrade : public QDialog {
    Q_OBJECT
public:
    explicit FirmwareUpgrade(QWidget* parent = nullptr);
    ~FirmwareUpgrade() override;

    // Starts the reload wait (the webcam is in its update mode).
    void startWaitToReloadDevice();

    bool isDownloading() const { return m_downloading; }
    int reloadCount() const { return m_reloadCount; }

    // The package the main window found for the camera, with the MD5 it is checked against (the
    // page's own check sets both too).
    void setPackage(const QUrl& url, const QString& md5)
    {
        m_offer.packageUrl = url;
        m_offer.packageMd5 = md5;
    }
    QUrl downloadUrl() const { return m_offer.packageUrl; }
    QString packageMd5() const { return m_offer.packageMd5; }
    // The main window asks the reload wait to start the preview again afterwards.
    void setReloadRequested(bool on) { m_reloadRequested = on; }
    bool isReloadRequested() const { return m_reloadRequested; }
    // The widgets of a package to download (as after a check that found one).
    void showNewVersionState() { startToNOCHEKUpdate(); }

signals:
    void restarted();
    void cancel();
    void download();
    void install();

public slots:
    void retranslateUi();
    void startWaitingSpinner();
    void stopWaitingSpinner();
    void downloaded();
    void installed();
    void setInfo(QString currentVersion, QString latestVersion, QString size, QString updateContent, int fileSize);
    void setDevVer(QString version);
    void startToCheckUpdate();
    void startToNOCHEKUpdate();
    void setRate(int minimum, int maximum);
    void setRateValue(int value);
    void checkFirmwareUpdate();
    void on_pushButton_copy_clicked();
    void on_serialNoFond();
    void deleteOtaFile();
    void error(QSerialPort::SerialPortError code);
    void handleHttpError(QNetworkReply::NetworkError code);
    void onPreviousPushButton_clicked();
    void waitToReloadDevice();
    void pushButton_clicked();
    void httpFinished(bool ok);
    void updateDataReadProgress(qint64 received, qint64 total);
    void slot_checkOTAFileResult(bool ok);
    void slot_transfError();
    void slot_intsallProgress(int percent);
    void slot_installResult(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onCheckReply(QNetworkReply* reply);
    void onDownloadStalled();
    void onInstallClicked();
    void onClose();
    void onDevicePlugIn();
    void onNotInRecovery();
    void failInstallation(const char* log);
    void succeed();
    void resetToDownload();
    void resetToInstall();
    void registerPackagePath();
    void stopReloadWait();
    void sendEvent(int eventId);
    bool isWebcamCurrent() const;

    Ui_FirmwareUpgradeWebcam m_ui;
    LegacyOfferState m_offer;
    WaitingSpinner* m_spinner = nullptr;
    QMovie* m_checkMovie = nullptr;
    bool m_downloading = false;
    // The download and install attempt whose answers the page takes; leaving the page ends it.
    int m_attempt = 0;
    LegacyStallWatchdog m_watchdog{this, [this] { onDownloadStalled(); }};
    HXTipWidget* m_networkErrorTip = nullptr;
    HXTipWidget* m_installErrorTip = nullptr;
    QTimer m_reloadTimer;
    int m_reloadCount = 0;
    bool m_confirmed = false;
    bool m_reloadRequested = false;
    QString m_packagePath;
    QNetworkAccessManager* m_network = nullptr;
    LegacyPackageDownload* m_download = nullptr;
    QPointer<QNetworkReply> m_checkReply;
    HXEventTrackManager* m_events = nullptr;
};
