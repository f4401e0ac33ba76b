// The dongle headset's settings over the real BtDevice6150 behind the real dongle object and the
// emulated dongle, with the 6150 emulator as the headset: the information read with its retries,
// every setting's bytes and usage event, refusals, time-outs, a crashed dongle and a headset
// that is not the dongle's connected device, the wearing dialog, the presets, the smart-mute
// service's answer (on the fake cloud) and the container's teardown while its read retries.
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/EqualizerView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/DeviceInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/HeadphoneSettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/NoiseCancellingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/SettingContainerView.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/EqualizerRadioButton.h"
#include "Controls/HXToggleButton.h"
#include "Controls/HXToolButton.h"
#include "Controls/ShowSettingItem.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "FakeCloud.h"
#include "Headset6150Bed.h"
#include "MessageBoxAnswerer.h"
#include "RecordingTracker.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/BtDevice6150.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <functional>

using headsettest::Headset6150Bed;
using headsettest::RecordingTracker;
using headsettest::Tracked;
using kittest::MessageBoxAnswerer;

// The settings table keeps its expected parameters in a QList<int> column, and test data columns
// store their values through Qt's meta-type system.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Upper limit for a polled wait. The QTRY macros and qWaitFor return as soon as their condition
// holds, so the long limit costs time only when a test is about to fail.
constexpr int kWaitMs = 15000;
// Expected when the headset echoes a wrong value or does not answer. The tests compare the whole
// text, so rewording the message in the views means changing it here too.
const QString kSetupFailed = QStringLiteral("Setup failed. Please try again or restart the device.");
const QString kDongleCrashed =
    QStringLiteral("The dongle is not working correctly. Please unplug the dongle and try again.");
// Expected when the dongle's connected device is no longer the headset the page was built for.
const QString kNotConnected = QStringLiteral("Connected to another device, please disconnect first");

// Shortens the pauses so that a normal run hardly waits. Tests that must catch the page in the
// middle of a phase raise one value again: 400 or 500 ms between reads, 1500 ms before the
// smart-mute command.
Headphone6150Timing FastTiming()
{
    Headphone6150Timing timing;
    timing.infoRetryMs = 20;
    timing.smartMutePauseMs = 10;
    timing.guideDelayMs = 10;
    return timing;
}

// Widens the raw bytes to int so they can be compared with the QList<int> literals in the tests;
// the order is kept, and an empty vector gives an empty list.
QList<int> Ints(const std::vector<uint8_t>& bytes)
{
    QList<int> values;
    for (uint8_t byte : bytes)
        values << byte;
    return values;
}

// Clicks the switch inside the row, not the row itself, with a real mouse event, so the change
// takes the same way through the row and the container as a user's click.
void ClickSwitch(CheckBoxSettingItem* row)
{
    QTest::mouseClick(row->Switch(), Qt::LeftButton, {}, row->Switch()->rect().center());
}

// The index is a position in PresetButtons(), and the tests use it as the preset number too:
// clicking button 5 must send 5 as the equalizer index. It must lie within the list, because at()
// does not accept an index out of range.
void ClickPreset(EqualizerView* view, int index)
{
    EqualizerRadioButton* button = view->PresetButtons().at(index);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// A user's change on the settings tabs.
using Action = std::function<void(SettingContainerView&)>;

// Takes the row's getter and not the row, because the data functions build their actions before a
// container exists. The row is looked up when the action runs on the container passed in.
Action Switch(CheckBoxSettingItem* (HeadphoneSettingView::*row)() const)
{
    return [row](SettingContainerView& c) { ClickSwitch((c.DeviceSettings()->*row)()); };
}

// The numbers are the button ids of the noise tab: 16 is noise cancelling, 32 transparency and 48
// normal. The click goes to the inner button of the mode's control, and the tab must be the
// current page for it.
Action Mode(int mode)
{
    return [mode](SettingContainerView& c) { QTest::mouseClick(c.NoiseCancelling()->ModeButton(mode)->InnerButton(), Qt::LeftButton); };
}

// Needs the equalizer tab to be the current page, which the calling test arranges before it runs
// the action.
Action Preset(int index)
{
    return [index](SettingContainerView& c) { ClickPreset(c.Equalizer(), index); };
}

// Button 1 is Increased and button 0 is the value a fresh emulated headset reports. Choosing a new
// value opens a confirmation, so a test needs an answer ready before it runs this action.
Action Wearing(int index)
{
    return [index](SettingContainerView& c) { QTest::mouseClick(c.DeviceSettings()->WearingRow()->Button(index), Qt::LeftButton); };
}

} // namespace

// Lets the settings table hold a callable in a column. The macro specialises a Qt template and so
// has to stand at global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Action)

