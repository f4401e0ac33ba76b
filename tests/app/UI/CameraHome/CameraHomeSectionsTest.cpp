/*
 * Drives the camera side panel's sections (image sliders, focus, white balance, brightening, sound
 * pick-up and scene modes) and checks what they show, signal, write to the camera and report as
 * usage events. Input comes by two routes: a request through the real worker to the emulated
 * camera, or an answer signal emitted straight on the worker, which allows ranges and failures the
 * camera would not give. Focus and white balance run through the same tests, with makeSection()
 * bringing either one to a settled start. The camera fixture is started anew for each data row,
 * while the fake cloud and main window last for the whole run and are cleared in between. Requests
 * travel through the worker, so tests finish a round trip before they read the camera's log or
 * state.
 */
#include "UI/CameraHome/AutoManualSlider.h"
#include "UI/CameraHome/BrighteningMode.h"
#include "UI/CameraHome/FocusSettingWidget.h"
#include "UI/CameraHome/HXHomeSettingImageWidget.h"
#include "UI/CameraHome/HXHomeSettingModeWidget.h"
#include "UI/CameraHome/HXPickSoundWidget.h"
#include "UI/CameraHome/whiteBalanceSettingWidget.h"

#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXToolTip.h"
#include "Controls/ImageSwitch.h"

#include "PanelEvents.h"
#include "PanelFixture.h"

#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <linux/videodev2.h>

#include <functional>

namespace {

// Searches the whole tree below the parent by object name. An object renamed in a form shows up
// here as a warning with the name that was asked for, and null is returned.
template <typename T>
T* Child(QWidget& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        qWarning() << "no child" << name;
    return child;
}

// Builds an answer as the worker would emit it, for tests that skip the camera. With ok false the
// numbers are still filled in, so a section that wrongly used a failed answer would visibly
// change.
RangeInf Range(bool ok, enum_property property, int minimum, int maximum, int step, int value)
{
    RangeInf range;
    range.success = ok;
    range.property = property;
    range.minimum = minimum;
    range.maximum = maximum;
    range.step = step;
    range.value = value;
    return range;
}

// Takes the first argument of each emission, in order, so the signal must have one. A bool turns
// into 0 or 1, which is why tests can compare with lists such as {false, true}.
QList<int> Ints(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    return values;
}

// The focus and the white-balance sections seen through what they share.
struct AutoManualSection {
    // Owns the section; the raw pointers below point into it and are good only as long as it
    // lives.
    std::unique_ptr<QWidget> widget;
    AutoManualSlider* control = nullptr;
    ImageSwitch* autoSwitch = nullptr;
    QSlider* slider = nullptr;
    // What disappears in automatic mode: the slider itself for focus, the container widgetManual
    // for white balance.
    QWidget* manualPart = nullptr;
    // Both spies are declared after the widget, so they are destroyed before the object they
    // watch.
    std::unique_ptr<QSignalSpy> autoChanged;
    std::unique_ptr<QSignalSpy> saved;
    // The two setters capture the section's own pointer, not this struct, so they stay right when
    // the struct is returned from makeSection().
    std::function<void(int)> setValue;
    std::function<void(bool)> setAuto;
};

} // namespace

// The side panel's sections over the real camera-settings worker on an emulated camera.
class CameraHomeSectionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void imageSlidersTakeTheCamerasRanges();
    void imageSlidersIgnoreFailedAndForeignAnswersAndEmitClampedValues();
    void imageButtonsStepByTheCamerasStepWithinTheRange_data();
    void imageButtonsStepByTheCamerasStepWithinTheRange();
    void anImageSliderStandsOnTheCamerasSteps_data();
    void anImageSliderStandsOnTheCamerasSteps();
    void aReleasedImageSliderIsAUsageEventWithItsValue();

    void autoManualSwitchesAnnounceAndWriteTheManualValue_data();
    void autoManualSwitchesAnnounceAndWriteTheManualValue();
    void aBurstIsWrittenAtOnceAndSavedOnceAfterTheDelay_data();
    void aBurstIsWrittenAtOnceAndSavedOnceAfterTheDelay();
    void aManualValueStandsOnTheCamerasStep_data();
    void aManualValueStandsOnTheCamerasStep();
    void theAutomaticSwitchFollowsTheCamerasAnswer_data();
    void theAutomaticSwitchFollowsTheCamerasAnswer();
    void settingTheValueFromOutsideWritesItAgain_data();
    void settingTheValueFromOutsideWritesItAgain();
    void theValueTipFollowsTheHandleWhileThePointerIsOver_data();
    void theValueTipFollowsTheHandleWhileThePointerIsOver();

    void brighteningAnnouncesItsSwitchUnlessHidden();
    void brighteningHelpLiftsTheDimBeforeItGoes();

    void pickUpChoicesReachTheCamera();
    void pickUpMarksFollowTheCamerasMode_data();
    void pickUpMarksFollowTheCamerasMode();

    void sceneModesCheckOneRowAndSignalOnChoice();

private:
    AutoManualSection makeSection(const QString& which);

    camhomeui::WorkerFixture m_fixture;
    hxtest::FakeMainWindowServices m_mainWindow;
    // Created once in initTestCase() and emptied before each row, so usage events counted in a row
    // are that row's own.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

void CameraHomeSectionsTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_mainWindow.install();
}

void CameraHomeSectionsTest::init()
{
    QVERIFY(m_fixture.start(0x5230, DEVICE_5230));
    // The side panel lets white-balance and focus writes through where the camera has them.
    m_fixture.worker()->setFocusAndWhiteBalanceEnabled(true);
    m_mainWindow.clearCalls();
    QVERIFY(m_cloud->Clear());
}

void CameraHomeSectionsTest::cleanup()
{
    m_fixture.stop();
}

// Builds the named section ("focus", anything else is white balance) and settles it: range loaded,
// pending save run out, worker drained, and only then the log and spies emptied. It needs the
// fixture that init() starts. Tests may therefore count writes and signals from zero, but must not
// assume whether the switch is on.
AutoManualSection CameraHomeSectionsTest::makeSection(const QString& which)
{
    AutoManualSection s;
    if (which == "focus") {
        auto* focus = new FocusSettingWidget;
        s.widget.reset(focus);
        s.control = focus->control();
        s.slider = Child<QSlider>(*focus, "horizontalSliderFocus");
        s.manualPart = s.slider;
        s.autoChanged = std::make_unique<QSignalSpy>(focus, &FocusSettingWidget::autoFocusChanged);
        s.saved = std::make_unique<QSignalSpy>(focus, &FocusSettingWidget::focusValueChanged);
        s.setValue = [focus](int v) { focus->setFocusValue(v); };
        s.setAuto = [focus](bool on) { focus->setAutoFocus(on); };
    } else {
        auto* balance = new whiteBalanceSettingWidget;
        s.widget.reset(balance);
        s.control = balance->control();
        s.slider = Child<QSlider>(*balance, "horizontalSliderWhiteBalance");
        s.manualPart = Child<QWidget>(*balance, "widgetManual");
        s.autoChanged = std::make_unique<QSignalSpy>(balance, &whiteBalanceSettingWidget::autoWhiteBalanceChanged);
        s.saved = std::make_unique<QSignalSpy>(balance, &whiteBalanceSettingWidget::whiteBalanceChanged);
        s.setValue = [balance](int v) { balance->setWhiteBalance(v); };
        s.setAuto = [balance](bool on) { balance->setAutoWhiteBalance(on); };
    }
    // Searched without a name, so it takes the first ImageSwitch found; a second switch in a
    // section would make this ambiguous.
    s.autoSwitch = s.widget->findChild<ImageSwitch*>();
    // The slider takes the camera's range and value; what that writes and saves is let pass. The
    // worker reads a zero focus as nothing to write, so the camera's focus is set off zero first.
    m_fixture.camera().node()->setControlValue(V4L2_CID_FOCUS_ABSOLUTE, 300);
    m_fixture.askRanges({which == "focus" ? PROPERTY_FOCUS : PROPERTY_WHITE_BALANCE});
    (void)QTest::qWaitFor([&] { return !s.control->isSavePending(); }, 10000);
    // Writes set off by loading the range may still be on their way to the camera. Emptying the
    // log before this round trip would let them land in it later and be counted by the test.
    m_fixture.roundTrip();
    m_fixture.camera().node()->clearLog();
    s.autoChanged->clear();
    s.saved->clear();
    return s;
}

namespace {

// Which section, its V4L2 control and its property.
void AddSections()
{
    // Three columns, matched by the three values AddSectionRows() fills in. A test that adds
    // columns of its own has to write its rows out, as
    // theAutomaticSwitchFollowsTheCamerasAnswer_data() does.
    QTest::addColumn<QString>("section");
    QTest::addColumn<uint>("control");
    QTest::addColumn<int>("property");
}

void AddSectionRows(const char* suffix = "")
{
    QTest::newRow(qPrintable(QString("focus") + suffix))
        << QString("focus") << uint(V4L2_CID_FOCUS_ABSOLUTE) << int(PROPERTY_FOCUS);
    QTest::newRow(qPrintable(QString("white balance") + suffix))
        << QString("white balance") << uint(V4L2_CID_WHITE_BALANCE_TEMPERATURE) << int(PROPERTY_WHITE_BALANCE);
}

// The index is the "row" column of the image button test, and the order must match the properties
// array there: 0 is brightness, 3 is contrast. The names are also parts of the object names in the
// panel.
const char* const kImageNames[] = {"brightness", "sharpness", "saturation", "contrast"};

} // namespace

