/*
 * Drives the camera worker from the test's thread and checks what comes back. Requests go through
 * the worker to its own thread, which sets up the capture kit and runs the preview; answers return
 * as queued signals, so they arrive only while the test's event loop runs. Tests therefore wait
 * with QTRY checks, or first make a round trip that shows the earlier requests have been handled.
 * Emulated cameras record the control writes, and the preview source records each set-up. A
 * worker, its answers and the cameras are new for each test, while the preview source, the
 * captured log and the device type outlive a test.
 */
#include "Camera/QCameraSettingSyn.h"
#include "Camera/UVCCtrlBase.h"
#include "Camera/WbFocusWriter.h"
#include "Camera/multiDevInf.h"
#include "Common/HandOff.h"

#include "CameraHomeTestSupport.h"
#include "CameraTestSupport.h"

#include <hxemu/FakeHidBus.h>
#include <hxemu/Hid5110Emulator.h>

#include "hxtest/QtTestMain.h"
#include "hxtest/UMockdevBed.h"

#include <QtTest>

#include <linux/videodev2.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

// Lines add up over the whole program and are not cleared between tests, so a text counted in one
// test must not be captured in another.
QStringList g_log;
std::mutex g_logMutex;

// Runs on whichever thread logs, the worker's included, hence the lock.
void CaptureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.append(text);
}

int logCount(const QString& text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    // Counts entries equal to the whole text; a line that merely contains it does not count.
    return int(g_log.count(text));
}

// The real kit, counting the pictures the preview loop takes, or refusing with an exception.
class ObservedKit : public CaptureKit {
public:
    // The counter belongs to the test and must outlive the kit.
    ObservedKit(Options options, std::atomic<int>* taken, bool throwing)
        : CaptureKit(std::move(options)), m_taken(taken), m_throwing(throwing)
    {
    }
    bool setupDevice(int index, int width, int height) override
    {
        // Thrown before the real set-up is reached, so the preview source sees no request from it.
        if (m_throwing)
            throw std::runtime_error("set-up failed");
        return CaptureKit::setupDevice(index, width, height);
    }
    QImage takeFrame(int index, const QSize& target) override
    {
        // Counts the call itself, whether or not a picture comes back, so a test can tell that the
        // loop is running even when no frame is delivered.
        ++*m_taken;
        return CaptureKit::takeFrame(index, target);
    }

private:
    std::atomic<int>* m_taken;
    bool m_throwing;
};

// The values written to one control, in order and with repeats kept, so tests can check both the
// sequence and that nothing extra was written.
std::vector<int32_t> writesOf(const hxemu::CameraEmulator& camera, uint32_t id)
{
    std::vector<int32_t> values;
    for (const auto& write : camera.node()->controlWrites())
        if (write.first == id)
            values.push_back(write.second);
    return values;
}

} // namespace

// The camera-settings worker and its preview loop over the real capture kit: emulated cameras
// behind the video-system fake, previews from FFmpeg's test source or a recorded clip, and the
// 5110 speakerphone's HID side behind a umockdev tree and a fake HID bus.
class CameraWorkerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewStartsStopsAndStartsAgain();
    void framesComeAtPaneSizeOnlyOnceItIsKnown();
    void startFailuresAreReportedFromTheEleventh();
    void aSetupThatThrowsReports2000();
    void anUnknownCameraLeavesTheWorkerIdle();
    void captureSizeAndRatePerModel_data();
    void captureSizeAndRatePerModel();
    void panTiltAndRanges();
    void panAndTiltWithoutACameraAreZero();
    void theProcessWideWorkerIsMadeOnceAndJoinedAtShutdown();
    void whiteBalanceAndFocusWritesFollowTheSwitch();
    void theWriterCoalescesToTheLastValue();
    void nestedWaitsEachEndOnTheirOwnAnswer();
    void aRecordedClipPreviewsWithItsOwnColours();
    void speakerphoneHidRequests();
    void speakerphoneHidRequestsWithoutASpeakerphone();
    // Quitting ends every later wait at once: this runs last.
    void aWaitEndsWhenTheApplicationQuits();

