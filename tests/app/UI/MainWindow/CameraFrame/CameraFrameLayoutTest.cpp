// The camera frame's layout over the real window: the left column's panel buttons and locked
// state, the bottom bar's place by window event and panel, a screen change, full screen with
// Escape, and the bar's auto-hide in full screen.

#include "CameraFrameFixture.h"

#include "Camera/QCameraSettingSyn.h"
#include "Common/CUtility.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/CameraHome/HXHomeSettingBottomWidget.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/MainWindow/QTitleBar.h"

#include "hxtest/QtTestMain.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

using cameraframe::BottomBar;
using cameraframe::EnterCameraFrame;
using cameraframe::SidePanel;
using uitest::WindowRig;

namespace {

// Widths in px of the left column and of the open side panel, from which the expected places of
// the bar are built. With the panel open, an update puts the bar at 70 + 385 - 20 = 435.
constexpr int kLeft = 70;
constexpr int kPanel = 385;

// Finds a button by its object name, so the names in the data rows must match those in the form.
// An unknown name gives a null pointer.
QToolButton* Button(HXHomeWindow& window, const QString& name)
{
    return window.findChild<QToolButton*>(name);
}

// The opacity the button is drawn with.
qreal Opacity(QWidget* button)
{
    // A button without an opacity effect is drawn fully opaque and counts as 1.0, so a caller need
    // not know whether an effect was ever set.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// Goes through SidePanel(), which makes the panel if it does not exist yet. A case that checks for
// the panel's absence must do so before calling this.
QStackedWidget* PanelPages(HXHomeWindow& window)
{
    return SidePanel(window)->findChild<QStackedWidget*>();
}

} // namespace

class CameraFrameLayoutTest : public QObject, private cameraframe::CloudFixture {
    Q_OBJECT
private slots:
    void initTestCase() { StartCloud(); }
    // Runs before each case and each data row. The event counts need an emptied cloud, and the two
    // CUtility flags belong to a single shared instance, so a case that fails halfway through its
    // locked states would otherwise leave the next one locked.
    void init()
    {
        QVERIFY(Cloud().Clear());
        CUtility::GetInstance()->setRecovery(false);
        CUtility::GetInstance()->setInteractionAllowed(true);
    }

    void startUpMakesThePanelsOnceAndHidden();
    void panelButtonsOpenAndCloseTheirPages_data();
    void panelButtonsOpenAndCloseTheirPages();
    void lockedStatesRefuseOrMatchNoButton();
    void theBarsPlaceFollowsTheEventAndThePanel_data();
    void theBarsPlaceFollowsTheEventAndThePanel();
    void theFirstLayoutInsetsTheBar();
    void aScreenChangeTogglesTheDevicePanel();
    void fullScreenAndEscape();
    void fullScreenIsOnlyForThePreviewPage();
    void theBarHidesInFullScreenUntilTheMouseMoves();
    void displayButtonTogglesTheBottomPopUp();
};

// The search with findChild() has to come first, because SidePanel() itself makes the panel.
void CameraFrameLayoutTest::startUpMakesThePanelsOnceAndHidden()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // The side panel waits for its first use; asked for twice, it is one panel.
    QVERIFY(!window.findChild<HXHomeSettingWidget*>());
    QCOMPARE(SidePanel(window), SidePanel(window));
    QCOMPARE(window.findChildren<HXHomeSettingWidget*>().size(), 1);
    QCOMPARE(SidePanel(window)->parentWidget(), static_cast<QWidget*>(window.form()->frameSetting));
    QVERIFY(window.form()->frameSetting->isHidden());
    // Resized to 385 px, within the panel's own maximum.
    QCOMPARE(SidePanel(window)->width(), qMin(kPanel, SidePanel(window)->maximumWidth()));
    // On the device selection there is no bar yet; the camera frame makes it, shown along the
    // preview's bottom edge.
    QVERIFY(!BottomBar(window));
    // Made later, it keeps its place in the window's stack: under what was made after start,
    // such as a tour's bubble.
    auto* madeAfterStart = new QWidget(&window);
    EnterCameraFrame(window);
    QCOMPARE(window.findChildren<HXHomeBottomWidget*>().size(), 1);
    QVERIFY(window.children().indexOf(BottomBar(window)) < window.children().indexOf(madeAfterStart));
    QCOMPARE(BottomBar(window)->parentWidget(), static_cast<QWidget*>(&window));
    QVERIFY(BottomBar(window)->isVisible());
    QCOMPARE(BottomBar(window)->height(), 90);
    // QRect::bottom() is y + height - 1, so a bar flush with the window's lower edge ends at
    // height - 1.
    QCOMPARE(BottomBar(window)->geometry().bottom(), window.height() - 1);
    QVERIFY(BottomBar(window)->x() >= window.form()->widget_left->width());
    QCOMPARE(SidePanel(window)->height(), window.height() - window.titleBar()->height());
    // Running the start-up again makes no second panel.
    window.onInit();
    QCOMPARE(window.findChildren<HXHomeSettingWidget*>().size(), 1);
    QCOMPARE(window.findChildren<HXHomeBottomWidget*>().size(), 1);
}

