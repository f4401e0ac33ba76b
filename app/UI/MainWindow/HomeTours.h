#pragma once
// The guided tours over the main window: when a tour overlay is made, where each of its pages
// points (opening the page, panel or title-bar command it talks about), and what follows its end.
// Targets are global positions of the window's own widgets; the overlay, a child of the window,
// maps them into its own coordinates.

#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/MainWindow/QTitleBar.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class HXHomeWindow;
class HomeNavigation;

class HomeTours : public QObject {
    Q_OBJECT
public:
    HomeTours(HXHomeWindow& window, HomeNavigation& navigation);

    // Follows the camera catalogue's device choice.
    void connectCatalogue();
    AppGuideViews* overlay() const { return m_guide; }
    bool isShown() const { return m_guide && m_guide->isVisible(); }

    // Creates the tour overlay while a tour is not dismissed, or shows a hidden one when the
    // device selection has a device to show or `force` is set.
    void display(bool force);
    // The 5236 camera's short tour of the mini mode.
    void displayMiniModeTour();
    // The overlay's page: moves the window to the place it talks about and anchors the bubble.
    void switchPage(int page, AppGuideViews::PageState state, bool close);
    void showHidden();
    // Starts the tour the dismissed settings leave; the home tour stays hidden until the first
    // start's sign-in prompt has been shown.
    void startHomeTour();
    // A catalogue device was chosen: the tour runs over the camera frame.
    void onDeviceChosen();
    // The control centre was shown (`shown`: with a device page).
    void onControlCenterShown(bool shown);
    // The window's new size: the overlay covers it, the side panel it points at stays in view.
    void onWindowResized();

signals:
    // The tour's overlay is gone (after its clean-up), while the application runs on.
    void ended();

private:
    AppGuideViews* makeOverlay();
    void onTourEnded();
    void onSignInClosedDuringTour();
    QPoint titleBarButtonPos(btnCtrl_type type) const;

    HXHomeWindow& m_window;
    HomeNavigation& m_navigation;
    QPointer<AppGuideViews> m_guide;
};
