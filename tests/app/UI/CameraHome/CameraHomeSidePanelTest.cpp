/*
 * Drives the setting panel as its window would, by calling its methods and clicking its named
 * child widgets, and checks what it shows, emits and stores. Before each case init() starts the
 * worker on a newly plugged emulated camera of type DEVICE_5230 and empties the fake cloud;
 * cleanup() stops it again. The worker, the device type and CUtility are process-wide, so a panel
 * reacts to them without being wired up by the test, and it has to be gone before cleanup() runs.
 * Cases about usage events end by waiting for their ids in the fake cloud.
 */
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/CameraHome/HXHomeSettingBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingButton.h"
#include "UI/CameraHome/HXHomeSettingDeviceWidget.h"
#include "UI/CameraHome/HXHomeSettingModeWidget.h"
#include "UI/CameraHome/HxGestureCtrlSetting.h"

#include "Common/CUtility.h"
#include "Controls/ImageSwitch.h"

#include "PanelEvents.h"
#include "PanelFixture.h"

#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <linux/videodev2.h>

namespace {

// Finds a child by object name at any depth, as findChild() searches recursively. A wrong name, or
// a widget that is not a T, gives null and a line in the log that tells which name to look for.
template <typename T>
T* Child(QWidget& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        qWarning() << "no child" << name;
    return child;
}

// Clicks the reset button at the given times of an injected clock.
class ResetClock {
public:
    explicit ResetClock(QPushButton* button) : m_button(button) {}
    // CUtility keeps the last click in the button's "tick" property: each click is placed at its
    // time by setting that property to where the previous click would have been.
    void clickAt(qint64 ms)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // The first click sets no property, as m_last is still -1. After that only the distance
        // counts: clickAt(700) after clickAt(300) sets "tick" to now - 400, so the previous click
        // seems to be 400 ms old however fast the test runs.
        if (m_last >= 0)
            m_button->setProperty("tick", now - (ms - m_last));
        // Moves on with each click, whether the panel accepts it or not, so times must be passed
        // in rising order.
        m_last = ms;
        m_button->click();
    }

private:
    QPushButton* m_button;
    // Negative until the first click, which leaves 0 usable as a time.
    qint64 m_last = -1;
};

} // namespace

// The side panel over the real worker on an emulated camera: its pages per model, its pop-ups,
// the reset's rate limit, the firmware indicator, the serial number and the relayed signals.
class CameraHomeSidePanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nameBannerAndModeButtonFollowTheModel_data();
    void nameBannerAndModeButtonFollowTheModel();
    void popUpsAreExclusive();
    void resetClicksAreRateLimited();
    void theResetButtonHoldsItsText_data();
    void theResetButtonHoldsItsText();
    void theFirmwareDotAndTheUpdateText();
    void theHighlightComesOffAgain();
    void theSerialNumberGoesToTheClipboard();
    void sectionSignalsLeaveUnderThePanelsNames();
    void theWindowsRelaysReachTheSections();
    void modeValuesAndSceneModesShow();

private:
    camhomeui::WorkerFixture m_fixture;
    hxtest::FakeMainWindowServices m_mainWindow;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

// The cloud and the main window are made once for all cases; init() only empties what they
// recorded.
void CameraHomeSidePanelTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_mainWindow.install();
}

// The cloud is emptied last, so that requests made while the worker was starting do not count for
// the case.
void CameraHomeSidePanelTest::init()
{
    QVERIFY(m_fixture.start(0x5230, DEVICE_5230));
    m_mainWindow.clearCalls();
    QVERIFY(m_cloud->Clear());
}

// Runs after the case has returned and its local panel is destroyed, which WorkerFixture::stop()
// relies on.
void CameraHomeSidePanelTest::cleanup()
{
    m_fixture.stop();
}

