/*
 * Checks the light page and the gesture section in both directions against a worker with an
 * emulated camera. Clicks travel through the worker and are read back as bytes the camera received
 * or holds; states put into the camera are requested through the worker and must appear in the
 * widgets without being sent again. The camera, the recorded calls of the fake main window, the
 * stored wheel mode and the fake cloud's events start fresh for each case. Cases that read the
 * camera after a click make a round trip through the worker first.
 */
#include "UI/CameraHome/HxGestureCtrlSetting.h"
#include "UI/CameraHome/HxLightCtrlSetting.h"
#include "UI/CameraHome/LightTmpBtnFrame.h"

#include "Common/CUtility.h"
#include "Controls/GestureComboBox.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/ImageSwitch.h"

#include "PanelEvents.h"
#include "PanelFixture.h"

#include "hxtest/QtTestMain.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace {

// Picks the light blocks out of the camera's writes, so that writes to other selectors are not
// counted.
constexpr uint8_t kLightSelector = 0x14;

// Gives null for an unknown name and logs that name first. The type has to be stated at each call.
template <typename T>
T* Child(QWidget& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        qWarning() << "no child" << name;
    return child;
}

} // namespace

// The light page and the gesture section over the real worker on an emulated camera.
class CameraHomeLightAndGesturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lightChoicesSendTheWholeState_data();
    void lightChoicesSendTheWholeState();
    void theMaskAndTheAutomaticFrameTakeTheClicks();
    void theCamerasLightStateIsShownAndNotSentBack();
    void lightActionsAreUsageEvents();
    void lightHelpTipsSitOnTheWindowsCentre();

    void turningGesturesOnAsksOutsideAngleFineTuning_data();
    void turningGesturesOnAsksOutsideAngleFineTuning();
    void gestureChoicesSendTheirActionCodes_data();
    void gestureChoicesSendTheirActionCodes();
    void theCamerasGesturesAreShownAfterTheSecondRetranslate();
    void theGestureDataGoesOutAsHexText();
    void disablingGesturesSendsNothing();

private:
    // The light blocks the camera received since the last call.
    // The light blocks written since the last call, as "on automatic preset step always-on".
    QStringList takeLightBlocks();
    void click(QWidget& panel, const QString& name);
    void clickSwitch(QWidget& panel, const QString& name);

    // Holds the worker and the emulated camera, started and stopped around each case.
    camhomeui::WorkerFixture m_fixture;
    // Installed once for the whole run. Its recorded calls and its gesture answer are reset in
    // init().
    hxtest::FakeMainWindowServices m_mainWindow;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    // How many of the camera's light writes have already been reported; the next call of
    // takeLightBlocks() begins at this index.
    size_t m_lightSeen = 0;
};

void CameraHomeLightAndGesturesTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_mainWindow.install();
}

// Runs before each case and data row. If the fixture does not start, the case itself is not run.
void CameraHomeLightAndGesturesTest::init()
{
    QVERIFY(m_fixture.start(0x5244, DEVICE_5244));
    // The count belongs to the log of the camera just started, so it goes back to zero with it.
    m_lightSeen = 0;
    m_mainWindow.clearCalls();
    m_mainWindow.answerGestureEnabled(false);
    // "0" is the fixed-angle mode, in which turning gestures on brings up a prompt. Cases that
    // need another mode write their own value.
    CUtility::writeUserValue("user.ini", "sWheelCtrl", "0");
    QVERIFY(m_cloud->Clear());
}

// Runs after a failed case too. The pages are local to the cases, so they are already destroyed
// when the worker stops.
void CameraHomeLightAndGesturesTest::cleanup()
{
    m_fixture.stop();
}

