// The camera frame's controls: the left column's panel buttons, the bottom bar's commands, the
// side panel's device list and shortcuts, and the install requests of the upgrade dialogs.

#include "UI/MainWindow/HXHomeWindow.h"

#include "BackService/UserConfig.h"
#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/DataPath.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/ShowInExplorer.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/SolutionViews/SolutionMainView.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUuid>

namespace {

enum PanelButton { DeviceButton, ImageButton, LightButton, SoundButton };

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

bool PanelsLocked()
{
    const CUtility* utility = CUtility::GetInstance();
    if (!utility->isRecovery() && utility->isInteractionAllowed())
        return false;
    qDebug().noquote() << "on_pushButton_display_clicked 强制升级不能切换";
    return true;
}

int CurrentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

} // namespace

// --- Left column ---

void HXHomeWindow::togglePanel(int button)
{
    const PanelButtonInfo& info = kPanelButtons[button];
    TrackEvent(info.usageEvent, 0, QString());
    HXHomeSettingWidget* panel = homeSettingPanel();
    if (PanelsLocked() || !panel)
        return;
    if (leftPanelState() == info.state) {
        m_ui->frameSetting->hide();
        resetLeftBtnSytle(1);
    } else {
        // States 5 and 6 enable and brighten the buttons without a log line.
        resetLeftBtnSytle(info.state);
        QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
        if (button == ImageButton && CurrentType() == DEVICE_5244)
            worker->getGesture();
        panel->setCurrentPage(info.page);
        m_ui->frameSetting->show();
        const int left = m_ui->widget_left->width();
        m_frameLayout.placeBottomBar(left + HomeFrameLayout::kSidePanelWidth,
                                     width() - left - HomeFrameLayout::kSidePanelWidth);
        m_frameLayout.showBottomBar();
        if (button == LightButton)
            worker->getLightParam();
        else if (button == SoundButton)
            worker->getSoundPickUpMode();
    }
    // The preview page shows before the bar's visibility is decided, so a button pressed on the
    // solutions page brings the bar back with the preview.
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_home);
    updateFloatingPanels();
}

void HXHomeWindow::on_buttonDevice_clicked()
{
    togglePanel(DeviceButton);
}

void HXHomeWindow::on_buttonImage_clicked()
{
    togglePanel(ImageButton);
}

void HXHomeWindow::on_buttonLight_clicked()
{
    togglePanel(LightButton);
}

void HXHomeWindow::on_buttonSound_clicked()
{
    togglePanel(SoundButton);
}

void HXHomeWindow::on_buttonSolution_clicked()
{
    TrackEvent(HXEventTrackType::CAM_TAB_SOLUTION, 0, QString());
    resetLeftBtnSytle(1);
    m_ui->frameSetting->hide();
    if (m_homeBottom)
        m_homeBottom->hide();
    if (!m_solutionLayout) {
        m_solutionLayout = new QHBoxLayout(m_ui->page_solution);
        m_solutionLayout->setContentsMargins(0, 0, 0, 0);
        m_solutionLayout->setSpacing(0);
    }
    if (QWidget* view = m_controlCenter ? static_cast<QWidget*>(m_controlCenter->TakeSolutionView()) : nullptr) {
        view->setParent(m_ui->page_solution);
        view->hide();
        view->show();
        if (m_solutionLayout->indexOf(view) < 0)
            m_solutionLayout->addWidget(view);
    }
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_solution);
    UserConfig::SetSolutionNotify();
    m_ui->buttonSolution->SetShowNotifyDot(false);
}

void HXHomeWindow::on_pushButton_display_clicked()
{
    qDebug().noquote() << "on_pushButton_display_clicked 展开底栏";
    HXHomeSettingWidget* panel = homeSettingPanel();
    if (PanelsLocked() || !panel)
        return;
    panel->toggleBottomPage();
    m_eventTrack->SendEvent(HXEventTrack_5230(kMoreEvent), QString());
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_home);
}

void HXHomeWindow::onHideLeftSetting()
{
    qDebug().noquote() << "hide page";
    m_ui->frameSetting->hide();
    if (m_ui->stackedWidget_main->currentWidget() == m_ui->page_home)
        resetLeftBtnSytle(1);
    const int left = m_ui->widget_left->width();
    m_frameLayout.placeBottomBar(left + 5, width() - left - 10);
    m_eventTrack->SendEvent(HXEventTrack_5230(kHidePanelEvent), QString());
}

