/*
 * Runs the camera frame's left column, side panel and bottom bar for the window. A panel button
 * goes through togglePanel, which looks up its row in a table, compares the window's left-panel
 * state and either closes the panel or opens the right page and moves the bottom bar beside it.
 * The bar is made late: prepareBottomBar leaves a placeholder and a maker with the frame layout,
 * and until that maker runs the bar pointer is null, so code here tests it before use. The window
 * owns the panel state; this class keeps just the bar, its placeholder and the solutions layout.
 */
#include "UI/MainWindow/HomeFrameControls.h"

#include "BackService/UserConfig.h"
#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/DataPath.h"
#include "Controls/ShowInExplorer.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/SolutionViews/SolutionMainView.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStackedWidget>

namespace {

// Rows are looked up by the numeric value of PanelButton, so their order must follow that enum.
// LightButton is 2 and picks the third row: state 5, page 3. Page numbers don't follow the button
// order: light is page 3 and sound page 2.
struct PanelButtonInfo {
    int usageEvent;
    int state;
    int page;
};

// Usage event, left-panel state and side-panel page of each panel button.
constexpr PanelButtonInfo kPanelButtons[] = {
    {HXEventTrackType::CAM_TAB_DEVICE, 3, 0},
    {HXEventTrackType::CAM_TAB_IMAGE, 4, 1},
    {HXEventTrackType::CAM_TAB_LIGHT, 5, 3},
    {HXEventTrackType::CAM_TAB_SOUND, 6, 2},
};

// Older usage records of the camera frame.
constexpr int kHidePanelEvent = 37;
constexpr int kMoreEvent = 54;

// True while the device is in recovery or interaction is not allowed; either one is enough to
// refuse a panel switch.
bool PanelsLocked()
{
    const CUtility* utility = CUtility::GetInstance();
    if (!utility->isRecovery() && utility->isInteractionAllowed())
        return false;
    qDebug().noquote() << "on_pushButton_display_clicked 强制升级不能切换";
    return true;
}

// Asked afresh each time, since selectDevice changes the type while the frame lives.
int CurrentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

} // namespace

// Keeps references only, so the window, the layout and the tracker must outlive this object.
HomeFrameControls::HomeFrameControls(HXHomeWindow& window, HomeFrameLayout& frameLayout,
                                     HXEventTrackManager& eventTrack)
    : m_window(window), m_frameLayout(frameLayout), m_eventTrack(eventTrack)
{
}

// --- Side panel and bottom bar ---

HXHomeSettingWidget* HomeFrameControls::makeSidePanel(
    const std::function<void(HXHomeSettingWidget*)>& connectSettings)
{
    Ui_HXHomeWindow* form = m_window.form();
    // The settings frame is the Qt parent and deletes the panel with itself; the returned pointer
    // carries no ownership.
    auto* panel = new HXHomeSettingWidget(form->frameSetting);
    // 360p at 30 fps, the first field of view, HDR on, anti-flicker off, no preset scene, 60 Hz.
    panel->setModeValues(360, 30, 0, true, false, false, 1);
    HXHomeWindow* window = &m_window;
    QObject::connect(panel, &HXHomeSettingWidget::sigExit, window, &HXHomeWindow::onHideLeftSetting);
    QObject::connect(panel, &HXHomeSettingWidget::sigSettingPage, window, &HXHomeWindow::onShowSettingPage);
    QObject::connect(panel, &HXHomeSettingWidget::sigHelpPage, window, &HXHomeWindow::onShowHelpPage);
    QObject::connect(panel, &HXHomeSettingWidget::sigBottomPage, window, &HXHomeWindow::onHideLeftSetting);
    QObject::connect(panel, &HXHomeSettingWidget::sigModeHelp, window, &HXHomeWindow::onModeHelp);
    QObject::connect(panel, &HXHomeSettingWidget::sigDevice1, window, &HXHomeWindow::onSelectDevice1);
    QObject::connect(panel, &HXHomeSettingWidget::sigDevice2, window, &HXHomeWindow::onSelectDevice2);
    QObject::connect(panel, &HXHomeSettingWidget::sigDevice3, window, &HXHomeWindow::onSelectDevice3);
    QObject::connect(panel, &HXHomeSettingWidget::sigPickUpGuide, window, &HXHomeWindow::slot_pickUpGuide);
    // Comes after setModeValues, so signals the panel might emit while taking its starting values
    // don't reach the camera handlers connected here.
    connectSettings(panel);
    QObject::connect(panel, &HXHomeSettingWidget::sigUpdate, window, &HXHomeWindow::onSideUpdateClicked);
    QTitleBar* titleBar = m_window.titleBar();
    // The panel fills the window below the title bar: a 800 high window with a 40 high title bar
    // gives 760. Without a title bar the full height is used.
    panel->resize(HomeFrameLayout::kSidePanelWidth, m_window.height() - (titleBar ? titleBar->height() : 0));
    // Made while its frame shows: a child added to a shown widget stays hidden until shown.
    if (form->frameSetting->isVisible())
        panel->show();
    return panel;
}

