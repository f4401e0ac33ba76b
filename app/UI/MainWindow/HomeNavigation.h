#pragma once
// The rules by which the main window moves between its two frames (the device selection with
// the camera frame, and the control centre with the device library's pages) and keeps its title
// bar's buttons in step with the page in front, the devices to choose and the running updates.

#include <QPointer>

class AppGuideViews;
class HXConfigDevNetworkView;
class HXControlCenterView;
class MultiDevSel;
class QTitleBar;
struct Ui_HXHomeWindow;

class HomeNavigation {
public:
    explicit HomeNavigation(Ui_HXHomeWindow* form) : m_form(form) {}

    // The parts the rules work on, once the window's start-up made them.
    void attach(QTitleBar* titleBar, HXControlCenterView* centre, MultiDevSel* selection);
    // The network page, once it is made: until then it is not in front.
    void setNetworkView(HXConfigDevNetworkView* networkView);
    void setGuide(AppGuideViews* guide);
    bool attached() const;

    bool isControlCenterShown() const;
    // The device switch is enabled only away from the device selection; every command but the
    // window buttons is disabled while a device updates or the help page switches a camera.
    void refreshTitleBar();
    // Back to the old frame when catalogue devices wait and the control centre has no page.
    bool newFrameSwitchToOldFrame();
    void switchToOldFrame();
    // The control centre switched its page: the 5236 camera is used from the old frame.
    bool devicePageSwitched();
    // Device pages refresh in the background unless the network configuration is in front.
    void updateDeviceViewsActivity();
    void updateAccountButtons(bool signedIn);

private:
    Ui_HXHomeWindow* m_form;
    QPointer<QTitleBar> m_titleBar;
    QPointer<HXControlCenterView> m_centre;
    QPointer<MultiDevSel> m_selection;
    QPointer<HXConfigDevNetworkView> m_networkView;
    QPointer<AppGuideViews> m_guide;
};
