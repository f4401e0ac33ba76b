// The 5236 camera's pages on a real X server (the renderer is an OpenGL widget) over the camera
// emulator: the toolbar's orientation switch and full screen, the displayed view's metering
// rectangle in picture coordinates and its once-per-cycle sending; the content page's preview
// through the capture engine on FFmpeg's lavfi input, its picture against ffmpeg's RGB24
// conversion of MJPEG and YUY2 clips, its error page and its sleep log with a logind stand-in on
// a private bus.
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayCtrlToolbar.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayedView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DevSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ImageProcPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236SettingView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236View.h"
#include "Controls/CheckBoxSettingItem.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDraggableFramingWidget.h"
#include "Controls/HXSlider.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/SystemSleepWatcher.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraMeteringArea.h"

#include "Camera/Camera.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/OpenGLRgbRenderWidget1.h"

#include "CameraPageBed.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "FirmwareTestSupport.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXDevice/CameraDevice5236.h>

#include <QButtonGroup>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <linux/videodev2.h>

#include <cmath>

using namespace camerapagetest;
using Events = QList<QPair<QString, QString>>;

namespace {

// The selector whose recorded writes the metering tests count. An empty list proves that laying
// out or hiding the rectangle sent nothing, and a count of one proves that several moves were
// merged into one write.
constexpr uint8_t kAreaMeteringSelector = 24;

// One state of area metering, the switch together with the rectangle in picture coordinates. Tests
// build it from the emulator through CameraArea or from the view's MeteringRect, so that what the
// view holds and what the camera received compare in one step.
struct Area {
    bool on;
    uint16_t x, y, width, height;
    // QCOMPARE needs this. The switch takes part too, so a correct rectangle written with metering
    // off still fails.
    bool operator==(const Area& o) const
    {
        return on == o.on && x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// ShownContent also compares its url with this text to choose the input format, so a test that
// passes any other string gets video4linux2. The 320x240 in it is the buffer size that the preview
// test expects from the renderer.
constexpr const char* kLavfi = "testsrc2=size=320x240:rate=30";

// The debug lines written while it exists, any thread.
class DebugLines {
public:
    // Qt's message handler is a plain function without user data, so the object is reached through
    // a static pointer. That pointer holds one object, hence two of these must not be alive at the
    // same time.
    DebugLines()
    {
        // The pointer is set before the handler goes in, so that the first message handled already
        // finds its recorder.
        Instance() = this;
        m_previous = qInstallMessageHandler(&DebugLines::Handle);
    }
    ~DebugLines()
    {
        // Undone in the reverse order of the constructor: new messages go to the earlier handler
        // again before the pointer is cleared.
        qInstallMessageHandler(m_previous);
        Instance() = nullptr;
    }
    // Hands out a copy made under the lock, so a test can filter and compare it while other
    // threads go on logging.
    QStringList Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    static DebugLines*& Instance()
    {
        static DebugLines* instance = nullptr;
        return instance;
    }
    // Stores the line, then passes it on to the handler that was there before, so the test's
    // normal log output is kept.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (DebugLines* self = Instance()) {
            {
                // The inner block ends the lock before the earlier handler is called. Its output
                // can then take as long as it likes without holding up Lines() or another thread's
                // message.
                std::lock_guard<std::mutex> lock(self->m_mutex);
                self->m_lines << message;
            }
            if (self->m_previous)
                self->m_previous(type, context, message);
        }
    }
    mutable std::mutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Runs ffmpeg quietly; false (with its error output in `error`) when it fails.
bool RunFfmpeg(const QStringList& arguments, QString& error)
{
    QProcess ffmpeg;
    // With -nostdin ffmpeg leaves the test's own standard input alone, with -y it overwrites the
    // output without asking, and with -v error whatever arrives in the error text is a real
    // complaint.
    ffmpeg.start("ffmpeg", QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    const bool done = ffmpeg.waitForFinished(kWaitMs);
    error = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    // The wait's result has to be tested as well: a program that could not be started still has
    // the default exit status and exit code 0, which would look like success.
    return done && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// Peak signal-to-noise ratio in dB of a picture against packed RGB24 bytes of its size.
double Psnr(const QImage& picture, const QByteArray& reference)
{
    // Converted to three bytes per pixel in the order of the reference. QImage pads its lines to
    // four bytes while the reference has no padding, so the loop below steps through the two
    // separately: a picture 321 wide has 963 bytes per line in the reference and 964 in the image.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // A size that does not fit counts as no likeness at all. The caller polls until the value
    // reaches 40, so a picture grabbed at another size just leads to another try.
    if (reference.size() != rgb.width() * rgb.height() * 3)
        return 0;
    double squares = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        const char* expected = reference.constData() + y * rgb.width() * 3;
        for (int i = 0; i < rgb.width() * 3; ++i) {
            // The reference is read as plain char, which is signed on common platforms. Without
            // the cast to uchar a byte of 255 would count as -1 and give a difference of 256
            // against an equal pixel.
            const double d = double(line[i]) - double(uchar(expected[i]));
            squares += d * d;
        }
    }
    const double mean = squares / double(reference.size());
    // Equal pictures would divide by zero, so they get a fixed 100 dB. If every byte is off by 2
    // the mean is 4 and the result about 42.1 dB; off by 3 the mean is 9 and the result about 38.6
    // dB. The limit of 40 dB used below lies between the two.
    return mean == 0 ? 100.0 : 10.0 * std::log10(255.0 * 255.0 / mean);
}

// A content page shown at a fixed size, previewing FFmpeg's test source.
struct ShownContent {
    // The input is set before the page is shown and before a test can call startStreaming, so the
    // engine opens the given source and not the emulated camera's node.
    ShownContent(std::shared_ptr<CameraDevice> device, const std::string& url = kLavfi)
        : page(std::move(device))
    {
        Camera5236ContentView::CaptureInput input;
        input.inputFormat = url == kLavfi ? "lavfi" : "video4linux2";
        // The argument, the page's own choice of source, is ignored. The lambda holds a copy of
        // url because the constructor's parameter may refer to a temporary made from the default
        // argument, which is gone long before the stream starts.
        input.url = [url](const std::string&) { return url; };
        page.SetCaptureInput(input);
        page.resize(800, 500);
        page.show();
    }
    Camera5236ContentView page;
};

} // namespace

// Lets an Area be stored in a QVariant, which addColumn<Area> and QFETCH rely on. The macro
// specialises a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Area)

namespace QTest {
// Makes a failed QCOMPARE print both rectangles with their numbers. QtTest releases the returned
// string with delete[], which is why it is made by qstrdup, the counterpart that allocates with
// new[].
template <>
char* toString(const Area& a)
{
    return qstrdup(qPrintable(QString("on %1 x %2 y %3 w %4 h %5").arg(a.on).arg(a.x).arg(a.y).arg(a.width).arg(a.height)));
}
} // namespace QTest

// Each test follows one pattern: set the emulator's state or the stored configuration, build the
// page or view, let its command queue drain with Settle, act, drain again, then compare widgets,
// camera state, recorded writes and reported events. The order matters because pages load their
// values as they are built. A slot whose name ends in _data supplies the rows for the slot of the
// same name.
class Camera5236PagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void orientationSwitchRules_data();
    void orientationSwitchRules();
    void fullScreenSilencesBothTooltips();
    void thePagesPicturesResolve();
    void meteringLayoutFollowsThePictureCoordinates();
    void meteringRectangleFromDragsAndResizes_data();
    void meteringRectangleFromDragsAndResizes();
    void onlyTheLatestRectangleIsSentOncePerCycle();
    void anEmptyRequestTakesTheCamerasRectangle();

    void thePreviewShowsTheCamerasPictures();
    void thePictureMatchesFfmpegsConversion_data();
    void thePictureMatchesFfmpegsConversion();
    void twoStartsBeforeTheWorkerWakesRunOnce();
    void aStartWhileOpenRestartsAndStaysBusy();
    void aStopWhileClosedDoesNotCloseAgain();
    void theStartRequestFollowsTheOutputMode_data();
    void theStartRequestFollowsTheOutputMode();
    void errorTexts_data();
    void errorTexts();
    void aMissingCaptureNodeShowsItsError();
    void aForcedUpdateCameraNeverStreams();
    void anEmptyMeteringAreaIsReplacedByTheDefault();
    void aPortraitStreamTurnsTheSwitchOn();
    void sleepAndWakeUpAreLogged();

    void losslessWith4KAnd24FallsBackTo1080PAt60();
    void generalAgainReenablesTheLosslessLocks();
    void usb2ForcesGeneralOutput();
    void portraitSwitch_data();
    void portraitSwitch();
    void fourKThen1080PTogglesSixty();
    void aFramingDragSendsPictureCoordinates();
    void zoomMovesWithinOneCycleSendOneZoom();

    void twoControlsWithinTheWindowAreBothWritten();
    void exposureTextsAndSteps();
    void compensationHandleAndTextTellOneLevel_data();
    void compensationHandleAndTextTellOneLevel();
    void focusAndTemperatureStandOnTheirSteps_data();
    void focusAndTemperatureStandOnTheirSteps();
    void faceExposureNeedsFirmware212_data();
    void faceExposureNeedsFirmware212();
    void hdrPrompts_data();
    void hdrPrompts();
    void hdrOnTurnsAPortraitStreamToLandscapeWithoutARestart_data();
    void hdrOnTurnsAPortraitStreamToLandscapeWithoutARestart();
    void areaMeteringSwitchesHdrOff();
    void resetEndsInTheDefaults();

private:
    // Reads the emulator's side, not the view's, so a match shows that the rectangle really
    // reached the camera.
    Area CameraArea() const
    {
        const auto s = m_bed->state();
        return Area{s.metering, s.meteringArea[0], s.meteringArea[1], s.meteringArea[2], s.meteringArea[3]};
    }
    // Narrows the recorded events to the given names, so that other events of the same actions do
    // not disturb the comparison. The list starts empty for each row, because init clears the
    // recorder.
    Events Reported(const QStringList& names) { return Only(m_events->Events(), names); }

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    hxtest::FakeMainWindowServices m_window;
    std::unique_ptr<EventRecorder> m_events;
    // Made anew by init for each row and dropped in cleanup, so state set by one row cannot leak
    // into the next. Pages and views are locals of the tests and so are gone before the bed is.
    std::unique_ptr<CameraPageBed<CameraDevice5236>> m_bed;
};

// logind's stand-in lives on the private session bus. Set before the application object exists:
// Qt's network layer, made as it starts, opens the system bus then.
const bool g_systemBusIsTheSessionBus =
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));

