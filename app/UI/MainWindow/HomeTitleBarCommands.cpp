#include "UI/MainWindow/HomeTitleBarCommands.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXTipWidget.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/MessageViews/HXMessageView.h"
#include "HXViews/MessageViews/MessageCentre.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/HomePopUps.h"
#include "UI/MainWindow/LegacyUpgradeViews.h"
#include "UI/MainWindow/MiniModeTargets.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/Account/hxLogin.h"
#include "UI/Account/hxLoginInf.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QFrame>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Usage events of the window (operation 0).
void Track(int eventId)
{
    TrackEvent(eventId, 0, QString());
}

multiDevInf* Catalogue()
{
    return multiDevInf::GetInstance();
}

int CurrentType()
{
    return Catalogue()->getDeviceType();
}

void StopVideo()
{
    emit QCameraSettingSyn::GetInstance()->s_stopVideo(true);
}

} // namespace

HomeTitleBarCommands::HomeTitleBarCommands(HXHomeWindow& window, HomeFrameLayout& frameLayout,
                                           LegacyUpgradeViews& upgradeViews, HomePopUps& popUps)
    : m_window(window), m_frameLayout(frameLayout), m_upgradeViews(upgradeViews), m_popUps(popUps)
{
}

void HomeTitleBarCommands::connectTitleBar(QTitleBar* titleBar)
{
    HXHomeWindow* window = &m_window;
    QObject::connect(titleBar, &QTitleBar::s_min, window, &QWidget::showMinimized, Qt::DirectConnection);
    QObject::connect(titleBar, &QTitleBar::s_max, window, [window] {
        if (window->isMaximized())
            window->showNormal();
        else
            window->showMaximized();
    }, Qt::DirectConnection);
    QObject::connect(titleBar, &QTitleBar::s_close, window, &QWidget::close, Qt::DirectConnection);
    titleBar->setButtonVisible(btnCtrl_userInf, false);
    QObject::connect(titleBar, &QTitleBar::s_clicked, window, &HXHomeWindow::onTitleBarClicked);
}

void HomeTitleBarCommands::onClicked(btnCtrl_type type)
{
    HXControlCenterView* centre = m_window.controlCenter();
    QStackedWidget* global = m_window.form()->stackedWidgetGlobal;
    switch (type) {
    case btnCtrl_deviceSwitch:
        if (!centre->SwitchToDeviceSelection())
            return;
        StopVideo();
        Catalogue()->setDeviceType(0);
        m_window.deviceSelectionView()->updateDeviceButtons();
        global->setCurrentIndex(0);
        centre->ClickDeviceButton();
        m_window.RefreshTitleBarButtonEnableStatus();
        m_window.updateFloatingPanels();
        break;
    case btnCtrl_help:
    case btnCtrl_setting:
        if (!centre->SwitchToDeviceSelection())
            return;
        Track(type == btnCtrl_help ? int(HXEventTrackType::APP_HELP_CLICK) : int(HXEventTrackType::APP_SETTING_CLICK));
        if (QWidget* bar = m_frameLayout.bottomBar())
            bar->hide();
        global->setCurrentIndex(type == btnCtrl_help ? 3 : 2);
        m_window.RefreshTitleBarButtonEnableStatus();
        m_window.updateFloatingPanels();
        break;
    case btnCtrl_login:
        hxLogin::GetInstance()->showLoginPage();
        break;
    case btnCtrl_userInf:
        hxLoginInf::GetInstance()->RefreshUserInfo();
        break;
    case btnCtrl_message:
        ExecDialogWithMask(m_window.messageView());
        break;
    case btnCtrl_miniMode:
        if (CurrentType() == 15)
            runMiniMode();
        break;
    default:
        break;
    }
}

void HomeTitleBarCommands::runMiniMode()
{
    const MiniModeTargets targets = MiniModeTargets::From(m_window.controlCenter()->GetDeviceViews());
    if (!targets.page)
        return;
    HXHomeWindow* window = &m_window;
    const auto switchPage = [window](const std::shared_ptr<IHXDeviceView>& page,
                                     const QList<std::shared_ptr<IHXDevice>>& cameras) {
        window->hide();
        page->UpdateMiniDeviceList(cameras, true);
        Track(HXEventTrackType::APP_MINI_MODULE_TAB_CLICK);
    };
    if (!(m_window.windowState() & Qt::WindowFullScreen)) {
        switchPage(targets.page, targets.cameras);
        return;
    }
    qDebug().noquote() << "miniWiwgetIsSwitched WindowFullScreen";
    m_window.showNormal();
    std::weak_ptr<IHXDeviceView> page = targets.page;
    QTimer::singleShot(m_miniModeDelayMs, &m_window, [page, cameras = targets.cameras, switchPage] {
        if (auto alive = page.lock())
            switchPage(alive, cameras);
    });
}

