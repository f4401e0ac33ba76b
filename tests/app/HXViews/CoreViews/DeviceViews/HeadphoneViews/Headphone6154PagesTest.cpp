// The 6154 headset's pages over the real composite device that the device shell builds: its
// Bluetooth part behind the emulated dongle (the headset's Bluetooth emulator) and its cable part
// on the emulated HID node, both in front of one headset state. The partner list's order and edit
// mode, connecting, switching and removing partners with their confirmations in time, late or
// never, pairing mode, the settings read once and put back on refusal, a slow headset that
// leaves the window painting, the transports on the content page, the firmware page's
// cable-only update notice and the update itself over the cable into the headset's update mode.
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/EqualizerView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154EqualizerView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/ConnectionsView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154ContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154FirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154SettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Setting6154View.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/CheckBoxSettingItem.h"
#include "Controls/ComboBoxSettingItem.h"
#include "Controls/DeviceStateSettingItem.h"
#include "Controls/EqualizerRadioButton.h"
#include "Controls/HXBatteryControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXComboBox.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/HXToastControl.h"
#include "Controls/IconLabel.h"
#include "FakeCloud.h"
#include "FirmwareTestSupport.h"
#include "MessageBoxAnswerer.h"
#include "RecordingTracker.h"
#include "ViewManagerRig.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/HXDeviceType.h>
#include <HXDevice/Headphone6154.h>
#include <HidDfu/HidDfu.h>
#include <HidDfu/IDfuTransport.h>
#include <hxemu/Headset6154BtEmulator.h>
#include <hxemu/Headset6154DfuEmulator.h>
#include <hxemu/Headset6154HidEmulator.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

using headsettest::RecordingTracker;
using headsettest::Tracked;
using hxemu::Headset6154BtEmulator;
using kittest::MessageBoxAnswerer;
using shelltest::kWaitMs;