private:
    void makeWorker(bool throwing = false);
    void start(int productId, int catalogueType);
    // A queued round trip through the worker's thread: everything asked before it has run.
    void roundTrip() { m_worker->getTilInf(); }

    // Destruction runs from the bottom up: the answers go first, then the worker, while the
    // counter, the source and the cameras that the worker uses still exist.
    std::unique_ptr<camhome::Cameras> m_cameras;
    // Points into m_cameras, and is null until a test or start() plugs a camera.
    hxemu::CameraEmulator* m_camera = nullptr;
    camhome::PreviewSource m_source;
    // Atomic because the preview counts up while the test's thread reads.
    std::atomic<int> m_taken{0};
    std::unique_ptr<QCameraSettingSyn> m_worker;
    std::unique_ptr<camhome::Answers> m_answers;
};

// QtTest calls this before each test function. The source lives on from test to test and its
// request list is not cleared here, so tests look at the last request or compare with a count
// taken earlier.
void CameraWorkerTest::init()
{
    m_cameras = std::make_unique<camhome::Cameras>();
    m_source.setBroken(false);
    m_source.setClip(std::string());
    m_taken = 0;
    makeWorker();
}

void CameraWorkerTest::cleanup()
{
    // A test that failed between installing the handler and removing it would otherwise leave it
    // in place for the next one.
    qInstallMessageHandler(nullptr);
    m_answers.reset();
    m_worker.reset();
    m_cameras.reset();
    m_camera = nullptr;
    // The device type is held by a process-wide object and would carry over into the next test.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
}

void CameraWorkerTest::makeWorker(bool throwing)
{
    // Also called in the middle of a test to replace the worker made by init(); the old answers go
    // before the worker they listen to.
    m_answers.reset();
    m_worker.reset();
    m_worker = std::make_unique<QCameraSettingSyn>([this, throwing] {
        CaptureKit::Options options;
        options.source = m_source.resolver();
        return std::make_unique<ObservedKit>(options, &m_taken, throwing);
    });
    // The HID requests try several times with a pause between; one millisecond keeps the failing
    // case quick.
    m_worker->setHidRetryPauseMs(1);
    m_answers = std::make_unique<camhome::Answers>(m_worker.get());
}

// Starts a preview and returns once its success, 2002, has arrived. The camera is plugged on the
// first call only; later calls in the same test use that one again, whatever productId says.
void CameraWorkerTest::start(int productId, int catalogueType)
{
    if (!m_camera)
        m_camera = &m_cameras->plug(productId);
    multiDevInf::GetInstance()->setDeviceType(catalogueType);
    // Taken before the request, so that exactly one new answer is waited for and earlier ones do
    // not satisfy the check.
    const int before = m_answers->startResults.size();
    m_worker->startObtain(camhome::Cameras::deviceName(*m_camera), QString(), 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_answers->startResults.size(), before + 1, 20000);
    QCOMPARE(m_answers->startResults.last(), 2002);
    QVERIFY(m_worker->IsStart());
}