class Headphone6150SettingsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once, and init and cleanup around each data row, so a row starts
    // with a new bed, a new tracker and no container.
    void initTestCase();
    void init();
    void cleanup();

    void readRetriesUntilTheHeadsetAnswersThenShowsTheRecord();
    void modelVariantsHideTheirRows_data();
    void modelVariantsHideTheirRows();
    void everySettingSendsItsBytesAndReportsTheEcho_data();
    void everySettingSendsItsBytesAndReportsTheEcho();
    void refusalsPutTheControlBackAndTellTheUser_data();
    void refusalsPutTheControlBackAndTellTheUser();
    void headsetOfAnotherHostGetsNothing_data();
    void headsetOfAnotherHostGetsNothing();
    void wearingDialogCancelAndUnchangedValueSendNothing();
    void presetsAndCustomCurves_data();
    void presetsAndCustomCurves();
    void headsetReportsOfTheNoiseModeShowWithoutMovingTheFallback();
    void smartMuteGoesOffWhenTheServiceListsTheHeadset();
    void smartMuteStaysForOtherAnswers_data();
    void smartMuteStaysForOtherAnswers();
    void smartMuteSwitchOffOutlivesTheClosedPage();
    void destroyingDuringTheRetriesReturnsWithinOneTry();

private:
    // The container over the connected headset; false when the headset was not built.
    bool MakeContainer(const Headphone6150Timing& timing = FastTiming());
    // Runs the event loop while polling, which the page needs to take over the result of its read.
    // Call it only after MakeContainer succeeded, since it dereferences m_container.
    bool WaitApplied() { return QTest::qWaitFor([&] { return m_container->IsInfoApplied(); }, kWaitMs); }

    // Lives through the whole run; init clears it between rows.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    // Owns the emulated dongle and headsets, so it has to outlive the device and the container
    // that talk to them.
    std::unique_ptr<Headset6150Bed> m_bed;
    // Shared with the container, and for a while with a background task, so resetting this pointer
    // alone need not destroy the device.
    std::shared_ptr<BtDevice6150> m_device;
    // Replaced in init and shared with the container, so the events seen belong to the current
    // row.
    std::shared_ptr<RecordingTracker> m_tracker;
    std::unique_ptr<SettingContainerView> m_container;
};

// Starts the fake cloud once for the whole run. If it cannot start, the QVERIFY2 fails here and
// QtTest skips the test functions.
void Headphone6150SettingsTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // The web client is a singleton, so pointing it at the fake cloud once serves all the
    // containers made later. It must happen before the first container, whose smart-mute question
    // would otherwise go to another address.
    DeviceWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void Headphone6150SettingsTest::init()
{
    // The cloud outlives the rows, so a headset listed or an answer scripted by the previous row
    // has to go first. The request counts in the smart-mute tests rely on this too.
    QVERIFY(m_cloud->Clear());
    // The service knows no headset unless a test lists one.
    m_bed = std::make_unique<Headset6150Bed>();
    // The emulated device is visible only when the process runs under the umockdev wrapper.
    // Checking here gives a clear failure instead of time-outs in the tests.
    QVERIFY(hxtest::UMockdevBed::underWrapper());
    m_tracker = std::make_shared<RecordingTracker>();
}

// QtTest runs this after a failed row too. The order matters: the container goes first and ends
// its read, then the pool finishes tasks that may still hold the device and send commands, then
// the device goes, and the bed with the emulators goes last.
void Headphone6150SettingsTest::cleanup()
{
    m_container.reset();
    QThreadPool::globalInstance()->waitForDone();
    m_device.reset();
    m_bed.reset();
}

// Connects the headset only if the test has not done so. Most tests connect first, so that they
// can prepare the emulator before the container starts reading; on failure no container is made.
bool Headphone6150SettingsTest::MakeContainer(const Headphone6150Timing& timing)
{
    if (!m_device)
        m_device = m_bed->Connect();
    if (!m_device)
        return false;
    m_container = std::make_unique<SettingContainerView>(m_device, m_tracker, nullptr, nullptr, timing);
    m_container->resize(560, 900);
    // The page has to be shown because isVisible() is true only when the ancestors are shown too,
    // and the row checks depend on it.
    m_container->show();
    return true;
}

