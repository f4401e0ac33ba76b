// The control centre over the real view manager and device manager (the shell's rig: a hot-plug
// monitor fed by the test, the emulated 5120 speakerphone), with test pages where a page must
// count its hooks: the sidebar's rules, the page reports, the device-connected filter, the mini
// window's exit and the capture engine's log.

#include "ShellDeviceFactory.h"
#include "ShellTestPages.h"
#include "ShellTestSupport.h"
#include "ViewManagerRig.h"

#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "Camera/CameraLog.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "Controls/HXNotifyButton.h"
#include "HXViews/CoreViews/ASRViews/AsrView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionMainView.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/CameraDevice5236.h>
#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <spdlog/sinks/ringbuffer_sink.h>

#include <QSignalSpy>
#include <QtTest>

#include <initializer_list>
#include <map>
#include <string>

using namespace shelltest;

namespace {

// A page that records the camera lists it is handed.
class MiniListPage : public TestDeviceView {
    Q_OBJECT
public:
    using TestDeviceView::TestDeviceView;
    // Both lists grow by one entry per call, so the same index in lists and switches belongs to
    // the same report.
    void UpdateMiniDeviceList(QList<std::shared_ptr<IHXDevice>> devices, bool switchToMini) override
    {
        lists.append(devices);
        switches.append(switchToMini);
    }
    QList<QList<std::shared_ptr<IHXDevice>>> lists;
    QList<bool> switches;
};

// Builds a page over a scripted device; Page("A6154", "E33") gives the name "Helmix A6154", the
// serial "E33" and the id "id-E33". The type does not follow from the code: it stays Headset6150
// unless the caller passes another, so a camera test has to hand over Camera5236 as well as
// "A5236".
std::shared_ptr<MiniListPage> Page(const QString& code, const QString& sn, int type = HXDeviceType::Headset6150)
{
    auto device = std::make_shared<ScriptedDevice>(static_cast<HXDeviceType::DeviceType>(type), "Helmix " + code.toStdString(),
                                                   code.toStdString(), sn.toStdString());
    device->SetDeviceId("id-" + sn.toStdString());
    return IHXDeviceView::Create<MiniListPage>(device, IHXDeviceView::OrdinaryView);
}

// Makes the entry a test saves through AppConfig, so that a device counts as connected at some
// earlier time without any page for it.
HXDeviceInfo Record(const QString& code, const QString& sn)
{
    HXDeviceInfo info;
    info.Name = "Helmix " + code;
    info.ProductCode = code;
    info.SN = sn;
    info.FWVersion = "1.0.0";
    return info;
}

// Goes over the global bus, as in the running program. Tests let the event loop turn before they
// look at the result, because the report need not have arrived when this returns.
void PublishDetected(const char* productCode, bool detected)
{
    EventModels::DeviceDetectedEvent event;
    event.Detected = detected;
    event.ProductCode = productCode;
    EventBus::Global().Publish(event);
}

// Key and value are both the product code, the shape the solution controller keeps its connected
// devices in, so a comparison checks the values too. The map sorts its keys, so the order of the
// codes given here does not matter.
std::map<std::string, std::string> Connected(std::initializer_list<const char*> codes)
{
    std::map<std::string, std::string> connected;
    for (const char* code : codes)
        connected[code] = code;
    return connected;
}

// The tests check the sidebar straight after this call without turning the event loop, so the
// centre has to handle a region change before Publish returns.
void PublishRegion(const QString& region)
{
    EventModels::RegionChangedEvent event;
    event.Region = region;
    EventBus::Global().Publish(event);
}

} // namespace

