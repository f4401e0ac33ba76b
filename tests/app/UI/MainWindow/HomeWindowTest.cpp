/*
 * Runs the main window against a fake cloud and checks what shows in its widgets, signals and
 * usage reports. One fake server serves the whole run and is cleared before each test function or
 * data row, while the tests build a fresh window, add test device pages and then drive title bar
 * clicks, device signals or close requests. The device type, the language, the sign-in and stored
 * settings live in shared objects that outlast a window, so several tests put them back at their
 * end. Calls that block in a dialog are answered by timers or answerers set up beforehand.
 */
#include "UiTestSupport.h"
#include "../FirmwareUpgrade/LegacyDialogTestSupport.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXTipWidget.h"
#include "ConfigManager/EventModels.h"
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "UI/Help/FeedBack.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly.h"
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly5114.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/MainWindow/QTitleBar.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/Account/hxLogin.h"
#include "UI/Account/hxLoginInf.h"
#include "HXViews/MessageViews/HXMessageContentView.h"
#include "HXViews/MessageViews/HXMessageView.h"
#include "HXViews/MessageViews/MessageCentre.h"
#include "BackService/MessageService.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXTextNotifyButton.h"
#include "Controls/HXTextTabControl.h"
#include "WebApi/UserWebApi.h"

#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXNotifyButton.h"
#include "Controls/HXToolTip.h"

#include <HXEventBus/EventBus.h>

#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTranslator>
#include <QtTest>

using uitest::MakePage;
using uitest::WindowRig;

namespace {

// The command buttons in their row: mini mode, device switch, messages, help, settings, sign-in, account.
enum Row { MiniMode, DeviceSwitch, Messages, Help, Settings, LogIn, Account };

// Finds a button by its position in the control bar's layout, so the order of Row has to match the
// order in which the title bar adds its buttons. The cast gives null when the widget at that
// position is not an HXButton.
HXButton* RowButton(QTitleBar* bar, Row row)
{
    return qobject_cast<HXButton*>(bar->controlBar()->layout()->itemAt(row)->widget());
}

// Counts the close requests on the bus and vetoes them on demand.
class CloseWatcher : public EventHandler<EventModels::CloseMainWindowsEvent> {
public:
    // Subscribes on construction, so a watcher has to exist before the close that it should see.
    CloseWatcher() { EventBus::Global().AddHandler<EventModels::CloseMainWindowsEvent>(*this); }
    void onEvent(EventModels::CloseMainWindowsEvent& event) override
    {
        // Counted before the veto is applied, so a cancelled request shows up in the count as
        // well.
        ++published;
        if (veto)
            event.SetCanceled();
    }
    bool veto = false;
    int published = 0;
};

QStackedWidget* GlobalStack(HXHomeWindow& window)
{
    return window.form()->stackedWidgetGlobal;
}

} // namespace

// The main window itself (construction, pages, closing, window states), its title bar and its
// page and frame navigation, over the real window with test pages in its control centre.
class HomeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void theUpgradeTipWaitsForItsOneButtonAndTheGestureFlagKeepsItsValue();
    void launchCountAdvancesUpToFour_data();
    void launchCountAdvancesUpToFour();
    void minimumSizeFollowsThePrimaryScreen_data();
    void minimumSizeFollowsThePrimaryScreen();
    void startUpBuildsTheEightPagesAndTheTitleBar();
    void theHelpPageComesUpInTheCurrentLanguageFillingItsPage();
    void theFirmwarePageComesUpInTheCurrentLanguageInItsPlace();
    void closeAsksTheBusFirstForEveryType_data();
    void closeAsksTheBusFirstForEveryType();
    void windowStatesReportUsageAndTheMaximiseLook();
    void startUpReportsTheVersionAndTheLastRunsUsageTime();
    void theExitWatchdogActsOnlyAfterTheWindowWent();
    void getInstanceMakesOneWindow();
    void anotherModelOnTheCameraFramePromptsASwitch_data();
    void anotherModelOnTheCameraFramePromptsASwitch();

    void titleBarIgnoresValuesWithoutAButton();
    void newDeviceTipEndsAfterItsTimeOrOnDeviceSwitch_data();
    void newDeviceTipEndsAfterItsTimeOrOnDeviceSwitch();
    void newDeviceTipStaysInTheWindowOffThePagesTextsAndButtons_data();
    void newDeviceTipStaysInTheWindowOffThePagesTextsAndButtons();
    void miniModeHandsTheCamerasToTheShownPage_data();
    void miniModeHandsTheCamerasToTheShownPage();
    void accountButtonShowsTwentyCharactersOfTheNickName();
    void anExpiredSignInClosesTheAccountDialogAndAsksAgain();
    void aLanguageSwitchRetranslatesTheAccountDialogs();
    void theSolutionButtonShowsItsDotUntilTheHintWasSeen_data();
    void theSolutionButtonShowsItsDotUntilTheHintWasSeen();
    void theMessagesButtonShowsTheCentresDotUntilClicked();
    void theMessageCentreLoadsFromTheCloudAndFollowsTheMenu();
    void badgesRaisedBeforeTheCentreIsMadeReachItsTabs_data();
    void badgesRaisedBeforeTheCentreIsMadeReachItsTabs();

    void withoutDevicesTheControlCentreShowsAndSwitchStaysOff();
    void aFirmwareUpdateOrARecoverySwitchLocksTheTitleBar_data();
    void aFirmwareUpdateOrARecoverySwitchLocksTheTitleBar();
    void aShownDevicePageEnablesTheDeviceSwitch();
    void disabledCommandButtonsAreDrawnFaded();
    void a5236PageSendsTheWindowToTheOldFrame();
    void theSolutionsPageKeepsTheWindowInTheNewFrame();
    void closingAPublicPageGoesByTheCatalogueType_data();
    void closingAPublicPageGoesByTheCatalogueType();
    void networkPageGoesBackAndPausesThePages();
    void eachLegacyTypeGetsItsOwnDialog();
    void aLegacyDialogAnswersTheWindow();

private:
    // Made once in initTestCase and shared by all tests; init clears it between them.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

void HomeWindowTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
    // Points the account requests at the fake server before any test makes a window, so that a
    // sign-in in a test reaches accounts added there.
    UserWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

// Qt Test calls this before each test function and again before each data row. Tests that count
// reports exactly, such as windowStatesReportUsageAndTheMaximiseLook, depend on starting with
// nothing recorded.
void HomeWindowTest::init()
{
    QVERIFY(m_cloud->Clear());
}

void HomeWindowTest::theUpgradeTipWaitsForItsOneButtonAndTheGestureFlagKeepsItsValue()
{
    // The watchdog's action runs after a window has gone, as
    // theExitWatchdogActsOnlyAfterTheWindowWent shows. An empty action makes the destruction of
    // this window harmless to the running test process.
    HXHomeWindow::SetExitWatchdog(0, [] {});
    HXHomeWindow window;
    IMainWindowServices& services = window;
    QVERIFY(!services.isGestureEnabled());
    services.setGestureEnabled(true);
    QVERIFY(services.isGestureEnabled());
    // Without a side panel the relays have nobody to reach.
    services.disableGestures();
    services.switchWheelConfirm();
    QVERIFY(services.isGestureEnabled());

    HXTipWidget* tip = window.upgradeTip();
    QVERIFY(tip);
    QVERIFY(!tip->isVisible());
    QString shownText;
    bool leftShown = false;
    // Starts as true, the opposite of what is expected, so the check below fails if the timer's
    // code did not run.
    bool rightShown = true;
    int runs = 0;
    for (const QString& text : {QString("First notice"), QString("Second notice")}) {
        // showUpgradeTip returns only once the tip is closed, so the look at the tip and the click
        // have to be queued first and run in the event loop of the open tip. The locals captured
        // by reference outlive that call.
        QTimer::singleShot(0, tip, [&] {
            ++runs;
            shownText = tip->findChild<QLabel*>("label_text")->text();
            leftShown = tip->findChild<QPushButton*>("closeButton_left")->isVisible();
            rightShown = tip->findChild<QPushButton*>("closeButton_right")->isVisible();
            QCOMPARE(tip->findChild<QPushButton*>("closeButton_left")->text(), QString("Got it"));
            // The click closes the tip and lets showUpgradeTip return to the loop.
            tip->findChild<QPushButton*>("closeButton_left")->click();
        });
        services.showUpgradeTip(text);
        QCOMPARE(shownText, text);
        QVERIFY(leftShown);
        QVERIFY(!rightShown);
        QVERIFY(!tip->isVisible());
    }
    // One tip, made with the window, serves every notice.
    QCOMPARE(runs, 2);
    QCOMPARE(window.findChildren<HXTipWidget*>("UpgradeTip").size(), 1);
}

