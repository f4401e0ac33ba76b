#pragma once
// The legacy upgrade dialog of the 5114 and 5116 speakerphones (by product id): it finds the
// speakerphone among the HID devices by its usage page (0x0B Telephony for the 5116, 0x0C
// Consumer for the 5114), reads its version through the XMOS update, checks, downloads (with a
// stall watchdog) and checks the package's size and MD5, and writes it with the XMOS update
// over HID. The bar climbs by itself while nothing is reported, follows the written share up to
// 90, and after the speakerphone's positive result climbs to 100; without that result it stops
// at 89 and the update fails at 100.

#include "UI/FirmwareUpgrade/LegacySpeakerphoneForm.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSerialPort>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class HXTipWidget;

namespace LegacyOta {
class XMOSLib;
}

class FirmwareUpgradeWrenly5114 : public LegacySpeakerphoneForm {
    Q_OBJECT
public:
    FirmwareUpgradeWrenly5114(int pid, QWidget* parent = nullptr);
    ~FirmwareUpgradeWrenly5114() override;

    int productId() const { return m_productId; }
    LegacyOta::XMOSLib* xmos() const { return m_xmos; }
    using LegacyUpgradeForm::startToCheckUpdate;

public slots:
    void retranslateUi();
    void startToCheckUpdate(bool bDelay) override;
    void checkFirmwareUpdate();
    void slot_install() override;
    bool isConnected();
    void disconnectUsb();
    void waitToReloadDevice();
    void updateDataReadProgress(qint64 received, qint64 total) override;
    void slot_checkOTAFileResult(bool ok);
    void slot_transfError();
    void slot_intsallProgress(int percent);
    void slot_transfProgress(int step);
    void slot_installResult(bool ok);
    void slot_waitProgress();
    void slot_waitReboot(bool ok);

private:
    void findAndCheck();
    // ownClimb: the bar's own climb, which stops at 89 until the speakerphone confirmed.
    // A failed installation: the page goes back, the tip only when showTip.
    void failInstall(bool showTip);
    void setBar(int value, bool ownClimb);
    void handOverPackage(const QString& path) override;
    void packageRefused() override;
    // The connection check of a download progress report, on the dialog's worker; the report
    // is shown (or the check started again) when its answer is back.
    void checkProgressConnection(qint64 received, qint64 total);
    void onProgressConnection(bool connected, qint64 received, qint64 total);
    QString text(Text which) const override;

    int m_productId = 0;
    LegacyOta::XMOSLib* m_xmos = nullptr;
    QTimer m_reloadTimer;
    int m_reloadCount = 0;
    QTimer m_waitProgressTimer;
    int m_waitBase = 0;
    // The climb of the bar; shown as 89 at most until the speakerphone confirmed.
    int m_waitValue = 0;
    bool m_confirmed = false;
    HXTipWidget* m_deviceErrorTip = nullptr;
    // One thread, owned and joined by the dialog: the XMOS checks of the download reports.
    QThreadPool m_worker;
    bool m_checkRunning = false;
    bool m_reportWaiting = false;
    qint64 m_waitingReceived = 0;
    qint64 m_waitingTotal = 0;
};
