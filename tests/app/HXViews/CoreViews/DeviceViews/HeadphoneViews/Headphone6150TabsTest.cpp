// The dongle headset's noise-cancelling and device-settings tabs on their own: what they show of
// the headset's reports, what they announce on the user's choices, their usage events, the rows'
// visibility by firmware version and model, and their texts after a language change.
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/HeadphoneSettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/NoiseCancellingView.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXToggleButton.h"
#include "Controls/HXToolButton.h"
#include "Controls/StyleSheetFiles.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "RecordingTracker.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using headsettest::RecordingTracker;
using headsettest::Tracked;

namespace {

// The modes are addressed by their base values 16, 32 and 48, not by position. The click goes to
// the inner button, because ModeButton returns the captioned control around it.
void ClickMode(NoiseCancellingView& view, int mode)
{
    QTest::mouseClick(view.ModeButton(mode)->InnerButton(), Qt::LeftButton);
}

// The level is 0 for low and 1 for high, the same number that is added to a mode's base value: 32
// with level 1 is announced as 33.
void ClickLevel(NoiseCancellingView& view, int level)
{
    QTest::mouseClick(view.LevelSwitch()->Button(level), Qt::LeftButton);
}

// Goes through the mouse rather than a setter, because the tests tell the two apart: a click has
// to raise the row's signal, while a setter has to stay silent.
void ClickSwitch(CheckBoxSettingItem* row)
{
    QCheckBox* box = row->Switch();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// A snapshot of what the noise tab shows, taken in one go so that the expected values of a data
// row can be compared with it field by field.
struct Shown {
    int mode;
    int level;
    bool levelSwitch;
    bool hint;
};

// Asks isHidden() instead of isVisible(), so the answer depends on the widget's own state and not
// on whether its parents are on screen.
Shown ShownOf(const NoiseCancellingView& view)
{
    return {view.CheckedMode(), view.LevelSwitch()->CheckedId(), !view.LevelSwitch()->isHidden(),
            !view.HintLabel()->isHidden()};
}

} // namespace

// The tests share one rule: a value that comes from the headset, through a setter or a whole
// record, changes the display without a signal, while a user's click changes it and announces it
// once. Each test builds its own view, so no state passes from one to the next.
class Headphone6150TabsTest : public QObject {
    Q_OBJECT
private slots:
    void reportedNoiseValueShowsWithoutAnnouncing_data();
    void reportedNoiseValueShowsWithoutAnnouncing();
    void modeClicksUseEachModesRememberedLevel_data();
    void modeClicksUseEachModesRememberedLevel();
    void levelClicksAnnounceAndReport();
    void the6152HasNoNoiseCancellingMode();
    void recordShowsEachSwitchWithoutSignals_data();
    void recordShowsEachSwitchWithoutSignals();
    void wearingRowFollowsVersionAndModel_data();
    void wearingRowFollowsVersionAndModel();
    void wearingChoiceIsAnnouncedOnceAndOutOfRangeShowsNormal();
    void eachSwitchAnnouncesOnlyTheUsersClick();
    void languageChangeKeepsTheStates();
    void theLevelSwitchStandsClearOfTheModes_data();
    void theLevelSwitchStandsClearOfTheModes();
};

// A value is the mode's base plus the level, so 33 is mode 32 with level 1. The value 48 has no
// level: the level switch gives way to the hint, and the level reads as 0.
void Headphone6150TabsTest::reportedNoiseValueShowsWithoutAnnouncing_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("levelSwitch");
    QTest::addColumn<bool>("hint");
    QTest::newRow("16 noise cancelling low") << 16 << 16 << 0 << true << false;
    QTest::newRow("17 noise cancelling high") << 17 << 16 << 1 << true << false;
    QTest::newRow("32 transparency low") << 32 << 32 << 0 << true << false;
    QTest::newRow("33 transparency high") << 33 << 32 << 1 << true << false;
    QTest::newRow("48 normal") << 48 << 48 << 0 << false << true;
}