void HomeTitleBarCommands::onChoice(btnCtrl_type type)
{
    Ui_HXHomeWindow* form = m_window.form();
    form->buttonLight->hide();
    form->buttonSound->hide();
    qDebug().noquote() << "onSNormal type:" << type;
    switch (type) {
    case btnCtrl_help:
    case btnCtrl_setting:
        if (QWidget* bar = m_frameLayout.bottomBar())
            bar->hide();
        m_window.setGlobalPage(type == btnCtrl_help ? 3 : 2);
        return;
    case btnCtrl_login:
    case btnCtrl_userInf:
        return;
    case btnCtrl_normal:
        break;
    default:
        m_window.setGlobalPage(0);
        Catalogue()->setDeviceType(0);
        return;
    }
    m_popUps.startNotificationCheck();
    const int current = CurrentType();
    switch (current) {
    case 1: case 2:
        m_window.setGlobalPage(1);
        break;
    case 3: case 4:
        form->buttonSound->show();
        m_window.initUpgradeView(current);
        m_window.setGlobalPage(1);
        break;
    case 5:
        m_window.initUpgradeView(5);
        m_window.setGlobalPage(4);
        m_upgradeViews.checkForUpdate(5);
        break;
    case 6:
        form->buttonLight->show();
        m_window.initUpgradeView(6);
        m_window.setGlobalPage(1);
        break;
    case 7: case 8:
        m_window.setGlobalPage(4);
        m_window.initUpgradeView(current);
        m_upgradeViews.checkForUpdate(current);
        break;
    default:
        break;
    }
    m_window.RefreshTitleBarButtonEnableStatus();
    m_window.onRetranslateUi();
}

void HomeTitleBarCommands::onPublicPageClosed()
{
    const int type = CurrentType();
    if (type == 0) {
        qDebug().noquote() << "onClosePublicWid:" << "deviceInf_none";
        StopVideo();
        m_window.deviceSelectionView()->updateDeviceButtons();
        m_window.setGlobalPage(0);
        m_window.RefreshTitleBarButtonEnableStatus();
        return;
    }
    qDebug().noquote() << "onClosePublicWid:" << type;
    switch (type) {
    case 1: case 2: case 3: case 4: case 6:
        m_window.setGlobalPage(1);
        break;
    case 5: case 7: case 8:
        m_window.setGlobalPage(4);
        m_upgradeViews.checkForUpdate(type);
        break;
    default:
        // The 6150 (type 9) has no page of the old frame either: back to the device selection.
        m_window.setGlobalPage(0);
        Catalogue()->setDeviceType(0);
        break;
    }
    onChoice(btnCtrl_normal);
    m_window.update();
}

void HomeTitleBarCommands::closePublicPage()
{
    m_window.controlCenter()->SetDeviceButtonChecked(true);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    m_window.form()->frameSetting->hide();
    onPublicPageClosed();
}

void HomeTitleBarCommands::makeNewDeviceTip()
{
    if (m_newDeviceTip)
        return;
    m_newDeviceTip = new HXTipWidget(&m_window);
    m_newDeviceTip->setTextAlignment(Qt::AlignCenter);
    retranslate();
    m_newDeviceTip->close();
    QObject::connect(Catalogue(), &multiDevInf::s_devicePlugIn, &m_window, [this] {
        const int page = m_window.form()->stackedWidgetGlobal->currentIndex();
        const int type = CurrentType();
        if ((page != 1 && page != 4) || type == 5 || type == 7 || type == 8 ||
            CUtility::GetInstance()->isUpgradeInProgress())
            return;
        CUtility::moveToScreenCenter(m_newDeviceTip);
        m_newDeviceTip->exec();
    });
    QObject::connect(m_newDeviceTip, &HXTipWidget::sigLeft, m_newDeviceTip, [this] {
        qDebug().noquote() << "sigLeft";
        m_newDeviceTip->close();
    }, Qt::DirectConnection);
    QObject::connect(m_newDeviceTip, &HXTipWidget::sigRight, &m_window, &HXHomeWindow::switchToNewDevice,
                     Qt::DirectConnection);
}

void HomeTitleBarCommands::retranslate()
{
    if (m_newDeviceTip)
        m_newDeviceTip->setContent(
            HXHomeWindow::tr("A new device has been detected as being connected. Do you want to make a device switch?"),
            HXHomeWindow::tr("Not Now"), HXHomeWindow::tr("Yes"));
}

void HomeTitleBarCommands::switchToNewDevice()
{
    qDebug().noquote() << "sigRight";
    m_newDeviceTip->close();
    StopVideo();
    Catalogue()->refreshOnlineDevices(true);
    m_window.deviceSelectionView()->updateDeviceButtons();
    m_window.form()->stackedWidgetGlobal->setCurrentIndex(0);
    m_window.controlCenter()->ClickDeviceButton();
    m_window.RefreshTitleBarButtonEnableStatus();
    m_window.updateFloatingPanels();
    Catalogue()->setDeviceType(0);
}