// Prepares what all tests share. If a check fails here, QtTest runs none of the test functions.
void Camera5236PagesTest::initTestCase()
{
    QVERIFY(g_systemBusIsTheSessionBus);
    // Tests open and close top-level windows all the time. With the default setting the last one
    // to close would ask the application to quit, which could end an event loop that a later wait
    // relies on.
    QApplication::setQuitOnLastWindowClosed(false);
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    m_window.install();
    AppConfig::Init();
    m_events = std::make_unique<EventRecorder>();
}

// Releases in the reverse order of initTestCase: the recorder, then the configuration, then the
// window manager.
void Camera5236PagesTest::cleanupTestCase()
{
    m_events.reset();
    AppConfig::Release();
    m_windowManager.reset();
}

// Runs before every test function and again before every data row, so each starts with a newly
// opened camera.
void Camera5236PagesTest::init()
{
    m_bed = std::make_unique<CameraPageBed<CameraDevice5236>>(0x5236);
    QVERIFY(m_bed->Open());
    // Cleared after the opening, so events reported while the camera opens do not count towards a
    // test.
    m_events->Clear();
}

void Camera5236PagesTest::cleanup()
{
    // A job still in the global pool could be using the device, so the pool is emptied before the
    // bed with its emulator goes away.
    QThreadPool::globalInstance()->waitForDone();
    m_bed.reset();
}

// Each row sets the field of view, HDR and firmware, asks for one orientation, and names the box
// to expect, the final state of the switch and the values signalled. A refusal or a cancel leaves
// the switch where it was and the list of signals empty.
void Camera5236PagesTest::orientationSwitchRules_data()
{
    QTest::addColumn<QString>("degreeIndex"); // 0 65°, 1 78°, 2 95°
    QTest::addColumn<QString>("fovMode");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("boxButtons");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QList<bool>>("emitted");

    // The two boxes are told apart by their buttons: a refusal can only be acknowledged, a
    // question can be declined.
    const QStringList gotIt{"Got it"};
    const QStringList question{"OK", "Cancel"};
    QTest::newRow("78° with field-of-view buttons is refused")
        << "1" << "0" << false << "2.17" << true << "" << gotIt << false << QList<bool>{};
    QTest::newRow("65° is refused") << "0" << "0" << false << "2.17" << true << "" << gotIt << false << QList<bool>{};
    // The same degree index as the first row, but with fovMode 1 it is not consulted and the
    // switch goes through without a box.
    QTest::newRow("78° while framing by hand goes on")
        << "1" << "1" << false << "2.17" << true << "" << QStringList{} << true << QList<bool>{true};
    QTest::newRow("HDR on is refused") << "2" << "0" << true << "2.17" << true << "" << gotIt << false << QList<bool>{};
    QTest::newRow("2.17 switches without a question")
        << "2" << "0" << false << "2.17" << true << "" << QStringList{} << true << QList<bool>{true};
    QTest::newRow("2.18 asks, OK switches")
        << "2" << "0" << false << "2.18" << true << "OK" << question << true << QList<bool>{true};
    QTest::newRow("2.18 asks, cancelled portrait stays landscape")
        << "2" << "0" << false << "2.18" << true << "Cancel" << question << false << QList<bool>{};
    // The opposite direction of the row before: the switch starts checked, so a cancel has to
    // bring it back to checked and not simply to off.
    QTest::newRow("2.18 asks, cancelled landscape stays portrait")
        << "2" << "0" << false << "2.18" << false << "Cancel" << question << true << QList<bool>{};
    // HDR is on as well, so two reasons for a refusal are present. Both apply only on the way into
    // portrait; leaving it is accepted.
    QTest::newRow("landscape at 78° is never refused")
        << "1" << "0" << true << "2.17" << false << "" << QStringList{} << false << QList<bool>{false};
}

void Camera5236PagesTest::orientationSwitchRules()
{
    QFETCH(QString, degreeIndex);
    QFETCH(QString, fovMode);
    QFETCH(bool, hdr);
    QFETCH(QString, firmware);
    QFETCH(bool, portrait);
    QFETCH(QString, press);
    QFETCH(QStringList, boxButtons);
    QFETCH(bool, checked);
    QFETCH(QList<bool>, emitted);

    // The configuration and the emulator's state are set first, then the camera is closed and
    // opened again, and only then is the toolbar built, so that it meets the row's values.
    m_bed->device->writeConfigFile("degreeIndex", degreeIndex.toStdString());
    m_bed->device->writeConfigFile("fovMode", fovMode.toStdString());
    m_bed->change([&](auto& s) {
        s.hdr = hdr;
        s.firmwareVersion = firmware.toStdString();
    });
    // The version is read as the camera opens.
    m_bed->device->Close();
    QVERIFY(m_bed->Open());
    Camera5236DisplayCtrlToolbar toolbar(m_bed->device);
    toolbar.resize(300, 64);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    HXButton* screenSwitch = toolbar.ScreenSwitchButton();
    QVERIFY(screenSwitch);
    // The switch is put into the opposite state, so that a single click asks for the orientation
    // of the row. The tooltip names what a click leads to: an unchecked switch offers "vertical
    // screen".
    toolbar.SetScreenSwitchChecked(!portrait);
    QCOMPARE(screenSwitch->ToolTipText(), portrait ? QString("vertical screen") : QString("horizontal screen"));
    // Attached after the state was preset, so only the click's own signals are counted.
    QSignalSpy accepted(&toolbar, &Camera5236DisplayCtrlToolbar::s_ScreenSwitchBtnClick);
    firmwaretest::ModalAnswerer answerer;
    // Arranged before the click, since the box is modal and has to be answered while the click is
    // still being handled.
    answerer.PressButton(press);

    QTest::mouseClick(screenSwitch, Qt::LeftButton);
    // All three conditions are awaited together because the order in which the box, the switch and
    // the signal settle is not part of the test. The checks after Settle then repeat them, so a
    // second box or a late signal is caught as well.
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Boxes().size() == (boxButtons.isEmpty() ? 0 : 1) &&
                                 screenSwitch->isChecked() == checked && accepted.count() == emitted.size(),
                             kWaitMs);
    QVERIFY(Settle(*toolbar.Commands()));
    QCOMPARE(answerer.Boxes().size(), boxButtons.isEmpty() ? 0 : 1);
    if (!boxButtons.isEmpty())
        for (const QString& button : boxButtons)
            QVERIFY2(answerer.Boxes().first().buttons.contains(button), qPrintable(button));
    const QString refusal("You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.");
    // The refusal text has to appear exactly in the rows with the single button. In the rows with
    // a question its absence is what is checked.
    if (!boxButtons.isEmpty())
        QCOMPARE(answerer.Boxes().first().texts.contains(refusal), boxButtons == QStringList{"Got it"});
    QCOMPARE(screenSwitch->isChecked(), checked);
    QCOMPARE(accepted.count(), emitted.size());
    for (int i = 0; i < emitted.size(); ++i)
        QCOMPARE(accepted.at(i).at(0).toBool(), emitted.at(i));
    QCOMPARE(screenSwitch->ToolTipText(), checked ? QString("horizontal screen") : QString("vertical screen"));
    const QString clicked = EventName(HXEventTrackType::CAM_DEVICE_SWITCH_CLCK);
    // The click is reported with the orientation asked for, even when it was refused or cancelled,
    // so this is independent of the switch's final state.
    QCOMPARE(Reported({clicked}), (Events{{clicked, portrait ? "1" : "0"}}));
}

// Full screen is entered by the button and left by Escape, so both ways through the same signal
// and the same two events are covered.
void Camera5236PagesTest::fullScreenSilencesBothTooltips()
{
    Camera5236DisplayCtrlToolbar toolbar(m_bed->device);
    toolbar.resize(300, 64);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QVERIFY(!toolbar.MicrophoneMenu());
    QVERIFY(!toolbar.FileButton());
    QSignalSpy fullScreen(&toolbar, &CameraDisplayCtrlToolbar::FullScreenButtonClick);
    // Both flags come back as one list, so a failed comparison shows which of the two buttons is
    // wrong.
    auto tipsEnabled = [&] {
        return QList<bool>{toolbar.FullScreenButton()->IsToolTipEnabled(),
                           toolbar.ScreenSwitchButton()->IsToolTipEnabled()};
    };
    QCOMPARE(tipsEnabled(), (QList<bool>{true, true}));
    QTest::mouseClick(toolbar.FullScreenButton(), Qt::LeftButton);
    QCOMPARE(tipsEnabled(), (QList<bool>{false, false}));
    QTest::keyClick(&toolbar, Qt::Key_Escape);
    QCOMPARE(tipsEnabled(), (QList<bool>{true, true}));
    QCOMPARE(fullScreen.count(), 2);
    // The second signal belongs to Escape and carries false, the sign that full screen was left.
    QCOMPARE(fullScreen.at(1).at(0).toBool(), false);
    const QString enter = EventName(HXEventTrackType::CAM_DEVICE_FULLSCREEN_CLICK);
    const QString quit = EventName(HXEventTrackType::CAM_DEVICE_QUIT_FULLSCREEN_CLICK);
    QCOMPARE(Reported({enter, quit}), (Events{{enter, ""}, {quit, ""}}));
}

