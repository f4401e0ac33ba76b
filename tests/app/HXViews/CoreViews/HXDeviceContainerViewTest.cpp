// The device container over test pages linked into groups: which page is shown, the switcher
// and arrows, selection rules, firmware pages, the no-device state, usage times, the guided-tour
// hold and the audio source.
#include "ShellDeviceFactory.h"
#include "ShellTestPages.h"
#include "ShellTestSupport.h"

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/DeviceHelperButtonBox.h"
#include "Controls/HXButton.h"
#include "Controls/DeviceSwitch/HXDeviceSelectMiniControl.h"
#include "Controls/HXNotifyButton.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "WebApi/HXEventTrackType.h"

#include "hxtest/QtTestMain.h"

#include <HXMultimedia/IHXAudioDevice.h>
#include <HXMultimedia/IHXAudioDeviceFactory.h>

#include <QDir>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

using namespace shelltest;

namespace {

using Pages = QList<std::shared_ptr<IHXDeviceView>>;

// The answers are fixed and carry no meaning. Tests look at whether a source was announced, not at
// what it does.
class FakeAudioDevice : public IHXAudioDevice {
public:
    QString Name() override { return "audio"; }
    QString ProductCode() override { return "A6160"; }
    QByteArray MacAddress() override { return QByteArray(); }
    QString SN() override { return QString(); }
    StartRecordingErrorCode Start(AudioDeviceRecordingMode) override { return StartRecordingErrorCode(); }
    bool Stop() override { return true; }
    bool Pause() override { return true; }
    bool MicrophoneState() override { return false; }
    QList<AudioDeviceRecordingMode> SupportedRecordingModes() override { return {}; }
};

// Gives a source for the one device it is told of.
class FakeAudioFactory : public IHXAudioDeviceFactory {
public:
    // The null check matters: withAudio starts out null, so without it a null device would match
    // and be given a source.
    std::shared_ptr<IHXAudioDevice> Create(std::shared_ptr<IHXDevice> device) override
    {
        ++calls;
        return device && device == withAudio ? std::make_shared<FakeAudioDevice>() : nullptr;
    }
    std::shared_ptr<IHXDevice> withAudio;
    int calls = 0;
};

// The serial is made from the name, so Device("a") has "SN-a" and pages with different names can
// be told apart in tracked events. The type is Headset6150 whatever the product code says.
std::shared_ptr<ScriptedDevice> Device(const QString& name, const QString& productCode = "A6150",
                                       const QString& firmware = "1.0.0")
{
    return std::make_shared<ScriptedDevice>(HXDeviceType::Headset6150, name.toStdString(),
                                            productCode.toStdString(), ("SN-" + name).toStdString(),
                                            firmware.toStdString());
}

// The tests use three kinds: 0 is an ordinary page, 1 shows its firmware page alone, and 2 is kept
// out of sight. Each page gets content, so that the hooks for showing, hiding and the manual can
// be counted.
std::shared_ptr<TestDeviceView> Page(const QString& name, int kind = 0, const QString& productCode = "A6150")
{
    auto page = IHXDeviceView::Create<TestDeviceView>(Device(name, productCode), kind);
    page->GiveContent();
    return page;
}

// Sets both directions, so the group can be found from either page. Links must be in place before
// the page is reported or selected, because that is when the container works out the group.
void LinkChild(const std::shared_ptr<IHXDeviceView>& parent, const std::shared_ptr<IHXDeviceView>& child)
{
    parent->AddChildView(child);
    child->SetParentView(parent);
}

// Links each page to each other one and leaves out itself; three pages give six links.
void LinkPeers(const Pages& pages)
{
    for (const auto& page : pages)
        for (const auto& other : pages)
            if (other != page)
                page->AddPeerView(other);
}

QWidget* Named(QWidget* parent, const char* name)
{
    return parent->findChild<QWidget*>(QString::fromLatin1(name));
}

// Asks whether the arrow would be seen if the page were shown, so the answer holds for a page that
// is hidden at the moment.
bool ArrowShown(const std::shared_ptr<IHXDeviceView>& page, const char* name)
{
    return Named(page.get(), name)->isVisibleTo(page.get());
}

} // namespace