// A stored count below four goes up by one, so "3" gives 4, and from four on it stays, so "4"
// gives 4 and "7" gives 7. A missing value, text that is no number and "0" all count as zero
// launches so far and give 1.
void HomeWindowTest::launchCountAdvancesUpToFour_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << QString() << 1;
    QTest::newRow("1") << "1" << 2;
    QTest::newRow("3") << "3" << 4;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("7") << "7" << 7;
    QTest::newRow("abc") << "abc" << 1;
    QTest::newRow("0") << "0" << 1;
}

void HomeWindowTest::launchCountAdvancesUpToFour()
{
    QFETCH(QString, stored);
    QFETCH(int, count);
    // Written before the window is made, because the constructor takes the count from here. The
    // key has to be spelled exactly as the window spells it.
    QVERIFY(CUtility::writeUserValue("user.ini", "luanchTimes", stored));
    HXHomeWindow::SetExitWatchdog(0, [] {});
    HXHomeWindow window;
    QCOMPARE(window.launchCount(), count);
    // Stored off the GUI thread, soon after.
    QString written;
    // Reads the file again on each try until the new count arrives. In the rows "4" and "7" the
    // stored value is already the expected one, so the first read passes.
    QTRY_VERIFY(CUtility::readUserValue("user.ini", "luanchTimes", written) && written == QString::number(count));
}

// The two sides are decided together, not one by one. Only a screen larger than 1280x800 in both
// directions gives the fixed 1280x800; otherwise each side is the available one less 40. So
// 1366x728 gives 1326x688, although its width alone would have room for 1280, and exactly 1280x800
// counts as not larger and gives 1240x760.
void HomeWindowTest::minimumSizeFollowsThePrimaryScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("1366x728") << QSize(1366, 728) << QSize(1326, 688);
    QTest::newRow("1920x1040") << QSize(1920, 1040) << QSize(1280, 800);
    QTest::newRow("1280x800") << QSize(1280, 800) << QSize(1240, 760);
    QTest::newRow("1281x801") << QSize(1281, 801) << QSize(1280, 800);
}

void HomeWindowTest::minimumSizeFollowsThePrimaryScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, minimum);
    QCOMPARE(HXHomeWindow::MinimumSizeFor(available), minimum);
    // This second half checks a real window against the screen the test runs on, so its result
    // does not depend on the data row.
    WindowRig rig(false);
    QCOMPARE(rig.window().minimumSize(),
             HXHomeWindow::MinimumSizeFor(QGuiApplication::primaryScreen()->availableGeometry().size()));
}

void HomeWindowTest::startUpBuildsTheEightPagesAndTheTitleBar()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QStackedWidget* global = GlobalStack(window);
    // The network page joins the stack when it is first asked for.
    HXConfigDevNetworkView* network = window.networkConfigView();
    QVERIFY(network);
    // The count includes the network page only because it was asked for above. Six named pages
    // take the indexes 0 to 5, the control centre takes 6 and the network view 7;
    // "pageNetworkConfig" at 5 is a different widget from that view.
    QCOMPARE(global->count(), 8);
    const QStringList names{"pageDeviceSel", "pageConf", "pageSettingsGlo", "pageHelpGlo", "pageOta", "pageNetworkConfig"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(global->widget(i)->objectName(), names[i]);
    QCOMPARE(global->widget(6), static_cast<QWidget*>(window.controlCenter()));
    QCOMPARE(global->widget(7), static_cast<QWidget*>(network));
    // Asking a second time has to return the same view, not add a ninth page.
    QCOMPARE(window.networkConfigView(), network);
    QVERIFY(window.form()->pageDeviceSel->isAncestorOf(window.deviceSelectionView()));
    QVERIFY(window.titleBar() && window.form()->frameTop->isAncestorOf(window.titleBar()));
    QCOMPARE(window.titleBarWidget(), static_cast<QWidget*>(window.titleBar()));
    QCOMPARE(window.borderWidth(), 8);
    QVERIFY(window.form()->pushButton_display->isHidden());
    // The window starts fully transparent and becomes opaque while events are processed. This
    // check therefore has to stand before the first wait, which runs the event loop.
    QCOMPARE(window.windowOpacity(), 0.0);
    QTRY_COMPARE(window.windowOpacity(), 1.0);
}

void HomeWindowTest::theHelpPageComesUpInTheCurrentLanguageFillingItsPage()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // Kept so that the end of the test can compare with wherever the window started, not with a
    // fixed index.
    const int startPage = rig.globalPage();
    // The language changes before the help page is first opened, so this covers a page that comes
    // up after the switch. The change to en-US further down covers a page that is already there.
    window.onChangeLanguage("de-DE");
    window.onTitleBarClicked(btnCtrl_help);
    QCOMPARE(rig.globalPage(), 3);
    auto* page = window.findChild<FeedBack*>("widgetHelpGlo");
    QVERIFY(page);
    // The form's pointer and the widget found by name have to be the same object, or code going
    // through the form would reach another page than the one shown.
    QCOMPARE(static_cast<FeedBack*>(window.form()->widgetHelpGlo), page);
    QVERIFY(page->isVisible());
    // A child's geometry is given in its parent's coordinates, so being equal to the parent's rect
    // means that it fills the page from the corner (0, 0).
    QCOMPARE(page->geometry(), window.form()->pageHelpGlo->rect());
    auto* submit = page->findChild<QPushButton*>("pushButton_4");
    QVERIFY(submit);
    QCOMPARE(submit->text(), QString("Senden"));
    window.onChangeLanguage("en-US");
    QCOMPARE(submit->text(), QString("Submit"));
    // Its close leaves the page as from the start.
    emit page->cancel();
    QCOMPARE(rig.globalPage(), startPage);
}

void HomeWindowTest::theFirmwarePageComesUpInTheCurrentLanguageInItsPlace()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    Ui_HXHomeWindow* form = window.form();
    window.onChangeLanguage("de-DE");
    // Index 1 is "pageConf", the frame whose inner stack takes the firmware page. Two stacks are
    // at work here: the global one selects the frame, and stackedWidget_main selects what the
    // frame shows.
    window.setGlobalPage(1);
    window.showFirmwarePage();
    auto* page = form->stackedWidget_main->findChild<FirmwareUpgrade*>("page_update");
    QVERIFY(page);
    QCOMPARE(static_cast<FirmwareUpgrade*>(form->page_update), page);
    QCOMPARE(form->stackedWidget_main->currentWidget(), static_cast<QWidget*>(page));
    // Between the empty page and the solutions page, as the stack was laid out.
    QCOMPARE(form->stackedWidget_main->indexOf(page), form->stackedWidget_main->indexOf(form->page_empty) + 1);
    // Both neighbours are checked, so a page appended at the end of the stack or left beside a
    // second copy would fail.
    QCOMPARE(form->stackedWidget_main->indexOf(form->page_solution), form->stackedWidget_main->indexOf(page) + 1);
    auto* current = page->findChild<QLabel*>("label_2");
    QVERIFY(current);
    QCOMPARE(current->text(), QString("Aktuelle Version"));
    window.onChangeLanguage("en-US");
    QCOMPARE(current->text(), QString("Current Version"));
    // Its cancel brings the preview back.
    emit page->cancel();
    QCOMPARE(form->stackedWidget_main->currentWidget(), form->page_home);
}

void HomeWindowTest::closeAsksTheBusFirstForEveryType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("veto");
    QTest::addColumn<int>("closeSignals");
    // Five device types have a row without a veto, and each expects the window to pass the close
    // on by exactly one s_close signal.
    for (int type : {3, 5, 6, 7, 8})
        QTest::addRow("type %d, no veto", type) << type << false << 1;
    // A veto has to hold for the whole range 0 to 8, so these nine rows expect no s_close at all.
    for (int type = 0; type <= 8; ++type)
        QTest::addRow("type %d, vetoed", type) << type << true << 0;
}