// Returns each light write once, as five numbers in text form, so a failed comparison can be read
// directly.
QStringList CameraHomeLightAndGesturesTest::takeLightBlocks()
{
    // The work started by the clicks has to reach the camera before its log is read.
    m_fixture.roundTrip();
    QStringList blocks;
    const auto all = m_fixture.camera().unit()->writes(kLightSelector);
    for (size_t i = m_lightSeen; i < all.size(); ++i) {
        std::vector<uint8_t> b(all[i].begin(), all[i].end());
        // Pads a short block with zeros up to seven bytes, so the indexes below are valid; a
        // longer one keeps its length.
        b.resize(std::max<size_t>(b.size(), 7), 0);
        // Preset and step are two bytes each, low byte first: bytes 3 and 1 make 3 + 256 = 259.
        // The last number is printed as sent and runs against the always-on switch: 1 while the
        // switch is off, 0 while it is on.
        blocks << QString("%1 %2 %3 %4 %5").arg(b[0]).arg(b[1]).arg(b[2] | b[3] << 8).arg(b[4] | b[5] << 8).arg(b[6]);
    }
    m_lightSeen = all.size();
    return blocks;
}

// QTest hands the press to the named widget itself, whatever lies over it, so this cannot show
// that a mask blocks clicks. A failed QVERIFY leaves only this helper; the case goes on, already
// marked as failed.
void CameraHomeLightAndGesturesTest::click(QWidget& panel, const QString& name)
{
    QWidget* target = Child<QWidget>(panel, name);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// The named widget is only a holder, and the ImageSwitch inside it is what takes the click.
void CameraHomeLightAndGesturesTest::clickSwitch(QWidget& panel, const QString& name)
{
    auto* holder = Child<QWidget>(panel, name);
    QVERIFY(holder);
    ImageSwitch* s = holder->findChild<ImageSwitch*>();
    QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
}

void CameraHomeLightAndGesturesTest::lightChoicesSendTheWholeState_data()
{
    // Each row: the clicks, then the blocks the camera received.
    QTest::addColumn<QStringList>("clicks");
    // The five numbers of a block stand in the order takeLightBlocks() prints them.
    QTest::addColumn<QList<QList<int>>>("blocks");
    // The starting values: not automatic, preset 0, step 1, and a last number of 1 because
    // always-on is off.
    QTest::newRow("first switch-on") << QStringList{"lightSwitch"} << QList<QList<int>>{{1, 0, 0, 1, 1}};
    // A preset can be chosen by its button or by the frame around it, so the row uses one of each.
    QTest::newRow("step and preset") << QStringList{"lightSwitch", "btnLight6", "btnLightTmp2", "frameTmpBtn3"}
                                     << QList<QList<int>>{{1, 0, 0, 1, 1}, {1, 0, 0, 6, 1}, {1, 0, 2, 6, 1},
                                                          {1, 0, 3, 6, 1}};
    // Switching off sends {0, 0, 1, 4, 1}: automatic ends, but preset 1 and step 4 stay and return
    // with the next switch-on.
    QTest::newRow("off keeps step and preset")
        << QStringList{"lightSwitch", "btnLight4", "btnLightTmp1", "autoLightSwitch", "lightSwitch", "lightSwitch"}
        << QList<QList<int>>{{1, 0, 0, 1, 1}, {1, 0, 0, 4, 1}, {1, 0, 1, 4, 1}, {1, 1, 1, 4, 1}, {0, 0, 1, 4, 1},
                             {1, 0, 1, 4, 1}};
    // The two modes exclude each other. Always-on makes the last number 0, automatic sets it back
    // to 1, and choosing always-on again clears the automatic number.
    QTest::newRow("automatic ends always on")
        << QStringList{"lightSwitch", "alwaysSwitch", "autoLightSwitch", "alwaysSwitch"}
        << QList<QList<int>>{{1, 0, 0, 1, 1}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {1, 0, 0, 1, 0}};
    // Reset returns preset, step and always-on to the values of the first switch-on, while the
    // light stays on.
    QTest::newRow("reset keeps the light on")
        << QStringList{"lightSwitch", "btnLight9", "btnLightTmp3", "alwaysSwitch", "lightResetBtn"}
        << QList<QList<int>>{{1, 0, 0, 1, 1}, {1, 0, 0, 9, 1}, {1, 0, 3, 9, 1}, {1, 0, 3, 9, 0}, {1, 0, 0, 1, 1}};
}

void CameraHomeLightAndGesturesTest::lightChoicesSendTheWholeState()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<QList<int>>, blocks);
    HxLightCtrlSetting page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The name's ending decides how to click: the switches sit inside a holder, while buttons and
    // frames take the press themselves.
    for (const QString& name : clicks) {
        if (name.endsWith("Switch"))
            clickSwitch(page, name);
        else
            click(page, name);
    }
    QStringList expected;
    for (const QList<int>& b : blocks)
        expected << QString("%1 %2 %3 %4 %5").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]).arg(b[4]);
    // The whole list is compared, so a click that sends two blocks, or none, fails as well.
    QCOMPARE(takeLightBlocks(), expected);
}

