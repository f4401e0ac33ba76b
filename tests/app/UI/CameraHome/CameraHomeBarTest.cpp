/*
 * Clicks the camera page's bottom bar, its menu popup, a section header and the model list
 * directly, each as a widget of its own, and compares the signals, visibility, texts and geometry
 * that follow. Children are looked up by object name, and a spy's records are turned into plain
 * numbers, so a whole click sequence is checked in one comparison. The fake cloud is made once and
 * shared by the cases, while the online flags in the multiDevInf singleton are reset before each
 * of them.
 */
#include "UI/CameraHome/HXHomeBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingButton.h"
#include "UI/CameraHome/HXHomeSettingDeviceWidget.h"

#include "Camera/multiDevInf.h"

#include "PanelEvents.h"

#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using Status = HXHomeBottomWidget::Bottom_Status;

namespace {

// Searches the whole tree below the parent, with QPushButton as the default type. A missing name
// gives null, and the warning puts that name in the log before the caller uses the result.
template <typename T = QPushButton>
T* Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        qWarning() << "no child" << name;
    return child;
}

// Reduces each recorded signal to its first argument as an int, in order of emission, so a test
// can write the expected sequence as a list. Two clicks on the full-screen button, for example,
// give a list of two numbers.
QList<int> Statuses(const QSignalSpy& spy)
{
    QList<int> statuses;
    for (const QList<QVariant>& args : spy)
        statuses << int(args.at(0).value<Status>());
    return statuses;
}

} // namespace

// The camera frame's bottom bar, its menu popup, the section headers and the model list popup.
class CameraHomeBarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void theControllersStatesLeaveOnlyFullScreenAndItToggles();
    void eachToggleEmitsByThePicturesItShows_data();
    void eachToggleEmitsByThePicturesItShows();
    void setFullScreenIconDecidesTheNextClickAndEmitsNothing();
    void fullScreenClicksAreUsageEvents();
    void theGroupsStayCentredAndFlushRightAtAnyWidth();
    void menuEntriesHideThePopupBeforeTheySignal();
    void headersShowTheTitleAloneWithoutADescription();
    void theModelListShowsOnlineModelsAndChecksTheCurrentOne_data();
    void theModelListShowsOnlineModelsAndChecksTheCurrentOne();
    void choosingAModelChecksItsRowOnly();

private:
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

// QtTest calls this once before the first case. If the check fails here, none of the cases run.
void CameraHomeBarTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

// Runs before each case and each data row. The singleton outlives the widgets, so flags set online
// by one row would otherwise change which models the next one shows.
void CameraHomeBarTest::init()
{
    // The loop walks the enumerators by number with both ends included, so what it clears depends
    // on their order in the enum.
    for (int type = DEVICE_5230; type <= DEVICE_5236; ++type)
        multiDevInf::GetInstance()->setOnline(enum_deviceInf(type), false);
}

void CameraHomeBarTest::theControllersStatesLeaveOnlyFullScreenAndItToggles()
{
    HXHomeBottomWidget bar;
    bar.setButtonStates(true, false, true, false);
    bar.resize(976, 90);
    // A child's isVisible() is true only when its window is shown too. Without this step the
    // checks for hidden buttons would pass for the wrong reason and the one for the full-screen
    // button would fail.
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    for (const char* hidden : {"pushButton_pause", "pushButton_stop", "pushButton_capture", "pushButton_voice",
                               "pushButton_open"})
        QVERIFY2(!Child(bar, hidden)->isVisible(), hidden);
    QVERIFY(Child(bar, "pushButton_fullscreen")->isVisible());
    QVERIFY(!Child<QComboBox>(bar, "MicComboBox")->isVisible());
    QCOMPARE(bar.height(), 90);

    // No main window takes part here: the bar itself remembers which state the next click asks
    // for, so two clicks give the two opposite statuses.
    QSignalSpy statuses(&bar, &HXHomeBottomWidget::sigBottomStatus);
    QTest::mouseClick(Child(bar, "pushButton_fullscreen"), Qt::LeftButton);
    QTest::mouseClick(Child(bar, "pushButton_fullscreen"), Qt::LeftButton);
    QCOMPARE(Statuses(statuses), (QList<int>{HXHomeBottomWidget::Bottom_FullScreen,
                                             HXHomeBottomWidget::Bottom_ExitFullScreen}));
}