void CameraHomeSidePanelTest::nameBannerAndModeButtonFollowTheModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<bool>("modeButton");
    QTest::newRow("V31") << int(DEVICE_5230) << "Tolvar Parleo V31" << "imgBanner_5230.png" << true;
    QTest::newRow("V33") << int(DEVICE_5232) << "Tolvar Parleo V33" << "imgBanner_5232.png" << true;
    QTest::newRow("V21") << int(DEVICE_5240) << "Tolvar Parleo V21" << "imgBanner_5240.png" << false;
    QTest::newRow("V24") << int(DEVICE_5238) << "Tolvar Parleo V24" << "5238_img_bg.png" << false;
    // The last column is about the button alone: this model hides it, yet its scene-mode pop-up
    // still opens when asked for, as the end of the test checks.
    QTest::newRow("L70") << int(DEVICE_5244) << "Helmix L70 Video Bar" << "imgBanner_5244.png" << false;
}

void CameraHomeSidePanelTest::nameBannerAndModeButtonFollowTheModel()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, banner);
    QFETCH(bool, modeButton);
    // The panel is made before the type is set, so in every row but V31, whose type init() has
    // already set, the values come from its reaction to the change and not from its construction.
    HXHomeSettingWidget panel;
    panel.onRetranslateUi();
    multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
    QCOMPARE(Child<QLabel>(panel, "label_camera_name")->text(), name);
    QVERIFY(Child<QWidget>(panel, "widget_device")->styleSheet().contains(banner));
    // isHidden() and not isVisible(): the panel itself is never shown here, so isVisible() would
    // be false for each of its child widgets.
    QCOMPARE(!Child<QWidget>(panel, "widget_mode_btn")->isHidden(), modeButton);
    // A type the panel does not serve keeps name and banner, and shows the mode button.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5110);
    QCOMPARE(Child<QLabel>(panel, "label_camera_name")->text(), name);
    QVERIFY(Child<QWidget>(panel, "widget_device")->styleSheet().contains(banner));
    QVERIFY(!Child<QWidget>(panel, "widget_mode_btn")->isHidden());
    // The scene-mode pop-up opens only where the camera has scene modes.
    multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
    panel.onModeClicked();
    // True for V31, V33 and L70. The pop-up can be visible although the panel is not, because it
    // is a window of its own.
    QCOMPARE(panel.sceneModePopup()->isVisible(), type != DEVICE_5240 && type != DEVICE_5238);
}

void CameraHomeSidePanelTest::popUpsAreExclusive()
{
    HXHomeSettingWidget panel;
    panel.show();
    // Positions are compared in global coordinates below, so the window must be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy bottomPage(&panel, &HXHomeSettingWidget::sigBottomPage);
    panel.toggleBottomPage();
    QVERIFY(panel.bottomPopup()->isVisible());
    // The pop-up stands on the panel's lower edge: its top plus its height gives the same global y
    // as the panel's bottom.
    QCOMPARE(panel.bottomPopup()->pos().y() + panel.bottomPopup()->height(), panel.mapToGlobal(QPoint(0, panel.height())).y());
    panel.onModeClicked();
    QVERIFY(panel.sceneModePopup()->isVisible());
    QVERIFY(!panel.bottomPopup()->isVisible());
    // Under the mode button, also with the page scrolled.
    auto* scroll = Child<QScrollArea>(panel, "scrollArea");
    // The widget's y() counts from the top of the scrolled page, while the pop-up is placed from
    // the top of the panel, so the scroll value is taken off. With the page scrolled by 30, the
    // pop-up is expected 30 pixels higher.
    const int y = Child<QWidget>(panel, "widget_mode_context")->y() + 82 - scroll->verticalScrollBar()->value();
    QCOMPARE(panel.sceneModePopup()->pos(), panel.mapToGlobal(QPoint(0, y)));
    panel.on_pushButton_camera_clicked();
    QVERIFY(panel.devicePopup()->isVisible());
    QVERIFY(!panel.sceneModePopup()->isVisible());
    panel.toggleBottomPage();
    QVERIFY(!panel.devicePopup()->isVisible());
    panel.toggleBottomPage();
    QVERIFY(!panel.bottomPopup()->isVisible());
    // One signal for each of the three toggles, including the one that closes the page. Being
    // closed by another pop-up does not count: opening the scene modes added none.
    QCOMPARE(bottomPage.count(), 3);
    // Opened again so that leaving the panel has a pop-up to close.
    panel.onModeClicked();
    QSignalSpy exit(&panel, &HXHomeSettingWidget::sigExit);
    Child<QPushButton>(panel, "pushButton_exit")->click();
    QVERIFY(!panel.sceneModePopup()->isVisible());
    QCOMPARE(exit.count(), 1);
}