// --- Bottom bar ---

void HXHomeWindow::onBottomStatus(HXHomeBottomWidget::Bottom_Status status)
{
    qDebug().noquote() << "status:" << int(status);
    int usageEvent = -1;
    switch (status) {
    case HXHomeBottomWidget::Bottom_Pause: usageEvent = 40; break;
    case HXHomeBottomWidget::Bottom_Continue: usageEvent = 41; break;
    case HXHomeBottomWidget::Bottom_Record:
    case HXHomeBottomWidget::Bottom_Stop: {
        // A recording locks the mode controls and the title bar's commands until it stops.
        const bool recording = status == HXHomeBottomWidget::Bottom_Record;
        if (HXHomeSettingWidget* panel = homeSettingPanel())
            panel->setModeControlsDisabled(recording);
        setTitleBarCtrlEnabled(!recording);
        usageEvent = recording ? 38 : 39;
        break;
    }
    case HXHomeBottomWidget::Bottom_Capture: usageEvent = 42; break;
    case HXHomeBottomWidget::Bottom_OpenFolder:
        ShowInExplorer(DataPath::GetDocumentPath());
        usageEvent = 43;
        break;
    case HXHomeBottomWidget::Bottom_FullScreen: setFullScreen(true); break;
    case HXHomeBottomWidget::Bottom_ExitFullScreen: setFullScreen(false); break;
    default: break;
    }
    if (usageEvent >= 0)
        m_eventTrack->SendEvent(HXEventTrack_5230(usageEvent), QString());
}

// --- Side panel: device list, shortcuts and guides ---

void HXHomeWindow::selectDevice(int type)
{
    if (CurrentType() == type)
        return;
    multiDevInf::GetInstance()->setDeviceType(type);
    if (type == DEVICE_5244)
        onSNormal(btnCtrl_normal);
    m_ui->widget_captureView->watcher()->restartCamera();
    resetFaq();
}

void HXHomeWindow::onSelectDevice1()
{
    selectDevice(DEVICE_5230);
}

void HXHomeWindow::onSelectDevice2()
{
    selectDevice(DEVICE_5232);
}

void HXHomeWindow::onSelectDevice3()
{
    selectDevice(DEVICE_5244);
}

void HXHomeWindow::onShowSettingPage()
{
    if (m_homeBottom)
        m_homeBottom->hide();
    setGlobalPage(2);
}

void HXHomeWindow::onShowHelpPage()
{
    if (m_homeBottom)
        m_homeBottom->hide();
    setGlobalPage(3);
}

void HXHomeWindow::onCameraIsOccupied()
{
    qDebug().noquote() << "occupied";
    QMessageBox box(QMessageBox::Question, tr("Tips"),
                    tr("Device is not available.Device is currently in use by another application."),
                    QMessageBox::NoButton, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.addButton(tr("OK"), QMessageBox::YesRole);
    box.exec();
}

// --- Install and recovery requests ---

void HXHomeWindow::onInstall()
{
    if (--m_installRetries < 0) {
        emit m_signals.sigNotInRecovery();
        return;
    }
    const int type = CurrentType();
    qDebug().noquote() << "[devType]" << type;
    if (CUtility::checkIsRecovery()) {
        // The camera is in its update mode already: its dialog waits for it to come back.
        if (type == DEVICE_5244 && m_upgradeViews.videoBar5244())
            m_upgradeViews.videoBar5244()->startWaitToReloadDevice();
        else if (type == DEVICE_5240 && m_upgradeViews.camera5240())
            m_upgradeViews.camera5240()->startWaitToReloadDevice();
        else if (type == DEVICE_5238 && m_upgradeViews.camera5238())
            m_upgradeViews.camera5238()->startWaitToReloadDevice();
        else
            m_ui->page_update->startWaitToReloadDevice();
        return;
    }
    if (type == DEVICE_5230 || type == DEVICE_5232 || type == DEVICE_5240 || type == DEVICE_5238 ||
        type == DEVICE_5244) {
        m_installRequestId = QUuid::createUuid().toString();
        QCameraSettingSyn::GetInstance()->switchToRecoveryMode(m_installRequestId);
        return;
    }
    emit m_signals.sigNotInRecovery();
}

void HXHomeWindow::onRestarted()
{
    qDebug().noquote() << "device restarted";
}