namespace {

using Mac = std::vector<uint8_t>;
// The partner with this address is treated as the dongle itself: it heads the list as "Bluetooth
// Dongle", whatever name the headset stores for it, and has neither a switch nor a close button.
const Mac kDongle{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
const Mac kAnna{0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
const Mac kZed{0x02, 0x02, 0x02, 0x02, 0x02, 0x02};
const Mac kBob{0x03, 0x03, 0x03, 0x03, 0x03, 0x03};
// Appears as a toast when a connection is not confirmed or pairing mode is refused.
const QString kWrong = QStringLiteral("Something went wrong, please try again.");
// Appears in a message box when the headset refuses a setting or the removal of a partner.
const QString kSetupFailed = QStringLiteral("Setup failed. Please try again or restart the device.");

// Reads the labels in row order, so a comparison with a list of names checks the order, the names
// and the number of rows together.
QStringList Titles(ConnectionsView* view)
{
    QStringList titles;
    for (DeviceStateSettingItem* row : view->Rows())
        titles << row->findChild<QLabel*>("SettingItemTitleLabel")->text();
    return titles;
}

// Returns null when no row has the address, which the removal test uses as its sign that the
// partner is gone.
DeviceStateSettingItem* RowOf(ConnectionsView* view, const Mac& mac)
{
    for (DeviceStateSettingItem* row : view->Rows())
        if (row->Address == mac)
            return row;
    return nullptr;
}

// The headset in update mode stays with the test; the update library gets a handle to it.
class DfuForwarder : public HidDfu::IDfuTransport {
public:
    // Shares ownership of the headset. The library destroys this handle when it closes the
    // transport, but the emulator lives on and can still be asked for the image it received.
    explicit DfuForwarder(std::shared_ptr<hxemu::Headset6154DfuEmulator> device) : m_device(std::move(device)) {}
    int Write(const uint8_t* data, std::size_t length) override { return m_device->Write(data, length); }
    int Read(uint8_t* buffer, std::size_t length, int timeoutMs) override { return m_device->Read(buffer, length, timeoutMs); }

private:
    std::shared_ptr<hxemu::Headset6154DfuEmulator> m_device;
};

// Looks at the list's own data rather than at the switch, because a switch may already show what
// the user asked for. An unknown address also gives false.
bool ConnectedIn(ConnectionsView* view, const Mac& mac)
{
    for (const auto& partner : view->PartnerList())
        if (partner.Mac == mac)
            return partner.Connected;
    return false;
}

// The row has to be on screen, so tests that use a switch on another tab change to that tab first.
void ClickSwitch(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// Counts visible toasts only, since a closed one may remain a child of the page for a while. An
// empty result means that the user was told nothing.
QStringList Toasts(QWidget* page)
{
    QStringList texts;
    for (HXToastControl* toast : page->findChildren<HXToastControl*>())
        if (toast->isVisible())
            texts << toast->TextLabel()->text();
    return texts;
}

// Empty parameters match every command with that number. With 0xB83 alone any removal counts; with
// kBob added, just the removal of Bob. The comparison is exact, so a command with extra bytes is
// not counted.
int CommandsOf(const Headset6154BtEmulator& headset, uint32_t id, const Mac& parameters = {})
{
    int count = 0;
    for (const auto& command : headset.Commands())
        if (command.id == id && (parameters.empty() || command.parameters == parameters))
            ++count;
    return count;
}

// QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the signal is
// raised by hand to make the page treat the change as one made by the user.
void Pick(ComboBoxSettingItem* row, int index)
{
    row->ComboBox()->ComboBox()->setCurrentIndex(index);
    emit row->ComboBox()->ComboBox()->activated(index);
}

} // namespace

// Each test starts from a fresh rig, headset state and tracker. The usual course is to adjust the
// headset's state, connect, open a settings page of its own with MakeSettings(), wait until it has
// read the headset, and then click. Results are checked on both sides: what the page shows and
// which commands the emulator received.
class Headphone6154PagesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theShellBuildsThePagesAndTheyFollowTheTransports();
    void partnersAreOrderedAndEdited();
    void switchingAsksToFreeALink_data();
    void switchingAsksToFreeALink();
    void aConnectionTheHeadsetNeverConfirms_data();
    void aConnectionTheHeadsetNeverConfirms();
    void aLeftOverConfirmationNeverConfirmsTheNextConnection();
    void aSecondToggleDuringAConnectionIsIgnored();
    void addingADeviceShowsThePictureOnce();
    void removingAPartnerAsksFirst_data();
    void removingAPartnerAsksFirst();
    void settingsAreReadOnceAndPutBackOnRefusal();
    void aSlowHeadsetLeavesTheWindowPaintingAndQueuesTheNextChange();
    void theFirmwarePageUpdatesOverTheCableOnly();
    void theCableUpdateReachesTheHeadset_data();
    void theCableUpdateReachesTheHeadset();

private:
    bool ConnectBluetooth();
    bool PlugCable();
    std::unique_ptr<Headphone6154SettingView> MakeSettings();

    // Owns the emulated bed and the running view manager. It has to outlive the view and the
    // device taken from it, see cleanup().
    std::unique_ptr<shelltest::ViewManagerRig> m_rig;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    // The Bluetooth side of the headset. It works on the same model object as the cable side, so a
    // change made through one is seen through the other.
    std::shared_ptr<Headset6154BtEmulator> m_bt;
    // The page built by the shell. Holding it also tells PlugCable() that the device is already
    // known over Bluetooth.
    std::shared_ptr<IHXDeviceView> m_view;
    // The device behind m_view. The tests give this same object to the pages they build
    // themselves, so those pages talk to the emulated headset.
    std::shared_ptr<Headphone6154> m_device;
    std::shared_ptr<RecordingTracker> m_tracker;
    // Handed to the page in MakeSettings(), so a test that needs other times changes them before
    // that call.
    Headphone6154Timing m_timing;
};

// Builds the whole environment before each test or data row. Nothing is connected yet, which lets
// a test change the partners or the emulator's behaviour before the headset is first read.
void Headphone6154PagesTest::init()
{
    m_rig = std::make_unique<shelltest::ViewManagerRig>();
    QVERIFY(hxtest::UMockdevBed::underWrapper());
    // Installed before the rig starts, so that the pages find a main window when they put their
    // loading indicator over it.
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    m_rig->Start();
    auto model = m_rig->bed->Headset6154();
    {
        // The model is shared with the emulator, which may use it from another thread, so the list
        // is replaced under its lock.
        std::lock_guard<std::mutex> lock(model->mutex);
        // Deliberately not in display order: the list is expected to show the dongle first, then
        // the connected Zed and Anna, and Bob, who is not connected, last.
        model->partners = {{true, kAnna, "Anna"}, {true, kZed, "Zed"}, {false, kBob, "Bob"}, {true, kDongle, "Dongle"}};
    }
    m_bt = std::make_shared<Headset6154BtEmulator>(model);
    m_bt->partnerEvents = Headset6154BtEmulator::PartnerEventsInTime;
    m_tracker = std::make_shared<RecordingTracker>();
    m_timing = Headphone6154Timing();
    // Shorter than the tests' own waiting time, so a connection that is never confirmed fails
    // while the test is still waiting for it.
    m_timing.confirmWaitMs = 1500;
    // A full minute, so that a toast is still visible when a test comes to read it.
    m_timing.toastMs = 60000;
    m_timing.statusPauseMs = 20;
}

// Releases things from the outside in: view and device first, then the rig they came from, then
// the window services. The thread pool is drained at the end so that no task reaches into the next
// test.
void Headphone6154PagesTest::cleanup()
{
    m_view.reset();
    m_device.reset();
    m_rig.reset();
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

// Plugs the dongle, puts the headset behind it and waits for the shell to build the page. Returns
// false when any stage fails, and on success leaves both m_view and m_device set.
bool Headphone6154PagesTest::ConnectBluetooth()
{
    if (!m_rig->PlugDongle())
        return false;
    m_rig->bed->ConnectBluetooth("Helmix E33 Mono", m_bt);
    m_view = m_rig->WaitForView(HXDeviceType::Headset6154);
    m_device = m_view ? std::dynamic_pointer_cast<Headphone6154>(m_view->GetDevice()) : nullptr;
    return m_device != nullptr;
}

// Adds the headset's cable side and waits until the device reports the HID connection. It works
// both as a first connection and as a second transport beside Bluetooth; after kWaitMs without
// success it returns false.
bool Headphone6154PagesTest::PlugCable()
{
    m_rig->bed->AddHeadset6154Cable();
    // The node is created first and announced second, because the arrival makes the device manager
    // look for it.
    m_rig->Post(Arrived, m_rig->bed->Headset6154CableRecord());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWaitMs) {
        // After a Bluetooth connection m_view is already set, and the cable has to join that
        // device. A search for a new view is needed just when the cable comes first.
        if (!m_view)
            m_view = shelltest::ViewOfType(m_rig->views->GetDeviceViews(), HXDeviceType::Headset6154);
        if (m_view) {
            m_device = std::dynamic_pointer_cast<Headphone6154>(m_view->GetDevice());
            // A view alone is not enough: the Bluetooth part may have built it before the cable
            // was recognised.
            if (m_device && m_device->IsConnectByHID())
                return true;
        }
        // Runs the event loop while waiting; a plain sleep would keep the shell from building the
        // view on this thread.
        QTest::qWait(20);
    }
    return false;
}

// Builds a second settings page next to the shell's, with the recording tracker and the adjusted
// times. It needs m_device, so a connection has to come first. The page is shown at a fixed size
// so that mouse clicks reach its controls.
std::unique_ptr<Headphone6154SettingView> Headphone6154PagesTest::MakeSettings()
{
    auto page = std::make_unique<Headphone6154SettingView>(m_device, m_tracker, nullptr, nullptr, m_timing);
    page->resize(520, 640);
    page->show();
    return page;
}

// Goes through the transports in turn: Bluetooth alone, Bluetooth with the cable, then the cable
// alone. After every change the content page's labels and the connections tab have to agree with
// what is still connected.
void Headphone6154PagesTest::theShellBuildsThePagesAndTheyFollowTheTransports()
{
    QVERIFY(ConnectBluetooth());
    auto* page = qobject_cast<Headphone6154View*>(m_view.get());
    QVERIFY(page && page->Content() && page->Settings() && page->Firmware());
    QCOMPARE(page->GetDeviceImagePath(), QString(Headphone6154View::kSelectImage));
    QVERIFY(!page->GetDeviceMiniImage().isNull() && !page->GetDeviceImage().isNull());
    Headphone6154ContentView* content = page->Content();
    Headphone6154SettingView* settings = page->Settings();
    QTRY_VERIFY_WITH_TIMEOUT(content->IsStatusRead(), kWaitMs);
    // One name and one drawing for the product: the firmware page names it as its device page
    // does (not as the headset reports itself) and shows the product, not the selection icon.
    QTRY_VERIFY_WITH_TIMEOUT(!page->Firmware()->CurrentVersion().isEmpty(), kWaitMs);
    QCOMPARE(page->Firmware()->ShownName(), content->Title());
    const QPixmap drawing = page->Firmware()->findChild<QLabel*>("DeviceImageLabel")->pixmap(Qt::ReturnByValue);
    QVERIFY(!drawing.isNull());
    QVERIFY(drawing.toImage() != QPixmap(QString(Headphone6154View::kSelectImage)).toImage());
    QVERIFY(!content->BluetoothLabel()->isHidden());
    QVERIFY(content->UsbLabel()->isHidden());
    // Page 1 of the stack is the partner list and page 0 the notice shown without Bluetooth.
    QTRY_COMPARE_WITH_TIMEOUT(settings->ConnectionsStack()->currentIndex(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    QCOMPARE(Titles(settings->Connections()), (QStringList{"Bluetooth Dongle", "Zed", "Anna", "Bob"}));

    // The cable joins: both transports, charging, the partner list stays.
    QVERIFY(PlugCable());
    QTRY_VERIFY_WITH_TIMEOUT(!content->UsbLabel()->isHidden(), kWaitMs);
    QVERIFY(!content->BluetoothLabel()->isHidden());
    QVERIFY(content->Battery()->IsCharging());
    // The cable alone must not bring up the notice while Bluetooth is still there.
    QCOMPARE(settings->ConnectionsStack()->currentIndex(), 1);
    // Bluetooth goes: the notice.
    m_rig->bed->DisconnectBluetooth();
    QTRY_VERIFY_WITH_TIMEOUT(content->BluetoothLabel()->isHidden(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(settings->ConnectionsStack()->currentIndex(), 0, kWaitMs);

    // The firmware button reports its usage event, also without a firmware page.
    auto own = std::make_unique<Headphone6154View>(m_device, m_timing, m_tracker);
    own->RevealUpgradeView();
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_SETTING_OTA_CLICK), (QList<Tracked>{{914, 0, ""}}));
    // Deletes the firmware page while its owner lives on. The next call has to cope with the
    // missing page and still report the click, which brings the count to 2.
    delete own->Firmware();
    own->RevealUpgradeView();
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_SETTING_OTA_CLICK).size(), 2);
}

// Checks the list without involving the headset after the first read: order, edit mode, and the
// effect of partner events passed in by hand.
void Headphone6154PagesTest::partnersAreOrderedAndEdited()
{
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    ConnectionsView* list = settings->Connections();
    QCOMPARE(Titles(list), (QStringList{"Bluetooth Dongle", "Zed", "Anna", "Bob"}));
    // Both rows are kept across the change into edit mode, so the checks below also show that the
    // rows are altered in place.
    DeviceStateSettingItem* dongle = RowOf(list, kDongle);
    DeviceStateSettingItem* bob = RowOf(list, kBob);
    QVERIFY(dongle->Switch()->isHidden());
    QVERIFY(!bob->Switch()->isHidden());
    // A separator belongs between rows, so the last one has none. The same is checked again after
    // edit mode, which changes what the rows show.
    QVERIFY(list->Rows().last()->LineLabel()->isHidden());
    QVERIFY(!list->Rows().first()->LineLabel()->isHidden());

    // The button toggles: the first click enters edit mode and the second leaves it. In edit mode
    // a partner's switch gives way to its close button, while the dongle shows just its state.
    QTest::mouseClick(list->EditButton(), Qt::LeftButton);
    QCOMPARE(list->EditButton()->text(), QString("Done"));
    QVERIFY(!dongle->StateLabel()->isHidden());
    QVERIFY(dongle->CloseButton()->isHidden());
    QVERIFY(!bob->CloseButton()->isHidden());
    QVERIFY(bob->Switch()->isHidden());
    QVERIFY(list->AddButton()->isHidden());
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::CONNECT_DEVICE_EDITOR_ENTER).size(), 1);
    QTest::mouseClick(list->EditButton(), Qt::LeftButton);
    QCOMPARE(list->EditButton()->text(), QString("Edit"));
    QVERIFY(!list->AddButton()->isHidden());
    QVERIFY(list->Rows().last()->LineLabel()->isHidden());

