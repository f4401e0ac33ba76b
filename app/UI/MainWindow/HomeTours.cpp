// The guided tours over the main window: when a tour overlay is made, where each of its pages
// points (opening the page, panel or title-bar command it talks about), and what follows its end.
// Targets are global positions of the window's own widgets; the overlay, a child of the window,
// maps them into its own coordinates.

#include "UI/MainWindow/HXHomeWindow.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/MainWindow/QTitleBar.h"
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

void HXHomeWindow::connectTours()
{
    connect(multiDevInf::GetInstance(), &multiDevInf::s_setDeviceType, this, &HXHomeWindow::onTourDeviceChosen,
            Qt::UniqueConnection);
}

QPoint HXHomeWindow::titleBarButtonPos(btnCtrl_type type) const
{
    return m_titleBar ? m_titleBar->buttonGlobalPos(type) : QPoint();
}

void HXHomeWindow::guidePageDisplay(bool force)
{
    // The tours point at the title bar: nothing before the start-up built it.
    if (!m_titleBar)
        return;
    if (BothToursDismissed() || m_guide) {
        if (m_guide && m_guide->isHidden() && ((m_deviceSel && m_deviceSel->visibleDeviceCount() > 0) || force))
            m_guide->show();
        return;
    }
    m_guide = new AppGuideViews(this);
    m_navigation.setGuide(m_guide);
    connect(m_guide, &AppGuideViews::sigSendGuidePage, this, &HXHomeWindow::guideSwitchPage);
    connect(this, &HXHomeWindow::sigMoveGuideWidge, m_guide, &AppGuideViews::onMoveGuideWidge);
    if (QtCamera* watcher = m_ui->widget_captureView->watcher())
        connect(this, &HXHomeWindow::startCameraTimer, watcher, &QtCamera::startTimer, Qt::UniqueConnection);
    connect(m_guide, &QObject::destroyed, this, &HXHomeWindow::onTourEnded);
    // The answer goes through the tour's reaction only, also when the start connected it directly.
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    disconnect(worker, &QCameraSettingSyn::s_FingetDeviceSNandVer, this, &HXHomeWindow::loadDeviceInfoFin);
    connect(worker, &QCameraSettingSyn::s_FingetDeviceSNandVer, this, &HXHomeWindow::onDeviceInfoWhileTour,
            Qt::UniqueConnection);
    hxLogin::WhenMade(this, [this](hxLogin* signIn) {
        connect(signIn, &hxLogin::sigCloseEvent, this, &HXHomeWindow::onSignInClosedDuringTour, Qt::UniqueConnection);
    });
    m_guide->hide();
    QTimer::singleShot(kTourStartDelayMs, this, &HXHomeWindow::startHomeTour);
}

void HXHomeWindow::displayMiniModeguidePage()
{
    if (!m_titleBar)
        return;
    if (AppConfig::GetDontShowMiniModeGuidview() || m_guide)
        return;
    m_guide = new AppGuideViews(this);
    m_navigation.setGuide(m_guide);
    connect(m_guide, &AppGuideViews::sigSendGuidePage, this, &HXHomeWindow::guideSwitchPage);
    connect(this, &HXHomeWindow::sigMoveGuideWidge, m_guide, &AppGuideViews::onMoveGuideWidge);
    connect(m_guide, &QObject::destroyed, this, [this] {
        if (CUtility::isAppExiting())
            return;
        m_guide = nullptr;
        emit resetCurDevViewsState();
    });
    m_guide->SetCameraMiniGuide(true);
    m_guide->StartGuide(AppGuideViews::DeviceTour);
    m_guide->show();
}

void HXHomeWindow::deviceViewsShow()
{
    if (m_guide && m_guide->isHidden())
        m_guide->show();
}