// State 1 means closed, and 3 to 6 are the device, image, light and sound panels. The page numbers
// follow another order: light is state 5 on page 3, sound is state 6 on page 2. Closing leaves the
// page where it was, so the second click on sound gives state 1 but still page 2.
void CameraFrameLayoutTest::panelButtonsOpenAndCloseTheirPages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("requests");

    QTest::newRow("device opens") << 1 << QStringList{"buttonDevice"} << 3 << true << 0
                                  << QStringList{"CAM_TAB_DEVICE"} << QStringList{};
    QTest::newRow("device twice closes") << 1 << QStringList{"buttonDevice", "buttonDevice"} << 1 << false << 0
                                         << QStringList{"CAM_TAB_DEVICE", "CAM_TAB_DEVICE"} << QStringList{};
    QTest::newRow("image opens") << 1 << QStringList{"buttonImage"} << 4 << true << 1
                                 << QStringList{"CAM_TAB_IMAGE"} << QStringList{};
    QTest::newRow("image on the 5244 asks for gestures")
        << 6 << QStringList{"buttonImage"} << 4 << true << 1 << QStringList{"CAM_TAB_IMAGE"}
        << QStringList{"s_getGesture"};
    // A click on another panel's button does not close the open panel first: the state goes from 4
    // to 5 with the frame still visible, and each of the two panels asks for its own values, in
    // click order.
    QTest::newRow("light over image switches page") << 6 << QStringList{"buttonImage", "buttonLight"} << 5 << true
                                                    << 3 << QStringList{"CAM_TAB_IMAGE", "CAM_TAB_LIGHT"}
                                                    << QStringList{"s_getGesture", "s_getLightParam"};
    QTest::newRow("sound opens") << 3 << QStringList{"buttonSound"} << 6 << true << 2
                                 << QStringList{"CAM_TAB_SOUND"} << QStringList{"s_getSoundPickUpMode"};
    // The event is sent for both clicks, but the request to the camera only for the one that opens
    // the panel.
    QTest::newRow("sound twice closes") << 3 << QStringList{"buttonSound", "buttonSound"} << 1 << false << 2
                                        << QStringList{"CAM_TAB_SOUND", "CAM_TAB_SOUND"}
                                        << QStringList{"s_getSoundPickUpMode"};
}