// The close is refused in both kinds of row: close() returns false and the window stays visible.
// What differs is whether s_close was sent, which leaves the next step to whoever listens to it.
// The request goes out on the bus exactly once either way.
void HomeWindowTest::closeAsksTheBusFirstForEveryType()
{
    QFETCH(int, type);
    QFETCH(bool, veto);
    QFETCH(int, closeSignals);
    WindowRig rig;
    CloseWatcher watcher;
    watcher.veto = veto;
    // Set after the rig is built and before the close, since the window's answer to a close
    // depends on the current device type.
    multiDevInf::GetInstance()->setDeviceType(type);
    QSignalSpy closing(rig.window().windowSignals(), &MainWindowSignals::s_close);
    QVERIFY(!rig.window().close());
    QVERIFY(rig.window().isVisible());
    QCOMPARE(watcher.published, 1);
    QCOMPARE(closing.count(), closeSignals);
    QVERIFY(!CUtility::isAppExiting());
}

void HomeWindowTest::windowStatesReportUsageAndTheMaximiseLook()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QPushButton* maximize = window.titleBar()->findChild<QPushButton*>("maximizeButton");
    window.setWindowState(Qt::WindowMinimized);
    // Reports travel to the fake cloud over the network, so their arrival is waited for, while the
    // button's property can be compared directly after the state change.
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("COMMON_APP_ENTER_BACKEND"));
    window.setWindowState(Qt::WindowMaximized);
    // The button's look hangs on the dynamic property "max", which holds the text "true" or
    // "false". Only the maximised state gives "true"; full screen does not, though it fills the
    // screen too.
    QCOMPARE(maximize->property("max").toString(), QString("true"));
    window.setWindowState(Qt::WindowFullScreen);
    QCOMPARE(maximize->property("max").toString(), QString("false"));
    window.setWindowState(Qt::WindowNoState);
    QCOMPARE(maximize->property("max").toString(), QString("false"));
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("COMMON_APP_ENTER_FRONT"));
    // Only the minimised state reports going to the background.
    QCOMPARE(uitest::ReceivedEventNames(*m_cloud).count("COMMON_APP_ENTER_BACKEND"), 1);
}

void HomeWindowTest::startUpReportsTheVersionAndTheLastRunsUsageTime()
{
    // Stored before the window is made, as the start reports the time left by the run before. 4321
    // is just a value that can be recognised in the report.
    AppConfig::SetAppUsegeTime(4321);
    WindowRig rig;
    // Fetches all records from the fake cloud on each call and walks record, detail and events
    // down to the first event of the given name. QTRY_COMPARE calls it again on each try, so a
    // report that arrives late is still found. The "(none)" tells an event that has not come from
    // one with an empty value.
    const auto valueOf = [this](const QString& name) {
        const QJsonArray records = m_cloud->Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
        for (const auto& entry : records) {
            for (const auto& detail : entry.toObject().value("record").toObject().value("detail").toArray()) {
                for (const auto& event : detail.toObject().value("events").toArray()) {
                    if (event.toObject().value("type").toString() == name)
                        return event.toObject().value("value_string").toString();
                }
            }
        }
        return QString("(none)");
    };
    QTRY_COMPARE(valueOf("APP_USE_TIME"), QString("4321"));
    QTRY_COMPARE(valueOf("APP_START"), QString("2.5.9"));
}

void HomeWindowTest::theExitWatchdogActsOnlyAfterTheWindowWent()
{
    // The action may run late and away from this thread, hence an atomic counter, and the captured
    // shared pointer keeps that counter alive for as long as the action exists.
    auto acted = std::make_shared<std::atomic<int>>(0);
    {
        WindowRig rig;
        HXHomeWindow::SetExitWatchdog(20, [acted] { ++*acted; });
        // Three times the delay of 20 ms, so an action that started counting while the window was
        // still there would have run by now.
        QTest::qWait(60);
        QCOMPARE(acted->load(), 0);
    }
    QTRY_COMPARE(acted->load(), 1);
    // Puts an empty action back, so windows destroyed later do not run the counting one.
    HXHomeWindow::SetExitWatchdog(0, [] {});
}

void HomeWindowTest::getInstanceMakesOneWindow()
{
    HXHomeWindow* first = HXHomeWindow::GetInstance();
    QVERIFY(first);
    QCOMPARE(HXHomeWindow::GetInstance(), first);
}

// The second column is the index in the global stack. Only "pageConf" at index 1 asks the user to
// switch; on the settings page at 2 and the firmware page at 4 a newly connected model leaves the
// window where it is.
void HomeWindowTest::anotherModelOnTheCameraFramePromptsASwitch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("prompts");
    QTest::newRow("5230 on the camera frame") << 1 << 1 << true;
    QTest::newRow("5230 on the settings page") << 1 << 2 << false;
    QTest::newRow("5110 on the firmware page") << 5 << 4 << false;
}

void HomeWindowTest::anotherModelOnTheCameraFramePromptsASwitch()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(bool, prompts);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // The device selection needs something to choose from. Without a page, index 0 gives way to
    // the control centre, as withoutDevicesTheControlCentreShowsAndSwitchStaysOff checks, and the
    // expected index 0 would not be reached.
    rig.addPages({MakePage("A6154", "Helmix E33")});
    multiDevInf::GetInstance()->setDeviceType(type);
    window.setGlobalPage(page);
    bool shown = false;
    // Queued before the signal, because the prompt blocks inside the emit. The timer runs in the
    // prompt's own event loop, notes that it is visible and accepts it with the right button,
    // which lets the emit return.
    QTimer::singleShot(0, &window, [&window, &shown] {
        shown = window.newDeviceTip()->isVisible();
        if (shown)
            window.newDeviceTip()->on_closeButton_right_clicked();
    });
    emit multiDevInf::GetInstance()->s_devicePlugIn();
    if (!prompts) {
        // With no prompt nothing has run the event loop yet, so the timer is let run here. Without
        // this the check on shown would pass without having looked.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QCOMPARE(GlobalStack(window)->currentIndex(), page);
        return;
    }
    QVERIFY(shown);
    // Accepting the prompt does two things: the device selection comes up and the current device
    // type is cleared, so the old model is not entered again.
    QCOMPARE(GlobalStack(window)->currentIndex(), 0);
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_NONE);
}

// Takes a picture of each button's visibility, enabled state and text, makes calls that should
// have no effect, and compares the whole row again.
void HomeWindowTest::titleBarIgnoresValuesWithoutAButton()
{
    WindowRig rig;
    QTitleBar* bar = rig.window().titleBar();
    QList<bool> visible, enabled;
    QStringList texts;
    for (Row row : {MiniMode, DeviceSwitch, Messages, Help, Settings, LogIn, Account}) {
        // isVisibleTo asks whether the button would show if the bar did, so the result does not
        // depend on the window being on screen.
        visible.append(RowButton(bar, row)->isVisibleTo(bar));
        enabled.append(RowButton(bar, row)->isEnabled());
        texts.append(static_cast<HXIconButton*>(RowButton(bar, row))->Text());
    }
    // Passes the opposite of the present state, so a call that did take effect would be seen in
    // the comparison below.
    bar->setButtonVisible(btnCtrl_message, !visible[Messages]);
    // None of these three values stands for a button of the bar, and -1 checks the lower side. The
    // casts are needed to get such values past the enum type.
    for (int value : {5, 8, -1}) {
        bar->setButtonEnabled(static_cast<btnCtrl_type>(value), false);
        bar->setButtonVisible(static_cast<btnCtrl_type>(value), false);
        bar->setButtonText(static_cast<btnCtrl_type>(value), "changed");
    }
    // These types do have a button, but the buttons carry no text that may be set, so their text
    // has to stay as it was.
    for (btnCtrl_type type : {btnCtrl_deviceSwitch, btnCtrl_message, btnCtrl_miniMode})
        bar->setButtonText(type, "changed");
    for (Row row : {MiniMode, DeviceSwitch, Messages, Help, Settings, LogIn, Account}) {
        QCOMPARE(RowButton(bar, row)->isVisibleTo(bar), visible[row]);
        QCOMPARE(RowButton(bar, row)->isEnabled(), enabled[row]);
        QCOMPARE(static_cast<HXIconButton*>(RowButton(bar, row))->Text(), texts[row]);
    }
    QCOMPARE(texts[LogIn], QString("Log In"));
}