// The device pictures, the tabs' icons and the toolbar buttons' style-sheet images all exist.
void Camera5236PagesTest::thePagesPicturesResolve()
{
    auto page = IHXDeviceView::Create<Camera5236View>(m_bed->device);
    QVERIFY(!page->GetDeviceImage().isNull());
    QVERIFY(!page->GetDeviceMiniImage().isNull());
    const auto tabs = page->Settings()->findChildren<HXButton*>(QStringLiteral("ControlToolButton"));
    QCOMPARE(tabs.size(), 3);
    for (const HXButton* tab : tabs)
        QVERIFY2(!tab->icon().pixmap(QSize(24, 24)).isNull(), qPrintable(tab->toolTip()));

    // The style sheets are read from the program's resources and joined, so it does not matter
    // which of them holds the toolbar's rules.
    QString sheet;
    for (const QFileInfo& css : QDir(QStringLiteral(":/QSS/QSS/")).entryInfoList({QStringLiteral("*.css")}, QDir::Files)) {
        QFile file(css.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        sheet += QString::fromUtf8(file.readAll());
    }
    // The pattern is not anchored in front, so it finds border-image and background-image as well
    // as a plain image property. The group holds what stands between the brackets, and quotes are
    // removed later.
    const QRegularExpression image(QStringLiteral("image:\\s*url\\(([^)]+)\\)"));
    for (const char* button : {"screenSwitchButton", "fullScreenButton"}) {
        // The part after the button's name allows a state such as :hover or :checked, so each
        // state's rule is found. It stops at a comma, so in a list of selectors a match needs the
        // button to be the last one before the brace.
        const QRegularExpression rule(QStringLiteral("#Camera5236DisplayCtrlToolbar HXButton#%1[^{,]*\\{([^}]*)\\}")
                                          .arg(QLatin1String(button)));
        QStringList urls;
        for (auto rules = rule.globalMatch(sheet); rules.hasNext();)
            for (auto images = image.globalMatch(rules.next().captured(1)); images.hasNext();)
                urls << images.next().captured(1).trimmed().remove(QLatin1Char('"'));
        // Without this a rule that was renamed or removed would leave nothing to look up, and the
        // loop below would pass without having checked anything.
        QVERIFY2(!urls.isEmpty(), button);
        for (const QString& url : urls)
            QVERIFY2(QFile::exists(url), qPrintable(url));
    }
    // Styled, each button draws its picture over a plain background.
    Camera5236DisplayCtrlToolbar toolbar(m_bed->device);
    toolbar.setStyleSheet(sheet);
    toolbar.resize(300, 64);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    for (QWidget* button : {static_cast<QWidget*>(toolbar.ScreenSwitchButton()),
                            static_cast<QWidget*>(toolbar.FullScreenButton())}) {
        const QImage shot = button->grab().toImage();
        // The corner pixel stands for the background. One pixel of another colour is enough to
        // show that something was drawn, and the loops stop there.
        const QRgb corner = shot.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < shot.height() && !drawn; ++y)
            for (int x = 0; x < shot.width() && !drawn; ++x)
                drawn = shot.pixel(x, y) != corner;
        QVERIFY2(drawn, qPrintable(button->objectName()));
    }
}

// The view is 640x360 and the picture 3840x2160, so one view pixel stands for six picture pixels.
// All expected geometry here follows from that factor.
void Camera5236PagesTest::meteringLayoutFollowsThePictureCoordinates()
{
    Camera5236DisplayedView view(m_bed->device);
    view.resize(640, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(Settle(*view.Commands()));
    QCOMPARE(view.PictureBox()->size(), QSize(640, 360));
    view.SetMeteringAreaHidden(false);

    // Delayed: hidden at once, laid out a second later, nothing written to the camera.
    view.SetMeteringArea(1600, 900, 2239, 1259, true);
    QVERIFY(view.MeteringArea()->isHidden());
    QVERIFY(view.LayoutTimer()->isActive());
    QCOMPARE(view.LayoutTimer()->interval(), Camera5236DisplayedView::kLayoutDelayMs);
    QSignalSpy laidOut(view.LayoutTimer(), &QTimer::timeout);
    QVERIFY(laidOut.wait(kWaitMs));
    QVERIFY(!view.MeteringArea()->isHidden());
    // Divided by 6 and cut to whole pixels: 1600 gives 266, 900 gives 150, the width 640 gives 106
    // and the height 360 gives 60.
    QCOMPARE(view.MeteringArea()->geometry(), QRect(266, 150, 106, 60));
    QRect reported;
    view.GetMeteringAreaRect(reported);
    QCOMPARE(reported, QRect(266, 150, 106, 60));
    // The largest size is a third of the view each way (640 / 3 is 213, 360 / 3 is 120), the
    // smallest a tenth.
    QCOMPARE(view.MeteringArea()->maximumSize(), QSize(213, 120));
    QCOMPARE(view.MeteringArea()->minimumSize(), QSize(64, 36));
    QVERIFY(!view.MeteringPending());

    // A picture box lower than 100 px is scaled as 16:9 of its width.
    view.PictureBox()->setFixedSize(640, 80);
    view.on_initMeteringAreDataTimer();
    // From the width of 640 a height of 360 is derived, so row 900 lands at 900 * 360 / 2160 =
    // 150. Scaled by the real height of 80 it would land at 33.
    QCOMPARE(view.MeteringArea()->geometry().top(), 150);

    view.SetMeteringAreaHidden(true);
    QVERIFY(view.MeteringArea()->isHidden());
    QVERIFY(Settle(*view.Commands()));
    // The queue is drained first, so a write that was merely late would still be seen here.
    QVERIFY(m_bed->unit().writes(kAreaMeteringSelector).empty());

    // The switch is written with the rectangle in use.
    view.ApplyAreaMetering(true);
    QVERIFY(Settle(*view.Commands()));
    // The camera holds the full 640x360 and not the 636x360 that scaling the widget's cut geometry
    // back by 6 would give, so the picture coordinates are kept beside the layout.
    QCOMPARE(CameraArea(), (Area{true, 1600, 900, 640, 360}));
}

// The input is in view pixels, the expected area in picture pixels. A drag uses just the corner of
// the input and keeps the size; a resize uses all four numbers.
void Camera5236PagesTest::meteringRectangleFromDragsAndResizes_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addColumn<QRect>("input");
    QTest::addColumn<Area>("expected");
    QTest::newRow("drag inside") << false << QRect(320, 180, 0, 0) << Area{true, 1920, 1080, 640, 360};
    // 630 * 6 is 3780, which leaves 3840 - 3780 = 60 columns of the 640. The left edge stays where
    // it was dragged and the size gives way.
    QTest::newRow("drag past the right edge cuts the width")
        << false << QRect(630, 0, 0, 0) << Area{true, 3780, 0, 60, 360};
    // 330 * 6 is 1980, so 2160 - 1980 = 180 rows remain of the 360.
    QTest::newRow("drag past the bottom cuts the height")
        << false << QRect(0, 330, 0, 0) << Area{true, 0, 1980, 640, 180};
    // Scaled by 6 the input is 1920, 1890, 960 and 540. The height is then cut to 2160 - 1890 =
    // 270, while the width, which ends at 2880, stays.
    QTest::newRow("resize past the bottom ends at 2160")
        << true << QRect(320, 315, 160, 90) << Area{true, 1920, 1890, 960, 270};
}

