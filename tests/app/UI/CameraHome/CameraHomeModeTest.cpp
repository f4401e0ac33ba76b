/*
 * Exercises the camera mode panel by clicking its child widgets or emitting their signals, then
 * checking what comes out on four sides: the panel's own status signal, the worker's signals, the
 * stored settings and the usage events posted to a fake cloud. The cloud and the fake main window
 * serve the whole run, while the worker fixture is started and stopped around each test row. A
 * test sets the model through makePanel(), attaches its spies before acting, and compares the
 * recorded emissions as plain integer lists. Usage events arrive asynchronously, so they are
 * polled for with a timeout, whereas most panel results are read straight after the click.
 */
#include "UI/CameraHome/HXHomeSettingMode.h"

#include "Common/CUtility.h"
#include "Controls/ImageSwitch.h"
#include "Controls/hxCheckBoxBtn.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/wheelTool.h"

#include "PanelEvents.h"
#include "PanelFixture.h"

#include "hxtest/QtTestMain.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <linux/videodev2.h>

using Mode = HXHomeSettingMode;

namespace {

// The panel's settings go to the file of the chosen model, named by its code.
QString CurrentModel()
{
    return multiDevInf::GetInstance()->getDeviceInf(DEVICE_5230).modelCode;
}

// Callers dereference the result at once, so the name and the widget type must both match. On a
// mismatch the warning is what tells which name was asked for.
template <typename T>
T* Child(QWidget& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        qWarning() << "no child" << name;
    return child;
}

// Expects a spy on sigModeStatus, whose first argument is the status. Converting to int lets a
// whole sequence be compared in one go, which checks order and count as well as the values.
QList<int> Statuses(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << int(args.at(0).value<Mode::ModeStatus>());
    return values;
}

// The records the worker was asked to send: framing, angle, wheel flag.
QList<QList<int>> Records(const QSignalSpy& spy)
{
    QList<QList<int>> records;
    for (const QList<QVariant>& args : spy) {
        const wheelModeInf r = args.at(0).value<wheelModeInf>();
        // The order here is the order of the expected lists in the tests: {1, 0, 90, 1} means
        // entering, no framing mode, 90 degrees, wheel on.
        records.append({r.entering, r.framingMode, r.fovDegrees, r.wheelFlag});
    }
    return records;
}

// Emits the button's own signal instead of sending a mouse event, so it also works while the panel
// has not been shown.
void ClickPreset(Mode& panel, const char* name)
{
    emit Child<hxCheckBoxBtn>(panel, name)->s_click();
}

} // namespace

// The mode section over the real worker on an emulated camera: per-model layout, option guards,
// presets by label, anti-flicker heights and angle fine-tuning.
class CameraHomeModeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row.
    // Rename both together, and keep the QFETCH names equal to the column names.
    void theLayoutFollowsTheModel_data();
    void theLayoutFollowsTheModel();
    void optionsEmitOnlyForANewChoice();
    void presetsNameTheAngleTheirLabelShows_data();
    void presetsNameTheAngleTheirLabelShows();
    void antiFlickerGrowsAndShrinksThePanel();
    void shownSettingsEmitNothing();

    void fineTuningNeedsTheModelsFirmware_data();
    void fineTuningNeedsTheModelsFirmware();
    void theFineTuningRecordFollowsPresetAndModel_data();
    void theFineTuningRecordFollowsPresetAndModel();
    void zoomIsScaledAndSentOncePerPause();
    void zoomWithoutARangeWritesNothing_data();
    void zoomWithoutARangeWritesNothing();
    void panAndTiltStepsStoreTheirReadBack();
    void aStepWhileTheReadBackWaitsIsDropped();
    void resetChecksTheMiddlePreset();

private:
    // Also switches the process-wide current model, which stays set after the panel is gone.
    std::unique_ptr<Mode> makePanel(enum_deviceInf type);

    camhomeui::WorkerFixture m_fixture;
    hxtest::FakeMainWindowServices m_mainWindow;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

void CameraHomeModeTest::initTestCase()
{
    // Created here and not in the constructor, so that a cloud that fails to start is reported
    // with its error text and stops the run before the first test.
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_mainWindow.install();
}

