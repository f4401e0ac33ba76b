#include "Common/CoreLinks.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/MainWindowServices/MainWindowSignals.h"

#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <thread>
#include <vector>

using hxtest::FakeMainWindowServices;

namespace {

// Stand-ins for device pages: distinct addresses, never dereferenced.
std::shared_ptr<IHXDeviceView> PageAt(void* address)
{
    // The empty deleter matters: the address belongs to an array on the test's stack, so the last
    // shared_ptr must not try to free it.
    return std::shared_ptr<IHXDeviceView>(static_cast<IHXDeviceView*>(address), [](IHXDeviceView*) {});
}

// One row of the table behind queriesAnswerWhatTheTestSet: how to script an answer and how to ask
// for it. A query fits here only if it answers false by default and has no influence on the other
// rows.
struct Query {
    // Serves both as the data row's title and as the key for fake.count(), so it must be spelled
    // exactly as the fake records the call.
    const char* name;
    // Filled from pointers to member functions; std::function takes the fake as its first argument
    // and calls the member on it.
    std::function<void(FakeMainWindowServices&, bool)> answer;
    std::function<bool(IMainWindowServices&)> ask;
};

const std::vector<Query>& Queries()
{
    // Built once on first use, so references into it stay valid and the test can tell rows apart
    // by address. The camera check has no row because it starts out true.
    static const std::vector<Query> queries = {
        {"isControlCenterShown", &FakeMainWindowServices::answerControlCenterShown,
         [](IMainWindowServices& w) { return w.isControlCenterShown(); }},
        {"IsInMainFrame", &FakeMainWindowServices::answerInMainFrame,
         [](IMainWindowServices& w) { return w.IsInMainFrame(); }},
        {"isSolutionPageShown", &FakeMainWindowServices::answerSolutionPageShown,
         [](IMainWindowServices& w) { return w.isSolutionPageShown(); }},
        {"guidePageIsShow", &FakeMainWindowServices::answerGuidePageShown,
         [](IMainWindowServices& w) { return w.guidePageIsShow(); }},
        {"isGestureEnabled", &FakeMainWindowServices::answerGestureEnabled,
         [](IMainWindowServices& w) { return w.isGestureEnabled(); }},
    };
    return queries;
}

} // namespace

// Qt Test runs the private slots in declared order, and a slot ending in _data supplies the rows
// for its namesake.
class MainWindowServicesTest : public QObject {
    Q_OBJECT
private slots:
    void theCorePointerHoldsTheInstalledFakeUntilItGoes();
    void everyOperationIsRecordedInOrderWithItsArguments();
    void queriesAnswerWhatTheTestSet_data();
    void queriesAnswerWhatTheTestSet();
    void theCameraCheckFlagKeepsWhatWasSet();
    void theGestureFlagKeepsWhatWasSet();
    void deviceViewsComeBackInOrderAsACopy();
    void topWindowIsTheMainWindowOnlyWhileItIsVisible();
    void theMaskListsTheWidgetsStillOnIt();
    void legacyDialogSignalsReachTheirListenersWhileTheWindowLives();
    void callsFromSeveralThreadsAreAllKept();
};

void MainWindowServicesTest::theCorePointerHoldsTheInstalledFakeUntilItGoes()
{
    QVERIFY(!CoreLinks::MainWindow());
    {
        FakeMainWindowServices first;
        // Building a fake does not publish it; only install() does.
        QVERIFY(!CoreLinks::MainWindow());
        first.install();
        // QCOMPARE needs both sides to have the same type, hence the cast to the interface.
        QCOMPARE(CoreLinks::MainWindow(), static_cast<IMainWindowServices*>(&first));
        CoreLinks::MainWindow()->setGlobalPage(4);
        QCOMPARE(first.argsOf("setGlobalPage"), QList<QVariantList>{{4}});

        auto second = std::make_unique<FakeMainWindowServices>();
        second->install();
        QCOMPARE(CoreLinks::MainWindow(), static_cast<IMainWindowServices*>(second.get()));
        {
            // A fake that is no longer installed leaves the installed one in place.
            FakeMainWindowServices replaced;
            replaced.install();
            // Installing second again makes replaced a former holder, so its destructor at the end
            // of this scope must leave the pointer alone.
            second->install();
        }
        QCOMPARE(CoreLinks::MainWindow(), static_cast<IMainWindowServices*>(second.get()));
        second.reset();
        // The pointer goes to null and does not fall back to first, although first was installed
        // earlier and is still alive.
        QVERIFY(!CoreLinks::MainWindow());
        // Installed once more so that the end of the scope also checks a fake that is still
        // installed when it is destroyed.
        first.install();
    }
    QVERIFY(!CoreLinks::MainWindow());
}