void CameraHomeSectionsTest::imageSlidersTakeTheCamerasRanges()
{
    HXHomeSettingImageWidget panel;
    QSignalSpy brightness(&panel, &HXHomeSettingImageWidget::sigBrightnessValueChanged);
    QSignalSpy contrast(&panel, &HXHomeSettingImageWidget::sigContrastValueChanged);
    // Set in the camera before the ranges are asked for, so -20 and 60 can only have come from its
    // answers. Contrast is left alone and arrives with the emulated camera's own 50.
    m_fixture.camera().node()->setControlValue(V4L2_CID_BRIGHTNESS, -20);
    m_fixture.camera().node()->setControlValue(V4L2_CID_SATURATION, 60);
    // The answers of every property reach the panel; it takes its four.
    m_fixture.askRanges({PROPERTY_BRIGHTNESS, PROPERTY_CONTRAST, PROPERTY_SATURATION, PROPERTY_SHARPNESS,
                         PROPERTY_WHITE_BALANCE, PROPERTY_ZOOM});
    auto* slider = Child<QSlider>(panel, "horizontalSlider_brightness");
    QCOMPARE(slider->minimum(), -64);
    QCOMPARE(slider->maximum(), 64);
    QCOMPARE(slider->value(), -20);
    QCOMPARE(Child<QLabel>(panel, "label_brightness_v")->text(), QString("-20"));
    // One emission: taking over the range -64..64 signals nothing by itself, only the move to -20
    // does.
    QCOMPARE(Ints(brightness), QList<int>{-20});
    QCOMPARE(Child<QSlider>(panel, "horizontalSlider_saturation")->value(), 60);
    QCOMPARE(Child<QSlider>(panel, "horizontalSlider_contrast")->value(), 50);
    QCOMPARE(Ints(contrast), QList<int>{50});
    // The page step stays 1 whatever the camera says.
    QCOMPARE(slider->pageStep(), 1);
}

void CameraHomeSectionsTest::imageSlidersIgnoreFailedAndForeignAnswersAndEmitClampedValues()
{
    HXHomeSettingImageWidget panel;
    QSignalSpy brightness(&panel, &HXHomeSettingImageWidget::sigBrightnessValueChanged);
    QSignalSpy sharpness(&panel, &HXHomeSettingImageWidget::sigSharpnessValueChanged);
    QCameraSettingSyn* worker = m_fixture.worker();
    // Emitted directly on the worker, so the panel gets a range of 0..255 that the emulated
    // camera, with its -64..64, would not report.
    emit worker->s_finishRangeProperty(Range(true, PROPERTY_BRIGHTNESS, 0, 255, 1, 128));
    QCOMPARE(Ints(brightness), QList<int>{128});
    QCOMPARE(Child<QLabel>(panel, "label_brightness_v")->text(), QString("128"));
    // A failed answer and answers for the other properties change nothing.
    emit worker->s_finishRangeProperty(Range(false, PROPERTY_BRIGHTNESS, 0, 10, 1, 5));
    // Counts through the enum, so it relies on the values from white balance to zoom being
    // consecutive and on none of the four image properties lying between them.
    for (int property = PROPERTY_WHITE_BALANCE; property <= PROPERTY_ZOOM; ++property)
        emit worker->s_finishRangeProperty(Range(true, enum_property(property), 0, 10, 1, 7));
    // Same range, same value: nothing to emit.
    emit worker->s_finishRangeProperty(Range(true, PROPERTY_BRIGHTNESS, 0, 255, 1, 128));
    QCOMPARE(Ints(brightness), QList<int>{128});
    QCOMPARE(Child<QSlider>(panel, "horizontalSlider_brightness")->maximum(), 255);
    // A range that excludes the value emits the clamped value, then the answer's.
    emit worker->s_finishRangeProperty(Range(true, PROPERTY_BRIGHTNESS, 0, 100, 1, 40));
    QCOMPARE(Ints(brightness), (QList<int>{128, 100, 40}));
    // The side panel's reset to 50 emits where the value was not 50 already.
    emit worker->s_finishRangeProperty(Range(true, PROPERTY_SHARPNESS, 0, 100, 1, 50));
    // Drops the emission from loading 50, so the zero below speaks for setSharpnessValue(50)
    // alone. Brightness stands on 40 at this point, so its reset to 50 does add one.
    sharpness.clear();
    panel.setBrightnessValue(50);
    panel.setSharpnessValue(50);
    QCOMPARE(Ints(brightness), (QList<int>{128, 100, 40, 50}));
    QCOMPARE(sharpness.count(), 0);
}

void CameraHomeSectionsTest::imageButtonsStepByTheCamerasStepWithinTheRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("brightness up") << 0 << 1 << 10 << "right" << 11;
    QTest::newRow("brightness up by 5") << 0 << 5 << 10 << "right" << 15;
    QTest::newRow("sharpness down by 5") << 1 << 5 << 10 << "left" << 5;
    // 100 + 5 would pass the maximum of 100 and the next row's 0 - 5 the minimum of 0; both have
    // to stay put and report no change.
    QTest::newRow("saturation at the top") << 2 << 5 << 100 << "right" << 100;
    QTest::newRow("contrast at the bottom") << 3 << 5 << 0 << "left" << 0;
}