// Checks the read from its first failed tries to the values on the tabs. The emulator is prepared
// before the container exists, because the read starts with the container.
void Headphone6150SettingsTest::readRetriesUntilTheHeadsetAnswersThenShowsTheRecord()
{
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    hxemu::Headset6150Emulator& headset = m_bed->Headset();
    // The ids used to prepare settings are those of the write commands plus 0x10: auto call is
    // written with 0x181 and kept under 0x191, sidetone with 0x189 and 0x199, wearing with 0x18B
    // and 0x19B.
    headset.SetSetting(0x191, 1); // auto call
    headset.SetSetting(0x192, 1); // smart mute
    headset.SetSetting(0x199, 1); // sidetone
    headset.SetSetting(0x19B, 1); // wearing: Increased
    // Gives 0xE1. The low part 0x21 is the current state, mode 0x20 (button 32) with level 1, and
    // the top bits 0xC0 hold the level that transparency remembers.
    headset.SetNoiseByte(0x21 | 0xC0); // transparency high, transparency remembers high
    const QByteArray speech = EqualizerView::PresetBands(3);
    headset.SetEqualizer(3, std::vector<uint8_t>(speech.begin(), speech.end()));
    // Set after Connect, so that the two swallowed requests are those of the container's read and
    // not of the connection.
    headset.ignoreInfoRequests = 2;
    // Connecting may have sent this request already, so the test counts from here.
    const int before = m_bed->CommandsOf(0x101);
    Headphone6150Timing timing = FastTiming();
    // Leaves a window after the second swallowed request in which the tabs can be seen disabled.
    // With the 20 ms of FastTiming the next try would follow much sooner.
    timing.infoRetryMs = 400;
    QVERIFY(MakeContainer(timing));

    // Through the two unanswered reads the tabs stay disabled.
    QTRY_COMPARE_WITH_TIMEOUT(headset.ignoreInfoRequests.load(), 0, kWaitMs);
    QVERIFY(!m_container->DeviceSettings()->isEnabled());
    QVERIFY(!m_container->NoiseCancelling()->isEnabled());
    QVERIFY(!m_container->Equalizer()->isEnabled());
    // The information tab is not locked by the pending read, unlike the three tabs whose controls
    // would send commands.
    QVERIFY(m_container->DeviceInfo()->isEnabled());
    QVERIFY(WaitApplied());
    // Two requests swallowed plus one answered makes three; a fourth would mean the read went on
    // after its answer.
    QCOMPARE(m_bed->CommandsOf(0x101) - before, 3);
    QVERIFY(m_container->DeviceSettings()->isEnabled());
    QVERIFY(m_container->NoiseCancelling()->isEnabled());
    QVERIFY(m_container->Equalizer()->isEnabled());

    HeadphoneSettingView* settings = m_container->DeviceSettings();
    QVERIFY(settings->AutoCallRow()->IsChecked());
    QVERIFY(settings->SmartMuteRow()->IsChecked());
    QVERIFY(settings->SidetoneRow()->IsChecked());
    // These three were not set in the emulator. Checking them shows that the page takes each row's
    // value from the record and does not simply switch everything on.
    QVERIFY(!settings->AutoPlayRow()->IsChecked());
    QVERIFY(!settings->PromptVoiceRow()->IsChecked());
    QVERIFY(!settings->BusyLightRow()->IsChecked());
    QVERIFY(settings->WearingRow()->isVisible()); // firmware 2.05
    QCOMPARE(settings->WearingRow()->CheckedId(), 1);
    // From the byte 0xE1: mode 0x20 is button 32, and level 1 is the high end of the level switch.
    QCOMPARE(m_container->NoiseCancelling()->CheckedMode(), 32);
    QCOMPARE(m_container->NoiseCancelling()->LevelSwitch()->CheckedId(), 1);
    QCOMPARE(m_container->Equalizer()->CheckedPreset(), 3);
    // The information tab.
    QTRY_COMPARE_WITH_TIMEOUT(m_container->DeviceInfo()->VersionRow()->Value(), QString("2.05"), kWaitMs);
    QCOMPARE(m_container->DeviceInfo()->NameRow()->Value(), QString("Parleo E33"));
    QCOMPARE(m_container->DeviceInfo()->MacRow()->Value(), QString::fromStdString(m_device->MacAddressString()));
    QVERIFY(!m_container->DeviceInfo()->MacRow()->Value().isEmpty());
    // Reading sent nothing but requests, and no usage event.
    QVERIFY(m_tracker->Events().isEmpty());
}

// The variant depends on the name and the colour together: the same name with colour 1 loses the
// smart-mute and wearing rows, while the other name keeps both rows but has no noise-cancelling
// mode.
void Headphone6150SettingsTest::modelVariantsHideTheirRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("smartMute");
    QTest::addColumn<bool>("wearing");
    QTest::addColumn<bool>("noiseCancellingMode");
    QTest::newRow("6150") << "Parleo E33" << 0 << true << true << true;
    QTest::newRow("6150B") << "Parleo E33" << 1 << false << false << true;
    QTest::newRow("6152") << "Parleo E22" << 0 << true << true << false;
}

void Headphone6150SettingsTest::modelVariantsHideTheirRows()
{
    QFETCH(QString, name);
    QFETCH(int, color);
    QFETCH(bool, smartMute);
    QFETCH(bool, wearing);
    QFETCH(bool, noiseCancellingMode);
    // Set before the connection, so the colour is in place whenever the device or the page asks
    // for it.
    m_bed->Headset().SetColor(static_cast<uint8_t>(color));
    m_device = m_bed->Connect(name.toStdString());
    QVERIFY(m_device);
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    // The information tab is filled separately from the settings record, so its name is waited for
    // before the rows are judged.
    QTRY_VERIFY_WITH_TIMEOUT(!m_container->DeviceInfo()->NameRow()->Value().isEmpty(), kWaitMs);
    QCOMPARE(m_container->DeviceSettings()->SmartMuteRow()->isVisible(), smartMute);
    QCOMPARE(m_container->DeviceSettings()->WearingRow()->isVisible(), wearing);
    m_container->SwitchPage(SettingContainerView::NoiseCancellingTab);
    // isHidden() reports only whether the button itself was hidden, so the result does not depend
    // on the visibility of the widgets around it.
    QCOMPARE(!m_container->NoiseCancelling()->ModeButton(16)->isHidden(), noiseCancellingMode);
}

