#pragma once
// The one top-level window of Helmix. Its global page stack holds every page of the
// application: 0 the device selection, 1 the camera frame of the camera catalogue's devices,
// 2 the settings, 3 help and feedback, 4 the legacy speakerphones' firmware page, 5 an empty page,
// 6 the control centre with the device library's pages and 7 the device network configuration.
// It owns the title bar and carries out its commands, moves between the old frame (device
// selection and camera frame) and the new frame (control centre) as devices come and go, and
// keeps the title bar's buttons in step. Closing asks the event bus first; any handler may veto.
//
// One instance per process (GetInstance); everything runs on the GUI thread.

#include "ConfigManager/EventModels.h"
#include "Controls/CFramelessWindowMain.h"
#include "Controls/OnDemandWidget.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/MainWindowServices/MainWindowSignals.h"
#include "PopUps/InviteReviewRecords.h"
#include "UI/Account/AccountRecords.h"
#include "UI/Account/SignInPersistence.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/CameraHome/HXHomeBottomWidget.h"
#include "UI/CameraHome/CammeraParamSet.h"
#include "UI/CameraHome/HXHomeSettingMode.h"
#include "UI/MainWindow/HomeCameraSettings.h"
#include "UI/MainWindow/HomeFirmwareCheck.h"
#include "UI/MainWindow/HomeFrameControls.h"
#include "UI/MainWindow/HomeFrameGuides.h"
#include "UI/MainWindow/HomeFrameRecovery.h"
#include "UI/MainWindow/HomePopUps.h"
#include "UI/MainWindow/HomeTitleBarCommands.h"
#include "UI/MainWindow/HomeTours.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/HomeNavigation.h"
#include "UI/MainWindow/LanguageSwitcher.h"
#include "UI/MainWindow/LegacyUpgradeViews.h"
#include "UI/MainWindow/QTitleBar.h"

#include <HXEventBus/EventHandler.h>

#include <QFuture>
#include <QHBoxLayout>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class FeedBack;
class FirmwareUpgrade;
class AppGuideViews;
class HXConfigDevNetworkView;
class NetworkDeviceFeed;
class HXControlCenterView;
class HXHomeSettingWidget;
class HXSettingWidget;
class HXEventTrackManager;
class HXInviteReviewWid;
class HXPanelTip;
class HXTipDoublePictureWidget;
class HXTipPicWid;
class HXTipPictureWidget;
class HXTipTextWidget;
class HXMessageView;
class MessageCentre;
class HXTipWidget;
class IHXDeviceView;
class ImgNotificationWindow;
class QDialog;
class MultiDevSel;
struct Ui_HXHomeWindow;