void Camera5236PagesTest::meteringRectangleFromDragsAndResizes()
{
    QFETCH(bool, resize);
    QFETCH(QRect, input);
    QFETCH(Area, expected);
    Camera5236DisplayedView view(m_bed->device);
    view.resize(640, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(Settle(*view.Commands()));
    view.SetMeteringArea(1600, 900, 2239, 1259, false);
    if (resize)
        emit view.MeteringArea()->resizeChangeEvent(input);
    else
        emit view.MeteringArea()->posChangeEvent(input.topLeft());
    const Camera5236DisplayedView::Metering m = view.MeteringRect();
    QCOMPARE((Area{true, m.x, m.y, m.width, m.height}), expected);
    // The view's rectangle changes at once, the camera's later. No event loop has run since the
    // signal, so the sending timer cannot have fired and the change must still be waiting.
    QVERIFY(view.MeteringPending());
    QTRY_COMPARE_WITH_TIMEOUT(CameraArea(), expected, kWaitMs);

    const QString released = EventName(HXEventTrackType::APP_IMAGE_MODULE_AREA_METERING_MOVE_CLICK);
    // One event is expected in all for the move and its release together, so a long drag does not
    // flood the statistics.
    emit view.MeteringArea()->releaseMouseEvent();
    QCOMPARE(Reported({released}).size(), 1);
}

void Camera5236PagesTest::onlyTheLatestRectangleIsSentOncePerCycle()
{
    Camera5236DisplayedView view(m_bed->device);
    view.resize(640, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(Settle(*view.Commands()));
    view.SetMeteringArea(1600, 900, 2239, 1259, false);
    // The three moves follow each other without a turn of the event loop, so they fall into one
    // cycle. The last one wins: 160 * 6 is column 960.
    for (int x : {0, 80, 160})
        emit view.MeteringArea()->posChangeEvent(QPoint(x, 0));
    QTRY_COMPARE_WITH_TIMEOUT(int(m_bed->unit().writes(kAreaMeteringSelector).size()), 1, kWaitMs);
    QCOMPARE(CameraArea(), (Area{true, 960, 0, 640, 360}));
    // A further cycle with nothing new sends nothing.
    QSignalSpy cycle(view.CommandTimer(), &QTimer::timeout);
    QVERIFY(cycle.wait(kWaitMs));
    QVERIFY(Settle(*view.Commands()));
    QCOMPARE(int(m_bed->unit().writes(kAreaMeteringSelector).size()), 1);
}

// The view is given no rectangle here. It fetches the one the camera holds as it is built, so the
// emulator has to be set up first.
void Camera5236PagesTest::anEmptyRequestTakesTheCamerasRectangle()
{
    m_bed->change([](auto& s) {
        s.metering = true;
        s.meteringArea[0] = 960;
        s.meteringArea[1] = 540;
        s.meteringArea[2] = 1280;
        s.meteringArea[3] = 720;
    });
    Camera5236DisplayedView view(m_bed->device);
    view.resize(640, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE_WITH_TIMEOUT(view.MeteringRect().width, uint16_t(1280), kWaitMs);
    const Camera5236DisplayedView::Metering m = view.MeteringRect();
    QCOMPARE((Area{true, m.x, m.y, m.width, m.height}), (Area{true, 960, 540, 1280, 720}));
    QVERIFY(Settle(*view.Commands()));
    // By the factor of 6: 960 gives 160, 540 gives 90, 1280 gives 213 and 720 gives 120.
    QCOMPARE(view.MeteringArea()->geometry(), QRect(160, 90, 213, 120));
    // Taking over the camera's rectangle must not send it straight back.
    QVERIFY(m_bed->unit().writes(kAreaMeteringSelector).empty());
}

void Camera5236PagesTest::thePreviewShowsTheCamerasPictures()
{
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Attached before the start so that the first signal, which has to be true, is not missed.
    QSignalSpy busy(&page, &Camera5236ContentView::cameraBusy);
    page.startStreaming();
    QTRY_VERIFY_WITH_TIMEOUT(!busy.isEmpty() && !busy.last().at(0).toBool(), kWaitMs);
    QCOMPARE(busy.first().at(0).toBool(), true);
    // The page stops being busy when the camera is open, but the first frame may arrive later, so
    // the buffer's size is awaited and not compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(page.Displayed()->Renderer()->BufferWidth(), 320, kWaitMs);
    QCOMPARE(page.Displayed()->Renderer()->BufferHeight(), 240);
    QCOMPARE(page.CaptureEngine()->state(), CameraState::Opened);
    QVERIFY(page.ErrorContainer()->isHidden());
    QVERIFY(!page.Displayed()->isHidden());
    QVERIFY(!page.LoadingControl()->isVisible());

    page.stopStreaming();
    QTRY_COMPARE_WITH_TIMEOUT(page.CaptureEngine()->state(), CameraState::Closed, kWaitMs);
    // Both ends of a stop are awaited: the engine closes on its worker, and the page learns of it
    // through its own event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!busy.last().at(0).toBool() && !page.LoadingControl()->isVisible(), kWaitMs);
}

// Each output mode is paired with a clip in the pixel layout it expects. Raw YUY2 goes into a NUT
// container because bare raw video carries neither its size nor its pixel format, while an MJPEG
// stream describes itself.
void Camera5236PagesTest::thePictureMatchesFfmpegsConversion_data()
{
    QTest::addColumn<int>("outputMode");
    QTest::addColumn<QString>("inputFormat");
    QTest::addColumn<QStringList>("encoding");
    QTest::newRow("MJPEG") << 0 << "mjpeg" << QStringList{"-pix_fmt", "yuvj422p", "-c:v", "mjpeg", "-q:v", "2", "-f", "mjpeg"};
    QTest::newRow("YUY2") << 1 << "nut" << QStringList{"-pix_fmt", "yuyv422", "-c:v", "rawvideo", "-f", "nut"};
}

// The picture drawn by the renderer against ffmpeg's own RGB24 conversion of the same frame.
void Camera5236PagesTest::thePictureMatchesFfmpegsConversion()
{
    QFETCH(int, outputMode);
    QFETCH(QString, inputFormat);
    QFETCH(QStringList, encoding);
    m_bed->device->setOutputmode(outputMode);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString clip = folder.filePath("clip");
    const QString reference = folder.filePath("reference.rgb");

    Camera5236ContentView page(m_bed->device);
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    OpenGLRgbRenderWidget1* renderer = page.Displayed()->Renderer();
    QTRY_VERIFY_WITH_TIMEOUT(renderer->width() > 100, kWaitMs);
    // A frame of the renderer's own size, so that the picture is drawn one to one.
    const QSize size(renderer->width() & ~1, renderer->height() & ~1);
    QString error;
    QVERIFY2(RunFfmpeg(QStringList{"-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=30").arg(size.width()).arg(size.height()),
                                   "-frames:v", "1"} + encoding + QStringList{clip},
                       error),
             qPrintable(error));
    // The reference is decoded from the clip itself and not from the test source. What MJPEG lost
    // in encoding is therefore in both pictures, and the comparison measures only the program's
    // decoding, colour conversion and drawing.
    QVERIFY2(RunFfmpeg({"-f", inputFormat, "-i", clip, "-pix_fmt", "rgb24", "-f", "rawvideo", reference}, error),
             qPrintable(error));
    QFile referenceFile(reference);
    QVERIFY(referenceFile.open(QIODevice::ReadOnly));
    const QByteArray expected = referenceFile.readAll();

    Camera5236ContentView::CaptureInput input;
    input.inputFormat = inputFormat.toStdString();
    input.url = [clip](const std::string&) { return clip.toStdString(); };
    page.SetCaptureInput(input);
    page.startStreaming();
    QTRY_COMPARE_WITH_TIMEOUT(renderer->BufferWidth(), size.width(), kWaitMs);
    QCOMPARE(page.LastStartRequest().vcodec, std::string(outputMode == 1 ? "yuy2" : "mjpeg"));
    // Once the frame's size is known the renderer takes exactly that size. Without this the
    // grabbed picture would not have as many bytes as the reference and Psnr would return 0.
    QTRY_COMPARE_WITH_TIMEOUT(renderer->size(), size, kWaitMs);
    double psnr = 0;
    QDeadlineTimer deadline(kWaitMs);
    // The buffer can have its size before the picture has been painted, so grabbing is repeated
    // until it matches or time runs out. The short wait runs the event loop, which the painting
    // needs.
    while ((psnr = Psnr(renderer->grabFramebuffer(), expected)) < 40 && !deadline.hasExpired())
        QTest::qWait(20);
    QVERIFY2(psnr >= 40, qPrintable(QString("PSNR %1 dB").arg(psnr)));
}

void Camera5236PagesTest::twoStartsBeforeTheWorkerWakesRunOnce()
{
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QSemaphore go;
    // Holds the worker back until both starts have been queued, which makes an otherwise random
    // overlap certain. The limited wait means that a test that fails early cannot block the worker
    // for good.
    page.SetWorkerGate([&go] { go.tryAcquire(1, kWaitMs); });
    page.startStreaming();
    page.startStreaming();
    QVERIFY(Settle(*page.Commands()));
    // Two permits, so that a worker which did wake twice would get through and show up in the
    // counters below instead of stopping at the gate.
    go.release(2);
    QTRY_COMPARE_WITH_TIMEOUT(page.CaptureEngine()->state(), CameraState::Opened, kWaitMs);
    // The second request replaced the first before the worker looked, so one command was taken and
    // one start carried out.
    QCOMPARE(page.StartsCarriedOut(), 1);
    QCOMPARE(page.CommandsTaken(), 1);
    // The semaphore is declared after the page and so is destroyed before it. The gate refers to
    // it and has to be removed first.
    page.SetWorkerGate(nullptr);
}

void Camera5236PagesTest::aStartWhileOpenRestartsAndStaysBusy()
{
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QSignalSpy busy(&page, &Camera5236ContentView::cameraBusy);
    page.startStreaming();
    QTRY_VERIFY_WITH_TIMEOUT(!busy.isEmpty() && !busy.last().at(0).toBool(), kWaitMs);
    // Forgets the signals of the first start, so the list holds just those of the restart.
    busy.clear();
    page.startStreaming();
    QTRY_VERIFY_WITH_TIMEOUT(page.StartsCarriedOut() == 2 && !busy.isEmpty() && !busy.last().at(0).toBool(),
                             kWaitMs);
    QCOMPARE(page.CaptureEngine()->state(), CameraState::Opened);
    // Busy from the close until the new open: no false in between.
    for (int i = 0; i + 1 < busy.size(); ++i)
        QVERIFY2(busy.at(i).at(0).toBool(), qPrintable(QString::number(i)));
    QVERIFY(page.ErrorContainer()->isHidden());
}

void Camera5236PagesTest::aStopWhileClosedDoesNotCloseAgain()
{
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QSignalSpy busy(&page, &Camera5236ContentView::cameraBusy);
    page.stopStreaming();
    // The command itself is taken by the worker. That it then changes nothing shows in the missing
    // busy signals, since even a short close would have sent them.
    QTRY_COMPARE_WITH_TIMEOUT(page.CommandsTaken(), 1, kWaitMs);
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(page.CaptureEngine()->state(), CameraState::Closed);
    QCOMPARE(busy.count(), 0);
}

void Camera5236PagesTest::theStartRequestFollowsTheOutputMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("vcodec");
    QTest::newRow("general") << 0 << "mjpeg";
    QTest::newRow("lossless") << 1 << "yuy2";
    // A mode that is neither of the two known ones is treated as general.
    QTest::newRow("any other") << 2 << "mjpeg";
}

void Camera5236PagesTest::theStartRequestFollowsTheOutputMode()
{
    QFETCH(int, mode);
    QFETCH(QString, vcodec);
    m_bed->device->writeConfigFile("outputMode", std::to_string(mode));
    m_bed->device->setResolution(1280, 720);
    m_bed->device->setFps(24);
    // The device's id carries a suffix after the capture node's path. The request must name the
    // bare node, which is compared further down.
    m_bed->device->SetDeviceId(m_bed->emulator.identity().captureNode + "#2");
    Camera5236ContentView page(m_bed->device);
    QSemaphore go;
    // With the worker held at the gate, the request can be examined before anything is opened.
    page.SetWorkerGate([&go] { go.tryAcquire(1, kWaitMs); });
    page.startStreaming();
    QVERIFY(Settle(*page.Commands()));
    // A copy is taken here, so the checks below do not depend on what the stop and the released
    // worker do afterwards.
    const Camera5236ContentView::StreamCommand request = page.LastStartRequest();
    page.stopStreaming();
    QVERIFY(Settle(*page.Commands()));
    go.release(4);
    page.SetWorkerGate(nullptr);
    QCOMPARE(request.kind, 1);
    QCOMPARE(QString::fromStdString(request.vcodec), vcodec);
    QCOMPARE(QString::fromStdString(request.url), QString::fromStdString(m_bed->emulator.identity().captureNode));
    QCOMPARE(request.width, 1280u);
    QCOMPARE(request.height, 720u);
    QCOMPARE(request.fps, 24u);
    QCOMPARE(request.pixelFormat, 0);
}

// The numbers are cast to the engine's error codes. Several codes share a text, so the rows also
// show which errors the user cannot tell apart.
void Camera5236PagesTest::errorTexts_data()
{
    QTest::addColumn<int>("code"); // -1: the renderer ran out of memory
    QTest::addColumn<QString>("text");
    const QString loading = "Loading failed, try again.";
    const QString memory = "The system allocates memory resources abnormally, resulting in the inability to stream "
                           "normally. Please restart the software.";
    QTest::newRow("busy") << 2 << "you are currently using third-party software";
    QTest::newRow("not found") << 3 << "An exception occurred on the Helmix device, please unplug the device and try again.";
    QTest::newRow("bind failure") << 4 << loading;
    QTest::newRow("open failure") << 1 << loading;
    QTest::newRow("engine out of memory") << 6 << memory;
    QTest::newRow("renderer out of memory") << -1 << memory;
}

void Camera5236PagesTest::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The renderer's failure comes as a signal of the displayed view, the others through the
    // engine's callback. Both have to end in the same error page.
    if (code < 0)
        emit page.Displayed()->s_allocateMemoryError();
    else
        page.onError(CameraErrorCode(code), "ignored");
    QTRY_VERIFY_WITH_TIMEOUT(!page.ErrorContainer()->isHidden(), kWaitMs);
    QCOMPARE(page.ErrorLabel()->text(), text);
    QVERIFY(page.Displayed()->isHidden());
    // The toolbar remains usable although the picture is gone.
    QVERIFY(!page.DisplayToolbar()->isHidden());
    // "Already running" never reaches the user.
    page.onError(CameraErrorCode::AlreadyRunning, "ignored");
    // Gives a queued update of the page the chance to run. Without it an unchanged label would
    // prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(page.ErrorLabel()->text(), text);
    // A new start clears the error once the camera is open.
    page.startStreaming();
    QTRY_VERIFY_WITH_TIMEOUT(page.ErrorContainer()->isHidden(), kWaitMs);
    QVERIFY(!page.Displayed()->isHidden());
}