void CameraHomeModeTest::init()
{
    // The emulated device is the DEVICE_5230 one in every test. Rows for other models change only
    // the type that makePanel() sets afterwards.
    QVERIFY(m_fixture.start(0x5230, DEVICE_5230));
    // High enough for both firmware limits tested below, 1.55 and 3.9. The firmware test replaces
    // it with its own version before building the panel.
    CUtility::GetInstance()->setDeviceVersion("9.9");
    // Calls and posted events are counted exactly in some tests, so nothing may be left over from
    // the previous row.
    m_mainWindow.clearCalls();
    QVERIFY(m_cloud->Clear());
}

void CameraHomeModeTest::cleanup()
{
    m_fixture.stop();
}

std::unique_ptr<Mode> CameraHomeModeTest::makePanel(enum_deviceInf type)
{
    // The type has to be in place before the panel is constructed, and onDeviceTypeChg() then
    // applies that model's layout.
    multiDevInf::GetInstance()->setDeviceType(type);
    auto panel = std::make_unique<Mode>();
    panel->onDeviceTypeChg();
    return panel;
}

void CameraHomeModeTest::theLayoutFollowsTheModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("twoK");
    QTest::addColumn<bool>("fps");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<bool>("autoFrame");
    QTest::addColumn<bool>("selfFrame");
    QTest::addColumn<QStringList>("presets");
    QTest::addColumn<int>("angleY");
    QTest::addColumn<int>("antiY");
    const QStringList wide = {"78°", "90°", "115°"};
    const QStringList narrow = {"65°", "78°", "95°"};
    QTest::newRow("0 none") << 0 << true << true << true << true << true << wide << 215 << 545;
    QTest::newRow("1 V31") << 1 << false << true << true << true << true << wide << 180 << 525;
    QTest::newRow("2 V33") << 2 << true << false << true << true << true << wide << 160 << 520;
    QTest::newRow("3 V21") << 3 << true << false << false << false << false << narrow << 160 << 470;
    QTest::newRow("4 V24") << 4 << true << false << false << false << false << narrow << 160 << 470;
    QTest::newRow("5 speakerphone") << 5 << true << true << true << true << true << wide << 215 << 545;
    // The mixed case: labels and positions of rows 3 and 4, but with Self-Frame shown and, as
    // checked at the end of the test, a 4x zoom.
    QTest::newRow("6 L70") << 6 << true << false << false << false << true << narrow << 160 << 470;
}

void CameraHomeModeTest::theLayoutFollowsTheModel()
{
    QFETCH(int, type);
    QFETCH(bool, twoK);
    QFETCH(bool, fps);
    QFETCH(bool, hdr);
    QFETCH(bool, autoFrame);
    QFETCH(bool, selfFrame);
    QFETCH(QStringList, presets);
    QFETCH(int, angleY);
    QFETCH(int, antiY);
    auto panel = makePanel(enum_deviceInf(type));
    // isHidden() reads the widget's own flag and is meaningful before the panel is shown.
    // isVisible() would be false for every child until then.
    QCOMPARE(!Child<QWidget>(*panel, "pushButton_1440")->isHidden(), twoK);
    QCOMPARE(!Child<QWidget>(*panel, "pushButton_30")->isHidden(), fps);
    QCOMPARE(!Child<QWidget>(*panel, "label_fps")->isHidden(), fps);
    QCOMPARE(!Child<QWidget>(*panel, "widget_hdr_tmp")->isHidden(), hdr);
    QCOMPARE(!Child<QWidget>(*panel, "checkBtn_Auto")->isHidden(), autoFrame);
    QCOMPARE(!Child<QWidget>(*panel, "checkBtn_Self")->isHidden(), selfFrame);
    // The object names are fixed while the texts change: checkBtn_78 reads 65° on the narrow
    // models, and checkBtn_90 reads 78°.
    QCOMPARE(Child<hxCheckBoxBtn>(*panel, "checkBtn_78")->text(), presets[0]);
    QCOMPARE(Child<hxCheckBoxBtn>(*panel, "checkBtn_90")->text(), presets[1]);
    QCOMPARE(Child<hxCheckBoxBtn>(*panel, "checkBtn_115")->text(), presets[2]);
    QCOMPARE(Child<QWidget>(*panel, "widget_angle")->y(), angleY);
    QCOMPARE(Child<QWidget>(*panel, "widget_anti")->y(), antiY);
    // The fine-tuning zoom reaches 2x on the two narrow webcams.
    panel->show();
    QCOMPARE(Child<QLabel>(*panel, "label_maxx")->text(), QString(type == 3 || type == 4 ? "2x" : "4x"));
}