// Brings the view into a different state first, then reports the value under test and compares the
// display. Signal count and usage events must both stay at zero, since a report is not a user's
// choice.
void Headphone6150TabsTest::reportedNoiseValueShowsWithoutAnnouncing()
{
    QFETCH(int, value);
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(bool, levelSwitch);
    QFETCH(bool, hint);
    auto tracker = std::make_shared<RecordingTracker>();
    NoiseCancellingView view(nullptr, tracker);
    view.show();
    // From another mode, so that the reported one is a change.
    view.SetANCValue(value == 48 ? 33 : 48);
    // Attached after the preparing call, so that it counts just the report under test.
    QSignalSpy changed(&view, &NoiseCancellingView::ANCValueChanged);
    view.SetANCValue(value);
    const Shown shown = ShownOf(view);
    QCOMPARE(shown.mode, mode);
    QCOMPARE(shown.level, level);
    QCOMPARE(shown.levelSwitch, levelSwitch);
    QCOMPARE(shown.hint, hint);
    QCOMPARE(changed.count(), 0);
    QVERIFY(tracker->Events().isEmpty());
    // The reported level becomes noise cancelling's remembered level, whatever the mode.
    QCOMPARE(view.RememberedLevel(16), level);
}

// The announced value is the clicked mode's base plus the level remembered for that mode. The
// flags of SetANCConfig fill that memory: bit 0 is transparency's level and bit 1 is noise
// cancelling's.
void Headphone6150TabsTest::modeClicksUseEachModesRememberedLevel_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("announced");
    QTest::addColumn<QString>("eventValue");
    // Noise cancelling's remembered high (flags bit 1) is overwritten by the report's level 0.
    QTest::newRow("config 2, report 32, noise cancelling") << 2 << 32 << 16 << 16 << "anc";
    // Flags 1 set transparency to high. The report 48 carries level 0, but that goes to noise
    // cancelling's memory, so the click announces 32 + 1 = 33.
    QTest::newRow("config 1, report 48, transparency") << 1 << 48 << 32 << 33 << "trans";
    // Normal has no level to add, so the high level of the reported 33 must not turn 48 into 49.
    QTest::newRow("config 0, report 33, normal") << 0 << 33 << 48 << 48 << "normal";
    // The high level of the reported 17 belongs to noise cancelling. Transparency still has the
    // low level from flags 0, so 32 is announced and not 33.
    QTest::newRow("config 0, report 17, transparency") << 0 << 17 << 32 << 32 << "trans";
}

// Loads the remembered levels, reports a mode, then clicks another one and expects one signal and
// one usage event. Repeating the click adds neither, since the mode is already checked.
void Headphone6150TabsTest::modeClicksUseEachModesRememberedLevel()
{
    QFETCH(int, flags);
    QFETCH(int, reported);
    QFETCH(int, clicked);
    QFETCH(int, announced);
    QFETCH(QString, eventValue);
    auto tracker = std::make_shared<RecordingTracker>();
    NoiseCancellingView view(nullptr, tracker);
    view.show();
    // The config has to come before the report, because the report overwrites part of what the
    // config set. The first data row depends on this: flags 2 followed by report 32 end in 16, not
    // 17.
    view.SetANCConfig(flags);
    view.SetANCValue(reported);
    QSignalSpy changed(&view, &NoiseCancellingView::ANCValueChanged);
    ClickMode(view, clicked);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), announced);
    QCOMPARE(tracker->Events(), (QList<Tracked>{{HXEventTrackType::EARPHONE_ANC_AMBIENT_CLICK, 0, eventValue}}));
    // The already checked mode again: nothing.
    ClickMode(view, clicked);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tracker->Events().size(), 1);
}

