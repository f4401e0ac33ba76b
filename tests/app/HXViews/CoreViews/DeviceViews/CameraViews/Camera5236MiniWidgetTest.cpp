/*
 * Drives the 5236 mini window like a user and checks what reaches the emulated camera and what the
 * window shows. Each test gets a new fake video system, two opened cameras and its own window; the
 * fake cloud and the main window's services are shared by the whole run. A test usually prepares
 * the emulator and the stored settings, hands the camera over with update(), clears the node's log
 * and then operates a control. Because camera calls run off the window's thread, update() and
 * click() wait in settle() before anything is checked. Expected writes are compared with the
 * node's log.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"

#include "Common/CUtility.h"
#include "Controls/HXMenuBtn.h"
#include "Controls/HXSlider.h"
#include "Controls/HXTitleMenu.h"
#include "FakeCloud.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/LogCapture.h"
#include "hxtest/QtTestMain.h"

#include "CameraEmulator.h"

#include <HXDevice/CameraDevice5236.h>
#include <Vexlen/VideoSystem.h>

#include <QActionGroup>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <linux/videodev2.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

// The device menu lists this name in full, while the window's name label shortens it to "V35".
constexpr const char* kName = "Helmix V35 Webcam";

// A 5236 camera: its emulator on the shared video-system fake and the library's device object.
struct EmulatedCamera {
    // Plugs the emulator into the fake system first and then builds the device on its capture
    // node. The index keeps the identities of two cameras apart. Opening is left to the caller.
    EmulatedCamera(hxemu::FakeVideoSystem& system, int index, const std::shared_ptr<HXLog::HXLogger>& logger)
        : emulator(hxemu::CameraEmulator::identityFor(0x5236, index))
    {
        emulator.plugInto(system);
        device = std::make_shared<CameraDevice5236>(0x4B5D, 0x5236, emulator.identity().captureNode, kName, logger);
        // The device's waits are switched off, so the tests are not slowed by pauses meant for
        // real hardware.
        device->setSleepFunction([](std::chrono::milliseconds) {});
        device->setCompletionDelay(std::chrono::milliseconds(0));
    }
    hxemu::FakeVideoNode& node() { return *emulator.node(); }
    hxemu::CameraFeatureUnit& unit() { return *emulator.unit(); }
    // The values written to a V4L2 control, oldest first.
    QList<int> writes(uint32_t id)
    {
        QList<int> values;
        for (const auto& write : node().controlWrites())
            if (write.first == id)
                values.append(write.second);
        return values;
    }
    // Gives a control a new range and current value. It has to be called before update(), which is
    // when the window takes over the range. The value is passed on as it is, so callers keep it
    // inside the range themselves.
    void setRange(uint32_t id, int minimum, int maximum, int step, int value)
    {
        vexlen::ControlInfo info;
        info.id = id;
        info.name = "range";
        info.minimum = minimum;
        info.maximum = maximum;
        info.step = step;
        info.defaultValue = minimum;
        info.type = V4L2_CTRL_TYPE_INTEGER;
        node().addControl(info, value);
    }

    // Declared before the device, so the device is destroyed first and does not outlive the
    // emulator it talks to.
    hxemu::CameraEmulator emulator;
    std::shared_ptr<CameraDevice5236> device;
};

// V4L2 expresses pan and tilt in arc seconds, 3600 to the degree: 11 degrees are written as 39600.
constexpr int kArcSeconds = 3600;

} // namespace

// The mini window against two emulated 5236 cameras: the real CameraDevice5236 objects over the
// video-system fake, the main window's services recorded, usage events on the fake cloud.
class Camera5236MiniWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theWindowAndItsParts();
    void theFocusPanelsPartsStandApart_data();
    void theFocusPanelsPartsStandApart();
    void theWindowButtonsIconsStayInsideTheRoundedWindow();
    void refreshReadsTheCamera();
    void zoomStepsAndStopsAtItsLimits_data();
    void zoomStepsAndStopsAtItsLimits();
    void theTipCountsDownThreeTwoOneAndHides();
    void theWheelMovesAndClamps_data();
    void theWheelMovesAndClamps();
    void theDeviceMenuFollowsTheListedCameras();
    void updateDevicesKeepsACurrentCameraThatIsStillListed();
    void aLostCameraIsShownAndReported();
    void autoFocusOffWritesTheSliderAndClearsFaceFocus();
    void focusSliderAndNoiseReductionWriteTheCamera();
    void theFocusLabelShowsWhereTheHandleStands_data();
    void theFocusLabelShowsWhereTheHandleStands();
    void escapeIsIgnoredAndCloseAsksTheMainWindow();
    void leavingMiniModeAnnouncesTheCameraAndShowsTheMainWindow();
    void usageEventsReachTheEventService();
    void theCameraIsNeverCalledOnTheWindowsThread();

private:
    // Looks a part up by object name and type. The name is logged when nothing fits, so a wrong
    // name can be told from the output before the null pointer is used.
    template <typename T>
    T* child(const char* name)
    {
        T* found = m_widget->findChild<T*>(name);
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    // The order matters: the first camera is the menu's first entry and the second its second.
    QList<std::shared_ptr<IHXDevice>> both() const { return {m_a->device, m_b->device}; }
    // isHidden() reports the tip's own state, so this also works in tests that do not show the
    // window, where isVisible() would be false throughout.
    bool tipShown() { return !child<QWidget>("TooltipWidget")->isHidden(); }
    QString tipText() { return child<QWidget>("TooltipWidget")->findChild<QLabel*>("TooltipText")->text(); }
    // The tip's label and its button share one object name, and the requested type tells them
    // apart.
    QPushButton* tipButton() { return child<QWidget>("TooltipWidget")->findChild<QPushButton*>("TooltipText"); }
    // Until the window's camera calls have run and their replies have come back.
    bool settle()
    {
        // Asks for three idle polls in a row, 5 ms apart, because a reply can queue further
        // commands: idle, idle, busy starts the count again at 0. Gives up after 20 seconds and
        // then returns false.
        QDeadlineTimer deadline(20000);
        int quiet = 0;
        while (quiet < 3 && !deadline.hasExpired()) {
            QTest::qWait(5);
            quiet = m_widget->CommandsIdle() ? quiet + 1 : 0;
        }
        // Delivers what is still queued for this thread after the last poll, so widgets are up to
        // date when the caller looks at them.
        QCoreApplication::processEvents();
        return quiet >= 3;
    }
    // Hands over the camera and the list as the application would and waits until the window has
    // loaded the camera's state. Passing a null camera and an empty list stands for a
    // disconnection.
    void update(std::shared_ptr<CameraDevice> device, QList<std::shared_ptr<IHXDevice>> devices)
    {
        m_widget->UpdateDevices(std::move(device), std::move(devices));
        QVERIFY(settle());
    }
    void click(const char* name)
    {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
        QVERIFY(settle());
    }
    QMultiMap<QString, QString> postedEvents(const QList<QPair<QString, QString>>& expected);

    // The log comes first and the window last, so members are destroyed in the order window,
    // cameras, video system, log, each before what it relies on.
    hxtest::LogCapture m_log;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    hxtest::FakeMainWindowServices m_mainWindow;
    std::shared_ptr<hxemu::FakeVideoSystem> m_system;
    std::unique_ptr<EmulatedCamera> m_a;
    std::unique_ptr<EmulatedCamera> m_b;
    std::unique_ptr<Camera5236MiniWidget> m_widget;
};

void Camera5236MiniWidgetTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_mainWindow.install();
}

void Camera5236MiniWidgetTest::init()
{
    m_system = std::make_shared<hxemu::FakeVideoSystem>();
    // The fake must be in place before the cameras are opened below.
    vexlen::VideoSystem::install(m_system);
    m_a = std::make_unique<EmulatedCamera>(*m_system, 0, m_log.logger());
    m_b = std::make_unique<EmulatedCamera>(*m_system, 1, m_log.logger());
    QVERIFY(m_a->device->Open());
    QVERIFY(m_b->device->Open());
    // Opening has just called the nodes from this thread. The log is cleared so that tests see
    // what the window does, which matters most for the one that looks for calls from this thread.
    m_a->node().clearLog();
    m_b->node().clearLog();
    m_widget = std::make_unique<Camera5236MiniWidget>(nullptr);
    // The cloud and the service recorder are cleared last, after the window's construction, so
    // each test starts counting from here.
    QVERIFY(m_cloud->Clear());
    m_mainWindow.clearCalls();
}

void Camera5236MiniWidgetTest::cleanup()
{
    // The window goes first because it holds the devices. The settings files are removed next,
    // while the devices can still tell their paths, and the cameras after that.
    m_widget.reset();
    // Each test starts from the cameras' default settings.
    for (const auto* camera : {m_a.get(), m_b.get()})
        QFile::remove(QString::fromStdString(camera->device->configFilePath()));
    m_a.reset();
    m_b.reset();
    vexlen::VideoSystem::install(nullptr);
    m_system.reset();
}

// Collects the usage events seen by the fake cloud as name and value pairs, polling until each
// expected pair is present. After 500 rounds of 20 ms, about 10 seconds, it returns what has come,
// and the caller reports the missing one.
QMultiMap<QString, QString> Camera5236MiniWidgetTest::postedEvents(const QList<QPair<QString, QString>>& expected)
{
    // Events of an earlier test may still arrive: wait for the expected ones, whatever else comes.
    QMultiMap<QString, QString> posted;
    // Captures by reference, so every call looks at the newly filled map. A pair counts as present
    // from its first occurrence on; how often it came is for the caller to check.
    auto complete = [&] {
        return std::all_of(expected.begin(), expected.end(),
                           [&](const auto& e) { return posted.values(e.first).contains(e.second); });
    };
    for (int i = 0; i < 500 && !complete(); ++i) {
        QTest::qWait(20);
        // Each round reads all requests again, so the map is emptied first; otherwise one event
        // would be counted once per round.
        posted.clear();
        for (const auto& request : m_cloud->RequestsUnder("/push_log_hdfs")) {
            // Takes the first event of each request. A body without events gives an empty object,
            // whose type is not "0", and is skipped.
            const QJsonObject event = request.JsonBody().value("events").toArray().at(0).toObject();
            if (event.value("type").toString() == "0")
                posted.insert(event.value("name").toString(), event.value("value_string").toString());
        }
    }
    return posted;
}

void Camera5236MiniWidgetTest::theWindowAndItsParts()
{
    // The shared instance is a different object from m_widget. It has not been given a camera
    // here, so CurrentDevice() has to be empty.
    Camera5236MiniWidget* instance = Camera5236MiniWidget::GetInstance();
    QCOMPARE(Camera5236MiniWidget::GetInstance(), instance);
    QCOMPARE(instance->objectName(), QString("Camera5236MiniWidget"));
    QVERIFY(!instance->parentWidget());
    QVERIFY(instance->isWindow());
    QVERIFY(instance->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(instance->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(instance->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!instance->CurrentDevice());

    // The window is shown before sizes are read, since layouts settle their children's geometry
    // when shown.
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QCOMPARE(m_widget->size(), QSize(376, 92));
    // Positions are relative to each part's parent. The tip covers all that lies right of the
    // separator: the separator ends at 22 + 1 = 23, and 376 - 23 = 353 px remain.
    struct Part {
        const char* name;
        QRect geometry;
    } parts[] = {
        {"MiniWidgetCloseBtn", QRect(0, 2, 20, 20)},
        {"MiniWidgetSeparator", QRect(22, 0, 1, 92)},
        {"MiniWidgetDevicePanel", QRect(32, 6, 58, 80)},
        {"CameraWheelTool", QRect(94, 8, 76, 76)},
        {"TooltipWidget", QRect(23, 0, 353, 92)},
    };
    for (const Part& part : parts)
        QCOMPARE(child<QWidget>(part.name)->geometry(), part.geometry);
    QCOMPARE(child<QWidget>("MiniWidgetDeviceSeletMenBtn")->geometry(), QRect(0, 0, 58, 80));
    QCOMPARE(child<QWidget>("MiniWidgetZoomAddBtn")->size(), QSize(30, 30));
    QCOMPARE(child<QWidget>("MiniWidgetSoundModeBtn")->size(), QSize(150, 22));
    // Holding a zoom button down repeats its step; the interval is 100 ms.
    QVERIFY(child<QAbstractButton>("MiniWidgetZoomAddBtn")->autoRepeat());
    QCOMPARE(child<QAbstractButton>("MiniWidgetZoomMinBtn")->autoRepeatInterval(), 100);
    QVERIFY(!tipShown());
    // The short name is shown even though this window has not been given a camera.
    QCOMPARE(child<QLabel>("MiniWidgetDeviceName")->text(), QString("V35"));
    // Showing again does not move the window.
    const QPoint placed = m_widget->pos();
    m_widget->hide();
    m_widget->show();
    QCOMPARE(m_widget->pos(), placed);
}

// Three languages with auto focus on and off make six rows, named for example "de_DE manual".
void Camera5236MiniWidgetTest::theFocusPanelsPartsStandApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("autoFocus");
    for (const char* language : {"en_US", "de_DE", "ja_JP"})
        for (bool autoFocus : {true, false})
            QTest::newRow(qPrintable(QString("%1 %2").arg(language, autoFocus ? "auto" : "manual")))
                << QString(language) << autoFocus;
}

// Every text of the focus panel gets the height of its text, nothing overlaps, and the slider
// keeps a gap to the rows above and below it; the slider paints one groove over the panel.
void Camera5236MiniWidgetTest::theFocusPanelsPartsStandApart()
{
    QFETCH(QString, language);
    QFETCH(bool, autoFocus);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    // The window was built in init() before this translator was installed, so its texts are set
    // again by hand.
    m_widget->RetranslateUi();
    m_a->device->writeConfigFile("autoFocus", autoFocus ? "1" : "0");
    // 1023 is the end of the default focus range and has four digits, so the value label is tested
    // with its longest text.
    m_a->device->writeConfigFile("focusValue", "1023");
    update(m_a->device, {m_a->device});
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(child<QLabel>("FocusValue")->text(), QString("1023"));
    // Translates a part's rectangle into window coordinates, because parts with different parents
    // can be compared only there.
    auto area = [this](QWidget* part) { return QRect(part->mapTo(m_widget.get(), QPoint(0, 0)), part->size()); };
    // Both toggles carry the same object name, so they are taken by position: auto focus first,
    // face focus second.
    const QList<QWidget*> parts = {child<QWidget>("MiniAutoFocusLabel"), m_widget->findChildren<QCheckBox*>().at(0),
                                   child<QWidget>("MiniSlider"), child<QWidget>("FocusValue"),
                                   child<QWidget>("MiniFaceFocusLabel"), m_widget->findChildren<QCheckBox*>().at(1)};
    QStringList problems;
    for (QWidget* part : parts) {
        // The auto focus setting decides which rows are shown; hidden parts have no say in the
        // layout.
        if (!part->isVisibleTo(m_widget.get()))
            continue;
        if (auto* label = qobject_cast<QLabel*>(part))
            if (label->height() < label->sizeHint().height() || label->width() < label->sizeHint().width())
                problems << QString("%1 is %2x%3 for a text of %4x%5")
                                .arg(label->text())
                                .arg(label->width())
                                .arg(label->height())
                                .arg(label->sizeHint().width())
                                .arg(label->sizeHint().height());
        if (!area(child<QWidget>("MiniWidgetFocusPanel")).contains(area(part)))
            problems << part->objectName() + " leaves the panel";
        // Each overlapping pair is reported once, by the part that comes first in the list.
        for (QWidget* other : parts)
            if (other != part && other->isVisibleTo(m_widget.get()) && area(part).intersects(area(other)) &&
                parts.indexOf(part) < parts.indexOf(other))
                problems << part->objectName() + " overlaps " + other->objectName();
    }
    const QRect slider = area(child<QWidget>("MiniSlider"));
    for (const char* name : {"MiniAutoFocusLabel", "MiniFaceFocusLabel"}) {
        QWidget* row = child<QWidget>(name);
        if (!row->isVisibleTo(m_widget.get()))
            continue;
        const QRect text = area(row);
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a slider ending
        // at row 49 and a text starting at row 52 leave rows 50 and 51, and 52 - 49 - 1 = 2. The
        // row may lie above or below the slider.
        const int gap = text.top() > slider.top() ? text.top() - slider.bottom() - 1 : slider.top() - text.bottom() - 1;
        if (gap < 2)
            problems << QString("%1 stands %2 px from the slider").arg(name).arg(gap);
    }
    // Problems are collected first and reported together, so one run shows all that is wrong in a
    // language.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

    // Right of the handle the slider's top and bottom rows show the panel, not a second groove.
    const QImage picture = m_widget->grab().toImage();
    // The reference colour is taken 4 px left of the slider, where only the panel is painted.
    const QRgb panel = picture.pixel(slider.left() - 4, slider.center().y());
    for (int y : {slider.top(), slider.bottom()})
        QCOMPARE(QColor(picture.pixel(slider.right() - 2, y)).name(), QColor(panel).name());
}

// The close, minimise and restore icons are drawn inside the window's rounded corners.
void Camera5236MiniWidgetTest::theWindowButtonsIconsStayInsideTheRoundedWindow()
{
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    // The window's background: a 1 px border, 8 px corners.
    QPainterPath inside;
    // This is the inner edge of the border: for a 376 x 92 window it runs from (1, 1) to (375,
    // 91), and the corner radius shrinks with the inset from 8 to 7.
    inside.addRoundedRect(QRectF(m_widget->rect()).adjusted(1, 1, -1, -1), 7, 7);
    for (const char* name : {"MiniWidgetCloseBtn", "MiniWidgetMinBtn", "MiniWidgetMaxBtn"}) {
        auto* button = child<QPushButton>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        // The area the style leaves for the button's contents stands for the icon. initFrom()
        // gives the style the button's own rectangle and state to work with.
        const QRect icon = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRectF drawn(button->mapTo(m_widget.get(), icon.topLeft()), QSizeF(icon.size()));
        QVERIFY2(inside.contains(drawn), qPrintable(QString("%1's icon at %2,%3 %4x%5")
                                                        .arg(name)
                                                        .arg(drawn.x())
                                                        .arg(drawn.y())
                                                        .arg(drawn.width())
                                                        .arg(drawn.height())));
        // Keeps an icon from passing the containment check merely by having shrunk to almost
        // nothing.
        QVERIFY(icon.width() >= 10 && icon.height() >= 10);
    }
}

void Camera5236MiniWidgetTest::refreshReadsTheCamera()
{
    // The state is read, changed and written back, so the unit's other fields keep their values.
    // This happens before update(), which is when the window reads them.
    auto state = m_a->unit().state();
    state.soundMode = 1;
    state.aiFocus = true;
    m_a->unit().setState(state);
    m_a->device->writeConfigFile("autoFocus", "1");
    m_a->device->writeConfigFile("focusValue", "300");
    update(m_a->device, {m_a->device});

    QCOMPARE(m_widget->CurrentDevice(), std::static_pointer_cast<CameraDevice>(m_a->device));
    QCOMPARE(child<QLabel>("MiniWidgetDeviceName")->text(), QString("V35"));
    // With a single listed camera there is nothing to switch to.
    QVERIFY(!child<QWidget>("MiniWidgetDeviceSeletMenBtn")->isEnabled());
    // The wheel mode is switched on unless solo frame is on.
    QCOMPARE(int(m_a->unit().state().wheelMode), 1);
    // Sound mode 1 is the unchecked state of the button; mode 0 is the checked one.
    QVERIFY(!child<QAbstractButton>("MiniWidgetSoundModeBtn")->isChecked());
    auto* slider = child<HXSlider>("MiniSlider");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 1023);
    QCOMPARE(slider->value(), 300);
    QCOMPARE(child<QLabel>("FocusValue")->text(), QString("300"));
    // While the camera focuses by itself, the slider shows the stored value but cannot be moved.
    QVERIFY(!slider->isEnabled());
    QCOMPARE(child<QWidget>("AutoFocusWidget")->property("AutoFocus").toString(), QString("On"));
    QVERIFY(!child<QWidget>("MiniFaceFocusRow")->isHidden());
    const auto toggles = m_widget->findChildren<QCheckBox*>("MiniToggleButton");
    QCOMPARE(toggles.size(), 2);
    for (QCheckBox* toggle : toggles)
        QVERIFY(toggle->isChecked());
    // Loading wrote nothing back.
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_ABSOLUTE), QList<int>());
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_AUTO), QList<int>());
}

// A click moves the zoom by twice the camera's step and is held at the end of the range: 95 + 2 x
// 5 = 105 becomes 100, and 110 - 2 x 10 = 90 becomes 100. The tip comes up when the zoom is
// already at the end before the click, or when solo frame is on, and in those cases nothing is
// written.
void Camera5236MiniWidgetTest::zoomStepsAndStopsAtItsLimits_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("soloFrame");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<QString>("tip");

    const QString in = "MiniWidgetZoomAddBtn";
    const QString out = "MiniWidgetZoomMinBtn";
    // Zoom and field of view run in opposite directions: the largest zoom is the smallest field of
    // view, so this text belongs to the zoom's maximum.
    const QString narrowest = "The current field of view is at its minimum and you cannot continue to zoom in.";
    const QString widest = "The current field of view is at its maximum and you cannot continue to zoom out or shift.";
    const QString solo = "The current field of view is selected as Solo-Frame, which cannot be adjusted using "
                         "angle fine-tuning mode.";
    QTest::newRow("in by twice the step") << 100 << 500 << 1 << 200 << false << in << QList<int>{202} << QString();
    QTest::newRow("in stops at the maximum") << 0 << 100 << 5 << 95 << false << in << QList<int>{100} << QString();
    QTest::newRow("in at the maximum") << 0 << 100 << 5 << 100 << false << in << QList<int>() << narrowest;
    QTest::newRow("out by twice the step") << 100 << 500 << 1 << 200 << false << out << QList<int>{198} << QString();
    QTest::newRow("out stops at the minimum") << 100 << 500 << 10 << 110 << false << out << QList<int>{100}
                                              << QString();
    QTest::newRow("out at the minimum") << 100 << 500 << 10 << 100 << false << out << QList<int>() << widest;
    QTest::newRow("in with solo frame") << 100 << 500 << 1 << 200 << true << in << QList<int>() << solo;
    QTest::newRow("out with solo frame") << 100 << 500 << 1 << 200 << true << out << QList<int>() << solo;
}

void Camera5236MiniWidgetTest::zoomStepsAndStopsAtItsLimits()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, zoom);
    QFETCH(bool, soloFrame);
    QFETCH(QString, button);
    QFETCH(QList<int>, written);
    QFETCH(QString, tip);

    m_a->setRange(V4L2_CID_ZOOM_ABSOLUTE, minimum, maximum, step, zoom);
    // A degreeIndex of 3 is solo frame, which blocks the zoom buttons whatever the zoom value is.
    m_a->device->writeConfigFile("degreeIndex", soloFrame ? "3" : "1");
    update(m_a->device, {m_a->device});
    // Loading the camera may write controls of its own, so the log is cleared here and the
    // comparison sees the click alone.
    m_a->node().clearLog();

    click(button.toLatin1().constData());
    QCOMPARE(m_a->writes(V4L2_CID_ZOOM_ABSOLUTE), written);
    QCOMPARE(tipShown(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(tipText(), tip);
    // The window keeps the zoom it wrote: a second step goes on from there.
    if (!written.isEmpty() && written.first() != maximum && written.first() != minimum) {
        // Clicks again if the first step did not end on a limit, where a second one would be
        // refused or cut short.
        click(button.toLatin1().constData());
        QCOMPARE(m_a->writes(V4L2_CID_ZOOM_ABSOLUTE).size(), 2);
        // Both steps must have the same size and direction: 200, 202, 204 going in and 200, 198,
        // 196 going out. A step computed from the old 200 would write 202 twice.
        QCOMPARE(m_a->writes(V4L2_CID_ZOOM_ABSOLUTE).last() - written.first(), written.first() - zoom);
    }
}

void Camera5236MiniWidgetTest::theTipCountsDownThreeTwoOneAndHides()
{
    // The zoom already stands at its maximum, so the first click brings up the tip.
    m_a->setRange(V4L2_CID_ZOOM_ABSOLUTE, 100, 500, 1, 500);
    update(m_a->device, {m_a->device});
    click("MiniWidgetZoomAddBtn");
    QVERIFY(tipShown());
    QVERIFY(!tipButton()->isHidden());
    auto* timer = m_widget->findChild<QTimer*>("TipTimer");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(tipButton()->text(), QString("Got it (3)"));
    for (const QString& expected : {QString("Got it (2)"), QString("Got it (1)")}) {
        // The timer's signal is triggered by name, which spares the test three real seconds. No
        // events are processed between these checks, so a real tick cannot slip in and change the
        // count.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(tipButton()->text(), expected);
        QVERIFY(tipShown());
    }
    // The third tick does not show 0: it hides the tip and stops the timer.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(!tipShown());
    QVERIFY(!timer->isActive());

    // A new tip starts at 3 again; its button hides it at once.
    click("MiniWidgetZoomAddBtn");
    QCOMPARE(tipButton()->text(), QString("Got it (3)"));
    // Checked without settling, as the button hides the tip in the click itself and no camera call
    // is involved.
    QTest::mouseClick(tipButton(), Qt::LeftButton);
    QVERIFY(!tipShown());
    QVERIFY(!timer->isActive());
}

// One click moves the camera by one degree, so a tilt of 10 becomes 11 and is written as 39600 arc
// seconds. Left raises the pan value and right lowers it.
void Camera5236MiniWidgetTest::theWheelMovesAndClamps_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("pan");
    QTest::addColumn<int>("tilt");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<uint>("control");
    QTest::addColumn<int>("written"); // degrees; -1000: nothing written
    QTest::addColumn<bool>("widestTip");

    const uint panId = V4L2_CID_PAN_ABSOLUTE;
    const uint tiltId = V4L2_CID_TILT_ABSOLUTE;
    // Pan -170 ... 170, tilt -30 ... 30 degrees, step 1; zoom 100 ... 500.
    QTest::newRow("up raises the tilt") << int(btn_up) << 0 << 10 << 200 << tiltId << 11 << false;
    // At an end of the range the limit itself is written again, unlike the zoom buttons, which
    // write nothing there.
    QTest::newRow("up stops at the tilt maximum") << int(btn_up) << 0 << 30 << 200 << tiltId << 30 << false;
    QTest::newRow("down lowers the tilt") << int(btn_down) << 0 << 10 << 200 << tiltId << 9 << false;
    QTest::newRow("down stops at the tilt minimum") << int(btn_down) << 0 << -30 << 200 << tiltId << -30 << false;
    QTest::newRow("left raises the pan") << int(btn_left) << 20 << 0 << 200 << panId << 21 << false;
    QTest::newRow("left stops at the pan maximum") << int(btn_left) << 170 << 0 << 200 << panId << 170 << false;
    QTest::newRow("right lowers the pan") << int(btn_rignt) << 20 << 0 << 200 << panId << 19 << false;
    QTest::newRow("right stops at the pan minimum") << int(btn_rignt) << -170 << 0 << 200 << panId << -170 << false;
    QTest::newRow("no direction") << int(btn_all) << 0 << 0 << 200 << panId << -1000 << false;
    // A zoom of 100 is the range's minimum, so the view is at its widest and cannot be shifted:
    // the tip appears instead.
    QTest::newRow("at the widest view") << int(btn_left) << 0 << 0 << 100 << panId << -1000 << true;
}

void Camera5236MiniWidgetTest::theWheelMovesAndClamps()
{
    QFETCH(int, direction);
    QFETCH(int, pan);
    QFETCH(int, tilt);
    QFETCH(int, zoom);
    QFETCH(uint, control);
    QFETCH(int, written);
    QFETCH(bool, widestTip);

    // Set straight on the node before update(), so the window starts from this position.
    m_a->node().setControlValue(V4L2_CID_PAN_ABSOLUTE, pan * kArcSeconds);
    m_a->node().setControlValue(V4L2_CID_TILT_ABSOLUTE, tilt * kArcSeconds);
    m_a->node().setControlValue(V4L2_CID_ZOOM_ABSOLUTE, zoom);
    update(m_a->device, {m_a->device});
    m_a->node().clearLog();

    // Emits the wheel's signal in place of a press, so this test covers what the window makes of a
    // direction and not how the wheel recognises its arrows.
    emit child<CameraWheelTool>("CameraWheelTool")->s_wheelClick(btnType(direction));
    QVERIFY(settle());
    // -1000 lies outside both the pan and the tilt range, so it cannot be mistaken for a real
    // position.
    const QList<int> expected = written == -1000 ? QList<int>() : QList<int>{written * kArcSeconds};
    QCOMPARE(m_a->writes(control), expected);
    // A move along one axis must leave the other one unwritten.
    QCOMPARE(m_a->writes(control == V4L2_CID_PAN_ABSOLUTE ? V4L2_CID_TILT_ABSOLUTE : V4L2_CID_PAN_ABSOLUTE),
             QList<int>());
    QCOMPARE(tipShown(), widestTip);
}

void Camera5236MiniWidgetTest::theDeviceMenuFollowsTheListedCameras()
{
    update(m_a->device, {m_a->device});
    QVERIFY(!child<QWidget>("MiniWidgetDeviceSeletMenBtn")->isEnabled());

    update(m_a->device, both());
    // The menu and the click on its entry need a window that is really on the screen.
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    auto* menuButton = child<HXMenuBtn>("MiniWidgetDeviceSeletMenBtn");
    QVERIFY(menuButton->isEnabled());
    auto* menu = child<HXTitleMenu>("MiniWidgetDeviceMenu");
    QCOMPARE(menu->title(), QString("Switch"));

    // The menu opens on the button; the test picks the second camera from it.
    QList<QAction*> offered;
    QList<bool> checked;
    bool exclusive = false;
    bool buttonCheckedWhileOpen = false;
    // The timer is set before the click because the click below does not return until the menu has
    // closed. The function runs from the menu's event loop meanwhile, so the locals it captures by
    // reference are still alive.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(menu->isVisible());
        offered = menu->actions();
        for (QAction* action : offered) {
            // The check marks are noted while the menu is open, since choosing the other camera
            // changes them.
            checked.append(action->isChecked());
            exclusive = action->actionGroup() && action->actionGroup()->isExclusive();
        }
        buttonCheckedWhileOpen = menuButton->isChecked();
        // actionGeometry() is in the menu's coordinates, as mouseClick expects for that widget;
        // the centre of the second entry picks the second camera.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(offered.value(1)).center());
    });
    QTest::mouseClick(menuButton, Qt::LeftButton);
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered.at(0)->text(), QString(kName));
    QCOMPARE(checked, (QList<bool>{true, false}));
    QVERIFY(exclusive);
    QVERIFY(buttonCheckedWhileOpen);
    // The button's checked state follows the menu: set while it is open and cleared once it has
    // closed.
    QVERIFY(!menu->isVisible());
    QVERIFY(!menuButton->isChecked());
    QCOMPARE(m_widget->CurrentDevice(), std::static_pointer_cast<CameraDevice>(m_b->device));
    // The menu was rebuilt for the new camera.
    QCOMPARE(menu->actions().size(), 2);
    QVERIFY(menu->actions().at(1)->isChecked());
    QCOMPARE(child<QLabel>("MiniWidgetDeviceName")->text(), QString("V35"));
}

void Camera5236MiniWidgetTest::updateDevicesKeepsACurrentCameraThatIsStillListed()
{
    const auto a = std::static_pointer_cast<CameraDevice>(m_a->device);
    const auto b = std::static_pointer_cast<CameraDevice>(m_b->device);
    // The steps build on one another, since the result depends on the camera that the step before
    // left in place. In the last one a is given, but b is current and still listed, so b stays.
    struct Step {
        std::shared_ptr<CameraDevice> given;
        QList<std::shared_ptr<IHXDevice>> listed;
        std::shared_ptr<CameraDevice> current;
    } steps[] = {
        {a, {m_a->device}, a},
        {b, both(), a},         // a is still listed: it stays
        {b, {m_b->device}, b},  // a is gone
        {a, both(), b},
    };
    for (const Step& step : steps) {
        update(step.given, step.listed);
        QCOMPARE(m_widget->CurrentDevice(), step.current);
        QCOMPARE(m_widget->Devices().size(), step.listed.size());
        // At each step some camera is current, so the disconnected tip must not appear.
        QVERIFY(!tipShown());
    }
}

void Camera5236MiniWidgetTest::aLostCameraIsShownAndReported()
{
    update(m_a->device, both());
    update(nullptr, {});
    QVERIFY(!m_widget->CurrentDevice());
    QVERIFY(tipShown());
    QCOMPARE(tipText(), QString("Helmix V35 disconnected."));
    // This tip has no button and no countdown; it stays until a camera is back.
    QVERIFY(tipButton()->isHidden());
    QVERIFY(!m_widget->findChild<QTimer*>("TipTimer")->isActive());
    // Without a camera the controls write nothing.
    m_a->node().clearLog();
    // These clicks must do no harm while CurrentDevice() is empty. The log of the lost camera
    // shows whether anything was still sent to it.
    click("MiniWidgetZoomAddBtn");
    click("MiniWidgetSoundModeBtn");
    QVERIFY(m_a->node().controlWrites().empty());
    // A camera coming back hides the tip.
    update(m_b->device, {m_b->device});
    QVERIFY(!tipShown());
    QCOMPARE(m_widget->CurrentDevice(), std::static_pointer_cast<CameraDevice>(m_b->device));
}

void Camera5236MiniWidgetTest::autoFocusOffWritesTheSliderAndClearsFaceFocus()
{
    // Face focus is switched on in the unit beforehand, so that its clearing below can be seen.
    auto state = m_a->unit().state();
    state.aiFocus = true;
    m_a->unit().setState(state);
    m_a->device->writeConfigFile("autoFocus", "1");
    m_a->device->writeConfigFile("focusValue", "300");
    update(m_a->device, {m_a->device});
    m_a->node().clearLog();

    // Both toggles have the same object name, so each is looked up through its own container; the
    // comparison below makes sure that two different ones were found.
    auto* autoFocus = child<QWidget>("AutoFocusWidget")->findChildren<QCheckBox*>("MiniToggleButton").first();
    auto* faceFocus = child<QWidget>("MiniFaceFocusRow")->findChild<QCheckBox*>("MiniToggleButton");
    QVERIFY(autoFocus != faceFocus);
    autoFocus->setChecked(false);
    QVERIFY(settle());
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_AUTO), QList<int>{0});
    // Switching to manual also sends the slider's position, so the lens goes to the 300 that the
    // window shows.
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_ABSOLUTE), QList<int>{300});
    QVERIFY(!faceFocus->isChecked());
    // Face focus goes off together with auto focus, both in the window and in the camera's unit,
    // and its row is hidden.
    QVERIFY(!m_a->unit().state().aiFocus);
    QCOMPARE(child<QWidget>("AutoFocusWidget")->property("AutoFocus").toString(), QString("Off"));
    QVERIFY(child<HXSlider>("MiniSlider")->isEnabled());
    QVERIFY(child<QLabel>("FocusValue")->isEnabled());
    QVERIFY(child<QWidget>("MiniFaceFocusRow")->isHidden());
    // The choice is stored too, so it is there the next time the window loads this camera.
    QCOMPARE(m_a->device->readConfigFile("autoFocus"), std::string("0"));

    autoFocus->setChecked(true);
    QVERIFY(settle());
    // The log has not been cleared since the first switch, so both writes are listed, oldest
    // first.
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_AUTO), (QList<int>{0, 1}));
    QVERIFY(!child<HXSlider>("MiniSlider")->isEnabled());
    QVERIFY(!child<QWidget>("MiniFaceFocusRow")->isHidden());
    // Face focus is tried after auto focus is back on, since its row is hidden in manual mode.
    faceFocus->setChecked(true);
    QVERIFY(settle());
    QVERIFY(m_a->unit().state().aiFocus);
}

void Camera5236MiniWidgetTest::focusSliderAndNoiseReductionWriteTheCamera()
{
    m_a->device->writeConfigFile("autoFocus", "0");
    m_a->device->writeConfigFile("focusValue", "100");
    // The control is set to match the stored setting, so that camera and configuration both say
    // manual.
    m_a->node().setControlValue(V4L2_CID_FOCUS_AUTO, 0);
    update(m_a->device, {m_a->device});
    m_a->node().clearLog();

    // A change made from code is handled like a drag: it is written to the camera and shown in the
    // label.
    child<HXSlider>("MiniSlider")->setValue(420);
    QVERIFY(settle());
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_ABSOLUTE), QList<int>{420});
    QCOMPARE(child<QLabel>("FocusValue")->text(), QString("420"));

    // Checked is mode 0 (AI noise reduction), unchecked mode 1.
    auto* soundMode = child<QAbstractButton>("MiniWidgetSoundModeBtn");
    QVERIFY(soundMode->isChecked());
    click("MiniWidgetSoundModeBtn");
    QCOMPARE(int(m_a->unit().state().soundMode), 1);
    click("MiniWidgetSoundModeBtn");
    QCOMPARE(int(m_a->unit().state().soundMode), 0);
}

// A new position is brought down to the nearest step counted from the minimum. With 0 and step 5,
// 423 becomes 420; with 10 and step 4, 123 is 113 above the minimum, 28 whole steps or 112 fit,
// and the result is 122.
void Camera5236MiniWidgetTest::theFocusLabelShowsWhereTheHandleStands_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<int>("written");
    QTest::newRow("0..1023") << 0 << 1023 << 1 << 300 << 300 << 421 << 421;
    QTest::newRow("0..1023 step 5") << 0 << 1023 << 5 << 300 << 300 << 423 << 420;
    QTest::newRow("10..250 step 4") << 10 << 250 << 4 << 50 << 50 << 123 << 122;
    // A stored focus past the range shows, and is, the range's end.
    QTest::newRow("stored past the end") << 0 << 255 << 1 << 900 << 255 << 17 << 17;
}

void Camera5236MiniWidgetTest::theFocusLabelShowsWhereTheHandleStands()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, movedTo);
    QFETCH(int, written);
    // The control's own value is held inside the range, while the settings file below keeps the
    // raw number. In the last row the control has 255 and the file 900, so the window has to limit
    // the stored value itself.
    m_a->setRange(V4L2_CID_FOCUS_ABSOLUTE, minimum, maximum, step, std::min(stored, maximum));
    m_a->device->writeConfigFile("autoFocus", "0");
    m_a->device->writeConfigFile("focusValue", std::to_string(stored));
    m_a->node().setControlValue(V4L2_CID_FOCUS_AUTO, 0);
    update(m_a->device, {m_a->device});
    m_a->node().clearLog();
    auto* slider = child<HXSlider>("MiniSlider");
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), shown);
    QCOMPARE(child<QLabel>("FocusValue")->text(), QString::number(shown));

    slider->setValue(movedTo);
    QVERIFY(settle());
    // One write in all: moving the handle from 423 to the permitted 420 must not send a second
    // one.
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_ABSOLUTE), QList<int>{written});
    QCOMPARE(slider->value(), written);
    QCOMPARE(child<QLabel>("FocusValue")->text(), QString::number(written));
}

void Camera5236MiniWidgetTest::escapeIsIgnoredAndCloseAsksTheMainWindow()
{
    update(m_a->device, {m_a->device});
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QTest::keyClick(m_widget.get(), Qt::Key_Escape);
    QVERIFY(m_widget->isVisible());

    int closes = 0;
    QWidget* window = m_mainWindow.mainWidget();
    // Counts the close events that reach the main window. Returning false lets each event go on to
    // the window as usual.
    struct CloseCounter : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &closes;
    window->installEventFilter(&counter);
    // The close button asks the main window to close and leaves the mini window itself open, since
    // what happens next is up to the main window.
    click("MiniWidgetCloseBtn");
    window->removeEventFilter(&counter);
    QCOMPARE(closes, 1);
    QVERIFY(m_widget->isVisible());

    click("MiniWidgetMinBtn");
    QVERIFY(m_widget->isMinimized());
}

void Camera5236MiniWidgetTest::leavingMiniModeAnnouncesTheCameraAndShowsTheMainWindow()
{
    // The second camera is made current, so the signal checked below cannot pass by simply
    // carrying the first entry of the list.
    update(m_b->device, both());
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    // Connected before the click, because the signal is sent while the click is handled.
    QSignalSpy exits(m_widget.get(), &Camera5236MiniWidget::exitMiniMode);
    click("MiniWidgetMaxBtn");
    QCOMPARE(exits.size(), 1);
    QCOMPARE(exits.at(0).at(0).value<std::shared_ptr<CameraDevice>>(),
             std::static_pointer_cast<CameraDevice>(m_b->device));
    QVERIFY(m_mainWindow.mainWidget()->isVisible());
    QVERIFY(!m_widget->isVisible());
    // On leaving, the window lets go of its camera and list and is back in its disconnected state,
    // text included.
    QVERIFY(!m_widget->CurrentDevice());
    QVERIFY(m_widget->Devices().isEmpty());
    QCOMPARE(tipText(), QString("Helmix V35 disconnected."));
    m_mainWindow.mainWidget()->hide();
}

void Camera5236MiniWidgetTest::usageEventsReachTheEventService()
{
    CUtility::setCurrentModelCode("A5236");
    // 200 lies well inside the zoom range, so neither zoom click meets a limit and the view is not
    // at its widest when the wheel is used.
    m_a->node().setControlValue(V4L2_CID_ZOOM_ABSOLUTE, 200);
    update(m_a->device, {m_a->device});
    // Names and values are compared letter for letter with what the window posts. An empty value
    // means the event has no detail.
    const QList<QPair<QString, QString>> expected = {
        {"APP_MINI_MODULE_AMPLIFY_CLICK", ""},
        {"APP_MINI_MODULE_REDUCE_CLICK", ""},
        {"APP_MINI_MODULE_KEY_CLICK", "left"},
        {"APP_MINI_MODULE_KEY_CLICK", "down"},
        {"APP_MINI_MODULE_NOISE_ERDUCTION_CLICK", "AI Noise Reduction"},
        {"APP_MINI_MODULE_BREAK_LINK_MONITOR", ""},
    };
    click("MiniWidgetZoomAddBtn");
    click("MiniWidgetZoomMinBtn");
    auto* wheel = child<CameraWheelTool>("CameraWheelTool");
    // A press on the arrow itself: the left one lies 8 px inside the rim.
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(12, 38));
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(12, 38));
    // The signal is enough for the second direction, as the press above has already covered the
    // way from the mouse to the signal.
    emit wheel->s_wheelClick(btn_down);
    // The camera starts in mode 0: the click unchecks the button.
    click("MiniWidgetSoundModeBtn");
    // Losing the camera is what posts the last expected event.
    update(nullptr, {});

    const QMultiMap<QString, QString> posted = postedEvents(expected);
    for (const auto& e : expected)
        QVERIFY2(posted.values(e.first).contains(e.second), qPrintable(e.first + " " + e.second));
    // A press of the wheel's arrow is one event, and only one.
    QCOMPARE(posted.values("APP_MINI_MODULE_KEY_CLICK").count("left"), 1);
}

// Uses each kind of control on the first camera, switches to the second one, and then asks both
// nodes whether any call came from this thread, which is also the window's.
void Camera5236MiniWidgetTest::theCameraIsNeverCalledOnTheWindowsThread()
{
    m_a->device->writeConfigFile("autoFocus", "1");
    update(m_a->device, both());
    // Zooming in comes before the wheel, because at the widest view the wheel would show the tip
    // and write nothing.
    click("MiniWidgetZoomAddBtn");
    emit child<CameraWheelTool>("CameraWheelTool")->s_wheelClick(btn_up);
    click("MiniWidgetSoundModeBtn");
    // Auto focus is switched off before the slider is moved, as the slider is disabled until then.
    child<QWidget>("AutoFocusWidget")->findChildren<QCheckBox*>("MiniToggleButton").first()->setChecked(false);
    child<HXSlider>("MiniSlider")->setValue(420);
    // The first camera's calls are finished before the switch, so its log is complete when it is
    // checked.
    QVERIFY(settle());
    update(m_b->device, {m_b->device});
    click("MiniWidgetZoomAddBtn");

    // Every control reached its camera, and none of the calls ran on the window's thread.
    QVERIFY(!m_a->writes(V4L2_CID_ZOOM_ABSOLUTE).isEmpty());
    QVERIFY(!m_a->writes(V4L2_CID_TILT_ABSOLUTE).isEmpty());
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_AUTO), QList<int>{0});
    // The last write is compared because switching auto focus off has already sent the slider's
    // earlier position.
    QCOMPARE(m_a->writes(V4L2_CID_FOCUS_ABSOLUTE).last(), 420);
    QVERIFY(!m_b->writes(V4L2_CID_ZOOM_ABSOLUTE).isEmpty());
    QVERIFY(!m_a->node().calledFrom(std::this_thread::get_id()));
    QVERIFY(!m_b->node().calledFrom(std::this_thread::get_id()));
}

HX_QTEST_MAIN(Camera5236MiniWidgetTest)
#include "Camera5236MiniWidgetTest.moc"