void CameraFrameLayoutTest::panelButtonsOpenAndCloseTheirPages()
{
    QFETCH(int, type);
    QFETCH(QStringList, clicks);
    QFETCH(int, state);
    QFETCH(bool, open);
    QFETCH(int, page);
    QFETCH(QStringList, events);
    QFETCH(QStringList, requests);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1100, 760);
    EnterCameraFrame(window, type);
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    QStringList asked;
    // Declared after the list it guards, so it is destroyed first. That cuts the connections to
    // the shared worker before the list goes away, and no later signal can write into a dead list.
    QObject context;
    for (const auto& [name, signal] : {std::pair{"s_getGesture", &QCameraSettingSyn::s_getGesture},
                                       std::pair{"s_getLightParam", &QCameraSettingSyn::s_getLightParam},
                                       std::pair{"s_getSoundPickUpMode", &QCameraSettingSyn::s_getSoundPickUpMode}}) {
        // A structured binding cannot be captured by a lambda in C++17, hence the named copy. The
        // direct connection runs the lambda inside the emit, so the list is filled without an
        // event loop.
        const QString signalName = name;
        connect(worker, signal, &context, [&asked, signalName] { asked << signalName; }, Qt::DirectConnection);
    }
    for (const QString& name : clicks) {
        // click() also works on a hidden button, so visibility is checked separately to show that
        // the user could reach it on this model.
        QVERIFY2(Button(window, name)->isVisible(), qPrintable(name));
        Button(window, name)->click();
    }
    QCOMPARE(window.leftPanelState(), state);
    QCOMPARE(window.form()->frameSetting->isVisible(), open);
    QCOMPARE(PanelPages(window)->currentIndex(), page);
    if (state == 3)
        QVERIFY(window.form()->buttonDevice->isChecked());
    QCOMPARE(asked, requests);
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
    QVERIFY(BottomBar(window)->isVisible());
    // Events reach the cloud some time after the click, so each count is waited for. A name listed
    // twice is expected twice: two clicks on the device button need two CAM_TAB_DEVICE records.
    for (const QString& event : events)
        QTRY_COMPARE(Events().count(event), events.count(event));
}

void CameraFrameLayoutTest::lockedStatesRefuseOrMatchNoButton()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    // The order matters: the fade in the locked state is compared for the first four entries only,
    // so buttonSolution has to stay last.
    QToolButton* buttons[] = {window.form()->buttonDevice, window.form()->buttonImage, window.form()->buttonLight,
                              window.form()->buttonSound, window.form()->buttonSolution};

    window.resetLeftBtnSytle(2);
    for (QToolButton* button : buttons)
        QVERIFY(!button->isEnabled());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Opacity(buttons[i]), 0.25);
    // State 1 undoes the lock completely, with all five buttons enabled and back at full opacity.
    window.resetLeftBtnSytle(1);
    for (QToolButton* button : buttons) {
        QVERIFY(button->isEnabled());
        QCOMPARE(Opacity(button), 1.0);
    }

    // A camera in recovery mode, or a switch into it, refuses the buttons; the event still goes.
    for (const bool recovery : {true, false}) {
        // The two passes set one obstacle each: first recovery with interaction allowed, then no
        // recovery with interaction refused. Either one alone must be enough to keep the state at
        // 1 and the panel and pop-up hidden.
        CUtility::GetInstance()->setRecovery(recovery);
        CUtility::GetInstance()->setInteractionAllowed(recovery);
        window.on_buttonDevice_clicked();
        window.on_buttonImage_clicked();
        window.on_pushButton_display_clicked();
        QCOMPARE(window.leftPanelState(), 1);
        QVERIFY(window.form()->frameSetting->isHidden());
        QVERIFY(SidePanel(window)->bottomPopup()->isHidden());
    }
    // One refused device click in each of the two passes makes two events.
    QTRY_COMPARE(Events().count("CAM_TAB_DEVICE"), 2);
    CUtility::GetInstance()->setRecovery(false);
    CUtility::GetInstance()->setInteractionAllowed(true);

    // A state outside the table matches no button: each click opens its panel.
    window.resetLeftBtnSytle(7);
    QCOMPARE(window.leftPanelState(), 7);
    // A second click closes a panel only when the state is that of the clicked button. From 7 the
    // image click therefore goes to 4, as it would from the closed state.
    window.on_buttonImage_clicked();
    QCOMPARE(window.leftPanelState(), 4);
    QVERIFY(window.form()->frameSetting->isVisible());
}