// Every case reports one level and clicks the other, so the click is a real change. The event type
// depends on the mode in which the switch is used, and its value is the new level as text.
void Headphone6150TabsTest::levelClicksAnnounceAndReport()
{
    auto tracker = std::make_shared<RecordingTracker>();
    NoiseCancellingView view(nullptr, tracker);
    view.show();
    const struct {
        int reported;
        int level;
        int announced;
        Tracked event;
    } cases[] = {
        {32, 1, 33, {HXEventTrackType::EARPHONE_ANC_TRANS_MODE, 0, "1"}},
        {16, 1, 17, {HXEventTrackType::EARPHONE_ANC_MODE, 0, "1"}},
        {33, 0, 32, {HXEventTrackType::EARPHONE_ANC_TRANS_MODE, 0, "0"}},
        {17, 0, 16, {HXEventTrackType::EARPHONE_ANC_MODE, 0, "0"}},
    };
    for (const auto& c : cases) {
        // One view serves all cases, so the report sets the starting point anew. The tracker is
        // cleared and the spy created after it, which leaves just the click to be counted.
        view.SetANCValue(c.reported);
        tracker->Clear();
        QSignalSpy changed(&view, &NoiseCancellingView::ANCValueChanged);
        ClickLevel(view, c.level);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), c.announced);
        QCOMPARE(tracker->Events(), QList<Tracked>{c.event});
    }
    // Transparency remembers its high level for the next visit.
    view.SetANCValue(48);
    // Visits noise cancelling and then transparency at their low levels, so the high level
    // remembered afterwards can only come from the click on the level switch.
    view.SetANCValue(16);
    view.SetANCValue(32);
    ClickLevel(view, 1);
    // Leaves transparency through a report with level 0. If that level reached transparency's
    // memory, the mode click below would announce 32 instead of 33.
    view.SetANCValue(48);
    QSignalSpy changed(&view, &NoiseCancellingView::ANCValueChanged);
    ClickMode(view, 32);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 33);
}

// Hides one mode button and checks that the other two remain and still announce. Both views are
// built without a parent or tracker, so the clicks also go through the path on which no usage
// event can be sent.
void Headphone6150TabsTest::the6152HasNoNoiseCancellingMode()
{
    NoiseCancellingView view(nullptr, nullptr);
    view.show();
    // Starts in normal, so that the click on transparency is a change; a click on the checked mode
    // would announce nothing.
    view.SetANCValue(48);
    view.ShowNoiseCancellingMode(false);
    QVERIFY(view.ModeButton(16)->isHidden());
    QVERIFY(!view.ModeButton(32)->isHidden());
    QVERIFY(!view.ModeButton(48)->isHidden());
    QSignalSpy changed(&view, &NoiseCancellingView::ANCValueChanged);
    // Without a tracker nothing is reported, and the other modes still work.
    ClickMode(view, 32);
    ClickMode(view, 48);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 32);
    QCOMPARE(changed.at(1).at(0).toInt(), 48);
}

// The number is an index into both the rows list and the fields array of the test, so the order
// here has to match the order there.
void Headphone6150TabsTest::recordShowsEachSwitchWithoutSignals_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("auto call") << 0;
    QTest::newRow("auto play") << 1;
    QTest::newRow("auto pause") << 2;
    QTest::newRow("smart mute") << 3;
    QTest::newRow("sidetone") << 4;
    QTest::newRow("prompt voice") << 5;
    QTest::newRow("mute indicator") << 6;
    QTest::newRow("busy light") << 7;
}

