// The camera rows of the view factory over the real device shell: the library's camera objects
// on their emulators arrive through the device manager, get their pages from the view manager and
// are shown by the device container; an unplug takes the 5248's page away again; the 5236's page
// previews FFmpeg's lavfi input while it is shown.
#include "CameraPageBed.h"
#include "ShellDeviceFactory.h"
#include "ViewManagerRig.h"

#include "ConfigManager/AppConfig.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236SettingView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayedView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244SettingView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5248View.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"
#include "HXViews/CoreViews/IUpgradeView.h"
#include "WebApi/FirmwareWebApi.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXDevice/CameraDevice5236.h>
#include <HXDevice/CameraDevice5244.h>
#include <HXDevice/CameraDevice5248.h>
#include <HXMultimedia/IHXAudioDeviceFactory.h>
#include <hxemu/EmulatedCameraSystem.h>

#include "Camera/Camera.h"
#include "Camera/multiDevInf.h"
#include "Controls/OpenGLRgbRenderWidget1.h"

#include <QImage>
#include <QSet>
#include <QThreadPool>
#include <QtTest>

using namespace shelltest;

namespace {

// Create() returns null for each device it is given, so the container under test works without an
// audio device.
class NoAudio : public IHXAudioDeviceFactory {
public:
    std::shared_ptr<IHXAudioDevice> Create(std::shared_ptr<IHXDevice>) override { return nullptr; }
};

} // namespace

// init() builds a fresh rig and container for each test, while the window manager, the fake cloud
// and the main window services stay up for the whole run.
class CameraViewRowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void camera5248GetsAFirmwareOnlyPageThatGoesWithTheCamera();
    void videoBar5244GetsItsSettingsPage();
    void camera5236GetsItsPageWithALivePreview();
    void otherObjectsOfTheCameraTypesGetNoPage_data();
    void otherObjectsOfTheCameraTypesGetNoPage();

private:
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    hxtest::FakeMainWindowServices m_window;
    std::unique_ptr<ViewManagerRig> m_rig;
    // Declared after m_rig so that it is destroyed first, which is the order cleanup() uses too.
    std::unique_ptr<HXDeviceContainerView> m_container;
};

namespace {

// The distinct colours on a 16 x 16 grid over the picture.
int SampledColours(const QImage& picture)
{
    // The samples are the centres of the grid cells, so none falls on or past an edge: at a width
    // of 320 the columns run from 320 * 1 / 32 = 10 to 320 * 31 / 32 = 310.
    QSet<QRgb> colours;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            colours.insert(picture.pixel(picture.width() * (2 * x + 1) / 32, picture.height() * (2 * y + 1) / 32));
    return colours.size();
}

} // namespace

void CameraViewRowsTest::initTestCase()
{
    // The container window comes and goes with each test, and closing the last window must not end
    // the application between tests.
    QApplication::setQuitOnLastWindowClosed(false);
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // FirmwareWebApi is shared by the whole process, so it is pointed at the fake cloud once,
    // before a test creates a page.
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    m_window.install();
}

void CameraViewRowsTest::cleanupTestCase()
{
    // Tasks on the global pool can outlive the objects that started them, so they finish before
    // the window manager goes.
    QThreadPool::globalInstance()->waitForDone();
    m_windowManager.reset();
}

void CameraViewRowsTest::init()
{
    // The fake cloud is shared by the tests, so it is cleared here to keep one test from affecting
    // the next.
    QVERIFY(m_cloud->Clear());
    m_rig = std::make_unique<ViewManagerRig>();
    m_rig->Start();
    m_container = std::make_unique<HXDeviceContainerView>(std::make_shared<NoAudio>());
    m_container->SetDelays(0, 0);
    m_container->resize(1280, 760);
    m_container->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_container.get()));
}

// Also runs after a test that returned early at a failed check, so it repeats the teardown that
// the tests do themselves. The container lets go of its page and is destroyed before the rig whose
// view manager supplied that page. The wait for the pool comes last, so no task runs on into the
// next test.
void CameraViewRowsTest::cleanup()
{
    if (m_container)
        m_container->SetCurrentDeviceView(nullptr);
    m_container.reset();
    m_rig.reset();
    QThreadPool::globalInstance()->waitForDone();
}