void CameraFrameLayoutTest::theBarsPlaceFollowsTheEventAndThePanel_data()
{
    QTest::addColumn<QString>("placement");
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<int>("x");          // from L and P
    QTest::addColumn<int>("widthLess");  // W minus the bar's width
    // With L = 70 and P = 385, in a window 1100 px wide, this row gives x = 70 and a width of 1100
    // - 70 = 1030, flush with the right edge.
    QTest::newRow("update, closed") << "update" << false << kLeft << kLeft;
    QTest::newRow("update, maximised") << "maximised" << false << kLeft + 10 << kLeft;
    QTest::newRow("update, open") << "update" << true << kLeft + kPanel - 20 << kLeft + kPanel - 20;
    QTest::newRow("show, closed") << "show" << false << kLeft + 5 << kLeft + 10;
    // x = 70 + 385 - 10 = 445 and width = 1100 - 455 = 645, so the bar ends at 1090, 10 px short
    // of the right edge.
    QTest::newRow("show, open") << "show" << true << kLeft + kPanel - 10 << kLeft + kPanel;
    QTest::newRow("resize, closed") << "resize" << false << kLeft + 5 << kLeft + 10;
    // After the resize to 1180 px the bar starts at 455 and is 1180 - 455 = 725 px wide, which
    // fills the space beside the panel exactly.
    QTest::newRow("resize, open") << "resize" << true << kLeft + kPanel << kLeft + kPanel;
    QTest::newRow("left column hidden") << "no column" << false << 5 << 10;
    // The panel starts open here and is closed by its own signal, so the expected numbers are
    // those of a closed panel. They equal the show and resize rows, not the plain update.
    QTest::newRow("panel closed by its exit") << "exit" << true << kLeft + 5 << kLeft + 10;
}

void CameraFrameLayoutTest::theBarsPlaceFollowsTheEventAndThePanel()
{
    QFETCH(QString, placement);
    QFETCH(bool, panelOpen);
    QFETCH(int, x);
    QFETCH(int, widthLess);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1100, 760);
    // The window system may apply a new size later, so the size is waited for before anything is
    // placed by it.
    QTRY_COMPARE(window.size(), QSize(1100, 760));
    EnterCameraFrame(window);
    if (panelOpen)
        window.form()->buttonDevice->click();
    QCOMPARE(window.form()->frameSetting->isVisible(), panelOpen);
    if (placement == "update") {
        window.updateFloatingPanels();
    } else if (placement == "maximised") {
        window.setWindowState(Qt::WindowMaximized);
        // The place depends on the window state, so the update must not run before the window is
        // really maximised.
        QTRY_COMPARE(window.windowState(), Qt::WindowMaximized);
        window.updateFloatingPanels();
    } else if (placement == "show") {
        // Hiding and showing again produces a fresh show event, which has its own placement of the
        // bar.
        window.hide();
        window.show();
    } else if (placement == "resize") {
        // The size has to differ from the 1100 x 760 set above, or no resize event would come and
        // the bar would keep its old place.
        window.resize(1180, 780);
        QTRY_COMPARE(window.size(), QSize(1180, 780));
    } else if (placement == "no column") {
        window.form()->widget_left->hide();
        window.updateFloatingPanels();
    } else if (placement == "exit") {
        emit SidePanel(window)->sigExit();
        QCOMPARE(window.leftPanelState(), 1);
        QVERIFY(window.form()->frameSetting->isHidden());
    }
    const QRect bar = BottomBar(window)->geometry();
    QCOMPARE(bar.x(), x);
    // The width is checked against the window's current width, so the same difference holds at
    // 1100, at 1180 and maximised.
    QCOMPARE(bar.width(), window.width() - widthLess);
    QCOMPARE(bar.y(), window.height() - 90);
    QCOMPARE(bar.height(), 90);
    // The side panel's size is the same after every kind of placement: at most 385 px wide, and as
    // high as the window without its title bar.
    QCOMPARE(SidePanel(window)->size(),
             QSize(qMin(kPanel, SidePanel(window)->maximumWidth()), window.height() - window.titleBar()->height()));
}