void MainWindowServicesTest::everyOperationIsRecordedInOrderWithItsArguments()
{
    FakeMainWindowServices fake;
    IMainWindowServices& window = fake;
    QWidget panel;

    // setTitleBarCtrlEnabled comes early with false and again at the end with true, so that
    // argsOf() below has two separated calls to gather.
    window.onInit();
    window.showWindow();
    window.checkInvReviewAndNotif();
    window.queryInvitePopUp();
    window.reportPopState(17, "common_popup_image_event");
    window.setTitleBarCtrlEnabled(false);
    window.setGlobalPage(1);
    window.setFullScreen(true);
    window.requestDeviceSwitch();
    window.showNetworkConfigPage();
    window.updateDeviceViewsActivity();
    window.startCameraPreview();
    window.updateDeviceButtons();
    window.selectSpeakerphone5110();
    window.showMask(&panel, true);
    window.hidMask(&panel);
    window.setCameraCheckEnabled(false);
    window.getDeviceViews();
    window.disableGestures();
    window.switchWheelConfirm();
    window.showUpgradeTip("Upgrade soon");
    window.setTitleBarCtrlEnabled(true);

    // Must follow the calls above one for one. Arguments are compared as QVariants, so text is
    // given as QString and widgets as QWidget* to match the stored types.
    const QList<FakeMainWindowServices::Call> expected = {
        {"onInit", {}},
        {"showWindow", {}},
        {"checkInvReviewAndNotif", {}},
        {"queryInvitePopUp", {}},
        {"reportPopState", {17, QString("common_popup_image_event")}},
        {"setTitleBarCtrlEnabled", {false}},
        {"setGlobalPage", {1}},
        {"setFullScreen", {true}},
        {"requestDeviceSwitch", {}},
        {"showNetworkConfigPage", {}},
        {"updateDeviceViewsActivity", {}},
        {"startCameraPreview", {}},
        {"updateDeviceButtons", {}},
        {"selectSpeakerphone5110", {}},
        {"showMask", {QVariant::fromValue<QWidget*>(&panel), true}},
        {"hidMask", {QVariant::fromValue<QWidget*>(&panel)}},
        {"setCameraCheckEnabled", {false}},
        {"getDeviceViews", {}},
        {"disableGestures", {}},
        {"switchWheelConfirm", {}},
        {"showUpgradeTip", {QString("Upgrade soon")}},
        {"setTitleBarCtrlEnabled", {true}},
    };
    const QList<FakeMainWindowServices::Call> calls = fake.calls();
    // The size is checked first because a failed QCOMPARE leaves the function, which keeps the
    // loop from indexing past the end of either list.
    QCOMPARE(calls.size(), expected.size());
    for (int i = 0; i < calls.size(); ++i) {
        QCOMPARE(calls[i].name, expected[i].name);
        QCOMPARE(calls[i].args, expected[i].args);
    }
    QCOMPARE(fake.argsOf("setTitleBarCtrlEnabled"), (QList<QVariantList>{{false}, {true}}));
    QCOMPARE(fake.count("setGlobalPage"), 1);
    // A name that was not recorded counts as zero, and the recorded setFullScreen must not be
    // taken for it.
    QCOMPARE(fake.count("setFullScreenMode"), 0);

    fake.clearCalls();
    QVERIFY(fake.calls().isEmpty());
    window.setGlobalPage(0);
    QCOMPARE(fake.callNames(), QStringList{"setGlobalPage"});
}

void MainWindowServicesTest::queriesAnswerWhatTheTestSet_data()
{
    // Only the index travels through the data table; an int needs no meta-type registration,
    // unlike a Query.
    QTest::addColumn<int>("query");
    for (int i = 0; i < int(Queries().size()); ++i)
        QTest::newRow(Queries()[i].name) << i;
}