void CameraHomeLightAndGesturesTest::theMaskAndTheAutomaticFrameTakeTheClicks()
{
    HxLightCtrlSetting page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* mask = Child<QFrame>(page, "frame_mask");
    auto* automatic = Child<QFrame>(page, "frame_auto");
    // Off: the mask lies over everything below the title row.
    QVERIFY(mask->isVisible());
    // childAt() gives the topmost visible widget at a point, which is the one a real press would
    // reach. Each control's centre is first mapped to the page, and the mask must be found there
    // instead of the control.
    for (const char* name : {"lightResetBtn", "btnLight3", "btnLightTmp1", "alwaysSwitch", "autoLightSwitch"}) {
        QWidget* target = Child<QWidget>(page, name);
        const QPoint at = target->mapTo(&page, target->rect().center());
        QCOMPARE(page.childAt(at), static_cast<QWidget*>(mask));
    }
    clickSwitch(page, "lightSwitch");
    QVERIFY(!mask->isVisible());
    clickSwitch(page, "autoLightSwitch");
    QVERIFY(automatic->isVisible());
    // In automatic mode another frame covers the step and preset controls and must be found at
    // their centres.
    for (const char* name : {"btnLight3", "frameTmpBtn1"}) {
        QWidget* target = Child<QWidget>(page, name);
        QCOMPARE(page.childAt(target->mapTo(&page, target->rect().center())), static_cast<QWidget*>(automatic));
    }
    // The step row is grey in automatic mode: no step lit.
    QVERIFY(!Child<QPushButton>(page, "btnLight1")->styleSheet().contains("#fff;"));
    // Reset lies outside that frame and stays within reach in automatic mode.
    QWidget* reset = Child<QWidget>(page, "lightResetBtn");
    QCOMPARE(page.childAt(reset->mapTo(&page, reset->rect().center())), reset);
}