void CameraFrameLayoutTest::theFirstLayoutInsetsTheBar()
{
    // The window's first placement insets the bar 5 px on each side, even before the left
    // column shows; later ones follow the column (hidden here: 5 px from the edge).
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    window.resize(1100, 760);
    // On the preview page: the first placement also makes the bar, which takes that place.
    window.form()->stackedWidgetGlobal->setCurrentIndex(1);
    window.form()->stackedWidget_main->setCurrentWidget(window.form()->page_home);
    window.updateFloatingPanels();
    // Gives x = 75, y = 670 and 1020 x 90: the column's 70 px are counted although it is hidden.
    // The second call looks at the real column and moves the bar to x = 5 with a width of 1090.
    QCOMPARE(BottomBar(window)->geometry(), QRect(kLeft + 5, 760 - 90, 1100 - kLeft - 10, 90));
    window.updateFloatingPanels();
    QCOMPARE(BottomBar(window)->geometry(), QRect(5, 760 - 90, 1100 - 10, 90));
}

void CameraFrameLayoutTest::aScreenChangeTogglesTheDevicePanel()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1100, 760);
    EnterCameraFrame(window);
    window.form()->buttonImage->click();
    QCOMPARE(PanelPages(window)->currentIndex(), 1);
    // The signal is emitted by hand with the geometry the screen already has, so the window reacts
    // to the signal itself and not to a new size.
    QScreen* screen = QGuiApplication::primaryScreen();
    // Not the device panel: the change opens it on the device page.
    emit screen->geometryChanged(screen->geometry());
    QCOMPARE(window.leftPanelState(), 3);
    QCOMPARE(PanelPages(window)->currentIndex(), 0);
    QVERIFY(window.form()->frameSetting->isVisible());
    QVERIFY(BottomBar(window)->isVisible());
    // 70 + 385 - 20 = 435, the place that a plain update gives with the panel open. After the
    // closing change below, the bar is at 70, the plain update's closed place.
    QCOMPARE(BottomBar(window)->x(), kLeft + kPanel - 20);
    // The device panel open: the change closes it.
    emit screen->geometryChanged(screen->geometry());
    QCOMPARE(window.leftPanelState(), 1);
    QVERIFY(window.form()->frameSetting->isHidden());
    QCOMPARE(BottomBar(window)->x(), kLeft);
}

void CameraFrameLayoutTest::fullScreenAndEscape()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1100, 760);
    EnterCameraFrame(window);
    window.form()->buttonDevice->click();
    QPushButton* fullScreenButton = BottomBar(window)->findChild<QPushButton*>("pushButton_fullscreen");
    QVERIFY(fullScreenButton);
    // Taken before full screen, so that the button's changed look and its return to normal can
    // both be compared with it.
    const QString normalLook = fullScreenButton->styleSheet();

    // Escape outside full screen does nothing.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.windowState(), Qt::WindowNoState);

    fullScreenButton->click();
    QTRY_COMPARE(window.windowState(), Qt::WindowFullScreen);
    // Entering full screen closes the open device panel and resets the state to 1, so no panel
    // button stays active behind the hidden column.
    QVERIFY(window.form()->frameSetting->isHidden());
    QCOMPARE(window.leftPanelState(), 1);
    QVERIFY(window.form()->widget_left->isHidden());
    QVERIFY(window.titleBar()->isHidden());
    QVERIFY(window.form()->frameTop->isHidden());
    // The final size can arrive after the state change, so the place is waited for. With the left
    // column hidden the bar keeps 5 px on each side.
    QTRY_COMPARE(BottomBar(window)->geometry(), QRect(5, window.height() - 90, window.width() - 10, 90));
    QVERIFY(fullScreenButton->styleSheet() != normalLook);

    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
    QVERIFY(window.form()->widget_left->isVisible());
    QVERIFY(window.titleBar()->isVisible());
    QVERIFY(window.form()->frameTop->isVisible());
    QVERIFY(BottomBar(window)->isVisible());
    QCOMPARE(fullScreenButton->styleSheet(), normalLook);
    QTRY_VERIFY(Events().contains("CAM_DEVICE_ESC_QUIT_FULLSCREEN"));
    // Escape was pressed twice, but the press outside full screen sends no event. The wait above
    // makes sure that the first record has arrived before it is counted.
    QCOMPARE(Events().count("CAM_DEVICE_ESC_QUIT_FULLSCREEN"), 1);
}