// The bubble can end by its time or by a press on the device switch. With the bar hidden it should
// not come up at all, so that row leaves the test early.
void HomeWindowTest::newDeviceTipEndsAfterItsTimeOrOnDeviceSwitch_data()
{
    QTest::addColumn<bool>("barVisible");
    QTest::addColumn<bool>("pressSwitch");
    QTest::newRow("the time runs out") << true << false;
    QTest::newRow("device switch pressed") << true << true;
    QTest::newRow("bar hidden") << false << false;
}

void HomeWindowTest::newDeviceTipEndsAfterItsTimeOrOnDeviceSwitch()
{
    QFETCH(bool, barVisible);
    QFETCH(bool, pressSwitch);
    WindowRig rig;
    QTitleBar* bar = rig.window().titleBar();
    HXButton* deviceSwitch = RowButton(bar, DeviceSwitch);
    // Without a device page the switch starts disabled, so it is enabled here to take the press.
    deviceSwitch->setEnabled(true);
    if (!barVisible)
        bar->hide();
    // Long enough that only a press ends the bubble in the press row.
    bar->setTipDurationMs(pressSwitch ? 60000 : 30);
    bar->showNewDeviceTip("Helmix E77");
    if (!barVisible) {
        // No bubble, or an empty hidden one.
        HXToolTip* tip = bar->newDeviceTip();
        QVERIFY(!tip || (!tip->isVisible() && tip->Content() == nullptr));
        // The button's ordinary tool tip is switched off only while a bubble is up, so it has to
        // be untouched when none came.
        QVERIFY(deviceSwitch->IsToolTipEnabled());
        return;
    }
    QVERIFY(bar->newDeviceTip()->isVisible());
    // The bubble's texts are found by object name and compared as a set, so their order and
    // further labels do not matter. The device name is shown as a list entry with "- " in front.
    QList<QLabel*> labels = bar->newDeviceTip()->Content()->findChildren<QLabel*>("ToolTipLabel");
    QStringList texts;
    for (QLabel* label : labels)
        texts.append(label->text());
    QVERIFY2(texts.contains("New Device Connected") && texts.contains("- Helmix E77"), qPrintable(texts.join('|')));
    QSignalSpy clicked(bar, &QTitleBar::s_clicked);
    if (pressSwitch) {
        deviceSwitch->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<btnCtrl_type>(), btnCtrl_deviceSwitch);
    }
    // Checked before the event loop runs again. Even after the press the bubble is not finished
    // yet, so the ordinary tool tip is still off at this point and returns only once the bubble
    // has gone.
    QVERIFY(!deviceSwitch->IsToolTipEnabled());
    // The wait is far shorter than the 60000 ms of the press row, so there only the press can make
    // it succeed.
    QTRY_VERIFY(!bar->newDeviceTip()->isVisible());
    QVERIFY(deviceSwitch->IsToolTipEnabled());
}

// Where a label's text is drawn: its text's size aligned in its contents (a wrapping label's
// whole contents).
QRect TextArea(const QLabel* label)
{
    const QRect contents = label->contentsRect();
    // How a wrapped text breaks is not worked out, so the whole contents count. That may claim too
    // much space but does not miss any text.
    if (label->wordWrap() || label->text().contains('\n'))
        return contents;
    // A label is often wider than its text, and its empty part may lie under the bubble. With
    // contents of 200x20 and a text of 80x16, aligned left and centred vertically, the result is
    // 80x16 at (0, 2). boundedTo keeps a text that is too long within the contents.
    const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.boundedTo(contents.size()),
                               contents);
}

// The languages and names vary the width of the bubble and of the texts around it, as a place that
// is free in one language may be taken in another.
void HomeWindowTest::newDeviceTipStaysInTheWindowOffThePagesTextsAndButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("deviceName");
    QTest::newRow("English") << "en_US" << "Helmix W40 RX";
    QTest::newRow("German, a long name") << "de_DE" << "Helmix L50 Conference Bar";
    QTest::newRow("Japanese") << "ja_JP" << "Helmix E33 Mono";
    QTest::newRow("Korean") << "ko_KR" << "Helmix E33 Mono";
}

void HomeWindowTest::newDeviceTipStaysInTheWindowOffThePagesTextsAndButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, deviceName);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    // Installed before the window is built, so its texts are made in the row's language from the
    // start and the layout is measured with them.
    QCoreApplication::installTranslator(&translator);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // The minimum size on larger screens, where the bubble has the least room.
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A device page in the control centre: its side bar and its container's "Device Setting" strip.
    auto page = MakePage("A6154", "Helmix E33");
    rig.addPages({page});
    window.SetCurrentDeviceView(page);
    // Set before the device is announced, and long enough that the bubble does not run out while
    // the widgets are measured.
    window.titleBar()->setTipDurationMs(60000);
    emit window.controlCenter()->DeviceConnected(0x4b5d, 0x6154, "path", "A6154", deviceName);
    QTRY_VERIFY(window.titleBar()->newDeviceTip()->isVisible());
    HXToolTip* tip = window.titleBar()->newDeviceTip();
    // The bubble is a window of its own, so bubble, window and widgets are all turned into global
    // coordinates before they are compared.
    const QRect bubble(tip->mapToGlobal(QPoint(0, 0)), tip->size());
    const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
    QVERIFY2(inside.contains(bubble), qPrintable(QString("bubble %1,%2 %3x%4").arg(bubble.x()).arg(bubble.y())
                                                     .arg(bubble.width()).arg(bubble.height())));
    QWidget* anchor = RowButton(window.titleBar(), DeviceSwitch);
    QStringList covered;
    // Collects everything that is covered instead of stopping at the first hit, so a failure names
    // each text and button in the way. The device switch itself is left out because the bubble
    // belongs to it.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The bubble is a window of its own among the bar's children.
        if (!widget->isVisible() || widget == anchor || widget->window() != &window)
            continue;
        QRect area;
        // A label counts with the area of its text, a button with its whole face, since all of it
        // can be clicked. Labels without text and other widgets are skipped, as covering them
        // hides nothing the user needs.
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && !label->text().isEmpty())
            area = TextArea(label);
        else if (qobject_cast<QAbstractButton*>(widget))
            area = widget->rect();
        else
            continue;
        // Only what shows: a scrolled-away or clipped part is not covered.
        area &= widget->visibleRegion().boundingRect();
        if (area.isEmpty())
            continue;
        // Only the corner is moved; the size is the same in both coordinate systems. The clipping
        // above has to come first, since visibleRegion is in the widget's own coordinates.
        area.moveTopLeft(widget->mapToGlobal(area.topLeft()));
        if (area.intersects(bubble))
            covered << QString("%1 \"%2\" at %3,%4 %5x%6")
                           .arg(widget->metaObject()->className(), label ? label->text() : widget->objectName())
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height());
    }
    // Removed before the final check, which may leave the function, so that later tests run
    // without this language.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(covered.isEmpty(), qPrintable(QString("bubble at %1,%2 %3x%4 covers ")
                                               .arg(bubble.x() - inside.x())
                                               .arg(bubble.y() - inside.y())
                                               .arg(bubble.width())
                                               .arg(bubble.height())
                                           + covered.join("; ")));
}

// Mini mode needs type 15 and a shown device page. Either of them missing leaves the window as it
// is, while full screen only adds a step before the switch.
void HomeWindowTest::miniModeHandsTheCamerasToTheShownPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("allHidden");
    QTest::addColumn<bool>("switches");
    QTest::newRow("normal window") << 15 << false << false << true;
    QTest::newRow("from full screen") << 15 << true << false << true;
    QTest::newRow("another type") << 1 << false << false << false;
    QTest::newRow("every page hidden") << 15 << false << true << false;
}