void CameraWorkerTest::previewStartsStopsAndStartsAgain()
{
    // Without a pane size no frames are delivered, and the wait for frames below would time out.
    m_worker->setPixSize(QSize(320, 180));
    start(0x5230, DEVICE_5230);
    QCOMPARE(m_answers->setupReady, 1);
    QTRY_VERIFY(m_answers->frameCount > 3);

    QCOMPARE(m_answers->previewEnded, 0);
    emit m_worker->s_stopVideo(true);
    QTRY_VERIFY(!m_worker->IsStart());
    // The end of the preview is reported once.
    QTRY_COMPARE(m_answers->previewEnded, 1);
    roundTrip();
    // Once the end has been reported the count must stand still: the second round trip and the
    // event processing give a late frame the chance to arrive and be noticed.
    const int frames = m_answers->frameCount;
    roundTrip();
    QCoreApplication::processEvents();
    QCOMPARE(m_answers->frameCount, frames);

    start(0x5230, DEVICE_5230);
    QCOMPARE(m_answers->setupReady, 2);
    QTRY_VERIFY(m_answers->frameCount > frames + 3);
    // A second start while one runs changes nothing.
    qInstallMessageHandler(CaptureLog);
    m_worker->startObtain(camhome::Cameras::deviceName(*m_camera), QString(), 0, 0);
    roundTrip();
    qInstallMessageHandler(nullptr);
    // One logged line shows that the request reached the worker and was turned away; the list of
    // results below stays at two.
    QCOMPARE(logCount("slot_startObtain m_run is alread running....."), 1);
    QCOMPARE(m_answers->startResults, (QList<int>{2002, 2002}));

    // A new size while it runs: the camera is set up again.
    m_worker->setResolutionAndFPS(1280, 720, 15);
    QTRY_COMPARE(m_answers->setupReady, 3);
    QVERIFY(m_worker->IsStart());
    const camhome::SetupRequest last = m_source.requests().back();
    QCOMPARE(last.width, 1280);
    QCOMPARE(last.height, 720);
    QCOMPARE(last.fps, 15);
}

void CameraWorkerTest::framesComeAtPaneSizeOnlyOnceItIsKnown()
{
    start(0x5230, DEVICE_5230);
    // The loop has taken more than five pictures, yet none may reach the test while the pane size
    // is unknown.
    QTRY_VERIFY(m_taken > 5);
    roundTrip();
    QCoreApplication::processEvents();
    QCOMPARE(m_answers->frameCount, 0);

    // 16:9 pictures in a 4:3 pane, and in a pane wider than the picture.
    const QSize panes[][2] = {{QSize(640, 480), QSize(640, 360)}, {QSize(400, 100), QSize(177, 100)}};
    for (const auto& pane : panes) {
        m_worker->setPixSize(pane[0]);
        roundTrip();
        const int before = m_answers->frameCount;
        // Waits for three further frames, so that one still made for the previous pane is not
        // taken for the new size.
        QTRY_VERIFY(m_answers->frameCount > before + 2);
        QCOMPARE(m_answers->frames.last().size(), pane[1]);
        m_answers->frames.clear();
    }
    QCOMPARE(m_answers->frames.size(), 0);
    const int before = m_answers->frameCount;
    QTRY_VERIFY(m_answers->frameCount > before + 1);
    QCOMPARE(m_answers->frames.first().format(), QImage::Format_RGB888);
}

void CameraWorkerTest::startFailuresAreReportedFromTheEleventh()
{
    m_camera = &m_cameras->plug(0x5230);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    const QString name = camhome::Cameras::deviceName(*m_camera);
    m_source.setBroken(true);
    // Queues the attempts, lets the worker run them and compares all results since the test began,
    // so expected has to include the earlier ones.
    auto failAndCheck = [&](int attempts, const QList<int>& expected) {
        for (int i = 0; i < attempts; ++i)
            m_worker->startObtain(name, QString(), 0, 0);
        roundTrip();
        QTRY_COMPARE(m_answers->startResults, expected);
    };
    // Ten failures in a row stay silent; the eleventh reports 2001, and so does the one after it.
    failAndCheck(10, {});
    failAndCheck(1, {2001});
    failAndCheck(1, {2001, 2001});
    QVERIFY(!m_worker->IsStart());

    m_source.setBroken(false);
    start(0x5230, DEVICE_5230);
    emit m_worker->s_stopVideo(true);
    QTRY_VERIFY(!m_worker->IsStart());
    // A success starts the count again.
    m_source.setBroken(true);
    // Had the success not cleared the count, the first of these ten would already add a 2001.
    failAndCheck(10, {2001, 2001, 2002});
    failAndCheck(1, {2001, 2001, 2002, 2001});
}

