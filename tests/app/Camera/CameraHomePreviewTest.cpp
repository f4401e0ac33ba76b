#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/UVCCtrlBase.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/EventModels.h"

#include "CameraHomeTestSupport.h"

#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <mutex>
#include <thread>

namespace {

QStringList g_log;
std::mutex g_logMutex;

void CaptureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.append(text);
}

int logCount(const QString& text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    return int(g_log.count(text));
}

// The fastest the checks run here; "within one tick" is a count of checks, not a time.
constexpr int kTickMs = 10;
// The stop wait when a test proves that the worker's report, not the wait, ends a stop.
constexpr int kLongStopWaitMs = 600000;

} // namespace

// The camera home's preview pane and camera list watcher over the real camera-settings worker:
// emulated cameras behind the video-system fake, previews from FFmpeg's test source, the
// catalogue's own refresh, the main window's services recorded.
class CameraHomePreviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paneGeometry_data();
    void paneGeometry();
    void thePaneTellsTheWorkerItsPictureSize();
    void pluggingTheSelectedCameraStartsItsPreviewWithinOneTick();
    void unpluggingStopsThePreviewAndLeavesForDeviceSelection();
    void anAnnouncedRemovalOfTheModelLeavesWithoutWaitingForATick();
    void anotherCameraOfTheModelTakesOverWithoutWaitingOnTheGuiThread();
    void aTickLeavesTheCameraAlone_data();
    void aTickLeavesTheCameraAlone();
    void aChangedDeviceListIsClearedAndChecked();
    void restartCameraStartsAgainOnceThePreviewEnded();
    void withoutAReportTheStopWaitEndsTheSwitch();
    void theProcessWideGuidesDecideWhetherTheTimerRuns();

private:
    void makePane();
    int checks() const { return m_checks; }
    // The check tick after which the first preview start was asked for; -1 before.
    int startTick() const { return m_startTick; }
    // Runs one check tick and waits until the worker answered any start it asked for.
    void tick() { m_pane->watcher()->checkDeviceList(); }
    bool online(enum_deviceInf type) { return multiDevInf::GetInstance()->isOnline(type); }

    hxtest::FakeMainWindowServices m_mainWindow;
    std::unique_ptr<camhome::Cameras> m_cameras;
    camhome::PreviewSource m_source;
    std::unique_ptr<QCameraSettingSyn> m_worker;
    std::unique_ptr<camhome::Answers> m_answers;
    std::unique_ptr<HXHomeCaptureView> m_pane;
    int m_checks = 0;
    int m_startTick = -1;
};

void CameraHomePreviewTest::initTestCase()
{
    m_mainWindow.install();
}

void CameraHomePreviewTest::init()
{
    m_cameras = std::make_unique<camhome::Cameras>();
    m_worker = std::make_unique<QCameraSettingSyn>([this] {
        CaptureKit::Options options;
        options.source = m_source.resolver();
        return std::make_unique<CaptureKit>(options);
    });
    m_answers = std::make_unique<camhome::Answers>(m_worker.get());
    m_mainWindow.answerInMainFrame(true);
    m_mainWindow.answerCameraCheckEnabled(true);
    m_mainWindow.answerControlCenterShown(false);
    m_mainWindow.answerControlCenterHasDeviceView(false);
    m_mainWindow.answerDeviceConnectedChanged(false);
    m_mainWindow.answerSolutionPageShown(false);
    m_mainWindow.answerGuidePageShown(false);
    CUtility::GetInstance()->setUpdating(false);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    multiDevInf::GetInstance()->refreshOnlineDevices(false);
    makePane();
    m_mainWindow.clearCalls();
}

void CameraHomePreviewTest::cleanup()
{
    qInstallMessageHandler(nullptr);
    m_pane.reset();
    m_answers.reset();
    m_worker.reset();
    m_cameras.reset();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        g_log.clear();
    }
}