// A row names the click, the command it must cause, that command's parameters and the usage event.
// The switches start off, so one click sends 1; sidetone is the exception, because the test turns
// it on first and the click sends 0.
void Headphone6150SettingsTest::everySettingSendsItsBytesAndReportsTheEcho_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<int>("eventId");
    QTest::addColumn<QString>("eventValue");
    QTest::newRow("prompt voice") << Switch(&HeadphoneSettingView::PromptVoiceRow) << 0x184 << QList<int>{1}
                                  << int(HXEventTrackType::EARPHONE_SETTING_PROMPT_SWITCH) << "1";
    QTest::newRow("mute indicator") << Switch(&HeadphoneSettingView::MuteIndicatorRow) << 0x185 << QList<int>{1}
                                    << int(HXEventTrackType::EARPHONE_SETTING_MUTE_LIGHT_SWITCH) << "1";
    QTest::newRow("busy light") << Switch(&HeadphoneSettingView::BusyLightRow) << 0x186 << QList<int>{1}
                                << int(HXEventTrackType::EARPHONE_SETTING_BUSY_LIGHT_SWITCH) << "1";
    QTest::newRow("smart mute") << Switch(&HeadphoneSettingView::SmartMuteRow) << 0x182 << QList<int>{1}
                                << int(HXEventTrackType::EARPHONE_SETTING_AUTO_SILENT_SWITCH) << "1";
    QTest::newRow("auto call") << Switch(&HeadphoneSettingView::AutoCallRow) << 0x181 << QList<int>{1}
                               << int(HXEventTrackType::EARPHONE_SETTING_AUTO_CALL_SWITCH) << "1";
    QTest::newRow("auto pause") << Switch(&HeadphoneSettingView::AutoPauseRow) << 0x183 << QList<int>{1}
                                << int(HXEventTrackType::EARPHONE_SETTING_AUTO_PAUSE_SWITCH) << "1";
    QTest::newRow("auto play") << Switch(&HeadphoneSettingView::AutoPlayRow) << 0x18A << QList<int>{1}
                               << int(HXEventTrackType::EARPHONE_SETTING_AUTO_PLAY_SWITCH) << "1";
    QTest::newRow("sidetone off") << Switch(&HeadphoneSettingView::SidetoneRow) << 0x189 << QList<int>{0}
                                  << int(HXEventTrackType::EARPHONE_SETTING_SIDETONE_SWITCH) << "0";
    QTest::newRow("wearing Increased") << Wearing(1) << 0x18B << QList<int>{1}
                                       << int(HXEventTrackType::EARPHONE_SETTING_WEAR_SENSITIVITY) << "1";
    // The noise-cancelling tab reports its own click; the container reports nothing more.
    QTest::newRow("noise: transparency") << Mode(32) << 0x188 << QList<int>{33}
                                         << int(HXEventTrackType::EARPHONE_ANC_AMBIENT_CLICK) << "trans";
    // Ten bytes: the 16-bit index with the low byte first, so preset 5 is 5, 0, followed by the
    // eight band values.
    QTest::newRow("preset Rock") << Preset(5) << 0x281 << QList<int>{5, 0, 150, 140, 110, 110, 130, 150, 160, 170}
                                 << int(HXEventTrackType::EARPHONE_EQ_MODE_SWITH) << "Rock";
    QTest::newRow("preset R&B") << Preset(4) << 0x281 << QList<int>{4, 0, 180, 140, 100, 100, 140, 150, 150, 160}
                                << int(HXEventTrackType::EARPHONE_EQ_MODE_SWITH) << "R&B";
}