// Each test builds its own centre over the rig's device manager. The centres are locals of the
// test functions, so they are gone before cleanup takes down the rig they refer to.
class HXControlCenterViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ViewManagerRig> rig;
    // Stands in for the main window and counts what is asked of it; tests read the number of
    // "requestDeviceSwitch" calls from it.
    std::unique_ptr<hxtest::FakeMainWindowServices> window;

    // The caller owns the centre, which has no parent and is not shown. That is why the tests ask
    // isHidden or isVisibleTo instead of isVisible. Language, region and saved devices must be set
    // before this call when a test is about the state the constructor picks up.
    std::unique_ptr<HXControlCenterView> Centre()
    {
        return std::make_unique<HXControlCenterView>(rig->devices, nullptr);
    }
    // Looks up by object name and by type, and gives null when either does not match.
    // "SolutionButton" is fetched through here too, which works because the notify button is also
    // an HXButton.
    static HXButton* Button(HXControlCenterView& centre, const char* name)
    {
        return centre.findChild<HXButton*>(name);
    }
    static HXNotifyButton* SolutionButton(HXControlCenterView& centre)
    {
        return centre.findChild<HXNotifyButton*>("SolutionButton");
    }

private slots:
    // Runs before each test function and each data row. The rig comes first, then the window
    // services, then the settings: en-US with US is a pair for which the solution button is shown,
    // so a test that wants it hidden has to change one of them.
    void init()
    {
        rig = std::make_unique<ViewManagerRig>();
        window = std::make_unique<hxtest::FakeMainWindowServices>();
        window->install();
        AppConfig::SetLanguage("en-US");
        CUtility::setRegionAbbr("US");
        // The dot's state outlasts a centre, so a test that opens the solutions page would
        // otherwise leave the dot switched off for the tests after it.
        CUtility::writeUserValue("user.ini", "SolutionNotiy", "0");
        // The device type lives in a process-wide singleton, and the connected-report test leaves
        // other values in it. With 0 the filter lets the listed product codes through.
        multiDevInf::GetInstance()->setDeviceType(0);
    }

    // Undoes init in reverse: the window services go before the rig. It also runs after a failed
    // test, so a type left by an aborted row does not leak into the next one.
    void cleanup()
    {
        multiDevInf::GetInstance()->setDeviceType(0);
        window.reset();
        rig.reset();
    }

    // First in the program: the flag is the process's.
    void onlyTheFirstShowOfTheProcessReportsFalse()
    {
        auto first = Centre();
        QSignalSpy firstShows(first.get(), &HXControlCenterView::controlCenterViewShow);
        first->show();
        first->hide();
        first->show();
        // Shown twice with a hide between, the centre reports once: the second show of the same
        // object is silent.
        QCOMPARE(firstShows.count(), 1);
        QCOMPARE(firstShows.first().first().toBool(), false);
        auto second = Centre();
        QSignalSpy secondShows(second.get(), &HXControlCenterView::controlCenterViewShow);
        second->show();
        // A fresh centre's first show is silent as well, which proves that the flag belongs to the
        // process and not to the object.
        QCOMPARE(secondShows.count(), 0);
        // The container's signal is the other way to a report. It is passed on with true, where
        // the report of the first show carried false.
        emit second->container()->setCurrentView();
        QCOMPARE(secondShows.count(), 1);
        QCOMPARE(secondShows.first().first().toBool(), true);
    }

    // The centre is not shown here, so the widths and sizes must already hold after construction,
    // without a visible window to lay them out.
    void theLayoutFollowsTheSidebarRules()
    {
        auto centre = Centre();
        QCOMPARE(centre->findChild<QWidget*>("LogicSiderBarView")->width(), 75);
        for (const char* name : {"DeviceButton", "TranscribeButton", "SolutionButton"}) {
            HXButton* button = Button(*centre, name);
            QVERIFY2(button, name);
            QCOMPARE(button->size(), QSize(48, 48));
            QVERIFY(button->isCheckable());
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        }
        QVERIFY(Button(*centre, "DeviceButton")->isChecked());
    }

    // The rows pin two separate rules. The languages ja-JP, zh-CN and zh-TW hide the button even
    // in US, and the regions JP and CN hide it even under en-US. Both compare exact strings: "cn"
    // does not count as "CN", and zh-HK is not caught by the two other zh languages.
    void theSolutionButtonFollowsLanguageAndRegion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("shown");
        QTest::newRow("en-US US") << "en-US" << "US" << true;
        QTest::newRow("de-DE DE") << "de-DE" << "DE" << true;
        QTest::newRow("ko-KR KR") << "ko-KR" << "KR" << true;
        QTest::newRow("ja-JP US") << "ja-JP" << "US" << false;
        QTest::newRow("zh-CN US") << "zh-CN" << "US" << false;
        QTest::newRow("zh-TW US") << "zh-TW" << "US" << false;
        QTest::newRow("en-US JP") << "en-US" << "JP" << false;
        QTest::newRow("en-US CN") << "en-US" << "CN" << false;
        QTest::newRow("en-US cn (exact)") << "en-US" << "cn" << true;
        QTest::newRow("zh-HK US") << "zh-HK" << "US" << true;
    }

    void theSolutionButtonFollowsLanguageAndRegion()
    {
        QFETCH(QString, language);
        QFETCH(QString, region);
        QFETCH(bool, shown);
        // Both values are set before the centre is built, so this covers the state worked out in
        // the constructor; the test after this one covers changes at run time.
        AppConfig::SetLanguage(language);
        CUtility::setRegionAbbr(region);
        auto centre = Centre();
        QCOMPARE(!SolutionButton(*centre)->isHidden(), shown);
    }

    void aRegionEventHidesAndShowsTheSolutionButton()
    {
        auto centre = Centre();
        centre->ShowSolutionPage();
        QVERIFY(centre->IsSolutionPageShown());
        PublishRegion("CN");
        QVERIFY(SolutionButton(*centre)->isHidden());
        // The solutions page cannot stay open once its button is gone, so the selection falls back
        // to the device page.
        QVERIFY(Button(*centre, "DeviceButton")->isChecked());
        QVERIFY(!centre->IsSolutionPageShown());
        PublishRegion("US");
        // The region's return brings back the button, while the page stays closed until someone
        // opens it.
        QVERIFY(!SolutionButton(*centre)->isHidden());
        // A language the rule excludes wins over any region.
        AppConfig::SetLanguage("ja-JP");
        // The page is opened after the language is set but before the centre is told of it, so
        // that RetranslateUi has an open page to close.
        centre->ShowSolutionPage();
        centre->RetranslateUi();
        QVERIFY(SolutionButton(*centre)->isHidden());
        QVERIFY(!centre->IsSolutionPageShown());
        // US allows the button by region, yet the language is still ja-JP, so the event must not
        // bring it back.
        PublishRegion("US");
        QVERIFY(SolutionButton(*centre)->isHidden());
    }

    void theTranscribeButtonComesWithARecordedHeadset()
    {
        // A camera is recorded first, to show that a record as such is not enough and that it has
        // to be one of a headset.
        AppConfig::SaveConnectedDeviceInfo(Record("A5236", "CAM1"));
        {
            auto centre = Centre();
            QVERIFY(Button(*centre, "TranscribeButton")->isHidden());
            AppConfig::SaveConnectedDeviceInfo(Record("A6154", "E33"));
            centre->AddDeviceView(Page("A6154", "E33"));
            QVERIFY(!Button(*centre, "TranscribeButton")->isHidden());
        }
        // After a restart, with the headset gone, the record keeps the button.
        auto restarted = Centre();
        // No page exists in this centre, so the button can come from nothing but the saved record
        // of the A6154.
        QVERIFY(!Button(*restarted, "TranscribeButton")->isHidden());
        QVERIFY(restarted->GetDeviceViews().isEmpty());
        Button(*restarted, "TranscribeButton")->click();
        // The centre itself is not shown, so visibility is asked relative to it.
        QCOMPARE(restarted->findChild<AsrView*>()->isVisibleTo(restarted.get()), true);
    }

    // The recordings page is not built for the first frame, but right after it: an interrupted
    // recording is still taken care of at start.
    void theRecordingsPageIsMadeAfterTheFirstFrame()
    {
        // This test needs a real exposed window, since the page is made after the first frame. The
        // centre is a child of the window and is deleted with it, so it needs no smart pointer.
        QWidget window;
        window.resize(1200, 800);
        auto* centre = new HXControlCenterView(rig->devices, &window);
        centre->resize(window.size());
        // Checked before show, so a page built in the constructor would fail here.
        QVERIFY(!centre->findChild<AsrView*>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(centre->findChild<AsrView*>());
        // Made early does not mean opened: the page has to stay hidden behind the device page.
        QVERIFY(!centre->findChild<AsrView*>()->isVisibleTo(&window));
    }

    // A sign-in announced before the recordings page is made still starts the transcription
    // tools, and a sign-out stops them; once made, the page does it itself.
    void aSignInBeforeTheRecordingsPageStartsTheTools()
    {
        // The tools are a singleton of the process and may still run from an earlier test. They
        // are stopped first, and the wait is needed because stopping does not finish within the
        // call.
        AsrTranscribeToolManager* tools = AsrTranscribeToolManager::GetInstance();
        tools->UninitTranscribeTools();
        QTRY_VERIFY(!tools->IsInitialised());
        auto centre = Centre();
        QVERIFY(!centre->findChild<AsrView*>());
        EventModels::LoginEvent signIn;
        signIn.IsLogout = 0;
        EventBus::Global().Publish(signIn);
        QTRY_VERIFY(tools->IsInitialised());
        EventModels::LoginEvent signOut;
        signOut.IsLogout = 1;
        EventBus::Global().Publish(signOut);
        QTRY_VERIFY(!tools->IsInitialised());
        // Still no recordings page, so both the start and the stop above were the work of the
        // centre itself.
        QVERIFY(!centre->findChild<AsrView*>());
        // Asking for the page builds it when it is missing. From here on the same sign-in has to
        // work through the page.
        QVERIFY(centre->asrView());
        EventBus::Global().Publish(signIn);
        QTRY_VERIFY(tools->IsInitialised());
        // Leaves the singleton stopped, so that the tools do not run on into other tests.
        tools->UninitTranscribeTools();
        QTRY_VERIFY(!tools->IsInitialised());
    }

    // The recordings page announces availability, and the sidebar's tip follows it; before the
    // page is made the centre follows the region itself.
    void theTranscribeTipFollowsThePage_data()
    {
        QTest::addColumn<bool>("pageMade");
        QTest::newRow("page made") << true;
        QTest::newRow("page not made yet") << false;
    }

    void theTranscribeTipFollowsThePage()
    {
        QFETCH(bool, pageMade);
        // The transcribe button depends on a recorded headset, so one is saved before the centre
        // is built.
        AppConfig::SaveConnectedDeviceInfo(Record("A6150B", "HS1"));
        auto centre = Centre();
        if (pageMade)
            QVERIFY(centre->asrView());
        // Confirms the row's starting point: without it the "not made yet" row would pass
        // unnoticed even if the constructor had built the page.
        QCOMPARE(centre->findChild<AsrView*>() != nullptr, pageMade);
        HXButton* transcribe = Button(*centre, "TranscribeButton");
        QCOMPARE(transcribe->ToolTipText(), QString("Transcribe"));
        // The regions are ordered so that the expected tip changes at each step: Transcribe for
        // US, then Recordings, Transcribe, Recordings, Transcribe. A tip that failed to update
        // would keep the former text and be caught. The lower-case "jp" also shows that the region
        // is compared exactly.
        for (const auto& [region, tip] : {std::pair<const char*, const char*>{"JP", "Recordings"},
                                          {"jp", "Transcribe"}, {"CN", "Recordings"}, {"DE", "Transcribe"}}) {
            PublishRegion(region);
            QCOMPARE(transcribe->ToolTipText(), QString(tip));
        }
    }

    void theNotifyDotGoesForGoodAfterSolution()
    {
        {
            auto centre = Centre();
            QVERIFY(SolutionButton(*centre)->IsNotifyDotShown());
            // Drops whatever was tracked while the centre was built, so the count of one below
            // belongs to the click.
            rig->tracking->Clear();
            SolutionButton(*centre)->click();
            QVERIFY(centre->IsSolutionPageShown());
            QVERIFY(!SolutionButton(*centre)->IsNotifyDotShown());
            const auto events = rig->tracking->EventsOf(HXEventTrackType::CAM_TAB_SOLUTION);
            QCOMPARE(int(events.size()), 1);
            QCOMPARE(events[0].operation, 0);
            // The Device button brings the container back and says so.
            QSignalSpy switched(centre.get(), &HXControlCenterView::DevicePageSwitched);
            Button(*centre, "DeviceButton")->click();
            QCOMPARE(switched.count(), 1);
            QVERIFY(!centre->IsSolutionPageShown());
        }
        // A second centre over the same settings starts without the dot, so the click must have
        // stored its effect outside the first centre.
        auto later = Centre();
        QVERIFY(!SolutionButton(*later)->IsNotifyDotShown());
    }

    void theSolutionPageCanBeTakenAndComesBack()
    {
        auto centre = Centre();
        // Declared after the centre and therefore destroyed before it. A widget deletes its
        // children, so the page has to be back under the centre by the end of the test.
        QWidget elsewhere;
        SolutionMainView* page = centre->TakeSolutionView();
        QVERIFY(page);
        page->setParent(&elsewhere);
        // Taking the page away does not count as opening it.
        QVERIFY(!centre->IsSolutionPageShown());
        centre->ShowSolutionPage();
        QVERIFY(centre->IsSolutionPageShown());
        // ShowSolutionPage takes the page back from its new parent. The cast is there because
        // QCOMPARE needs both sides to have the same type.
        QCOMPARE(page->parentWidget(), static_cast<QWidget*>(centre.get()));
    }

    // The solutions page is made on first use: the devices reported before it are its starting
    // list, and the reports after it reach it once each.
    void theSolutionPageKnowsTheDevicesReportedBeforeIt()
    {
        auto centre = Centre();
        QVERIFY(!centre->findChild<SolutionMainView*>());
        // Traced through: A3305 and A3355 come, A3305 goes, A5230 comes, which leaves A3355 and
        // A5230. The removal in the middle shows that the centre keeps a running state and does
        // not just collect arrivals.
        PublishDetected("A3305", true);
        PublishDetected("A3355", true);
        PublishDetected("A3305", false);
        PublishDetected("A5230", true);
        // Lets reports still waiting in the event queue reach the centre while there is no page,
        // since the test is about that case.
        QCoreApplication::processEvents();
        centre->ShowSolutionPage();
        SolutionMainView* page = centre->solutionView();
        QVERIFY(page && centre->IsSolutionPageShown());
        // Showing the page and then asking for it must give one object; a second page would have
        // its own controller and list.
        QCOMPARE(centre->findChildren<SolutionMainView*>().size(), 1);
        QCOMPARE(page->Controller()->GetConnectedDevices(), Connected({"A3355", "A5230"}));
        // Continues from A3355 and A5230: A5230 goes and A3305 comes, so the page must end with
        // A3305 and A3355. The wait covers delivery through the event loop.
        PublishDetected("A5230", false);
        PublishDetected("A3305", true);
        QTRY_COMPARE(page->Controller()->GetConnectedDevices(), Connected({"A3305", "A3355"}));
        // A page asked for before any show is the same page the button shows.
        auto other = Centre();
        PublishDetected("A3366", true);
        QCoreApplication::processEvents();
        SolutionMainView* taken = other->TakeSolutionView();
        QVERIFY(taken && !taken->isVisible());
        QVERIFY(taken->Controller()->GetConnectedDevices().count("A3366"));
        other->ShowSolutionPage();
        QCOMPARE(other->solutionView(), taken);
        QVERIFY(other->IsSolutionPageShown());
    }

    void theSidebarIsLockedWhileAnUpdateRuns()
    {
        auto centre = Centre();
        auto page = Page("A6154", "E33");
        // The firmware page has to be there before ShowUpgradeView, which has nothing to show
        // otherwise.
        page->GiveFirmwarePage();
        centre->AddDeviceView(page);
        QCOMPARE(centre->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(page));
        centre->container()->ShowUpgradeView();
        QVERIFY(centre->container()->IsUpgradeViewShown());
        // The firmware page covers the device page, but the device still counts as present.
        QVERIFY(centre->HasDeviceView());
        QSignalSpy states(centre.get(), &HXControlCenterView::UpdateStstusChanged);
        // The flag is changed before the signal goes out, so whoever asks the page on hearing the
        // signal gets the new state. The same order is kept when the update ends.
        page->firmware->upgrading = true;
        emit page->firmware->UpdateStstusChanged(0);
        QCOMPARE(states.count(), 1);
        QVERIFY(centre->IsUpgrading());
        for (const char* name : {"DeviceButton", "TranscribeButton", "SolutionButton"})
            QVERIFY2(!Button(*centre, name)->isEnabled(), name);
        // The end is passed on as well, which makes two reports in all, and the three buttons are
        // released again.
        page->firmware->upgrading = false;
        emit page->firmware->UpdateStstusChanged(1);
        QCOMPARE(states.count(), 2);
        for (const char* name : {"DeviceButton", "TranscribeButton", "SolutionButton"})
            QVERIFY2(Button(*centre, name)->isEnabled(), name);
    }

    // The loop makes 40 rows: types 1 to 8 with five product codes, all held back. The rows after
    // it mark the edges. Types 0 and 9 let A5230 through, and at type 3 a code outside the five
    // passes. In the last two rows the type is 0, so the result depends on the page alone: a
    // visible centre without a page holds the report back, and one with a page passes it on.
    void deviceConnectedReportsArePassedOnOrFiltered_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<bool>("passed");
        for (int type = 1; type <= 8; ++type)
            for (const char* code : {"A5230", "A5232", "A5110", "A5238", "A5240"})
                QTest::newRow(qPrintable(QString("type %1 %2").arg(type).arg(code)))
                    << type << QString(code) << false << false << false;
        QTest::newRow("type 0 A5230") << 0 << "A5230" << false << false << true;
        QTest::newRow("type 9 A5230") << 9 << "A5230" << false << false << true;
        QTest::newRow("type 3 A5236") << 3 << "A5236" << false << false << true;
        QTest::newRow("type 3 A6154") << 3 << "A6154" << false << false << true;
        QTest::newRow("visible, no page") << 0 << "A6154" << true << false << false;
        QTest::newRow("visible, a page") << 0 << "A6154" << true << true << true;
    }

    void deviceConnectedReportsArePassedOnOrFiltered()
    {
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(bool, visible);
        QFETCH(bool, withPage);
        QFETCH(bool, passed);
        auto centre = Centre();
        if (withPage)
            centre->AddDeviceView(Page("A6150", "HS1"));
        if (visible)
            centre->show();
        // Set after the centre is built, so the filter has to read the type when a report comes in
        // and not in the constructor.
        multiDevInf::GetInstance()->setDeviceType(type);
        QSignalSpy connected(centre.get(), &HXControlCenterView::DeviceConnected);
        // The signal is sent by hand from the view manager, so no device needs to exist and the
        // two ids are arbitrary.
        emit centre->viewManager()->DeviceConnected(0x4b5d, 0x1234, "/dev/hidraw7", code, "Helmix " + code);
        QCOMPARE(connected.count(), passed ? 1 : 0);
        // The five arguments must arrive unchanged and in order. The ids are wrapped with
        // fromValue because a plain ushort would be stored in a QVariant as an int.
        if (passed)
            QCOMPARE(connected.first(), (QVariantList{QVariant::fromValue<ushort>(0x4b5d), QVariant::fromValue<ushort>(0x1234),
                                                      "/dev/hidraw7", code, "Helmix " + code}));
    }

    // Follows one emulated speakerphone the whole way: a posted monitor record, the device
    // manager, a page in the container, and back out again. The steps finish at their own pace, so
    // each one is waited for before the next is checked.
    void pageReportsOfTheDeviceManagerReachTheContainer()
    {
        auto centre = Centre();
        QSignalSpy counts(centre.get(), &HXControlCenterView::ConnectDeviceCountChanged);
        centre->onInitDeviceManagerViews();
        const UsbInfo speaker = rig->bed->Speaker5120Record();
        rig->Post(Arrived, speaker);
        QTRY_VERIFY_WITH_TIMEOUT(ViewOfType(centre->GetDeviceViews(), 10), kWaitMs);
        const auto page = ViewOfType(centre->GetDeviceViews(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(centre->GetCurrentDeviceView(), page, kWaitMs);
        QCOMPARE(page->parentWidget(), static_cast<QWidget*>(centre->container()));
        // Asks for at least one report, since the exact number on the way to one connected device
        // is not part of the rule.
        QVERIFY(counts.count() >= 1);
        QCOMPARE(centre->GetConnectedDeviceViews().size(), 1);
        rig->Post(Removed, speaker);
        // Lets the rig work off the posted removal before the views are checked.
        QVERIFY(rig->Drain());
        QTRY_VERIFY_WITH_TIMEOUT(centre->GetDeviceViews().isEmpty(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!centre->GetCurrentDeviceView(), kWaitMs);
        // The last device went: nothing to go back to.
        QCOMPARE(window->count("requestDeviceSwitch"), 0);
    }

    void aLostGroupSendsTheWindowBackWhileOtherPagesRemain()
    {
        auto centre = Centre();
        auto first = Page("A6154", "E33");
        auto second = Page("A6150", "E77");
        // The two pages are not linked, so each is a group of its own. The first one added becomes
        // current, and the second waits unseen.
        centre->AddDeviceView(first);
        centre->AddDeviceView(second);
        QCOMPARE(centre->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(first));
        // The current group is now empty while A6150 remains, so the window is asked once to go
        // back to the device selection.
        centre->RemoveDeviceView(first);
        QCOMPARE(window->count("requestDeviceSwitch"), 1);
        // The centre does not pick the remaining page by itself, so it is selected here. Removing
        // it leaves no page at all, and the count has to stay at one.
        centre->SetCurrentDeviceView(second);
        centre->RemoveDeviceView(second);
        QCOMPARE(window->count("requestDeviceSwitch"), 1);
    }

    // The headset is added between the cameras to show that it neither gets a list nor appears in
    // one. The lists hold the cameras in order of arrival: first alone, then first and second.
    void a5236ReportHandsItsPageTheConnected5236Cameras()
    {
        auto centre = Centre();
        auto first = Page("A5236", "V1", HXDeviceType::Camera5236);
        auto headset = Page("A6154", "E33");
        auto second = Page("A5236", "V2", HXDeviceType::Camera5236);
        centre->AddDeviceView(first);
        centre->AddDeviceView(headset);
        centre->AddDeviceView(second);
        // Still one list after the second camera came: an arrival is reported to the page that
        // arrived, not to the cameras already there.
        QCOMPARE(first->lists.size(), 1);
        QCOMPARE(first->lists[0], QList<std::shared_ptr<IHXDevice>>{first->GetDevice()});
        QVERIFY(headset->lists.isEmpty());
        QCOMPARE(second->lists.size(), 1);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(second->lists[0], (QList<std::shared_ptr<IHXDevice>>{first->GetDevice(), second->GetDevice()}));
        QCOMPARE(second->switches, QList<bool>{false});
        // A removed camera's report lists the cameras that stay.
        centre->RemoveDeviceView(first);
        // The list goes to the page being removed, although its own camera is no longer in it.
        QCOMPARE(first->lists.last(), QList<std::shared_ptr<IHXDevice>>{second->GetDevice()});
    }

    // The mini window is made by the first 5236 page, after the first centre here (no earlier
    // test makes it); the second centre comes when it exists.
    void leavingMiniModeSelectsThePageOfTheCamera()
    {
        // The mini window's signal carries a CameraDevice5236, so a scripted device will not do
        // here. The path leads to no real camera, and the same object serves both passes.
        auto camera = std::make_shared<CameraDevice5236>(0x4B5D, 0x5236, "/dev/video-none", "Helmix V35",
                                                         HXLog::CreateLogger("test"));
        camera->SetDeviceId("\\\\?\\usb#vid_4b5d&pid_5236#V35");
        for (const bool windowFirst : {false, true}) {
            auto centre = Centre();
            // ExistingInstance reports without creating, so the check does not disturb the order
            // it verifies.
            QCOMPARE(Camera5236MiniWidget::ExistingInstance() != nullptr, windowFirst);
            auto headset = Page("A6154", "E33");
            auto cameraPage = IHXDeviceView::Create<MiniListPage>(camera, IHXDeviceView::OrdinaryView);
            centre->AddDeviceView(headset);
            centre->AddDeviceView(cameraPage);
            QCOMPARE(centre->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(headset));
            // Leaving without a camera must change nothing. With one, its page is chosen even
            // though it is not linked to the headset shown at that moment.
            emit Camera5236MiniWidget::GetInstance()->exitMiniMode(nullptr);
            QCOMPARE(centre->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(headset));
            emit Camera5236MiniWidget::GetInstance()->exitMiniMode(camera);
            QCOMPARE(centre->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(cameraPage));
        }
    }

    void theEnginesLinesReachTheCameraLogger()
    {
        // The sink keeps the last 16 messages in memory, far more than the two lines sent here.
        auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
        // The logger factory is global, so the former one is kept and put back; the test's own
        // must be in place before the centre is built, in case loggers are made there.
        const auto previous = HXLog::DefaultLoggerFactory();
        HXLog::SetDefaultLoggerFactory(HXLog::HXLoggerFactory::CreateFactory("", false, false, sink));
        {
            auto centre = Centre();
            cameraLogInfo("open /dev/video2");
            cameraLogError("no frame");
        }
        HXLog::SetDefaultLoggerFactory(previous);
        // The engine's callback is process-wide too and would outlive this centre, so it is
        // cleared before the test ends.
        setCameraLogCallback(nullptr);
        QStringList lines;
        for (const auto& message : sink->last_raw()) {
            // The sink is shared by all loggers made through the factory, so lines of the others
            // are skipped.
            if (message.logger_name != "Camera")
                continue;
            // The engine's two kinds of line both arrive at info level, the one from
            // cameraLogError included.
            QCOMPARE(message.level, spdlog::level::info);
            // The payload is a view without a closing zero, so the string is built from its
            // pointer and length.
            lines.append(QString::fromStdString(std::string(message.payload.data(), message.payload.size())));
        }
        QCOMPARE(lines, (QStringList{"open /dev/video2", "no frame"}));
    }

    // The page is held by a shared pointer and is at the same time a child widget of the
    // container. Qt deletes children along with their parent, so the container has to release the
    // page first or it would be destroyed twice.
    void pagesOutliveTheControlCentre()
    {
        auto page = Page("A6154", "E33");
        {
            auto centre = Centre();
            centre->AddDeviceView(page);
            QCOMPARE(page->parentWidget(), static_cast<QWidget*>(centre->container()));
        }
        QVERIFY(!page->parentWidget());
        // Reads from the page after the centre is gone, so a page deleted with its parent would
        // show up here.
        QCOMPARE(page->GetSN(), QString("E33"));
    }
};

// The moc file is included at the end because the classes with Q_OBJECT are defined in this source
// file and must be known before their meta-object code.
HX_QTEST_MAIN(HXControlCenterViewTest)
#include "HXControlCenterViewTest.moc"