void HomeFrameControls::prepareBottomBar()
{
    if (m_frameLayout.hasBottomBar())
        return;
    // A new child widget goes on top of its siblings, so this hidden one marks the stack position
    // of this moment. Widgets made later end up above it, and the bar is slipped in beneath it.
    m_bottomBarPlace = new QWidget(&m_window);
    m_bottomBarPlace->hide();
    // The maker holds a plain pointer to this object, which therefore has to live as long as the
    // layout may still call it.
    m_frameLayout.setBottomBarMaker([this] { return makeBottomBar(); });
}

HXHomeBottomWidget* HomeFrameControls::makeBottomBar()
{
    m_bottomBar = new HXHomeBottomWidget(&m_window);
    // As a fresh child the bar would cover everything made since prepareBottomBar; stackUnder
    // moves it down to the reserved place. The QPointer turns null if the placeholder is deleted
    // first, and the bar then stays on top.
    if (m_bottomBarPlace)
        m_bottomBar->stackUnder(m_bottomBarPlace);
    // Registers the enum under the short name so that it can also travel through queued
    // connections.
    qRegisterMetaType<HXHomeBottomWidget::Bottom_Status>("Bottom_Status");
    QObject::connect(m_bottomBar, &HXHomeBottomWidget::sigBottomStatus, &m_window, &HXHomeWindow::onBottomStatus);
    m_bottomBar->setButtonStates(true, false, true, false);
    // The window may have gone full screen before the bar existed, so the icon has to catch up
    // here.
    if (m_window.isFullScreen())
        m_bottomBar->setFullScreenIcon(true);
    qDebug().noquote() << "m_homeBottom init.";
    return m_bottomBar;
}

void HomeFrameControls::onBottomStatus(HXHomeBottomWidget::Bottom_Status status)
{
    qDebug().noquote() << "status:" << int(status);
    // Stays -1 for commands without a usage record, such as entering or leaving full screen, and
    // nothing is sent for them.
    int usageEvent = -1;
    switch (status) {
    case HXHomeBottomWidget::Bottom_Pause: usageEvent = 40; break;
    case HXHomeBottomWidget::Bottom_Continue: usageEvent = 41; break;
    case HXHomeBottomWidget::Bottom_Record:
    case HXHomeBottomWidget::Bottom_Stop: {
        // A recording locks the mode controls and the title bar's commands until it stops.
        const bool recording = status == HXHomeBottomWidget::Bottom_Record;
        // Bottom_Record disables the mode controls and the title bar's commands and yields event
        // 38; Bottom_Stop enables both again and yields 39. The title bar is switched even when
        // there is no side panel.
        if (HXHomeSettingWidget* panel = m_window.homeSettingPanel())
            panel->setModeControlsDisabled(recording);
        m_window.setTitleBarCtrlEnabled(!recording);
        usageEvent = recording ? 38 : 39;
        break;
    }
    case HXHomeBottomWidget::Bottom_Capture: usageEvent = 42; break;
    case HXHomeBottomWidget::Bottom_OpenFolder:
        ShowInExplorer(DataPath::GetDocumentPath());
        usageEvent = 43;
        break;
    case HXHomeBottomWidget::Bottom_FullScreen: m_window.setFullScreen(true); break;
    case HXHomeBottomWidget::Bottom_ExitFullScreen: m_window.setFullScreen(false); break;
    default: break;
    }
    if (usageEvent >= 0)
        m_eventTrack.SendEvent(HXEventTrack_5230(usageEvent), QString());
}

// --- Left column ---

void HomeFrameControls::togglePanel(PanelButton button)
{
    const PanelButtonInfo& info = kPanelButtons[button];
    // Sent before the lock is checked, so a press counts even when the panel may not open.
    TrackEvent(info.usageEvent, 0, QString());
    HXHomeSettingWidget* panel = m_window.homeSettingPanel();
    if (PanelsLocked() || !panel)
        return;
    Ui_HXHomeWindow* form = m_window.form();
    // A second press on the open page's button closes the panel: with state 5 showing, LightButton
    // hides the frame and goes back to state 1, the value used throughout for no open page.
    if (m_window.leftPanelState() == info.state) {
        form->frameSetting->hide();
        m_window.resetLeftBtnSytle(1);
    } else {
        // States 5 and 6 enable and brighten the buttons without a log line.
        m_window.resetLeftBtnSytle(info.state);
        QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
        if (button == ImageButton && CurrentType() == DEVICE_5244)
            worker->getGesture();
        panel->setCurrentPage(info.page);
        form->frameSetting->show();
        const int left = form->widget_left->width();
        // The bar starts to the right of the left column and the side panel and takes the
        // remaining width. With a column of 80 and a window of 1280, the panel's width is added to
        // 80 and taken from 1200. Placing it before showing it avoids a jump.
        m_frameLayout.placeBottomBar(left + HomeFrameLayout::kSidePanelWidth,
                                     m_window.width() - left - HomeFrameLayout::kSidePanelWidth);
        m_frameLayout.showBottomBar();
        if (button == LightButton)
            worker->getLightParam();
        else if (button == SoundButton)
            worker->getSoundPickUpMode();
    }
    // The preview page shows before the bar's visibility is decided, so a button pressed on the
    // solutions page brings the bar back with the preview.
    form->stackedWidget_main->setCurrentWidget(form->page_home);
    m_window.updateFloatingPanels();
}

