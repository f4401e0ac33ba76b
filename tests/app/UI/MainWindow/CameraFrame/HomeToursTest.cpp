// The main window's guided tours over the real window and the real overlay: when the overlay is
// made, where each page points and what the window opens for it, the firmware page during a
// repair, the device-info answer held until the tour ends, the re-anchor after the sign-in
// dialog and the 5236 camera's mini-mode tour.

#include "CameraFrameFixture.h"

#include "Camera/QCameraSettingSyn.h"
#include "Common/CUtility.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "HXViews/GuideViews/BaseAppGuideViews.h"
#include "UI/MainWindow/QTitleBar.h"
#include "UI/Account/hxLogin.h"

#include "hxtest/QtTestMain.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>

#include <functional>

using cameraframe::EnterCameraFrame;
using cameraframe::SidePanel;
using uitest::WindowRig;

namespace {

// Upper limit for the polling waits, not a fixed delay: a wait returns as soon as its condition
// holds. It has to stay well above the tour's 500 ms start and the 200 ms re-anchor after sign-in.
constexpr int kWaitMs = 3000;

using Target = std::function<QPoint(HXHomeWindow&)>;
using Check = std::function<bool(HXHomeWindow&)>;

// Each true means "do not show this tour again". The tests call this before they build the window,
// because the settings are read when the window decides which tour to make.
void SetDismissed(bool home, bool device, bool miniMode)
{
    AppConfig::SetDontShowNoDevConGuidview(home);
    AppConfig::SetDontShowDevConGuidview(device);
    AppConfig::SetDontShowMiniModeGuidview(miniMode);
}

// Reads the first two signal arguments as global x and y. With no signal it returns (-1, -1), so a
// comparison with a real target fails cleanly instead of indexing an empty list.
QPoint LastTarget(const QSignalSpy& moves)
{
    return moves.isEmpty() ? QPoint(-1, -1) : QPoint(moves.last().at(0).toInt(), moves.last().at(1).toInt());
}

// The window with an overlay of the given tour started (the tour's own 500 ms start).
AppGuideViews* StartTour(HXHomeWindow& window)
{
    // The overlay can be read straight after this call, but its type stays NoTour until the
    // delayed start. The wait below runs the event loop so that the start can happen.
    window.guidePageDisplay(false);
    AppGuideViews* guide = window.guideOverlay();
    // Gives null both when no overlay was made and when no tour started within the limit, so
    // callers must check the result before they use it.
    if (!guide || !QTest::qWaitFor([guide] { return guide->GetGuideType() != AppGuideViews::NoTour; }, kWaitMs))
        return nullptr;
    return guide;
}

} // namespace

// QFETCH and addColumn need these std::function types known to the meta-type system. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Check)

class HomeToursTest : public QObject, private cameraframe::CloudFixture {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        StartCloud();
        // The tests set the dismissed flags before they build a rig, so the rig has to leave those
        // settings as it finds them.
        WindowRig::keepTourSettings(true);
    }
    // Runs before each test function and each data row. The dismissed flags and the recovery flag
    // outlive the window, so a test that stops halfway would otherwise pass its state on to the
    // next one.
    void init()
    {
        QVERIFY(Cloud().Clear());
        SetDismissed(false, false, false);
        CUtility::GetInstance()->setRecovery(false);
    }

    void theDismissedSettingsDecideTheTour_data();
    void theDismissedSettingsDecideTheTour();
    void aHiddenOverlayShowsWithADeviceOrWhenForced();
    void eachPagePointsAtItsControl_data();
    void eachPagePointsAtItsControl();
    void theFirmwarePageHidesDuringARepair();
    void theDeviceInfoAnswerWaitsForTheTourEnd();
    void closingTheSignInDialogReanchorsTheHomeTour();
    void the5236GetsTheMiniModeTour();
};