// The states are in the argument order of setButtonStates(). The length of the expected list is
// also the number of clicks: "pause first" clicks three times and must get pause, continue and
// pause again.
void CameraHomeBarTest::eachToggleEmitsByThePicturesItShows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<bool>>("states");
    QTest::addColumn<QList<int>>("expected");
    using B = HXHomeBottomWidget;
    const QList<bool> first = {true, true, true, false};
    const QList<bool> second = {false, false, false, false};
    QTest::newRow("pause first") << "pushButton_pause" << first << QList<int>{B::Bottom_Pause, B::Bottom_Continue, B::Bottom_Pause};
    QTest::newRow("play first") << "pushButton_pause" << second << QList<int>{B::Bottom_Continue, B::Bottom_Pause};
    QTest::newRow("stop set") << "pushButton_stop" << first << QList<int>{B::Bottom_Stop, B::Bottom_Record};
    QTest::newRow("record set") << "pushButton_stop" << second << QList<int>{B::Bottom_Record, B::Bottom_Stop, B::Bottom_Record};
    QTest::newRow("microphone on") << "pushButton_voice" << first << QList<int>{B::Bottom_Mute, B::Bottom_Voice};
    QTest::newRow("muted") << "pushButton_voice" << second << QList<int>{B::Bottom_Voice, B::Bottom_Mute};
    // Two equal statuses mark a button that does not toggle, and the test derives its check of the
    // pictures from that.
    QTest::newRow("capture") << "pushButton_capture" << first << QList<int>{B::Bottom_Capture, B::Bottom_Capture};
    QTest::newRow("folder") << "pushButton_open" << second << QList<int>{B::Bottom_OpenFolder};
}

void CameraHomeBarTest::eachToggleEmitsByThePicturesItShows()
{
    QFETCH(QString, button);
    QFETCH(QList<bool>, states);
    QFETCH(QList<int>, expected);
    // The bar is never shown in this case. click() needs an enabled button but not a visible one,
    // so buttons hidden in some states can be pressed as well.
    HXHomeBottomWidget bar;
    bar.setButtonStates(states[0], states[1], states[2], states[3]);
    QSignalSpy statuses(&bar, &HXHomeBottomWidget::sigBottomStatus);
    QPushButton* target = Child(bar, button.toLatin1().constData());
    QStringList pictures;
    // The style sheet is read before the click, so pictures[i] is what the button showed when it
    // emitted expected[i].
    for (int i = 0; i < expected.size(); ++i) {
        pictures << target->styleSheet();
        target->click();
    }
    QCOMPARE(Statuses(statuses), expected);
    // A toggle shows the other pictures after each click; a single-picture button keeps its own.
    const bool toggles = expected.size() > 1 && expected[0] != expected[1];
    // In "pause first" the first two statuses differ, so the pictures must differ. In "capture"
    // they are equal, so the picture must stay. "folder" has one click and nothing to compare.
    if (toggles)
        QVERIFY(pictures[0] != pictures[1]);
    else if (pictures.size() > 1)
        QCOMPARE(pictures[0], pictures[1]);
}

void CameraHomeBarTest::setFullScreenIconDecidesTheNextClickAndEmitsNothing()
{
    HXHomeBottomWidget bar;
    bar.setButtonStates(true, false, true, false);
    QSignalSpy statuses(&bar, &HXHomeBottomWidget::sigBottomStatus);
    bar.setFullScreenIcon(true);
    QCOMPARE(statuses.count(), 0);
    Child(bar, "pushButton_fullscreen")->click();
    // The click before this has already switched the button to its other state, and a further
    // click would ask for full screen. Setting true again must bring the exit status back, which
    // is why it is expected twice in a row.
    bar.setFullScreenIcon(true);
    Child(bar, "pushButton_fullscreen")->click();
    bar.setFullScreenIcon(false);
    Child(bar, "pushButton_fullscreen")->click();
    QCOMPARE(Statuses(statuses), (QList<int>{HXHomeBottomWidget::Bottom_ExitFullScreen,
                                             HXHomeBottomWidget::Bottom_ExitFullScreen,
                                             HXHomeBottomWidget::Bottom_FullScreen}));
}