// Runs one action on a prepared page and follows it through to the command, the echo and the
// event. It requires exactly one command and exactly one event.
void Headphone6150SettingsTest::everySettingSendsItsBytesAndReportsTheEcho()
{
    QFETCH(Action, action);
    QFETCH(int, command);
    QFETCH(QList<int>, bytes);
    QFETCH(int, eventId);
    QFETCH(QString, eventValue);
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    m_bed->Headset().SetSetting(0x199, 1);   // sidetone on, switched off here
    // Gives 0xC2: mode 0 with level 2 now, and level high remembered for transparency. Clicking
    // transparency must therefore send 0x20 with level 1, which is the 33 in the table, and not
    // carry the current low level over.
    m_bed->Headset().SetNoiseByte(0x80 | 0x40 | 0x02); // noise cancelling low; transparency remembers high
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    // Must exist before the click, since the wearing choice opens its confirmation in response to
    // it. In the other rows it has nothing to answer, which the last check uses.
    MessageBoxAnswerer answerer({"Continue"});
    // Page 0 holds the device settings, 1 the noise tab and 2 the equalizer; the control has to be
    // on the current page to take the click.
    m_container->SwitchPage(command == 0x188 ? 1 : command == 0x281 ? 2 : 0);
    const int before = m_bed->CommandsOf(static_cast<uint32_t>(command));
    action(*m_container);
    QTRY_COMPARE_WITH_TIMEOUT(m_bed->CommandsOf(static_cast<uint32_t>(command)) - before, 1, kWaitMs);
    // The command arrives at the emulator before the page has handled the echo, so the event needs
    // a wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!m_tracker->EventsOf(eventId).isEmpty(), kWaitMs);
    QCOMPARE(Ints(m_bed->LastParameters(static_cast<uint32_t>(command))), bytes);
    // Compares the whole list and not just the matching events, so an extra report from another
    // part of the page fails the row.
    QCOMPARE(m_tracker->Events(), (QList<Tracked>{Tracked{eventId, 0, eventValue}}));
    // The confirmation is asked only for the wearing choice.
    QCOMPARE(answerer.Texts().size(), command == 0x18B ? 1 : 0);
}

// A wrong echo and a missing answer lead to the same message; only the unplugged dongle has its
// own.
void Headphone6150SettingsTest::refusalsPutTheControlBackAndTellTheUser_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message");
    QTest::newRow("sidetone, wrong echo") << "echo" << "sidetone" << kSetupFailed;
    QTest::newRow("sidetone, no answer") << "silent" << "sidetone" << kSetupFailed;
    QTest::newRow("sidetone, dongle crashed") << "unplug" << "sidetone" << kDongleCrashed;
    QTest::newRow("preset, wrong index echoed") << "eqEcho" << "preset" << kSetupFailed;
    QTest::newRow("preset, no answer") << "silent" << "preset" << kSetupFailed;
    QTest::newRow("noise, wrong echo") << "echo" << "noise" << kSetupFailed;
    QTest::newRow("wearing, wrong echo") << "echo" << "wearing" << kSetupFailed;
}

// Lets the page read a known state, breaks the headset or the dongle, then changes one control.
// The control must return to the value that was read, the user must get the message, and no
// settings event may be reported.
void Headphone6150SettingsTest::refusalsPutTheControlBackAndTellTheUser()
{
    QFETCH(QString, fault);
    QFETCH(QString, control);
    QFETCH(QString, message);
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    // With the custom curve as the starting point, a refused preset must leave no button checked,
    // which is the -1 expected below.
    m_bed->Headset().SetEqualizer(EqualizerView::kCustomIndex, std::vector<uint8_t>(8, 120));
    m_bed->Headset().SetNoiseByte(0x02); // noise cancelling low
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    // The fault is set only after the record was applied; earlier it could disturb the read, and
    // the page would never become usable.
    hxemu::Headset6150Emulator& headset = m_bed->Headset();
    if (fault == "echo")
        headset.echoDelta = 1;
    else if (fault == "eqEcho")
        headset.eqEchoDelta = 1;
    else if (fault == "silent")
        headset.silent = true;
    else
        m_bed->Unplug();
    // A wearing change shows two boxes, the confirmation and then the failure, so it needs two
    // answers in that order.
    MessageBoxAnswerer answerer(control == "wearing" ? QStringList{"Continue", "msgBoxOkBtn"} : QStringList{"msgBoxOkBtn"});
    m_tracker->Clear();
    if (control == "sidetone") {
        // Sidetone starts off here, so the click turns it on, and the refusal has to turn it off
        // again.
        ClickSwitch(m_container->DeviceSettings()->SidetoneRow());
        QVERIFY(m_container->DeviceSettings()->SidetoneRow()->IsChecked()); // the user's choice shows at once
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QVERIFY(!m_container->DeviceSettings()->SidetoneRow()->IsChecked());
    } else if (control == "preset") {
        m_container->SwitchPage(2);
        ClickPreset(m_container->Equalizer(), 5);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        // Back to the custom curve: no preset checked.
        QCOMPARE(m_container->Equalizer()->CheckedPreset(), -1);
    } else if (control == "noise") {
        m_container->SwitchPage(1);
        // Starts from byte 0x02, noise cancelling, so the tab has to return to button 16 once the
        // message was shown.
        QTest::mouseClick(m_container->NoiseCancelling()->ModeButton(32)->InnerButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QCOMPARE(m_container->NoiseCancelling()->CheckedMode(), 16);
        m_tracker->Clear(); // the tab's own click event
    } else {
        QTest::mouseClick(m_container->DeviceSettings()->WearingRow()->Button(1), Qt::LeftButton);
        // Waits for both boxes. The first text is the confirmation, so this branch compares the
        // last one itself and returns before the shared check of the first.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 2, kWaitMs);
        QCOMPARE(m_container->DeviceSettings()->WearingRow()->CheckedId(), 0);
        QCOMPARE(answerer.Texts().last(), message);
        QVERIFY(m_tracker->Events().isEmpty());
        return;
    }
    QCOMPARE(answerer.Texts().first(), message);
    QVERIFY(m_tracker->Events().isEmpty());
}

// All four kinds of control are covered, because each has its own way to send a command.
void Headphone6150SettingsTest::headsetOfAnotherHostGetsNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("sidetone") << "sidetone";
    QTest::newRow("preset") << "preset";
    QTest::newRow("noise") << "noise";
    QTest::newRow("wearing") << "wearing";
}