void CameraHomeSectionsTest::imageButtonsStepByTheCamerasStepWithinTheRange()
{
    QFETCH(int, row);
    QFETCH(int, step);
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, expected);
    HXHomeSettingImageWidget panel;
    const QString name = kImageNames[row];
    const enum_property properties[] = {PROPERTY_BRIGHTNESS, PROPERTY_SHARPNESS, PROPERTY_SATURATION,
                                        PROPERTY_CONTRAST};
    // The range is loaded before the spy on the slider exists, so the start value is not counted
    // as a change.
    emit m_fixture.worker()->s_finishRangeProperty(Range(true, properties[row], 0, 100, step, start));
    auto* slider = Child<QSlider>(panel, "horizontalSlider_" + name);
    QSignalSpy changes(slider, &QSlider::valueChanged);
    // Goes through the object name, for instance "pushButton_right_brightness" for an increase of
    // brightness.
    Child<QPushButton>(panel, "pushButton_" + button + "_" + name)->click();
    QCOMPARE(slider->value(), expected);
    // QSlider emits valueChanged only when the value really differs, so a click at the end of the
    // range leaves the count at 0.
    QCOMPARE(changes.count(), expected == start ? 0 : 1);
    QCOMPARE(Child<QLabel>(panel, "label_" + name + "_v")->text(), QString::number(expected));
}

void CameraHomeSectionsTest::anImageSliderStandsOnTheCamerasSteps_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("reset");
    QTest::newRow("0..100") << 0 << 100 << 1 << 33 << 33 << 50;
    QTest::newRow("0..100 step 5") << 0 << 100 << 5 << 33 << 30 << 50;
    QTest::newRow("-64..64") << -64 << 64 << 1 << -7 << -7 << 0;
    // Steps count from the minimum, not from zero. 30 lies 29 above 1, which holds 14 whole steps
    // of 2, so it lands on 1 + 28 = 29. The middle of the range is 128, which is off the steps
    // too, and reset gives 127.
    QTest::newRow("1..255 step 2") << 1 << 255 << 2 << 30 << 29 << 127;
}

// The number shows the slider's value, on a step of the camera's range; Reset puts the slider in
// the same place of any range (50 of 0..100).
void CameraHomeSectionsTest::anImageSliderStandsOnTheCamerasSteps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, movedTo);
    QFETCH(int, shown);
    QFETCH(int, reset);
    HXHomeSettingImageWidget panel;
    // Starts at the minimum, which differs from movedTo in the table's rows, so the move below is
    // a real change. The spy comes afterwards and sees just that move.
    emit m_fixture.worker()->s_finishRangeProperty(Range(true, PROPERTY_BRIGHTNESS, minimum, maximum, step, minimum));
    auto* slider = Child<QSlider>(panel, "horizontalSlider_brightness");
    QSignalSpy brightness(&panel, &HXHomeSettingImageWidget::sigBrightnessValueChanged);
    slider->setValue(movedTo);
    QCOMPARE(slider->value(), shown);
    QCOMPARE(Child<QLabel>(panel, "label_brightness_v")->text(), QString::number(shown));
    // A single emission with the value on the step: moving to 33 with step 5 signals 30, and the
    // raw 33 does not get out.
    QCOMPARE(Ints(brightness), QList<int>{shown});
    // Asked for while the slider stands somewhere else, which shows that the reset value depends
    // on the range and not on the current position.
    QCOMPARE(panel.resetValue(PROPERTY_BRIGHTNESS), reset);
}

void CameraHomeSectionsTest::aReleasedImageSliderIsAUsageEventWithItsValue()
{
    HXHomeSettingImageWidget panel;
    panel.resize(362, 305);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    emit m_fixture.worker()->s_finishRangeProperty(Range(true, PROPERTY_CONTRAST, 0, 100, 1, 0));
    auto* slider = Child<QSlider>(panel, "horizontalSlider_contrast");
    QSignalSpy contrast(&panel, &HXHomeSettingImageWidget::sigContrastValueChanged);
    // A drag: press on the handle, three moves, release.
    slider->setSliderDown(true);
    // While the slider is held down, setSliderPosition() acts like a drag. The value follows at
    // once, so the contrast signal comes for every move.
    for (int value : {10, 20, 33})
        slider->setSliderPosition(value);
    // Letting go emits sliderReleased. Three moves and one release make one usage event, carrying
    // the last value, 33.
    slider->setSliderDown(false);
    QCOMPARE(Ints(contrast), (QList<int>{10, 20, 33}));
    // The buttons are no usage event.
    Child<QPushButton>(panel, "pushButton_right_brightness")->click();
    // The brightness click comes before this wait, so an event wrongly posted for it would turn up
    // in the compared list.
    const QList<camhomeui::Event> posted = camhomeui::WaitForEvents(*m_cloud, {{1503, "33"}});
    QCOMPARE(posted, (QList<camhomeui::Event>{{1503, "33"}}));
}

void CameraHomeSectionsTest::autoManualSwitchesAnnounceAndWriteTheManualValue_data()
{
    AddSections();
    AddSectionRows();
}

