#pragma once
// The camera frame's controls: the left column's panel buttons, the bottom bar and its commands,
// the side panel's device list and shortcuts, and the camera-occupied message.

#include "UI/CameraHome/HXHomeBottomWidget.h"

#include <QPointer>

#include <functional>

class HXEventTrackManager;
class HXHomeSettingWidget;
class HXHomeWindow;
class HomeFrameLayout;
class QHBoxLayout;

class HomeFrameControls {
public:
    enum PanelButton { DeviceButton, ImageButton, LightButton, SoundButton };

    HomeFrameControls(HXHomeWindow& window, HomeFrameLayout& frameLayout, HXEventTrackManager& eventTrack);

    // The side panel, made in its frame: its commands go to the window's slots; `connectSettings`
    // wires its camera values before it is sized and shown.
    HXHomeSettingWidget* makeSidePanel(const std::function<void(HXHomeSettingWidget*)>& connectSettings);
    // The bottom bar is made when the camera frame's preview first shows it, at this place in
    // the window's stack: under the tour's bubbles and the pop-ups made after it.
    void prepareBottomBar();
    HXHomeBottomWidget* bottomBar() const { return m_bottomBar; }

    // Opens the side panel's page of a panel button, or closes it when it shows.
    void togglePanel(PanelButton button);
    void showSolutions();
    // The side panel's bottom page (the "more" button).
    void toggleBottomPage();
    void hideSidePanel();
    // The bottom bar's commands: usage events, recording locks, open folder, full screen.
    void onBottomStatus(HXHomeBottomWidget::Bottom_Status status);
    // The side panel's device list: a catalogue type other than the current one.
    void selectDevice(int type);
    // The side panel's shortcuts to the settings and help pages.
    void showPublicPage(int globalPage);
    void showCameraOccupied();
    // The side panel's gesture section off, and its wheel-mode confirmation; nothing while there
    // is no panel.
    void disableGestures();
    void switchWheelConfirm();

private:
    HXHomeBottomWidget* makeBottomBar();

    HXHomeWindow& m_window;
    HomeFrameLayout& m_frameLayout;
    HXEventTrackManager& m_eventTrack;
    HXHomeBottomWidget* m_bottomBar = nullptr;
    // Where the bottom bar goes in the window's stack when it is made.
    QPointer<QWidget> m_bottomBarPlace;
    QHBoxLayout* m_solutionLayout = nullptr;
};