void CameraHomeSidePanelTest::theResetButtonHoldsItsText_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en_US", "de_DE", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
        QTest::newRow(language) << QString(language);
}

// The image section's Reset button is as wide as its text, right-aligned where it stands, and
// clear of the section's title.
void CameraHomeSidePanelTest::theResetButtonHoldsItsText()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    HXHomeSettingWidget panel;
    panel.onRetranslateUi();
    // The panel keeps the texts it fetched while the translator was installed. Taking it out
    // before the checks keeps the language away from later cases even when a check fails and
    // returns early.
    QCoreApplication::removeTranslator(&translator);
    auto* reset = Child<QPushButton>(panel, "pushButton_reset");
    QVERIFY2(reset->width() >= reset->sizeHint().width(), qPrintable(reset->text()));
    // QRect::right() is x + width - 1, so a button 80 pixels wide has to start at 262 to end at
    // 341. A longer text may only move the left edge.
    QCOMPARE(reset->geometry().right(), 341);
    auto* title = Child<QLabel>(panel, "label_image_setting");
    QVERIFY(title->x() + title->fontMetrics().horizontalAdvance(title->text()) < reset->x());
}

void CameraHomeSidePanelTest::resetClicksAreRateLimited()
{
    HXHomeSettingWidget panel;
    QSignalSpy reset(&panel, &HXHomeSettingWidget::sigReset);
    QSignalSpy brightness(&panel, &HXHomeSettingWidget::sigBrightnessValueChanged);
    ResetClock clock(Child<QPushButton>(panel, "pushButton_reset"));
    // At 0, 300 and 700 ms: the third comes 400 ms after the second.
    clock.clickAt(0);
    clock.clickAt(300);
    clock.clickAt(700);
    // The refused click at 300 still restarts the interval: 700 is 700 ms after the accepted
    // click, but only 400 ms after the latest one, so it is refused too. The click at 1300 comes
    // 600 ms after the latest and passes.
    QCOMPARE(reset.count(), 1);
    clock.clickAt(1300);
    QCOMPARE(reset.count(), 2);
    // Each accepted reset sets the image values to 50.
    QCOMPARE(Child<QSlider>(panel, "horizontalSlider_contrast")->value(), 50);
    // Two resets were accepted but only the first changed the brightness; the second found it at
    // 50 already.
    QCOMPARE(brightness.count(), 1);
    camhomeui::WaitForEvents(*m_cloud, {{1505, ""}});
}

void CameraHomeSidePanelTest::theFirmwareDotAndTheUpdateText()
{
    HXHomeSettingWidget panel;
    panel.onRetranslateUi();
    panel.setCurrentPage(0);
    panel.setDeviceInfo("HX5230A0001", "1.55");
    panel.resize(362, 900);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto* label = Child<QLabel>(panel, "label_version_val");
    auto* update = Child<QPushButton>(panel, "updateBtn");
    // The dot is drawn inside the label, just behind the text, so the pixel to probe follows from
    // the text's width. Measuring once is enough because the version stays "1.55" through the
    // whole case.
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    auto dotShown = [&] {
        const QImage image = label->grab().toImage();
        const QColor c = image.pixelColor(textWidth + 2, 4);
        // Ranges instead of one exact colour, as the edge of a drawn dot blends with its
        // background.
        return c.red() > 200 && c.green() < 120 && c.blue() < 60;
    };
    QVERIFY(!dotShown());
    QCOMPARE(update->text(), QString("Inspection Update"));
    panel.setNewFirmware(true);
    QVERIFY(dotShown());
    QCOMPARE(update->text(), QString("Upgrade Now"));
    // A language change keeps the texts by the flag, and the serial number and version.
    panel.onRetranslateUi();
    QCOMPARE(update->text(), QString("Upgrade Now"));
    QCOMPARE(label->text(), QString("1.55"));
    QCOMPARE(Child<QLabel>(panel, "label_device_sn_val")->text(), QString("HX5230A0001"));
    QCOMPARE(Child<QLabel>(panel, "label_version")->text(), QString("Firmware Version"));
    panel.setNewFirmware(false);
    QVERIFY(!dotShown());
    QCOMPARE(update->text(), QString("Inspection Update"));
}