void HomeWindowTest::miniModeHandsTheCamerasToTheShownPage()
{
    QFETCH(int, type);
    QFETCH(bool, fullScreen);
    QFETCH(bool, allHidden);
    QFETCH(bool, switches);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // Shortens the wait between leaving full screen and entering mini mode, yet leaves enough time
    // to look at the state in between.
    window.setMiniModeDelayMs(50);
    // Two cameras of one model with another model added between them, so the test sees which
    // pages' cameras are handed over and in which order.
    auto first = MakePage("A5236", "Helmix V35", "SN1");
    auto second = MakePage("A5236", "Helmix V35", "SN2");
    auto other = MakePage("A6154", "Helmix E33", "SN3");
    rig.addPages({first, other, second});
    // The control centre's own camera-list updates of the page reports.
    first->miniModeCalls.clear();
    second->miniModeCalls.clear();
    if (allHidden)
        window.controlCenter()->SwitchToDeviceSelection(); // the page that came is shown no longer
    else
        window.SetCurrentDeviceView(second);
    multiDevInf::GetInstance()->setDeviceType(type);
    if (fullScreen) {
        window.showFullScreen();
        QTRY_VERIFY(window.windowState() & Qt::WindowFullScreen);
    }
    window.onTitleBarClicked(btnCtrl_miniMode);
    if (!switches) {
        // Checked right after the click: no page was asked and the window did not hide.
        QVERIFY(first->miniModeCalls.isEmpty() && second->miniModeCalls.isEmpty());
        QVERIFY(window.isVisible());
        return;
    }
    // Right after the click the window has only left full screen. The page is asked after the
    // delay, so at this moment it has no call yet and the window is still visible.
    if (fullScreen) {
        QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
        QVERIFY(second->miniModeCalls.isEmpty());
        QVERIFY(window.isVisible());
    }
    QTRY_COMPARE(second->miniModeCalls.size(), 1);
    QCOMPARE(second->miniModeCalls.first(), (QVariantList{2, true}));
    // The first camera handed over is that of the page added first and the last is that of the
    // shown page, so the order follows the adding, not which page is in front. Only the shown page
    // gets the call.
    QCOMPARE(second->miniModeDevices.first(), first->GetDevice());
    QCOMPARE(second->miniModeDevices.last(), second->GetDevice());
    QVERIFY(first->miniModeCalls.isEmpty());
    // The window gives way once the page has taken over, and not before, as the checks in the full
    // screen case show.
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("APP_MINI_MODULE_TAB_CLICK"));
}

void HomeWindowTest::accountButtonShowsTwentyCharactersOfTheNickName()
{
    WindowRig rig;
    QTitleBar* bar = rig.window().titleBar();
    QVERIFY(!RowButton(bar, Account)->isVisibleTo(bar));
    // The nick name has 25 letters, a to y. The button keeps the first 20, so its text ends with
    // t.
    const QJsonObject added = m_cloud->Control(QJsonObject{{"op", "account.add_user"}, {"email", "ann@example.com"},
                                                           {"password", "Secret123"}, {"nick_name", "abcdefghijklmnopqrstuvwxy"},
                                                           {"activated", true}});
    QVERIFY(added.value("ok").toBool());
    stLogin request;
    request.country = "US";
    request.language = "en-US";
    request.str1 = "ann@example.com";
    request.str2 = "Secret123";
    QLoginSyn::GetInstance()->login(request);
    // The sign-in goes to the fake cloud and comes back asynchronously, hence the long limit. The
    // account button and the log-in button take turns: one shows while the other is hidden.
    QTRY_VERIFY_WITH_TIMEOUT(RowButton(bar, Account)->isVisibleTo(bar), 15000);
    QVERIFY(!RowButton(bar, LogIn)->isVisibleTo(bar));
    QCOMPARE(static_cast<HXIconButton*>(RowButton(bar, Account))->Text(), QString("abcdefghijklmnopqrst"));
    // Stands for a sign-out. It also leaves the shared sign-in object signed out for the tests
    // after this one.
    emit QLoginSyn::GetInstance()->s_loginSuc(false);
    QTRY_VERIFY(RowButton(bar, LogIn)->isVisibleTo(bar));
    QVERIFY(!RowButton(bar, Account)->isVisibleTo(bar));
}

void HomeWindowTest::anExpiredSignInClosesTheAccountDialogAndAsksAgain()
{
    WindowRig rig;
    QTitleBar* bar = rig.window().titleBar();
    const QJsonObject added = m_cloud->Control(QJsonObject{{"op", "account.add_user"}, {"email", "cy@example.com"},
                                                           {"password", "Secret123"}, {"nick_name", "Cy"},
                                                           {"activated", true}});
    QVERIFY(added.value("ok").toBool());
    stLogin request;
    request.country = "US";
    request.language = "en-US";
    request.str1 = "cy@example.com";
    request.str2 = "Secret123";
    QLoginSyn::GetInstance()->login(request);
    QTRY_VERIFY_WITH_TIMEOUT(RowButton(bar, Account)->isVisibleTo(bar), 15000);
    hxLogin* signIn = hxLogin::GetInstance();
    hxLoginInf* account = hxLoginInf::GetInstance();
    auto* email = signIn->findChild<QLineEdit*>("EditEmail");
    auto* pages = signIn->findChild<QStackedWidget*>("stackedWidget");
    QVERIFY(email && pages);
    // Hidden and emptied on purpose, so that the dialog being visible with the address filled in
    // can only come from the expired sign-in.
    signIn->hide();
    email->clear();
    // Opens the account dialog by the title bar's own signal. The dialog does not block here, so
    // the test goes on while it is open.
    emit bar->s_clicked(btnCtrl_userInf);
    QVERIFY(account->isVisible());

    // A request with a token the service no longer knows.
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    // The uid is the real one and only the token is wrong, so the service's refusal concerns the
    // sign-in. That refusal closes the account dialog and opens the sign-in dialog on its first
    // page with the last address.
    QLoginSyn::GetInstance()->changeNickName(stUpUserInf{"stale", user.uid.toStdString(), "Dee"});
    QTRY_VERIFY_WITH_TIMEOUT(signIn->isVisible(), 15000);
    QVERIFY(!account->isVisible());
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(email->text(), QString("cy@example.com"));
    // The dialog and the sign-in state outlive this window, so both are put back for the next
    // test.
    signIn->hide();
    emit QLoginSyn::GetInstance()->s_loginSuc(false);
}

void HomeWindowTest::aLanguageSwitchRetranslatesTheAccountDialogs()
{
    WindowRig rig;
    QLabel* accountTitle = nullptr;
    // The title is picked by its English text, so this has to happen before the language changes.
    // The pointer is kept, as the same label later shows another text.
    for (QLabel* label : hxLoginInf::GetInstance()->findChildren<QLabel*>())
        if (label->text() == "Account Information")
            accountTitle = label;
    QVERIFY(accountTitle);
    auto* logIn = hxLogin::GetInstance()->findChild<QPushButton*>("btnLogin");
    QVERIFY(logIn);
    QCOMPARE(logIn->text(), QString("Log In"));
    rig.window().onChangeLanguage("de-DE");
    QCOMPARE(accountTitle->text(), QString("Kontoinformationen"));
    QCOMPARE(logIn->text(), QString("Anmelden"));
    // Going back checks the switch in the other direction and leaves the shared dialogs in
    // English, which other tests expect when they look for English texts.
    rig.window().onChangeLanguage("en-US");
    QCOMPARE(accountTitle->text(), QString("Account Information"));
    QCOMPARE(logIn->text(), QString("Log In"));
}

// Only a stored "1" means that the hint was seen. No value, "0" and text that is no number all
// leave the dot on.
void HomeWindowTest::theSolutionButtonShowsItsDotUntilTheHintWasSeen_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("dot");
    QTest::newRow("none") << QString() << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("abc") << "abc" << true;
    QTest::newRow("1") << "1" << false;
}

void HomeWindowTest::theSolutionButtonShowsItsDotUntilTheHintWasSeen()
{
    QFETCH(QString, stored);
    QFETCH(bool, dot);
    // The state of the dot is read while the window is built, so the value has to be stored
    // before. The key is spelled as the window reads it.
    QVERIFY(CUtility::writeUserValue("user.ini", "SolutionNotiy", stored));
    HXHomeWindow::SetExitWatchdog(0, [] {});
    HXHomeWindow window;
    QCOMPARE(window.form()->buttonSolution->isNotifyDotShown(), dot);
    // Clears the value, so windows made by later tests start as if the hint had not been seen.
    QVERIFY(CUtility::writeUserValue("user.ini", "SolutionNotiy", QString()));
}