class HXHomeWindow : public CFramelessWindowMain,
                     public IMainWindowServices,
                     public EventHandler<EventModels::RegionChangedEvent> {
    Q_OBJECT
public:
    // The window, made on the first call (GUI thread); main deletes it after the event loop.
    static HXHomeWindow* GetInstance();

    // The application uses GetInstance; tests make their own windows.
    explicit HXHomeWindow(QWidget* parent = nullptr);
    // Starts the exit watchdog, then frees the form; the device-selection view outlives it.
    ~HXHomeWindow() override;

    // The minimum size for a primary screen's available area: 1280 x 800 when the area is larger
    // in both directions, otherwise the area less 40 px each way.
    static QSize MinimumSizeFor(const QSize& availableArea);
    // The launch count stored after one that read `stored` from "luanchTimes": 1 for none, zero
    // or no number; n + 1 up to 4; larger values stay.
    static int NextLaunchCount(const QString& stored);
    // After the window is deleted the watchdog waits this long, then runs its action (by default:
    // log "Timeout close force exit" and SIGKILL this process). Tests shorten it or replace the action.
    static void SetExitWatchdog(int delayMs, std::function<void()> action = {});

    int launchCount() const { return m_launchCount; }
    QTitleBar* titleBar() const { return m_titleBar; }
    MultiDevSel* deviceSelectionView() const { return m_deviceSel; }
    HXControlCenterView* controlCenter() const { return m_controlCenter; }
    // The network page, made in the page stack on the first call.
    HXConfigDevNetworkView* networkConfigView() const;
    // The device notifications the network page follows from start.
    NetworkDeviceFeed* networkDeviceFeed() const { return m_networkFeed; }
    HXTipWidget* newDeviceTip() const { return m_commands->newDeviceTip(); }
    // The tour overlay while a tour exists.
    AppGuideViews* guideOverlay() const { return m_tours->overlay(); }
    // The message centre's store and badge service, running from start.
    MessageCentre* messageCentre() const { return m_messageCentre; }
    // Its dialog, made hidden on the first call.
    HXMessageView* messageView() const;
    ImgNotificationWindow* notificationPopUp() const { return m_popUps->notification(); }
    Ui_HXHomeWindow* form() const { return m_ui; }
    // The camera frame's side panel, made hidden in its frame on the first call.
    HXHomeSettingWidget* homeSettingPanel() const;
    // The side panel if it was made, without making it.
    HXHomeSettingWidget* madeHomeSettingPanel() const;
    // The title bar's mini-mode switch out of full screen waits this long (1500 ms).
    void setMiniModeDelayMs(int delayMs) { m_commands->setMiniModeDelayMs(delayMs); }

    // --- IMainWindowServices ---
    void onInit() override;
    void showWindow() override;
    void checkInvReviewAndNotif() override { m_popUps->checkInvReviewAndNotif(); }
    void queryInvitePopUp() override { m_popUps->queryInvitePopUp(); }
    void reportPopState(int popUpId, const QString& buttonValue) override
    {
        m_popUps->reportPopState(popUpId, buttonValue);
    }
    bool isControlCenterShown() const override { return m_navigation.isControlCenterShown(); }
    bool IsInMainFrame() const override;
    bool isSolutionPageShown() const override;
    bool guidePageIsShow() const override { return m_tours->isShown(); }
    void setGlobalPage(int index) override;
    void setTitleBarCtrlEnabled(bool enabled) override;
    void setFullScreen(bool full) override { m_frameLayout.setFullScreen(full); }
    void requestDeviceSwitch() override;
    void showNetworkConfigPage() override;
    void updateDeviceViewsActivity() override { m_navigation.updateDeviceViewsActivity(); }
    bool isCameraCheckEnabled() const override;
    void setCameraCheckEnabled(bool enabled) override;
    void startCameraPreview() override { m_cameraSettings->startCameraPreview(); }
    bool isGestureEnabled() const override { return m_gestureEnabled; }
    void setGestureEnabled(bool enabled) override { m_gestureEnabled = enabled; }
    void disableGestures() override { m_controls->disableGestures(); }
    void switchWheelConfirm() override { m_controls->switchWheelConfirm(); }
    void showUpgradeTip(const QString& text) override;
    QList<std::shared_ptr<IHXDeviceView>> getDeviceViews() const override;
    bool hasDeviceConnectedChanged() const override;
    void setDeviceConnectedChanged(bool changed) override;
    bool controlCenterHasDeviceView() const override;
    void updateDeviceButtons() override;
    void selectSpeakerphone5110() override;
    QWidget* mainWidget() override { return this; }
    QWidget* deviceSelectionWidget() override;
    using BaseMaskWidget::hidMask;
    using BaseMaskWidget::showMask;
    void showMask(QWidget* widget, bool dim) override { BaseMaskWidget::showMask(widget, dim); }
    void hidMask(QWidget* widget) override { BaseMaskWidget::hidMask(widget); }
    MainWindowSignals* windowSignals() override { return &m_signals; }

    // --- The window ---
    // The tip of the firmware notices, made once with the window (hidden).
    HXTipWidget* upgradeTip() const { return m_upgradeTip; }
    // The settings page's network-configuration row.
    void setNetworkConfigEntryVisible(bool visible);
    // Asks the camera worker for the current camera's serial number and firmware version.
    void loadDeviceInfo() { m_firmwareCheck->loadDeviceInfo(); }
    QString deviceInfoRequestId() const { return m_firmwareCheck->deviceInfoRequestId(); }
    QString firmwareCheckRequestId() const { return m_firmwareCheck->firmwareCheckRequestId(); }

    // --- Navigation ---
    void closeCameraPanels() { closePublicPage(); }
    void resetLeftBtnSytle(int state) { m_frameLayout.resetLeftButtons(state); }
    int leftPanelState() const { return m_frameLayout.leftPanelState(); }
    const LegacyUpgradeViews& upgradeViews() const { return m_upgradeViews; }
    // Places the side panel and the bottom bar and decides whether the bar shows.
    void updateFloatingPanels() { m_frameLayout.updateFloatingPanels(); }
    // Reactions connected to the account worker, tips and pages.
    void updateAccountButtons(bool signedIn) { m_navigation.updateAccountButtons(signedIn); }
    // The service found the sign-in expired: the account dialog closes, the sign-in dialog
    // opens again with the user's e-mail address.
    void onTokenTimeout() { m_signIn->onTokenTimeout(); }
    void showFirmwarePage();
    void backToMainPage();
    void lockForDownload();
    void showHelpFromReview();
    void switchToNewDevice() { m_commands->switchToNewDevice(); }
    void closePublicPage() { m_commands->closePublicPage(); }
    void backToCameraFrame() { setGlobalPage(1); }
    void stopPreview();
    // The settings page's restore: the camera goes back to its factory settings.
    void onRestoreDefaults() { m_cameraSettings->onRestoreDefaults(); }

    // Re-applies the window's texts (the camera frame's, the title bar's and the pages').
    void onRetranslateUi();
    // Empties the help page's FAQ cache, so it asks again for the new device or language.
    void resetFaq();

    // The region handler: hides the Solution button where the solutions catalogue is not offered.
    void onEvent(EventModels::RegionChangedEvent& event) override;

public slots:
    void checkOtaInfo() { m_firmwareCheck->checkOtaInfo(); }
    void RefreshTitleBarButtonEnableStatus() { m_navigation.refreshTitleBar(); }
    bool newFrameSwitchToOldFrame() { return m_navigation.newFrameSwitchToOldFrame(); }
    void SwitchToOldFrame() { m_navigation.switchToOldFrame(); }
    bool devicePageSwitchedHandle() { return m_navigation.devicePageSwitched(); }
    void switchToNotSolution();
    void SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> view);
    void onClosePublicWid() { m_commands->onPublicPageClosed(); }
    void onTitleBarClicked(btnCtrl_type type) { m_commands->onClicked(type); }
    void onSNormal(btnCtrl_type type) { m_commands->onChoice(type); }
    void initUpgradeView(int type);
    void onChangeLanguage(QString language);
    void onFullTimeOut();
    void onNotificationCheck() { m_popUps->onNotificationCheck(); }
    // The help page asked for the current camera in recovery mode (for its log): the request
    // goes to the camera worker under a new id.
    void onSwitchToRecoveryMode() { m_recovery->switchForHelp(); }
    // The camera worker's answer to a recovery request; the help page's own goes on to it.
    void ononSwitchToRecoveryModeFin(bool ok, QString tag) { m_recovery->onHelpSwitchResult(ok, tag); }

    // --- Guided tours (HomeTours) ---
    // Creates the tour overlay while a tour is not dismissed, or shows a hidden one when the
    // device selection has a device to show or `force` is set.
    void guidePageDisplay(bool force) { m_tours->display(force); }
    // The 5236 camera's short tour of the mini mode.
    void displayMiniModeguidePage() { m_tours->displayMiniModeTour(); }
    // The overlay's page: moves the window to the place it talks about and anchors the bubble.
    void guideSwitchPage(int page, AppGuideViews::PageState state, bool close)
    {
        m_tours->switchPage(page, state, close);
    }
    void deviceViewsShow() { m_tours->showHidden(); }
    // A catalogue device was chosen: the tour runs over the camera frame.
    void onTourDeviceChosen() { m_tours->onDeviceChosen(); }
    // The control centre was shown (`shown`: with a device page).
    void onTourControlCenterShown(bool shown) { m_tours->onControlCenterShown(shown); }

    // --- Camera frame: wiring and controls (HomeFrameControls) ---
    void onConnect();
    // The bottom bar's commands: usage events, recording locks, open folder, full screen.
    void onBottomStatus(HXHomeBottomWidget::Bottom_Status status) { m_controls->onBottomStatus(status); }
    // The left column: each panel button opens its page of the side panel or closes it again.
    void on_buttonDevice_clicked() { m_controls->togglePanel(HomeFrameControls::DeviceButton); }
    void on_buttonImage_clicked() { m_controls->togglePanel(HomeFrameControls::ImageButton); }
    void on_buttonLight_clicked() { m_controls->togglePanel(HomeFrameControls::LightButton); }
    void on_buttonSound_clicked() { m_controls->togglePanel(HomeFrameControls::SoundButton); }
    void on_buttonSolution_clicked() { m_controls->showSolutions(); }
    void on_pushButton_display_clicked() { m_controls->toggleBottomPage(); }
    void onHideLeftSetting() { m_controls->hideSidePanel(); }
    // The side panel's device list: 5230, 5232 and 5244.
    void onSelectDevice1();
    void onSelectDevice2();
    void onSelectDevice3();
    void onShowSettingPage() { m_controls->showPublicPage(2); }
    void onShowHelpPage() { m_controls->showPublicPage(3); }
    void onDeviceListChanged() {}
    void onCameraIsOccupied() { m_controls->showCameraOccupied(); }
    // One try to put the current camera into its update mode; below zero tries left, or for a
    // model without that mode, sigNotInRecovery.
    void onInstall() { m_recovery->install(); }
    void onRestarted();
    // end of wiring and controls

    // --- Camera frame: settings flow and stored parameters (HomeCameraSettings) ---
    // The side panel's values: each goes to the camera while its preview runs (white balance,
    // focus and brightening also need the firmware's support) and is stored for the device.
    void onBrightnessChanged(int value) { m_cameraSettings->onBrightnessChanged(value); }
    void onContrastChanged(int value) { m_cameraSettings->onContrastChanged(value); }
    void onSaturationChanged(int value) { m_cameraSettings->onSaturationChanged(value); }
    void onSharpnessChanged(int value) { m_cameraSettings->onSharpnessChanged(value); }
    void onWhiteBalanceChanged(int value) { m_cameraSettings->onWhiteBalanceChanged(value); }
    void onAutoWhiteBalanceChaged(bool on) { m_cameraSettings->onAutoWhiteBalanceChaged(on); }
    void onFocusValueChanged(int value) { m_cameraSettings->onFocusValueChanged(value); }
    void onAutoFocusChaged(bool on) { m_cameraSettings->onAutoFocusChaged(on); }
    void onBrighteningModeChanged(bool on) { m_cameraSettings->onBrighteningModeChanged(on); }
    // Flip and light temperature are stored also without a preview.
    void onHFlip(bool on) { m_cameraSettings->onHFlip(on); }
    void onLightTempChanged(int value) { m_cameraSettings->onLightTempChanged(value); }
    // The image section's reset: every image value back to its default, on camera, panel and file.
    void onRest() { m_cameraSettings->onRest(); }
    // The four scene modes.
    void onCustomMode() { m_cameraSettings->onCustomMode(); }
    void onPersonalMode() { m_cameraSettings->onPersonalMode(); }
    void onLiveMode() { m_cameraSettings->onLiveMode(); }
    void onConferenceMode() { m_cameraSettings->onConferenceMode(); }
    void onModeStatus(HXHomeSettingMode::ModeStatus status) { m_cameraSettings->onModeStatus(status); }
    // A second after the camera was set up: the panel and the stored values are applied again.
    void onDeviceSetupReady() { m_cameraSettings->onDeviceSetupReady(); }
    void onRestartDevice() { m_cameraSettings->onRestartDevice(); }
    // At every set-up: the camera's ranges of properties 1 to 11 for the panels.
    void slot_deviceSetupReady() { m_cameraSettings->slot_deviceSetupReady(); }
    // The camera's HDR and anti-flicker state after a set-up; restores the stored values.
    void onsetupDefaultValue(QString requestId, bool hdr, int antiFlickerHz)
    {
        m_cameraSettings->onsetupDefaultValue(requestId, hdr, antiFlickerHz);
    }
    // Loads the stored values of a serial number (defaults first); false without a file.
    bool readLocalValue(QString sn) { return m_cameraSettings->readLocalValue(sn); }