void CameraFrameLayoutTest::fullScreenIsOnlyForThePreviewPage()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    window.form()->buttonImage->click();
    // Leaves the preview page with the image panel still open, so the refused request can be told
    // apart from a real full screen.
    window.form()->stackedWidget_main->setCurrentWidget(window.form()->page_update);
    window.setFullScreen(true);
    QVERIFY(window.form()->frameSetting->isHidden());
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QVERIFY(window.form()->widget_left->isVisible());
    // The frame is hidden but the state stays 4, unlike a real change to full screen, which resets
    // it to 1.
    QCOMPARE(window.leftPanelState(), 4);
}

void CameraFrameLayoutTest::theBarHidesInFullScreenUntilTheMouseMoves()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    window.setFullScreen(true);
    QTRY_COMPARE(window.windowState(), Qt::WindowFullScreen);
    HXHomeBottomWidget* bar = BottomBar(window);
    // The window's own timer ticks too; a mouse move starts the count again.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.form()->page_home, &move);
    // The timeout is called directly instead of waiting for the timer. After a mouse move the
    // first call leaves the bar visible and the second hides it; further calls change nothing
    // until the mouse moves again.
    window.onFullTimeOut();
    QVERIFY(bar->isVisible());
    window.onFullTimeOut();
    QVERIFY(!bar->isVisible());
    window.onFullTimeOut();
    QVERIFY(!bar->isVisible());
    QCoreApplication::sendEvent(window.form()->page_home, &move);
    window.onFullTimeOut();
    QVERIFY(bar->isVisible());

    // The 5236 keeps the bar hidden.
    window.onFullTimeOut();
    window.onFullTimeOut();
    QVERIFY(!bar->isVisible());
    // 15 is the type number of the 5236. The same move and timeout that brought the bar back above
    // now leave it hidden.
    multiDevInf::GetInstance()->setDeviceType(15);
    QCoreApplication::sendEvent(window.form()->page_home, &move);
    window.onFullTimeOut();
    QVERIFY(!bar->isVisible());
    // The current model is kept in a shared instance, so it is set back before full screen ends.
    // Leaving full screen then shows the bar again, although it was hidden a moment ago.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    window.setFullScreen(false);
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
    QVERIFY(bar->isVisible());
}

void CameraFrameLayoutTest::displayButtonTogglesTheBottomPopUp()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    window.form()->buttonDevice->click();
    QWidget* popup = SidePanel(window)->bottomPopup();
    // The pop-up's first state is not assumed: the click only has to turn it into the opposite.
    const bool before = popup->isVisible();
    window.on_pushButton_display_clicked();
    QCOMPARE(popup->isVisible(), !before);
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
    QTRY_VERIFY(Events().contains("APP_HOME_CLICK_MORE"));
}

HX_QTEST_MAIN(CameraFrameLayoutTest)
#include "CameraFrameLayoutTest.moc"