void CameraViewRowsTest::camera5248GetsAFirmwareOnlyPageThatGoesWithTheCamera()
{
    // The emulated system is installed before the device object is built and is taken out only
    // after the rig has stopped, so it covers the camera's whole stay in the rig.
    auto system = std::make_shared<hxemu::EmulatedCameraSystem>();
    system->addCamera("1-5");
    vexlen::VideoSystem::install(system);
    const UsbInfo arrival = ScriptedArrival(3);
    // The device manager finds the camera again by its capture node on removal.
    m_rig->factory->QueueScripted(
        std::make_shared<CameraDevice5248>(0x4B5D, 0x5248, arrival.Path, "Helmix L50", nullptr));
    // The device object is queued before this arrival is posted, because the factory must have it
    // ready when the arrival is handled.
    m_rig->Post(Arrived, arrival);
    std::shared_ptr<IHXDeviceView> page = m_rig->WaitForView(HXDeviceType::Camera5248);
    QVERIFY(page);
    QVERIFY(std::dynamic_pointer_cast<Camera5248View>(page));
    QCOMPARE(page->GetViewKind(), int(IHXDeviceView::FirmwareOnlyView));

    m_container->SetCurrentDeviceView(page);
    QVERIFY(m_container->IsUpgradeViewShown());
    // The upgrade view may not exist yet at the first poll, so the pointer is tested before
    // isVisible().
    QTRY_VERIFY_WITH_TIMEOUT(page->GetUpgradeView() && page->GetUpgradeView()->isVisible(), kWaitMs);

    // The same UsbInfo is used for arrival and removal, since its path is what leads back to the
    // device.
    m_rig->Post(Removed, arrival);
    QVERIFY(m_rig->Drain());
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->views->GetDeviceViews().isEmpty(), kWaitMs);
    QVERIFY(m_rig->devices->Devices().empty());
    // Removal empties the view manager's list, but the page object still lives through this test's
    // pointer. The container has to be told to drop it before its upgrade view counts as gone.
    m_container->SetCurrentDeviceView(nullptr);
    QVERIFY(!m_container->IsUpgradeViewShown());
    page.reset();
    m_rig->Stop();
    vexlen::VideoSystem::install(nullptr);
}

void CameraViewRowsTest::videoBar5244GetsItsSettingsPage()
{
    // The bed supplies both the emulated video bar and the device object. This test posts no
    // removal, so the arrival's path need not match the device's, as it must in the 5236 test.
    camerapagetest::CameraPageBed<CameraDevice5244> bed(0x5244);
    m_rig->factory->QueueScripted(bed.device);
    m_rig->Post(Arrived, ScriptedArrival(4));
    std::shared_ptr<IHXDeviceView> page = m_rig->WaitForView(HXDeviceType::VideoBar5244);
    QVERIFY(page);
    auto videoBar = std::dynamic_pointer_cast<Camera5244View>(page);
    QVERIFY(videoBar);
    QCOMPARE(page->GetViewKind(), int(IHXDeviceView::OrdinaryView));

    m_container->SetCurrentDeviceView(page);
    QVERIFY(!m_container->IsUpgradeViewShown());
    QTRY_VERIFY_WITH_TIMEOUT(videoBar->Settings() && videoBar->Settings()->isVisible(), kWaitMs);
    // Lets the page's commands settle while the page and the bed's device are still there.
    QVERIFY(camerapagetest::Settle(*videoBar->Commands()));
    m_container->SetCurrentDeviceView(nullptr);
    // page and videoBar share ownership of one object, so both are reset to release it before the
    // rig stops.
    page.reset();
    videoBar.reset();
    m_rig->Stop();
}