void HomeWindowTest::theMessagesButtonShowsTheCentresDotUntilClicked()
{
    WindowRig rig;
    QTitleBar* bar = rig.window().titleBar();
    auto* messages = qobject_cast<HXNotifyButton*>(RowButton(bar, Messages));
    QVERIFY(messages);
    QVERIFY(!messages->IsNotifyDotShown());
    HXMessageView* centre = rig.window().messageView();
    QVERIFY(centre);
    // The centre raises its dot by a signal, and the title bar's button has to follow it without
    // the centre being open.
    emit centre->ShowMessageRedDot();
    QVERIFY(messages->IsNotifyDotShown());
    bool ranModal = false;
    // Opening the centre from the button runs it as a modal dialog, so the check and the closing
    // are queued first. The flag starts as false, so a centre that opened without being modal
    // would fail the test.
    QTimer::singleShot(50, centre, [&] {
        ranModal = QApplication::activeModalWidget() == centre;
        centre->close();
    });
    emit messages->clicked();
    QTRY_VERIFY(!centre->isVisible());
    QVERIFY(ranModal);
    QVERIFY(!messages->IsNotifyDotShown());
}

void HomeWindowTest::theMessageCentreLoadsFromTheCloudAndFollowsTheMenu()
{
    // Builds one message as the service would send it. The creation time grows with the id, so a
    // higher id is a newer message.
    const auto item = [](int id, const char* text) {
        return QJsonObject{{"id", id}, {"created_at", 1700000000 + id}, {"end_time", 0},
                           {"content", QJsonObject{{"pop_up_id", id}, {"msg_type", "1"}, {"content", text}}}};
    };
    // Category 1 fills the Top tab and category 2 the System tab. With two messages in one and one
    // in the other, a mix-up of the tabs would show in the sizes compared at the end.
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "user.messages"}, {"msg_category", 1},
                                         {"items", QJsonArray{item(1, "top one"), item(2, "top two")}}})
                .value("ok")
                .toBool());
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "user.messages"}, {"msg_category", 2},
                                         {"items", QJsonArray{item(3, "system")}}})
                .value("ok")
                .toBool());
    // The menu answer carries the dots: one for the button and one for each tab. It has to be in
    // place before the service is triggered.
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "user.menu"},
                                         {"msg", QJsonObject{{"red_dot", true}, {"sys_red_dot", true}, {"top_red_dot", true}}}})
                .value("ok")
                .toBool());
    WindowRig rig;
    QTitleBar* bar = rig.window().titleBar();
    auto* messages = qobject_cast<HXNotifyButton*>(RowButton(bar, Messages));
    HXMessageView* centre = rig.window().messageView();
    QVERIFY(centre);
    centre->Service()->SetInterval(0);
    centre->Service()->Trigger();
    QTRY_VERIFY_WITH_TIMEOUT(messages->IsNotifyDotShown(), 10000);
    QTRY_VERIFY(centre->Tabs()->Buttons().at(1)->IsNotifyDotShown());
    QVERIFY(centre->Tabs()->Buttons().at(0)->IsNotifyDotShown());
    // The fake cloud goes on answering with all dots set, so the short interval must not last into
    // the checks below, where opened messages are expected to have lost their dot.
    centre->Service()->SetInterval(600);

    // The spies are attached before the centre opens, as loading starts with the opening and a
    // signal sent earlier would be missed.
    QSignalSpy topLoaded(centre->TopPage(), &HXMessageContentView::LoadFinished);
    QSignalSpy systemLoaded(centre->SystemPage(), &HXMessageContentView::LoadFinished);
    bool topDotWhileOpen = true;
    // Runs inside the modal loop of the open centre. It first notes whether the dot of the Top tab
    // has gone, then waits for both pages to load and only then closes, so the messages are
    // complete when the checks after the emit look at them.
    QTimer::singleShot(50, centre, [&] {
        topDotWhileOpen = centre->Tabs()->Buttons().at(0)->IsNotifyDotShown();
        QTRY_COMPARE_WITH_TIMEOUT(topLoaded.size(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(systemLoaded.size(), 1, 20000);
        centre->close();
    });
    emit messages->clicked();
    QTRY_VERIFY(!centre->isVisible());
    QVERIFY(!topDotWhileOpen);
    QVERIFY(!messages->IsNotifyDotShown());
    QVERIFY(topLoaded.first().first().toBool());
    QVERIFY(systemLoaded.first().first().toBool());
    // The store is read after the centre was closed, so this also shows that the loaded messages
    // stay with it.
    QCOMPARE(centre->Store()->GetConfig()->TopMessageItems.size(), std::size_t(2));
    QCOMPARE(centre->Store()->GetConfig()->SystemMessageItems.size(), std::size_t(1));
    QTRY_COMPARE(centre->TopPage()->List()->Items().size(), 2 + 2);
}

// The cases with only one dot show that each flag reaches its own tab and is not taken from the
// common "red_dot".
void HomeWindowTest::badgesRaisedBeforeTheCentreIsMadeReachItsTabs_data()
{
    QTest::addColumn<bool>("topRedDot");
    QTest::addColumn<bool>("sysRedDot");
    QTest::newRow("top") << true << false;
    QTest::newRow("system") << false << true;
    QTest::newRow("both") << true << true;
}

void HomeWindowTest::badgesRaisedBeforeTheCentreIsMadeReachItsTabs()
{
    QFETCH(bool, topRedDot);
    QFETCH(bool, sysRedDot);
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "user.menu"},
                                         {"msg", QJsonObject{{"red_dot", true}, {"sys_red_dot", sysRedDot},
                                                             {"top_red_dot", topRedDot}}}})
                .value("ok")
                .toBool());
    WindowRig rig;
    auto* messages = qobject_cast<HXNotifyButton*>(RowButton(rig.window().titleBar(), Messages));
    MessageCentre* badges = rig.window().messageCentre();
    // MadeView tells whether the view exists without making it, while messageView makes it on the
    // first call. Asking messageView here would defeat the test.
    QVERIFY(badges && !badges->MadeView());
    badges->Service()->SetInterval(0);
    badges->Service()->Trigger();
    QTRY_VERIFY_WITH_TIMEOUT(messages->IsNotifyDotShown(), 10000);
    badges->Service()->SetInterval(600);
    // The title bar shows the dot already, yet the view still does not exist: the badges work from
    // the service and the store alone.
    QVERIFY(!badges->MadeView());

    HXMessageView* centre = rig.window().messageView();
    // The new view takes over the existing service and store instead of making its own, which is
    // how dots raised earlier are still known to its tabs.
    QCOMPARE(badges->MadeView(), centre);
    QCOMPARE(centre->Service(), badges->Service());
    QCOMPARE(centre->Store(), badges->Store());
    QCOMPARE(centre->Tabs()->Buttons().at(0)->IsNotifyDotShown(), topRedDot);
    QCOMPARE(centre->Tabs()->Buttons().at(1)->IsNotifyDotShown(), sysRedDot);
    // Opened on the Top tab: only its dot goes.
    bool topDotWhileOpen = true;
    // Starts as the opposite of the expected value, so the timer's code has to run to correct it.
    // In the row "both" it starts as false and has to become true.
    bool systemDotWhileOpen = !sysRedDot;
    QTimer::singleShot(50, centre, [&] {
        topDotWhileOpen = centre->Tabs()->Buttons().at(0)->IsNotifyDotShown();
        systemDotWhileOpen = centre->Tabs()->Buttons().at(1)->IsNotifyDotShown();
        centre->close();
    });
    emit messages->clicked();
    QTRY_VERIFY(!centre->isVisible());
    QVERIFY(!topDotWhileOpen);
    // The System tab was not looked at, so its dot stays just as the service set it, even though
    // the button in the title bar lost its own.
    QCOMPARE(systemDotWhileOpen, sysRedDot);
    QVERIFY(!messages->IsNotifyDotShown());
    // Closing hides the centre but does not destroy it; the next request gets the same view.
    QCOMPARE(rig.window().messageView(), centre);
}

