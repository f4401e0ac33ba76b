#pragma once
// What the camera dialogs of the 5240 (and 5238) and the 5244 share beyond the form: the
// online-check timer (its ticks do nothing), the download stall timer, the reload wait and the
// climb after the reboot, the camera's result codes and the other ends of the serial update,
// leaving the page during an update, and the slots that are the same for both.

#include "UI/FirmwareUpgrade/LegacyUpgradeForm.h"

#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"

#include <QMap>
#include <QTimer>

class LegacyCameraForm : public LegacyUpgradeForm {
    Q_OBJECT
public:
    // deviceName names the device in the log ("camera", "video bar").
    LegacyCameraForm(const char* objectName, const char* deviceName, QWidget* parent);

    // The installation wait from 0, the device's confirmation not there yet.
    void startWaitToReloadDevice();
    int reloadCount() const { return m_reloadCount; }
    bool isWaiting() const { return m_reloadTimer.isActive(); }
    // Leaves the update at once: the flags down, the download stopped, and after the pause the
    // device list.
    void forceCloseNow();

    using LegacyUpgradeForm::startToCheckUpdate;

public slots:
    // The checking page; the check at once or after the camera's delay.
    void startToCheckUpdate(bool bDelay) override;
    // The device shown and checked (without the user agent).
    void slotcheckFirmwareUpdate(QString sn, QString version) override;
    void slot_install();
    void slot_onLine();
    void stopCheckOnLine();
    void checkFirmwareUpdate();
    // Leaves the page: at once without an update; during one after the leave tip (needConfirm)
    // or at once.
    void forceClose(bool needConfirm);
    void forceClose();
    virtual void waitToReloadDevice() = 0;
    void slot_serialNoFond();
    void slot_installResultCode(QMap<QString, unsigned char> codes);
    // The device restarts (rsl) and the bar climbs by itself, or the restart failed.
    void slot_waitReboot(bool rsl);
    void slot_waitProgress();

protected:
    void showEvent(QShowEvent* event) override;
    // How long a delayed check waits, and one tick of the installation wait.
    virtual int delayedCheckMs(const LegacyUpgradeTiming& timing) const = 0;
    virtual int reloadTickMs(const LegacyUpgradeTiming& timing) const = 0;
    // The update failed (reason for the log).
    virtual void updateFailed(const char* reason) = 0;
    // The device reported the success result codes.
    virtual void resultSucceeded() = 0;
    // The climb reached 100 (ok) or the restart failed.
    virtual void waitEnded(bool ok) = 0;
    virtual void onStall() = 0;
    // The texts of the leave tips and the installation error tip.
    void retranslateCameraTips();
    void stopReloadWait();

    QTimer m_onlineTimer;
    QTimer m_stallTimer;
    QTimer m_reloadTimer;
    int m_reloadCount = 0;
    // The device reported its success result codes (in this wait).
    bool m_confirmed = false;
    QTimer m_waitProgressTimer;
    // Where the bar stood when the climb started (or last climbed to).
    int m_waitBase = 0;
    // Made by each camera: asked before the page is left during an update.
    HXTipWidget* m_leavePageTip = nullptr;

private:
    void onNotInRecovery();

    const char* m_deviceName;
};