void CameraHomeLightAndGesturesTest::theCamerasLightStateIsShownAndNotSentBack()
{
    HxLightCtrlSetting page;
    // Changes a copy of the current state and puts it back whole, so fields not named here keep
    // their values.
    auto state = m_fixture.camera().unit()->state();
    state.lightOn = true;
    state.lightSecond = true;   // automatic
    state.lightThird = false;   // hoare: always on
    state.lightValue1 = 2;
    state.lightValue2 = 7;
    m_fixture.camera().unit()->setState(state);
    // The spy has to be there before the request, or a quick answer would be missed.
    QSignalSpy answered(m_fixture.worker(), &QCameraSettingSyn::s_FingetLightParams);
    m_fixture.worker()->getLightParam();
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 5000);
    // The spy can record the answer before the page's own slot has run, so pending events are
    // delivered before the page is read.
    QCoreApplication::processEvents();
    const QList<QVariant> answer = answered.first();
    // The page is compared with what the worker answered, not with the numbers put into the
    // camera. The answer holds on, automatic, preset and step, then a flag that is the opposite of
    // the always-on switch.
    QCOMPARE(page.lightLum(), answer.at(3).toInt());
    QCOMPARE(page.lightTmp(), answer.at(2).toInt());
    QCOMPARE(Child<QWidget>(page, "lightSwitch")->findChild<ImageSwitch*>()->IsChecked(), answer.at(0).toBool());
    QCOMPARE(Child<QWidget>(page, "autoLightSwitch")->findChild<ImageSwitch*>()->IsChecked(), answer.at(1).toBool());
    QCOMPARE(Child<QWidget>(page, "alwaysSwitch")->findChild<ImageSwitch*>()->IsChecked(), !answer.at(4).toBool());
    // The page is never shown here, so isHidden() is used; isVisible() would be false in any case.
    QCOMPARE(!Child<QFrame>(page, "frame_auto")->isHidden(), answer.at(1).toBool());
    // Automatic: the received step is stored but shown grey.
    if (answer.at(1).toBool())
        QVERIFY(!Child<QPushButton>(page, "btnLight1")->styleSheet().contains("#fff;"));
    // No earlier call has taken blocks in this case, so an empty list means the page sent nothing
    // at all. Setting the switches from an answer must not count as a user's choice.
    QCOMPARE(takeLightBlocks(), QStringList());
}

// Each action has its own code, and the text carries the new value: "5" for the step, "1" or "0"
// for a switch, nothing for reset.
void CameraHomeLightAndGesturesTest::lightActionsAreUsageEvents()
{
    HxLightCtrlSetting page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    clickSwitch(page, "lightSwitch");
    click(page, "btnLight5");
    click(page, "frameTmpBtn2");
    clickSwitch(page, "alwaysSwitch");
    clickSwitch(page, "autoLightSwitch");
    click(page, "lightResetBtn");
    clickSwitch(page, "lightSwitch");
    const QList<camhomeui::Event> expected = {{1600, "1"}, {1601, "5"}, {1602, "2"}, {1603, "1"},
                                              {1604, "1"}, {1607, ""},  {1600, "0"}};
    const QList<camhomeui::Event> posted = camhomeui::WaitForEvents(*m_cloud, expected);
    // The click lands on the frame around a preset button and must still be posted once, not once
    // for each of the two.
    QCOMPARE(posted.count(camhomeui::Event{1602, "2"}), 1);
}

void CameraHomeLightAndGesturesTest::lightHelpTipsSitOnTheWindowsCentre()
{
    HxLightCtrlSetting page;
    QWidget* window = m_mainWindow.mainWidget();
    // Away from the screen's origin, a position in window coordinates differs from a global one,
    // so mixing them up would show.
    window->move(100, 50);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    page.show();
    clickSwitch(page, "lightSwitch");
    for (auto help : {std::make_pair("btnAlwaysOnHelp", page.alwaysOnTip()),
                      std::make_pair("btnAutoAdjHelp", page.autoAdjustTip())}) {
        click(page, help.first);
        QVERIFY(help.second->isVisible());
        const QPoint centre = window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2));
        // Halves are rounded down on both sides in the same way, so odd sizes do not upset the
        // comparison.
        QCOMPARE(help.second->pos() + QPoint(help.second->width() / 2, help.second->height() / 2), centre);
        help.second->hide();
    }
    // The window belongs to the shared services and would otherwise stay open for the following
    // cases.
    window->hide();
    camhomeui::WaitForEvents(*m_cloud, {{1605, ""}, {1606, ""}});
}

// Only the stored mode "1" skips the prompt; an empty value is treated like the fixed angle.
// Cancelling and closing must both leave gestures off.
void CameraHomeLightAndGesturesTest::turningGesturesOnAsksOutsideAngleFineTuning_data()
{
    QTest::addColumn<QString>("wheelMode");
    QTest::addColumn<QString>("answer");  // the prompt's answer; empty: no prompt expected
    QTest::addColumn<bool>("on");
    QTest::newRow("fine-tuning: at once") << "1" << "" << true;
    QTest::newRow("fixed angle, confirmed") << "0" << "confirm" << true;
    QTest::newRow("never chosen, confirmed") << "" << "confirm" << true;
    QTest::newRow("fixed angle, cancelled") << "0" << "cancel" << false;
    QTest::newRow("fixed angle, closed") << "0" << "close" << false;
}