void HXHomeWindow::guideSwitchPage(int page, AppGuideViews::PageState state, bool close)
{
    if (!m_guide)
        return;
    // The camera tour at the camera frame uses the frame's side panel; elsewhere only a panel
    // made before is touched.
    HXHomeSettingWidget* panel =
        state == AppGuideViews::DeviceTour && m_guide->GetAnchorLayout() == AppGuideViews::CameraHomeLayout
            ? homeSettingPanel()
            : madeHomeSettingPanel();
    const auto highlightOff = [this, panel] {
        if (panel)
            panel->setUpdateButtonHighlighted(false);
        if (m_controlCenter)
            m_controlCenter->SetFirmwareInfoButtonStyle(QString());
    };
    if (close) {
        m_guide->hide();
        emit initDeviceManagerViews();
        MultiDevSel::rescanDevices();
        emit startCameraTimer();
    }
    QPoint target;
    if (state == AppGuideViews::HomeTour) {
        switch (page) {
        case 1:
            qDebug().noquote() << "switch to MsgPage ";
            m_guide->SetBubbleDirection(AppGuideViews::TopLeft);
            target = titleBarButtonPos(btnCtrl_message);
            closeCameraPanels();
            if (m_controlCenter)
                m_controlCenter->ClickDeviceButton();
            break;
        case 2:
            qDebug().noquote() << "switch to HelpPag";
            m_guide->SetBubbleDirection(AppGuideViews::TopLeft);
            target = titleBarButtonPos(btnCtrl_help);
            if (m_titleBar)
                emit m_titleBar->s_clicked(btnCtrl_help);
            break;
        case 3:
            qDebug().noquote() << "switch to SolutionPage";
            m_guide->SetBubbleDirection(AppGuideViews::LeftMiddle);
            if (m_controlCenter)
                target = m_controlCenter->GetSolutionButtonPos();
            closeCameraPanels();
            if (m_controlCenter)
                m_controlCenter->ShowSolutionPage();
            break;
        default:
            qDebug().noquote() << "error";
            break;
        }
    } else if (state == AppGuideViews::DeviceTour) {
        switch (page) {
        case 1:
            if (!m_guide->IsFirstPageSwitched()) {
                closeCameraPanels();
                newFrameSwitchToOldFrame();
                m_guide->SetFirstPageSwitched(true);
            }
            if (m_ui->frameSetting->isVisible())
                on_buttonDevice_clicked();
            qDebug().noquote() << "switch to DevSwitchPage";
            m_guide->SetBubbleDirection(AppGuideViews::TopLeft);
            target = titleBarButtonPos(btnCtrl_deviceSwitch);
            highlightOff();
            break;
        case 2:
            qDebug().noquote() << "switch to FwInfoPage";
            if (m_guide->GetAnchorLayout() == AppGuideViews::DevicePagesLayout) {
                m_guide->SetBubbleDirection(AppGuideViews::TopMiddle);
                if (m_controlCenter) {
                    target = m_controlCenter->GetFirmwareInfoButtonPos();
                    m_controlCenter->SetFirmwareInfoButtonStyle(kFirmwareInfoHighlight);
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
            if (m_ui->frameSetting->isHidden())
                on_buttonDevice_clicked();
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
            target = mapToGlobal(QPoint(0, 0)) + kSettingsTabOffset;
            break;
        default:
            break;
        }
    }
    emit sigMoveGuideWidge(target.x(), target.y());
}

void HXHomeWindow::onTourEnded()
{
    if (CUtility::isAppExiting())
        return;
    // A panel made later starts without the highlight.
    if (HXHomeSettingWidget* panel = madeHomeSettingPanel())
        panel->setUpdateButtonHighlighted(false);
    if (m_controlCenter)
        m_controlCenter->SetFirmwareInfoButtonStyle(QString());
    m_guide = nullptr;
    emit resetCurDevViewsState();
    // Only an answer that came during the tour: an earlier one was taken at once.
    if (m_tourAnswerPending) {
        m_tourAnswerPending = false;
        loadDeviceInfoFin(m_tourTag, m_tourSn, m_tourVersion);
    }
    if (CatalogueType() != kCamera5236Type && m_titleBar)
        m_titleBar->setButtonVisible(btnCtrl_miniMode, false);
}

void HXHomeWindow::onSignInClosedDuringTour()
{
    if (!m_guide)
        return;
    QTimer::singleShot(kReanchorDelayMs, this, [this] {
        if (!m_guide)
            return;
        const QPoint target = titleBarButtonPos(btnCtrl_message);
        emit sigMoveGuideWidge(target.x(), target.y());
        if (m_guide->GetGuideType() == AppGuideViews::HomeTour && m_guide->isHidden())
            m_guide->show();
    });
}

void HXHomeWindow::onTourDeviceChosen()
{
    guidePageDisplay(false);
    if (m_guide)
        m_guide->SetAnchorLayout(AppGuideViews::CameraHomeLayout);
}

void HXHomeWindow::onTourControlCenterShown(bool shown)
{
    if (BothToursDismissed()) {
        if (!AppConfig::GetDontShowMiniModeGuidview() && CatalogueType() == kCamera5236Type)
            displayMiniModeguidePage();
    } else {
        if (m_guide && CatalogueType() == kCamera5236Type)
            m_guide->SetCameraGuide(true);
        guidePageDisplay(shown);
    }
    if (m_guide)
        m_guide->SetAnchorLayout(AppGuideViews::DevicePagesLayout);
}