void MainWindowServicesTest::queriesAnswerWhatTheTestSet()
{
    QFETCH(int, query);
    const Query& q = Queries()[query];
    FakeMainWindowServices fake;

    QCOMPARE(q.ask(fake), false);
    q.answer(fake, true);
    QCOMPARE(q.ask(fake), true);
    // The other queries keep their own answers.
    for (const Query& other : Queries())
        if (&other != &q)
            QCOMPARE(other.ask(fake), false);
    q.answer(fake, false);
    QCOMPARE(q.ask(fake), false);
    QCOMPARE(fake.count(q.name), 3);
    // q was asked three times and the others once each: with five rows that is 3 + 5 - 1 = 7.
    // Scripting an answer therefore leaves no record.
    QCOMPARE(fake.calls().size(), 3 + int(Queries().size()) - 1);
}

void MainWindowServicesTest::theCameraCheckFlagKeepsWhatWasSet()
{
    FakeMainWindowServices fake;
    IMainWindowServices& window = fake;
    QVERIFY(window.isCameraCheckEnabled());
    window.setCameraCheckEnabled(false);
    QVERIFY(!window.isCameraCheckEnabled());
    // Writes the same flag as setCameraCheckEnabled but is not recorded, which is why four names
    // are expected below, not five.
    fake.answerCameraCheckEnabled(true);
    QVERIFY(window.isCameraCheckEnabled());
    QCOMPARE(fake.callNames(), (QStringList{"isCameraCheckEnabled", "setCameraCheckEnabled",
                                            "isCameraCheckEnabled", "isCameraCheckEnabled"}));
    QCOMPARE(fake.argsOf("setCameraCheckEnabled"), QList<QVariantList>{{false}});
}

void MainWindowServicesTest::theGestureFlagKeepsWhatWasSet()
{
    FakeMainWindowServices fake;
    IMainWindowServices& window = fake;
    QVERIFY(!window.isGestureEnabled());
    window.setGestureEnabled(true);
    QVERIFY(window.isGestureEnabled());
    // The scripted answer and the setter share one flag, so whichever came last decides; only the
    // setter's call shows up in argsOf().
    fake.answerGestureEnabled(false);
    QVERIFY(!window.isGestureEnabled());
    QCOMPARE(fake.argsOf("setGestureEnabled"), QList<QVariantList>{{true}});
}

void MainWindowServicesTest::deviceViewsComeBackInOrderAsACopy()
{
    FakeMainWindowServices fake;
    IMainWindowServices& window = fake;
    QVERIFY(window.getDeviceViews().isEmpty());

    int pages[3];
    // The order 2, 0, 1 differs from the address order, so a list sorted by pointer would be
    // noticed.
    fake.answerDeviceViews({PageAt(&pages[2]), PageAt(&pages[0]), PageAt(&pages[1])});
    QList<std::shared_ptr<IHXDeviceView>> views = window.getDeviceViews();
    QCOMPARE(views.size(), 3);
    QCOMPARE(static_cast<void*>(views[0].get()), static_cast<void*>(&pages[2]));
    QCOMPARE(static_cast<void*>(views[1].get()), static_cast<void*>(&pages[0]));
    QCOMPARE(static_cast<void*>(views[2].get()), static_cast<void*>(&pages[1]));
    // Emptying the returned list must not reach the list kept by the fake.
    views.clear();
    QCOMPARE(window.getDeviceViews().size(), 3);
}

void MainWindowServicesTest::topWindowIsTheMainWindowOnlyWhileItIsVisible()
{
    auto fake = std::make_unique<FakeMainWindowServices>();
    IMainWindowServices& window = *fake;
    QWidget* main = window.mainWidget();
    QWidget* selection = window.deviceSelectionWidget();
    QVERIFY(main && selection && main != selection);
    QVERIFY(main->isWindow() && selection->isWindow() && !main->isVisible());

    // While the main widget is hidden, the device selection widget stands in as the top window.
    QCOMPARE(window.topWindow(), selection);
    main->show();
    // Showing a window completes through the event loop, so the test waits before it asks again.
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(window.topWindow(), main);
    main->hide();
    QCOMPARE(window.topWindow(), selection);

    // Dialogs parented on either widget go with the fake, so nothing outlives a test.
    QPointer<QWidget> onSelection = new QWidget(window.topWindow(), Qt::Dialog);
    // The main widget is hidden again, so the dialog above went to the selection widget and this
    // one covers the other parent. Each QPointer turns null when its dialog is deleted.
    QPointer<QWidget> onMain = new QWidget(window.mainWidget(), Qt::Dialog);
    fake.reset();
    QVERIFY(!onMain && !onSelection);
}