void CameraHomeLightAndGesturesTest::turningGesturesOnAsksOutsideAngleFineTuning()
{
    QFETCH(QString, wheelMode);
    QFETCH(QString, answer);
    QFETCH(bool, on);
    CUtility::writeUserValue("user.ini", "sWheelCtrl", wheelMode);
    HxGestureCtrlSetting section;
    section.retranslate();
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    // Made before the click, so that the request sent during it is recorded.
    QSignalSpy requests(m_fixture.worker(), &QCameraSettingSyn::s_setGesture);
    bool prompted = false;
    HXTipWidget* tip = section.conflictTip();
    // The prompt runs modally: answer it from the event loop once it shows.
    QTimer answering;
    // An interval of 0 fires on each pass of the event loop, including the nested loop of the
    // modal prompt.
    answering.setInterval(0);
    connect(&answering, &QTimer::timeout, this, [&] {
        if (!tip->isVisible())
            return;
        prompted = true;
        // The mode section is switched before recognition goes on.
        if (answer == "confirm")
            QMetaObject::invokeMethod(tip, "on_closeButton_right_clicked");
        else if (answer == "cancel")
            QMetaObject::invokeMethod(tip, "on_closeButton_left_clicked");
        else
            tip->reject();
        // One answer is enough; the timer must not press a button of a prompt that is already
        // closed.
        answering.stop();
    });
    answering.start();
    // This call does not return until the prompt has been answered, so the timer has to be running
    // before it.
    clickSwitch(section, "gestureSwitch");
    // Where no prompt is expected the timer is still running at this point.
    answering.stop();
    QCOMPARE(prompted, !answer.isEmpty());
    QCOMPARE(section.isGestureOn(), on);
    QCOMPARE(m_mainWindow.count("switchWheelConfirm"), answer == "confirm" ? 1 : 0);
    if (answer == "confirm") {
        const QStringList names = m_mainWindow.callNames();
        // Compares the first switch of the mode with the last change of the gesture flag, since
        // the flag may be set more than once.
        QVERIFY(names.indexOf("switchWheelConfirm") < names.lastIndexOf("setGestureEnabled"));
    }
    QCOMPARE(m_mainWindow.isGestureEnabled(), on);
    if (on) {
        QCOMPARE(requests.count(), 1);
        // Gesture number 1000 stands for recognition as a whole, with 1005 for on. The camera
        // keeps it in byte 0 of its gesture block.
        QCOMPARE(requests.first().at(0).toInt(), 1000);
        QCOMPARE(requests.first().at(1).toInt(), 1005);
        m_fixture.roundTrip();
        QCOMPARE(int(m_fixture.camera().unit()->state().gesture[0]), 1);
        // Off never asks and sends (1000, 1006).
        clickSwitch(section, "gestureSwitch");
        QVERIFY(!tip->isVisible());
        QCOMPARE(requests.last().at(1).toInt(), 1006);
        m_fixture.roundTrip();
        QCOMPARE(int(m_fixture.camera().unit()->state().gesture[0]), 0);
        camhomeui::WaitForEvents(*m_cloud, {{1506, "1"}, {1506, "0"}});
    } else {
        // A refused prompt must leave no trace at the camera, and the choices stay disabled.
        QCOMPARE(requests.count(), 0);
        for (const char* name : {"comboBoxPaper", "comboBoxPhotoFrame"})
            QVERIFY(!Child<QWidget>(section, name)->isEnabled());
    }
}

