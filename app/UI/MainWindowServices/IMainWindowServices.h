#pragma once
// What the rest of the program may ask of the main window and of its device-selection view. The
// window implements it; `main` hands it to the core (CoreLinks::SetMainWindow), and callers below
// the windows reach it through CoreLinks::MainWindow(), which is null until then: check it first.
// Everything runs on the GUI thread unless a line says otherwise.

#include <QList>
#include <QString>

#include <memory>

class QWidget;
class IHXDeviceView;
class MainWindowSignals;

class IMainWindowServices {
public:
    virtual ~IMainWindowServices() = default;

    // --- Start-up ---
    // Deferred start-up: pages, connections, texts, usage counters, recovery check; once, before showWindow.
    virtual void onInit() = 0;
    // Shows the window on the device-selection page, transparent for 50 ms, then opaque and centred.
    virtual void showWindow() = 0;
    // Once per run: the application-update check, the notification query and the pop-up query.
    virtual void checkInvReviewAndNotif() = 0;
    // Once per run: shows a review invitation or notice when one is due.
    virtual void queryInvitePopUp() = 0;
    // Reports the user's choice on a server pop-up (button value such as "common_popup_image_event").
    virtual void reportPopState(int popUpId, const QString& buttonValue) = 0;

    // --- Which page is in front ---
    // True while the global page stack shows the control centre.
    virtual bool isControlCenterShown() const = 0;
    // True while the global page stack shows the camera frame (page 1) or the legacy firmware page (4).
    virtual bool IsInMainFrame() const = 0;
    // True while a solutions page is in front (the control centre's or the camera frame's).
    virtual bool isSolutionPageShown() const = 0;
    // True while the guide page exists and is visible.
    virtual bool guidePageIsShow() const = 0;

    // --- Navigation and title bar ---
    // Shows global page 0 device selection, 1 camera frame, 2 settings, 3 help or 4 legacy firmware.
    virtual void setGlobalPage(int index) = 0;
    // Enables or disables the title bar's whole row of controls (messages, switch, settings, help, account).
    virtual void setTitleBarCtrlEnabled(bool enabled) = 0;
    // Puts the camera frame into full screen (true) or back into the normal window (false).
    virtual void setFullScreen(bool full) = 0;
    // Unless the network-configuration page is in front, acts as the title bar's device-switch button.
    virtual void requestDeviceSwitch() = 0;
    // Opens the network-configuration page; its back button returns to the page in front now.
    virtual void showNetworkConfigPage() = 0;
    // Lets every device page refresh in the background unless the network-configuration page is in front.
    virtual void updateDeviceViewsActivity() = 0;

    // --- Camera frame ---
    // Whether the camera list watcher may start the preview (true at start).
    virtual bool isCameraCheckEnabled() const = 0;
    // Sets that flag, then refreshes the title-bar buttons.
    virtual void setCameraCheckEnabled(bool enabled) = 0;
    // Loads the current camera's stored parameters and hands their resolution and frame rate to the preview.
    virtual void startCameraPreview() = 0;
    // The gesture flag: whether the camera's gesture recognition is on (false at start); the
    // gesture section sets it, the mode section reads it.
    virtual bool isGestureEnabled() const = 0;
    virtual void setGestureEnabled(bool enabled) = 0;
    // Has the side panel switch gesture recognition off (asked by the mode section).
    virtual void disableGestures() = 0;
    // Has the side panel toggle the mode section's angle fine-tuning (asked by the gesture section).
    virtual void switchWheelConfirm() = 0;
    // Shows the text on the window's upgrade tip with a single "Got it" button and waits for it.
    virtual void showUpgradeTip(const QString& text) = 0;

    // --- Device pages ---
    // A copy of the control centre's device pages in its order, taken under its view manager's lock.
    virtual QList<std::shared_ptr<IHXDeviceView>> getDeviceViews() const = 0;
    // The control centre's device manager flag that its device list changed since it was last
    // cleared, and clearing it (the camera list watcher); false, and nothing, without one.
    virtual bool hasDeviceConnectedChanged() const;
    virtual void setDeviceConnectedChanged(bool changed);
    // True while the control centre shows a device page or a device's firmware page.
    virtual bool controlCenterHasDeviceView() const;

    // --- Device-selection view ---
    // Shows one button per online catalogue entry and switches between the list and the empty view.
    virtual void updateDeviceButtons() = 0;
    // Enters the 5110 speakerphone when it is online, otherwise warns the user.
    virtual void selectSpeakerphone5110() = 0;

    // --- The window as a widget ---
    // The main window: parent of dialogs and tips; show and close it like any window.
    virtual QWidget* mainWidget() = 0;
    // The device-selection view: the parent of dialogs while the main window is hidden.
    virtual QWidget* deviceSelectionWidget() = 0;
    // Shows the widget centred on the window's mask, over dimmed (dim true) or undimmed content.
    virtual void showMask(QWidget* widget, bool dim) = 0;
    // Takes the widget off the window's mask and hides both.
    virtual void hidMask(QWidget* widget) = 0;
    // The signals the legacy firmware dialogs listen to; lives as long as the window.
    virtual MainWindowSignals* windowSignals() = 0;

    // The parent for modal tips: the main window while it is visible, else the device-selection view.
    QWidget* topWindow();
};