// Moves the dongle to a second headset after the page was filled, then uses a control. The page
// must refuse by itself: no frame may reach the old headset or the new one.
void Headphone6150SettingsTest::headsetOfAnotherHostGetsNothing()
{
    QFETCH(QString, control);
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    // The preset row expects to fall back to this index 2, and the noise row to mode 16 from the
    // byte below.
    m_bed->Headset().SetEqualizer(2, std::vector<uint8_t>(8, 120));
    m_bed->Headset().SetNoiseByte(0x02);
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    QVERIFY(m_bed->ConnectAnother());
    // The device learns of the change with a delay. Clicking sooner would test a headset that
    // still counts as connected.
    QTRY_VERIFY_WITH_TIMEOUT(!m_device->IsConnected(), kWaitMs);
    // Counts frames of every kind, on both headsets, so a command sent under another id would be
    // caught as well. The counts are taken after the switch, which causes traffic of its own.
    const int headsetFrames = m_bed->Headset().CommandCount();
    const int otherFrames = m_bed->Other().CommandCount();
    // One answer is enough for the wearing row too: the refusal comes instead of the confirmation,
    // so no Continue is expected.
    MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    m_tracker->Clear();
    if (control == "sidetone") {
        ClickSwitch(m_container->DeviceSettings()->SidetoneRow());
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        // Put back as after a refusal.
        QVERIFY(!m_container->DeviceSettings()->SidetoneRow()->IsChecked());
    } else if (control == "preset") {
        m_container->SwitchPage(2);
        ClickPreset(m_container->Equalizer(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QCOMPARE(m_container->Equalizer()->CheckedPreset(), 2);
    } else if (control == "noise") {
        m_container->SwitchPage(1);
        QTest::mouseClick(m_container->NoiseCancelling()->ModeButton(48)->InnerButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QCOMPARE(m_container->NoiseCancelling()->CheckedMode(), 16);
        // The noise tab reports its click before the container refuses the change, so that event
        // is dropped before the final check for none.
        m_tracker->Clear();
    } else {
        QTest::mouseClick(m_container->DeviceSettings()->WearingRow()->Button(1), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QCOMPARE(m_container->DeviceSettings()->WearingRow()->CheckedId(), 0);
    }
    QCOMPARE(answerer.Texts().first(), kNotConnected);
    QCOMPARE(m_bed->Headset().CommandCount(), headsetFrames);
    QCOMPARE(m_bed->Other().CommandCount(), otherFrames);
    QVERIFY(m_tracker->Events().isEmpty());
}

// Covers the two ways a wearing choice ends without a command: the user cancels, or the value is
// the one already in force.
void Headphone6150SettingsTest::wearingDialogCancelAndUnchangedValueSendNothing()
{
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    MessageBoxAnswerer answerer({"Cancel"});
    QTest::mouseClick(m_container->DeviceSettings()->WearingRow()->Button(1), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
    QVERIFY(answerer.Texts().first().startsWith("Take off the headset to modify this setting."));
    QVERIFY(answerer.Texts().first().contains("This will take about 15 seconds."));
    // The click had already moved the selection to button 1, so cancelling has to move it back to
    // 0.
    QCOMPARE(m_container->DeviceSettings()->WearingRow()->CheckedId(), 0);
    // The accepted value asks nothing and sends nothing.
    m_container->OnWearingSensitivityChanged(0);
    // Zero can be compared directly, without a count taken before, because the bed is new for this
    // row. The check covers the cancelled click and the direct call together.
    QCOMPARE(m_bed->CommandsOf(0x18B), 0);
    QCOMPARE(answerer.Texts().size(), 1);
    QVERIFY(m_tracker->Events().isEmpty());
}

// Index 7 still has a button, while 8 does not; an index without a button must leave none checked
// instead of picking a neighbour.
void Headphone6150SettingsTest::presetsAndCustomCurves_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("checked");
    QTest::newRow("Classical") << 7 << 7;
    QTest::newRow("custom 0xFEFE") << 0xFEFE << -1;
    QTest::newRow("index 8") << 8 << -1;
}

// Checks first how the index read from the headset is shown, then that the value to fall back to
// moves with an accepted change.
void Headphone6150SettingsTest::presetsAndCustomCurves()
{
    QFETCH(int, index);
    QFETCH(int, checked);
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    m_bed->Headset().SetEqualizer(static_cast<uint16_t>(index), std::vector<uint8_t>(8, 120));
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    QCOMPARE(m_container->Equalizer()->CheckedPreset(), checked);
    // An accepted preset becomes what a later refusal falls back to.
    m_container->SwitchPage(2);
    ClickPreset(m_container->Equalizer(), 0);
    // The event is reported once the echo was accepted, so waiting for it also ensures that preset
    // 0 has become the fallback before the next click.
    QTRY_COMPARE_WITH_TIMEOUT(m_tracker->EventsOf(HXEventTrackType::EARPHONE_EQ_MODE_SWITH).size(), 1, kWaitMs);
    QCOMPARE(m_tracker->Events().first().value, QString("Helmix Signature"));
    QCOMPARE(m_bed->Headset().EqIndex(), uint16_t(0));
    QCOMPARE(Ints(m_bed->Headset().EqBands()), (QList<int>{120, 120, 120, 120, 120, 120, 120, 120}));
    // From here the echoed index no longer matches the one sent, so the change to preset 1 is
    // refused.
    m_bed->Headset().eqEchoDelta = 3;
    MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    ClickPreset(m_container->Equalizer(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
    // Preset 0 was the last one accepted. Returning to the index from the read, such as 7 in the
    // first row, would be wrong.
    QCOMPARE(m_container->Equalizer()->CheckedPreset(), 0);
}

// Keeps two values apart: what the tab shows, which follows the headset's reports, and what a
// refusal restores, which follows only accepted commands and the first read.
void Headphone6150SettingsTest::headsetReportsOfTheNoiseModeShowWithoutMovingTheFallback()
{
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    m_bed->Headset().SetNoiseByte(0x00); // normal
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    QCOMPARE(m_container->NoiseCancelling()->CheckedMode(), 48);
    // The headset's own switch to transparency high shows on the tab.
    m_bed->Peer().Notify(m_bed->Headset().NoiseModeNotification(0x21));
    QTRY_COMPARE_WITH_TIMEOUT(m_container->NoiseCancelling()->CheckedMode(), 32, kWaitMs);
    // The report 0x21 carries mode 0x20 and level 1, so the level switch has to follow it along
    // with the mode.
    QCOMPARE(m_container->NoiseCancelling()->LevelSwitch()->CheckedId(), 1);
    // A refused change falls back to the last value the headset accepted, not to the report.
    m_bed->Headset().echoDelta = 1;
    MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    m_container->SwitchPage(1);
    QTest::mouseClick(m_container->NoiseCancelling()->ModeButton(16)->InnerButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
    // The tab showed 32 from the report just before the click; 48 is the mode from the record that
    // was read.
    QCOMPARE(m_container->NoiseCancelling()->CheckedMode(), 48);
}

// Follows the service's answer to the end: the page reads the record, asks about this headset's
// address, sends the command and updates its row.
void Headphone6150SettingsTest::smartMuteGoesOffWhenTheServiceListsTheHeadset()
{
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    m_bed->Headset().SetSetting(0x192, 1);
    const QString mac = QString::fromStdString(m_device->MacAddressString());
    // The headset has to be listed before the container exists, because the page asks the service
    // on its own while it loads.
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "device.smart_mute"}, {"device_mac", mac}, {"is_close", false}})
                .value("ok")
                .toBool());
    QVERIFY(MakeContainer());
    // Attached before the event loop runs again, so a signal delivered during the wait below is
    // not missed.
    QSignalSpy switchedOff(m_container.get(), &SettingContainerView::SmartMuteSwitchedOff);
    QVERIFY(WaitApplied());
    QTRY_COMPARE_WITH_TIMEOUT(switchedOff.count(), 1, kWaitMs);
    QCOMPARE(m_bed->CommandsOf(0x182), 1);
    // 0 is off; the setting kept by the emulator and the row on the page are then checked to agree
    // with it.
    QCOMPARE(Ints(m_bed->LastParameters(0x182)), QList<int>{0});
    QCOMPARE(m_bed->Headset().Setting(0x192), uint8_t(0));
    QVERIFY(!m_container->DeviceSettings()->SmartMuteRow()->IsChecked());
    // Lets the background task finish and then delivers what it queued for this thread, so the
    // event list is complete when it is compared.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // Only the success event may be there. A switch-off by the service must not be reported as a
    // click on the smart-mute switch.
    QCOMPARE(m_tracker->Events(),
             (QList<Tracked>{Tracked{HXEventTrackType::EARPHONE_SETTING_AUTO_SILENT_SUCCESS, 1, QString()}}));
    const QList<hxtest::RecordedRequest> requests = m_cloud->RequestsUnder("/v1/smart_mute/close");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().JsonBody().value("device_mac").toString(), mac);
    QCOMPARE(requests.first().JsonBody().value("product_code").toString(), QString("A6150"));
}

// The switch-off needs a successful answer that says the headset exists and is not closed yet;
// each row breaks one part of that. In the server error row the body alone would ask for the
// switch-off, so the status has to decide.
void Headphone6150SettingsTest::smartMuteStaysForOtherAnswers_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::newRow("already off") << QJsonObject{{"path", "/v1/smart_mute/close"},
                                                {"json", QJsonObject{{"res_code", 1}, {"is_exist", true}, {"is_close", true}}}};
    QTest::newRow("no is_exist") << QJsonObject{{"path", "/v1/smart_mute/close"},
                                                {"json", QJsonObject{{"res_code", 1}, {"is_close", false}}}};
    QTest::newRow("not listed") << QJsonObject{{"path", "/v1/smart_mute/close"},
                                               {"json", QJsonObject{{"res_code", 1}, {"is_exist", false}, {"is_close", false}}}};
    QTest::newRow("no network") << QJsonObject{{"path", "/v1/smart_mute/close"}, {"drop", "no_reply"}};
    QTest::newRow("server error") << QJsonObject{{"path", "/v1/smart_mute/close"}, {"status", 500},
                                                 {"json", QJsonObject{{"is_exist", true}, {"is_close", false}}}};
}

void Headphone6150SettingsTest::smartMuteStaysForOtherAnswers()
{
    QFETCH(QJsonObject, rule);
    // Scripted before the container is made, so that the first request already meets this answer.
    QVERIFY(m_cloud->Script(rule));
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    m_bed->Headset().SetSetting(0x192, 1);
    QVERIFY(MakeContainer());
    QVERIFY(WaitApplied());
    // The client may try a dropped connection more than once.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/v1/smart_mute/close").isEmpty(), kWaitMs);
    // The checks below are for things that must not happen, so they count only once the task has
    // handled the answer.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(m_bed->CommandsOf(0x182), 0);
    QCOMPARE(m_bed->Headset().Setting(0x192), uint8_t(1));
    QVERIFY(m_container->DeviceSettings()->SmartMuteRow()->IsChecked());
    QVERIFY(m_tracker->Events().isEmpty());
}

// Closes the page between the service's answer and the command. The headset must still be switched
// off, but with no page left nothing is reported.
void Headphone6150SettingsTest::smartMuteSwitchOffOutlivesTheClosedPage()
{
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    m_bed->Headset().SetSetting(0x192, 1);
    const QString mac = QString::fromStdString(m_device->MacAddressString());
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "device.smart_mute"}, {"device_mac", mac}, {"is_close", false}})
                .value("ok")
                .toBool());
    Headphone6150Timing timing = FastTiming();
    // Long enough to see the request and destroy the container before the command is sent; with 10
    // ms the command could come first.
    timing.smartMutePauseMs = 1500;
    QVERIFY(MakeContainer(timing));
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/smart_mute/close").size(), 1, kWaitMs);
    // The page goes during the pause; the task keeps the headset.
    m_container.reset();
    std::weak_ptr<BtDevice6150> device = m_device;
    // Drops the test's own reference, so that from here only the background task can keep the
    // device alive until its command is done.
    m_device.reset();
    // Blocks through the rest of the pause, since the task sends its command only after it.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(m_bed->CommandsOf(0x182), 1);
    QCOMPARE(m_bed->Headset().Setting(0x192), uint8_t(0));
    QVERIFY(m_tracker->Events().isEmpty());
}