void CameraHomeModeTest::optionsEmitOnlyForANewChoice()
{
    auto panel = makePanel(DEVICE_5230);
    QSignalSpy status(panel.get(), &Mode::sigModeStatus);
    // Ten clicks give eight signals: the repeated 720 and the repeated 30 are swallowed because
    // they are already chosen. The help buttons hold no choice, so both HDR help clicks come
    // through.
    for (const char* name : {"pushButton_720", "pushButton_720", "pushButton_1080", "pushButton_30", "pushButton_30",
                             "pushButton_60", "pushButton_help_hdr", "pushButton_help_hdr", "pushButton_help_fixed",
                             "pushButton_help_anti"})
        Child<QPushButton>(*panel, name)->click();
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(Statuses(status), (QList<int>{Mode::res_720P, Mode::res_1080P, Mode::fps_30, Mode::fps_60, Mode::help_hdr,
                                           Mode::help_hdr, Mode::help_fixed, Mode::help_anti}));
    // The chosen option is blue, the others grey.
    QVERIFY(Child<QPushButton>(*panel, "pushButton_1080")->styleSheet().contains("#128FFF"));
    QVERIFY(Child<QPushButton>(*panel, "pushButton_720")->styleSheet().contains("#747474"));
    // The second click on 720P was still a usage event.
    QTRY_VERIFY_WITH_TIMEOUT(camhomeui::PostedEvents(*m_cloud).count(camhomeui::Event{1400, "720P"}) == 2 &&
                                 camhomeui::PostedEvents(*m_cloud).contains(camhomeui::Event{1400, "1080P"}),
                             10000);
}

void CameraHomeModeTest::presetsNameTheAngleTheirLabelShows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("V31") << int(DEVICE_5230) << QList<int>{Mode::fov_78, Mode::fov_90, Mode::fov_115, Mode::frame_self,
                                                           Mode::frame_auto};
    // The status follows the label and not the object name: here checkBtn_78 has to give fov_65,
    // and fov_78 comes from checkBtn_90.
    QTest::newRow("V21") << int(DEVICE_5240) << QList<int>{Mode::fov_65, Mode::fov_78, Mode::fov_95, Mode::frame_self,
                                                           Mode::frame_auto};
}

void CameraHomeModeTest::presetsNameTheAngleTheirLabelShows()
{
    QFETCH(int, type);
    QFETCH(QList<int>, expected);
    auto panel = makePanel(enum_deviceInf(type));
    QSignalSpy status(panel.get(), &Mode::sigModeStatus);
    for (const char* name : {"checkBtn_78", "checkBtn_90", "checkBtn_115", "checkBtn_Self", "checkBtn_Auto"}) {
        ClickPreset(*panel, name);
        // A second click checks again and emits nothing.
        ClickPreset(*panel, name);
        QVERIFY(Child<hxCheckBoxBtn>(*panel, name)->isChecked());
    }
    QCOMPARE(Statuses(status), expected);
    // fovIndex() counts from 1, one above the index setModeStatus() takes: Auto-Frame, clicked
    // last, is 5 here and 4 there.
    QCOMPARE(panel->fovIndex(), 5);
    const QString first = type == DEVICE_5240 ? "65" : "78";
    // Both clicks on Self-Frame are reported as usage, although only the first one emitted a
    // status.
    QTRY_COMPARE_WITH_TIMEOUT(camhomeui::PostedEvents(*m_cloud).count(camhomeui::Event{1401, "Solo-Frame"}), 2, 10000);
    const QList<camhomeui::Event> posted =
        camhomeui::WaitForEvents(*m_cloud, {{1401, first}, {1401, "Solo-Frame"}, {1401, "Auto-Frame"}});
    QVERIFY(posted.contains(camhomeui::Event{1401, first}));
}