// The gesture numbers do not follow the order of the bytes: 1001, paper, is byte 3, while 1002,
// scissors, is byte 1. The value depends on the gesture too: 1100 for paper and 1201 for the photo
// frame are both stored as 1.
void CameraHomeLightAndGesturesTest::gestureChoicesSendTheirActionCodes_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("gesture");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("byte");   // which byte of the camera's block
    QTest::addColumn<int>("value");  // and what it then holds
    QTest::newRow("scissors none") << "comboBoxScissors" << "None!" << 1002 << 1006 << 1 << 0;
    QTest::newRow("rock light") << "comboBoxRock" << "Light on/off" << 1003 << 1300 << 2 << 3;
    QTest::newRow("paper speaker") << "comboBoxPaper" << "Speaker on/off" << 1001 << 1100 << 3 << 1;
    QTest::newRow("paper microphone") << "comboBoxPaper" << "Microphone on/off" << 1001 << 1200 << 3 << 2;
    QTest::newRow("photo frame zoom") << "comboBoxPhotoFrame" << "Frame zoom in/out" << 1004 << 1201 << 4 << 1;
}

void CameraHomeLightAndGesturesTest::gestureChoicesSendTheirActionCodes()
{
    QFETCH(QString, combo);
    QFETCH(QString, choice);
    QFETCH(int, gesture);
    QFETCH(int, code);
    QFETCH(int, byte);
    QFETCH(int, value);
    auto state = m_fixture.camera().unit()->state();
    // Enabled, and the chosen gesture's byte first holding another action.
    std::fill(std::begin(state.gesture), std::end(state.gesture), uint8_t(0));
    state.gesture[0] = 1;
    // The old value has to differ from the expected one, or the last check could pass without any
    // write: an expected 0 starts from 1, anything else from 0.
    state.gesture[byte] = value == 0 ? 1 : 0;
    m_fixture.camera().unit()->setState(state);
    HxGestureCtrlSetting section;
    // Called twice because the choices follow the camera only from the second call on, which the
    // next case checks.
    section.retranslate();
    section.retranslate();
    QSignalSpy requests(m_fixture.worker(), &QCameraSettingSyn::s_setGesture);
    // The signal is emitted directly, so a text the list does not contain can be tried as well.
    emit Child<GestureComboBox>(section, combo)->currentTextChanged(choice);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().at(0).toInt(), gesture);
    QCOMPARE(requests.first().at(1).toInt(), code);
    m_fixture.roundTrip();
    QCOMPARE(int(m_fixture.camera().unit()->state().gesture[byte]), value);
    // A text that names no action goes out as code 0.
    emit Child<GestureComboBox>(section, combo)->currentTextChanged("Juggle");
    QCOMPARE(requests.last().at(1).toInt(), 0);
}

void CameraHomeLightAndGesturesTest::theCamerasGesturesAreShownAfterTheSecondRetranslate()
{
    HxGestureCtrlSetting section;
    auto state = m_fixture.camera().unit()->state();
    // enable, scissors, rock, paper, photo frame: off, microphone, none, light, zoom.
    const uint8_t bytes[5] = {0, 2, 0, 3, 1};
    // Byte 0 is the enable flag, so the stored actions are expected to show even while recognition
    // is off.
    std::copy(std::begin(bytes), std::end(bytes), state.gesture);
    m_fixture.camera().unit()->setState(state);
    QSignalSpy answered(m_fixture.worker(), &QCameraSettingSyn::s_FingetGesture);
    // Requests the gestures and waits for one more answer than before, so the helper can be used
    // repeatedly with the same spy. The events are then processed to let the section take the
    // answer in.
    auto ask = [&] {
        const int before = answered.count();
        m_fixture.worker()->getGesture();
        QTRY_COMPARE(answered.count(), before + 1);
        QCoreApplication::processEvents();
    };
    auto shown = [&] {
        QStringList texts;
        for (const char* name : {"comboBoxPaper", "comboBoxScissors", "comboBoxRock", "comboBoxPhotoFrame"})
            texts << Child<GestureComboBox>(section, name)->currentText();
        return texts;
    };
    section.retranslate();
    ask();
    // After the first call an answer leaves the choices empty.
    QCOMPARE(shown(), (QStringList{"", "", "", ""}));
    section.retranslate();
    ask();
    // The texts are listed paper, scissors, rock, photo frame, unlike the bytes: paper is byte 3
    // with value 3, light; scissors is byte 1 with value 2, microphone; rock is byte 2 with 0,
    // none.
    QCOMPARE(shown(), (QStringList{"Light on/off", "Microphone on/off", "None!", "Frame zoom in/out"}));
    QVERIFY(!section.isGestureOn());
    QVERIFY(!Child<QWidget>(section, "comboBoxPaper")->isEnabled());
    QVERIFY(!m_mainWindow.isGestureEnabled());
    state.gesture[0] = 1;
    m_fixture.camera().unit()->setState(state);
    // From here on recognition is switched on by the camera's answer alone. The section and the
    // main window must follow it, and the spy must stay empty, since sending it back would echo
    // the camera's own state.
    QSignalSpy requests(m_fixture.worker(), &QCameraSettingSyn::s_setGesture);
    ask();
    QVERIFY(section.isGestureOn());
    QVERIFY(Child<QWidget>(section, "comboBoxRock")->isEnabled());
    QVERIFY(m_mainWindow.isGestureEnabled());
    QCOMPARE(requests.count(), 0);
}