void CameraHomePreviewTest::makePane()
{
    m_pane.reset();
    m_pane = std::make_unique<HXHomeCaptureView>(nullptr, m_worker.get());
    m_pane->resize(640, 360);
    m_checks = 0;
    m_startTick = -1;
    // Connected after the watcher: each count comes once that tick's check has run.
    connect(m_pane->findChild<QTimer*>("CameraCheckTimer"), &QTimer::timeout, this, [this] {
        ++m_checks;
        if (m_startTick < 0 && m_mainWindow.count("startCameraPreview") > 0)
            m_startTick = m_checks;
    });
}

void CameraHomePreviewTest::paneGeometry_data()
{
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QRect>("picture");
    QTest::newRow("16:10 pane, 16:9 view") << QSize(1280, 800) << QSize(1920, 1080) << QRect(0, 40, 1280, 720);
    QTest::newRow("square pane, no view") << QSize(1000, 1000) << QSize(0, 0) << QRect(0, 219, 1000, 562);
    QTest::newRow("a view below 1 by 1") << QSize(1000, 1000) << QSize(1280, 0) << QRect(0, 219, 1000, 562);
    QTest::newRow("wide pane: full height, centred") << QSize(1920, 800) << QSize(1920, 1080)
                                                   << QRect(249, 0, 1422, 800);
    QTest::newRow("odd halves truncate") << QSize(1001, 500) << QSize(640, 480) << QRect(167, 0, 666, 500);
    QTest::newRow("same ratio") << QSize(640, 480) << QSize(1280, 960) << QRect(0, 0, 640, 480);
    QTest::newRow("portrait camera") << QSize(1280, 720) << QSize(1080, 1920) << QRect(438, 0, 405, 720);
}

void CameraHomePreviewTest::paneGeometry()
{
    QFETCH(QSize, pane);
    QFETCH(QSize, view);
    QFETCH(QRect, picture);
    QCOMPARE(HXHomeCaptureView::PictureGeometry(pane, view), picture);
    // The pane itself, in either order of resize and view size.
    m_pane->resize(pane);
    m_pane->setViewSize(view.width(), view.height());
    QCOMPARE(m_pane->pictureLabel()->geometry(), picture);
    m_pane->setViewSize(1, 1);
    m_pane->setViewSize(view.width(), view.height());
    m_pane->resize(pane + QSize(2, 2));
    m_pane->resize(pane);
    QCOMPARE(m_pane->pictureLabel()->geometry(), picture);
}