void HomeToursTest::theDismissedSettingsDecideTheTour_data()
{
    QTest::addColumn<bool>("homeDismissed");
    QTest::addColumn<bool>("deviceDismissed");
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("tour");
    // The visibility once the tour has started, not at creation: a new overlay is expected to be
    // hidden in either case.
    QTest::addColumn<bool>("shown");
    // The rig's "popLogin" 1: the sign-in prompt was shown, so the home tour shows at once.
    QTest::newRow("none dismissed: home tour") << false << false << true << int(AppGuideViews::HomeTour) << true;
    // The device tour waits hidden for a device page.
    QTest::newRow("home dismissed: device tour") << true << false << true << int(AppGuideViews::DeviceTour) << false;
    QTest::newRow("device dismissed: home tour") << false << true << true << int(AppGuideViews::HomeTour) << true;
    // The last two values are not read in this row, because the test returns once it has seen that
    // no overlay exists.
    QTest::newRow("both dismissed: none") << true << true << false << int(AppGuideViews::NoTour) << false;
}

void HomeToursTest::theDismissedSettingsDecideTheTour()
{
    QFETCH(bool, homeDismissed);
    QFETCH(bool, deviceDismissed);
    QFETCH(bool, made);
    QFETCH(int, tour);
    QFETCH(bool, shown);
    SetDismissed(homeDismissed, deviceDismissed, false);
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    // The control centre's first show.
    emit window.controlCenter()->controlCenterViewShow(false);
    AppGuideViews* guide = window.guideOverlay();
    QCOMPARE(guide != nullptr, made);
    QCOMPARE(window.findChildren<AppGuideViews*>().size(), made ? 1 : 0);
    if (!made)
        return;
    QCOMPARE(guide->parentWidget(), &window);
    // These two checks must come before the wait: nothing has run the event loop yet, so the
    // overlay exists but its delayed start has not happened.
    QVERIFY(guide->isHidden());
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::NoTour));
    QTRY_COMPARE_WITH_TIMEOUT(guide->GetGuideType(), tour, kWaitMs);
    // Checked without a wait of its own, so the visibility has to be settled by the time the tour
    // type changes.
    QCOMPARE(!guide->isHidden(), shown);
    // At most one overlay: a second show of the control centre makes none.
    emit window.controlCenter()->controlCenterViewShow(false);
    QCOMPARE(window.findChildren<AppGuideViews*>().size(), 1);
}

void HomeToursTest::aHiddenOverlayShowsWithADeviceOrWhenForced()
{
    // With only the home tour dismissed the device tour starts, and it starts hidden, which gives
    // the test a hidden overlay to work on.
    SetDismissed(true, false, false);
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    AppGuideViews* guide = StartTour(window);
    QVERIFY(guide);
    QVERIFY(guide->isHidden());
    // No device to choose: a plain request leaves it hidden; a forced one (device page shown) not.
    window.guidePageDisplay(false);
    QVERIFY(guide->isHidden());
    emit window.controlCenter()->controlCenterViewShow(true);
    QVERIFY(!guide->isHidden());
    QCOMPARE(guide->GetAnchorLayout(), int(AppGuideViews::DevicePagesLayout));
    // A catalogue device chosen: the tour's firmware page points into the camera frame.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    QCOMPARE(guide->GetAnchorLayout(), int(AppGuideViews::CameraHomeLayout));
    // Hidden by hand so that the next check proves deviceViewsShow() brings the overlay back, now
    // that a device is chosen.
    guide->hide();
    window.deviceViewsShow();
    QVERIFY(!guide->isHidden());
}