    // Partner events: an unknown one not connected changes nothing; connected, it is added.
    list->UpdatePartnerInfo({false, {9, 9, 9, 9, 9, 9}, "Ghost"});
    QCOMPARE(list->Rows().size(), 4);
    list->UpdatePartnerInfo({true, {8, 8, 8, 8, 8, 8}, "Tablet"});
    QCOMPARE(Titles(list).last(), QString("Tablet"));
    // An address that is not in the list removes nothing, so the four partners and the tablet
    // remain.
    list->RemovePartner({7, 7, 7, 7, 7, 7});
    QCOMPARE(list->Rows().size(), 5);

    // The tab's usage event counts the partners.
    m_tracker->Clear();
    // Goes to another tab and back. The two clicks together give exactly one event of this kind.
    QTest::mouseClick(settings->TabButtons().at(1), Qt::LeftButton);
    QTest::mouseClick(settings->TabButtons().at(0), Qt::LeftButton);
    const auto events = m_tracker->EventsOf(HXEventTrackType::CONNECT_DEVICE_LIST_CLICK);
    QCOMPARE(events.size(), 1);
}

// The two answers to the question lead to opposite results, so both are run from the same starting
// state.
void Headphone6154PagesTest::switchingAsksToFreeALink_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Continue") << "Continue";
    QTest::newRow("Cancel") << "Cancel";
}