void CameraWorkerTest::aSetupThatThrowsReports2000()
{
    // Replaces the worker from init() with one whose kit throws in each set-up.
    makeWorker(true);
    m_camera = &m_cameras->plug(0x5230);
    const QString name = camhome::Cameras::deviceName(*m_camera);
    // Eleven attempts give one report, so a set-up that throws is held back for ten failures like
    // one that returns false; only the code differs, 2000 instead of 2001.
    for (int i = 0; i < 11; ++i)
        m_worker->startObtain(name, QString(), 0, 0);
    roundTrip();
    QTRY_COMPARE(m_answers->startResults, QList<int>{2000});
    QVERIFY(!m_worker->IsStart());
}

void CameraWorkerTest::anUnknownCameraLeavesTheWorkerIdle()
{
    m_camera = &m_cameras->plug(0x5230);
    // The source keeps requests from earlier tests, so only the growth from here on tells
    // anything.
    const size_t setups = m_source.requests().size();
    qInstallMessageHandler(CaptureLog);
    // Twelve is more than the ten failures that stay silent. The empty result list thus shows that
    // a camera that is not found is no counted start failure.
    for (int i = 0; i < 12; ++i)
        m_worker->startObtain("/dev/video9#vid_4b5d&pid_5230&mi_00", QString(), 0, 0);
    roundTrip();
    qInstallMessageHandler(nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(logCount("SearchCameraByName failed"), 12);
    QVERIFY(m_answers->startResults.isEmpty());
    QVERIFY(!m_worker->IsStart());
    QCOMPARE(m_source.requests().size(), setups);
}

void CameraWorkerTest::captureSizeAndRatePerModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<int>("requestedFps");
    QTest::addColumn<QSize>("captured");
    QTest::addColumn<int>("capturedFps");
    // The limits work on size and rate separately. Types 1 and 14 bring 2560x1440 down to
    // 1920x1080 and keep the rate; types 2, 3 and 6 keep the size and set 30, which raises 25 as
    // well as lowering 60.
    QTest::newRow("5230 limited to 1080p") << 1 << QSize(3840, 2160) << 60 << QSize(1920, 1080) << 60;
    QTest::newRow("5230 at 1440p") << 1 << QSize(2560, 1440) << 30 << QSize(1920, 1080) << 30;
    QTest::newRow("5232 at 30 fps") << 2 << QSize(3840, 2160) << 60 << QSize(3840, 2160) << 30;
    QTest::newRow("5240 at 30 fps") << 3 << QSize(1920, 1080) << 60 << QSize(1920, 1080) << 30;
    QTest::newRow("5244 at 30 fps") << 6 << QSize(3840, 2160) << 25 << QSize(3840, 2160) << 30;
    QTest::newRow("another model at 1440p") << 14 << QSize(2560, 1440) << 25 << QSize(1920, 1080) << 25;
    QTest::newRow("another model below 1440p") << 14 << QSize(1280, 720) << 15 << QSize(1280, 720) << 15;
}

void CameraWorkerTest::captureSizeAndRatePerModel()
{
    QFETCH(int, type);
    QFETCH(QSize, requested);
    QFETCH(int, requestedFps);
    // The plugged camera is the same in each row; only the catalogue type changes, so it alone
    // decides the limits seen here.
    start(0x5230, type);
    m_worker->setResolutionAndFPS(requested.width(), requested.height(), requestedFps);
    // The start made the first set-up and the new size makes the second, whose request is the one
    // compared.
    QTRY_COMPARE(m_answers->setupReady, 2);
    const camhome::SetupRequest last = m_source.requests().back();
    QTEST(QSize(last.width, last.height), "captured");
    QTEST(last.fps, "capturedFps");
}