void HomeToursTest::eachPagePointsAtItsControl_data()
{
    // Used twice: as the tour type the overlay must have, and as the page state passed to the
    // window. 0 is the home tour and 1 the device tour.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("cameraFrame");
    // Targets and checks are functions because no window exists yet while the rows are built. They
    // are called with the row's own window after the page switch.
    QTest::addColumn<Target>("target");
    QTest::addColumn<Check>("opened");
    QTest::addColumn<int>("side");

    // The inner lambda copies the button type, since it is called long after this helper has
    // returned.
    const auto button = [](btnCtrl_type type) {
        return Target([type](HXHomeWindow& w) { return w.titleBar()->buttonGlobalPos(type); });
    };
    const Check nothing = [](HXHomeWindow&) { return true; };
    QTest::newRow("home 1: messages") << 0 << 1 << false << button(btnCtrl_message)
                                      << Check([](HXHomeWindow& w) { return !w.controlCenter()->IsSolutionPageShown(); })
                                      << int(AppGuideViews::TopLeft);
    QTest::newRow("home 2: help, opened") << 0 << 2 << false << button(btnCtrl_help)
                                          << Check([](HXHomeWindow& w) {
                                                 return w.form()->stackedWidgetGlobal->currentIndex() == 3;
                                             })
                                          << int(AppGuideViews::TopLeft);
    QTest::newRow("home 3: solutions, opened")
        << 0 << 3 << false
        << Target([](HXHomeWindow& w) { return w.controlCenter()->GetSolutionButtonPos(); })
        << Check([](HXHomeWindow& w) { return w.controlCenter()->IsSolutionPageShown(); })
        << int(AppGuideViews::LeftMiddle);
    QTest::newRow("device 1: device switch") << 1 << 1 << false << button(btnCtrl_deviceSwitch)
                                             << Check([](HXHomeWindow& w) { return w.form()->frameSetting->isHidden(); })
                                             << int(AppGuideViews::TopLeft);
    QTest::newRow("device 2: firmware info of the device pages")
        << 1 << 2 << false
        << Target([](HXHomeWindow& w) { return w.controlCenter()->GetFirmwareInfoButtonPos(); }) << nothing
        << int(AppGuideViews::TopMiddle);
    // The same page 2 as the row above with another target: the anchor layout, set from the
    // cameraFrame column, decides between the device pages and the camera frame.
    QTest::newRow("device 2: the camera frame's update button")
        << 1 << 2 << true << Target([](HXHomeWindow& w) { return SidePanel(w)->updateButtonGlobalPos(); })
        << Check([](HXHomeWindow& w) { return w.form()->frameSetting->isVisible(); })
        << int(AppGuideViews::LeftMiddle);
    QTest::newRow("device 3: mini mode") << 1 << 3 << false << button(btnCtrl_miniMode) << nothing
                                         << int(AppGuideViews::TopLeft);
    // This target is a fixed offset from the window's top left corner, not a widget's position.
    // With that corner at (40, 30) on screen the expected point is (142, 201).
    QTest::newRow("device 4: the settings tabs")
        << 1 << 4 << true
        << Target([](HXHomeWindow& w) { return w.mapToGlobal(QPoint(0, 0)) + QPoint(102, 171); }) << nothing
        << int(AppGuideViews::LeftMiddle);
    // The side of the first page stays.
    QTest::newRow("home, unknown page") << 0 << 9 << false << Target([](HXHomeWindow&) { return QPoint(0, 0); })
                                        << nothing << int(AppGuideViews::TopLeft);
}

void HomeToursTest::eachPagePointsAtItsControl()
{
    QFETCH(int, state);
    QFETCH(int, page);
    QFETCH(bool, cameraFrame);
    QFETCH(Target, target);
    QFETCH(Check, opened);
    QFETCH(int, side);
    // Dismisses the home tour for device rows only, so that the start picks the wanted tour: state
    // 1 gives (true, false, false), which leads to the device tour.
    SetDismissed(state == AppGuideViews::DeviceTour, false, false);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // Moved off the screen's origin, so that a target wrongly given in window coordinates would
    // differ from the global one.
    window.move(40, 30);
    if (cameraFrame)
        EnterCameraFrame(window);
    AppGuideViews* guide = StartTour(window);
    QVERIFY(guide);
    QCOMPARE(guide->GetGuideType(), state);
    guide->SetAnchorLayout(cameraFrame ? AppGuideViews::CameraHomeLayout : AppGuideViews::DevicePagesLayout);
    // The settings tabs and the mini mode are pages of the camera tour.
    if (state == AppGuideViews::DeviceTour && page >= 3)
        guide->SetCameraGuide(true);
    // Make the page current in the bubble, as its buttons would.
    while (guide->bubble()->GetCurrentPageType() != page && guide->bubble()->GetCurrentPage() < 4 && page < 5)
        guide->bubble()->nextBtnClick();
    // Made after the bubble's clicks, because those emit moves too. Only the move of the direct
    // call below is counted.
    QSignalSpy moves(&window, &HXHomeWindow::sigMoveGuideWidge);
    window.guideSwitchPage(page, static_cast<AppGuideViews::PageState>(state), false);
    QCOMPARE(moves.size(), 1);
    // Worked out after the switch, which may have opened the page the control sits on. A visible
    // ring is expected 8 pixels up and left of this point: for (142, 201) its corner is at (134,
    // 193).
    const QPoint expected = target(window);
    QCOMPARE(LastTarget(moves), expected);
    QVERIFY(opened(window));
    QCOMPARE(guide->BubbleDirection(), side);
    // The overlay places its ring in its own coordinates.
    if (!guide->Ring()->isHidden())
        QCOMPARE(guide->mapToGlobal(guide->Ring()->pos()), expected - QPoint(8, 8));
    if (state == AppGuideViews::DeviceTour && page == 4)
        QVERIFY(!guide->SettingsTabFrame()->isHidden());
}