// The dongle and Zed are both connected, so connecting Bob means giving up Zed, and the page asks
// first. In the tests below, where just the dongle is connected, Bob's switch raises no question.
void Headphone6154PagesTest::switchingAsksToFreeALink()
{
    QFETCH(QString, answer);
    auto model = m_rig->bed->Headset6154();
    {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->partners = {{true, kZed, "Zed"}, {false, kBob, "Bob"}, {true, kDongle, "Dongle"}};
    }
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    ConnectionsView* list = settings->Connections();
    // In place before the click, because the box it has to answer opens as a result of that click.
    MessageBoxAnswerer answerer({answer});
    ClickSwitch(RowOf(list, kBob)->Switch());
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
    QCOMPARE(answerer.Texts().first(), QString("This will disconnect Zed."));
    if (answer == "Cancel") {
        QTRY_VERIFY_WITH_TIMEOUT(!settings->IsConnecting(), kWaitMs);
        QVERIFY(!RowOf(list, kBob)->IsConnected());
        // 0xB81 disconnects a partner and 0xB82 connects one. After Cancel neither may be sent, or
        // the user would lose Zed without having agreed.
        QCOMPARE(CommandsOf(*m_bt, 0xB81) + CommandsOf(*m_bt, 0xB82), 0);
        return;
    }
    // The loading indicator covers the main window while the connection runs.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->widgetsOnMask().contains(settings->Loading()) || !settings->IsConnecting(), kWaitMs);
    // The result is checked once the connection has ended; until then the list may still hold the
    // old states.
    QTRY_VERIFY_WITH_TIMEOUT(!settings->IsConnecting(), kWaitMs);
    // Zed is released and Bob connected with one command each, so nothing was repeated.
    QCOMPARE(CommandsOf(*m_bt, 0xB81, kZed), 1);
    QCOMPARE(CommandsOf(*m_bt, 0xB82, kBob), 1);
    QVERIFY(ConnectedIn(list, kBob));
    QVERIFY(!ConnectedIn(list, kZed));
    // The indicator has to leave the main window when the connection ends, or the window would
    // stay covered.
    QVERIFY(!m_window->widgetsOnMask().contains(settings->Loading()));
    QCOMPARE(Toasts(settings.get()), QStringList());
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::CONNECT_DEVICE_SWITCH).size(), 1);
    const auto onOff = m_tracker->EventsOf(HXEventTrackType::CONNECT_DEVICE_ON_OFF);
    QCOMPARE(onOff.size(), 1);
}

// The headset takes the command in both rows but does not confirm it in time. In the first the
// event is dropped, in the second it is held back for the test to deliver.
void Headphone6154PagesTest::aConnectionTheHeadsetNeverConfirms_data()
{
    QTest::addColumn<int>("events");
    QTest::newRow("never") << int(Headset6154BtEmulator::PartnerEventsNever);
    QTest::newRow("late") << int(Headset6154BtEmulator::PartnerEventsHeld);
}

// Accepting the connect command is not enough: the page waits for the partner event, and without
// it gives up after confirmWaitMs with a toast. An event that comes after that still has to
// correct the list.
void Headphone6154PagesTest::aConnectionTheHeadsetNeverConfirms()
{
    QFETCH(int, events);
    auto model = m_rig->bed->Headset6154();
    {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->partners = {{false, kBob, "Bob"}, {true, kDongle, "Dongle"}};
    }
    // Set before connecting, so it holds from the first exchange with the headset.
    m_bt->partnerEvents = events;
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    ConnectionsView* list = settings->Connections();
    ClickSwitch(RowOf(list, kBob)->Switch());
    // Already true when the click returns, before any answer could have been handled.
    QVERIFY(settings->IsConnecting());
    QTRY_VERIFY_WITH_TIMEOUT(!settings->IsConnecting(), kWaitMs);
    // The command went out once. A missing confirmation does not make the page send it again.
    QCOMPARE(CommandsOf(*m_bt, 0xB82, kBob), 1);
    QCOMPARE(Toasts(settings.get()), QStringList{kWrong});
    // The headset was asked, but the list must not show a connection that nobody confirmed.
    QVERIFY(!ConnectedIn(list, kBob));
    QVERIFY(!m_window->widgetsOnMask().contains(settings->Loading()));
    if (events != Headset6154BtEmulator::PartnerEventsHeld)
        return;
    // The late event still updates the list.
    for (const auto& frame : m_bt->TakeHeldEvents())
        QVERIFY(m_rig->bed->NotifyBluetooth(frame));
    // The attempt has already been reported as failed, yet the list follows the headset's word.
    QTRY_VERIFY_WITH_TIMEOUT(ConnectedIn(list, kBob), kWaitMs);
}