void CameraHomeModeTest::antiFlickerGrowsAndShrinksThePanel()
{
    for (enum_deviceInf type : {DEVICE_5230, DEVICE_5244}) {
        auto panel = makePanel(type);
        const int base = type == DEVICE_5230 ? 605 : 555;
        auto* frame = Child<QFrame>(*panel, "frame_line");
        auto* line = Child<QFrame>(*panel, "line");
        auto* antiFlicker = Child<QWidget>(*panel, "widget_fss")->findChild<ImageSwitch*>();
        QSignalSpy status(panel.get(), &Mode::sigModeStatus);
        // The switch starts on, so the first click turns it off, hides the frequency buttons and
        // gives the smaller height.
        QTest::mouseClick(antiFlicker, Qt::LeftButton);
        QCOMPARE(panel->minimumHeight(), base);
        QCOMPARE(frame->height(), base - 20);
        QCOMPARE(line->y(), base - 1);
        QVERIFY(Child<QWidget>(*panel, "pushButton_fss_50")->isHidden());
        QTest::mouseClick(antiFlicker, Qt::LeftButton);
        QCOMPARE(panel->minimumHeight(), base + 40);
        QCOMPARE(frame->height(), base + 20);
        QCOMPARE(line->y(), base + 39);
        QVERIFY(!Child<QWidget>(*panel, "pushButton_fss_60")->isHidden());
        // The second click on the same frequency must add nothing, hence a single anti_60Hz in the
        // list below.
        Child<QPushButton>(*panel, "pushButton_fss_60")->click();
        Child<QPushButton>(*panel, "pushButton_fss_60")->click();
        QCOMPARE(Statuses(status), (QList<int>{Mode::anti_off, Mode::anti_on, Mode::anti_60Hz}));
    }
    // The cloud is cleared per test and not per model, so this looks at the events of both passes
    // together.
    camhomeui::WaitForEvents(*m_cloud, {{1403, "0"}, {1403, "1"}, {1404, "60HZ"}});
}

void CameraHomeModeTest::shownSettingsEmitNothing()
{
    auto panel = makePanel(DEVICE_5230);
    QSignalSpy status(panel.get(), &Mode::sigModeStatus);
    // The first three arguments are resolution, frame rate and preset index. 720 matches a button
    // and is highlighted, while 45 and 9 match none.
    panel->setModeStatus(720, 45, 9, 1, 1, 0, 1);
    QVERIFY(Child<QPushButton>(*panel, "pushButton_720")->styleSheet().contains("#128FFF"));
    // Frame rate 45 and index 9 leave their rows untouched.
    QVERIFY(!Child<QPushButton>(*panel, "pushButton_30")->styleSheet().contains("#747474"));
    // -1 stands for no preset chosen.
    QCOMPARE(panel->fovIndex(), -1);
    // A resolution of 0 leaves that row alone, so 720 remains the choice. Index 0 is the first
    // preset.
    panel->setModeStatus(0, 30, 0, 0, 0, 1, 0);
    QVERIFY(Child<hxCheckBoxBtn>(*panel, "checkBtn_78")->isChecked());
    QVERIFY(!Child<QWidget>(*panel, "widget_hover")->isHidden());
    QVERIFY(!Child<QWidget>(*panel, "widget_hdr")->findChild<ImageSwitch*>()->IsChecked());
    // Index 3 is Self-Frame, 4 Auto-Frame.
    panel->setModeStatus(0, 0, 3, 0, 0, 0, 0);
    QVERIFY(Child<hxCheckBoxBtn>(*panel, "checkBtn_Self")->isChecked());
    panel->setModeStatus(0, 0, 0, 0, 0, 0, 0);
    // All three are already the current choice: the first preset from the last call, 720 and 30
    // from earlier calls that the later zeros did not undo. Clicking them must therefore stay
    // silent, just like the setModeStatus() calls themselves.
    ClickPreset(*panel, "checkBtn_78");
    Child<QPushButton>(*panel, "pushButton_720")->click();
    Child<QPushButton>(*panel, "pushButton_30")->click();
    QCOMPARE(status.count(), 0);
}

void CameraHomeModeTest::fineTuningNeedsTheModelsFirmware_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("switches");
    QTest::newRow("V31 1.54") << int(DEVICE_5230) << "1.54" << false;
    QTest::newRow("V31 1.55") << int(DEVICE_5230) << "1.55" << true;
    QTest::newRow("V33 3.8") << int(DEVICE_5232) << "3.8" << false;
    QTest::newRow("V33 3.9") << int(DEVICE_5232) << "3.9" << true;
    // Only the first two parts count and they are compared as a decimal number, so 3.10.2 becomes
    // 3.1 and falls below the 3.9 that is needed.
    QTest::newRow("V33 3.10.2 reads 3.1") << int(DEVICE_5232) << "3.10.2" << false;
    QTest::newRow("V33 6.7.1 reads 6.7") << int(DEVICE_5232) << "6.7.1" << true;
    // 1.60 would be enough, but with the leading letter no number can be read, and that counts as
    // too old.
    QTest::newRow("V31 no number") << int(DEVICE_5230) << "V1.60" << false;
    // This model has no minimum: even an empty version lets it switch.
    QTest::newRow("L70 any") << int(DEVICE_5244) << "" << true;
}

