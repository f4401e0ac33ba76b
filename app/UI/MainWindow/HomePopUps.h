#pragma once
// The pop-ups of the maker's service over the main window: the image notice and the review
// invitation, asked once per run after the camera frame's firmware question, with the report of
// every choice; and the message shown when the camera cannot be started.

#include "Controls/OnDemandWidget.h"
#include "PopUps/InviteReviewRecords.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class HXHomeWindow;
class HXInviteReviewWid;
class HXPanelTip;
class HXTipPicWid;
class HXTipWidget;
class ImgNotificationWindow;
class QDialog;

class HomePopUps : public QObject {
    Q_OBJECT
public:
    // Makes the image notice's window (hidden) over `window`.
    explicit HomePopUps(HXHomeWindow& window);

    // The rating dialog, panel tip, feedback offer and review dialog (each made when first
    // asked for), and the camera worker's start result.
    void connectPopUps();

    // Once per run: the application update check, the image notice and the invitation.
    void checkInvReviewAndNotif();
    // The image notice, asked once per run; a notice with a picture waits for the notification
    // check. A non-empty argument replaces the current device's value.
    void queryNotification(const QString& productCode, const QString& serialNumber);
    void queryInvitePopUp();
    // The review invitation the service answered, after its delay.
    void reviewInvitationPopUp(const stInviteState& answer);
    void onReviewLiked();
    void onReviewDisliked();
    void onReviewClosed();
    // The rating dialog's answer: 0 to 4 for one to five stars, 6 declined.
    void onReviewScore(int index);
    void reportPopState(int popUpId, const QString& buttonValue);
    // The camera worker's start result: 2002 streams, 2001 and 2000 failed.
    void onCameraStartResult(int code);

    // The check of a pending image notice runs every second from now until it has shown one.
    void startNotificationCheck() { m_notificationTimer.start(1000); }
    void onNotificationCheck();

    // Runs `run` after `delayMs` (the invitation's delay); tests replace the timer.
    using DelayRunner = std::function<void(int delayMs, std::function<void()> run)>;
    void setDelayRunner(DelayRunner runner) { m_delay = std::move(runner); }

    ImgNotificationWindow* notification() const { return m_notification; }
    // Made when first asked for; null until the window's start-up or a pop-up due before it.
    HXTipPicWid* reviewDialog() const;
    HXTipPicWid* feedbackOffer() const;
    HXInviteReviewWid* ratingDialog() const;
    HXPanelTip* panelTip() const;
    HXTipWidget* cameraMessageTip() const { return m_cameraMessageTip; }
    bool isCameraMessageShown() const { return m_cameraMessageShown; }

private:
    void createPopUps();
    // The pop-up query of a kind (1 invitation, 2 image notice) for the device of the rule below.
    stInviteStateQue popUpQuery(int kind, const QString& productCode, const QString& serialNumber) const;
    // The shown device page's last serial number and product code, else the camera catalogue's.
    void popUpDevice(QString& productCode, QString& serialNumber) const;
    // Runs a pop-up dialog modal over the window's mask, centred over the window.
    void execOverWindow(QDialog* dialog);
    void reportInvitationChoice(const QString& buttonValue);
    void leaveCameraFrame();

    HXHomeWindow& m_window;
    ImgNotificationWindow* m_notification = nullptr;
    QTimer m_notificationTimer;
    bool m_started = false;
    bool m_notificationQueried = false;
    bool m_invitationQueried = false;
    bool m_cameraMessageShown = false;
    bool m_makersSet = false;
    mutable OnDemandWidget<HXTipPicWid> m_reviewDialog;
    mutable OnDemandWidget<HXTipPicWid> m_feedbackOffer;
    mutable OnDemandWidget<HXInviteReviewWid> m_ratingDialog;
    mutable OnDemandWidget<HXPanelTip> m_panelTip;
    HXTipWidget* m_cameraMessageTip = nullptr;
    DelayRunner m_delay;
};