// Each confirmation releases a waiting connection, so a surplus one could release the next attempt
// by mistake. The test creates a surplus, disconnects, and then makes an attempt that gets no
// confirmation: it has to fail, not succeed on the old one.
void Headphone6154PagesTest::aLeftOverConfirmationNeverConfirmsTheNextConnection()
{
    auto model = m_rig->bed->Headset6154();
    {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->partners = {{false, kBob, "Bob"}, {true, kDongle, "Dongle"}};
    }
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    ConnectionsView* list = settings->Connections();
    // Bob connects with two confirmations, so one permit is left over.
    m_bt->answerTwice = 1;
    ClickSwitch(RowOf(list, kBob)->Switch());
    QTRY_VERIFY_WITH_TIMEOUT(!settings->IsConnecting() && ConnectedIn(list, kBob), kWaitMs);
    m_bt->answerTwice = 0;
    // Bob is connected now, so this click switches him off and prepares the second attempt.
    ClickSwitch(RowOf(list, kBob)->Switch());
    QTRY_VERIFY_WITH_TIMEOUT(!ConnectedIn(list, kBob), kWaitMs);
    // The next attempt the headset never confirms: it must fail.
    m_bt->partnerEvents = Headset6154BtEmulator::PartnerEventsNever;
    ClickSwitch(RowOf(list, kBob)->Switch());
    QTRY_VERIFY_WITH_TIMEOUT(!settings->IsConnecting(), kWaitMs);
    // One command from the first attempt and one from the second. The failure is therefore a
    // missing confirmation and not a command that was never sent.
    QCOMPARE(CommandsOf(*m_bt, 0xB82, kBob), 2);
    QVERIFY(!ConnectedIn(list, kBob));
    QCOMPARE(Toasts(settings.get()), QStringList{kWrong});
}

// Holds Bob's confirmation back to keep his connection open, and meanwhile toggles Anna. Her
// toggle must send nothing and must not disturb Bob, whose connection completes once the event is
// released.
void Headphone6154PagesTest::aSecondToggleDuringAConnectionIsIgnored()
{
    auto model = m_rig->bed->Headset6154();
    {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->partners = {{false, kBob, "Bob"}, {false, kAnna, "Anna"}, {true, kDongle, "Dongle"}};
    }
    m_bt->partnerEvents = Headset6154BtEmulator::PartnerEventsHeld;
    // Long enough that the wait can't run out while the test is still busy with the second toggle.
    // Has to be set before MakeSettings().
    m_timing.confirmWaitMs = 30000;
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    ConnectionsView* list = settings->Connections();
    ClickSwitch(RowOf(list, kBob)->Switch());
    QTRY_COMPARE_WITH_TIMEOUT(CommandsOf(*m_bt, 0xB82, kBob), 1, kWaitMs);
    ClickSwitch(RowOf(list, kAnna)->Switch());
    // There is no event to wait for when nothing should happen, so a short pause gives a wrong
    // command the chance to show up.
    QTest::qWait(100);
    QVERIFY(settings->IsConnecting());
    QCOMPARE(CommandsOf(*m_bt, 0xB82, kAnna), 0);
    std::vector<std::vector<uint8_t>> held;
    QElapsedTimer clock;
    clock.start();
    // The command can be recorded before its event is ready to be taken, so the test asks again
    // until one is there or the time is up.
    while ((held = m_bt->TakeHeldEvents()).empty() && clock.elapsed() < kWaitMs)
        QTest::qWait(10);
    QCOMPARE(int(held.size()), 1);
    for (const auto& frame : held)
        QVERIFY(m_rig->bed->NotifyBluetooth(frame));
    QTRY_VERIFY_WITH_TIMEOUT(!settings->IsConnecting(), kWaitMs);
    QVERIFY(ConnectedIn(list, kBob));
    QCOMPARE(Toasts(settings.get()), QStringList());
}

// Adds a device three times. The first shows the picture and remembers that it was seen, the
// second goes straight to a toast, and the third is refused by the headset and must end in a
// failure toast.
void Headphone6154PagesTest::addingADeviceShowsThePictureOnce()
{
    // This setting outlives a page, so it is put into the state of a first use.
    AppConfig::SetDontShowA6154ConnectMessage(false);
    auto model = m_rig->bed->Headset6154();
    {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->partners = {{true, kDongle, "Dongle"}};
        // Starts at 0, so the 1 found later shows that adding a device also switched this on in
        // the headset.
        model->multiDevice = 0;
    }
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    ConnectionsView* list = settings->Connections();
    {
        // The answerer covers the first attempt only. The second is expected to open no box at
        // all.
        MessageBoxAnswerer answerer({"Got it"});
        QTest::mouseClick(list->AddButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts(),
                                  QStringList{"Your headset has entered pairing mode, please complete pairing on another "
                                              "Bluetooth device."},
                                  kWaitMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_tracker->EventsOf(HXEventTrackType::CONNECT_ADD_NEW_DEVICE).size(), 1, kWaitMs);
    // The event's value tells whether the picture had been dismissed before: "false" on the first
    // attempt and "true" on the second.
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::CONNECT_ADD_NEW_DEVICE).first().value, QString("false"));
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::CONNECT_DEVICE_FIRST_GUIDE_OK).size(), 1);
    QCOMPARE(int(model->multiDevice), 1);
    QVERIFY(AppConfig::GetDontShowA6154ConnectMessage());

    QTest::mouseClick(list->AddButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Toasts(settings.get()),
                              QStringList{"Your headset can now be discovered on another Bluetooth device."}, kWaitMs);
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::CONNECT_ADD_NEW_DEVICE).last().value, QString("true"));
    // Pairing mode was requested once per attempt, with and without the picture.
    QCOMPARE(CommandsOf(*m_bt, 0xB84, {1}), 2);

    // Refused: the failure toast.
    for (HXToastControl* toast : settings->findChildren<HXToastControl*>())
        toast->close();
    // Makes the emulator answer with a refusal. The earlier toast was closed before this, so the
    // list compared below holds just the new one.
    m_bt->flagReply = 0;
    QTest::mouseClick(list->AddButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Toasts(settings.get()), QStringList{kWrong}, kWaitMs);
    // Still two: the refused attempt is not reported as an added device.
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::CONNECT_ADD_NEW_DEVICE).size(), 2);
}

