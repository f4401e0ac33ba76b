/*
 * Keeps the main window's global page stack and its title bar buttons in step with the devices at
 * hand. refreshTitleBar sets the buttons first and then, if the page in front no longer fits,
 * moves to the control centre or to page 0. That move shares newFrameSwitchToOldFrame and
 * switchToOldFrame with devicePageSwitched, which runs when the control centre changes its page.
 * Apart from the methods that test their pointers, attach must have run before the rules are used.
 */
#include "UI/MainWindow/HomeNavigation.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "HXViews/GuideViews/BaseAppGuideViews.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/MainWindow/QTitleBar.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include <QDebug>
#include <QStackedWidget>

#include <atomic>

namespace {

int CurrentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

} // namespace

void HomeNavigation::attach(QTitleBar* titleBar, HXControlCenterView* centre, MultiDevSel* selection)
{
    m_titleBar = titleBar;
    m_centre = centre;
    m_selection = selection;
}

void HomeNavigation::setNetworkView(HXConfigDevNetworkView* networkView)
{
    m_networkView = networkView;
}

void HomeNavigation::setGuide(AppGuideViews* guide)
{
    m_guide = guide;
}

// The pointers are QPointers, so this turns false again once one of the three widgets is
// destroyed. The network page and the guide don't count: their users test them for null
// themselves.
bool HomeNavigation::attached() const
{
    return m_titleBar && m_centre && m_selection;
}

// The null test matters: an empty stack has a null current widget, which would otherwise compare
// equal to a missing control centre.
bool HomeNavigation::isControlCenterShown() const
{
    return m_centre && m_form->stackedWidgetGlobal->currentWidget() == m_centre;
}

void HomeNavigation::refreshTitleBar()
{
    if (!attached())
        return;
    static const btnCtrl_type kOthers[] = {btnCtrl_help,   btnCtrl_setting, btnCtrl_userInf, btnCtrl_normal,
                                           btnCtrl_message, btnCtrl_login,   btnCtrl_miniMode};
    // Starting state for the branches below: an early return leaves the device switch disabled,
    // unless switchToOldFrame has enabled it for a solution page.
    m_titleBar->setButtonEnabled(btnCtrl_deviceSwitch, false);
    for (btnCtrl_type type : kOthers)
        m_titleBar->setButtonEnabled(type, true);

    if (CurrentType() == 15) {
        m_titleBar->setButtonVisible(btnCtrl_miniMode, true);
        // Used up at most once per process. The exchange stands last in the condition, so the flag
        // is spent only when the device tour really is on page 1.
        static std::atomic<bool> firstDeviceTourPage{true};
        if (m_guide && m_guide->GetGuideType() == AppGuideViews::DeviceTour &&
            m_guide->bubble()->GetCurrentPage() == 1 && firstDeviceTourPage.exchange(false))
            m_guide->bubble()->previousBtnClick();
    } else {
        m_titleBar->setButtonVisible(btnCtrl_miniMode, false);
    }

    // Comes before the page rules, so the page in front stays where it is during an upgrade or
    // while interaction is locked.
    if (m_centre->IsUpgrading() || !CUtility::GetInstance()->isInteractionAllowed()) {
        for (btnCtrl_type type : kOthers)
            m_titleBar->setButtonEnabled(type, false);
        return;
    }
    const int visible = m_selection->visibleDeviceCount();
    QStackedWidget* global = m_form->stackedWidgetGlobal;
    if (visible <= 0 && global->currentIndex() == 0) {
        global->setCurrentWidget(m_centre);
        return;
    }
    if (newFrameSwitchToOldFrame())
        return;
    if (global->currentIndex() == 0)
        return;
    // With devices to choose and the control centre in front, this is reached only if some device
    // view is connected, since newFrameSwitchToOldFrame has already handled a count of zero.
    if (visible > 0 && !m_centre->HasDeviceView() && global->currentWidget() == m_centre) {
        global->setCurrentIndex(0);
        return;
    }
    m_titleBar->setButtonEnabled(btnCtrl_deviceSwitch, true);
}

bool HomeNavigation::newFrameSwitchToOldFrame()
{
    const int visible = m_selection->visibleDeviceCount();
    const int connected = m_centre->GetConnectedDeviceViews().size();
    qDebug().noquote() << "newFrameSwitchToOldFrame?" << visible << m_form->stackedWidgetGlobal->currentWidget()
                       << connected;
    // With 2 visible devices, the control centre in front and 0 connected views this switches;
    // with 1 connected view it returns false. True means the case was handled, even if
    // switchToOldFrame kept the page.
    if (visible > 0 && isControlCenterShown() && connected == 0) {
        qDebug().noquote() << "newFrameSwitchToOldFrame";
        switchToOldFrame();
        return true;
    }
    return false;
}

void HomeNavigation::switchToOldFrame()
{
    // A solution page is not left: only the device switch is enabled, so the user can go back by
    // hand.
    if (m_centre->IsSolutionPageShown()) {
        qDebug().noquote() << "newFrameSwitchToOldFrame 1";
        m_titleBar->setButtonEnabled(btnCtrl_deviceSwitch, true);
    } else {
        qDebug().noquote() << "newFrameSwitchToOldFrame 2";
        m_form->stackedWidgetGlobal->setCurrentIndex(0);
    }
}

bool HomeNavigation::devicePageSwitched()
{
    const QList<std::shared_ptr<IHXDeviceView>> connected = m_centre->GetConnectedDeviceViews();
    // Looks for the A5236 first, because newFrameSwitchToOldFrame refuses to switch as soon as one
    // view is connected.
    if (m_selection->visibleDeviceCount() > 0 && isControlCenterShown() && !connected.isEmpty()) {
        for (const auto& view : connected) {
            if (view->GetProductCode() == "A5236") {
                switchToOldFrame();
                return true;
            }
        }
    }
    return newFrameSwitchToOldFrame();
}

void HomeNavigation::updateDeviceViewsActivity()
{
    if (!m_centre)
        return;
    const QWidget* network = m_networkView.data();
    // A network page not yet made, or already destroyed, counts as not in front, so the views keep
    // refreshing.
    const bool active = !network || m_form->stackedWidgetGlobal->currentWidget() != network;
    for (const auto& view : m_centre->GetDeviceViews())
        view->SetRefreshEnabled(active);
}

// Exactly one of the two buttons is shown. The name is cut to its first 20 characters, so one of
// 30 loses its last 10; signing out leaves the old text on the hidden button.
void HomeNavigation::updateAccountButtons(bool signedIn)
{
    m_titleBar->setButtonVisible(btnCtrl_login, !signedIn);
    m_titleBar->setButtonVisible(btnCtrl_userInf, signedIn);
    if (signedIn)
        m_titleBar->setButtonText(btnCtrl_userInf, QLoginSyn::GetInstance()->getUserInf().nick_name.left(20));
}
