// The device view manager end to end over the HID devices: the real device manager over a
// monitor fed by the test (and, in one case, over udev), the library's device classes on the
// emulated devices behind the fake HID bus, the real view factory, the configuration files and a
// recording usage tracker. Runs under umockdev-wrapper.
#include "ViewManagerRig.h"

#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/DeviceInfoRequest.h"
#include "ConfigManager/EventModels.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include "hxtest/QtTestMain.h"

#include <hxemu/Headset6150Emulator.h>
#include <hxemu/Headset6154BtEmulator.h>
#include <hxemu/Speaker5102Emulator.h>
#include <hxemu/Speaker5110Emulator.h>

#include <HXDevice/IHXDevice.h>

#include <QElapsedTimer>
#include <QtTest>

#include <thread>

using namespace shelltest;

// Each slot plugs devices in by posting records to the rig or by connecting emulators to the bed,
// then waits, because pages are built partly on device threads and announced on the GUI thread.
// The view types used below are 4 for the dongle, 3 for the 6150 headset, 5 for the 6154 headset,
// 1 and 2 for the speakerphones, 8 for the receiver and 9 for a transmitter.
class HXDeviceViewManagerTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt for each test and data row, so pages and recorded events do not carry over. A
    // container is a local of its test and so is gone before cleanup() drops the rig it is
    // connected to.
    std::unique_ptr<ViewManagerRig> rig;

    // With a guide pending the container holds the shown device for the tour, and the device
    // manager holds back every hot-plug event meanwhile.
    static void GuidesDone()
    {
        // Tests with a container call this before the first page arrives, except the tour test,
        // which needs the device guide pending.
        AppConfig::SetDontShowNoDevConGuidview(true);
        AppConfig::SetDontShowDevConGuidview(true);
        AppConfig::SetDontShowMiniModeGuidview(true);
    }