// Destroying the container has to wait for its running read, so this bounds that wait and checks
// that no further try follows.
void Headphone6150SettingsTest::destroyingDuringTheRetriesReturnsWithinOneTry()
{
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    // Set after the connection, so the device exists but the container's reads get no answer.
    m_bed->Headset().silent = true;
    Headphone6150Timing timing = FastTiming();
    timing.infoRetryMs = 500;
    const int before = m_bed->CommandsOf(0x101);
    QVERIFY(MakeContainer(timing));
    // A second request proves that the read has timed out once and is now in its retries.
    QTRY_VERIFY_WITH_TIMEOUT(m_bed->CommandsOf(0x101) - before >= 2, kWaitMs);
    QElapsedTimer elapsed;
    elapsed.start();
    m_container.reset();
    // One reply wait (1500 ms) and one retry (500 ms) at most, with room for a loaded machine.
    QVERIFY2(elapsed.elapsed() < BtDevice6150::kInfoTimeoutMs + 500 + 1500, qPrintable(QString::number(elapsed.elapsed())));
    // Taken after the destructor returned; from here the number of information requests must not
    // grow.
    const int after = m_bed->CommandsOf(0x101);
    // The read has ended: a later request (from another caller) is the only one that follows.
    m_bed->Headset().silent = false;
    // The device must still answer another caller after the page is gone. The battery question is
    // not a 0x101 request, so the count below stays as it was unless the old read is still
    // running.
    QVERIFY(m_device->GetBattatyLevel() > 0);
    QCOMPARE(m_bed->CommandsOf(0x101), after);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here for its slots to be found.
HX_QTEST_MAIN(Headphone6150SettingsTest)
#include "Headphone6150SettingsTest.moc"