void CameraHomeSectionsTest::autoManualSwitchesAnnounceAndWriteTheManualValue()
{
    QFETCH(QString, section);
    QFETCH(uint, control);
    AutoManualSection s = makeSection(section);
    // Puts the switch on whatever the camera's answer left it at, so the first click below is
    // certain to turn it off. What this announces or writes is cleared before the click.
    s.setAuto(true);
    QVERIFY(s.manualPart->isHidden());
    s.autoChanged->clear();
    m_fixture.roundTrip();
    m_fixture.camera().node()->clearLog();

    // Off: announced, the slider's value written as a manual value, the slider shown.
    QTest::mouseClick(s.autoSwitch, Qt::LeftButton);
    QCOMPARE(Ints(*s.autoChanged), QList<int>{false});
    QVERIFY(!s.manualPart->isHidden());
    // Read after the switch went off: the write has to carry the value the slider already had,
    // without anyone moving it.
    const int value = s.slider->value();
    m_fixture.roundTrip();
    QTRY_COMPARE(m_fixture.writesOf(control), QList<int>{value});
    // On: announced, nothing written, hidden.
    QTest::mouseClick(s.autoSwitch, Qt::LeftButton);
    QCOMPARE(Ints(*s.autoChanged), (QList<int>{false, true}));
    QVERIFY(s.manualPart->isHidden());
    // With the switch on, slider moves write nothing and start no save.
    s.slider->setValue(s.slider->value() + 7);
    // The hidden slider does take the new value, so the test is about the control ignoring it, not
    // about the slider standing still.
    QVERIFY(!s.control->isSavePending());
    m_fixture.roundTrip();
    // The list still holds the one write from switching off, so neither switching on nor the move
    // by 7 reached the camera.
    QCOMPARE(m_fixture.writesOf(control), QList<int>{value});
}

void CameraHomeSectionsTest::aBurstIsWrittenAtOnceAndSavedOnceAfterTheDelay_data()
{
    AddSections();
    AddSectionRows();
}

void CameraHomeSectionsTest::aBurstIsWrittenAtOnceAndSavedOnceAfterTheDelay()
{
    QFETCH(QString, section);
    QFETCH(uint, control);
    QFETCH(int, property);
    AutoManualSection s = makeSection(section);
    s.setAuto(false);
    m_fixture.roundTrip();
    s.saved->clear();
    // Shortens the delay for the test and has to be set before the first move starts it.
    s.control->setSaveDelayMs(40);
    QSignalSpy requests(m_fixture.worker(), &QCameraSettingSyn::s_setProperty);
    // The moves run from minimum + 100 to minimum + 290. They must lie inside the range and on the
    // camera's steps, and the slider must not already stand on the first one, or fewer than twenty
    // changes come out.
    const int first = s.slider->minimum() + 100;
    for (int i = 0; i < 20; ++i)
        s.slider->setValue(first + i * 10);
    // Twenty writes to the camera at once, no announcement yet.
    QCOMPARE(requests.count(), 20);
    for (const QList<QVariant>& args : requests) {
        // The request carries property, value and flag, in that order; the loop checks the first
        // and the last.
        QCOMPARE(args.at(0).value<enum_property>(), enum_property(property));
        QCOMPARE(args.at(2).toInt(), kPropertyFlagManual);
    }
    // No event loop runs between the first move and this check, so a timer cannot fire in between,
    // however short the delay.
    QCOMPARE(s.saved->count(), 0);
    QVERIFY(s.control->isSavePending());
    QVERIFY(s.saved->wait(5000));
    // Twenty moves give one announcement with the last value, first + 19 * 10.
    QCOMPARE(Ints(*s.saved), QList<int>{first + 190});
    QVERIFY(!s.control->isSavePending());
    // The camera ends on the last value.
    m_fixture.roundTrip();
    // Only the last write is compared; how many of the twenty requests become writes of their own
    // is left open.
    QTRY_COMPARE(m_fixture.writesOf(control).back(), first + 190);
}

void CameraHomeSectionsTest::aManualValueStandsOnTheCamerasStep_data()
{
    AddSections();
    AddSectionRows();
}

// A move between two of the camera's steps lands on the lower one: the tip, the handle and the
// camera tell that value.
void CameraHomeSectionsTest::aManualValueStandsOnTheCamerasStep()
{
    QFETCH(QString, section);
    QFETCH(int, property);
    AutoManualSection s = makeSection(section);
    s.setAuto(false);
    m_fixture.roundTrip();
    // The same made-up range goes to both sections, so it need not fit the camera. That is why the
    // test looks at the worker's requests instead of the camera's log.
    emit m_fixture.worker()->s_finishRangeProperty(Range(true, enum_property(property), 2000, 7000, 50, 3000));
    QCOMPARE(s.slider->value(), 3000);
    QSignalSpy requests(m_fixture.worker(), &QCameraSettingSyn::s_setProperty);
    // 3123 is 1123 above the minimum of 2000, which holds 22 whole steps of 50, so the slider ends
    // on 2000 + 1100 = 3100.
    s.slider->setValue(3123);
    QCOMPARE(s.slider->value(), 3100);
    // Pulling the handle back from 3123 to 3100 must not cost a second request.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(1).toInt(), 3100);
    QVERIFY(s.saved->wait(5000));
    // The spy was not cleared after the range was loaded at 3000, so only its last entry counts.
    QCOMPARE(Ints(*s.saved).last(), 3100);
}

