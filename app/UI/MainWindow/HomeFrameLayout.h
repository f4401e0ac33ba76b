#pragma once
// The camera frame's layout: the left button column's states, and the two floating panels laid
// by hand over the preview (the 385 px side panel and the 90 px bottom bar along the bottom
// edge), for the normal, maximised and full-screen window.

#include "Controls/OnDemandWidget.h"

#include <QPointer>

#include <functional>

class QWidget;
struct Ui_HXHomeWindow;

class HomeFrameLayout {
public:
    static constexpr int kSidePanelWidth = 385;
    static constexpr int kBottomBarHeight = 90;

    HomeFrameLayout(QWidget* window, Ui_HXHomeWindow* form);

    // The side panel is made by `make` the first time it is asked for, or when `holder` first
    // shows; until then the layout treats it as hidden.
    void setSidePanelMaker(std::function<QWidget*()> make, QWidget* holder);
    // The bottom bar is made by `make` the first time it shows, where it was last placed; until
    // then the layout treats it as hidden.
    void setBottomBarMaker(std::function<QWidget*()> make);
    void setTitleBar(QWidget* titleBar) { m_titleBar = titleBar; }
    bool hasSidePanel() const { return m_hasSidePanel; }
    // The side panel, made now if it was not yet; null before a maker is set.
    QWidget* sidePanel() const { return m_sidePanel.get(); }
    // The side panel if it was made, without making it.
    QWidget* madeSidePanel() const { return m_sidePanel.made(); }
    bool hasBottomBar() const { return m_hasBottomBar; }
    // The bottom bar if it was made, without making it.
    QWidget* bottomBar() const { return m_bottomBar.made(); }
    // Shows the bottom bar, made now if it was not yet.
    void showBottomBar();

    // 1 normal, 2 locked (buttons disabled and dimmed), 3 to 6 a panel open; others are stored.
    void resetLeftButtons(int state);
    int leftPanelState() const { return m_leftPanelState; }

    // Where the bar goes beside the side panel: after a page change or an operation, at the
    // window's show event, or at its resize event.
    enum class Placement { Update, Show, Resize };
    // Re-places the panels and shows the bar exactly on the camera frame's preview page.
    void updateFloatingPanels(Placement placement = Placement::Update);
    void placeBottomBar(int x, int width);
    // The screens' geometry changed: the device panel toggles.
    void onScreenChanged();
    // Full screen: the left column and the title bar go; leaving brings them back.
    void layOutFullScreen(bool full);
    // The window in or out of full screen from the camera frame's preview page (elsewhere only
    // the side panel closes).
    void setFullScreen(bool full);
    // One tick of the full-screen auto-hide: the bar goes on the second tick without a mouse move.
    void onFullScreenTick(int& ticks, bool keepHidden);

private:
    // At the place last given to placeBottomBar, along the window's bottom edge.
    void setBottomBarGeometry(QWidget* bar) const;

    QWidget* m_window;
    Ui_HXHomeWindow* m_form;
    mutable OnDemandWidget<QWidget> m_sidePanel;
    bool m_hasSidePanel = false;
    OnDemandWidget<QWidget> m_bottomBar;
    bool m_hasBottomBar = false;
    // Where the bar was last placed: a bar made later goes there.
    int m_bottomBarX = 0;
    int m_bottomBarWidth = -1;
    QPointer<QWidget> m_titleBar;
    bool m_firstLayout = true;
    int m_leftPanelState = -1;
};