void CameraHomeModeTest::fineTuningNeedsTheModelsFirmware()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(bool, switches);
    CUtility::GetInstance()->setDeviceVersion(version);
    auto panel = makePanel(enum_deviceInf(type));
    QSignalSpy records(m_fixture.worker(), &QCameraSettingSyn::s_wheelMode);
    // Goes through the button, where the version is checked. Other tests call
    // onSwitchWheelConfirm() directly.
    Child<QPushButton>(*panel, "wheelSwitchButton")->click();
    QCOMPARE(panel->isWheelMode(), switches);
    // The click has one of two outcomes: a record goes to the worker and the wheel takes the place
    // of the presets, or the upgrade tip is requested and the presets stay.
    QCOMPARE(records.count(), switches ? 1 : 0);
    QCOMPARE(m_mainWindow.count("showUpgradeTip"), switches ? 0 : 1);
    QCOMPARE(!panel->wheel()->isHidden(), switches);
    QCOMPARE(!Child<QWidget>(*panel, "checkBtn_78")->isHidden(), !switches);
}

void CameraHomeModeTest::theFineTuningRecordFollowsPresetAndModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("preset");   // empty: nothing selected
    QTest::addColumn<QList<int>>("enter"); // entering, framing, angle, wheel
    QTest::addColumn<QList<int>>("leave");
    // Entering sends framing 0 whatever was selected. Leaving brings the framing mode back, 1 for
    // Auto-Frame and 2 for Self-Frame. Neither has an angle of its own, so 105 is sent.
    QTest::newRow("V31 auto") << int(DEVICE_5230) << "checkBtn_Auto" << QList<int>{1, 0, 105, 1} << QList<int>{0, 1, 105, 0};
    QTest::newRow("V31 self") << int(DEVICE_5230) << "checkBtn_Self" << QList<int>{1, 0, 105, 1} << QList<int>{0, 2, 105, 0};
    QTest::newRow("V31 90") << int(DEVICE_5230) << "checkBtn_90" << QList<int>{1, 0, 90, 1} << QList<int>{0, 0, 90, 0};
    // With nothing selected the record falls back to 90 degrees and no framing.
    QTest::newRow("V31 none") << int(DEVICE_5230) << "" << QList<int>{1, 0, 90, 1} << QList<int>{0, 0, 90, 0};
    QTest::newRow("L70 65") << int(DEVICE_5244) << "checkBtn_78" << QList<int>{1, 0, 65, 1} << QList<int>{0, 0, 65, 0};
    // The one row whose angle differs between the two records: 105 on entering, 95 on leaving.
    QTest::newRow("L70 self") << int(DEVICE_5244) << "checkBtn_Self" << QList<int>{1, 0, 105, 1} << QList<int>{0, 2, 95, 0};
    QTest::newRow("V21 95") << int(DEVICE_5240) << "checkBtn_115" << QList<int>{1, 0, 95, 1} << QList<int>{0, 0, 95, 0};
}

void CameraHomeModeTest::theFineTuningRecordFollowsPresetAndModel()
{
    QFETCH(int, type);
    QFETCH(QString, preset);
    QFETCH(QList<int>, enter);
    QFETCH(QList<int>, leave);
    auto panel = makePanel(enum_deviceInf(type));
    if (!preset.isEmpty())
        ClickPreset(*panel, preset.toLatin1().constData());
    QSignalSpy records(m_fixture.worker(), &QCameraSettingSyn::s_wheelMode);
    QSignalSpy tilt(m_fixture.worker(), &QCameraSettingSyn::s_setTil);
    // The same call toggles: the first enters fine-tuning and the second leaves it. The flag is
    // kept in user.ini, not in the model's file that holds zoom, pan and tilt.
    panel->onSwitchWheelConfirm();
    QString stored;
    CUtility::readUserValue("user.ini", "sWheelCtrl", stored);
    QCOMPARE(stored, QString("1"));
    panel->onSwitchWheelConfirm();
    CUtility::readUserValue("user.ini", "sWheelCtrl", stored);
    QCOMPARE(stored, QString("0"));
    QCOMPARE(Records(records), (QList<QList<int>>{enter, leave}));
    // Leaving centres the camera first.
    QCOMPARE(tilt.count(), 1);
    m_fixture.roundTrip();
    QTRY_COMPARE(int(m_fixture.camera().unit()->state().wheelMode), 0);
    camhomeui::WaitForEvents(*m_cloud, {{1402, "1"}, {1402, "0"}});
}