void CameraHomeSectionsTest::theAutomaticSwitchFollowsTheCamerasAnswer_data()
{
    // Here the property column holds the automatic switch's property, while the control column
    // stays the one the manual value is written to.
    AddSections();
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("on");
    // Only the answer 1 turns the switch on; 2 is inside the answered range of 0..3 and still
    // means off.
    for (auto row : {std::make_pair(1, true), std::make_pair(0, false), std::make_pair(2, false)}) {
        QTest::newRow(qPrintable(QString("focus, %1").arg(row.first)))
            << QString("focus") << uint(V4L2_CID_FOCUS_ABSOLUTE) << int(PROPERTY_AUTO_FOCUS) << row.first << row.second;
        QTest::newRow(qPrintable(QString("white balance, %1").arg(row.first)))
            << QString("white balance") << uint(V4L2_CID_WHITE_BALANCE_TEMPERATURE) << int(PROPERTY_AUTO_WHITE_BALANCE)
            << row.first << row.second;
    }
}

void CameraHomeSectionsTest::theAutomaticSwitchFollowsTheCamerasAnswer()
{
    QFETCH(QString, section);
    QFETCH(uint, control);
    QFETCH(int, property);
    QFETCH(int, answer);
    QFETCH(bool, on);
    AutoManualSection s = makeSection(section);
    m_fixture.roundTrip();
    m_fixture.camera().node()->clearLog();
    s.autoChanged->clear();
    QCameraSettingSyn* worker = m_fixture.worker();
    // A failed answer changes nothing.
    const bool before = s.autoSwitch->IsChecked();
    // The failed answer carries the opposite of the current state, so applying it by mistake would
    // flip the switch.
    emit worker->s_finishRangeProperty(Range(false, enum_property(property), 0, 1, 1, before ? 0 : 1));
    QCOMPARE(s.autoSwitch->IsChecked(), before);
    QCOMPARE(s.autoChanged->count(), 0);

    emit worker->s_finishRangeProperty(Range(true, enum_property(property), 0, 3, 1, answer));
    QCOMPARE(s.autoSwitch->IsChecked(), on);
    // Exactly one announcement in each row. A section starts the same way for every answer, so
    // some rows ask for the state it already has, and that is announced too.
    QCOMPARE(Ints(*s.autoChanged), QList<int>{on});
    QCOMPARE(s.manualPart->isHidden(), on);
    // Gives a stray write time to arrive; without it the check for an empty log could pass too
    // early.
    m_fixture.roundTrip();
    if (on)
        QVERIFY(m_fixture.writesOf(control).empty());
    else
        QTRY_COMPARE(m_fixture.writesOf(control), QList<int>{s.slider->value()});
}

void CameraHomeSectionsTest::settingTheValueFromOutsideWritesItAgain_data()
{
    AddSections();
    AddSectionRows();
}

void CameraHomeSectionsTest::settingTheValueFromOutsideWritesItAgain()
{
    QFETCH(QString, section);
    QFETCH(int, property);
    AutoManualSection s = makeSection(section);
    s.setAuto(false);
    QSignalSpy requests(m_fixture.worker(), &QCameraSettingSyn::s_setProperty);
    const int value = s.slider->value();
    s.setValue(value);
    // The slider already stands on this value and reports no change, so the one request comes from
    // the setter itself, and no save is started.
    QCOMPARE(requests.count(), 1);
    QVERIFY(!s.control->isSavePending());
    s.setValue(value + 20);
    // A new value costs two requests, one from the slider's change and one from the setter, which
    // makes 1 + 2 = 3. The change is also what starts the save.
    QCOMPARE(requests.count(), 3);
    QCOMPARE(requests.last().at(1).toInt(), value + 20);
    QCOMPARE(requests.last().at(0).value<enum_property>(), enum_property(property));
    QVERIFY(s.control->isSavePending());
}

void CameraHomeSectionsTest::theValueTipFollowsTheHandleWhileThePointerIsOver_data()
{
    AddSections();
    AddSectionRows();
}

void CameraHomeSectionsTest::theValueTipFollowsTheHandleWhileThePointerIsOver()
{
    QFETCH(QString, section);
    QFETCH(int, property);
    AutoManualSection s = makeSection(section);
    s.widget->resize(362, 123);
    s.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.widget.get()));
    // 500 is halfway between 300 and 700, which gives the factor 0.5 in the offset below.
    emit m_fixture.worker()->s_finishRangeProperty(Range(true, enum_property(property), 300, 700, 1, 500));
    HXToolTip* tip = s.control->valueTip();
    // With the switch on, entering shows nothing.
    s.setAuto(true);
    // Enter and leave are sent by hand, so the test does not depend on where the real pointer is.
    // sendEvent() is handled at once, so the tip can be checked on the next line.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(s.slider, &enter);
    QVERIFY(!tip->isVisible());
    s.setAuto(false);
    QApplication::sendEvent(s.slider, &enter);
    QVERIFY(tip->isVisible());
    auto* label = tip->findChild<QLabel*>("ToolTipLabel");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("500"));
    // Halfway: half the slider's width less 15, 150 to the left.
    QCOMPARE(s.control->tipOffsetX(), int((s.slider->width() - 15) * 0.5f - 150));
    s.slider->setValue(700);
    QCOMPARE(label->text(), QString("700"));
    QCOMPARE(s.control->tipOffsetX(), s.slider->width() - 15 - 150);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(s.slider, &leave);
    QVERIFY(!tip->isVisible());
    // An empty range puts the tip at the slider's start.
    emit m_fixture.worker()->s_finishRangeProperty(Range(true, enum_property(property), 400, 400, 1, 400));
    // With minimum and maximum both 400 the handle has no share of the way to work out, as that
    // would divide by zero, so the part that depends on the width drops out.
    QCOMPARE(s.control->tipOffsetX(), -150);
}