void CameraWorkerTest::panTiltAndRanges()
{
    start(0x5230, DEVICE_5230);
    m_worker->setPan(20);
    QCOMPARE(m_worker->getPanInf(), 20);
    m_worker->setTil(-40); // clamped to the camera's -30 degrees
    QCOMPARE(m_worker->getTilInf(), -30);
    m_worker->setPan(170);
    m_worker->changePanInf(true); // at the maximum it stays there
    QCOMPARE(m_worker->getPanInf(), 170);
    m_worker->changePanInf(false);
    QCOMPARE(m_worker->getPanInf(), 169);
    m_worker->changeTiltInf(true);
    QCOMPARE(m_worker->getTilInf(), -29);
    // V4L2 counts pan in arc seconds, 3600 to the degree: 20 degrees is 72000, 170 is 612000 and
    // 169 is 608400. The second 612000 is the step up at the maximum, which is still written
    // although the value stays.
    QCOMPARE(writesOf(*m_camera, V4L2_CID_PAN_ABSOLUTE), (std::vector<int32_t>{72000, 612000, 612000, 608400}));

    m_worker->getRangeProperty(PROPERTY_BRIGHTNESS, 0);
    m_worker->getRangeProperty(PROPERTY_AUTO_WHITE_BALANCE, 0);
    m_worker->getRangeProperty(PROPERTY_ZOOM, 0);
    // A property the worker gives no answer for: four requests go out and three ranges come back.
    m_worker->getRangeProperty(static_cast<enum_property>(12), 0);
    roundTrip();
    QTRY_COMPARE(m_answers->ranges.size(), 3);
    const RangeInf brightness = m_answers->ranges[0];
    QVERIFY(brightness.success);
    QCOMPARE(brightness.property, PROPERTY_BRIGHTNESS);
    QCOMPARE(QList<int>({brightness.minimum, brightness.maximum, brightness.step, brightness.value}),
             QList<int>({-64, 64, 1, 0}));
    QCOMPARE(m_answers->ranges[1].value, 1); // the flags: automatic
    QCOMPARE(m_answers->ranges[2].maximum, 500);

    m_worker->setProperty(PROPERTY_BRIGHTNESS, 12, 2);
    m_worker->setProperty(PROPERTY_ZOOM, 250, 2);
    roundTrip();
    // Brightness and zoom are written by the time the round trip ends, so no repeated check is
    // needed, unlike white balance and focus.
    QCOMPARE(writesOf(*m_camera, V4L2_CID_BRIGHTNESS), std::vector<int32_t>{12});
    QCOMPARE(writesOf(*m_camera, V4L2_CID_ZOOM_ABSOLUTE), std::vector<int32_t>{250});
}

void CameraWorkerTest::panAndTiltWithoutACameraAreZero()
{
    // No start has been made, so the getters must come back with zero instead of waiting for a
    // camera; the range request below gets no answer at all.
    QCOMPARE(m_worker->getPanInf(), 0);
    QCOMPARE(m_worker->getTilInf(), 0);
    QVERIFY(!m_worker->IsWheelMode());
    m_worker->getRangeProperty(PROPERTY_PAN, 0);
    roundTrip();
    QCoreApplication::processEvents();
    QVERIFY(m_answers->ranges.isEmpty());
}

void CameraWorkerTest::theProcessWideWorkerIsMadeOnceAndJoinedAtShutdown()
{
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    QCOMPARE(QCameraSettingSyn::GetInstance(), worker);
    QVERIFY(worker->thread() != QThread::currentThread());
    // The controller must live on the worker's thread, because queued calls run in the thread of
    // the object they are sent to.
    QVERIFY(worker->controller()->thread() == worker->thread());
    QCOMPARE(worker->getPanInf(), 0);
    QPointer<QThread> thread = worker->thread();
    QCameraSettingSyn::DestroyInstance();
    // A QPointer turns null when its object is deleted, so this shows that the thread object is
    // gone by the time DestroyInstance returns.
    QVERIFY(thread.isNull());
    // Asking again after the shutdown must make a new worker, which is then destroyed so that its
    // thread does not outlive the test.
    QVERIFY(QCameraSettingSyn::GetInstance());
    QCameraSettingSyn::DestroyInstance();
}