public:
    // One mode-panel value; `save` stores the values afterwards.
    void applyModeStatus(HXHomeSettingMode::ModeStatus status, bool save)
    {
        m_cameraSettings->applyModeStatus(status, save);
    }
    // Stores the values in the current device's file; `withModeTable` also updates the entry
    // of the current scene mode.
    bool saveDeviceImageState(bool withModeTable) { return m_cameraSettings->saveDeviceImageState(withModeTable); }
    // Applies the table entry of the current scene mode.
    void reloadCameraParamSet() { m_cameraSettings->reloadCameraParamSet(); }
    const DeviceImageState& cameraParams() const { return m_cameraSettings->params(); }
    bool isHdrOn() const { return m_cameraSettings->isHdrOn(); }
    bool isAntiFlickerOn() const { return m_cameraSettings->isAntiFlickerOn(); }
    int antiFlicker60Hz() const { return m_cameraSettings->antiFlicker60Hz(); }
    bool isPreviewStartPending() const { return m_cameraSettings->isPreviewStartPending(); }
    // From a set-up's range request until its stored values are restored.
    bool isSetupRestorePending() const { return m_cameraSettings->isSetupRestorePending(); }
    QString defaultValuesRequestId() const { return m_cameraSettings->defaultValuesRequestId(); }
    // The firmware's support of white balance, focus and brightening.
    void setFeatureSupport(bool whiteBalance, bool focus, bool brightening)
    {
        m_cameraSettings->setFeatureSupport(whiteBalance, focus, brightening);
    }
    bool isWhiteBalanceSupported() const { return m_cameraSettings->isWhiteBalanceSupported(); }
    bool isFocusSupported() const { return m_cameraSettings->isFocusSupported(); }
    bool isBrighteningSupported() const { return m_cameraSettings->isBrighteningSupported(); }
    HXTipWidget* hdrUnavailableTip() const { return m_cameraSettings->hdrUnavailableTip(); }
    HXTipWidget* antiFlickerUnavailableTip() const { return m_cameraSettings->antiFlickerUnavailableTip(); }