void CameraHomeSectionsTest::brighteningAnnouncesItsSwitchUnlessHidden()
{
    QWidget page;
    auto* row = new BrighteningMode(&page);
    QSignalSpy changed(row, &BrighteningMode::brighteningModeChanged);
    // Hidden explicitly. The page is not shown either, but after row->show() the row counts as not
    // hidden although nothing is on screen, and that is enough for it to announce.
    row->hide();
    row->setBrighteningMode(true);
    QVERIFY(!row->isOn());
    QCOMPARE(changed.count(), 0);
    row->show();
    // Visible (even inside a hidden page): the state is announced also when it did not change.
    row->setBrighteningMode(false);
    row->setBrighteningMode(true);
    QCOMPARE(Ints(changed), (QList<int>{false, true}));
    QTest::mouseClick(row->findChild<ImageSwitch*>(), Qt::LeftButton);
    QCOMPARE(Ints(changed), (QList<int>{false, true, false}));
    QCOMPARE(row->findChild<QLabel*>("title")->text(), QString("Brightening Mode"));
}

void CameraHomeSectionsTest::brighteningHelpLiftsTheDimBeforeItGoes()
{
    // A window that notes whether the tip was still up when the dim was lifted.
    struct Window : hxtest::FakeMainWindowServices {
        // Stays -1 if the mask is not lifted at all, so that case cannot be taken for 0, the tip
        // already hidden.
        int tipUpWhenLifted = -1;
        void hidMask(QWidget* widget) override
        {
            tipUpWhenLifted = widget->isHidden() ? 0 : 1;
            FakeMainWindowServices::hidMask(widget);
        }
    } window;
    // Takes the place of the shared window for this test. The shared one is installed again at the
    // end, before this local one goes out of scope.
    window.install();
    {
        // The inner block destroys the row while the local window is still the installed one.
        BrighteningMode row;
        row.findChild<QPushButton*>("helpBtn")->click();
        HXTipPictureWidget* tip = row.helpTip();
        QCOMPARE(window.argsOf("showMask"), (QList<QVariantList>{{QVariant::fromValue<QWidget*>(tip), true}}));
        // The fake window records showMask() and the test shows the tip itself, so that closing it
        // has something to hide.
        tip->show();
        tip->on_closeButton_clicked();
        QCOMPARE(window.argsOf("hidMask"), (QList<QVariantList>{{QVariant::fromValue<QWidget*>(tip)}}));
        QCOMPARE(window.tipUpWhenLifted, 1);
        QVERIFY(!tip->isVisible());
    }
    m_mainWindow.install();
}

void CameraHomeSectionsTest::pickUpChoicesReachTheCamera()
{
    HXPickSoundWidget page;
    QSignalSpy status(&page, &HXPickSoundWidget::sigPickUpAngleStatus);
    auto* omni = Child<QCheckBox>(page, "checkBox_close");
    auto* directional = Child<QCheckBox>(page, "checkBox_90");
    QVERIFY(!omni->isChecked() && !directional->isChecked());
    // Copied, changed and written back, so the rest of the camera's state is kept. The angle 60
    // belongs to neither box, so both 90 and 0 below are real changes in the camera.
    auto state = m_fixture.camera().unit()->state();
    state.pickUpAngle = 60;
    m_fixture.camera().unit()->setState(state);

    directional->click();
    QVERIFY(directional->isChecked() && !omni->isChecked());
    m_fixture.roundTrip();
    QCOMPARE(int(m_fixture.camera().unit()->state().pickUpAngle), 90);
    // This click moves the choice to omni-directional. A plain check box would lose its mark on
    // the second one, so the page has to put it back.
    omni->click();
    // The checked box clicked again stays checked and sends its mode again.
    omni->click();
    QVERIFY(omni->isChecked() && !directional->isChecked());
    m_fixture.roundTrip();
    QCOMPARE(int(m_fixture.camera().unit()->state().pickUpAngle), 0);
    // The signal carries 2 for the directional choice and 0 for the omni-directional one; the
    // repeated click counts again.
    QCOMPARE(Ints(status), (QList<int>{2, 0, 0}));
    // Events reach the cloud some time later, so this polls. It asks for two "0" and at least one
    // "90" and leaves their order open.
    QTRY_VERIFY_WITH_TIMEOUT(camhomeui::PostedEvents(*m_cloud).count(camhomeui::Event{1700, "0"}) == 2 &&
                                 camhomeui::PostedEvents(*m_cloud).contains(camhomeui::Event{1700, "90"}),
                             10000);

    QSignalSpy guide(&page, &HXPickSoundWidget::sigPickUpGuide);
    Child<QPushButton>(page, "button_pick_up_guide")->click();
    QCOMPARE(guide.count(), 1);
}