// Turns on one field of the record at a time and expects exactly the matching row to be checked. A
// field wired to the wrong row fails twice: its own row stays off and another one goes on.
void Headphone6150TabsTest::recordShowsEachSwitchWithoutSignals()
{
    QFETCH(int, field);
    HeadphoneSettingView view;
    // Has to keep the order of the fields array below; the entries at one index are the row and
    // the byte that belong together.
    const QList<CheckBoxSettingItem*> rows = {view.AutoCallRow(),   view.AutoPlayRow(),     view.AutoPauseRow(),
                                              view.SmartMuteRow(),  view.SidetoneRow(),     view.PromptVoiceRow(),
                                              view.MuteIndicatorRow(), view.BusyLightRow()};
    // Just one byte is changed below. The comparison of all rows relies on the other fields of a
    // fresh record reading as off.
    BtDevice6150Info info;
    uint8_t* const fields[] = {&info.Autophonecallpickup, &info.AutoMusicPlayMute, &info.AutoaudioPause,
                               &info.SmartMute,           &info.Sidetone,          &info.PromptVoiceMute,
                               &info.MuteindicatorMute,   &info.BusyShowLedMute};
    // Any byte other than 0 is on.
    *fields[field] = field % 2 ? 1 : 0x80;
    // Held by pointer because a QSignalSpy is a QObject and can't be copied into a list. The loop
    // at the end deletes them.
    QList<QSignalSpy*> spies;
    for (const char* signal :
         {SIGNAL(PromptVoiceChanged(bool)), SIGNAL(MuteindicatorChanged(bool)), SIGNAL(BusylightChanged(bool)),
          SIGNAL(SmartMuteChanged(bool)), SIGNAL(AutophonecallpickupChanged(bool)), SIGNAL(AutoaudiopauseChanged(bool)),
          SIGNAL(AutoaudioplayChanged(bool)), SIGNAL(SidetoneChanged(bool)), SIGNAL(WearingSensitivityChanged(uchar))})
        spies << new QSignalSpy(&view, signal);
    // The spies are attached before this call, so a signal raised while the record is being shown
    // would be counted.
    view.SetHeadphoneInfo(info);
    for (int n = 0; n < rows.size(); ++n)
        QCOMPARE(rows[n]->IsChecked(), n == field);
    for (QSignalSpy* spy : spies) {
        QCOMPARE(spy->count(), 0);
        delete spy;
    }
}

// The row needs both a high enough version and a model that supports it. The 10.1 case rules out a
// comparison as text, which would put "10.1" before "2.05"; the unreadable versions count as too
// old.
void Headphone6150TabsTest::wearingRowFollowsVersionAndModel_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("smartMuteVisible");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("shown");
    QTest::newRow("2.05") << "2.05" << true << true << true;
    QTest::newRow("10.1") << "10.1" << true << true << true;
    QTest::newRow("1.90") << "1.90" << true << true << false;
    QTest::newRow("1.20") << "1.20" << true << true << false;
    // Three parts are not accepted as a version, so the row stays hidden even though the number
    // begins with 2.
    QTest::newRow("2.1.3") << "2.1.3" << true << true << false;
    QTest::newRow("empty") << "" << true << true << false;
    QTest::newRow("x.5") << "x.5" << true << true << false;
    // The version alone would be enough here; the missing support hides the row.
    QTest::newRow("3.00 not supported") << "3.00" << true << false << false;
    QTest::newRow("2.05 without smart mute") << "2.05" << false << true << true;
    QTest::newRow("1.20 without smart mute") << "1.20" << false << true << false;
}

// Sets the model's properties, then delivers the version in a record, and checks the row together
// with the separator lines around it. The lines matter because a hidden row must not leave a line
// behind it.
void Headphone6150TabsTest::wearingRowFollowsVersionAndModel()
{
    QFETCH(QString, version);
    QFETCH(bool, smartMuteVisible);
    QFETCH(bool, supported);
    QFETCH(bool, shown);
    HeadphoneSettingView view;
    // isVisible() is true only when the parents are shown as well, so the view has to be on screen
    // for the checks below.
    view.show();
    view.SetSmartMuteVisible(smartMuteVisible);
    view.SetWearingSensitivitySupported(supported);
    BtDevice6150Info info;
    info.FirmwareVersion = version.toStdString();
    view.SetHeadphoneInfo(info);
    QCOMPARE(view.WearingRow()->isVisible(), shown);
    QCOMPARE(view.SmartMuteRow()->isVisible(), smartMuteVisible);
    // The line under the row above the wearing row shows exactly when the wearing row does.
    CheckBoxSettingItem* above = smartMuteVisible ? view.SmartMuteRow() : view.AutoPauseRow();
    // With smart mute hidden, auto pause is the row directly above the wearing row and takes over
    // its line. For example, 1.20 without smart mute leaves auto pause without a line.
    QCOMPARE(above->LineLabel()->isVisible(), shown);
    // Smart mute then follows auto pause, so the line between them stays whether or not the
    // wearing row is shown.
    if (smartMuteVisible)
        QVERIFY(view.AutoPauseRow()->LineLabel()->isVisible());
    QVERIFY(!view.PromptVoiceRow()->LineLabel()->isVisible());
    QVERIFY(!view.BusyLightRow()->LineLabel()->isVisible());
}