void CameraWorkerTest::whiteBalanceAndFocusWritesFollowTheSwitch()
{
    start(0x5230, DEVICE_5230);
    m_worker->setWbFocusEnabled(false);
    m_worker->setProperty(PROPERTY_WHITE_BALANCE, 4600, 2);
    m_worker->setProperty(PROPERTY_AUTO_FOCUS, 0, 2);
    roundTrip();
    // The round trip has passed, so the requests were handled and dropped, not merely still
    // waiting.
    QVERIFY(writesOf(*m_camera, V4L2_CID_WHITE_BALANCE_TEMPERATURE).empty());
    QVERIFY(writesOf(*m_camera, V4L2_CID_FOCUS_AUTO).empty());

    m_worker->setFocusAndWhiteBalanceEnabled(true);
    m_worker->setProperty(PROPERTY_WHITE_BALANCE, 4600, 2);
    m_worker->setProperty(PROPERTY_FOCUS, 300, 2);
    // These values are handed on to a separate writer and may reach the camera after the worker
    // has moved on, hence the repeated check. The whole list is compared, so a second write would
    // fail it.
    QTRY_COMPARE(writesOf(*m_camera, V4L2_CID_WHITE_BALANCE_TEMPERATURE), std::vector<int32_t>{4600});
    QTRY_COMPARE(writesOf(*m_camera, V4L2_CID_FOCUS_ABSOLUTE), std::vector<int32_t>{300});
    // Manual values switch the automatic modes off first.
    QCOMPARE(m_camera->node()->controlValue(V4L2_CID_AUTO_WHITE_BALANCE), 0);
    m_worker->setProperty(PROPERTY_AUTO_WHITE_BALANCE, 1, 0);
    roundTrip();
    QCOMPARE(m_camera->node()->controlValue(V4L2_CID_AUTO_WHITE_BALANCE), 1);
}

// Drives the writer alone, with a callback in place of the camera. The callback's result decides
// what happens to a value: true means written, false keeps it for a later try.
void CameraWorkerTest::theWriterCoalescesToTheLastValue()
{
    std::mutex mutex;
    std::vector<std::pair<WbFocusWriter::Kind, int>> written;
    std::atomic<bool> cameraThere{true};
    std::atomic<int> attempts{0};
    {
        WbFocusWriter writer([&](WbFocusWriter::Kind kind, int value) {
            ++attempts;
            if (!cameraThere)
                return false;
            std::lock_guard<std::mutex> lock(mutex);
            written.emplace_back(kind, value);
            return true;
        });
        auto writes = [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return written;
        };
        using Kind = WbFocusWriter::Kind;
        // Set before the camera is ready, so nothing may go out yet. Of the three white-balance
        // and two focus values only the last of each is written, 4600 and then 200.
        for (int value : {4000, 4300, 4600})
            writer.setPending(Kind::WhiteBalance, value);
        for (int value : {10, 200})
            writer.setPending(Kind::Focus, value);
        writer.setCameraReady(true);
        QTRY_COMPARE(writes().size(), size_t(2));
        QCOMPARE(writes()[0], std::make_pair(Kind::WhiteBalance, 4600));
        QCOMPARE(writes()[1], std::make_pair(Kind::Focus, 200));

        // A camera that went away keeps the value for the next one.
        cameraThere = false;
        writer.setPending(Kind::WhiteBalance, 5000);
        // Two attempts succeeded above; the third is the refused 5000, which must not show up
        // among the writes.
        QTRY_COMPARE(attempts.load(), 3);
        QCOMPARE(writes().size(), size_t(2));
        cameraThere = true;
        // Reporting the camera ready again is what makes the writer retry the kept value; no new
        // setPending is needed.
        writer.setCameraReady(true);
        QTRY_COMPARE(writes().size(), size_t(3));
        QCOMPARE(writes()[2], std::make_pair(Kind::WhiteBalance, 5000));
    }
    // The writer is gone at this point, so the list is read without the lock, and its end must not
    // have added a write.
    QCOMPARE(written.size(), size_t(3));
}