void CameraHomeModeTest::zoomIsScaledAndSentOncePerPause()
{
    auto panel = makePanel(DEVICE_5230);
    // Shortens the pause after which a zoom move is sent, so the test need not wait for the normal
    // delay.
    panel->setZoomDelayMs(20);
    auto* slider = Child<QSlider>(*panel, "zoomSlider");
    // The camera's zoom range (100 to 500, step 1) through the worker, and one of step 100.
    m_fixture.askRanges({PROPERTY_ZOOM});
    QCOMPARE(slider->maximum(), 500);
    // The slider works in steps, not camera units: 100 to 400 in steps of 100 becomes 1 to 4, and
    // the value 200 becomes position 2.
    emit m_fixture.worker()->s_finishRangeProperty([] {
        RangeInf r;
        r.success = true;
        r.property = PROPERTY_ZOOM;
        r.minimum = 100;
        r.maximum = 400;
        r.step = 100;
        r.value = 200;
        return r;
    }());
    QCoreApplication::processEvents();
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 4);
    QCOMPARE(slider->value(), 2);
    QCOMPARE(panel->zoomStep(), 100);
    QSignalSpy writes(m_fixture.worker(), &QCameraSettingSyn::s_setProperty);
    // Three moves in quick succession count as one. Nothing is sent during the loop, and after the
    // pause only the last position goes out, as 3 times the step of 100, which is 300.
    for (int position : {3, 4, 3})
        slider->setValue(position);
    QCOMPARE(writes.count(), 0);
    QTRY_COMPARE(writes.count(), 1);
    QCOMPARE(writes.first().at(0).value<enum_property>(), PROPERTY_ZOOM);
    QCOMPARE(writes.first().at(1).toInt(), 300);
    QString stored;
    // The stored value is in camera units too, 300 and not position 3.
    CUtility::readDeviceValue(CurrentModel(), "zoomSlider", stored);
    QCOMPARE(stored, QString("300"));
    m_fixture.roundTrip();
    QTRY_COMPARE(m_fixture.writesOf(V4L2_CID_ZOOM_ABSOLUTE).back(), 300);
}

void CameraHomeModeTest::zoomWithoutARangeWritesNothing_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("step");
    QTest::newRow("range not read") << false << 100;
    QTest::newRow("step 0") << true << 0;
    QTest::newRow("negative step") << true << -100;
}

void CameraHomeModeTest::zoomWithoutARangeWritesNothing()
{
    QFETCH(bool, success);
    QFETCH(int, step);
    auto panel = makePanel(DEVICE_5230);
    panel->setZoomDelayMs(20);
    auto* slider = Child<QSlider>(*panel, "zoomSlider");
    emit m_fixture.worker()->s_finishRangeProperty([&] {
        RangeInf r;
        r.success = success;
        r.property = PROPERTY_ZOOM;
        r.minimum = 100;
        r.maximum = 400;
        r.step = step;
        r.value = 200;
        return r;
    }());
    QCoreApplication::processEvents();
    // A step of 0 marks the range as unusable. All three rows end here: a failed read, a zero step
    // and a negative one.
    QCOMPARE(panel->zoomStep(), 0);
    // Empties the key first, so the read at the end shows whether this slider move wrote anything.
    CUtility::writeDeviceValue(CurrentModel(), "zoomSlider", QString());
    QSignalSpy writes(m_fixture.worker(), &QCameraSettingSyn::s_setProperty);
    // Moves to the end the slider is not at, because setValue() with the current value emits no
    // change.
    slider->setValue(slider->value() == slider->minimum() ? slider->maximum() : slider->minimum());
    // Five times the 20 ms delay, so a pending write would have gone out by now.
    QTest::qWait(100);
    QCOMPARE(writes.count(), 0);
    QString stored;
    CUtility::readDeviceValue(CurrentModel(), "zoomSlider", stored);
    QCOMPARE(stored, QString());
}