private slots:
    // Qt Test runs this before each data row as well, and skips the test function when a check in
    // here fails.
    void init()
    {
        rig = std::make_unique<ViewManagerRig>();
        QVERIFY(hxtest::UMockdevBed::underWrapper());
    }

    // Runs after a failed test too, so a QVERIFY that returns early still leaves no device threads
    // behind for the next test.
    void cleanup() { rig.reset(); }

    // The dongle reaches the manager by two routes, the first scan and the queued arrival, and the
    // two must end in one page and one usage event.
    void aDeviceFoundByTheFirstScanGetsOnePage()
    {
        rig->bed->AddDongle();
        rig->Post(Arrived, rig->bed->DongleRecord()); // present at start: in the snapshot and queued
        rig->Start();
        QVERIFY(rig->WaitForView(4));
        // The wait above ends at the first page. Draining lets the queued duplicate be handled
        // before the count, so a second page would be seen here.
        QVERIFY(rig->Drain());
        const auto all = rig->views->GetDeviceViews();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0]->GetViewKind(), 0);
        QCOMPARE(all[0]->GetProductCode(), QString("Dongle-A6150"));
        QVERIFY(rig->reports->Count(HXType::Connected, all[0]) >= 1);
        // Event 100 is the connect event: operation 1, the serial number, and the firmware version
        // as its value. It must come exactly once, while the number of Connected announcements is
        // left open.
        const auto connects = rig->tracking->EventsOf(100);
        QCOMPARE(int(connects.size()), 1);
        QCOMPARE(connects[0].sn, all[0]->GetSN());
        QCOMPARE(connects[0].operation, 1);
        QCOMPARE(connects[0].value.toString(), all[0]->GetFirmwareVersion());
        // The dongle is recorded as connected, never as the last device.
        QCOMPARE(RecordOf(all[0]->GetSN()).SN, all[0]->GetSN());
        QVERIFY(AppConfig::GetLastProductCode().isEmpty());
    }

    // Both flags are set before the rig starts, because the constructor decides by them whether to
    // begin without an explicit call.
    void theConstructorStartsOnceBothGuidesAreDone()
    {
        AppConfig::SetDontShowNoDevConGuidview(true);
        AppConfig::SetDontShowDevConGuidview(true);
        rig->bed->AddDongle();
        rig->Post(Arrived, rig->bed->DongleRecord());
        rig->Start(false); // the constructor has started it
        QVERIFY(rig->WaitForView(4));
        // A repeated start must not scan again or build a second page for the dongle, hence the
        // single page expected below.
        rig->views->InitDeviceViews(); // acts once
        QVERIFY(rig->Drain());
        QCOMPARE(rig->views->GetDeviceViews().size(), 1);
    }

    // Covers the link between a dongle and the headset behind it in both directions, the
    // last-device record, and the unlinking when Bluetooth drops.
    void theHeadsetJoinsTheDonglesGroup()
    {
        rig->Start();
        // The dongle has to be up first, since the headset is reached through it.
        auto dongle = rig->PlugDongle();
        QVERIFY(dongle);
        auto headset = std::make_shared<hxemu::Headset6150Emulator>();
        // Set before connecting, so that the serial number and the version read during the connect
        // are the ones compared below.
        headset->SetIdentity("3.1.4", "E33-SERIAL-0042", {1, 2, 3, 4, 5, 6});
        rig->bed->ConnectBluetooth("Parleo E33", headset);
        // This shared pointer keeps the page alive after it has left the table, so the
        // Disconnected report can still be matched to it.
        auto page = rig->WaitForView(3);
        QVERIFY(page);
        // Announced once the groups are linked (by the dongle's thread, not the monitor's).
        QTRY_VERIFY_WITH_TIMEOUT(rig->reports->Count(HXType::Connected, page) >= 1, kWaitMs);
        QCOMPARE(page->GetParentView(), dongle);
        QCOMPARE(dongle->GetChildViews(), (QList<std::shared_ptr<IHXDeviceView>>{page}));
        // Parent and peer are separate relations: a lone headset under a dongle has a parent but
        // no peers.
        QVERIFY(page->GetPeerViews().isEmpty());
        QCOMPARE(rig->views->GetConnectedDeviceViews().size(), 2);
        // The headset is the last device; its record carries its MAC.
        QCOMPARE(AppConfig::GetLastDeviceSN(), QString("E33-SERIAL-0042"));
        QCOMPARE(AppConfig::GetLastDeviceFirwareVersion(), QString("3.1.4"));
        QVERIFY(!RecordOf("E33-SERIAL-0042").Mac.isEmpty());
        QVERIFY(RecordOf(dongle->GetSN()).Mac.isEmpty());

        rig->bed->DisconnectBluetooth();
        QTRY_VERIFY_WITH_TIMEOUT(!ViewOfType(rig->views->GetDeviceViews(), 3), kWaitMs);
        // Leaving the table and being announced are separate steps, so each gets its own wait.
        QTRY_COMPARE_WITH_TIMEOUT(rig->reports->Count(HXType::Disconnected, page), 1, kWaitMs);
        QVERIFY(dongle->GetChildViews().isEmpty());
    }

    // The three units stand side by side: none is the parent of another, and each lists the others
    // as peers.
    void microphoneUnitsArePeersWithoutArrows()
    {
        rig->bed->AddMicSet();
        rig->Start();
        rig->Post(Arrived, rig->bed->ReceiverRecord());
        rig->Post(Arrived, rig->bed->TransmitterRecord(1));
        rig->Post(Arrived, rig->bed->TransmitterRecord(2));
        QVERIFY(rig->Drain());
        QTRY_COMPARE_WITH_TIMEOUT(rig->views->GetDeviceViews().size(), 3, kWaitMs);
        const auto all = rig->views->GetDeviceViews();
        for (const auto& page : all) {
            QCOMPARE(page->GetViewKind(), 0);
            QVERIFY(!page->ArrowsEnabled());
            QVERIFY(!page->GetParentView());
            // With three units on the table each page has 3 - 1 = 2 peers, and the check after it
            // rules out that one of the two is the page itself.
            QCOMPARE(page->GetPeerViews().size(), 2);
            QVERIFY(!page->GetPeerViews().contains(page));
        }
        // std::count_if returns a signed ptrdiff_t, which is long on 64-bit Linux, so the expected
        // values are long literals.
        QCOMPARE(std::count_if(all.begin(), all.end(), [](const auto& p) { return p->GetDeviceType() == 8; }), 1L);
        QCOMPARE(std::count_if(all.begin(), all.end(), [](const auto& p) { return p->GetDeviceType() == 9; }), 2L);

        // The receiver leaves: the transmitters keep each other only.
        auto receiver = ViewOfType(all, 8);
        rig->Post(Removed, rig->bed->ReceiverRecord());
        QVERIFY(rig->Drain());
        QCOMPARE(rig->views->GetDeviceViews().size(), 2);
        for (const auto& page : rig->views->GetDeviceViews())
            QCOMPARE(page->GetPeerViews().size(), 1);
        QCOMPARE(rig->reports->Count(HXType::Disconnected, receiver), 1);
    }

    // The type column both picks the emulator and is the view type waited for, so a new row needs
    // a matching branch in the test.
    void speakerphonesBehindTheDongleAreKeptButNotListed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("5102") << "Tolvar Parleo" << 1;
        QTest::newRow("5110") << "Parleo R14" << 2;
    }

    // A speakerphone gets a page of kind 2, which stays in GetDeviceViews() but is left out of
    // GetConnectedDeviceViews().
    void speakerphonesBehindTheDongleAreKeptButNotListed()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        rig->Start();
        QVERIFY(rig->PlugDongle());
        std::shared_ptr<hxemu::BtSpeakerEmulator> speaker;
        if (type == 1)
            speaker = std::make_shared<hxemu::Speaker5102Emulator>("1.0.2", "SP5102000000001");
        else
            speaker = std::make_shared<hxemu::Speaker5110Emulator>(1, 7, "SP5110000000001");
        rig->bed->ConnectBluetooth(name.toStdString(), speaker);
        auto page = rig->WaitForView(type);
        QVERIFY(page);
        QCOMPARE(page->GetViewKind(), 2);
        QCOMPARE(rig->views->GetDeviceViews().size(), 2);
        // Two pages exist, the dongle and the speakerphone, and the dongle alone counts as
        // connected. Compare the headset test, where both are listed.
        QCOMPARE(rig->views->GetConnectedDeviceViews().size(), 1);
        QVERIFY(!rig->views->GetConnectedDeviceViews().contains(page));
    }

    // The order is observed from inside the signal: by then the page must carry its removed mark
    // and be out of the table.
    void removalRunsTheHookBeforeThePageLeavesAndIsAnnounced()
    {
        rig->Start();
        auto dongle = rig->PlugDongle();
        QVERIFY(dongle);
        bool hookRanFirst = false;
        bool leftTheTable = false;
        // The findings go into flags because a failing QVERIFY inside the lambda would return from
        // the lambda and not from the test. With this as context the lambda runs on the GUI
        // thread.
        connect(rig->views.get(), &HXDeviceViewManager::DeviceViewChanged, this,
                [&](HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> page) {
                    if (type != HXType::Disconnected || page != dongle)
                        return;
                    hookRanFirst = page->property("deviceRemoved").toBool();
                    leftTheTable = !rig->views->GetDeviceViews().contains(page);
                });
        // Rules out a mark that was there from the start. A property that was never set also reads
        // as false.
        QVERIFY(!dongle->property("deviceRemoved").toBool());
        rig->Post(Removed, rig->bed->DongleRecord());
        QTRY_COMPARE_WITH_TIMEOUT(rig->reports->Count(HXType::Disconnected, dongle), 1, kWaitMs);
        QVERIFY(hookRanFirst);
        QVERIFY(leftTheTable);
        QVERIFY(rig->views->GetDeviceViews().isEmpty());
    }

    // The value column is what event 102 must carry: 0 over Bluetooth, 1 over the cable.
    void headset6154ReportsHowItIsConnected_data()
    {
        QTest::addColumn<bool>("bluetoothFirst");
        QTest::addColumn<int>("value");
        QTest::newRow("Bluetooth only") << true << 0;
        QTest::newRow("cable") << false << 1;
    }

    // Both rows check the first connection. The Bluetooth row goes on to add the cable to the
    // headset that is already connected.
    void headset6154ReportsHowItIsConnected()
    {
        QFETCH(bool, bluetoothFirst);
        QFETCH(int, value);
        rig->Start();
        if (bluetoothFirst) {
            QVERIFY(rig->PlugDongle());
            rig->bed->ConnectBluetooth("Helmix E33 Mono", std::make_shared<hxemu::Headset6154BtEmulator>(rig->bed->Headset6154()));
        } else {
            rig->bed->AddHeadset6154Cable();
            rig->Post(Arrived, rig->bed->Headset6154CableRecord());
        }
        auto page = rig->WaitForView(5);
        QVERIFY(page);
        // The usage event is read straight after this wait, so it has to be recorded no later than
        // the Connected announcement.
        QTRY_VERIFY_WITH_TIMEOUT(rig->reports->Count(HXType::Connected, page) >= 1, kWaitMs);
        const auto events = rig->tracking->EventsOf(102);
        QCOMPARE(int(events.size()), 1);
        QCOMPARE(events[0].value.toInt(), value);
        QCOMPARE(events[0].sn, page->GetSN());
        QCOMPARE(events[0].productCode, QString("A6154"));
        QVERIFY(!RecordOf(page->GetSN()).Mac.isEmpty());
        // The rest needs a headset that is already there over Bluetooth, so the cable row ends
        // here.
        if (!bluetoothFirst)
            return;
        // The cable joins the headset: the same page, announced as updated.
        rig->bed->AddHeadset6154Cable();
        rig->Post(Arrived, rig->bed->Headset6154CableRecord());
        QTRY_VERIFY_WITH_TIMEOUT(rig->reports->Count(HXType::TransferChanged, page) >= 1, kWaitMs);
        QCOMPARE(ViewOfType(rig->views->GetDeviceViews(), 5), page);
        // Still one event: a changed transport is not reported as another connection.
        QCOMPARE(int(rig->tracking->EventsOf(102).size()), 1);
    }

    // An arrival whose device cannot be opened leaves its trace in the usage events 101 and 103
    // and gets no page.
    void aDeviceThatFailsToOpenIsReportedOnly()
    {
        rig->Start();
        UsbInfo missing;
        missing.Type = 2;
        missing.VID = 0x4B5D;
        missing.PID = 0x6160;
        // Names a node that the bed was not asked to create, so opening it fails. The vid and pid
        // parts repeat the VID and PID fields above.
        missing.Path = "/dev/hidraw99#hid#vid_4b5d&pid_6160&mi_00&col03&0002#{4d1e55b2-f16f-11cf-88cb-001111000030}";
        rig->Post(Arrived, missing);
        QVERIFY(rig->Drain());
        // Only 103 is waited for; 101 is read directly afterwards and so must have been recorded
        // by then.
        QTRY_COMPARE_WITH_TIMEOUT(int(rig->tracking->EventsOf(103).size()), 1, kWaitMs);
        const auto failed = rig->tracking->EventsOf(101);
        QCOMPARE(int(failed.size()), 1);
        QCOMPARE(failed[0].productCode, QString("Dongle-A6150"));
        // The product code can be told without opening the device, but the serial number cannot,
        // so it stays empty.
        QCOMPARE(failed[0].sn, QString());
        QCOMPARE(rig->tracking->EventsOf(103)[0].value.toInt(), 1);
        QVERIFY(rig->views->GetDeviceViews().isEmpty());
    }

    // No record is posted here: adding the dongle to the emulated tree and sending the remove
    // uevent have to be enough.
    void aUeventOfAnEmulatedTreeBecomesAPage()
    {
        // The device manager is replaced before the start, so that the view manager is built over
        // the one listening to udev.
        rig->MakeDeviceManager(true);
        rig->Start();
        rig->bed->AddDongle();
        auto dongle = rig->WaitForView(4);
        QVERIFY(dongle);
        QTRY_VERIFY_WITH_TIMEOUT(rig->reports->Count(HXType::Connected, dongle) >= 1, kWaitMs);
        rig->bed->Bed().uevent(rig->bed->DongleHidrawSysPath(), "remove");
        QTRY_VERIFY_WITH_TIMEOUT(rig->views->GetDeviceViews().isEmpty(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig->reports->Count(HXType::Disconnected, dongle), 1, kWaitMs);
    }

    // Guards against a deadlock between the GUI thread, which tears down, and a device thread that
    // is waiting for it. A regression shows as a hang rather than a failed check.
    void destroyingItMidConnectReturns()
    {
        rig->Start();
        rig->bed->AddDongle();
        rig->Post(Arrived, rig->bed->DongleRecord());
        // No event processing from here: the device thread that adds the dongle waits for the GUI.
        QElapsedTimer timer;
        timer.start();
        // A plain sleep instead of a QTRY macro, which would process events and let the waiting
        // device thread finish its connect.
        while (rig->devices->Devices().empty() && timer.elapsed() < kWaitMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QCOMPARE(rig->devices->Devices().size(), size_t(1));
        // The device is in the list before its thread turns to the GUI, so this pause gives it
        // time to get into that wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The view manager goes first, while the device thread waits for the GUI; then the device
        // manager ends its threads. Neither waits for the other.
        rig->Stop();
        // Whether the connect was recorded depends on how far the thread got, so none or one are
        // both right.
        QVERIFY(rig->tracking->EventsOf(100).size() <= 1);
    }

    // Follows one group through the container: it grows by the headset, is switched by hand,
    // shrinks again and ends empty.
    void theContainerShowsTheGroupsOfRealDevices()
    {
        GuidesDone();
        rig->Start();
        HXDeviceContainerView container(nullptr);
        container.SetDelays(0, 0);
        container.resize(1280, 760);
        container.show();
        // As the control centre passes them on: queued to the GUI thread.
        connect(rig->views.get(), &HXDeviceViewManager::DeviceViewChanged, &container,
                &HXDeviceContainerView::DeviceViewChanged);
        // The spy and the connection above are in place before the plug, so the first announcement
        // is not missed.
        QSignalSpy disconnected(&container, &HXDeviceContainerView::DeviceDisconnected);
        auto dongle = rig->PlugDongle();
        QVERIFY(dongle);
        QTRY_COMPARE_WITH_TIMEOUT(container.GetCurrentDeviceView(), dongle, kWaitMs);
        auto headset = std::make_shared<hxemu::Headset6150Emulator>();
        rig->bed->ConnectBluetooth("Parleo E33", headset);
        auto headsetPage = rig->WaitForView(3);
        QVERIFY(headsetPage);
        QTRY_COMPARE_WITH_TIMEOUT(container.GetGroupViews().size(), 2, kWaitMs);
        QCOMPARE(container.GetGroupViews(), (QList<std::shared_ptr<IHXDeviceView>>{dongle, headsetPage}));
        // A page joining the group does not take over the display; it only makes the right arrow
        // appear on the dongle's page.
        QCOMPARE(container.GetCurrentDeviceView(), dongle);
        QVERIFY(dongle->findChild<QWidget*>("RightButton")->isVisibleTo(dongle.get()));
        container.SelectDeviceViewChanged(headsetPage);
        QCOMPARE(container.GetCurrentDeviceView(), headsetPage);
        // The headset leaves: the first hosted page of the group shows.
        rig->bed->DisconnectBluetooth();
        QTRY_COMPARE_WITH_TIMEOUT(container.GetCurrentDeviceView(), dongle, kWaitMs);
        QCOMPARE(container.GetGroupViews().size(), 1);
        // The signal stands for an empty container, so losing one of two pages must not raise it.
        QCOMPARE(disconnected.count(), 0);
        // The last page leaves: the no-device state.
        rig->Post(Removed, rig->bed->DongleRecord());
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, kWaitMs);
        QVERIFY(!container.GetCurrentDeviceView());
        QVERIFY(container.findChild<QWidget*>("NoDeviceConnectedLabel")->isVisible());
    }

    // While the tour holds the dongle, an unplug and a replug must change nothing on screen;
    // afterwards both are replayed in order.
    void theTourHoldKeepsThePageAcrossAReplug()
    {
        AppConfig::SetDontShowDevConGuidview(false); // the device guide's tour is due
        rig->Start();
        HXDeviceContainerView container(nullptr);
        container.SetDelays(0, 0);
        container.show();
        connect(rig->views.get(), &HXDeviceViewManager::DeviceViewChanged, &container,
                &HXDeviceContainerView::DeviceViewChanged);
        QSignalSpy tour(&container, &HXDeviceContainerView::setCurrentView);
        auto dongle = rig->PlugDongle();
        QVERIFY(dongle);
        QTRY_VERIFY_WITH_TIMEOUT(tour.count() >= 1, kWaitMs);
        // The hold is visible as the Upgrading state of the device, and it is what keeps the next
        // two events back.
        QCOMPARE(dongle->GetDevice()->GetDeviceState(), IHXDevice::Upgrading);
        rig->Post(Removed, rig->bed->DongleRecord());
        rig->Post(Arrived, rig->bed->DongleRecord());
        QVERIFY(rig->Drain());
        QCOMPARE(container.GetCurrentDeviceView(), dongle);
        QCOMPARE(rig->views->GetDeviceViews(), (QList<std::shared_ptr<IHXDeviceView>>{dongle}));
        // The tour ends: the held events are replayed on a thread of the pool.
        AppConfig::SetDontShowDevConGuidview(true);
        container.ResetCurrentDeviceState();
        // Waiting for the old page to go comes first, since WaitForView(4) could otherwise return
        // that same page.
        QTRY_COMPARE_WITH_TIMEOUT(rig->reports->Count(HXType::Disconnected, dongle), 1, kWaitMs);
        auto replugged = rig->WaitForView(4);
        QVERIFY(replugged);
        QTRY_COMPARE_WITH_TIMEOUT(container.GetCurrentDeviceView(), replugged, kWaitMs);
        // A new page for the same dongle: the serial number matches although the page object was
        // replaced.
        QCOMPARE(replugged->GetSN(), dongle->GetSN());
    }

    // The same microphone set as above, now seen through the container, where one group holds the
    // three pages.
    void microphoneUnitsShareOneGroupWithoutArrows()
    {
        GuidesDone();
        rig->bed->AddMicSet();
        rig->Start();
        HXDeviceContainerView container(nullptr);
        container.SetDelays(0, 0);
        container.show();
        connect(rig->views.get(), &HXDeviceViewManager::DeviceViewChanged, &container,
                &HXDeviceContainerView::DeviceViewChanged);
        rig->Post(Arrived, rig->bed->ReceiverRecord());
        rig->Post(Arrived, rig->bed->TransmitterRecord(1));
        rig->Post(Arrived, rig->bed->TransmitterRecord(2));
        QVERIFY(rig->Drain());
        QTRY_COMPARE_WITH_TIMEOUT(container.GetGroupViews().size(), 3, kWaitMs);
        auto current = container.GetCurrentDeviceView();
        QCOMPARE(current->GetDeviceType(), 8); // the first to arrive
        for (const auto& page : container.GetGroupViews()) {
            // Each page is made current in turn, because the arrows are set for the page being
            // shown. isVisibleTo() asks about the button within its page, whether or not the
            // window is on screen.
            container.SelectDeviceViewChanged(page);
            QVERIFY(!page->findChild<QWidget*>("LeftButton")->isVisibleTo(page.get()));
            QVERIFY(!page->findChild<QWidget*>("RightButton")->isVisibleTo(page.get()));
        }
    }
};

HX_QTEST_MAIN(HXDeviceViewManagerTest)
#include "HXDeviceViewManagerTest.moc"