public slots:
    // end of settings flow and stored parameters

    // --- Camera frame: firmware check and upgrade prompt (HomeFirmwareCheck) ---
    // The worker's serial number and firmware version of the camera (tag: the request's id).
    void loadDeviceInfoFin(QString tag, QString sn, QString version)
    {
        m_firmwareCheck->loadDeviceInfoFin(tag, sn, version);
    }
    // The same answer while a guided tour may run: kept, and passed on when no tour shows.
    void onDeviceInfoWhileTour(QString tag, QString sn, QString version)
    {
        m_firmwareCheck->onDeviceInfoWhileTour(tag, sn, version);
    }
    void slotUpgradeNow() { m_firmwareCheck->slotUpgradeNow(); }
    void slotNotUpgradeNow() { m_firmwareCheck->slotNotUpgradeNow(); }
    // The side panel's Update button.
    void onSideUpdateClicked() { m_firmwareCheck->onSideUpdateClicked(); }
    // The worker's answer to the recovery switch of an install (HomeFrameRecovery).
    void onInstallRecoveryResult(bool ok, QString tag) { m_recovery->onInstallResult(ok, tag); }

public:
    // Not a slot: nothing connects it, and the form's automatic connection must not look for it.
    // Reads the firmware query's reply as the recovery package of the legacy firmware page.
    void on_updateFirmwareFinished() { m_firmwareCheck->on_updateFirmwareFinished(); }
    // Shows the side panel's sections the camera's firmware supports.
    void applyFirmwareFeatureGates(const QString& version) { m_firmwareCheck->applyFirmwareFeatureGates(version); }
    // The firmware query, and the offer of the package it found.
    void checkFirmwareUpdate() { m_firmwareCheck->checkFirmwareUpdate(); }
    void showFirmwareUpdatePrompt() { m_firmwareCheck->showFirmwareUpdatePrompt(); }
    QString deviceSerialNumber() const { return m_firmwareCheck->deviceSerialNumber(); }
    QString deviceFirmwareVersion() const { return m_firmwareCheck->deviceFirmwareVersion(); }