void CameraHomeModeTest::panAndTiltStepsStoreTheirReadBack()
{
    auto panel = makePanel(DEVICE_5230);
    panel->onSwitchWheelConfirm();
    wheelTool* wheel = panel->wheel();
    // Two right and one left leave one step right, one up and two down leave one step down.
    // btn_all comes last and must not bring either axis back to zero.
    const QList<btnType> clicks = {btn_rignt, btn_rignt, btn_up, btn_left, btn_down, btn_down, btn_all};
    for (btnType type : clicks)
        emit wheel->s_wheelClick(type);
    // Compared with what the worker reads back and not with a fixed number, so the size of a step
    // does not matter here.
    const int pan = m_fixture.worker()->getPanInf();
    const int tilt = m_fixture.worker()->getTilInf();
    QString storedPan;
    QString storedTilt;
    CUtility::readDeviceValue(CurrentModel(), "wheelPan", storedPan);
    CUtility::readDeviceValue(CurrentModel(), "wheelTil", storedTilt);
    QCOMPARE(storedPan, QString::number(pan));
    QCOMPARE(storedTilt, QString::number(tilt));
    // One step right in all, one down.
    QVERIFY(pan > 0);
    QVERIFY(tilt < 0);
}

void CameraHomeModeTest::aStepWhileTheReadBackWaitsIsDropped()
{
    auto panel = makePanel(DEVICE_5230);
    panel->onSwitchWheelConfirm();
    wheelTool* wheel = panel->wheel();
    QSignalSpy steps(m_fixture.worker(), &QCameraSettingSyn::s_changePanInf);
    // While the first step waits for its read-back, the event loop delivers a second click.
    QTimer::singleShot(0, wheel, [wheel] { emit wheel->s_wheelClick(btn_rignt); });
    // The emission returns only after the read-back. The click queued above arrives inside that
    // wait and is dropped, not kept for later: the count is 1 here and 2 after the next click,
    // never 3.
    emit wheel->s_wheelClick(btn_rignt);
    QCOMPARE(steps.count(), 1);
    // Once it returned, the next click steps again.
    emit wheel->s_wheelClick(btn_left);
    QCOMPARE(steps.count(), 2);
}

void CameraHomeModeTest::resetChecksTheMiddlePreset()
{
    for (enum_deviceInf type : {DEVICE_5230, DEVICE_5244, DEVICE_5240}) {
        auto panel = makePanel(type);
        QSignalSpy status(panel.get(), &Mode::sigModeStatus);
        QSignalSpy records(m_fixture.worker(), &QCameraSettingSyn::s_wheelMode);
        QSignalSpy resets(m_fixture.worker(), &QCameraSettingSyn::s_resetWheelAngle);
        panel->onSwitchWheelConfirm();
        // Forgets the record sent on entering, so only what the reset itself sends is left.
        records.clear();
        Child<QPushButton>(*panel, "resetBtn")->click();
        const bool narrow = type == DEVICE_5240;
        // The reset checks the second preset, except on DEVICE_5240, where it is the third.
        // DEVICE_5244 belongs with the first group despite its narrow angles, and its second
        // preset stands for 78 degrees.
        QCOMPARE(panel->fovIndex(), narrow ? 3 : 2);
        QVERIFY(Child<hxCheckBoxBtn>(*panel, narrow ? "checkBtn_115" : "checkBtn_90")->isChecked());
        if (narrow) {
            // This model is reset through a signal of its own and gets no new record. The others
            // are sent the entering record again with the preset's angle.
            QCOMPARE(resets.count(), 1);
            QCOMPARE(records.count(), 0);
        } else {
            QCOMPARE(Records(records), (QList<QList<int>>{{1, 0, type == DEVICE_5244 ? 78 : 90, 1}}));
        }
        // The preset is checked without being announced as a user's choice.
        QCOMPARE(status.count(), 0);
        // Leaves fine-tuning again, since the next pass uses the same worker and stored flag and
        // expects its first call to enter.
        panel->onSwitchWheelConfirm();
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the definition.
HX_QTEST_MAIN(CameraHomeModeTest)
#include "CameraHomeModeTest.moc"