// The row has the two choices 0 and 1. Anything above that is shown as 0, and the stored record is
// corrected too, so a later reader does not get the invalid number.
void Headphone6150TabsTest::wearingChoiceIsAnnouncedOnceAndOutOfRangeShowsNormal()
{
    HeadphoneSettingView view;
    view.resize(500, 900);
    view.show();
    BtDevice6150Info info;
    info.FirmwareVersion = "2.05";
    info.WearingSensitivity = 7;
    view.SetHeadphoneInfo(info);
    QCOMPARE(view.WearingRow()->CheckedId(), 0);
    QCOMPARE(int(view.HeadphoneInfo().WearingSensitivity), 0);
    // Attached after the record is shown, so the correction from 7 to 0 is not part of the count.
    QSignalSpy changed(&view, &HeadphoneSettingView::WearingSensitivityChanged);
    QTest::mouseClick(view.WearingRow()->Button(1), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<uchar>(), uchar(1));
    // The chosen button again: nothing.
    QTest::mouseClick(view.WearingRow()->Button(1), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    // The first number past the valid range. It moves the row from the chosen 1 back to 0, and the
    // count stays at 1 because a setter does not announce.
    view.SetWearingSensitivity(2);
    QCOMPARE(view.WearingRow()->CheckedId(), 0);
    QCOMPARE(changed.count(), 1);
    QVERIFY(qobject_cast<HXIconButton*>(view.WearingRow()->Button(1)));
}

// Turns every switch on through its setter, which must stay silent, and then off with a click,
// which must announce false exactly once. Starting from on makes the expected value differ from
// the one just set.
void Headphone6150TabsTest::eachSwitchAnnouncesOnlyTheUsersClick()
{
    HeadphoneSettingView view;
    view.resize(500, 1200);
    view.show();
    // One entry ties a row to its signal and setter, so that a crossed connection between two
    // switches shows up. The signals are given as text and looked up at run time; a misspelt one
    // leaves the spy at 0 and fails the count after the click.
    const struct {
        CheckBoxSettingItem* row;
        const char* signal;
        void (HeadphoneSettingView::*set)(bool);
    } rows[] = {
        {view.PromptVoiceRow(), SIGNAL(PromptVoiceChanged(bool)), &HeadphoneSettingView::SetPromptVoice},
        {view.MuteIndicatorRow(), SIGNAL(MuteindicatorChanged(bool)), &HeadphoneSettingView::SetMuteindicator},
        {view.BusyLightRow(), SIGNAL(BusylightChanged(bool)), &HeadphoneSettingView::SetBusylight},
        {view.SmartMuteRow(), SIGNAL(SmartMuteChanged(bool)), &HeadphoneSettingView::SetSmartMute},
        {view.AutoCallRow(), SIGNAL(AutophonecallpickupChanged(bool)), &HeadphoneSettingView::SetAutophonecallpickup},
        {view.AutoPauseRow(), SIGNAL(AutoaudiopauseChanged(bool)), &HeadphoneSettingView::SetAutoaudiopause},
        {view.AutoPlayRow(), SIGNAL(AutoaudioplayChanged(bool)), &HeadphoneSettingView::SetAutoaudioplay},
        {view.SidetoneRow(), SIGNAL(SidetoneChanged(bool)), &HeadphoneSettingView::SetSidetone},
    };
    for (const auto& row : rows) {
        // A new spy for each row, so the counts start at zero again.
        QSignalSpy changed(&view, row.signal);
        (view.*row.set)(true);
        QVERIFY(row.row->IsChecked());
        QCOMPARE(changed.count(), 0);
        ClickSwitch(row.row);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
    }
}

// Gives both views a state, wipes some of their texts and sends the event Qt uses for a new
// language. The texts must return while the switches, the mode and the level stay as they were.
void Headphone6150TabsTest::languageChangeKeepsTheStates()
{
    HeadphoneSettingView settings;
    NoiseCancellingView noise(nullptr, nullptr);
    settings.SetSidetone(true);
    noise.SetANCValue(33);
    // The texts are emptied first; otherwise the ones set at construction would pass the checks
    // even if the event did nothing.
    settings.SidetoneRow()->SetTitle(QString());
    settings.WearingRow()->SetButtonText(1, QString());
    settings.WearingRow()->SetIssueToolTip(QString(), 232, true);
    noise.ModeButton(32)->SetText(QString());
    // Sent directly rather than posted, so the views have handled it before the next line runs.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(&settings, &languageChange);
    QApplication::sendEvent(&noise, &languageChange);
    QCOMPARE(settings.SidetoneRow()->Title(), QStringLiteral("Sidetone"));
    QCOMPARE(qobject_cast<HXIconButton*>(settings.WearingRow()->Button(1))->Text(), QStringLiteral("Increased"));
    const QString tip = settings.WearingRow()->IssueButton()->ToolTipText();
    // Checks the beginning, the paragraph break and the end, so that a missing or wrongly joined
    // part is noticed.
    QVERIFY2(tip.startsWith("Wearing sensitivity depends on the pressure") && tip.contains("\n\nAn appropriate") &&
                 tip.endsWith("adapt to the situation better."),
             qPrintable(tip));
    QCOMPARE(noise.ModeButton(32)->Text(), QStringLiteral("Transparency"));
    QVERIFY(settings.SidetoneRow()->IsChecked());
    // The value 33 set above has to survive as mode 32 and level 1.
    QCOMPARE(noise.CheckedMode(), 32);
    QCOMPARE(noise.LevelSwitch()->CheckedId(), 1);
}


// The first row has no translation file and measures the source texts; the others load a file from
// the application's resources.
void Headphone6150TabsTest::theLevelSwitchStandsClearOfTheModes_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("en-US") << QString();
    QTest::newRow("de-DE") << QString(":/Language/Helmix_de_DE.qm");
    QTest::newRow("ja-JP") << QString(":/Language/Helmix_ja_JP.qm");
}