void MainWindowServicesTest::theMaskListsTheWidgetsStillOnIt()
{
    FakeMainWindowServices fake;
    IMainWindowServices& window = fake;
    QWidget spinner;
    // On the heap and without a parent, because the test deletes it while it is still on the mask.
    auto* indicator = new QWidget;

    window.showMask(&spinner, true);
    window.showMask(indicator, false);
    // A widget shown twice is neither listed twice nor moved to the end.
    window.showMask(&spinner, true);
    QCOMPARE(fake.widgetsOnMask(), (QList<QWidget*>{&spinner, indicator}));
    // One hidMask is enough although spinner was shown twice; the mask does not count its
    // requests.
    window.hidMask(&spinner);
    QCOMPARE(fake.widgetsOnMask(), QList<QWidget*>{indicator});
    delete indicator;
    QVERIFY(fake.widgetsOnMask().isEmpty());
    // Null is accepted and still recorded, which makes this the second hidMask call.
    window.hidMask(nullptr);
    // The indicator is already deleted; its pointer is only compared as an address here.
    QCOMPARE(fake.argsOf("showMask").value(1),
             (QVariantList{QVariant::fromValue<QWidget*>(indicator), false}));
    QCOMPARE(fake.count("hidMask"), 2);
}

void MainWindowServicesTest::legacyDialogSignalsReachTheirListenersWhileTheWindowLives()
{
    auto fake = std::make_unique<FakeMainWindowServices>();
    fake->install();
    QPointer<MainWindowSignals> windowSignals = CoreLinks::MainWindow()->windowSignals();
    QVERIFY(windowSignals);
    QCOMPARE(fake->windowSignals(), windowSignals.data());

    QSignalSpy closes(windowSignals.data(), &MainWindowSignals::s_close);
    int notInRecovery = 0;
    QObject dialog;
    // The queued connection delivers through the event loop, so the counter is still 0 right after
    // the emit and reaches 1 only when QTRY_COMPARE runs the loop. The dialog is the context
    // object and ends the connection when it goes.
    QObject::connect(windowSignals.data(), &MainWindowSignals::sigNotInRecovery, &dialog,
                     [&] { ++notInRecovery; }, Qt::QueuedConnection);

    fake->emitClose();
    QCOMPARE(closes.count(), 1);
    fake->emitNotInRecovery();
    QCOMPARE(notInRecovery, 0);
    QTRY_COMPARE(notInRecovery, 1);
    QCOMPARE(closes.count(), 1);

    fake.reset();
    // The signals object belongs to the window, so it must die with the fake.
    QVERIFY(!windowSignals);
    QVERIFY(!CoreLinks::MainWindow());
}

void MainWindowServicesTest::callsFromSeveralThreadsAreAllKept()
{
    FakeMainWindowServices fake;
    IMainWindowServices& window = fake;
    constexpr int kThreads = 4;
    constexpr int kCallsPerThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < kCallsPerThread; ++i) {
                // The answers are dropped on purpose: the workers read while the test's thread
                // writes the camera flag, and only the number of records is checked.
                window.getDeviceViews();
                window.isCameraCheckEnabled();
            }
        });
    for (int i = 0; i < kCallsPerThread; ++i)
        window.setCameraCheckEnabled(i % 2 == 0);
    // Joining comes before the first check, because a failed QCOMPARE would return and destroy
    // threads that are still joinable, which ends the process.
    for (std::thread& worker : workers)
        worker.join();
    QCOMPARE(fake.count("getDeviceViews"), kThreads * kCallsPerThread);
    QCOMPARE(fake.count("isCameraCheckEnabled"), kThreads * kCallsPerThread);
    QCOMPARE(fake.count("setCameraCheckEnabled"), kCallsPerThread);
    // Two calls from each of 4 workers plus one from the test's thread, 500 times over: (2 * 4 +
    // 1) * 500 = 4500.
    QCOMPARE(fake.calls().size(), (2 * kThreads + 1) * kCallsPerThread);
}

HX_QTEST_MAIN(MainWindowServicesTest)
#include "MainWindowServicesTest.moc"