void Camera5236PagesTest::aMissingCaptureNodeShowsItsError()
{
    // Any url other than the test source is opened as a video4linux2 device, so this takes the
    // same way as a camera whose node has vanished.
    ShownContent shown(m_bed->device, "/dev/hx-no-such-video");
    Camera5236ContentView& page = shown.page;
    QSignalSpy busy(&page, &Camera5236ContentView::cameraBusy);
    page.startStreaming();
    QTRY_VERIFY_WITH_TIMEOUT(!page.ErrorContainer()->isHidden(), kWaitMs);
    // The same code as the "not found" row of errorTexts, this time produced by the engine itself.
    QCOMPARE(page.LastErrorCode(), 3);
    QCOMPARE(page.ErrorLabel()->text(),
             QString("An exception occurred on the Helmix device, please unplug the device and try again."));
    // Busy has to end after a failure too, otherwise the page would keep showing that it is
    // loading.
    QTRY_VERIFY_WITH_TIMEOUT(!busy.isEmpty() && !busy.last().at(0).toBool(), kWaitMs);
    QCOMPARE(page.CaptureEngine()->state(), CameraState::Closed);
}

void Camera5236PagesTest::aForcedUpdateCameraNeverStreams()
{
    m_bed->change([](auto& s) { s.forceOta = 1; });
    m_bed->device->Close();
    QVERIFY(m_bed->Open());
    QVERIFY(m_bed->device->needForceUpdate());
    // The rectangle gets a size so that it does not count as empty and is not replaced by the
    // default, which is a case of its own in anEmptyMeteringAreaIsReplacedByTheDefault.
    m_bed->change([](auto& s) { s.metering = true; s.meteringArea[2] = 640; s.meteringArea[3] = 360; });
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QVERIFY(Settle(*page.Commands()));
    QVERIFY(!page.ErrorContainer()->isHidden());
    QVERIFY(page.ErrorLabel()->text().startsWith("The display is not working correctly"));
    QVERIFY(page.MeteringEnabled());
    // Metering is on in the camera, but there is no picture for the tip to refer to, so it stays
    // hidden.
    QVERIFY(page.MeteringTip()->isHidden());
    page.startStreaming();
    QVERIFY(Settle(*page.Commands()));
    // The request is dropped before it becomes a start; the error page was already there before
    // anyone asked for a stream.
    QCOMPARE(page.StartsCarriedOut(), 0);
    QCOMPARE(page.CaptureEngine()->state(), CameraState::Closed);
}

void Camera5236PagesTest::anEmptyMeteringAreaIsReplacedByTheDefault()
{
    m_bed->change([](auto& s) { s.metering = true; });
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(Settle(*page.Commands()));
    // The default is 640x360 in the middle of the 3840x2160 picture: (3840 - 640) / 2 is 1600 and
    // (2160 - 360) / 2 is 900. It is written to the camera, not just shown.
    QCOMPARE(CameraArea(), (Area{true, 1600, 900, 640, 360}));
    QVERIFY(page.MeteringEnabled());
    QVERIFY(!page.MeteringTip()->isHidden());
    QCOMPARE(page.MeteringTip()->pos(), QPoint((800 - page.MeteringTip()->width()) / 2, 18));
    // The camera is on USB 2.0 only at version 0; the emulator reports 2.
    QVERIFY(!page.DisplayToolbar()->ScreenSwitchButton()->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(page.Displayed()->MeteringRect().width, uint16_t(640), kWaitMs);

    page.SetAreaMeteringEnabled(false, true);
    QVERIFY(page.MeteringTip()->isHidden());
    QVERIFY(page.Displayed()->MeteringArea()->isHidden());
    QVERIFY(Settle(*page.Commands()));
    // Switching off keeps the rectangle in the camera, so switching on again finds it.
    QCOMPARE(CameraArea(), (Area{false, 1600, 900, 640, 360}));
}

void Camera5236PagesTest::aPortraitStreamTurnsTheSwitchOn()
{
    m_bed->device->setResolution(1080, 1920);
    // Combines two conditions: on USB 2.0 the switch is hidden, yet it must still take the state
    // of the stored portrait size.
    m_bed->change([](auto& s) { s.usbProtocolVersion = 0; });
    ShownContent shown(m_bed->device);
    Camera5236ContentView& page = shown.page;
    QTRY_VERIFY_WITH_TIMEOUT(page.DisplayToolbar()->ScreenSwitchButton()->isChecked(), kWaitMs);
    QVERIFY(page.DisplayToolbar()->ScreenSwitchButton()->isHidden());
    // The host's reset to landscape.
    page.setScreenSwitch(true);
    QVERIFY(!page.DisplayToolbar()->ScreenSwitchButton()->isChecked());
}

void Camera5236PagesTest::sleepAndWakeUpAreLogged()
{
    // A connection of its own, made by name so that the signals come from another peer than the
    // page's watcher. It joins the session bus, which the page takes for the system bus because of
    // the environment set at start.
    QDBusConnection standIn = QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                                           QStringLiteral("login1-stand-in"));
    QVERIFY(standIn.isConnected());
    // The service name is taken before the page is built, so that the watcher finds logind's name
    // owned when it connects.
    QVERIFY(standIn.registerService(QStringLiteral("org.freedesktop.login1")));
    DebugLines lines;
    {
        // Built in an inner block so that the page and its watcher are gone before the name is
        // given up and the log handler is removed.
        Camera5236ContentView page(m_bed->device);
        QVERIFY(page.SleepWatcher()->IsConnected());
        // As with the real logind, true announces the sleep and false follows after waking.
        for (bool sleeping : {true, false}) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                             QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("PrepareForSleep"));
            signal << sleeping;
            QVERIFY(standIn.send(signal));
        }
        QTRY_VERIFY_WITH_TIMEOUT(lines.Lines().contains("System wake up"), kWaitMs);
        // Checks order and number at once: one line for each signal and no repetition.
        QCOMPARE(lines.Lines().filter(QRegularExpression("^System ")), (QStringList{"System sleep", "System wake up"}));
        QCOMPARE(page.CaptureEngine()->state(), CameraState::Closed);
    }
    standIn.unregisterService(QStringLiteral("org.freedesktop.login1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("login1-stand-in"));
}

namespace {

// Whether each listed button of an item is enabled, and whether its tooltip is.
QList<QPair<bool, bool>> Locks(ToggleButtonGroupSettingItem* item, const QList<int>& ids)
{
    // Pairs "enabled" with "tooltip enabled", to be compared with kOpen and kLocked below. Each id
    // has to name a button that the item has.
    QList<QPair<bool, bool>> locks;
    for (int id : ids)
        locks.append({item->Button(id)->isEnabled(), item->Button(id)->IsToolTipEnabled()});
    return locks;
}

// Reads back through the device. The size starts at 0x0, which no test expects, so values left
// unset would not pass unnoticed.
QSize StoredSize(CameraDevice& camera)
{
    unsigned width = 0, height = 0;
    camera.getResolution(width, height);
    return QSize(int(width), int(height));
}

unsigned StoredFps(CameraDevice& camera)
{
    unsigned fps = 0;
    camera.getFps(fps);
    return fps;
}

int StoredOutputMode(CameraDevice& camera)
{
    unsigned char mode = 0;
    camera.getOutputmode(mode);
    return mode;
}

using Lock = QPair<bool, bool>;
// An open button can be pressed and has no tooltip. A locked one is the exact opposite, because
// the tooltip is there to explain the lock.
const Lock kOpen{true, false};
const Lock kLocked{false, true};

} // namespace

void Camera5236PagesTest::losslessWith4KAnd24FallsBackTo1080PAt60()
{
    m_bed->device->setFPSAndResolution(3840, 2160, 24);
    m_bed->device->setOutputmode(0);
    Camera5236DevSettingPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QVERIFY(page.ResolutionItem()->Button(Camera5236DevSettingPage::k4K)->isChecked());
    QVERIFY(page.FpsItem()->Button(Camera5236DevSettingPage::kFps24)->isChecked());
    QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps60}), (QList<Lock>{kLocked}));
    QStringList emitted;
    // Both signals write into one list, so their order is checked together with their number.
    connect(&page, &CameraDevSettingPage::startStreaming, &page, [&] { emitted << "startStreaming"; });
    connect(&page, &Camera5236DevSettingPage::s_outputModeChange, &page, [&] { emitted << "s_outputModeChange"; });

    page.OutputItem()->Button(Camera5236DevSettingPage::kLossless)->click();
    QVERIFY(Settle(*page.Commands()));
    // The restart is asked for first and the change of mode announced second. In the portrait
    // switch the order is the other way round, see the lossless row there.
    QCOMPARE(emitted, (QStringList{"startStreaming", "s_outputModeChange"}));
    QCOMPARE(StoredSize(*m_bed->device), QSize(1920, 1080));
    // Lossless locks both 4K and 24 fps, so the old choice cannot stand. The page moves to 1080P
    // and takes 60 fps, the rate that was locked while 4K was chosen.
    QCOMPARE(StoredFps(*m_bed->device), 60u);
    QCOMPARE(StoredOutputMode(*m_bed->device), 1);
    QCOMPARE(QString::fromStdString(m_bed->device->streamFormat()), QString("YUV"));
    QVERIFY(page.ResolutionItem()->Button(Camera5236DevSettingPage::k1080P)->isChecked());
    QVERIFY(page.FpsItem()->Button(Camera5236DevSettingPage::kFps60)->isChecked());
    QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps20, Camera5236DevSettingPage::kFps24,
                                    Camera5236DevSettingPage::kFps60}),
             (QList<Lock>{kLocked, kLocked, kOpen}));
    QCOMPARE(Locks(page.ResolutionItem(), {Camera5236DevSettingPage::k4K}), (QList<Lock>{kLocked}));
    const QString output = EventName(HXEventTrackType::APP_VIDEO_OUTPUT_CLICK);
    QCOMPARE(Reported({output}), (Events{{output, "lossless"}}));
}