void CameraHomeLightAndGesturesTest::theGestureDataGoesOutAsHexText()
{
    HxGestureCtrlSetting section;
    auto state = m_fixture.camera().unit()->state();
    // The cast keeps the low eight bits, so the pattern wraps: index 37 gives 259 and is stored as
    // 3.
    for (size_t i = 0; i < state.gestureData.size(); ++i)
        state.gestureData[i] = uint8_t(i * 7);
    // A quote and a NUL byte: raw they would break the event's JSON.
    state.gestureData[1] = '"';
    state.gestureData[2] = 0;
    m_fixture.camera().unit()->setState(state);
    QSignalSpy answered(m_fixture.worker(), &QCameraSettingSyn::s_FingetGestureUserData);
    m_fixture.worker()->getGestureUserData();
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 5000);
    const QByteArray data = answered.first().first().toByteArray();
    QCOMPARE(data.size(), 100);
    const QString hex = QString::fromLatin1(data.toHex());
    // Two hex digits for each byte turn the 100 bytes into 200 plain characters.
    const QList<camhomeui::Event> posted = camhomeui::WaitForEvents(*m_cloud, {{302, hex}});
    // Byte 0 is 0, the quote is 0x22 and the third byte is 0, which gives "002200".
    QVERIFY(hex.startsWith("002200"));
}

void CameraHomeLightAndGesturesTest::disablingGesturesSendsNothing()
{
    // In this mode no prompt appears, so the click below returns without an answer from a timer.
    CUtility::writeUserValue("user.ini", "sWheelCtrl", "1");
    HxGestureCtrlSetting section;
    section.retranslate();
    section.retranslate();
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    // Gestures are first turned on by a click, so that disabling them is a real change.
    clickSwitch(section, "gestureSwitch");
    QVERIFY(section.isGestureOn());
    // Made after the switch-on, whose own request must not be counted.
    QSignalSpy requests(m_fixture.worker(), &QCameraSettingSyn::s_setGesture);
    // Unlike a click on the switch, which sends (1000, 1006), this call changes only the section
    // and the main window's flag.
    section.setGestureEnable(false);
    QVERIFY(!section.isGestureOn());
    QVERIFY(!Child<QWidget>(section, "comboBoxScissors")->isEnabled());
    QVERIFY(!m_mainWindow.isGestureEnabled());
    QCOMPARE(requests.count(), 0);
}

// As the Q_OBJECT class lives in this source file, its moc output has to follow the definition.
HX_QTEST_MAIN(CameraHomeLightAndGesturesTest)
#include "CameraHomeLightAndGesturesTest.moc"