void CameraHomePreviewTest::thePaneTellsTheWorkerItsPictureSize()
{
    m_pane->setViewSize(1920, 1080);
    m_pane->resize(1280, 800);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    QCOMPARE(m_worker->controller()->pixSize(), QSize(1280, 720));
    m_pane->resize(1000, 1000);
    QCOMPARE(m_worker->controller()->pixSize(), QSize(1000, 562));
    // The label is black behind the picture, and a null frame clears the picture.
    QCOMPARE(m_pane->pictureLabel()->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::black));
    QVERIFY(m_pane->pictureLabel()->autoFillBackground());
    QImage frame(32, 18, QImage::Format_RGB888);
    frame.fill(Qt::red);
    m_pane->slot_setImage(frame);
    QCOMPARE(m_pane->pictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(32, 18));
    m_pane->slot_setImage(QImage());
    QVERIFY(m_pane->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void CameraHomePreviewTest::pluggingTheSelectedCameraStartsItsPreviewWithinOneTick()
{
    // Nothing attached: a tick finds nothing, says so, and leaves for the device selection.
    qInstallMessageHandler(CaptureLog);
    tick();
    QCOMPARE(logCount("checkDeviceList deviceDisconnect"), 1);
    QCOMPARE(m_mainWindow.argsOf("setGlobalPage"), QList<QVariantList>{QVariantList{0}});
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_NONE);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    m_mainWindow.clearCalls();

    hxemu::CameraEmulator& camera = m_cameras->plug(0x5230);
    m_pane->resize(640, 360);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    m_pane->watcher()->setCheckInterval(kTickMs);
    m_pane->watcher()->startTimer();
    // The first check after the plug asks for the preview (later ones may ask again while the
    // worker still sets the camera up; it ignores those).
    QTRY_VERIFY_WITH_TIMEOUT(startTick() > 0, 20000);
    QCOMPARE(startTick(), 1);
    QCOMPARE(m_pane->watcher()->currentCameraName(), camhome::Cameras::deviceName(camera));
    QCOMPARE(CUtility::GetInstance()->cameraName(), camhome::Cameras::deviceName(camera));
    // The title bar is locked for the start, and unlocked by the first check that sees it run.
    const QList<QVariantList> locks = m_mainWindow.argsOf("setTitleBarCtrlEnabled");
    QCOMPARE(locks.value(0), QVariantList{false});
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    QTRY_COMPARE(m_answers->startResults, QList<int>{2002});
    QTRY_VERIFY(m_mainWindow.argsOf("setTitleBarCtrlEnabled").contains(QVariantList{true}));
    // Frames reach the pane at its picture's size.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->pictureLabel()->pixmap(Qt::ReturnByValue).isNull(), 20000);
    QCOMPARE(m_pane->pictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(640, 360));
    // Later ticks leave the running preview alone.
    const int setups = m_answers->setupReady;
    const int starts = m_mainWindow.count("startCameraPreview");
    const int ticksNow = checks();
    QTRY_VERIFY(checks() > ticksNow + 3);
    QCOMPARE(m_answers->setupReady, setups);
    QCOMPARE(m_answers->setupReady, 1);
    QCOMPARE(m_mainWindow.count("startCameraPreview"), starts);
}

void CameraHomePreviewTest::unpluggingStopsThePreviewAndLeavesForDeviceSelection()
{
    hxemu::CameraEmulator& camera = m_cameras->plug(0x5230);
    tick();
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    m_mainWindow.clearCalls();

    qInstallMessageHandler(CaptureLog);
    QSignalSpy gone(m_pane->watcher(), &QtCamera::deviceDisconnect);
    camera.unplugFrom(m_cameras->system());
    m_pane->watcher()->setStopWait(kLongStopWaitMs);
    tick();
    QVERIFY(m_pane->watcher()->isWaitingForStop());
    QTRY_VERIFY_WITH_TIMEOUT(!m_worker->IsStart(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->watcher()->isWaitingForStop(), 20000);
    QCOMPARE(logCount("checkDeviceList deviceDisconnect "), 1);
    // Those that hold something of the camera (the window's open offer) hear that it went.
    QCOMPARE(gone.count(), 1);
    QVERIFY(m_pane->watcher()->currentCameraName().isEmpty());
    // The model is gone: back to the device selection, no model selected.
    QCOMPARE(m_mainWindow.argsOf("setGlobalPage"), QList<QVariantList>{QVariantList{0}});
    QCOMPARE(m_mainWindow.count("updateDeviceButtons"), 1);
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_NONE);
    QCOMPARE(m_mainWindow.argsOf("setTitleBarCtrlEnabled").last(), QVariantList{true});
    // Not in full screen: the window's mode is left alone.
    QCOMPARE(m_mainWindow.count("setFullScreen"), 0);
    // Once the window has left the camera frame the checks stop short of it.
    m_mainWindow.answerInMainFrame(false);
    m_mainWindow.clearCalls();
    tick();
    QCOMPARE(m_mainWindow.count("setGlobalPage"), 0);
    QCOMPARE(m_mainWindow.count("startCameraPreview"), 0);
}

