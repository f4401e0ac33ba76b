#include "UI/MainWindow/HomeTours.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HomeNavigation.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/Account/SignInPersistence.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/Account/hxLogin.h"

#include <QDebug>
#include <QFrame>
#include <QTimer>

namespace {

constexpr int kTourStartDelayMs = 500;
constexpr int kReanchorDelayMs = 200;
// The 5236 camera, whose tours run over the camera frame with the mini mode.
constexpr int kCamera5236Type = 15;
// The camera frame's settings tabs, from the window's top-left corner.
const QPoint kSettingsTabOffset(102, 171);
const char* const kFirmwareInfoHighlight = "QPushButton{\nborder: 1px solid #128FFF;\nborder-radius: 5px;\n}";

int CatalogueType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

bool BothToursDismissed()
{
    return AppConfig::GetDontShowNoDevConGuidview() && AppConfig::GetDontShowDevConGuidview();
}

} // namespace

HomeTours::HomeTours(HXHomeWindow& window, HomeNavigation& navigation) : m_window(window), m_navigation(navigation)
{
}

void HomeTours::connectCatalogue()
{
    connect(multiDevInf::GetInstance(), &multiDevInf::s_setDeviceType, this, &HomeTours::onDeviceChosen,
            Qt::UniqueConnection);
}

QPoint HomeTours::titleBarButtonPos(btnCtrl_type type) const
{
    QTitleBar* titleBar = m_window.titleBar();
    return titleBar ? titleBar->buttonGlobalPos(type) : QPoint();
}

AppGuideViews* HomeTours::makeOverlay()
{
    m_guide = new AppGuideViews(&m_window);
    m_navigation.setGuide(m_guide);
    connect(m_guide, &AppGuideViews::sigSendGuidePage, this, &HomeTours::switchPage);
    connect(&m_window, &HXHomeWindow::sigMoveGuideWidge, m_guide, &AppGuideViews::onMoveGuideWidge);
    return m_guide;
}

void HomeTours::display(bool force)
{
    // The tours point at the title bar: nothing before the start-up built it.
    if (!m_window.titleBar())
        return;
    if (BothToursDismissed() || m_guide) {
        MultiDevSel* selection = m_window.deviceSelectionView();
        if (m_guide && m_guide->isHidden() && ((selection && selection->visibleDeviceCount() > 0) || force))
            m_guide->show();
        return;
    }
    makeOverlay();
    if (QtCamera* watcher = m_window.form()->widget_captureView->watcher())
        connect(&m_window, &HXHomeWindow::startCameraTimer, watcher, &QtCamera::startTimer, Qt::UniqueConnection);
    connect(m_guide, &QObject::destroyed, this, &HomeTours::onTourEnded);
    // The answer goes through the tour's reaction only, also when the start connected it directly.
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    disconnect(worker, &QCameraSettingSyn::s_FingetDeviceSNandVer, &m_window, &HXHomeWindow::loadDeviceInfoFin);
    connect(worker, &QCameraSettingSyn::s_FingetDeviceSNandVer, &m_window, &HXHomeWindow::onDeviceInfoWhileTour,
            Qt::UniqueConnection);
    hxLogin::WhenMade(this, [this](hxLogin* signIn) {
        connect(signIn, &hxLogin::sigCloseEvent, this, &HomeTours::onSignInClosedDuringTour, Qt::UniqueConnection);
    });
    m_guide->hide();
    QTimer::singleShot(kTourStartDelayMs, &m_window, &HXHomeWindow::startHomeTour);
}

void HomeTours::displayMiniModeTour()
{
    if (!m_window.titleBar())
        return;
    if (AppConfig::GetDontShowMiniModeGuidview() || m_guide)
        return;
    makeOverlay();
    connect(m_guide, &QObject::destroyed, this, [this] {
        if (CUtility::isAppExiting())
            return;
        m_guide = nullptr;
        emit m_window.resetCurDevViewsState();
    });
    m_guide->SetCameraMiniGuide(true);
    m_guide->StartGuide(AppGuideViews::DeviceTour);
    m_guide->show();
}

void HomeTours::startHomeTour()
{
    if (!m_guide)
        return;
    if (AppConfig::GetDontShowNoDevConGuidview()) {
        if (!AppConfig::GetDontShowDevConGuidview())
            m_guide->StartGuide(AppGuideViews::DeviceTour);
        return;
    }
    m_guide->StartGuide(AppGuideViews::HomeTour);
    // On the first start the sign-in prompt comes first.
    if (SignInPersistence::PromptShown())
        m_guide->show();
    else
        m_guide->hide();
}

void HomeTours::showHidden()
{
    if (m_guide && m_guide->isHidden())
        m_guide->show();
}