// The value -1 leaves the emulator's normal answer and 0 makes it refuse. In the third row the
// user agrees but the headset does not, so the partner has to stay.
void Headphone6154PagesTest::removingAPartnerAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("removed");
    QTest::newRow("Remove") << "Remove" << -1 << true;
    QTest::newRow("Cancel") << "Cancel" << -1 << false;
    QTest::newRow("refused") << "Remove" << 0 << false;
}

// Clicks Bob's close button, answers the question and follows the command to the headset. The row
// may go only when both the user and the headset have agreed.
void Headphone6154PagesTest::removingAPartnerAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, flag);
    QFETCH(bool, removed);
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    ConnectionsView* list = settings->Connections();
    // The close buttons are available in edit mode only, so the mode is entered before the click.
    list->onEditButtonClicked(true);
    m_bt->flagReply = flag;
    MessageBoxAnswerer answerer({answer, "msgBoxOkBtn"}); // the setup warning as on the 6150
    QTest::mouseClick(RowOf(list, kBob)->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.Texts().isEmpty(), kWaitMs);
    QCOMPARE(answerer.Texts().first(),
             QString("Your headset will not be able to reconnect to this device. Are you sure you want to remove it?"));
    if (answer == "Cancel") {
        // Gives a command that should not exist time to appear.
        QTest::qWait(100);
        QCOMPARE(CommandsOf(*m_bt, 0xB83), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(CommandsOf(*m_bt, 0xB83, kBob), 1, kWaitMs);
    }
    if (flag == 0)
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().value(1), kSetupFailed, kWaitMs);
    // Compares the row's absence with the expected result, so one line serves both cases. It
    // waits, because the row goes after the headset has answered.
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(list, kBob) == nullptr, removed, kWaitMs);
    // One event in all three rows, so it counts the use of the close button and not the removals.
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::CONNECT_DEVICE_DELETE).size(), 1);
}

// Three parts on one page: the values read from the headset, changes it accepts, and changes it
// refuses. After a refusal a control must show the last value the headset took, which by then
// differs from the one first read.
void Headphone6154PagesTest::settingsAreReadOnceAndPutBackOnRefusal()
{
    auto model = m_rig->bed->Headset6154();
    {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->muteVoicePrompt = 1;
        model->powerOnLight = 0;
        model->muteLight = 0;
        model->busyLight = 1;
        // Four hours is entry 2 of the list. The entries stand for 30 minutes, 1, 4 and 8 hours,
        // so index and stored value are not the same number.
        model->autoPowerOff = 4;
        model->eqIndex = 3;
    }
    QVERIFY(ConnectBluetooth());
    // The shell's own page reads too; this page reads once.
    auto shellPage = qobject_cast<Headphone6154View*>(m_view.get());
    QTRY_VERIFY_WITH_TIMEOUT(shellPage->Settings()->IsRead(), kWaitMs);
    // The shell's own settings page has sent this read command as well, so the test counts from
    // here.
    const int reads = CommandsOf(*m_bt, 0x101);
    auto settings = MakeSettings();
    Setting6154View* more = settings->Settings();
    // The controls are locked until the values are in, so the user can't change a setting whose
    // state is not yet known.
    QVERIFY(!more->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    QVERIFY(more->isEnabled() && settings->Equalizer()->isEnabled());
    QVERIFY(more->VoicePromptsRow()->IsChecked());
    QVERIFY(!more->PowerOnIndicatorRow()->IsChecked());
    QVERIFY(!more->MuteIndicatorRow()->IsChecked());
    QVERIFY(more->BusyLightRow()->IsChecked());
    QCOMPARE(more->AutoShutdownRow()->CurrentIndex(), 2);
    QCOMPARE(settings->Equalizer()->CheckedPreset(), 3);
    QCOMPARE(CommandsOf(*m_bt, 0x101), reads + 1);

    // Accepted changes and their usage events.
    QTest::mouseClick(settings->TabButtons().at(Headphone6154SettingView::MoreSettingsTab), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(more->VoicePromptsRow()->Switch()->isVisible(), kWaitMs);
    ClickSwitch(more->VoicePromptsRow()->Switch());
    // Entry 3 is stored as 8 and reported as "8h".
    Pick(more->AutoShutdownRow(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(int(model->autoPowerOff), 8, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(int(model->muteVoicePrompt), 0, kWaitMs);
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_SETTING_PROMPT_SWITCH), (QList<Tracked>{{905, 0, "0"}}));
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_SETTING_SHUTDOWN_TIME_CLICK), (QList<Tracked>{{913, 0, "8h"}}));
    // A second accepted change, to 1 hour. This is the value the refused change further down has
    // to return to.
    Pick(more->AutoShutdownRow(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(model->autoPowerOff), 1, kWaitMs);
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_SETTING_SHUTDOWN_TIME_CLICK).last().value, QString("1h"));
    QTest::mouseClick(settings->TabButtons().at(Headphone6154SettingView::EqualizerTab), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settings->Equalizer()->PresetButtons().at(5)->isVisible(), kWaitMs);
    QTest::mouseClick(settings->Equalizer()->PresetButtons().at(5), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(model->eqIndex), 5, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_tracker->EventsOf(HXEventTrackType::EARPHONE_EQ_MODE_SWITH).size(), 1, kWaitMs);

    // Refused: each control goes back to what the headset took, with the warning.
    m_bt->flagReply = 0;
    // Both are set before the clicks, so that the switch and the two numbered settings below are
    // refused.
    m_bt->numberDelta = 1;
    MessageBoxAnswerer answerer({"msgBoxOkBtn", "msgBoxOkBtn", "msgBoxOkBtn"}); // the 6150's warning
    QTest::mouseClick(settings->TabButtons().at(Headphone6154SettingView::MoreSettingsTab), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(more->MuteIndicatorRow()->Switch()->isVisible(), kWaitMs);
    ClickSwitch(more->MuteIndicatorRow()->Switch());
    // The switch shows the user's choice at once, before the headset has answered, and goes back
    // after the refusal.
    QVERIFY(more->MuteIndicatorRow()->IsChecked());
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
    QVERIFY(!more->MuteIndicatorRow()->IsChecked());
    Pick(more->AutoShutdownRow(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 2, kWaitMs);
    // Back to the last value the headset took.
    QCOMPARE(more->AutoShutdownRow()->CurrentIndex(), 1);
    // The choice is reported even though the headset refused it.
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_SETTING_SHUTDOWN_TIME_CLICK).last().value, QString("30m"));
    QTest::mouseClick(settings->TabButtons().at(Headphone6154SettingView::EqualizerTab), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settings->Equalizer()->PresetButtons().at(1)->isVisible(), kWaitMs);
    QTest::mouseClick(settings->Equalizer()->PresetButtons().at(1), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 3, kWaitMs);
    // Returns to preset 5, which the headset took earlier, and not to 3, which was read at the
    // start.
    QCOMPARE(settings->Equalizer()->CheckedPreset(), 5);
    QCOMPARE(answerer.Texts(), (QStringList{kSetupFailed, kSetupFailed, kSetupFailed}));
    // Read once only.
    QCOMPARE(CommandsOf(*m_bt, 0x101), reads + 1);
}

