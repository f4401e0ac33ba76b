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
    void installed();
    void handleHttpError(QNetworkReply::NetworkError code) override;
    void pushButton_clicked() override;

protected:
    void showEvent(QShowEvent* event) override;
    void onDownloadStalled();
    void onDevicePlugIn();
    void downloadFailed() override;
    void downloadDone() override;

    LegacyStallWatchdog m_watchdog{this, [this] { onDownloadStalled(); }};
    HXTipWidget* m_switchTip = nullptr;
    HXTipWidget* m_networkErrorTip = nullptr;
    HXTipWidget* m_successTip = nullptr;
};