// Switches to page 2 twice, with the recovery flag on and then off. The flag is read at each
// switch, so the tour can go on once the repair is over.
void HomeToursTest::theFirmwarePageHidesDuringARepair()
{
    SetDismissed(true, false, false);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    AppGuideViews* guide = StartTour(window);
    QVERIFY(guide);
    guide->SetAnchorLayout(AppGuideViews::CameraHomeLayout);
    // The device tour starts hidden. Showing it first means the closed state checked below comes
    // from the page switch and not from the start.
    guide->show();
    CUtility::GetInstance()->setRecovery(true);
    QSignalSpy moves(&window, &HXHomeWindow::sigMoveGuideWidge);
    window.guideSwitchPage(2, AppGuideViews::DeviceTour, false);
    QVERIFY(moves.isEmpty());
    QVERIFY(guide->IsGuideClosed());
    QVERIFY(guide->bubble()->isHidden());
    // Repaired: the same page points at the update button again.
    CUtility::GetInstance()->setRecovery(false);
    window.guideSwitchPage(2, AppGuideViews::DeviceTour, false);
    // The spy was still empty after the first switch, so without a new signal this would compare
    // (-1, -1) and fail.
    QCOMPARE(LastTarget(moves), SidePanel(window)->updateButtonGlobalPos());
}

void HomeToursTest::theDeviceInfoAnswerWaitsForTheTourEnd()
{
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    AppGuideViews* guide = StartTour(window);
    QVERIFY(guide);
    emit worker->s_FingetDeviceSNandVer("tag-1", "SN-EARLY", "1.0");
    emit worker->s_FingetDeviceSNandVer("tag-2", "SN-TOUR", "2.0");
    // Neither answer may reach the window while the overlay exists; the second one replaces the
    // first as the answer being held.
    QCOMPARE(window.deviceSerialNumber(), QString());
    QSignalSpy reset(&window, &HXHomeWindow::resetCurDevViewsState);
    // Deleting the overlay stands for the end of the tour. Nothing waits afterwards, so the window
    // must drop its pointer, emit the reset and apply the held answer before delete returns.
    delete guide;
    QCOMPARE(window.guideOverlay(), nullptr);
    QCOMPARE(reset.size(), 1);
    // The last answer, once.
    QCOMPARE(window.deviceSerialNumber(), QString("SN-TOUR"));
    QCOMPARE(window.deviceFirmwareVersion(), QString("2.0"));
    QString stored;
    // The serial number is also written to the user's settings file, so the held answer has to
    // arrive there as well.
    CUtility::readUserValue("user.ini", "deviceSn", stored);
    QCOMPARE(stored, QString("SN-TOUR"));
    // Without a tour an answer is taken at once; a later tour's end does not repeat it.
    emit worker->s_FingetDeviceSNandVer("tag-3", "SN-AFTER", "3.0");
    QCOMPARE(window.deviceSerialNumber(), QString("SN-AFTER"));
    // Set again so that a second tour can start whatever the first one stored.
    SetDismissed(false, false, false);
    guide = StartTour(window);
    QVERIFY(guide);
    // Calls the window's handler directly while a tour runs. After the delete the serial number
    // must be this one, so neither SN-TOUR nor SN-AFTER may be replayed over it.
    window.loadDeviceInfoFin("tag-4", "SN-OTHER", "4.0");
    delete guide;
    QCOMPARE(window.deviceSerialNumber(), QString("SN-OTHER"));
}