// Each test works on a fresh container in an exposed window. Time comes from a variable and the
// delays are zero, so no test has to wait for real seconds to pass.
class HXDeviceContainerViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TrackingRecorder> tracking;
    // Shared with the container, so a test can still name the device with audio after the
    // container has been built.
    std::shared_ptr<FakeAudioFactory> audio;
    std::unique_ptr<HXDeviceContainerView> container;
    // Read by the container's clock. It is not set back between tests, so a test that depends on
    // time has to give it a value first.
    qint64 nowMs = 0;

    HXDeviceSelectMiniControl* Switcher() { return container->findChild<HXDeviceSelectMiniControl*>(); }
    DeviceHelperButtonBox* ButtonBox() { return container->findChild<DeviceHelperButtonBox*>(); }
    // Uses isVisible and therefore relies on init having shown the container.
    bool NoDeviceShown() { return Named(container.get(), "NoDeviceConnectedLabel")->isVisible(); }

    // Relies on the switcher having its buttons in the order of the group. Gives null for a page
    // outside the group or one without a button yet; callers use the result directly, so they must
    // pass a page that is in the shown group.
    HXButton* SwitcherButtonOf(const std::shared_ptr<IHXDeviceView>& page)
    {
        const int position = container->GetGroupViews().indexOf(page);
        const auto buttons = Switcher()->findChildren<HXButton*>("DeviceSelectMiniButton");
        return position >= 0 && position < buttons.size() ? buttons[position] : nullptr;
    }