void Camera5236PagesTest::generalAgainReenablesTheLosslessLocks()
{
    m_bed->device->setFPSAndResolution(1920, 1080, 60);
    m_bed->device->setOutputmode(1);
    // The page opens in lossless mode, so its locks have to come from the stored mode and not from
    // a click.
    Camera5236DevSettingPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QVERIFY(page.OutputItem()->Button(Camera5236DevSettingPage::kLossless)->isChecked());
    QCOMPARE(Locks(page.ResolutionItem(), {Camera5236DevSettingPage::k4K}), (QList<Lock>{kLocked}));
    page.OutputItem()->Button(Camera5236DevSettingPage::kGeneral)->click();
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(StoredOutputMode(*m_bed->device), 0);
    QCOMPARE(QString::fromStdString(m_bed->device->streamFormat()), QString("MJPG"));
    QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps20, Camera5236DevSettingPage::kFps24}),
             (QList<Lock>{kOpen, kOpen}));
    QCOMPARE(Locks(page.ResolutionItem(), {Camera5236DevSettingPage::k4K}), (QList<Lock>{kOpen}));
}

void Camera5236PagesTest::usb2ForcesGeneralOutput()
{
    m_bed->change([](auto& s) { s.usbProtocolVersion = 0; });
    m_bed->device->setFPSAndResolution(1920, 1080, 30);
    m_bed->device->setOutputmode(1);
    Camera5236DevSettingPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QVERIFY(!page.IsUsb3());
    // Just building the page replaces the stored 1 by 0. There is no click in this test.
    QCOMPARE(StoredOutputMode(*m_bed->device), 0);
    QVERIFY(page.OutputItem()->Button(Camera5236DevSettingPage::kGeneral)->isChecked());
    QCOMPARE(Locks(page.OutputItem(), {Camera5236DevSettingPage::kLossless}), (QList<Lock>{kLocked}));
    QVERIFY(!page.ResolutionItem()->Button(Camera5236DevSettingPage::k4K)->isEnabled());
}

// Up to firmware 2.17 in these rows portrait brings locks and a restart; with 2.18 the stored size
// and frame rate change and nothing is locked or signalled.
void Camera5236PagesTest::portraitSwitch_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("rulesApplied");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("2.17, 1080P general") << "2.17" << int(Camera5236DevSettingPage::k1080P) << false << QSize(1080, 1920)
                                          << true << QStringList{"startStreaming"};
    QTest::newRow("2.17, 720P general") << "2.17" << int(Camera5236DevSettingPage::k720P) << false << QSize(720, 1280)
                                         << true << QStringList{"startStreaming"};
    // The start is in lossless mode, so the page first has to go back to general output, which is
    // announced before the restart.
    QTest::newRow("2.17, 1080P lossless") << "2.17" << int(Camera5236DevSettingPage::k1080P) << true
                                           << QSize(1080, 1920) << true
                                           << QStringList{"s_outputModeChange", "startStreaming"};
    QTest::newRow("2.18 changes the stored size only")
        << "2.18" << int(Camera5236DevSettingPage::k1080P) << false << QSize(1080, 1920) << false << QStringList{};
}

void Camera5236PagesTest::portraitSwitch()
{
    QFETCH(QString, firmware);
    QFETCH(int, resolution);
    QFETCH(bool, lossless);
    QFETCH(QSize, stored);
    QFETCH(bool, rulesApplied);
    QFETCH(QStringList, emitted);
    m_bed->change([&](auto& s) { s.firmwareVersion = firmware.toStdString(); });
    m_bed->device->Close();
    QVERIFY(m_bed->Open());
    const QSize landscape = resolution == Camera5236DevSettingPage::k720P ? QSize(1280, 720) : QSize(1920, 1080);
    // Starts at 60 fps so that the drop to 30 in portrait is visible.
    m_bed->device->setFPSAndResolution(unsigned(landscape.width()), unsigned(landscape.height()), 60);
    m_bed->device->setOutputmode(lossless ? 1 : 0);
    Camera5236DevSettingPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QVERIFY(page.ResolutionItem()->Button(resolution)->isChecked());
    QStringList seen;
    connect(&page, &CameraDevSettingPage::startStreaming, &page, [&] { seen << "startStreaming"; });
    connect(&page, &Camera5236DevSettingPage::s_outputModeChange, &page, [&] { seen << "s_outputModeChange"; });

    page.OnScreenSwitch(true);
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(seen, emitted);
    QCOMPARE(StoredSize(*m_bed->device), stored);
    QCOMPARE(StoredFps(*m_bed->device), 30u);
    // Portrait ends in general output in each row, including the one that started lossless.
    QCOMPARE(StoredOutputMode(*m_bed->device), 0);
    QVERIFY(m_bed->state().verticalScreen);
    // One value serves for lossless, 360P and 60 fps, since the portrait rules lock them together
    // or not at all.
    const Lock expected = rulesApplied ? kLocked : kOpen;
    QCOMPARE(Locks(page.OutputItem(), {Camera5236DevSettingPage::kLossless}), (QList<Lock>{expected}));
    QCOMPARE(Locks(page.ResolutionItem(), {Camera5236DevSettingPage::k360P}), (QList<Lock>{expected}));
    QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps60}), (QList<Lock>{expected}));
    QCOMPARE(page.FovGroup()->button(0)->isEnabled(), !rulesApplied);
    QCOMPARE(page.FovGroup()->button(1)->isEnabled(), !rulesApplied);
    if (rulesApplied) {
        QVERIFY(!page.ResolutionItem()->Button(Camera5236DevSettingPage::k4K)->isEnabled());
        QVERIFY(page.OutputItem()->Button(Camera5236DevSettingPage::kGeneral)->isChecked());
    }

    // Back to landscape: the size of the checked button, the frame rate kept.
    seen.clear();
    page.OnScreenSwitch(false);
    QVERIFY(Settle(*page.Commands()));
    // The checked resolution button did not change during portrait, so it tells which size to
    // return to: 720P gives 1280x720 again.
    QCOMPARE(StoredSize(*m_bed->device), landscape);
    // 60 fps can be chosen again but is not restored; the 30 that portrait set remains.
    QCOMPARE(StoredFps(*m_bed->device), 30u);
    QVERIFY(!m_bed->state().verticalScreen);
    if (rulesApplied) {
        QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps60}), (QList<Lock>{kOpen}));
        QCOMPARE(Locks(page.ResolutionItem(), {Camera5236DevSettingPage::k360P, Camera5236DevSettingPage::k4K}),
                 (QList<Lock>{kOpen, kOpen}));
        QVERIFY(page.FovGroup()->button(0)->isEnabled());
    }
}

void Camera5236PagesTest::fourKThen1080PTogglesSixty()
{
    m_bed->device->setFPSAndResolution(1920, 1080, 30);
    m_bed->device->setOutputmode(0);
    Camera5236DevSettingPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps60}), (QList<Lock>{kOpen}));
    page.ResolutionItem()->Button(Camera5236DevSettingPage::k4K)->click();
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(StoredSize(*m_bed->device), QSize(3840, 2160));
    // The stored 30 fps does not survive the change to 4K. The page picks 20 and checks that
    // button as well.
    QCOMPARE(StoredFps(*m_bed->device), 20u);
    QVERIFY(page.FpsItem()->Button(Camera5236DevSettingPage::kFps20)->isChecked());
    QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps60}), (QList<Lock>{kLocked}));
    page.ResolutionItem()->Button(Camera5236DevSettingPage::k1080P)->click();
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(StoredSize(*m_bed->device), QSize(1920, 1080));
    QCOMPARE(Locks(page.FpsItem(), {Camera5236DevSettingPage::kFps60}), (QList<Lock>{kOpen}));
    // 60 fps is chosen and stored, and a restart asked for.
    QSignalSpy restart(&page, &CameraDevSettingPage::startStreaming);
    page.FpsItem()->Button(Camera5236DevSettingPage::kFps60)->click();
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(StoredFps(*m_bed->device), 60u);
    QCOMPARE(restart.count(), 1);
    const QString fps = EventName(HXEventTrackType::APP_VIDEO_MODULE_FPS_CLICK);
    QCOMPARE(Reported({fps}), (Events{{fps, "60"}}));
}

void Camera5236PagesTest::aFramingDragSendsPictureCoordinates()
{
    // fovMode 1 is framing by hand, the mode in which the draggable frame is used. It is read as
    // the page is built and so is written before.
    m_bed->device->writeConfigFile("fovMode", "1");
    m_bed->change([](auto& s) {
        s.frameOffset[2] = 1920;
        s.frameOffset[3] = 1080;
    });
    Camera5236DevSettingPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(page.FramingMode(), 1);
    // The frame covers half of the picture each way and is shown as 150x84, so the whole picture
    // takes about 300x168 here.
    QCOMPARE(page.FramingWidget()->geometry(), QRect(0, 0, 150, 84));
    // The frame is moved by its own size into the lower right quarter. That is an offset of 1920,
    // 1080, and with its size it ends exactly at 3840x2160.
    emit page.FramingWidget()->posChangeEvent(QPoint(150, 84));
    QVERIFY(page.OffsetPending());
    // One number is awaited, then all four are compared from a single copy of the state, so a size
    // changed by the drag would be found too.
    QTRY_VERIFY_WITH_TIMEOUT(m_bed->state().frameOffset[0] == 1920, kWaitMs);
    const auto state = m_bed->state();
    QCOMPARE((QList<int>{state.frameOffset[0], state.frameOffset[1], state.frameOffset[2], state.frameOffset[3]}),
             (QList<int>{1920, 1080, 1920, 1080}));
}