void HomeTours::switchPage(int page, AppGuideViews::PageState state, bool close)
{
    if (!m_guide)
        return;
    Ui_HXHomeWindow* form = m_window.form();
    HXControlCenterView* centre = m_window.controlCenter();
    // The camera tour at the camera frame uses the frame's side panel; elsewhere only a panel
    // made before is touched.
    HXHomeSettingWidget* panel =
        state == AppGuideViews::DeviceTour && m_guide->GetAnchorLayout() == AppGuideViews::CameraHomeLayout
            ? m_window.homeSettingPanel()
            : m_window.madeHomeSettingPanel();
    const auto highlightOff = [centre, panel] {
        if (panel)
            panel->setUpdateButtonHighlighted(false);
        if (centre)
            centre->SetFirmwareInfoButtonStyle(QString());
    };
    if (close) {
        m_guide->hide();
        emit m_window.initDeviceManagerViews();
        MultiDevSel::rescanDevices();
        emit m_window.startCameraTimer();
    }
    QPoint target;
    if (state == AppGuideViews::HomeTour) {
        switch (page) {
        case 1:
            qDebug().noquote() << "switch to MsgPage ";
            m_guide->SetBubbleDirection(AppGuideViews::TopLeft);
            target = titleBarButtonPos(btnCtrl_message);
            m_window.closeCameraPanels();
            if (centre)
                centre->ClickDeviceButton();
            break;
        case 2:
            qDebug().noquote() << "switch to HelpPag";
            m_guide->SetBubbleDirection(AppGuideViews::TopLeft);
            target = titleBarButtonPos(btnCtrl_help);
            if (QTitleBar* titleBar = m_window.titleBar())
                emit titleBar->s_clicked(btnCtrl_help);
            break;
        case 3:
            qDebug().noquote() << "switch to SolutionPage";
            m_guide->SetBubbleDirection(AppGuideViews::LeftMiddle);
            if (centre)
                target = centre->GetSolutionButtonPos();
            m_window.closeCameraPanels();
            if (centre)
                centre->ShowSolutionPage();
            break;
        default:
            qDebug().noquote() << "error";
            break;
        }
    } else if (state == AppGuideViews::DeviceTour) {
        switch (page) {
        case 1:
            if (!m_guide->IsFirstPageSwitched()) {
                m_window.closeCameraPanels();
                m_window.newFrameSwitchToOldFrame();
                m_guide->SetFirstPageSwitched(true);
            }
            if (form->frameSetting->isVisible())
                m_window.on_buttonDevice_clicked();
            qDebug().noquote() << "switch to DevSwitchPage";
            m_guide->SetBubbleDirection(AppGuideViews::TopLeft);
            target = titleBarButtonPos(btnCtrl_deviceSwitch);
            highlightOff();
            break;
        case 2:
            qDebug().noquote() << "switch to FwInfoPage";
            if (m_guide->GetAnchorLayout() == AppGuideViews::DevicePagesLayout) {
                m_guide->SetBubbleDirection(AppGuideViews::TopMiddle);
                if (centre) {
                    target = centre->GetFirmwareInfoButtonPos();
                    centre->SetFirmwareInfoButtonStyle(kFirmwareInfoHighlight);
                }
                break;
            }
            if (panel)
                panel->setUpdateButtonHighlighted(true);
            if (CUtility::GetInstance()->isRecovery()) {
                // The camera is being repaired: the tour waits until it has restarted.
                m_guide->SetBubbleDirection(AppGuideViews::LeftMiddle);
                m_guide->HideGuide();
                return;
            }
            if (form->frameSetting->isHidden())
                m_window.on_buttonDevice_clicked();
            if (panel) {
                panel->scrollToBottom();
                target = panel->updateButtonGlobalPos();
            }
            m_guide->SetBubbleDirection(AppGuideViews::LeftMiddle);
            break;
        case 3:
            qDebug().noquote() << "switch to MiniModePage";
            m_guide->SetBubbleDirection(AppGuideViews::TopLeft);
            target = titleBarButtonPos(btnCtrl_miniMode);
            highlightOff();
            break;
        case 4:
            qDebug().noquote() << "switch to DevSettingPage";
            m_guide->SetBubbleDirection(AppGuideViews::LeftMiddle);
            highlightOff();
            target = m_window.mapToGlobal(QPoint(0, 0)) + kSettingsTabOffset;
            break;
        default:
            break;
        }
    }
    emit m_window.sigMoveGuideWidge(target.x(), target.y());
}

void HomeTours::onTourEnded()
{
    if (CUtility::isAppExiting())
        return;
    // A panel made later starts without the highlight.
    if (HXHomeSettingWidget* panel = m_window.madeHomeSettingPanel())
        panel->setUpdateButtonHighlighted(false);
    if (HXControlCenterView* centre = m_window.controlCenter())
        centre->SetFirmwareInfoButtonStyle(QString());
    m_guide = nullptr;
    emit m_window.resetCurDevViewsState();
    emit ended();
    QTitleBar* titleBar = m_window.titleBar();
    if (CatalogueType() != kCamera5236Type && titleBar)
        titleBar->setButtonVisible(btnCtrl_miniMode, false);
}

void HomeTours::onSignInClosedDuringTour()
{
    if (!m_guide)
        return;
    QTimer::singleShot(kReanchorDelayMs, this, [this] {
        if (!m_guide)
            return;
        const QPoint target = titleBarButtonPos(btnCtrl_message);
        emit m_window.sigMoveGuideWidge(target.x(), target.y());
        if (m_guide->GetGuideType() == AppGuideViews::HomeTour && m_guide->isHidden())
            m_guide->show();
    });
}

void HomeTours::onDeviceChosen()
{
    display(false);
    if (m_guide)
        m_guide->SetAnchorLayout(AppGuideViews::CameraHomeLayout);
}

void HomeTours::onControlCenterShown(bool shown)
{
    if (BothToursDismissed()) {
        if (!AppConfig::GetDontShowMiniModeGuidview() && CatalogueType() == kCamera5236Type)
            displayMiniModeTour();
    } else {
        if (m_guide && CatalogueType() == kCamera5236Type)
            m_guide->SetCameraGuide(true);
        display(shown);
    }
    if (m_guide)
        m_guide->SetAnchorLayout(AppGuideViews::DevicePagesLayout);
}

void HomeTours::onWindowResized()
{
    if (!m_guide)
        return;
    HXHomeSettingWidget* panel = m_guide->GetAnchorLayout() == AppGuideViews::CameraHomeLayout
                                     ? m_window.homeSettingPanel()
                                     : m_window.madeHomeSettingPanel();
    if (panel)
        panel->scrollToBottom();
    m_guide->ResizeToWindow(m_window.width(), m_window.height());
}