void CameraWorkerTest::nestedWaitsEachEndOnTheirOwnAnswer()
{
    start(0x5230, DEVICE_5230);
    // Pan, tilt and the wheel flag get different expected values, so an answer handed to the wrong
    // wait would show.
    m_worker->setPan(20);
    m_worker->setTil(-10);
    int innerPan = 0;
    int innerTilt = 0;
    // Starts as the opposite of the expected answer, so an inner call that never ran cannot pass.
    bool innerWheel = true;
    // While the outer wait runs, a GUI event asks twice more.
    QTimer::singleShot(0, this, [&] {
        innerTilt = m_worker->getTilInf();
        innerPan = m_worker->getPanInf();
        innerWheel = m_worker->IsWheelMode();
    });
    const int outerPan = m_worker->getPanInf();
    QCOMPARE(outerPan, 20);
    // The timer may also fire after the outer wait has ended, so the inner results are waited for.
    QTRY_COMPARE(innerTilt, -10);
    QCOMPARE(innerPan, 20);
    QVERIFY(!innerWheel);
}

void CameraWorkerTest::aRecordedClipPreviewsWithItsOwnColours()
{
    // A still pattern, so that any picture of the clip is the reference.
    const std::string clip = camtest::clipFolder() + "/bars.mjpeg";
    QVERIFY(camtest::run("ffmpeg -nostdin -v error -y -f lavfi -i smptehdbars=size=640x360:rate=30 "
                         "-frames:v 60 -pix_fmt yuvj422p -c:v mjpeg -q:v 2 -f mjpeg " + clip));
    m_source.setClip(clip);
    // Down to half size the two-tap filter, below it the widening one: each against ffmpeg's
    // own decode and scale of the full-range pictures with the same filter.
    const struct {
        QSize pane;
        QSize picture;
        const char* flags;
    } rows[] = {{QSize(320, 240), QSize(320, 180), "fast_bilinear"}, {QSize(160, 160), QSize(160, 90), "bilinear"}};
    for (const auto& row : rows) {
        const size_t bytes = size_t(row.picture.width() * row.picture.height() * 3);
        const auto reference = camtest::ffmpegPictures(
            "-f mjpeg -i " + clip, 1, "rgb24", bytes,
            "scale=" + std::to_string(row.picture.width()) + ":" + std::to_string(row.picture.height()) +
                ":flags=" + row.flags);
        QCOMPARE(reference.size(), size_t(1));
        m_answers->frames.clear();
        // Set before the start, so that the first frame already has the size of this row.
        m_worker->setPixSize(row.pane);
        start(0x5230, DEVICE_5230);
        QTRY_VERIFY(!m_answers->frames.isEmpty());
        const QImage image = m_answers->frames.first();
        QCOMPARE(image.size(), row.picture);
        std::vector<uint8_t> pixels;
        // Copied row by row because QImage pads its lines to a multiple of four bytes, while the
        // reference is packed without gaps.
        for (int y = 0; y < image.height(); ++y)
            pixels.insert(pixels.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * 3);
        const double db = camtest::psnr(pixels, reference[0]);
        QVERIFY2(db >= 45.0, qPrintable(QString("%1: PSNR %2 dB").arg(row.flags).arg(db)));
        // Taken before the stop, so that the wait below sees the end of this run and not that of
        // the previous row.
        const int ended = m_answers->previewEnded;
        emit m_worker->s_stopVideo(true);
        QTRY_VERIFY(!m_worker->IsStart());
        // Frames sent before the end come before its report: none of this run is left over.
        QTRY_COMPARE(m_answers->previewEnded, ended + 1);
    }
}