void HomeWindowTest::withoutDevicesTheControlCentreShowsAndSwitchStaysOff()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QCOMPARE(GlobalStack(window)->currentWidget(), static_cast<QWidget*>(window.controlCenter()));
    QTitleBar* bar = window.titleBar();
    QVERIFY(!RowButton(bar, DeviceSwitch)->isEnabled());
    for (Row row : {Help, Settings, Messages, LogIn})
        QVERIFY(RowButton(bar, row)->isEnabled());
    QVERIFY(!RowButton(bar, MiniMode)->isVisibleTo(bar));
    // With nothing to select, asking for the device selection at index 0 leads back to the control
    // centre.
    window.setGlobalPage(0);
    QCOMPARE(GlobalStack(window)->currentWidget(), static_cast<QWidget*>(window.controlCenter()));
}

// Two separate causes lock the bar: an update running on the shown firmware page, or the shared
// interaction flag being off. Each row uses one of them, so neither can hide a failure of the
// other.
void HomeWindowTest::aFirmwareUpdateOrARecoverySwitchLocksTheTitleBar_data()
{
    QTest::addColumn<bool>("updating");
    QTest::addColumn<bool>("interaction");
    QTest::newRow("a device page updates") << true << true;
    QTest::newRow("the help page switches a camera") << false << false;
}

void HomeWindowTest::aFirmwareUpdateOrARecoverySwitchLocksTheTitleBar()
{
    QFETCH(bool, updating);
    QFETCH(bool, interaction);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    auto page = MakePage("A6154", "Helmix E33");
    auto* upgrade = new uitest::TestUpgradeView();
    upgrade->upgrading = updating;
    page->SetUpgradeView(upgrade);
    rig.addPages({page});
    window.SetCurrentDeviceView(page);
    window.controlCenter()->container()->ShowUpgradeView(); // an update runs on the shown firmware page
    // This flag belongs to the whole application, not to the window, which is why it is set to
    // true again further down. The explicit refresh is needed as setting it is not expected to
    // update the buttons by itself.
    CUtility::GetInstance()->setInteractionAllowed(interaction);
    window.RefreshTitleBarButtonEnableStatus();
    QTitleBar* bar = window.titleBar();
    // All seven buttons have to be off; the message gives the row number of the first that is not.
    for (Row row : {DeviceSwitch, Help, Settings, Messages, LogIn, Account, MiniMode})
        QVERIFY2(!RowButton(bar, row)->isEnabled(), QByteArray::number(row));
    CUtility::GetInstance()->setInteractionAllowed(true);
    upgrade->upgrading = false;
    // The lock has to go by the status signal alone, with no explicit refresh this time. Both
    // causes are cleared before it is sent, because the window works out the state of its buttons
    // anew when it arrives.
    emit upgrade->UpdateStstusChanged(1);
    QTRY_VERIFY(RowButton(bar, Help)->isEnabled());
    QVERIFY(RowButton(bar, DeviceSwitch)->isEnabled());
    delete upgrade;
}

void HomeWindowTest::aShownDevicePageEnablesTheDeviceSwitch()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    auto page = MakePage("A6154", "Helmix E33");
    rig.addPages({page});
    // A catalogue entry and a page: nothing is entered; the device selection is where the user chooses.
    window.setGlobalPage(0);
    QCOMPARE(GlobalStack(window)->currentIndex(), 0);
    QCOMPARE(window.deviceSelectionView()->visibleDeviceCount(), 1);
    window.SetCurrentDeviceView(page);
    QCOMPARE(GlobalStack(window)->currentWidget(), static_cast<QWidget*>(window.controlCenter()));
    QVERIFY(RowButton(window.titleBar(), DeviceSwitch)->isEnabled());
    QSignalSpy clicked(window.titleBar(), &QTitleBar::s_clicked);
    // Takes the same way as a press on the button, which is why exactly one s_clicked is counted.
    // Afterwards the switch is off, as the window is already where it leads.
    window.requestDeviceSwitch();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(GlobalStack(window)->currentIndex(), 0);
    QVERIFY(!RowButton(window.titleBar(), DeviceSwitch)->isEnabled());
}

void HomeWindowTest::disabledCommandButtonsAreDrawnFaded()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QTitleBar* bar = window.titleBar();
    // A button is drawn faded by an opacity effect set on it, and an enabled one has no such
    // effect. The test therefore asks whether the effect is there, not how strong it is.
    const auto faded = [bar](Row row) {
        return qobject_cast<QGraphicsOpacityEffect*>(RowButton(bar, row)->graphicsEffect()) != nullptr;
    };
    auto page = MakePage("A6154", "Helmix E33");
    rig.addPages({page});
    window.setGlobalPage(0);
    // On the device selection only the device switch is off.
    QVERIFY(faded(DeviceSwitch));
    QVERIFY(!faded(Help) && !faded(Settings) && !faded(Messages) && !faded(LogIn));
    window.SetCurrentDeviceView(page);
    QVERIFY(!faded(DeviceSwitch));
    // The whole row off (a firmware dialog at work), then on again.
    window.setTitleBarCtrlEnabled(false);
    for (Row row : {DeviceSwitch, Messages, Help, Settings, LogIn})
        QVERIFY2(faded(row), qPrintable(QString::number(row)));
    window.setTitleBarCtrlEnabled(true);
    for (Row row : {DeviceSwitch, Messages, Help, Settings, LogIn})
        QVERIFY2(!faded(row), qPrintable(QString::number(row)));
}

void HomeWindowTest::a5236PageSendsTheWindowToTheOldFrame()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    auto page = MakePage("A5236", "Helmix V35");
    rig.addPages({page});
    window.SetCurrentDeviceView(page);
    QCOMPARE(GlobalStack(window)->currentWidget(), static_cast<QWidget*>(window.controlCenter()));
    // Showing the page alone leaves the control centre in front, as the line above checks. It is
    // this call that moves the window to the device selection and reports by true that it did.
    QVERIFY(window.devicePageSwitchedHandle());
    QCOMPARE(GlobalStack(window)->currentIndex(), 0);
}

void HomeWindowTest::theSolutionsPageKeepsTheWindowInTheNewFrame()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.controlCenter()->ShowSolutionPage();
    QVERIFY(window.isSolutionPageShown());
    // Puts a device into the catalogue while the solutions page is open. Refreshing the buttons
    // would be the moment to enter it, and the checks below make sure that this does not happen.
    multiDevInf::GetInstance()->setOnline(DEVICE_5230, true);
    window.deviceSelectionView()->updateDeviceButtons();
    // A solutions page in front: the catalogue device is not entered by itself.
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_NONE);
    QCOMPARE(GlobalStack(window)->currentWidget(), static_cast<QWidget*>(window.controlCenter()));
    // Here the device switch is on although no device page exists, since it is the way out of the
    // solutions page.
    QVERIFY(RowButton(window.titleBar(), DeviceSwitch)->isEnabled());
    // Leaving the solutions page is not enough by itself in this test; the refresh after it brings
    // the window to the device selection.
    window.controlCenter()->ClickDeviceButton();
    window.RefreshTitleBarButtonEnableStatus();
    QCOMPARE(GlobalStack(window)->currentIndex(), 0);
}

// Each row gives the device type, the expected global page and the type left afterwards. Webcams
// and video bars return to index 1 and speakerphones to index 4, both keeping their type. Devices
// with a page of their own go to the selection at index 0 and lose it, so type 9 ends as 0 while
// type 5 stays 5.
void HomeWindowTest::closingAPublicPageGoesByTheCatalogueType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<bool>("dialogChecks");
    QTest::newRow("none") << 0 << 0 << 0 << false;
    for (int type : {1, 2, 3, 4, 6})
        QTest::addRow("webcam or video bar %d", type) << type << 1 << type << false;
    for (int type : {5, 7, 8})
        QTest::addRow("speakerphone %d", type) << type << 4 << type << true;
    for (int type : {9, 10, 12, 13, 14, 15})
        QTest::addRow("page device %d", type) << type << 0 << 0 << false;
}