// At the page's width the Low/High switch shows its texts whole and keeps a gap below the
// captions of the mode buttons, in the longer languages too.
void Headphone6150TabsTest::theLevelSwitchStandsClearOfTheModes()
{
    QFETCH(QString, translation);
    QTranslator translator;
    // A file that can't be loaded fails the test here, instead of letting the source texts be
    // measured under another language's name.
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QCoreApplication::installTranslator(&translator);
    }
    NoiseCancellingView view(nullptr, nullptr);
    // The style sheet has to be in place before anything is measured, since the fonts and margins
    // it sets change the sizes of the labels.
    view.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    view.RetranslateUi();
    view.SetANCValue(32);
    view.setFixedWidth(468);
    view.show();
    // The layout has its final sizes once the window is on screen; positions read earlier could be
    // those of an unfinished layout.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The translator must not stay installed for the next data row. Nothing below runs the event
    // loop, so the view keeps the translated texts while it is measured.
    QCoreApplication::removeTranslator(&translator);
    HXToggleButton* level = view.LevelSwitch();
    // A label narrower than its size hint would cut its text. Hidden and empty labels are passed
    // over, as they have no text to lose.
    for (int index = 0; index < 2; ++index)
        for (QLabel* label : level->Button(index)->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(QString("\"%1\" %2 < %3").arg(label->text()).arg(label->width()).arg(label->sizeHint().width())));
    // Both edges are converted to the view's coordinates, so they can be compared however deeply
    // the widgets are nested.
    const int levelTop = level->mapTo(&view, QPoint(0, 0)).y();
    // The gap has to be at least 6 pixels under each of the three buttons: if one ends at 100, the
    // switch may start at 106 but not at 105.
    for (int mode : {16, 32, 48}) {
        QWidget* button = view.ModeButton(mode);
        const int bottom = button->mapTo(&view, QPoint(0, button->height())).y();
        QVERIFY2(levelTop - bottom >= 6, qPrintable(QString("mode %1 ends at %2, the switch starts at %3").arg(mode).arg(bottom).arg(levelTop)));
    }
}

HX_QTEST_MAIN(Headphone6150TabsTest)
#include "Headphone6150TabsTest.moc"