void CameraWorkerTest::speakerphoneHidRequests()
{
    hxtest::UMockdevBed bed;
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    // The folder name carries the bus, vendor and product numbers, and the HID record below
    // repeats them in HID_ID. Paths and ids have to stay in step across the records, since each
    // device is found through its parents.
    const std::string hid = usb + "/1-2:1.0/0003:4B5D:5110.0001";
    QVERIFY(bed.addFromString(hxtest::usbDeviceRecord("/devices/pci0000:00/0000:00:14.0/usb1",
                                                      "A: idVendor=1d6b\nA: idProduct=0002\nA: bNumInterfaces= 1\n")));
    QVERIFY(bed.addFromString(
        "P: " + hid + "/hidraw/hidraw0\nN: hidraw0\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw0\n"
        "L: device=../../../0003:4B5D:5110.0001\n\n"
        "P: " + hid + "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:00004B5D:00005110\nE: HID_NAME=Speakerphone\n"
        "E: HID_UNIQ=R14\nH: report_descriptor=050B0901A101150026FF007508850195018102850295018102850495029102C0\n\n"
        "P: " + usb + "/1-2:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n" +
        hxtest::usbDeviceRecord(usb, "A: idVendor=4b5d\nA: idProduct=5110\nA: manufacturer=Helmix\n"
                                     "A: product=Speakerphone\nA: serial=R14\nA: bNumInterfaces= 1\n"
                                     "A: busnum=1\nA: devnum=2\nA: devpath=2")));
    hxemu::ScopedFakeHidBus bus;
    auto node = bus->Add("/dev/hidraw0");
    // The version numbers 2 and 5 and the serial given here are what the worker must hand back
    // below, as "2.5" and the same serial.
    hxemu::Hid5110Emulator emulator(node, 2, 5, "5110SERIAL000001", 80);

    m_worker->refreashHid();
    // One open handle after the refresh and none after releaseHid() show that the worker opens the
    // device once and lets go of it.
    QCOMPARE(node->OpenHandles(), 1);
    // Starts at -1 to tell a missing answer from a count of zero.
    int counted = -1;
    connect(m_worker.get(), &QCameraSettingSyn::s_FinEnumerate5110SUM, this, [&counted](int sum) { counted = sum; });
    emit m_worker->s_Enumerate5110SUM();
    QTRY_COMPARE(counted, 1);
    m_worker->getdeviceSnVerHid();
    QTRY_COMPARE(m_answers->hidAnswers, (QList<QStringList>{{"5110SERIAL000001", "2.5"}}));
    m_worker->switchCdcHid();
    // Read without waiting, so the switch must have reached the device by the time switchCdcHid()
    // returns.
    QCOMPARE(emulator.cdcSwitches.load(), 1);
    m_worker->releaseHid();
    QCOMPARE(node->OpenHandles(), 0);
}

void CameraWorkerTest::speakerphoneHidRequestsWithoutASpeakerphone()
{
    // Makes sure that no device opened earlier can answer, since the device object is shared by
    // the whole process.
    multiDevInf::GetInstance()->closeHidDevices();
    qInstallMessageHandler(CaptureLog);
    m_worker->switchCdcHid();
    m_worker->getdeviceSnVerHid();
    QTRY_COMPARE(m_answers->hidAnswers, (QList<QStringList>{{"", ""}}));
    qInstallMessageHandler(nullptr);
    // The switch is tried five times, each with both messages, and the version three times; after
    // that the version request still answers, with empty strings, so a caller is not left waiting.
    QCOMPARE(logCount("slot_switchCdcHid failed....."), 5);
    QCOMPARE(logCount("hid_write cdc... false"), 5);
    QCOMPARE(logCount("slot_getDeviceVerHid failed....."), 3);
}

void CameraWorkerTest::aWaitEndsWhenTheApplicationQuits()
{
    // The worker is held up in a long device command.
    // Shared: the worker may still touch it after this function has returned.
    auto release = std::make_shared<QSemaphore>();
    // Queued ahead of the pan request, so the worker blocks here and the answer cannot come. The
    // wait can then end only through the exit posted next, and must return 0.
    QMetaObject::invokeMethod(m_worker->controller(), HandOff::Post([release] { release->acquire(); }),
                              Qt::QueuedConnection);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCOMPARE(m_worker->getPanInf(), 0);
    // Lets the worker's thread go on; cleanup() destroys the worker next and needs that thread to
    // be free.
    release->release();
}

HX_QTEST_MAIN(CameraWorkerTest)
#include "CameraWorkerTest.moc"
