#pragma once
// The legacy upgrade dialog of the 5110 speakerphone, which runs the whole update itself: it
// reads the serial number and version over HID through the camera-settings worker, checks,
// downloads (with a stall watchdog) and checks the package's size and MD5, switches the
// speakerphone to its serial (CDC) mode, starts the serial update 15 seconds later and shows
// the transfer (up to about 50) and the installation (50 to 100) that the device reports. A
// device that reports no progress for the silence limit ends the update as failed.

#include "UI/FirmwareUpgrade/LegacySpeakerphoneForm.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class HXTipWidget;

class FirmwareUpgradeWrenly : public LegacySpeakerphoneForm {
    Q_OBJECT
public:
    explicit FirmwareUpgradeWrenly(QWidget* parent = nullptr);

    int reloadCount() const { return m_reloadCount; }
    using LegacyUpgradeForm::startToCheckUpdate;

signals:
    void getFirmwareInfoNotify(QString sn, QString version);
    void upgradeCheckNty(QString, QString);

public slots:
    void retranslateUi();
    void pushButton_clicked() override;
    void startToCheckUpdate(bool bDelay) override;
    void checkFirmwareUpdate();
    void slotcheckFirmwareUpdate(QString sn, QString version) override;
    void slot_install() override;
    void waitToReloadDevice();
    void updateDataReadProgress(qint64 received, qint64 total) override;
    void slot_checkOTAFileResult(bool ok);
    void slot_transfError();
    void slot_intsallProgress(int percent);
    void slot_transfProgress(int step);
    void slot_installResult(bool ok);
    void slot_serialNoFond();

private:
    void readOverHid();
    void packageRefused() override;
    void onDeviceSilent();
    QString text(Text which) const override;

    QTimer m_reloadTimer;
    // Runs from the serial update's start; every progress report of the device restarts it.
    QTimer m_silenceTimer;
    bool m_reloadConnected = false;
    int m_reloadCount = 0;
};