void CameraHomeBarTest::fullScreenClicksAreUsageEvents()
{
    // Drops what the cloud has received so far, since cases before this one click the same button.
    QVERIFY(m_cloud->Clear());
    HXHomeBottomWidget bar;
    bar.setButtonStates(true, false, true, false);
    Child(bar, "pushButton_fullscreen")->click();
    Child(bar, "pushButton_fullscreen")->click();
    // The other buttons report nothing.
    Child(bar, "pushButton_capture")->click();
    // Each event is a code with a text, empty for both of these: the first click posts 1406, the
    // second 1407.
    const QList<camhomeui::Event> expected = {{1406, ""}, {1407, ""}};
    const QList<camhomeui::Event> posted = camhomeui::WaitForEvents(*m_cloud, expected);
    // Clicks of earlier cases may still arrive; only the full-screen pair may be there.
    for (const camhomeui::Event& event : posted)
        QVERIFY2(expected.contains(event), qPrintable(QString::number(event.first)));
    // The loop accepts an incomplete list as well, so the presence of both events is checked
    // separately.
    QVERIFY(posted.contains(expected.first()));
    QVERIFY(posted.contains(expected.last()));
}

void CameraHomeBarTest::theGroupsStayCentredAndFlushRightAtAnyWidth()
{
    HXHomeBottomWidget bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QWidget* center = Child<QWidget>(bar, "widget_center");
    QWidget* middle = Child<QWidget>(bar, "widget_middle");
    QWidget* right = Child<QWidget>(bar, "widget_right");
    // The widths grow, include an odd one and end with the smallest, so the groups must also move
    // back when the bar shrinks.
    for (int width : {976, 1401, 1920, 800}) {
        bar.resize(width, 90);
        // Delivers posted events such as layout requests before the positions are read.
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(center->width(), width);
        // x() + width() is used because QRect::right() would be one pixel less.
        QCOMPARE(right->x() + right->width(), center->width());
        // Both halves are rounded down separately, and the order matters: with a bar of 976 and a
        // middle group 301 wide this is 488 - 150 = 338, while (976 - 301) / 2 would give 337.
        QCOMPARE(middle->x(), center->width() / 2 - middle->width() / 2);
        QCOMPARE(right->y(), 0);
        QCOMPARE(middle->y(), 0);
    }
}

void CameraHomeBarTest::menuEntriesHideThePopupBeforeTheySignal()
{
    HXHomeSettingBottomWidget menu;
    // Pairs a button with the signal it must emit. Both signals need the same signature, or the
    // braced list has no common type.
    for (auto entry : {std::make_pair("pushButton_help", &HXHomeSettingBottomWidget::sigHelp),
                       std::make_pair("pushButton_setting", &HXHomeSettingBottomWidget::sigSettings)}) {
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Starts as true, so a signal that never comes fails the check below too.
        bool visibleAtSignal = true;
        auto connection = connect(&menu, entry.second, this, [&] { visibleAtSignal = menu.isVisible(); });
        Child(menu, entry.first)->click();
        // The lambda refers to a variable of this loop pass and must not stay connected beyond it.
        disconnect(connection);
        QVERIFY2(!visibleAtSignal, entry.first);
        QVERIFY(!menu.isVisible());
    }
    QCOMPARE(Child<QLabel>(menu, "label_help")->text(), QString("Help"));
    QCOMPARE(Child<QLabel>(menu, "label_settings")->text(), QString("Settings"));
}

// The description picks the page of the stack: with one, page 0 shows title and description; with
// an empty one, page 1 shows the title alone. The last argument decides about the help button.
// Until the header is shown, isHidden() is asked, as isVisible() would be false for everything.
void CameraHomeBarTest::headersShowTheTitleAloneWithoutADescription()
{
    HXHomeSettingButton header;
    auto* stack = Child<QStackedWidget>(header, "stackedWidget");
    header.setContent("Mode", "Custom Mode", true);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(Child<QLabel>(header, "label_des")->text(), QString("Custom Mode"));
    QVERIFY(!Child(header, "pushButton_help")->isHidden());
    header.setContent("Device Information", "", false);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(Child<QLabel>(header, "label_title_2")->text(), QString("Device Information"));
    QVERIFY(Child(header, "pushButton_help")->isHidden());

    header.setArrowUp(true);
    QVERIFY(Child<QLabel>(header, "label_icon")->styleSheet().contains("icDropup.svg"));
    header.setArrowUp(false);
    QVERIFY(Child<QLabel>(header, "label_icon")->styleSheet().contains("icDropdown.svg"));

    // A press on the header is a click; one on its help button is help only.
    header.setContent("Mode", "Custom Mode", true);
    header.resize(362, 82);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    QSignalSpy clicked(&header, &HXHomeSettingButton::sigClicked);
    QSignalSpy help(&header, &HXHomeSettingButton::sigHelp);
    QTest::mouseClick(Child<QLabel>(header, "label_des"), Qt::LeftButton);
    QTest::mouseClick(Child(header, "pushButton_help"), Qt::LeftButton);
    // Both counts are read after both presses, so a help press that also counted as a header click
    // would make this 2.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(help.count(), 1);
}