public slots:
    // end of firmware check and upgrade prompt

    // --- Camera frame: texts and guides (HomeFrameGuides) ---
    // The side panel's scene-mode and pick-up guides, run modally over the dimmed window.
    void onModeHelp() { m_guides->runSceneModeGuide(); }
    void slot_pickUpGuide() { m_guides->runPickUpGuide(); }

public:
    // Translated texts kept for the firmware prompts and the left buttons' tooltips.
    struct FrameTexts {
        QString firmwareUpgrade;
        QString upgrade;
        QString cancel;
        QString device;
        QString image;
        QString light;
        QString solution;
    };
    const FrameTexts& frameTexts() const { return m_frameTexts; }
    // Whether the Solution button shows for a configured language and region.
    static bool SolutionOffered(const QString& language, const QString& region);

private:
    // Hides the Solution button where it is not offered in the region; a checked one moves the
    // control centre to its device page.
    void applySolutionRule(const QString& region);
    FrameTexts m_frameTexts;

public slots:
    // end of texts and guides

    // --- Sign-in persistence and pop-ups (SignInPersistence, HomePopUps) ---
    // The account worker's result: "pcStatus" 1 and the signed-in user's values (scrambled; the
    // password and the token go only to the Secret Service), or 0, which forgets both secrets.
    void onLoginResult(bool ok) { m_signIn->onLoginResult(ok); }
    // A bound mobile number (res_code 1) replaces the remembered one.
    void onBindResult(stRtnMsg reply) { m_signIn->onBindResult(reply); }
    // Opens the sign-in dialog once per installation ("popLogin").
    void popLoginOnce() { m_signIn->popLoginOnce(); }
    // Starts the tour the dismissed settings leave; the home tour stays hidden until the first
    // start's sign-in prompt has been shown.
    void startHomeTour() { m_tours->startHomeTour(); }
    // The image notice of the pop-up service, asked once per run; a notice with a picture waits
    // for the notification check. A non-empty argument replaces the current device's value.
    void queryNotification(QString productCode, QString serialNumber)
    {
        m_popUps->queryNotification(productCode, serialNumber);
    }
    // The review invitation the service answered, after its delay.
    void reviewInvitationPopUp(stInviteState answer) { m_popUps->reviewInvitationPopUp(answer); }
    void onReviewLiked() { m_popUps->onReviewLiked(); }
    void onReviewDisliked() { m_popUps->onReviewDisliked(); }
    void onReviewClosed() { m_popUps->onReviewClosed(); }
    // The rating dialog's answer: 0 to 4 for one to five stars, 6 declined.
    void onReviewScore(int index) { m_popUps->onReviewScore(index); }
    // The camera worker's start result: 2002 streams, 2001 and 2000 failed.
    void onCameraStartResult(int code) { m_popUps->onCameraStartResult(code); }