void CameraHomePreviewTest::anAnnouncedRemovalOfTheModelLeavesWithoutWaitingForATick()
{
    hxemu::CameraEmulator& camera = m_cameras->plug(0x5230);
    tick();
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    // The checks run, but none comes within the test: only the announcement can find the camera gone.
    m_pane->watcher()->setCheckInterval(kLongStopWaitMs);
    m_pane->watcher()->startTimer();
    m_mainWindow.clearCalls();

    camera.unplugFrom(m_cameras->system());
    // As the device manager reports, on a thread of its own: an arrival of the model and another
    // model's removal (neither asks for a check), then the removal of the selected model.
    std::thread manager([] {
        const struct {
            bool detected;
            const char* productCode;
        } reports[] = {{true, "A5230"}, {false, "A6154"}, {false, "a5230"}};
        for (const auto& report : reports) {
            EventModels::DeviceDetectedEvent event;
            event.Detected = report.detected;
            event.ProductCode = report.productCode;
            EventBus::Global().Publish(event);
        }
    });
    manager.join();
    QTRY_COMPARE_WITH_TIMEOUT(m_mainWindow.argsOf("setGlobalPage"), QList<QVariantList>{QVariantList{0}}, 20000);
    QVERIFY(!m_worker->IsStart());
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_NONE);
    QCOMPARE(m_checks, 0);
    QCOMPARE(m_mainWindow.count("hasDeviceConnectedChanged"), 1);
}

void CameraHomePreviewTest::anotherCameraOfTheModelTakesOverWithoutWaitingOnTheGuiThread()
{
    hxemu::CameraEmulator& first = m_cameras->plug(0x5230, 0);
    tick();
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    hxemu::CameraEmulator& second = m_cameras->plug(0x5230, 1);
    tick();
    QCOMPARE(m_pane->watcher()->currentCameraName(), camhome::Cameras::deviceName(first));

    first.unplugFrom(m_cameras->system());
    m_pane->watcher()->setStopWait(kLongStopWaitMs);
    bool eventLoopRan = false;
    QTimer::singleShot(0, this, [&] { eventLoopRan = true; });
    tick();
    // The tick returned at once: the switch waits for the worker's report in the event loop.
    QVERIFY(m_pane->watcher()->isWaitingForStop());
    QVERIFY(!eventLoopRan);
    QTRY_VERIFY(eventLoopRan);
    // Only the report can end this wait.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->watcher()->isWaitingForStop(), 20000);
    QVERIFY(!m_worker->IsStart());
    QVERIFY(m_pane->watcher()->currentCameraName().isEmpty());
    // The model is still there: the camera home stays, and the next tick starts the other camera.
    QCOMPARE(m_mainWindow.count("setGlobalPage"), 0);
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_5230);
    tick();
    QCOMPARE(m_pane->watcher()->currentCameraName(), camhome::Cameras::deviceName(second));
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    QTRY_COMPARE(m_answers->setupReady, 2);
}

void CameraHomePreviewTest::aTickLeavesTheCameraAlone_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("refreshes");
    QTest::newRow("a firmware update runs") << "updating" << true;
    QTest::newRow("camera checks are off") << "checksOff" << true;
    QTest::newRow("another page is in front") << "notInMainFrame" << true;
    QTest::newRow("a solutions page is in front") << "solutions" << true;
    QTest::newRow("the control centre shows a device page") << "devicePage" << false;
}

void CameraHomePreviewTest::aTickLeavesTheCameraAlone()
{
    QFETCH(QString, condition);
    QFETCH(bool, refreshes);
    if (condition == "updating")
        CUtility::GetInstance()->setUpdating(true);
    if (condition == "checksOff")
        m_mainWindow.answerCameraCheckEnabled(false);
    if (condition == "notInMainFrame")
        m_mainWindow.answerInMainFrame(false);
    if (condition == "solutions")
        m_mainWindow.answerSolutionPageShown(true);
    if (condition == "devicePage") {
        m_mainWindow.answerControlCenterShown(true);
        m_mainWindow.answerControlCenterHasDeviceView(true);
    }
    QVERIFY(!online(DEVICE_5230));
    m_cameras->plug(0x5230);
    tick();
    QCOMPARE(online(DEVICE_5230), refreshes);
    QCOMPARE(m_mainWindow.count("startCameraPreview"), 0);
    QVERIFY(m_pane->watcher()->currentCameraName().isEmpty());
    // The camera unplugged again leaves the camera home in place.
    m_cameras.reset();
    m_cameras = std::make_unique<camhome::Cameras>();
    tick();
    QCOMPARE(m_mainWindow.count("setGlobalPage"), 0);
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_5230);
    CUtility::GetInstance()->setUpdating(false);
}

