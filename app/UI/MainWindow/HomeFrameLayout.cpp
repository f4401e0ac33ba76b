/*
 * Keeps the left button column, the side panel and the bottom bar in step with the window's size,
 * page and full-screen state. Both floating widgets come from makers and may not exist yet, so the
 * bar's place is remembered and applied when the bar is made. updateFloatingPanels chooses that
 * place from what is visible and then shows or hides the bar. The screen-change and full-screen
 * handlers set the button state and visibility first and finish with it.
 */
#include "UI/MainWindow/HomeFrameLayout.h"

#include "UI/CameraHome/HXHomeBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include <QDebug>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

namespace {

// Buttons inside the window have no window opacity of their own: they are dimmed by an effect.
void SetOpacity(QWidget* button, qreal opacity)
{
    if (opacity >= 1) {
        button->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(button);
    effect->setOpacity(opacity);
    button->setGraphicsEffect(effect);
}

} // namespace

HomeFrameLayout::HomeFrameLayout(QWidget* window, Ui_HXHomeWindow* form) : m_window(window), m_form(form) {}

void HomeFrameLayout::setSidePanelMaker(std::function<QWidget*()> make, QWidget* holder)
{
    if (m_hasSidePanel)
        return;
    m_hasSidePanel = true;
    m_sidePanel.setMaker(std::move(make), holder);
}

void HomeFrameLayout::resetLeftButtons(int state)
{
    QToolButton* dimmable[] = {m_form->buttonImage, m_form->buttonDevice, m_form->buttonLight, m_form->buttonSound};
    QToolButton* all[] = {m_form->buttonDevice, m_form->buttonImage, m_form->buttonLight, m_form->buttonSound,
                          m_form->buttonSolution};
    // Everything goes back to enabled and opaque before the new state applies, so leaving state 2
    // needs no step of its own. In state 2 the Solution button is disabled with the others but not
    // dimmed.
    for (QToolButton* button : all)
        button->setEnabled(true);
    for (QToolButton* button : dimmable)
        SetOpacity(button, 1);
    m_leftPanelState = state;
    switch (state) {
    case 1: qDebug().noquote() << "resetLeftBtnSytle 普通状态-未展开有悬浮."; break;
    case 2: qDebug().noquote() << "resetLeftBtnSytle 不能点击-无用."; break;
    case 3: qDebug().noquote() << "resetLeftBtnSytle 展开Device."; break;
    case 4: qDebug().noquote() << "resetLeftBtnSytle 展开Image."; break;
    case 5: case 6: break;
    default: qDebug().noquote() << "resetLeftBtnSytle 设置错误～."; break;
    }
    if (state == 2) {
        for (QToolButton* button : all)
            button->setEnabled(false);
        for (QToolButton* button : dimmable)
            SetOpacity(button, 0.25);
    } else if (state == 3) {
        m_form->buttonDevice->setChecked(true);
    }
}

void HomeFrameLayout::setBottomBarMaker(std::function<QWidget*()> make)
{
    m_hasBottomBar = true;
    m_bottomBar.setMaker([this, make = std::move(make)] {
        QWidget* bar = make();
        // A width of -1 means placeBottomBar has not run yet, so the new bar keeps its own
        // geometry.
        if (bar && m_bottomBarWidth >= 0)
            setBottomBarGeometry(bar);
        return bar;
    });
}

void HomeFrameLayout::setBottomBarGeometry(QWidget* bar) const
{
    // The top edge follows the window's height (720 gives 720 - 90 = 630), so the place has to be
    // applied again after a height change.
    bar->setGeometry(m_bottomBarX, m_window->height() - kBottomBarHeight, m_bottomBarWidth, kBottomBarHeight);
}

void HomeFrameLayout::showBottomBar()
{
    if (QWidget* bar = m_bottomBar.get())
        bar->show();
}

void HomeFrameLayout::placeBottomBar(int x, int width)
{
    // Recorded even when there is no bar yet: the wrapper around the bar's maker reads these
    // values later.
    m_bottomBarX = x;
    m_bottomBarWidth = width;
    if (QWidget* bar = bottomBar())
        setBottomBarGeometry(bar);
}

void HomeFrameLayout::updateFloatingPanels(Placement placement)
{
    const int width = m_window->width();
    if (m_hasSidePanel) {
        QWidget* panel = m_sidePanel.made();
        if (panel)
            panel->resize(kSidePanelWidth, m_window->height() - (m_titleBar ? m_titleBar->height() : 0));
        const int left = m_form->widget_left->width();
        if (m_form->widget_left->isVisible()) {
            const bool panelShown = panel && panel->isVisible();
            switch (placement) {
            case Placement::Update:
                // With a 70 px column and a 1280 px window the bar starts at 70 + 385 - 20 = 435
                // and is 845 wide: it overlaps the panel by 20 px and ends at the right edge.
                if (panelShown)
                    placeBottomBar(left + kSidePanelWidth - 20, width - left - kSidePanelWidth + 20);
                else
                    placeBottomBar(m_window->windowState() == Qt::WindowMaximized ? left + 10 : left, width - left);
                break;
            case Placement::Show:
                // With the same numbers x is 445 and the width 825, so the bar overlaps the panel
                // by 10 px and stops 10 px short of the right edge.
                if (panelShown)
                    placeBottomBar(left + kSidePanelWidth - 10, width - left - kSidePanelWidth);
                else
                    placeBottomBar(left + 5, width - left - 10);
                break;
            case Placement::Resize:
                if (panelShown)
                    placeBottomBar(left + kSidePanelWidth, width - left - kSidePanelWidth);
                else
                    placeBottomBar(left + 5, width - left - 10);
                break;
            }
        } else {
            placeBottomBar(5, width - 10);
        }
        // The first pass with a side panel overrides the choice above with the place for a closed
        // panel, 5 px clear of the column and of the right edge.
        if (m_firstLayout) {
            placeBottomBar(left + 5, width - left - 10);
            m_firstLayout = false;
        }
    }
    // showBottomBar may create the bar; the other branch hides one that exists and creates none.
    if (m_form->stackedWidget_main->currentWidget() == m_form->page_home &&
        m_form->stackedWidgetGlobal->currentIndex() == 1)
        showBottomBar();
    else if (QWidget* bar = bottomBar())
        bar->hide();
}

void HomeFrameLayout::onScreenChanged()
{
    if (!m_hasSidePanel)
        return;
    m_window->update();
    m_form->frameSetting->hide();
    // State 3 is the open device panel, so it closes back to 1. From any other state the panel
    // opens, and is made if it was not yet.
    if (m_leftPanelState == 3) {
        resetLeftButtons(1);
    } else {
        resetLeftButtons(3);
        if (auto* panel = qobject_cast<HXHomeSettingWidget*>(m_sidePanel.get()))
            panel->setCurrentPage(0);
        m_form->frameSetting->show();
        const int left = m_form->widget_left->width();
        placeBottomBar(left + kSidePanelWidth, m_window->width() - left - kSidePanelWidth);
        showBottomBar();
        m_form->stackedWidget_main->setCurrentWidget(m_form->page_home);
    }
    updateFloatingPanels();
}

void HomeFrameLayout::setFullScreen(bool full)
{
    m_form->frameSetting->hide();
    if (m_form->stackedWidget_main->currentWidget() != m_form->page_home)
        return;
    resetLeftButtons(1);
    // A bar not made yet is skipped here; makeBottomBar sets the icon itself from the window's
    // state.
    if (auto* bar = qobject_cast<HXHomeBottomWidget*>(m_bottomBar.made()))
        bar->setFullScreenIcon(full);
    // The column is hidden before the window enters full screen and comes back after it leaves.
    // The bar's place set on the way uses the width of that moment, so updateFloatingPanels works
    // it out again at the end.
    if (full) {
        layOutFullScreen(true);
        m_window->showFullScreen();
    } else {
        m_window->showNormal();
        layOutFullScreen(false);
    }
    updateFloatingPanels();
}

void HomeFrameLayout::layOutFullScreen(bool full)
{
    const int left = m_form->widget_left->width();
    if (full) {
        m_form->widget_left->hide();
        placeBottomBar(5, m_window->width() - 10);
        if (m_titleBar)
            m_titleBar->hide();
        // The title bar's frame goes with it, or its height would stay as an empty band.
        m_form->frameTop->hide();
        return;
    }
    m_form->frameTop->show();
    m_form->widget_left->show();
    placeBottomBar(left + 5, m_window->width() - left - 10);
    if (m_titleBar) {
        m_titleBar->show();
        m_titleBar->update();
    }
    showBottomBar();
}

void HomeFrameLayout::onFullScreenTick(int& ticks, bool keepHidden)
{
    QWidget* bar = bottomBar();
    if (!bar || m_form->stackedWidget_main->currentWidget() != m_form->page_home ||
        m_window->windowState() != Qt::WindowFullScreen)
        return;
    if (bar->isVisible()) {
        // The count belongs to the caller and rises while the bar is visible. Once it reaches 2
        // the bar stays hidden until the caller sets it back below 2, and then returns unless
        // keepHidden is set.
        if (++ticks >= 2)
            bar->hide();
    } else if (ticks < 2 && !keepHidden) {
        bar->show();
    }
}