void CameraHomeSectionsTest::pickUpMarksFollowTheCamerasMode_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("omni");
    QTest::addColumn<bool>("directional");
    QTest::newRow("omni-directional") << 0 << true << false;
    // A mode with no box of its own: both marks have to go.
    QTest::newRow("60 degrees") << 60 << false << false;
    QTest::newRow("90 degrees") << 90 << false << true;
}

void CameraHomeSectionsTest::pickUpMarksFollowTheCamerasMode()
{
    QFETCH(int, angle);
    QFETCH(bool, omni);
    QFETCH(bool, directional);
    HXPickSoundWidget page;
    QSignalSpy status(&page, &HXPickSoundWidget::sigPickUpAngleStatus);
    // Both marks set first: each report sets both.
    Child<QCheckBox>(page, "checkBox_90")->setChecked(true);
    Child<QCheckBox>(page, "checkBox_close")->setChecked(true);
    auto state = m_fixture.camera().unit()->state();
    state.pickUpAngle = uint16_t(angle);
    m_fixture.camera().unit()->setState(state);
    // Has to exist before the request, or a quick answer could be missed.
    QSignalSpy answered(m_fixture.worker(), &QCameraSettingSyn::s_FingetSoundPickUpMode);
    m_fixture.worker()->getSoundPickUpMode();
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 5000);
    // The spy notes the signal as it is emitted, while the page's own handling may still wait in
    // this thread's queue. It is run here before the marks are read.
    QCoreApplication::processEvents();
    QCOMPARE(Child<QCheckBox>(page, "checkBox_close")->isChecked(), omni);
    QCOMPARE(Child<QCheckBox>(page, "checkBox_90")->isChecked(), directional);
    // A mode the panel does not know changes nothing.
    page.onsetSoundPickUpModeFromDevice(5);
    QCOMPARE(Child<QCheckBox>(page, "checkBox_close")->isChecked(), omni);
    QCOMPARE(Child<QCheckBox>(page, "checkBox_90")->isChecked(), directional);
    // Taking over the camera's mode must not look like a choice, or the panel would answer each
    // report with a status signal.
    QCOMPARE(status.count(), 0);
}

void CameraHomeSectionsTest::sceneModesCheckOneRowAndSignalOnChoice()
{
    HXHomeSettingModeWidget chooser;
    const QStringList rows = {"custom", "personal", "live", "conference"};
    // Lists the marked rows in the order of rows, so one comparison shows both the expected mark
    // and that no other is set.
    auto checked = [&] {
        QStringList names;
        for (const QString& row : rows)
            if (Child<QCheckBox>(chooser, "checkBox_" + row)->isChecked())
                names << row;
        return names;
    };
    QCOMPARE(chooser.currentModeName(), QString("Custom Mode"));
    QCOMPARE(checked(), QStringList{"custom"});
    QSignalSpy custom(&chooser, &HXHomeSettingModeWidget::sigCustom);
    QSignalSpy personal(&chooser, &HXHomeSettingModeWidget::sigPersonal);
    QSignalSpy live(&chooser, &HXHomeSettingModeWidget::sigLive);
    QSignalSpy conference(&chooser, &HXHomeSettingModeWidget::sigConference);

    chooser.show();
    // Modes count from 0 in the order of rows, so 2 is "live". Setting a mode from code leaves the
    // chooser open and signals nothing, unlike a click.
    chooser.setMode(2);
    QCOMPARE(checked(), QStringList{"live"});
    QVERIFY(chooser.isVisible());
    QCOMPARE(chooser.currentModeName(), QString("Live streamer Mode"));
    // An unknown mode leaves the mark where it was, on "live", while the name falls back to the
    // custom one.
    chooser.setMode(7);
    QCOMPARE(checked(), QStringList{"live"});
    QCOMPARE(chooser.currentModeName(), QString("Custom Mode"));
    QCOMPARE(custom.count() + personal.count() + live.count() + conference.count(), 0);

    // A click on a row's check box lands on the row's click area.
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QWidget* box = Child<QWidget>(chooser, "checkBox_conference");
    // childAt() gives the topmost child at the box's centre, the widget a real click would reach.
    // The button has to lie over the check box, or the box would change its mark without choosing
    // the mode.
    QWidget* under = chooser.childAt(box->mapTo(&chooser, box->rect().center()));
    QCOMPARE(under, Child<QWidget>(chooser, "pushButton_conference"));
    QTest::mouseClick(under, Qt::LeftButton);
    // A choice closes the chooser, so the clicks further down work on hidden buttons; click() does
    // not need them visible.
    QVERIFY(!chooser.isVisible());
    QCOMPARE(checked(), QStringList{"conference"});
    QCOMPARE(conference.count(), 1);
    // The selected mode chosen again signals again.
    Child<QPushButton>(chooser, "pushButton_conference")->click();
    Child<QPushButton>(chooser, "pushButton_personal")->click();
    QCOMPARE(conference.count(), 2);
    QCOMPARE(personal.count(), 1);
    QCOMPARE(chooser.currentModeName(), QString("Personal Mode"));
}

HX_QTEST_MAIN(CameraHomeSectionsTest)
#include "CameraHomeSectionsTest.moc"