void CameraHomePreviewTest::aChangedDeviceListIsClearedAndChecked()
{
    m_mainWindow.answerInMainFrame(false);
    m_mainWindow.answerControlCenterShown(true);
    m_mainWindow.answerControlCenterHasDeviceView(true);
    m_mainWindow.answerDeviceConnectedChanged(true);
    m_cameras->plug(0x5230);
    tick();
    QCOMPARE(m_mainWindow.argsOf("setDeviceConnectedChanged"), QList<QVariantList>{QVariantList{false}});
    QVERIFY(!m_mainWindow.hasDeviceConnectedChanged());
    QVERIFY(online(DEVICE_5230));
    // The control centre is in front, so nothing starts; the next tick changes nothing at all.
    QCOMPARE(m_mainWindow.count("startCameraPreview"), 0);
    m_mainWindow.clearCalls();
    tick();
    QCOMPARE(m_mainWindow.count("setDeviceConnectedChanged"), 0);
    QCOMPARE(m_mainWindow.count("isCameraCheckEnabled"), 0);
}

void CameraHomePreviewTest::restartCameraStartsAgainOnceThePreviewEnded()
{
    m_cameras->plug(0x5230);
    tick();
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    m_pane->watcher()->setResolutionAndFPS(1280, 720, 29.97);
    QTRY_COMPARE_WITH_TIMEOUT(m_answers->setupReady, 2, 20000);
    QCOMPARE(m_source.requests().back().fps, 30);

    m_pane->watcher()->setStopWait(kLongStopWaitMs);
    m_pane->watcher()->restartCamera();
    QVERIFY(m_pane->watcher()->isWaitingForStop());
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->watcher()->isWaitingForStop(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_answers->setupReady, 3, 20000);
    QVERIFY(m_worker->IsStart());
    QCOMPARE(m_mainWindow.count("startCameraPreview"), 2);
    const camhome::SetupRequest last = m_source.requests().back();
    QCOMPARE(last.width, 1280);
    QCOMPARE(last.height, 720);
}

void CameraHomePreviewTest::withoutAReportTheStopWaitEndsTheSwitch()
{
    m_cameras->plug(0x5230);
    tick();
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    m_pane->watcher()->setStopWait(kLongStopWaitMs);
    // The worker's end reports are lost: only the wait ends the stop.
    QVERIFY(QObject::disconnect(m_worker.get(), &QCameraSettingSyn::s_previewEnded, m_pane->watcher(), nullptr));
    m_pane->watcher()->restartCamera();
    QVERIFY(m_pane->watcher()->isWaitingForStop());
    QTRY_VERIFY_WITH_TIMEOUT(!m_worker->IsStart(), 20000);
    QVERIFY(m_pane->watcher()->isWaitingForStop());
    auto* wait = m_pane->findChild<QTimer*>("StopWaitTimer");
    QVERIFY(wait && wait->isActive());
    QVERIFY(QMetaObject::invokeMethod(wait, "timeout"));
    QVERIFY(!m_pane->watcher()->isWaitingForStop());
    QTRY_VERIFY_WITH_TIMEOUT(m_worker->IsStart(), 20000);
    QCOMPARE(m_mainWindow.count("startCameraPreview"), 2);
}

void CameraHomePreviewTest::theProcessWideGuidesDecideWhetherTheTimerRuns()
{
    auto* timer = m_pane->findChild<QTimer*>("CameraCheckTimer");
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 2000);
    // A first run shows its connection guides: the guide flow starts the checks later.
    QVERIFY(!timer->isActive());
    m_pane->watcher()->startTimer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
}

HX_QTEST_MAIN(CameraHomePreviewTest)
#include "CameraHomePreviewTest.moc"
