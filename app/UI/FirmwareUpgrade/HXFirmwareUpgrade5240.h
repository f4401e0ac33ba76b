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


    void resetAfterFailure() override;

public slots:
    void retranslateUi();
    void installed();
    void slot_checkOTAFileResult(bool ok);
    bool isUpgrading() const;
    void handleHttpError(QNetworkReply::NetworkError code) override;
    void waitToReloadDevice() override;
    void pushButton_clicked() override;
    void updateDataReadProgress(qint64 received, qint64 total) override;
    void slot_transfError();
    void slot_intsallProgress(int percent);
    void slot_transfProgress(int step);
    void slot_installResult(bool ok);
    void slot_receiveDeviceFrame5(bool ok);

private:
    void onStall() override;
    void updateFailed(const char* reason) override;
    void resultSucceeded() override;
    void waitEnded(bool ok) override;
    void packagePassed() override;
    void showResult(bool ok);
    QString text(Text which) const override;
    int delayedCheckMs(const LegacyUpgradeTiming& timing) const override;
    int reloadTickMs(const LegacyUpgradeTiming& timing) const override;

    bool m_rebooting = false;
    frameBtn* m_switchButton = nullptr;
    HXTipWidget* m_resultTip = nullptr;
};