void Camera5236PagesTest::zoomMovesWithinOneCycleSendOneZoom()
{
    m_bed->device->writeConfigFile("fovMode", "1");
    Camera5236DevSettingPage page(m_bed->device, nullptr, nullptr, 300);
    QVERIFY(Settle(*page.Commands()));
    // The page may write controls while it loads. The log is emptied afterwards so that only the
    // slider's moves are counted.
    m_bed->node().clearLog();
    HXSlider* zoom = page.ZoomSlider();
    // Ten different values have to fit into the range, otherwise the slider would stop at its end
    // and the expected last value would be out of reach.
    QVERIFY(zoom->maximum() > zoom->minimum() + 10);
    // Ten changes without a turn of the event loop. Only the tenth value may reach the camera.
    for (int i = 1; i <= 10; ++i)
        zoom->setValue(zoom->minimum() + i);
    QTRY_COMPARE_WITH_TIMEOUT(m_bed->writes(V4L2_CID_ZOOM_ABSOLUTE), (QList<int>{zoom->minimum() + 10}), kWaitMs);
    QSignalSpy cycle(page.CommandTimer(), &QTimer::timeout);
    // A later cycle must not send the same zoom again.
    QVERIFY(cycle.wait(kWaitMs));
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(m_bed->writes(V4L2_CID_ZOOM_ABSOLUTE).size(), 1);
}

void Camera5236PagesTest::twoControlsWithinTheWindowAreBothWritten()
{
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    m_bed->node().clearLog();
    HXSlider* brightness = page.Sliders().at(CameraImageProcPage::Brightness);
    HXSlider* contrast = page.Sliders().at(CameraImageProcPage::Contrast);
    // Both sliders move before the delay ends and share one timer. The second change must neither
    // replace the first nor postpone it for ever, so each control has to be written exactly once.
    brightness->setValue(10);
    contrast->setValue(70);
    QVERIFY(page.PendingTimer()->isActive());
    QCOMPARE(page.PendingTimer()->interval(), Camera5236ImageProcPage::kPendingDelayMs);
    QSignalSpy tick(page.PendingTimer(), &QTimer::timeout);
    QVERIFY(tick.wait(kWaitMs));
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(m_bed->writes(V4L2_CID_BRIGHTNESS), (QList<int>{10}));
    QCOMPARE(m_bed->writes(V4L2_CID_CONTRAST), (QList<int>{70}));
    QCOMPARE(page.PendingControls(), 0u);

    // A jump of a gain slider by a click on its groove writes the gains, as a drag would.
    page.AutoWhiteBalanceRow()->SetChecked(false);
    QVERIFY(Settle(*page.Commands()));
    // Switching automatic white balance off may write through the same selector, so the count is
    // taken afterwards and only the difference is compared.
    const int writesBefore = int(m_bed->unit().writes(23).size());
    // Moves the slider by a page without a press or release of its handle, so a page that wrote
    // only when a drag ends would miss it.
    page.GainSliders().at(0)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(tick.wait(kWaitMs));
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(int(m_bed->unit().writes(23).size()), writesBefore + 1);
    QCOMPARE(int(m_bed->state().red), page.GainSliders().at(0)->value());
}

void Camera5236PagesTest::exposureTextsAndSteps()
{
    // The second number is the level that reads as zero, and ten levels make one EV: (45 - 30) /
    // 10 is 1.50, and (0 - 30) / 10 is -3.00.
    QCOMPARE(Camera5236ImageProcPage::CompensationText(45, 30), QString("1.50EV"));
    QCOMPARE(Camera5236ImageProcPage::CompensationText(30, 30), QString("0.00EV"));
    QCOMPARE(Camera5236ImageProcPage::CompensationText(35, 35), QString("0.00EV"));
    QCOMPARE(Camera5236ImageProcPage::CompensationText(0, 30), QString("-3.00EV"));
    m_bed->change([](auto& s) {
        s.autoExposure = false;
        s.autoExposureValue = 45;
    });
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(page.findChild<QLabel*>("CompensationValue")->text(), QString("1.50EV"));
    page.ExposureSlider()->setValue(60);
    page.ExposurePlus()->click();
    // 60 is the top of the range, so plus has no effect there.
    QCOMPARE(page.ExposureSlider()->value(), 60);
    page.ExposureMinus()->click();
    QCOMPARE(page.ExposureSlider()->value(), 59);
    // With automatic exposure on, the buttons have to be without effect as well as the slider,
    // hence the click that follows and the unchanged 59.
    page.AutoExposureRow()->SetChecked(true);
    page.ExposureMinus()->click();
    QCOMPARE(page.ExposureSlider()->value(), 59);
    QVERIFY(!page.ExposureSlider()->isEnabled());
}

// The exposure runs from 0 to 60 with its zero at 30, the face exposure from 0 to 100 with its
// zero at 35. The top of the latter is therefore (100 - 35) / 10 = 6.50EV.
void Camera5236PagesTest::compensationHandleAndTextTellOneLevel_data()
{
    QTest::addColumn<int>("exposureLevel");
    QTest::addColumn<int>("faceLevel");
    QTest::addColumn<int>("exposureShown");
    QTest::addColumn<QString>("exposureText");
    QTest::addColumn<int>("faceShown");
    QTest::addColumn<QString>("faceText");
    QTest::newRow("lowest") << 0 << 0 << 0 << "-3.00EV" << 0 << "-3.50EV";
    QTest::newRow("inside") << 45 << 60 << 45 << "1.50EV" << 60 << "2.50EV";
    QTest::newRow("highest") << 60 << 100 << 60 << "3.00EV" << 100 << "6.50EV";
    // A level past the range counts as 0.00EV, for the handle as for the text.
    QTest::newRow("past the range") << 200 << 150 << 30 << "0.00EV" << 35 << "0.00EV";
}

void Camera5236PagesTest::compensationHandleAndTextTellOneLevel()
{
    QFETCH(int, exposureLevel);
    QFETCH(int, faceLevel);
    QFETCH(int, exposureShown);
    QFETCH(QString, exposureText);
    QFETCH(int, faceShown);
    QFETCH(QString, faceText);
    m_bed->change([&](auto& s) {
        // The face exposure is offered from 2.12 on, and the version is read on opening, so the
        // camera is reopened after the change.
        s.firmwareVersion = "2.12";
        s.autoExposure = false;
        s.autoExposureValue = uint8_t(exposureLevel);
        s.faceExposure = true;
        s.faceExposureValue = uint8_t(faceLevel);
    });
    m_bed->device->Close();
    QVERIFY(m_bed->Open());
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(page.ExposureSlider()->value(), exposureShown);
    QCOMPARE(page.findChild<QLabel*>("CompensationValue")->text(), exposureText);
    QCOMPARE(page.FaceSlider()->value(), faceShown);
    QCOMPARE(page.findChild<QLabel*>("CompensationFaceValue")->text(), faceText);
}

// The slider is moved to a value that may lie between two steps, and the column "written" is the
// step it has to end on. Steps are counted from the minimum and the value goes down to the step
// below.
void Camera5236PagesTest::focusAndTemperatureStandOnTheirSteps_data()
{
    QTest::addColumn<uint32_t>("control");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<int>("written");
    QTest::newRow("focus 0..1023") << uint32_t(V4L2_CID_FOCUS_ABSOLUTE) << 0 << 1023 << 1 << 300 << 123 << 123;
    // 123 lies between 120 and 125. The nearer one would be 125, yet 120 is expected, so it is
    // rounded down.
    QTest::newRow("focus 0..1023 step 5") << uint32_t(V4L2_CID_FOCUS_ABSOLUTE) << 0 << 1023 << 5 << 300 << 123 << 120;
    // Counted from the minimum of 10: (123 - 10) / 4 gives 28 whole steps, and 10 + 28 * 4 is 122.
    // Counted from 0 it would be 120.
    QTest::newRow("focus 10..250 step 4") << uint32_t(V4L2_CID_FOCUS_ABSOLUTE) << 10 << 250 << 4 << 50 << 123 << 122;
    QTest::newRow("temperature 2800..6500 step 10")
        << uint32_t(V4L2_CID_WHITE_BALANCE_TEMPERATURE) << 2800 << 6500 << 10 << 4600 << 4605 << 4600;
    // (3180 - 2500) / 100 gives 6 whole steps, hence 3100 and not the nearer 3200.
    QTest::newRow("temperature 2500..7500 step 100")
        << uint32_t(V4L2_CID_WHITE_BALANCE_TEMPERATURE) << 2500 << 7500 << 100 << 5000 << 3180 << 3100;
}

// The focus and colour-temperature labels show where the handle stands, on a step of the
// camera's range; the temperature's end labels are the camera's own ends.
void Camera5236PagesTest::focusAndTemperatureStandOnTheirSteps()
{
    QFETCH(uint32_t, control);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, stored);
    QFETCH(int, movedTo);
    QFETCH(int, written);
    const bool focus = control == V4L2_CID_FOCUS_ABSOLUTE;
    vexlen::ControlInfo info;
    info.id = control;
    info.name = focus ? "Focus, Absolute" : "White Balance Temperature";
    info.minimum = minimum;
    info.maximum = maximum;
    info.step = step;
    // The default differs from the stored value in each row, so a slider that showed the default
    // would be noticed.
    info.defaultValue = minimum;
    info.type = V4L2_CTRL_TYPE_INTEGER;
    // The range has to be in the emulator before the page is built, because the page takes the
    // slider's ends and step from the camera.
    m_bed->node().addControl(info, stored);
    // The automatic mode is switched off in the configuration, since the slider is to be usable
    // from the start.
    m_bed->device->writeConfigFile(focus ? "autoFocus" : "autoWhiteBalance", "0");
    m_bed->device->writeConfigFile(focus ? "focusValue" : "whiteBalance", std::to_string(stored));
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    m_bed->node().clearLog();
    HXSlider* slider = focus ? page.FocusSlider() : page.findChild<HXSlider*>("WhiteBalanceSlider");
    QLabel* label = focus ? page.findChild<QLabel*>("FocusValue") : page.TemperatureValue();
    const QString unit = focus ? QString() : QString("k");
    QVERIFY(slider->isEnabled());
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), stored);
    QCOMPARE(label->text(), QString::number(stored) + unit);
    if (!focus) {
        QStringList ends;
        for (QLabel* end : page.TemperatureRangeLabels())
            ends << end->text();
        QCOMPARE(ends, (QStringList{QString("%1k").arg(minimum), QString("%1k").arg(maximum)}));
    }
    slider->setValue(movedTo);
    // The timer cannot fire without an event loop, so attaching the spy after the move loses
    // nothing.
    QSignalSpy tick(page.PendingTimer(), &QTimer::timeout);
    QVERIFY(tick.wait(kWaitMs));
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(m_bed->writes(control), (QList<int>{written}));
    // The handle itself moves to the step, so slider, label and camera agree and the camera does
    // not hold a value other than the one shown.
    QCOMPARE(slider->value(), written);
    QCOMPARE(label->text(), QString::number(written) + unit);
}

