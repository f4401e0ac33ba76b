#pragma once
// What the two speakerphone dialogs (5110, and 5114/5116) share beyond the form: the upgrading
// flag, the download watchdog, the tips of leaving, switching devices, network and installation
// errors and success, and the steps that are the same for both.

#include "UI/FirmwareUpgrade/LegacyStallWatchdog.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeForm.h"

class HXTipWidget;

class LegacySpeakerphoneForm : public LegacyUpgradeForm {
    Q_OBJECT
public:
    LegacySpeakerphoneForm(const char* objectName, QWidget* parent);

    void resetAfterFailure() override;

public slots:
    // Saves the device as the connected one, shows it and sends the check.
    void slotcheckFirmwareUpdate(QString sn, QString version) override;
    void on_btn_copy_clicked() override;
    void installed();
    void handleHttpError(QNetworkReply::NetworkError code) override;
    void pushButton_clicked() override;

protected:
    void showEvent(QShowEvent* event) override;
    void onDownloadStalled();
    void downloadFailed() override;
    void downloadDone() override;

    LegacyStallWatchdog m_watchdog{this, [this] { onDownloadStalled(); }};
    // The device as the connected one in the configuration.
    static void SaveConnectedDevice(const QString& sn, const QString& version);
    // The device shown and checked (logged with the model code).
    void checkDevice(const QString& sn, const QString& version);
    // The texts of the tips that the speakerphones share.
    void retranslateSpeakerphoneTips();
    // A confirmed installation: the bar full, the success tip, the flags down, a new check.
    void succeed();

    HXTipWidget* m_networkErrorTip = nullptr;
    HXTipWidget* m_successTip = nullptr;
};
