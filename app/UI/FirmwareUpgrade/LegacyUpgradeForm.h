#pragma once
// What the legacy dialogs on the shared upgrade form (5240, 5244, 5110, 5114) have in common:
// the form with its fonts and checking animation, the check and the package download, what
// the check found, and the status line of the form. The texts stay each dialog's own (its
// translation context): the shared steps ask for them through text().

#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/FirmwareUpgrade/Ui_FirmwareUpgrade.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSerialPort>
#include <QString>
#include <QWidget>

class HXTipWidget;
class LegacyPackageDownload;
class QMovie;
class QNetworkAccessManager;

class LegacyUpgradeForm : public QWidget {
    Q_OBJECT
public:
    // A frameless widget of that object name showing the form.
    LegacyUpgradeForm(const char* objectName, QWidget* parent);
    ~LegacyUpgradeForm() override;

    // Between the Update button and the update's end (or the user's leaving).
    bool isUpdating() const { return m_upgrading; }

signals:
    void restarted();
    void cancel();
    void download();
    void install();

public slots:
    // startToCheckUpdate(false).
    void startToCheckUpdate();
    virtual void startToCheckUpdate(bool bDelay) = 0;
    // The device's serial number and version are known: shown, and the check sent.
    virtual void slotcheckFirmwareUpdate(QString sn, QString version) = 0;
    virtual void slot_install() = 0;
    // The serial number to the clipboard.
    virtual void on_btn_copy_clicked();
    void setInfo(QString currentVersion, QString latestVersion, QString size, QString updateContent, int fileSize);
    // The start of the package download (the Update button's last step).
    virtual void pushButton_clicked() = 0;
    virtual void updateDataReadProgress(qint64 received, qint64 total) = 0;
    virtual void handleHttpError(QNetworkReply::NetworkError code) = 0;
    // The end of the download: a failed one ends the update (downloadFailed); a whole one is
    // handed over (registerPackageFile) and checked (downloaded).
    void httpFinished(bool ok);
    // The package's size and MD5 checked off the GUI thread: a refused package ends the update
    // (packageRefused), a good one is installed (install).
    void downloaded();
    void registerPackageFile();
    void deleteOtaFile();
    // The form after a failed update: the flags and the title bar back, the retry offered.
    virtual void resetAfterFailure();
    void setRate(int minimum, int maximum);
    void setRateValue(int value);
    void error(QSerialPort::SerialPortError code);
    void startToNOCHEKUpdate();
    void onPreviousPushButton_clicked();

protected:
    // The texts of a dialog that the shared steps show.
    enum class Text {
        NewDevice,       // status 1: a new device was connected
        Latest,          // status 2, and the check's outcome: the latest version
        DoNotDisconnect, // status 3
        CurrentVersion,  // "Current Version:"
        LatestVersion,   // "Latest Version:"
        CheckFailed,     // the check's outcome when it failed
        LeaveWarning,    // the leave tips: do not disconnect or close during the update
        Leave,
        Cancel,
        InstallError,    // the installation error tip
        GotIt,
        SwitchQuestion,  // the device switch tip: its question and its buttons
        NotNow,
        Yes,
        NetworkErrorTip, // the speakerphones' network error tip
        Success,         // the speakerphones' success tip and its button
        Ok,
        Copied,          // the speakerphones' toast after the copy
    };
    virtual QString text(Text which) const = 0;

    // The status line with the dialog's text of state (1 a new device, 2 the latest version,
    // 3 do not disconnect); a retranslation shows it again.
    void setStatus(int state);
    QString statusText(int state) const;
    // After the form's own retranslation: the status line and the version labels again.
    void retranslateStatusAndVersions();
    // The texts of the leave tip, the installation error tip and the device switch tip (each
    // once it is made).
    void retranslateTips();
    // The device's serial number and version, kept and shown.
    void showDevice(const QString& sn, const QString& version);
    // The check for that device (the running one dropped); its reply shows the outcome or the
    // offer. withUserAgent as LegacyFirmwareCheck::Send.
    void sendCheck(const QString& sn, const QString& version, bool withUserAgent);

    // The steps of the download and the package check that are the dialog's own.
    virtual void downloadFailed() { resetAfterFailure(); }
    virtual void downloadDone() {}
    virtual void packageRefused() { resetAfterFailure(); }
    virtual void packagePassed() {}
    // Where the installation takes the package from (the serial update's worker by default).
    virtual void handOverPackage(const QString& path);
    // A download progress report on the bar (and in the log).
    void showDownloadProgress(qint64 received, qint64 total);
    // The update is over: the flags down, the title bar back.
    void endUpgrading();
    // The main window closes: during an update the leave tip asks first.
    void onWindowClose();
    // Another device was plugged in: during an update the status line says so, else the switch
    // tip asks.
    void onDevicePlugIn();
    // The leave tip's "leave": the serial update stops, the application quits after the pause.
    void stopUpdateAndQuit();
    // Each update attempt has an id: an answer (a download, the package check, a reply of the
    // device) that belongs to an attempt the user left, or that ended, is dropped.
    int beginAttempt() { return ++m_attempt; }
    void endAttempt() { ++m_attempt; }
    int attempt() const { return m_attempt; }
    bool isAttempt(int id) const { return id == m_attempt; }

    Ui_FirmwareUpgrade m_ui;
    LegacyOfferState m_offer;
    QNetworkAccessManager* m_network = nullptr;
    LegacyPackageDownload* m_download = nullptr;
    QPointer<QNetworkReply> m_checkReply;
    QString m_packagePath;
    QString m_version;
    QString m_sn;
    int m_statusState = 0;
    QMovie* m_checkMovie = nullptr;
    bool m_upgrading = false;
    // Made by each dialog: asked before the application quits during an update, and shown
    // after a failed installation.
    HXTipWidget* m_leaveAppTip = nullptr;
    HXTipWidget* m_installErrorTip = nullptr;
    HXTipWidget* m_switchTip = nullptr;

private:
    void onCheckReply(QNetworkReply* reply, const QString& version);
    void onUpdateClicked();

    int m_attempt = 0;
};