public:
    // Runs `run` after `delayMs` (the invitation's delay); tests replace the timer.
    using DelayRunner = std::function<void(int delayMs, std::function<void()> run)>;
    void setPopUpDelayRunner(DelayRunner runner) { m_popUps->setDelayRunner(std::move(runner)); }
    // Made when first asked for; null until the window's start-up or a pop-up due before it.
    HXTipPicWid* reviewDialog() const { return m_popUps->reviewDialog(); }
    HXTipPicWid* feedbackOffer() const { return m_popUps->feedbackOffer(); }
    HXInviteReviewWid* ratingDialog() const { return m_popUps->ratingDialog(); }
    HXPanelTip* panelTip() const { return m_popUps->panelTip(); }
    // The camera frame's guides and tips, made when first asked for; null before its wiring.
    HXTipPictureWidget* sceneModeGuide() const { return m_guides->sceneModeGuide(); }
    HXTipPictureWidget* fovGuide() const { return m_guides->fovGuide(); }
    HXTipPictureWidget* pickUpGuide() const { return m_guides->pickUpGuide(); }
    HXTipDoublePictureWidget* doublePictureTip() const { return m_guides->doublePictureTip(); }
    HXTipTextWidget* hdrTip() const { return m_guides->hdrTip(); }
    HXTipTextWidget* wdrTip() const { return m_guides->wdrTip(); }
    HXTipTextWidget* antiFlickerTip() const { return m_guides->antiFlickerTip(); }
    HXTipWidget* cameraMessageTip() const { return m_popUps->cameraMessageTip(); }
    bool isCameraMessageShown() const { return m_popUps->isCameraMessageShown(); }