void Camera5236PagesTest::faceExposureNeedsFirmware212_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("shown");
    QTest::newRow("2.11") << "2.11" << false;
    QTest::newRow("2.12") << "2.12" << true;
}

void Camera5236PagesTest::faceExposureNeedsFirmware212()
{
    QFETCH(QString, firmware);
    QFETCH(bool, shown);
    m_bed->change([&](auto& s) {
        s.firmwareVersion = firmware.toStdString();
        s.faceExposure = true;
        s.faceExposureValue = 35;
    });
    m_bed->device->Close();
    QVERIFY(m_bed->Open());
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    // The page is not shown in this test, so isVisible would be false for everything in it.
    // isHidden tells whether the widget itself was hidden.
    QCOMPARE(!page.FaceExposureWidget()->isHidden(), shown);
    if (shown) {
        QVERIFY(page.FaceExposureRow()->IsChecked());
        // Level 35 is the zero of the face exposure, unlike the 30 of the normal one.
        QCOMPARE(page.findChild<QLabel*>("CompensationFaceValue")->text(), QString("0.00EV"));
    }
}

void Camera5236PagesTest::hdrPrompts_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("prompt"); // a word of the prompt; empty: none
    QTest::addColumn<bool>("hdr");
    QTest::newRow("4K, yes") << QSize(3840, 2160) << "YES" << "4K" << true;
    QTest::newRow("4K, no") << QSize(3840, 2160) << "NO" << "4K" << false;
    QTest::newRow("portrait, yes") << QSize(1080, 1920) << "YES" << "portrait" << true;
    QTest::newRow("portrait, no") << QSize(1080, 1920) << "NO" << "portrait" << false;
    QTest::newRow("1080P landscape asks nothing") << QSize(1920, 1080) << "" << "" << true;
}

// HDR and area metering exclude each other. Metering is therefore on at the start, and the test
// looks at both rows after the answer.
void Camera5236PagesTest::hdrPrompts()
{
    QFETCH(QSize, stored);
    QFETCH(QString, press);
    QFETCH(QString, prompt);
    QFETCH(bool, hdr);
    m_bed->device->setResolution(unsigned(stored.width()), unsigned(stored.height()));
    m_bed->change([](auto& s) { s.metering = true; s.meteringArea[2] = 640; s.meteringArea[3] = 360; });
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QVERIFY(page.AreaMeteringRow()->IsChecked());
    QSignalSpy hdrChanges(&page, &Camera5236ImageProcPage::s_HDRStateChange);
    firmwaretest::ModalAnswerer answerer;
    answerer.PressButton(press);
    page.HdrRow()->SetChecked(true);
    // The row is locked at once, before the question is answered, so a second toggle cannot come
    // in between.
    QVERIFY(!page.HdrRow()->isEnabled());
    // What marks the end depends on the answer: after a yes it is the signal of the new HDR state,
    // after a no the row falling back to off.
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Boxes().size() == (prompt.isEmpty() ? 0 : 1) &&
                                 (!hdr || hdrChanges.count() >= 1) && (hdr || !page.HdrRow()->IsChecked()),
                             kWaitMs);
    QVERIFY(Settle(*page.Commands()));
    if (!prompt.isEmpty())
        QVERIFY(answerer.Boxes().first().texts.join(' ').contains(prompt));
    QCOMPARE(m_bed->state().hdr, hdr);
    QCOMPARE(page.HdrRow()->IsChecked(), hdr);
    // Metering goes off exactly when HDR came on; after a no it stays as it was.
    QCOMPARE(page.AreaMeteringRow()->IsChecked(), !hdr);
    if (hdr)
        QCOMPARE(hdrChanges.last().at(0).toBool(), true);
    // The row is usable again two seconds after the toggle.
    QTRY_VERIFY_WITH_TIMEOUT(page.HdrRow()->isEnabled(), kWaitMs);
}

// Each row expects exactly one of the two signals. In portrait, switching HDR on asks for the
// change to landscape and must not ask for a restart besides.
void Camera5236PagesTest::hdrOnTurnsAPortraitStreamToLandscapeWithoutARestart_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("landscapeSwitches"); // screenSwitchChanged(false)
    QTest::addColumn<int>("restarts");          // startStreaming
    QTest::newRow("on in portrait") << QSize(1080, 1920) << true << 1 << 0;
    QTest::newRow("on in landscape") << QSize(1920, 1080) << true << 0 << 1;
    QTest::newRow("off in portrait") << QSize(1080, 1920) << false << 0 << 1;
}

void Camera5236PagesTest::hdrOnTurnsAPortraitStreamToLandscapeWithoutARestart()
{
    QFETCH(QSize, stored);
    QFETCH(bool, on);
    QFETCH(int, landscapeSwitches);
    QFETCH(int, restarts);
    m_bed->device->setResolution(unsigned(stored.width()), unsigned(stored.height()));
    Camera5236SettingView settings(m_bed->device, nullptr);
    QVERIFY(Settle(*settings.ImagePage()->Commands()));
    QSignalSpy switches(&settings, &Camera5236SettingView::screenSwitchChanged);
    QSignalSpy starts(&settings, &Camera5236SettingView::startStreaming);
    // The image page's signal is emitted directly, so only the settings view's reaction is tested,
    // without the prompt and the camera.
    emit settings.ImagePage()->s_HDRStateChange(on);
    QVERIFY(Settle(*settings.ImagePage()->Commands()));
    QCOMPARE(switches.count(), landscapeSwitches);
    for (const QList<QVariant>& emitted : switches)
        QCOMPARE(emitted.at(0).toBool(), false);
    QCOMPARE(starts.count(), restarts);
}

void Camera5236PagesTest::areaMeteringSwitchesHdrOff()
{
    m_bed->change([](auto& s) { s.hdr = true; });
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    QVERIFY(page.HdrRow()->IsChecked());
    QSignalSpy metering(&page, &Camera5236ImageProcPage::s_areaMeteringEnabledChange);
    QSignalSpy hdrChanges(&page, &Camera5236ImageProcPage::s_HDRStateChange);
    // The other direction of the exclusion tested in hdrPrompts: here metering is switched on and
    // HDR has to give way, without a question.
    page.AreaMeteringRow()->SetChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(!hdrChanges.isEmpty(), kWaitMs);
    QVERIFY(Settle(*page.Commands()));
    // One signal only: switching HDR off in response must not report the metering change again.
    QCOMPARE(metering.count(), 1);
    QCOMPARE(hdrChanges.last().at(0).toBool(), false);
    QVERIFY(!page.HdrRow()->IsChecked());
    QVERIFY(!m_bed->state().hdr);
}

void Camera5236PagesTest::resetEndsInTheDefaults()
{
    // The values are set away from the defaults, so the checks after the reset cannot pass by
    // chance.
    m_bed->change([](auto& s) {
        s.hdr = true;
        s.firmwareVersion = "2.12";
        s.faceExposure = true;
        s.faceExposureValue = 60;
        s.autoExposure = false;
        s.autoExposureValue = 50;
    });
    m_bed->device->Close();
    QVERIFY(m_bed->Open());
    Camera5236ImageProcPage page(m_bed->device);
    QVERIFY(Settle(*page.Commands()));
    page.GrayHistogramRow()->SetChecked(true);
    // Leaves a change waiting in the timer when the reset comes. If it were not discarded, the
    // timer would later write the 3 over the default.
    page.Sliders().at(0)->setValue(3);
    QVERIFY(page.PendingTimer()->isActive());
    page.ResetButton()->click();
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(page.PendingControls(), 0u);
    QVERIFY(!page.PendingTimer()->isActive());
    QVERIFY(page.AutoExposureRow()->IsChecked());
    QCOMPARE(page.findChild<QLabel*>("CompensationValue")->text(), QString("0.00EV"));
    QVERIFY(!page.FaceExposureRow()->IsChecked());
    QVERIFY(page.FaceFocusRow()->IsChecked());
    QVERIFY(page.AutoFocusRow()->IsChecked());
    QCOMPARE(page.FocusSlider()->value(), 128);
    // 50 on the 0..100 controls, the middle of the emulator's brightness (-64..64); each label
    // shows its slider's value.
    QStringList values, labels;
    for (HXSlider* slider : page.Sliders())
        values << QString::number(slider->value());
    for (QLabel* label : page.ValueLabels())
        labels << label->text();
    // The first slider ends at 0 because its range runs from -64 to 64; the others show their 50
    // unchanged.
    QCOMPARE(values, (QStringList{"0", "50", "50", "50"}));
    QCOMPARE(labels, values);
    QVERIFY(page.AutoWhiteBalanceRow()->IsChecked());
    QVERIFY(!page.SimpleWhiteBalanceWidget()->isHidden());
    QVERIFY(page.AdvancedWhiteBalanceWidget()->isHidden());
    QVERIFY(!page.HdrRow()->IsChecked());
    QVERIFY(!page.AreaMeteringRow()->IsChecked());
    QVERIFY(!page.GrayHistogramRow()->IsChecked());
    const auto state = m_bed->state();
    QVERIFY(!state.hdr);
    QVERIFY(state.autoExposure);
    QVERIFY(!state.faceExposure);
    QVERIFY(state.aiFocus);
    QVERIFY(!m_bed->device->getGrayHistogramState());
    // The last write is what counts, since others may have gone before it. It matches the position
    // of the focus slider.
    QCOMPARE(m_bed->writes(V4L2_CID_FOCUS_ABSOLUTE).last(), 128);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included at the end,
// where the class is already known.
HX_QTEST_MAIN(Camera5236PagesTest)
#include "Camera5236PagesTest.moc"