// The lists have one entry per row, for DEVICE_5230, DEVICE_5232 and DEVICE_5244 in that order. In
// "another type" the current model has no row, so all three are shown and none is checked.
void CameraHomeBarTest::theModelListShowsOnlineModelsAndChecksTheCurrentOne_data()
{
    QTest::addColumn<QList<int>>("online");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<QList<bool>>("checked");
    QTest::newRow("none online") << QList<int>{} << int(DEVICE_NONE) << QList<bool>{false, false, false}
                                 << QList<bool>{false, false, false};
    QTest::newRow("V33 current") << QList<int>{DEVICE_5230, DEVICE_5232} << int(DEVICE_5232)
                                 << QList<bool>{true, true, false} << QList<bool>{false, true, false};
    QTest::newRow("L70 current") << QList<int>{DEVICE_5244} << int(DEVICE_5244) << QList<bool>{false, false, true}
                                 << QList<bool>{false, false, true};
    QTest::newRow("another type") << QList<int>{DEVICE_5230, DEVICE_5232, DEVICE_5244} << int(DEVICE_5240)
                                  << QList<bool>{true, true, true} << QList<bool>{false, false, false};
}

void CameraHomeBarTest::theModelListShowsOnlineModelsAndChecksTheCurrentOne()
{
    QFETCH(QList<int>, online);
    QFETCH(int, current);
    QFETCH(QList<bool>, shown);
    QFETCH(QList<bool>, checked);
    for (int type : online)
        multiDevInf::GetInstance()->setOnline(enum_deviceInf(type), true);
    // The online flags and the current type are in place before the list is built and shown.
    multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(current));
    HXHomeSettingDeviceWidget list;
    QList<QSignalSpy*> spies;
    list.show();
    int rows = 0;
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        QCOMPARE(!list.findChild<QWidget*>("widget_device" + n)->isHidden(), shown[i]);
        QCOMPARE(list.findChild<QCheckBox*>("checkBox_device" + n)->isChecked(), checked[i]);
        rows += shown[i] ? 1 : 0;
    }
    // The popup's height follows the shown rows, 57 pixels for each: two models give 114, and none
    // gives 0.
    QCOMPARE(list.size(), QSize(362, 57 * rows));
    list.hide();
    // init() resets the online flags but not the current type, so this is put back here.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
}

void CameraHomeBarTest::choosingAModelChecksItsRowOnly()
{
    HXHomeSettingDeviceWidget list;
    QCOMPARE(list.findChild<QLabel*>("label_device3")->text(), QString("Tolvar Parleo L70"));
    // Indexed like the rows: entry 0 belongs to pushButton_device1.
    const QList<void (HXHomeSettingDeviceWidget::*)()> signalsOfRows = {
        &HXHomeSettingDeviceWidget::sigDevice1, &HXHomeSettingDeviceWidget::sigDevice2,
        &HXHomeSettingDeviceWidget::sigDevice3};
    for (int row = 0; row < 3; ++row) {
        // Choosing a model hides the popup, so it has to be shown again for each row.
        list.show();
        // Starts as false, so both a missing signal and one sent before hiding fail.
        bool hiddenAtSignal = false;
        auto connection = connect(&list, signalsOfRows[row], this, [&] { hiddenAtSignal = !list.isVisible(); });
        list.findChild<QPushButton*>("pushButton_device" + QString::number(row + 1))->click();
        disconnect(connection);
        QVERIFY(hiddenAtSignal);
        // Looks at all three boxes after each choice, because the check of the row chosen before
        // has to go.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list.findChild<QCheckBox*>("checkBox_device" + QString::number(i + 1))->isChecked(), i == row);
    }
}

// The Q_OBJECT class is defined in this source file, so its moc output is included after the
// definition.
HX_QTEST_MAIN(CameraHomeBarTest)
#include "CameraHomeBarTest.moc"