// Changes two settings in a row on a headset that takes 2.5 seconds to answer, while a timer
// repaints the page. The tick at which each change reaches the headset shows whether the window
// stayed alive and whether the second change waited for the first.
void Headphone6154PagesTest::aSlowHeadsetLeavesTheWindowPaintingAndQueuesTheNextChange()
{
    QVERIFY(ConnectBluetooth());
    auto settings = MakeSettings();
    QTRY_VERIFY_WITH_TIMEOUT(settings->IsRead(), kWaitMs);
    Setting6154View* more = settings->Settings();
    auto model = m_rig->bed->Headset6154();
    // The starting values are read rather than assumed, and the expected results are their
    // opposites.
    const int busyBefore = model->busyLight;
    const int muteBefore = model->muteLight;
    QTest::mouseClick(settings->TabButtons().at(Headphone6154SettingView::MoreSettingsTab), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(more->BusyLightRow()->Switch()->isVisible(), kWaitMs);
    // Well above the pauses a loaded machine gives the process, so that the ticks tell them apart.
    m_bt->answerDelayMs = 2500;
    // The ticks at which the headset took each change: a GUI thread that waited for the headset
    // would paint no tick between the click and either of them.
    int ticks = 0;
    // The value -1 means that the change has not been seen yet, so just the first tick at which it
    // shows is kept.
    int busyTick = -1;
    int muteTick = -1;
    QTimer painter;
    painter.setInterval(20);
    connect(&painter, &QTimer::timeout, settings.get(), [&] {
        ++ticks;
        settings->repaint();
        // The emulator changes these fields from elsewhere, so the tick reads them under the lock.
        std::lock_guard<std::mutex> lock(model->mutex);
        if (busyTick < 0 && model->busyLight != busyBefore)
            busyTick = ticks;
        if (muteTick < 0 && model->muteLight != muteBefore)
            muteTick = ticks;
    });
    painter.start();
    // Both clicks come before the first answer, so the second change has to be kept until its
    // turn.
    ClickSwitch(more->BusyLightRow()->Switch());
    ClickSwitch(more->MuteIndicatorRow()->Switch());
    // Waiting this way runs the event loop, which is what lets the repaint timer fire.
    QTRY_VERIFY_WITH_TIMEOUT(busyTick > 0 && muteTick > 0, kWaitMs);
    // The window goes on while the headset holds each answer; the second change waits its turn.
    QVERIFY2(busyTick >= 3 && muteTick - busyTick >= 3, qPrintable(QString("%1 %2").arg(busyTick).arg(muteTick)));
    QTRY_COMPARE_WITH_TIMEOUT(int(model->muteLight), muteBefore ? 0 : 1, kWaitMs);
    QCOMPARE(int(model->busyLight), busyBefore ? 0 : 1);
    // Queuing must not lose or undo either choice, so both switches still show what was clicked.
    QCOMPARE(more->BusyLightRow()->IsChecked(), !busyBefore);
    QCOMPARE(more->MuteIndicatorRow()->IsChecked(), !muteBefore);
    // Lets whatever is still sent during the teardown be answered without the delay.
    m_bt->answerDelayMs = 0;
}

// Offers a new version while just Bluetooth is connected and expects a notice instead of the
// update button. Plugging the cable has to swap the two on the open page. The update is not
// started here, so the given download address is not used.
void Headphone6154PagesTest::theFirmwarePageUpdatesOverTheCableOnly()
{
    QVERIFY(ConnectBluetooth());
    auto firmware = std::make_unique<Headphone6154FirmwareInfoView>(m_device, m_tracker, nullptr, true);
    firmware->resize(900, 700);
    firmware->show();
    firmware->SetNewVersionInfo("9.9.9", "0123456789abcdef0123456789abcdef", "Fixes.", "https://127.0.0.1:1/none.bin",
                                1000, false);
    QTRY_VERIFY_WITH_TIMEOUT(firmware->Notice() != nullptr, kWaitMs);
    auto* update = firmware->findChild<HXButton*>("UpgradeButton");
    QVERIFY(update);
    // The button exists over Bluetooth too, but stays hidden for as long as the notice stands in
    // its place.
    QVERIFY(!update->isVisible());
    // Wide enough for the text on one line, then narrow.
    firmware->resize(1400, 800);
    QTRY_VERIFY_WITH_TIMEOUT(!firmware->Notice()->TextPart()->wordWrap(), kWaitMs);
    firmware->resize(360, 700);
    // The notice decides about wrapping by the width it has, so it has to change back when the
    // window is resized.
    QTRY_VERIFY_WITH_TIMEOUT(firmware->Notice()->TextPart()->wordWrap(), kWaitMs);

    // The cable: the notice goes and the update is offered.
    QVERIFY(PlugCable());
    QTRY_VERIFY_WITH_TIMEOUT(firmware->Notice() == nullptr, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(update->isVisible(), kWaitMs);
}

// Fault 1 makes the headset reject the image and fault 2 cuts the connection after two blocks.
// Both must end as a failed update, not as a silent stop or a success.
void Headphone6154PagesTest::theCableUpdateReachesTheHeadset_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed") << 0 << true;
    QTest::newRow("image refused by the headset") << 1 << false;
    QTest::newRow("headset gone halfway") << 2 << false;
}

// Runs the update from the click to the headset: the page downloads the image from the emulated
// cloud, checks it against the given sum and writes it through the update library to an emulated
// headset in update mode. The result is judged by the usage events, the message boxes and the
// bytes received.
void Headphone6154PagesTest::theCableUpdateReachesTheHeadset()
{
    QFETCH(int, fault);
    QFETCH(bool, installed);
    hxtest::FakeCloud cloud;
    QVERIFY2(cloud.IsReady(), qPrintable(cloud.Error()));
    // Filled with a running pattern instead of one repeated byte, so that shifted or missing data
    // is noticed. Byte 0 is 7, byte 1 is 38, and byte 9 wraps from 286 to 30.
    QByteArray image(6000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 31 + 7);
    const QString path = QStringLiteral("/fw/a6154_9.9.9.bin");
    // Stored under the path whose address is given to the page below, so the download finds
    // exactly these bytes.
    cloud.Control(QJsonObject{{"op", "storage.put"}, {"path", path}, {"body_b64", QString::fromLatin1(image.toBase64())}});

    auto headset = std::make_shared<hxemu::Headset6154DfuEmulator>();
    headset->rejectImage = fault == 1;
    // The value -1 means that the headset stays connected to the end.
    headset->disconnectAfterBlocks = fault == 2 ? 2 : -1;
    // Replaces the way the library opens a device. Whatever it asks for, it is told that there is
    // one device and gets a new handle to the same emulated headset, so reopening during the
    // update continues with the same state.
    HidDfu::SetTransportOpener([headset](uint16_t, uint16_t, uint16_t, int, int& count) {
        count = 1;
        return std::unique_ptr<HidDfu::IDfuTransport>(new DfuForwarder(headset));
    });
    // The opener is global to the process. The destructor restores it also when a failed check
    // leaves the function early; otherwise the next test would be given this headset.
    struct OpenerReset {
        ~OpenerReset() { HidDfu::SetTransportOpener(nullptr); }
    } openerReset;
    // Answers the boxes that a failed update opens and records their texts. Without it a modal box
    // would hold up the test.
    firmwaretest::ModalAnswerer answerer;

    QVERIFY(PlugCable());
    auto firmware = std::make_unique<Headphone6154FirmwareInfoView>(m_device, m_tracker, nullptr, true);
    firmware->resize(900, 700);
    firmware->show();
    QSignalSpy status(firmware.get(), &IUpgradeView::UpdateStstusChanged);
    // The sum and the size are taken from the image itself, so the download passes its check and
    // the data row alone decides the outcome.
    firmware->SetNewVersionInfo("9.9.9", QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()),
                                "Fixes.", cloud.Url("storage", path), image.size(), false);
    auto* update = firmware->findChild<HXButton*>("UpgradeButton");
    QVERIFY(update);
    // Three things have to come together before the click: the version check is finished, the
    // cable has been noticed, and the button is on screen.
    QTRY_VERIFY_WITH_TIMEOUT(firmware->IsChecked() && firmware->Notice() == nullptr && update->isVisible(), kWaitMs);
    QTest::mouseClick(update, Qt::LeftButton);
    // Confirms that the update has started. Without this step the wait for its end could succeed
    // before it had begun.
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!firmware->IsUpgrading(), 60000);
    // The install runs as a task of its own, so its end is awaited before the events and the
    // received image are read.
    firmware->WaitForInstallTask();

    // Success and failure events exclude each other: a run must report one of them and not the
    // other.
    QCOMPARE(!m_tracker->EventsOf(HXEventTrackType::OTA_SUCCESS).isEmpty(), installed);
    QCOMPARE(!m_tracker->EventsOf(HXEventTrackType::OTA_FAIL).isEmpty(), !installed);
    if (installed) {
        // Compares the whole image byte for byte, which also covers the order of the blocks and
        // the length of the last one. A successful run must not open a box.
        const std::vector<uint8_t> written = headset->Image();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(written.data()), int(written.size())), image);
        QVERIFY2(answerer.Boxes().isEmpty(), qPrintable(answerer.Boxes().value(0).texts.join("|")));
    } else {
        // One box for one failure, although the two faults strike at different points of the
        // transfer.
        QCOMPARE(answerer.Boxes().size(), 1);
        QVERIFY2(answerer.Boxes().first().texts.contains("Upgrade failed, please unplug the device and upgrade again."),
                 qPrintable(answerer.Boxes().first().texts.join("|")));
    }
    // The update's toasts may still be open; they are closed so that the next data row starts
    // without them.
    firmwaretest::CloseToasts();
}

HX_QTEST_MAIN(Headphone6154PagesTest)
#include "Headphone6154PagesTest.moc"
