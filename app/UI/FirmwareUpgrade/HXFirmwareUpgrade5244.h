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

    void finishUpgrade(bool ok);

    int reloadIntervalMs() const { return m_reloadTimer.interval(); }

public slots:
    void retranslateUi();
    // The form's setRateValue, each value logged.
    void setRateValue(int value);
    void slotcheckFirmwareUpdate(QString sn, QString version) override;
    void handleHttpError(QNetworkReply::NetworkError code) override;
    void waitToReloadDevice() override;
    void slot_waitToRestartDevice();
    void pushButton_clicked() override;
    void updateDataReadProgress(qint64 received, qint64 total) override;
    void slot_checkOTAFileResult(bool ok);
    void slot_installResult(bool ok);

private:
    void downloadDone() override;
    void onStall() override;
    void updateFailed(const char* reason) override;
    void resultSucceeded() override;
    void waitEnded(bool ok) override;
    QString text(Text which) const override;
    int delayedCheckMs(const LegacyUpgradeTiming& timing) const override;
    int reloadTickMs(const LegacyUpgradeTiming& timing) const override;

    bool m_deviceAnswered = false;
    HXTipWidget* m_successTip = nullptr;
    HXTipWidget* m_networkErrorTip = nullptr;
};