void HomeToursTest::closingTheSignInDialogReanchorsTheHomeTour()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    AppGuideViews* guide = StartTour(window);
    QVERIFY(guide);
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::HomeTour));
    // Hidden so that the later visibility check proves the overlay was shown again by the dialog's
    // closing.
    guide->hide();
    QSignalSpy moves(&window, &HXHomeWindow::sigMoveGuideWidge);
    emit hxLogin::GetInstance()->sigCloseEvent();
    // 200 ms later, not at once.
    QVERIFY(moves.isEmpty());
    QVERIFY(guide->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(moves.size(), 1, kWaitMs);
    QCOMPARE(LastTarget(moves), window.titleBar()->buttonGlobalPos(btnCtrl_message));
    QVERIFY(!guide->isHidden());
    // The device tour re-anchors but is not shown by it.
    guide->onCloseClick();
    // Closing the home tour keeps the same overlay and moves it on to the device tour, which is
    // not dismissed here, so the pointer stays valid.
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::DeviceTour));
    guide->hide();
    // Without this the first move would satisfy the next wait at once, and the hidden check would
    // run before the delayed re-anchor.
    moves.clear();
    emit hxLogin::GetInstance()->sigCloseEvent();
    QTRY_COMPARE_WITH_TIMEOUT(moves.size(), 1, kWaitMs);
    QVERIFY(guide->isHidden());
}

void HomeToursTest::the5236GetsTheMiniModeTour()
{
    // Both main tours are dismissed, so an overlay seen in this test can only come from the
    // mini-mode tour.
    SetDismissed(true, true, false);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QSignalSpy moves(&window, &HXHomeWindow::sigMoveGuideWidge);
    // Another camera: no mini-mode tour.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    emit window.controlCenter()->controlCenterViewShow(true);
    QCOMPARE(window.guideOverlay(), nullptr);

    multiDevInf::GetInstance()->setOnline(DEVICE_5236, true);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5236);
    emit window.controlCenter()->controlCenterViewShow(true);
    AppGuideViews* guide = window.guideOverlay();
    QVERIFY(guide);
    QVERIFY(guide->IsCameraMiniGuide());
    QVERIFY(!guide->isHidden());
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::DeviceTour));
    // Page types are not positions in the tour: this one begins with type 4, the settings tabs,
    // and the next click leads to the mini-mode button, which is type 3 in the rows above.
    QCOMPARE(guide->bubble()->GetCurrentPageType(), 4);
    QCOMPARE(LastTarget(moves), window.mapToGlobal(QPoint(0, 0)) + QPoint(102, 171));
    guide->bubble()->nextBtnClick();
    QCOMPARE(LastTarget(moves), window.titleBar()->buttonGlobalPos(btnCtrl_miniMode));
    // Done: the tour is remembered and the window forgets the overlay.
    QSignalSpy reset(&window, &HXHomeWindow::resetCurDevViewsState);
    // A click on the last page ends the tour. The overlay may go away only later in the event
    // loop, hence the polling.
    guide->bubble()->nextBtnClick();
    QTRY_COMPARE_WITH_TIMEOUT(window.guideOverlay(), nullptr, kWaitMs);
    QCOMPARE(reset.size(), 1);
    QVERIFY(AppConfig::GetDontShowMiniModeGuidview());
    // The same signal made an overlay for this camera earlier; now the stored setting prevents it.
    emit window.controlCenter()->controlCenterViewShow(true);
    QCOMPARE(window.guideOverlay(), nullptr);
}

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
HX_QTEST_MAIN(HomeToursTest)
#include "HomeToursTest.moc"