// Closes the side panel and bar, then puts the control centre's solution view into the solutions
// page. Without a control centre or view the page is still shown, just without a newly placed
// view.
void HomeFrameControls::showSolutions()
{
    TrackEvent(HXEventTrackType::CAM_TAB_SOLUTION, 0, QString());
    Ui_HXHomeWindow* form = m_window.form();
    m_window.resetLeftBtnSytle(1);
    form->frameSetting->hide();
    if (m_bottomBar)
        m_bottomBar->hide();
    // Made on the first visit and reused afterwards; a widget can hold only one layout. The page
    // owns it.
    if (!m_solutionLayout) {
        m_solutionLayout = new QHBoxLayout(form->page_solution);
        m_solutionLayout->setContentsMargins(0, 0, 0, 0);
        m_solutionLayout->setSpacing(0);
    }
    HXControlCenterView* centre = m_window.controlCenter();
    if (QWidget* view = centre ? static_cast<QWidget*>(centre->TakeSolutionView()) : nullptr) {
        // Changing a widget's parent hides it, so the view has to be shown again explicitly.
        view->setParent(form->page_solution);
        view->hide();
        view->show();
        // On a repeated visit the view may already be in the layout and must not be added twice.
        if (m_solutionLayout->indexOf(view) < 0)
            m_solutionLayout->addWidget(view);
    }
    form->stackedWidget_main->setCurrentWidget(form->page_solution);
    UserConfig::SetSolutionNotify();
    form->buttonSolution->SetShowNotifyDot(false);
}

void HomeFrameControls::toggleBottomPage()
{
    qDebug().noquote() << "on_pushButton_display_clicked 展开底栏";
    HXHomeSettingWidget* panel = m_window.homeSettingPanel();
    // Unlike togglePanel, a refused press returns before the usage event and isn't counted.
    if (PanelsLocked() || !panel)
        return;
    panel->toggleBottomPage();
    m_eventTrack.SendEvent(HXEventTrack_5230(kMoreEvent), QString());
    Ui_HXHomeWindow* form = m_window.form();
    form->stackedWidget_main->setCurrentWidget(form->page_home);
}

void HomeFrameControls::hideSidePanel()
{
    qDebug().noquote() << "hide page";
    Ui_HXHomeWindow* form = m_window.form();
    form->frameSetting->hide();
    // On the solutions page the left buttons keep their style.
    if (form->stackedWidget_main->currentWidget() == form->page_home)
        m_window.resetLeftBtnSytle(1);
    const int left = form->widget_left->width();
    // With the panel gone the bar gets a margin of 5 on both sides: column 80 and window 1280 give
    // a start at 85 and a width of 1190, ending at 1275.
    m_frameLayout.placeBottomBar(left + 5, m_window.width() - left - 10);
    m_eventTrack.SendEvent(HXEventTrack_5230(kHidePanelEvent), QString());
}

// --- Side panel: device list and shortcuts ---

void HomeFrameControls::selectDevice(int type)
{
    // Choosing the current device again must not restart the camera.
    if (CurrentType() == type)
        return;
    // The type is set before the camera restarts and the FAQ resets, so anything they read of it
    // is already the new one.
    multiDevInf::GetInstance()->setDeviceType(type);
    if (type == DEVICE_5244)
        m_window.onSNormal(btnCtrl_normal);
    m_window.form()->widget_captureView->watcher()->restartCamera();
    m_window.resetFaq();
}

void HomeFrameControls::disableGestures()
{
    if (HXHomeSettingWidget* panel = m_window.homeSettingPanel())
        panel->disableGestures();
}

void HomeFrameControls::switchWheelConfirm()
{
    if (HXHomeSettingWidget* panel = m_window.homeSettingPanel())
        panel->switchWheelConfirm();
}

void HomeFrameControls::showPublicPage(int globalPage)
{
    // The bar is a child of the window itself, not of a page, so changing the page would not hide
    // it.
    if (m_bottomBar)
        m_bottomBar->hide();
    m_window.setGlobalPage(globalPage);
}

void HomeFrameControls::showCameraOccupied()
{
    qDebug().noquote() << "occupied";
    // Texts are looked up in HXHomeWindow's translation context, because this class is no QObject
    // with a context of its own. NoButton leaves the added OK as the single button, and exec()
    // blocks until the box closes.
    QMessageBox box(QMessageBox::Question, HXHomeWindow::tr("Tips"),
                    HXHomeWindow::tr("Device is not available.Device is currently in use by another application."),
                    QMessageBox::NoButton, &m_window, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.addButton(HXHomeWindow::tr("OK"), QMessageBox::YesRole);
    box.exec();
}
