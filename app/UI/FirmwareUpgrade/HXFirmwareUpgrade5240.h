#pragma once
// The legacy upgrade dialog of the cameras 5240 and 5238: one Update button checks the package
// after its download (size and MD5) and installs it at once; the reload wait starts the serial
// update at second 15. The camera's own reports end the update early; it counts as done only
// when the camera reported its success result codes after the whole package went out, in the
// same attempt, and until then the bar stops at 89. Failing result codes end it as failed.

#include "UI/FirmwareUpgrade/LegacyCameraForm.h"

#include <QMap>
#include <QNetworkReply>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class HXTipWidget;
class frameBtn;

class HXFirmwareUpgrade5240 : public LegacyCameraForm {
    Q_OBJECT
public:
    explicit HXFirmwareUpgrade5240(QWidget* parent = nullptr);

    void startWaitToReloadDevice();

    int reloadCount() const { return m_reloadCount; }
    bool isWaiting() const { return m_reloadTimer.isActive(); }
    using LegacyUpgradeForm::startToCheckUpdate;

    void resetAfterFailure() override;

public slots:
    void retranslateUi();
    void installed();
    void startToCheckUpdate(bool bDelay) override;
    void slot_checkOTAFileResult(bool ok);
    void checkFirmwareUpdate();
    void slotcheckFirmwareUpdate(QString sn, QString version);
    bool isUpgrading() const;
    void forceClose(bool needConfirm);
    void forceClose();
    void handleHttpError(QNetworkReply::NetworkError code) override;
    void waitToReloadDevice();
    void pushButton_clicked() override;
    void updateDataReadProgress(qint64 received, qint64 total) override;
    void slot_transfError();
    void slot_intsallProgress(int percent);
    void slot_transfProgress(int step);
    void slot_installResult(bool ok);
    void slot_waitProgress();
    void slot_waitReboot(bool rsl);
    void slot_receiveDeviceFrame5(bool ok);
    void slot_installResultCode(QMap<QString, unsigned char> codes);
    void slot_serialNoFond();

private:
    void onNotInRecovery();
    void onDevicePlugIn();
    void onStall();
    void failureResult(const char* reason);
    void abandon();
    void packagePassed() override;
    void stopReloadWait();
    void showResult(bool ok);
    QString text(Text which) const override;

    bool m_rebooting = false;
    bool m_confirmed = false;
    frameBtn* m_switchButton = nullptr;
    QTimer m_reloadTimer;
    int m_reloadCount = 0;
    QTimer m_waitProgressTimer;
    int m_progressBase = 0;
    HXTipWidget* m_leaveTip = nullptr;
    HXTipWidget* m_switchTip = nullptr;
    HXTipWidget* m_resultTip = nullptr;
};