void HomeWindowTest::closingAPublicPageGoesByTheCatalogueType()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(int, typeAfter);
    QFETCH(bool, dialogChecks);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // A device to choose keeps the device selection in front.
    rig.addPages({MakePage("A6154", "Helmix E33")});
    multiDevInf::GetInstance()->setDeviceType(type);
    // Builds the dialog for the type before the settings open. For speakerphones, closing the
    // settings builds it once more, which the checks at the end look at.
    window.initUpgradeView(type);
    window.onTitleBarClicked(btnCtrl_setting);
    QCOMPARE(GlobalStack(window)->currentIndex(), 2);
    window.closePublicPage();
    QCOMPARE(GlobalStack(window)->currentIndex(), page);
    QCOMPARE(int(multiDevInf::GetInstance()->getDeviceType()), typeAfter);
    QVERIFY(window.form()->frameSetting->isHidden());
    if (dialogChecks) {
        // Entering the speakerphone again builds its dialog anew, which checks at once.
        QWidget* dialog = window.upgradeViews().dialogOf(type);
        QVERIFY(dialog);
        // Type 5 has a dialog class of its own, while 7 and 8 share the other one.
        QVERIFY(type == 5 ? qobject_cast<FirmwareUpgradeWrenly*>(dialog) != nullptr
                          : qobject_cast<FirmwareUpgradeWrenly5114*>(dialog) != nullptr);
        // The check runs: its animation is in front.
        QVERIFY(dialog->findChild<QWidget*>("widcheck")->isVisibleTo(dialog));
        QVERIFY(!dialog->findChild<QWidget*>("btninspect")->isVisibleTo(dialog));
    }
}

// The network page remembers where it was opened from. It is opened from the settings at index 2,
// and its back button has to return there and not to the start page.
void HomeWindowTest::networkPageGoesBackAndPausesThePages()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    auto page = MakePage("A5120", "Helmix R18");
    rig.addPages({page});
    window.onTitleBarClicked(btnCtrl_setting);
    QCOMPARE(GlobalStack(window)->currentIndex(), 2);
    // Cleared so that the list holds only what the network page causes: first false when it comes
    // up, then true when it is left.
    page->refreshStates.clear();
    window.showNetworkConfigPage();
    QCOMPARE(GlobalStack(window)->currentWidget(), static_cast<QWidget*>(window.networkConfigView()));
    QCOMPARE(page->refreshStates, QList<bool>{false});
    // While the network page is in front, a request to switch devices is dropped: no click is sent
    // and the page stays. On a device page the same call sends one click, as
    // aShownDevicePageEnablesTheDeviceSwitch checks.
    QSignalSpy clicked(window.titleBar(), &QTitleBar::s_clicked);
    window.requestDeviceSwitch();
    QCOMPARE(clicked.count(), 0);
    window.networkConfigView()->backButton()->click();
    QCOMPARE(GlobalStack(window)->currentIndex(), 2);
    QCOMPARE(page->refreshStates, (QList<bool>{false, true}));
}

void HomeWindowTest::eachLegacyTypeGetsItsOwnDialog()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    const QList<QPair<int, QString>> kinds{{3, "HXFirmwareUpgrade5240"}, {4, "HXFirmwareUpgrade5240"},
                                           {5, "FirmwareUpgradeWrenly"},  {6, "HXFirmwareUpgrade5244"},
                                           {7, "FirmwareUpgradeWrenly5114"}, {8, "FirmwareUpgradeWrenly5114"}};
    // The types follow each other in the same window without a reset between them, so each round
    // also checks that the dialog of the round before was cleared away. Types 3 and 4 share a
    // class, yet dialogOf(3) has to be null once 4 is current.
    for (const auto& kind : kinds) {
        multiDevInf::GetInstance()->setDeviceType(kind.first);
        window.initUpgradeView(kind.first);
        // A QPointer becomes null when its widget is destroyed, so the check after it would notice
        // a dialog that was deleted again at once.
        QPointer<QWidget> dialog = window.upgradeViews().dialogOf(kind.first);
        QVERIFY(dialog);
        QCOMPARE(QString(dialog->metaObject()->className()), kind.second);
        // The one of the type before is gone.
        for (int other = 3; other <= 8; ++other)
            if (other != kind.first)
                QVERIFY(!window.upgradeViews().dialogOf(other));
        // Types 7 and 8 cannot be told apart by class name, so the product id is compared as well:
        // 7 gives 0x5114 and 8 gives 0x5116.
        if (auto* speakerphone = qobject_cast<FirmwareUpgradeWrenly5114*>(dialog))
            QCOMPARE(speakerphone->productId(), kind.first == 7 ? 0x5114 : 0x5116);
    }
    // The webcams' page lives as long as the window, in its page stack.
    QVERIFY(window.form()->page_update);
    QCOMPARE(window.form()->page_update->objectName(), QString("page_update"));
    multiDevInf::GetInstance()->setDeviceType(0);
}

void HomeWindowTest::aLegacyDialogAnswersTheWindow()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    int quits = 0;
    // Counts the quits instead of letting them end the test process. The handler refers to the
    // local counter, so it has to be taken out before this function ends.
    LegacyUpgrade::SetQuitHandler([&quits] { ++quits; });
    multiDevInf::GetInstance()->setDeviceType(6);
    window.initUpgradeView(6);
    HXFirmwareUpgrade5244* dialog = window.upgradeViews().videoBar5244();
    QVERIFY(dialog);
    // A language switch reaches the dialog.
    auto* title = dialog->findChild<QLabel*>("lUpgradeTip");
    window.onChangeLanguage("de-DE");
    QCOMPARE(title->text(), QString("Firmware-Update"));
    window.onChangeLanguage("en-US");
    QCOMPARE(title->text(), QString("Firmware Upgrade"));
    // Its cancel brings the camera frame back.
    window.setGlobalPage(0);
    emit dialog->cancel();
    // The window was sent to index 0 before the signal, so arriving at 1 is the work of the
    // cancel.
    QCOMPARE(rig.globalPage(), 1);

    // Closing the window while the video bar updates asks first and does not quit on "Cancel".
    QVERIFY(hxtest::Release(*m_cloud, "A5244", QByteArray(2000, 'x'), QJsonObject()));
    // The check needs a device to compare with the release: it is marked as connected and given a
    // serial number and the version 1.0.0, all before startToCheckUpdate runs.
    multiDevInf::GetInstance()->setOnline(DEVICE_5244, true);
    CUtility::GetInstance()->setDeviceSn("SN5244");
    CUtility::GetInstance()->setDeviceVersion("1.0.0");
    // Attached before the update starts; the install signal is how the test knows that the dialog
    // has got as far as installing.
    QSignalSpy installs(dialog, &HXFirmwareUpgrade5244::install);
    dialog->startToCheckUpdate(false);
    auto* update = dialog->findChild<QPushButton*>("btnUpdate");
    // The button shows only after the check has found the release, so the click has to wait for
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(update->isVisibleTo(dialog), 10000);
    QTest::mouseClick(update, Qt::LeftButton);
    // From here on the dialog counts as updating, which is the state the first close below has to
    // meet.
    QTRY_COMPARE_WITH_TIMEOUT(installs.count(), 1, 10000);
    hxtest::ModalAnswerer answerer;
    // The English text as the en-US translation shows it.
    const QString warning =
        "Do not disconnect the device or close the app during the update, otherwise the device may be damaged.";
    // The answer is prepared before the close, as the warning blocks inside close() until a button
    // is pressed. It is matched by its full text, so the window has to be in English by then.
    answerer.answer(warning, "Cancel");
    QVERIFY(!window.close());
    QCOMPARE(answerer.texts, QStringList{warning});
    QCOMPARE(quits, 0);
    QVERIFY(window.isVisible());
    QVERIFY(!CUtility::isAppExiting());
    // Ends the update without success, so the dialog is idle and the next close goes through
    // without a warning.
    dialog->finishUpgrade(false);
    // Idle, the dialog ends the run.
    QVERIFY(!window.close());
    // close() returns false this time as well, so the counter is what tells the two cases apart: 0
    // after "Cancel" and 1 when the dialog is idle.
    QCOMPARE(quits, 1);
    // Drops the handler while the counter it refers to still exists, and the type is reset for the
    // tests that follow.
    LegacyUpgrade::SetQuitHandler({});
    multiDevInf::GetInstance()->setDeviceType(0);
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the code that moc
// generates for it has to be included here, after the class.
HX_QTEST_MAIN(HomeWindowTest)
#include "HomeWindowTest.moc"