private slots:
    void init()
    {
        // The settings come before the container, which is then built with all guides marked as
        // done.
        FreshConfiguration(true); // no tour holds a device unless a test says so
        tracking = std::make_unique<TrackingRecorder>();
        audio = std::make_shared<FakeAudioFactory>();
        container = std::make_unique<HXDeviceContainerView>(audio);
        // The lambda reads the member at each call, so changing nowMs is enough to move time on.
        container->SetClock([this] { return nowMs; });
        // With zero delays the postponed work still goes through the event loop, which is why
        // tests wait with QTRY for its results.
        container->SetDelays(0, 0);
        container->resize(1280, 760);
        container->show();
        // Geometry and visibility mean little before the window is exposed. A failure here makes
        // QTest skip the test function.
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
    }

    void cleanup()
    {
        // The container goes before the recorder, so anything it tracks while closing still has
        // somewhere to go.
        container.reset();
        tracking.reset();
        // Objects given to deleteLater are not freed by ordinary event processing here, so they
        // are flushed by hand and nothing is left over for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startsInTheNoDeviceState()
    {
        QVERIFY(NoDeviceShown());
        QVERIFY(!Switcher()->isVisible());
        QVERIFY(!ButtonBox()->isVisible());
        QWidget* label = Named(container.get(), "NoDeviceConnectedLabel");
        // The label's top edge lies 100 above the bottom of the 760 high container, so at 660.
        // Across, it is centred by its size hint: a width of 300 would put it at 490.
        QCOMPARE(label->y(), 760 - 100);
        QCOMPARE(label->x(), (1280 - label->sizeHint().width()) / 2);
    }

    void theFirstDeviceIsShownAndALaterOneOutsideItsGroupIsNot()
    {
        auto first = Page("first");
        // Not linked to the first page, so it forms a group of its own and may not take over the
        // view.
        auto other = Page("other");
        container->DeviceViewChanged(HXType::Connected, first);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(first));
        QVERIFY(first->isVisible());
        // The page fills the whole container; the switcher does not take space away from it.
        QCOMPARE(first->geometry(), QRect(0, 0, 1280, 760));
        QVERIFY(!NoDeviceShown());
        QVERIFY(Switcher()->isVisible());
        QCOMPARE(first->shown, 1);
        container->DeviceViewChanged(HXType::Connected, other);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(first));
        QVERIFY(!other->isVisible());
    }

    // The dongle is shown alone at first, so its group and switcher have to be worked out again
    // when the headset arrives, without moving the selection.
    void aChildThatArrivesJoinsTheSwitcherWhileTheCurrentPageStays()
    {
        auto dongle = Page("dongle");
        auto headset = Page("headset");
        container->DeviceViewChanged(HXType::Connected, dongle);
        LinkChild(dongle, headset); // the view manager links before it reports
        container->DeviceViewChanged(HXType::Connected, headset);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(dongle));
        // The parent stands before its child, and the switcher's buttons follow the same order.
        QCOMPARE(container->GetGroupViews(), (Pages{dongle, headset}));
        QCOMPARE(Switcher()->findChildren<HXButton*>("DeviceSelectMiniButton").size(), 2);
        QVERIFY(SwitcherButtonOf(dongle)->isChecked());
    }

    // The left arrow needs a page before the current one and the right arrow a page after it. With
    // three pages, position 1 has both, position 0 just the right one and position 2 just the left
    // one.
    void arrowsFollowThePositionAmongTheHostedPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("one") << 1 << 0 << false << false;
        QTest::newRow("two, first") << 2 << 0 << false << true;
        QTest::newRow("two, second") << 2 << 1 << true << false;
        QTest::newRow("three, first") << 3 << 0 << false << true;
        QTest::newRow("three, middle") << 3 << 1 << true << true;
        QTest::newRow("three, last") << 3 << 2 << true << false;
    }

    void arrowsFollowThePositionAmongTheHostedPages()
    {
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(bool, left);
        QFETCH(bool, right);
        Pages pages;
        for (int i = 0; i < count; ++i)
            pages << Page(QString("unit %1").arg(i));
        LinkPeers(pages);
        // The first page opens the group, and the second call moves within it. In the rows for
        // position 0 that selects the current page again, which must leave the arrows correct.
        container->SetCurrentDeviceView(pages[0]);
        container->SelectDeviceViewChanged(pages[position]);
        QCOMPARE(container->GetCurrentDeviceView(), pages[position]);
        QCOMPARE(ArrowShown(pages[position], "LeftButton"), left);
        QCOMPARE(ArrowShown(pages[position], "RightButton"), right);
    }

    void arrowsWalkTheGroupAndPagesWithoutArrowsShowNone()
    {
        Pages pages{Page("a"), Page("b"), Page("c")};
        LinkPeers(pages);
        container->SetCurrentDeviceView(pages[0]);
        // The first step goes through a real click on the button; the later ones send the page's
        // signal directly, which is what the container listens to.
        QTest::mouseClick(static_cast<QPushButton*>(Named(pages[0].get(), "RightButton")), Qt::LeftButton);
        QCOMPARE(container->GetCurrentDeviceView(), pages[1]);
        emit pages[1]->rightArrowButtonClick();
        QCOMPARE(container->GetCurrentDeviceView(), pages[2]);
        emit pages[2]->rightArrowButtonClick(); // the last page: nowhere to go
        QCOMPARE(container->GetCurrentDeviceView(), pages[2]);
        emit pages[0]->leftArrowButtonClick(); // a page no longer shown is not listened to
        QCOMPARE(container->GetCurrentDeviceView(), pages[2]);
        emit pages[2]->leftArrowButtonClick();
        QCOMPARE(container->GetCurrentDeviceView(), pages[1]);
        // The page is in the middle of three and would have both arrows. Selecting it again makes
        // the container apply the changed setting.
        pages[1]->SetArrowsEnabled(false);
        container->SelectDeviceViewChanged(pages[1]);
        QVERIFY(!ArrowShown(pages[1], "LeftButton"));
        QVERIFY(!ArrowShown(pages[1], "RightButton"));
    }

    // A click checks the switcher's button before the container can refuse, so the container has
    // to put the check mark back on the current page as well as stay where it is.
    void aPageThatCannotBeLeftUndoesTheSwitcherClick()
    {
        auto current = Page("busy");
        auto other = Page("other");
        LinkPeers({current, other});
        container->SetCurrentDeviceView(current);
        current->canLeave = false;
        SwitcherButtonOf(other)->click();
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(current));
        QVERIFY(SwitcherButtonOf(current)->isChecked());
        QVERIFY(!SwitcherButtonOf(other)->isChecked());
        // The same refusal must hold when the choice comes as an index and not as a click.
        container->SelectDeviceIndexChanged(1);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(current));
        current->canLeave = true;
        container->SelectDeviceIndexChanged(1);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(other));
        // The group has two pages, so 0 and 1 are valid. Indexes outside that range are ignored
        // and leave the current page alone.
        container->SelectDeviceIndexChanged(2); // past the group
        container->SelectDeviceIndexChanged(-1);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(other));
    }

    void hiddenPagesAreNeverShown()
    {
        auto hidden = Page("5102", 2);
        // A connected page normally becomes current when nothing is shown. A hidden one does not,
        // and the no-device state remains.
        container->DeviceViewChanged(HXType::Connected, hidden);
        QVERIFY(!container->GetCurrentDeviceView());
        QVERIFY(NoDeviceShown());
        auto shown = Page("dongle");
        LinkChild(shown, hidden);
        container->SetCurrentDeviceView(hidden); // its group's first hosted page instead
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(shown));
        container->SelectDeviceViewChanged(hidden);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(shown));
        // The group has two pages but just one that can be shown, so there is nothing for the
        // right arrow to lead to.
        QVERIFY(!ArrowShown(shown, "RightButton"));
    }

    void removingPagesFallsBackToTheFirstHostedThenToNoDevice()
    {
        auto dongle = Page("dongle");
        auto headset = Page("headset");
        LinkChild(dongle, headset);
        // The child is the current page here, so the dongle that leaves first is a page in the
        // background.
        container->SetCurrentDeviceView(headset);
        QSignalSpy disconnected(container.get(), &HXDeviceContainerView::DeviceDisconnected);
        // A page that is not current: the switcher follows, the current page stays.
        dongle->ClearChildViews();
        headset->SetParentView(nullptr);
        // The links are already cut when the removal is reported, so the group worked out afresh
        // holds the headset alone.
        container->DeviceViewChanged(HXType::Disconnected, dongle);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(headset));
        QCOMPARE(container->GetGroupViews(), (Pages{headset}));
        container->DeviceViewChanged(HXType::Disconnected, headset);
        QVERIFY(!container->GetCurrentDeviceView());
        // The signal means that nothing is left to show. The dongle's removal did not send it, and
        // the headset's did.
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(NoDeviceShown());
        QVERIFY(!headset->isVisible());

        auto a = Page("a");
        auto b = Page("b");
        LinkPeers({a, b});
        container->SetCurrentDeviceView(b);
        b->ClearPeerViews();
        a->ClearPeerViews();
        // Both peers have dropped their links by now, so the container cannot reach a through b.
        // It has to fall back on the group it had noted while b was shown.
        container->DeviceViewChanged(HXType::Disconnected, b);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(a));
        // Still one from the first half: falling back to a is not a disconnection of the last
        // device.
        QCOMPARE(disconnected.count(), 1);
    }

    void aFirmwareOnlyPageShowsItsFirmwarePageAtOnce()
    {
        auto speaker = Page("5120", 1);
        // Given before the page is reported, because the container turns to the firmware page at
        // once.
        speaker->GiveFirmwarePage();
        container->DeviceViewChanged(HXType::Connected, speaker);
        QVERIFY(container->IsUpgradeViewShown());
        QVERIFY(speaker->firmware->isVisible());
        // The firmware page becomes a child of the container and takes its full area, in place of
        // the device page and not inside it.
        QCOMPARE(speaker->firmware->parentWidget(), container.get());
        QCOMPARE(speaker->firmware->geometry(), QRect(0, 0, 1280, 760));
        QVERIFY(!speaker->isVisible());
        QVERIFY(!ButtonBox()->UpgradeButton()->isVisible());
        // The page reads as one: no device strip of a group of one over its title.
        QVERIFY(!Switcher()->isVisible());
    }

    void buttonsFollowTheShownPage()
    {
        auto page = Page("headset");
        page->GiveFirmwarePage();
        page->content->hasManual = true;
        // The device reports 1.0.0, so 1.1.0 is a newer version.
        page->firmware->latest = "1.1.0";
        container->SetCurrentDeviceView(page);
        QVERIFY(ButtonBox()->UpgradeButton()->isVisible());
        QVERIFY(ButtonBox()->UserManualButton()->isVisible());
        // The container has no manual of its own; the click is handed on to the content of the
        // page shown.
        ButtonBox()->UserManualButton()->click();
        QCOMPARE(page->content->manualShown, 1);
        // This page has neither a firmware page nor a manual, so both buttons must disappear on
        // the switch and not linger from the page before.
        auto bare = Page("bare");
        bare->content->hasManual = false;
        LinkPeers({page, bare});
        container->SelectDeviceViewChanged(bare);
        QVERIFY(!ButtonBox()->UpgradeButton()->isVisible());
        QVERIFY(!ButtonBox()->UserManualButton()->isVisible());
        QCOMPARE(page->hidden, 0); // only a switch to nothing hides the content
    }

    // The receiver's firmware page and the current device page are two separate things here. While
    // an update runs, the current page can change but the firmware page stays on top, and the
    // questions about leaving go to the page that owns it.
    void anUpdatingFirmwarePageStaysShownAcrossSwitches()
    {
        auto receiver = Page("rx");
        auto transmitter = Page("tx");
        receiver->GiveFirmwarePage();
        LinkPeers({receiver, transmitter});
        container->SetCurrentDeviceView(receiver);
        ButtonBox()->UpgradeButton()->click();
        QVERIFY(container->IsUpgradeViewShown());
        QSignalSpy states(container.get(), &HXDeviceContainerView::UpdateStstusChanged);
        // The flag changes before the signal, so the container finds the new state when it asks.
        receiver->firmware->upgrading = true;
        emit receiver->firmware->UpdateStstusChanged(0);
        QCOMPARE(states.count(), 1);
        QVERIFY(container->IsUpgrading());
        container->SelectDeviceViewChanged(transmitter);
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(transmitter));
        QVERIFY(receiver->firmware->isVisible());
        QVERIFY(container->IsUpgradeViewShown());
        // The current page is the transmitter, which could be left. The refusal comes from the
        // receiver, whose firmware page is still open.
        receiver->canLeave = false;
        QVERIFY(!container->SwitchToDeviceSelection()); // the owner refuses
        receiver->canLeave = true;
        // The update ends while the page is in the group: it stays until it is closed.
        receiver->firmware->upgrading = false;
        emit receiver->firmware->UpdateStstusChanged(1);
        QVERIFY(container->IsUpgradeViewShown());
        // Hiding the firmware page is how it is closed. The container notices, stops treating it
        // as shown and gives up being its parent.
        receiver->firmware->hide(); // its back button
        QVERIFY(!container->IsUpgradeViewShown());
        QVERIFY(!receiver->firmware->parentWidget());
        // With the firmware page closed and no page objecting, the same call now succeeds and
        // leaves the container without a current page.
        QVERIFY(container->SwitchToDeviceSelection());
        QVERIFY(!container->GetCurrentDeviceView());
        QVERIFY(NoDeviceShown());
    }

    // The firmware page opens without any click on the upgrade button, because the update is
    // marked as forced. The dot shows for 2.0.0 against the device's 1.0.0.
    void aForcedUpdateOpensTheFirmwarePage()
    {
        auto page = Page("camera");
        page->GiveFirmwarePage();
        page->firmware->latest = "2.0.0";
        page->firmware->forced = true;
        container->SetCurrentDeviceView(page);
        QVERIFY(container->IsUpgradeViewShown());
        QVERIFY(ButtonBox()->UpgradeButton()->IsNotifyDotShown());
    }

    // Page a is shown from 10000 to 14999, which is 4999 ms and reported as 4: part seconds are
    // dropped, not rounded. Page b is shown from 14999 to 30000, which is 15001 ms and reported as
    // 15.
    void shownPagesReportStartAndTimeOfUse()
    {
        auto a = Page("a");
        auto b = Page("b");
        LinkPeers({a, b});
        nowMs = 10000;
        container->SetCurrentDeviceView(a);
        nowMs = 10000 + 4999;
        container->SelectDeviceViewChanged(b);
        nowMs = 30000;
        // A page's time is reported when it stops being the current one, so b needs this switch to
        // nothing for its report.
        container->SetCurrentDeviceView(nullptr);
        const auto starts = tracking->EventsOf(HXEventTrackType::DEVICE_START_USE);
        QCOMPARE(int(starts.size()), 2);
        QCOMPARE(starts[0].sn, a->GetSN());
        // The value sent with a start is the device's firmware version, here the default of the
        // helper.
        QCOMPARE(starts[0].value.toString(), QString("1.0.0"));
        QCOMPARE(starts[0].operation, 1);
        const auto times = tracking->EventsOf(HXEventTrackType::DEVICE_USE_TIME);
        QCOMPARE(int(times.size()), 2);
        QCOMPARE(times[0].value.toString(), QString("4"));
        QCOMPARE(times[0].sn, a->GetSN());
        QCOMPARE(times[1].value.toString(), QString("15"));
        QCOMPARE(times[1].sn, b->GetSN());
        QCOMPARE(b->hidden, 1); // a switch to nothing hides the content
    }

    void theGroupsAudioSourceIsAnnouncedWhenItChanges()
    {
        auto dongle = Page("dongle");
        auto headset = Page("headset");
        LinkChild(dongle, headset);
        // The source belongs to the dongle while the headset is the page selected, so the
        // container has to ask for the whole group and not just for the current page.
        audio->withAudio = dongle->GetDevice();
        QSignalSpy changed(container.get(), &HXDeviceContainerView::CurrentAudioDeviceChanged);
        container->SetCurrentDeviceView(headset);
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed[0][0].value<std::shared_ptr<IHXAudioDevice>>());
        container->SelectDeviceViewChanged(dongle);
        container->SetCurrentDeviceView(dongle); // the source's page is still in the group
        QCOMPARE(changed.count(), 1);
        auto alone = Page("camera");
        container->SetCurrentDeviceView(alone);
        // Leaving the group is announced too, with a null source, so that listeners let go of the
        // old one.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!changed[1][0].value<std::shared_ptr<IHXAudioDevice>>());
    }

    void theTourHoldsTheShownDeviceUntilTheTourEnds()
    {
        // Init marks the guides as done, so this one is opened again, and before the page is
        // selected, since that is when the container decides about the tour.
        AppConfig::SetDontShowDevConGuidview(false); // the device guide is pending
        auto page = Page("headset");
        // Despite its name, setCurrentView is a signal of the container; here it tells that the
        // tour may begin.
        QSignalSpy tour(container.get(), &HXDeviceContainerView::setCurrentView);
        container->SetCurrentDeviceView(page);
        QTRY_COMPARE(tour.count(), 1);
        const auto device = page->GetDevice();
        // The hold borrows the Upgrading state, though no update runs. That is why the tour must
        // give it back and must not confuse it with a real one.
        QCOMPARE(device->GetDeviceState(), IHXDevice::Upgrading);
        container->ResetCurrentDeviceState();
        // The release is also postponed through the event loop, hence the wait.
        QTRY_COMPARE(device->GetDeviceState(), IHXDevice::Normal);
    }

    void theTourHoldEndsOnEveryPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("page left") << "left";
        QTest::newRow("device removed") << "removed";
        QTest::newRow("container destroyed") << "destroyed";
    }

    // A device left in the borrowed state would look as if it were updating for good, so each way
    // of losing the page has to release it. The other guide setting is used here, which shows that
    // either of the two pending guides causes the hold.
    void theTourHoldEndsOnEveryPath()
    {
        QFETCH(QString, path);
        AppConfig::SetDontShowNoDevConGuidview(false);
        auto page = Page("headset");
        auto other = Page("other");
        LinkPeers({page, other});
        QSignalSpy tour(container.get(), &HXDeviceContainerView::setCurrentView);
        container->SetCurrentDeviceView(page);
        QTRY_COMPARE(tour.count(), 1);
        // Keeps the device alive on its own, so its state can be read after the page is removed or
        // the container destroyed.
        const auto device = page->GetDevice();
        QCOMPARE(device->GetDeviceState(), IHXDevice::Upgrading);
        if (path == "left") {
            container->SelectDeviceViewChanged(other);
        } else if (path == "removed") {
            // The links are cut first, in the order in which a removal reaches the container.
            page->ClearPeerViews();
            other->ClearPeerViews();
            container->DeviceViewChanged(HXType::Disconnected, page);
        } else {
            container.reset();
        }
        QTRY_COMPARE(device->GetDeviceState(), IHXDevice::Normal);
    }

    void theTourNeverClearsAFirmwareUpdatesState()
    {
        AppConfig::SetDontShowNoDevConGuidview(false);
        auto page = Page("dongle");
        page->GiveFirmwarePage();
        const auto device = page->GetDevice();
        // The state is set before the tour comes, so the container must notice that the hold is
        // not its own and leave it in place on release.
        device->SetDeviceState(IHXDevice::Upgrading); // an update runs already
        QSignalSpy tour(container.get(), &HXDeviceContainerView::setCurrentView);
        container->SetCurrentDeviceView(page);
        QTRY_COMPARE(tour.count(), 1);
        container->ResetCurrentDeviceState();
        // A fixed wait, because the check is that nothing changes: QTRY would pass at once, before
        // a wrong release had time to happen.
        QTest::qWait(50);
        QCOMPARE(device->GetDeviceState(), IHXDevice::Upgrading);

        // Held by the tour first, then an update starts: the update keeps its state.
        device->SetDeviceState(IHXDevice::Normal);
        // The second half starts from Normal. Going to the other page and back begins the tour
        // twice more, which brings the count from one to three and lets the tour itself set the
        // hold this time.
        auto other = Page("other");
        container->SetCurrentDeviceView(other);
        container->SetCurrentDeviceView(page);
        QTRY_COMPARE(tour.count(), 3);
        QCOMPARE(device->GetDeviceState(), IHXDevice::Upgrading);
        // The state was set by the tour, but an update now depends on it. On release the container
        // therefore has to look at the firmware page too, not just at who set the state.
        page->firmware->upgrading = true;
        container->ResetCurrentDeviceState();
        QTest::qWait(50);
        QCOMPARE(device->GetDeviceState(), IHXDevice::Upgrading);
    }

    void withTheGuidesDoneNothingIsHeld()
    {
        auto page = Page("headset");
        QSignalSpy tour(container.get(), &HXDeviceContainerView::setCurrentView);
        container->SetCurrentDeviceView(page);
        // Waits past the zero delay, so a tour that was wrongly started would have been counted.
        QTest::qWait(20);
        QCOMPARE(tour.count(), 0);
        QCOMPARE(page->GetDevice()->GetDeviceState(), IHXDevice::Normal);
        // The mini-mode guide holds a 5236 camera only.
        AppConfig::SetDontShowMiniModeGuidview(false);
        // The helper gives this device the headset type too, so the container has to recognise the
        // camera by its product code.
        auto camera = Page("camera", 0, "A5236");
        container->SetCurrentDeviceView(camera);
        QTRY_COMPARE(tour.count(), 1);
        // The mini-mode guide is still pending, yet going back to the headset must not start a
        // tour.
        container->SetCurrentDeviceView(page);
        QTest::qWait(20);
        QCOMPARE(tour.count(), 1);
    }

    void aLanguageChangeRetranslatesTheTexts()
    {
        QTranslator german;
        QVERIFY(german.load(":/Language/Helmix_de_DE.qm"));
        // Qt posts the language change to the windows, so the texts follow once the event loop has
        // run.
        QCoreApplication::installTranslator(&german);
        auto* label = container->findChild<QLabel*>("NoDeviceConnectedLabel");
        QTRY_COMPARE(label->text(), QString("Bitte verbinden Sie Ihr Gerät mit dem Computer"));
        QCOMPARE(Switcher()->TitleLabel()->text(), QString("Geräteeinstellung"));
        // The German text has another width, so the old position would no longer be centred.
        QCOMPARE(label->x(), (1280 - label->sizeHint().width()) / 2); // laid out again
        // Taken out before the local translator goes out of scope. The return to English also
        // shows that the texts follow in both directions.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(label->text(), QString("Please connect your device to the computer"));
    }

    // The page belongs to its shared pointer, while Qt would delete it as a child of the
    // container. The container has to unparent it before its own destruction.
    void theContainerNeverDeletesThePagesItShows()
    {
        auto page = Page("headset");
        container->SetCurrentDeviceView(page);
        QCOMPARE(page->parentWidget(), container.get());
        container.reset();
        QVERIFY(!page->parentWidget());
        // Uses the page once more, so a page deleted along with the container would be noticed.
        QCOMPARE(page->GetDeviceName(), QString("headset"));
    }
};

// The moc file has to follow the test class, since its meta-object code refers to the class
// defined in this source file.
HX_QTEST_MAIN(HXDeviceContainerViewTest)
#include "HXDeviceContainerViewTest.moc"
