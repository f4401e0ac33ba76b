#pragma once
// The legacy upgrade dialog of the 5244 video bar: check, download into the application-data
// folder (a 15-second stall timer; the download stops when the bar goes), size and MD5 check,
// then the installation wait: a count to 100 whose serial update starts at tick 10 and whose
// period follows the device's answers (after an answer at count c the remaining ticks take
// about two minutes). The update succeeded only when the device reported its success result
// after the whole package went out; answers during the transfer only pace the wait.

#include "UI/FirmwareUpgrade/LegacyCameraForm.h"

#include <QMap>
#include <QNetworkReply>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class HXTipWidget;

class HXFirmwareUpgrade5244 : public LegacyCameraForm {
    Q_OBJECT
public:
    explicit HXFirmwareUpgrade5244(QWidget* parent = nullptr);

    void startWaitToReloadDevice();
    void finishUpgrade(bool ok);
    void forceCloseNow();

    int reloadCount() const { return m_reloadCount; }
    int reloadIntervalMs() const { return m_reloadTimer.interval(); }
    bool isWaiting() const { return m_reloadTimer.isActive(); }
    using LegacyUpgradeForm::startToCheckUpdate;

public slots:
    void retranslateUi();
    void startToCheckUpdate(bool bDelay) override;
    // The form's setRateValue, each value logged.
    void setRateValue(int value);
    void checkFirmwareUpdate();
    void slotcheckFirmwareUpdate(QString sn, QString version);
    void forceClose(bool needConfirm);
    void forceClose();
    void handleHttpError(QNetworkReply::NetworkError code) override;
    void waitToReloadDevice();
    void slot_waitToRestartDevice();
    void pushButton_clicked() override;
    void updateDataReadProgress(qint64 received, qint64 total) override;
    void slot_checkOTAFileResult(bool ok);
    void slot_installResult(bool ok);
    void slot_serialNoFond();
    void slot_installResultCode(QMap<QString, unsigned char> codes);
    void slot_waitReboot(bool rsl);
    void slot_waitProgress();

private:
    void downloadDone() override;
    void onStall();
    void onNotInRecovery();
    QString text(Text which) const override;

    QTimer m_reloadTimer;
    int m_reloadCount = 0;
    bool m_deviceAnswered = false;
    bool m_deviceSucceeded = false;
    QTimer m_waitProgressTimer;
    int m_waitProgress = 0;
    HXTipWidget* m_leavePageTip = nullptr;
    HXTipWidget* m_successTip = nullptr;
    HXTipWidget* m_networkErrorTip = nullptr;
};