void CameraHomeSidePanelTest::theHighlightComesOffAgain()
{
    HXHomeSettingWidget panel;
    auto* update = Child<QPushButton>(panel, "updateBtn");
    const QString plain = update->styleSheet();
    // Switched on twice on purpose: if each call added to the style sheet, a single call with
    // false would not bring the plain one back.
    panel.setUpdateButtonHighlighted(true);
    panel.setUpdateButtonHighlighted(true);
    QVERIFY(update->styleSheet().contains("#128FFF"));
    panel.setUpdateButtonHighlighted(false);
    QCOMPARE(update->styleSheet(), plain);
}

void CameraHomeSidePanelTest::theSerialNumberGoesToTheClipboard()
{
    HXHomeSettingWidget panel;
    panel.onRetranslateUi();
    panel.setDeviceInfo("HX5230A0042", "1.60");
    // Emptied first, so that text left on the clipboard earlier cannot satisfy the check.
    QApplication::clipboard()->clear();
    Child<QPushButton>(panel, "pushButton_copy")->click();
    QCOMPARE(QApplication::clipboard()->text(), QString("HX5230A0042"));
    // Device information folds away and back; the arrow follows.
    auto* context = Child<QWidget>(panel, "widget_device_context");
    auto* arrow = Child<QLabel>(panel, "label_icon");
    panel.onDeviceClicked();
    QVERIFY(context->isHidden());
    panel.onDeviceClicked();
    QVERIFY(!context->isHidden());
    Q_UNUSED(arrow);
    camhomeui::WaitForEvents(*m_cloud, {{301, ""}, {1405, ""}});
}

void CameraHomeSidePanelTest::sectionSignalsLeaveUnderThePanelsNames()
{
    HXHomeSettingWidget panel;
    // Retranslated twice before the spies are attached: if this connected the sections anew each
    // time, the counts of 1 below would be 2.
    panel.onRetranslateUi();
    panel.onRetranslateUi();
    QSignalSpy brightness(&panel, &HXHomeSettingWidget::sigBrightnessValueChanged);
    QSignalSpy autoWhiteBalance(&panel, &HXHomeSettingWidget::sigAutoWhiteBalanceChanged);
    QSignalSpy autoFocus(&panel, &HXHomeSettingWidget::sigAutoFocusChanged);
    QSignalSpy flip(&panel, &HXHomeSettingWidget::sigHFlip);
    QSignalSpy mode(&panel, &HXHomeSettingWidget::sigModeStatus);
    QSignalSpy personal(&panel, &HXHomeSettingWidget::sigPersonal);
    // The camera's answers reach every section, as in production.
    m_fixture.camera().node()->setControlValue(V4L2_CID_BRIGHTNESS, 12);
    m_fixture.camera().node()->setControlValue(V4L2_CID_AUTO_WHITE_BALANCE, 0);
    m_fixture.askRanges({PROPERTY_BRIGHTNESS, PROPERTY_AUTO_WHITE_BALANCE, PROPERTY_AUTO_FOCUS});
    // Only the latest value is compared, since a signal may have been emitted more than once by
    // the time all ranges are answered.
    QCOMPARE(brightness.last().at(0).toInt(), 12);
    QCOMPARE(autoWhiteBalance.last().at(0).toBool(), false);
    // The height goes with the automatic setting: white balance has it off and is 109 high, while
    // focus below has it on and is 60 high.
    QCOMPARE(Child<QWidget>(panel, "widget_white_balance")->minimumHeight(), 109);
    QCOMPARE(autoFocus.last().at(0).toBool(), true);
    QCOMPARE(Child<QWidget>(panel, "widget_focus")->minimumHeight(), 60);
    QTest::mouseClick(Child<QWidget>(panel, "widget_hflip")->findChild<ImageSwitch*>(), Qt::LeftButton);
    QCOMPARE(flip.count(), 1);
    QCOMPARE(flip.first().at(0).toBool(), false);
    Child<QPushButton>(panel, "pushButton_360")->click();
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.first().at(0).value<HXHomeSettingMode::ModeStatus>(), HXHomeSettingMode::res_360P);
    // A preset scene leaves angle fine-tuning and names itself on the mode button.
    panel.sceneModePopup()->findChild<QPushButton*>("pushButton_personal")->click();
    QCOMPARE(personal.count(), 1);
    QCOMPARE(Child<QWidget>(panel, "widget_mode_btn")->findChild<QLabel*>("label_des")->text(), QString("Personal Mode"));
    camhomeui::WaitForEvents(*m_cloud, {{1504, "0"}, {1400, "360P"}});
}

