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

class LegacyPackageDownload;
class QMovie;
class QNetworkAccessManager;

class LegacyUpgradeForm : public QWidget {
    Q_OBJECT
public:
    // A frameless widget of that object name showing the form.
    LegacyUpgradeForm(const char* objectName, QWidget* parent);
    ~LegacyUpgradeForm() override;

signals:
    void restarted();
    void cancel();
    void download();
    void install();

public slots:
    // startToCheckUpdate(false).
    void startToCheckUpdate();
    virtual void startToCheckUpdate(bool bDelay) = 0;
    void setInfo(QString currentVersion, QString latestVersion, QString size, QString updateContent, int fileSize);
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
    };
    virtual QString text(Text which) const = 0;

    // The status line with the dialog's text of state (1 a new device, 2 the latest version,
    // 3 do not disconnect); a retranslation shows it again.
    void setStatus(int state);
    QString statusText(int state) const;
    // After the form's own retranslation: the status line and the version labels again.
    void retranslateStatusAndVersions();
    // The device's serial number and version, kept and shown.
    void showDevice(const QString& sn, const QString& version);
    // The check for that device (the running one dropped); its reply shows the outcome or the
    // offer. withUserAgent as LegacyFirmwareCheck::Send.
    void sendCheck(const QString& sn, const QString& version, bool withUserAgent);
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

private:
    void onCheckReply(QNetworkReply* reply, const QString& version);

    int m_attempt = 0;
};