// Follows one webcam through its whole life: arrival, live preview, mini mode and back, leaving
// the page, unplugging. The stages depend on each other, as each starts from the preview state the
// one before it left.
void CameraViewRowsTest::camera5236GetsItsPageWithALivePreview()
{
    camerapagetest::CameraPageBed<CameraDevice5236> bed(0x5236);
    // The device manager knows the webcam by its capture path, and finds it again by it on removal.
    UsbInfo arrival = ScriptedArrival(16);
    arrival.PID = 0x5236;
    // The part before the first '#' is the emulator's capture node. The finished string goes into
    // both the arrival and the device object, which is what lets the removal at the end match.
    arrival.Path = bed.emulator.identity().captureNode +
                   "#vid_4b5d&pid_5236&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global";
    bed.device = std::make_shared<CameraDevice5236>(0x4B5D, 0x5236, arrival.Path,
                                                    bed.emulator.identity().product, nullptr);
    // This object replaces the one the bed made, so it needs its own no-op sleep and zero
    // completion delay to keep commands from waiting in real time.
    bed.device->setSleepFunction([](std::chrono::milliseconds) {});
    bed.device->setCompletionDelay(std::chrono::milliseconds(0));
    m_rig->factory->QueueScripted(bed.device);
    m_rig->Post(Arrived, arrival);
    std::shared_ptr<IHXDeviceView> page = m_rig->WaitForView(HXDeviceType::Camera5236);
    QVERIFY(page);
    auto webcam = std::dynamic_pointer_cast<Camera5236View>(page);
    QVERIFY(webcam);
    QCOMPARE(page->GetViewKind(), int(IHXDeviceView::OrdinaryView));
    QVERIFY(webcam->Content());
    // lavfi is FFmpeg's virtual input, which generates pictures from a filter description. The url
    // callback ignores the path it is given and returns a 320x240 test pattern. The input is set
    // before the page is shown, because showing it starts the preview.
    Camera5236ContentView::CaptureInput input;
    input.inputFormat = "lavfi";
    input.url = [](const std::string&) { return std::string("testsrc2=size=320x240:rate=30"); };
    webcam->Content()->SetCaptureInput(input);

    m_window.answerControlCenterShown(true);
    m_container->SetCurrentDeviceView(page);
    // The start is deferred, so only the pending flag can be checked right after the switch. The
    // polls then follow the chain in order: start carried out, engine opened, a frame 320 wide as
    // the lavfi source makes it, and colours on the screen.
    QVERIFY(webcam->StartPending());
    QTRY_VERIFY_WITH_TIMEOUT(!webcam->StartPending(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(webcam->Content()->CaptureEngine()->state(), CameraState::Opened, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(webcam->Content()->Displayed()->Renderer()->BufferWidth(), 320, kWaitMs);
    // The page shows the picture: the test source's colours, not a blank area.
    QTRY_VERIFY_WITH_TIMEOUT(SampledColours(webcam->Content()->Displayed()->Renderer()->grabFramebuffer()) >= 6,
                             kWaitMs);
    QVERIFY(webcam->Settings());
    QCOMPARE(webcam->Settings()->Pages().size(), 3);

    // Mini mode takes the preview; leaving it for another camera leaves this page's preview
    // stopped, leaving it for this page's camera starts it again.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5236);
    // The mini widget is a single instance that outlives this test, so it is emptied and hidden
    // again further down.
    Camera5236MiniWidget* mini = Camera5236MiniWidget::GetInstance();
    webcam->UpdateMiniDeviceList({bed.device}, true);
    QTRY_COMPARE_WITH_TIMEOUT(webcam->Content()->CaptureEngine()->state(), CameraState::Closed, kWaitMs);
    QVERIFY(mini->isVisible());
    QCOMPARE(mini->CurrentDevice(), std::static_pointer_cast<CameraDevice>(bed.device));
    mini->hide();
    // Same vendor and product id as the page's camera but another path, so the page can't tell the
    // two apart by model.
    auto other = std::make_shared<CameraDevice5236>(
        0x4B5D, 0x5236, "/dev/video9#vid_4b5d&pid_5236&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global",
        "Helmix V35 Webcam", nullptr);
    emit mini->exitMiniMode(other);
    // The engine is already closed here, so polling for Closed would pass at once and prove
    // nothing. The commands settle first, and then a single comparison shows that no restart took
    // place.
    QVERIFY(camerapagetest::Settle(*webcam->Commands()));
    QCOMPARE(webcam->Content()->CaptureEngine()->state(), CameraState::Closed);
    emit mini->exitMiniMode(bed.device);
    QTRY_COMPARE_WITH_TIMEOUT(webcam->Content()->CaptureEngine()->state(), CameraState::Opened, kWaitMs);
    // Clears the current device and the list, so the shared widget isn't left showing this test's
    // camera.
    mini->UpdateDevices(nullptr, {});
    mini->hide();

    // Leaving the page stops the preview and clears the camera catalogue's current type.
    m_container->SetCurrentDeviceView(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(webcam->Content()->CaptureEngine()->state(), CameraState::Closed, kWaitMs);
    // The test set this to DEVICE_5236 before mini mode, so 0 shows that it was cleared since
    // then.
    QCOMPARE(int(multiDevInf::GetInstance()->getDeviceType()), 0);
    QVERIFY(camerapagetest::Settle(*webcam->Commands()));

    // Unplugging the webcam takes its page away.
    m_rig->Post(Removed, arrival);
    QVERIFY(m_rig->Drain());
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->views->GetDeviceViews().isEmpty(), kWaitMs);
    QVERIFY(m_rig->devices->Devices().empty());
    // webcam and page are two owners of the same object, and it goes only when both are reset.
    webcam.reset();
    page.reset();
    m_rig->Stop();
}

void CameraViewRowsTest::otherObjectsOfTheCameraTypesGetNoPage_data()
{
    QTest::addColumn<int>("type");
    // The numbers are HXDeviceType values. Each one also serves as the row's name, the argument
    // for the scripted arrival and the end of the device's serial string.
    for (int type : {6, 11, 12, 13, 14, 15, 16})
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

// The queued object carries a camera type's number but is a ScriptedDevice. The device manager
// still lists it, yet no page is made, so the type number alone is not enough to get one.
void CameraViewRowsTest::otherObjectsOfTheCameraTypesGetNoPage()
{
    QFETCH(int, type);
    m_rig->factory->QueueScripted(std::make_shared<ScriptedDevice>(static_cast<HXDeviceType::DeviceType>(type),
                                                                   "Scripted camera", "A5299",
                                                                   "SCRIPTED-CAMERA-" + std::to_string(type)));
    m_rig->Post(Arrived, ScriptedArrival(type));
    // An empty view list is also the starting state, so the arrival must be worked through before
    // its emptiness means anything. The device count of 1 confirms that the arrival was handled.
    QVERIFY(m_rig->Drain());
    QCOMPARE(m_rig->devices->Devices().size(), size_t(1));
    QVERIFY(m_rig->views->GetDeviceViews().isEmpty());
}

HX_QTEST_MAIN(CameraViewRowsTest)
#include "CameraViewRowsTest.moc"