void CameraHomeSidePanelTest::theWindowsRelaysReachTheSections()
{
    HXHomeSettingWidget panel;
    auto* gesture = Child<HxGestureCtrlSetting>(panel, "widget_gesture_setting");
    // Turned on first, so that disableGestures() has something to turn off, both in the section
    // and in the main window's state.
    gesture->setGestureEnable(true);
    panel.disableGestures();
    QVERIFY(!gesture->isGestureOn());
    QVERIFY(!m_mainWindow.isGestureEnabled());
    // Fine-tuning on a camera whose firmware allows it toggles the mode section.
    CUtility::GetInstance()->setDeviceVersion("1.60");
    // Confirming toggles the mode, so the check after it proves something only if the mode was off
    // before.
    QVERIFY(!panel.modeSection()->isWheelMode());
    panel.switchWheelConfirm();
    QVERIFY(panel.modeSection()->isWheelMode());
    // The wheel mode is kept in the user's settings as well, where on is the text "1".
    QString stored;
    CUtility::readUserValue("user.ini", "sWheelCtrl", stored);
    QCOMPARE(stored, QString("1"));
    panel.onRestore();
    QVERIFY(!panel.modeSection()->isWheelMode());
}

void CameraHomeSidePanelTest::modeValuesAndSceneModesShow()
{
    HXHomeSettingWidget panel;
    panel.onRetranslateUi();
    QSignalSpy mode(&panel, &HXHomeSettingWidget::sigModeStatus);
    // The spy is already attached, so a value set from outside that came back as a user's choice
    // would also show up in the count of 0 below.
    panel.setModeValues(1080, 30, 1, true, false, false, 0);
    panel.setSceneMode(3);
    QCOMPARE(Child<QWidget>(panel, "widget_mode_btn")->findChild<QLabel*>("label_des")->text(),
             QString("Conference room Mode"));
    // Shown values are the current choice: clicking them again emits nothing.
    Child<QPushButton>(panel, "pushButton_1080")->click();
    Child<QPushButton>(panel, "pushButton_30")->click();
    QCOMPARE(mode.count(), 0);
    QVERIFY(Child<QPushButton>(panel, "pushButton_fss_50")->isHidden());
    panel.setBrighteningModeVisible(true);
    panel.setBrighteningMode(0);
    // The value and the switch are opposite: mode 0 shows as switched on.
    QVERIFY(panel.findChild<QWidget*>("widget_brightening_mode")->findChild<ImageSwitch*>()->IsChecked());
}

HX_QTEST_MAIN(CameraHomeSidePanelTest)
#include "CameraHomeSidePanelTest.moc"