public slots:
    // end of sign-in and pop-ups

signals:
    void initDeviceManagerViews();
    void resetCurDevViewsState();
    void startCameraTimer();
    void sigSwitchedToRecoveryMode(bool ok);
    void sigUpdateRecoveryFirmwareState(bool ok);
    void sigMoveGuideWidge(int x, int y);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTitleBar();
    void buildDeviceFrames();
    void connectWindow();
    void connectPages();
    void wireHelpPage(FeedBack* page);
    void wireSettingsPage(HXSettingWidget* page);
    void wireFirmwarePage(FirmwareUpgrade* page);
    void onDeviceCountChanged();
    void onDeviceConnected(const QString& deviceName);
    HXConfigDevNetworkView* makeNetworkView();

    Ui_HXHomeWindow* m_ui = nullptr;
    MainWindowSignals m_signals;
    QTitleBar* m_titleBar = nullptr;
    QHBoxLayout* m_titleBarLayout = nullptr;
    MultiDevSel* m_deviceSel = nullptr;
    HXControlCenterView* m_controlCenter = nullptr;
    NetworkDeviceFeed* m_networkFeed = nullptr;
    mutable OnDemandWidget<HXConfigDevNetworkView> m_networkView;
    HXTipWidget* m_tip = nullptr;
    HXTipWidget* m_upgradeTip = nullptr;
    MessageCentre* m_messageCentre = nullptr;
    HXEventTrackManager* m_eventTrack = nullptr;
    // The camera frame's left column and floating panels (side panel, bottom bar).
    HomeFrameLayout m_frameLayout;
    LegacyUpgradeViews m_upgradeViews;
    HomeNavigation m_navigation;
    QTimer* m_fullScreenTimer = nullptr;
    // Sees every event of the application: mouse moves and window-state changes.
    QObject* m_applicationWatcher = nullptr;
    int m_fullScreenTicks = 0;
    bool m_once = false;
    bool m_cameraCheckEnabled = true;
    bool m_gestureEnabled = false;
    int m_launchCount = 1;
    // The count's write, on the pool: waited for when the window goes.
    QFuture<void> m_launchCountStored;
    // Camera frame: wiring.
    void connectInstall(QObject* dialog);
    void createGuides();

    // Camera frame: settings flow and stored parameters.
    std::unique_ptr<HomeCameraSettings> m_cameraSettings;

    // Camera frame: firmware check and upgrade prompt.
    std::unique_ptr<HomeFirmwareCheck> m_firmwareCheck;
    // Kept for the settings page until it is made.
    enum class SettingsNetworkEntry { Untold, Shown, Hidden };
    SettingsNetworkEntry m_settingsNetworkEntry = SettingsNetworkEntry::Untold;
    bool m_settingsPathStale = false;

    LanguageSwitcher m_languages;

    // The parts of the window that are classes of their own.
    std::unique_ptr<HomeFrameControls> m_controls;
    std::unique_ptr<HomeFrameGuides> m_guides;
    std::unique_ptr<HomePopUps> m_popUps;
    std::unique_ptr<HomeTitleBarCommands> m_commands;
    std::unique_ptr<HomeTours> m_tours;
    std::unique_ptr<SignInPersistence> m_signIn;
    std::unique_ptr<HomeFrameRecovery> m_recovery;
};
