// The video bar's and the 5248's pages on a real X server (the renderer is an OpenGL widget, full
// screen needs a window manager): the toolbar, the displayed view, the 5244 page over the camera
// emulator and the 5248 page over the emulated camera module, with a file manager stand-in on a
// private session bus and the firmware service on the fake cloud; the 5244's update goes to the
// legacy update emulator.
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DevSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DisplayCtrlToolbar.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244SettingView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5248View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayedView.h"

#include "Camera/Frame.h"
#include "FirmwareTestSupport.h"
#include "CameraPageBed.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/GrayHistogramWidget.h"
#include "Controls/HXButton.h"
#include "Controls/HXTitleMenu.h"
#include "Controls/OpenGLRgbRenderWidget1.h"
#include "Controls/RollStackWidget.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXDevice/CameraDevice5244.h>
#include <HXDevice/CameraDevice5248.h>
#include <hxemu/EmulatedCameraSystem.h>
#include <hxemu/LegacyOtaDevice.h>
#include <hxtest/PtyPair.h>

#include <QAction>
#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <random>

using namespace camerapagetest;
using Events = QList<QPair<QString, QString>>;

namespace {

// Answers a D-Bus ShowItems call in place of a desktop file manager. The class info gives the
// interface name that callers address, and the public slot becomes the remote method once the
// object is registered with ExportAllSlots.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Holds one entry per call, each with the URIs of that call, so its size is the number of
    // requests received.
    QList<QStringList> shown;

public slots:
    // The two parameters form the D-Bus signature, a string list and a string. The second must
    // stay although it is ignored, or the call would no longer match the slot.
    void ShowItems(const QStringList& uris, const QString&) { shown << uris; }
};

// The generic toolbar with both of its groups.
class FullToolbar : public CameraDisplayCtrlToolbar {
public:
    // Runs the set-up steps itself and passes no device. The result has both the file button and
    // the microphone menu, which the 5244's own toolbar lacks.
    FullToolbar() : CameraDisplayCtrlToolbar(nullptr)
    {
        InitUi();
        InitConnections();
        RetranslateUi();
    }
    // Puts the action in the menu, but in the list of known microphones only when listed is true.
    // An action that is in the menu alone has no index, which is the case reported as -1.
    void AddMicrophone(QAction* action, bool listed)
    {
        m_microphoneMenu->addAction(action);
        if (listed)
            m_microphoneActions.append(action);
    }
};

// A displayed view with the picture box a model adds.
class BoxedView : public CameraDisplayedView {
public:
    // Moves the renderer out of the view's layout and into the box, so that the box alone decides
    // its place. setParent() hides a widget, so the renderer has to be shown again explicitly.
    explicit BoxedView(std::shared_ptr<CameraDevice> device) : CameraDisplayedView(std::move(device))
    {
        InitUi();
        m_pictureBox = new QWidget(this);
        m_layout->removeWidget(m_renderer);
        m_renderer->setParent(m_pictureBox);
        m_renderer->show();
    }
};

// Builds an RGB24 frame of uniform grey, three bytes per pixel: 64 x 36 takes 6912 bytes. The
// frame only points into the caller's vector, so the vector must stay alive and unchanged while
// the frame is in use. Filling it again for another size could move the bytes away from under an
// earlier frame, hence a separate vector per size in the tests.
std::shared_ptr<Frame> GreyFrame(int width, int height, std::vector<uint8_t>& pixels)
{
    pixels.assign(size_t(width) * size_t(height) * 3, 128);
    auto frame = std::make_shared<Frame>();
    frame->width = width;
    frame->height = height;
    frame->plane[0] = pixels.data();
    frame->size[0] = int(pixels.size());
    frame->layout = FramePixelRGB24;
    return frame;
}

// The video bar whose update engine writes to the emulated update target instead of its serial
// port; the recovery switch goes to the camera emulator, and the serial port it then finds and
// opens is a pseudo-terminal.
class RoutedVideoBar : public CameraDevice5244 {
public:
    RoutedVideoBar(int vid, int pid, const std::string& path, const std::string& name,
                   std::shared_ptr<HXLog::HXLogger> logger)
        : CameraDevice5244(vid, pid, path, name, std::move(logger))
    {
    }
    // Shuts the update flow down here rather than leaving it to the base class: after this
    // destructor has run, m_target is gone and virtual calls no longer reach the two overrides
    // below.
    ~RoutedVideoBar() override { shutdownOtaFlow(); }
    // Does not take ownership. The target must outlive its use by the callbacks or be taken out
    // first with Route(nullptr), which sends the traffic back to the base class.
    void Route(hxemu::LegacyOtaDevice* target) { m_target = target; }
    // Reads the atomic once into a local, so the null test and the call use the same pointer even
    // if Route() changes it in between.
    int OnWriteCallBack(unsigned char* data, int length) override
    {
        hxemu::LegacyOtaDevice* target = m_target;
        return target ? target->write(data, length) : CameraDevice5244::OnWriteCallBack(data, length);
    }
    int OnReadCallBack(unsigned char* data, int length, int timeoutMs) override
    {
        hxemu::LegacyOtaDevice* target = m_target;
        return target ? target->read(data, length, timeoutMs) : CameraDevice5244::OnReadCallBack(data, length, timeoutMs);
    }

private:
    // Atomic so that Route() and the callbacks may run on different threads. It protects the
    // pointer's value only, not the lifetime of the target.
    std::atomic<hxemu::LegacyOtaDevice*> m_target{nullptr};
};

QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

// The window manager, the fake cloud and the event recorder serve the whole run, while the camera
// bed is rebuilt for each test. Qt Test runs init() and cleanup() around every test slot, so a
// test may close, unplug or replace its camera without affecting the next one.
class Camera5244PageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void escapeLeavesFullScreenOnlyInFullScreen();
    void fileButtonShowsTheDocumentsAndUnlistedMicrophonesAreMinusOne();
    void displayedViewOrientationAndHistogram();
    void videoBarTabsAndTheirEvents();
    void videoBarFullScreenAndBackTwice();
    void videoBarPageClosesTheCameraWhenDestroyed();
    void videoBarRemovalCancelsARunningDownload();
    void videoBarFirmwareUpdatesEndToEnd();
    void camera5248IsAFirmwareOnlyPageAndAnUnplugStopsTheDownload();

private:
    // Narrows the recorded events to the given names, so that unrelated events do not disturb an
    // exact comparison of contents and order.
    Events Reported(const QStringList& names) { return Only(m_events->Events(), names); }
    void Release(const QString& productCode, const QString& version, const QString& path, const QByteArray& bytes,
                 bool slow);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    hxtest::FakeMainWindowServices m_window;
    std::unique_ptr<EventRecorder> m_events;
    std::unique_ptr<CameraPageBed<CameraDevice5244>> m_bed;
};

void Camera5244PageTest::initTestCase()
{
    // Tests close their last window again and again while the process has to go on. Otherwise Qt
    // would ask the application to quit each time.
    QApplication::setQuitOnLastWindowClosed(false);
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // The web API object is a singleton, so the address set here holds for the pages of every
    // test. It has to be in place before the first page looks for firmware.
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    m_window.install();
    AppConfig::Init();
    m_events = std::make_unique<EventRecorder>();
}

// Releases the recorder, the configuration and the window manager in the reverse order of their
// creation. The cloud stays until the test object itself is destroyed.
void Camera5244PageTest::cleanupTestCase()
{
    m_events.reset();
    AppConfig::Release();
    m_windowManager.reset();
}

void Camera5244PageTest::init()
{
    // Clears the cloud before each test, so that neither a release nor a logged request from an
    // earlier test can satisfy a later check.
    QVERIFY(m_cloud->Clear());
    m_bed = std::make_unique<CameraPageBed<CameraDevice5244>>(0x5244);
    QVERIFY(m_bed->Open());
    // Comes last, so that events reported while the bed was being opened do not count for the
    // test.
    m_events->Clear();
}

void Camera5244PageTest::cleanup()
{
    // Lets work in the global thread pool finish while the bed and its camera still exist. After
    // the end-to-end test m_bed is already empty and the reset does nothing.
    QThreadPool::globalInstance()->waitForDone();
    m_bed.reset();
}

// Publishes a firmware package in two steps: the bytes under a storage path, then a release record
// for the product that points to them. A slow release sends 1024 bytes every 100 ms, so a package
// of 400 KiB takes about 40 seconds and a test can pull the camera out in the middle of the
// download.
void Camera5244PageTest::Release(const QString& productCode, const QString& version, const QString& path,
                                 const QByteArray& bytes, bool slow)
{
    if (slow) {
        QVERIFY(m_cloud->Script(QJsonObject{{"path", path},
                                            {"body_b64", QString::fromLatin1(bytes.toBase64())},
                                            {"trickle", QJsonObject{{"chunk_bytes", 1024}, {"interval_ms", 100}}}}));
    } else {
        m_cloud->Control(QJsonObject{{"op", "storage.put"}, {"path", path}, {"body_b64", QString::fromLatin1(bytes.toBase64())}});
    }
    // The checksum and the size come from the same bytes that were stored, so the record always
    // fits the download. The MD5 goes out in upper case, although Md5() returns lower case.
    const QJsonObject package{{"version", version},          {"url", m_cloud->Url("storage", path)},
                              {"md5", Md5(bytes).toUpper()}, {"size", bytes.size()},
                              {"change_log", "Fixes."},      {"is_forced", false}};
    m_cloud->Control(QJsonObject{{"op", "firmware.release"}, {"product_code", productCode}, {"package", package}});
}

void Camera5244PageTest::escapeLeavesFullScreenOnlyInFullScreen()
{
    Camera5244DisplayCtrlToolbar toolbar(m_bed->device);
    QVERIFY(!toolbar.MicrophoneMenu());
    QVERIFY(!toolbar.FileButton());
    QVERIFY(toolbar.FullScreenButton());
    toolbar.resize(200, 64);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QSignalSpy fullScreen(&toolbar, &CameraDisplayCtrlToolbar::FullScreenButtonClick);
    const QString enter = EventName(HXEventTrackType::CAM_DEVICE_FULLSCREEN_CLICK);
    const QString quit = EventName(HXEventTrackType::CAM_DEVICE_QUIT_FULLSCREEN_CLICK);
    const QString escape = EventName(HXEventTrackType::CAM_DEVICE_ESC_QUIT_FULLSCREEN);

    // With the button unchecked, Escape must neither emit the signal nor report an event.
    QTest::keyClick(&toolbar, Qt::Key_Escape);
    QCOMPARE(fullScreen.count(), 0);
    QVERIFY(Reported({enter, quit, escape}).isEmpty());

    QTest::mouseClick(toolbar.FullScreenButton(), Qt::LeftButton);
    QVERIFY(toolbar.FullScreenButton()->isChecked());
    QTest::keyClick(&toolbar, Qt::Key_Escape);
    QVERIFY(!toolbar.FullScreenButton()->isChecked());
    QCOMPARE(fullScreen.count(), 2);
    QCOMPARE(fullScreen.at(0).at(0).toBool(), true);
    QCOMPARE(fullScreen.at(1).at(0).toBool(), false);
    // One Escape in full screen reports two events, the Escape one before the general quit one.
    // The order is part of the check.
    QCOMPARE(Reported({enter, quit, escape}), (Events{{enter, ""}, {escape, ""}, {quit, ""}}));
    // A second Escape is outside full screen again.
    QTest::keyClick(&toolbar, Qt::Key_Escape);
    QCOMPARE(fullScreen.count(), 2);
}

void Camera5244PageTest::fileButtonShowsTheDocumentsAndUnlistedMicrophonesAreMinusOne()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    FakeFileManager manager;
    // The object is registered before the service name, so that a caller who finds the name also
    // finds something that answers.
    QVERIFY(bus.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.FileManager1"));
    FullToolbar toolbar;
    QTest::mouseClick(toolbar.FileButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(manager.shown.size(), 1, kWaitMs);
    QCOMPARE(manager.shown.first(), QStringList{QUrl::fromLocalFile(DataPath::GetDocumentPath()).toString()});
    // The manager is a local object, so its name and path are taken off the bus as soon as the
    // file part is done.
    bus.unregisterService("org.freedesktop.FileManager1");
    bus.unregisterObject("/org/freedesktop/FileManager1");

    QSignalSpy chosen(&toolbar, &CameraDisplayCtrlToolbar::SelectMicrophoneChanged);
    QAction listed("Listed");
    QAction unlisted("Unlisted");
    // Only a checkable action can be checked, and the toolbar's answer depends on that state.
    for (QAction* action : {&listed, &unlisted})
        action->setCheckable(true);
    toolbar.AddMicrophone(&listed, true);
    toolbar.AddMicrophone(&unlisted, false);
    unlisted.setChecked(true);
    // Emits the menu's signal directly instead of opening the menu. This does not toggle the
    // action, so the checked state is set by hand before each emit.
    emit toolbar.MicrophoneMenu()->triggered(&unlisted);
    listed.setChecked(true);
    emit toolbar.MicrophoneMenu()->triggered(&listed);
    listed.setChecked(false);
    emit toolbar.MicrophoneMenu()->triggered(&listed);
    // Three triggers give two signals, because the last one comes from an action that is no longer
    // checked. The values are -1 for the unlisted action and 0 for the first listed one.
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).toInt(), -1);
    QCOMPARE(chosen.at(1).at(0).toInt(), 0);
}

void Camera5244PageTest::displayedViewOrientationAndHistogram()
{
    BoxedView view(nullptr);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Before any frame: 16:9.
    view.UpdateLayout();
    // The full width of 800 needs a height of 800 * 9 / 16 = 450, which fits into 600, so the
    // width sets the size.
    QCOMPARE(view.PictureBox()->size(), QSize(800, 450));

    std::vector<uint8_t> pixels;
    std::shared_ptr<Frame> landscape = GreyFrame(64, 36, pixels);
    view.OnFrame(landscape);
    // The first frame counts as an update even though it is landscape like the default. The same
    // frame again must not add one, and the short wait below gives a late update time to show up.
    QTRY_COMPARE_WITH_TIMEOUT(view.OrientationUpdates(), 1, kWaitMs);
    view.OnFrame(landscape);
    QTest::qWait(50);
    QCOMPARE(view.OrientationUpdates(), 1);
    QVERIFY(!view.IsPortrait());

    // Histograms off: however long the timer has been due, none is taken.
    view.HistogramTimer()->setInterval(10);
    // Six times the timer's interval, so the timer has certainly become due before the next frame.
    QTest::qWait(60);
    view.OnFrame(landscape);
    const std::vector<unsigned> none = view.Histogram()->Data();
    QVERIFY(std::all_of(none.begin(), none.end(), [](unsigned bin) { return bin == 0; }));
    view.SetGrayHistogramVisible(true);
    // Every poll sends another frame, so a frame that arrives before the timer is due does not
    // fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            view.OnFrame(landscape);
            const std::vector<unsigned> bins = view.Histogram()->Data();
            return std::any_of(bins.begin(), bins.end(), [](unsigned bin) { return bin != 0; });
        }(),
        kWaitMs);

    std::vector<uint8_t> upright;
    view.OnFrame(GreyFrame(36, 64, upright));
    QTRY_COMPARE_WITH_TIMEOUT(view.OrientationUpdates(), 2, kWaitMs);
    QVERIFY(view.IsPortrait());
    // Here the height sets the size: 600 * 9 / 16 is 337.5, which integer division cuts to 337.
    QCOMPARE(view.PictureBox()->size(), QSize(600 * 9 / 16, 600));
    // A portrait 1080 x 1920 stream keeps 0.5625 on a relayout.
    std::vector<uint8_t> tall;
    view.OnFrame(GreyFrame(1080, 1920, tall));
    // The stream was portrait already, yet the count rises to 3: a new frame size triggers an
    // update too, not just a change of orientation.
    QTRY_COMPARE_WITH_TIMEOUT(view.OrientationUpdates(), 3, kWaitMs);
    view.resize(900, 640);
    // 640 * 0.5625 gives a box of 360 x 640 after the resize.
    QTRY_COMPARE(view.PictureBox()->size(), QSize(int(640 * 0.5625), 640));
    const QRect box = view.PictureBox()->geometry();
    QCOMPARE(view.Histogram()->geometry().topRight(), QPoint(box.right(), box.top()));
    // A null frame is valid input and must be taken without a crash. Nothing is compared after it.
    view.OnFrame(nullptr);
}

// Button ids in the tab group match the indexes in Pages(): button 2 shows page 2. The first tab
// is selected from the start.
void Camera5244PageTest::videoBarTabsAndTheirEvents()
{
    auto page = IHXDeviceView::Create<Camera5244View>(m_bed->device);
    Camera5244SettingView* settings = page->Settings();
    QVERIFY(settings);
    QCOMPARE(page->GetViewKind(), int(IHXDeviceView::OrdinaryView));
    QVERIFY(page->HasUserManualView());
    QCOMPARE(settings->Pages().size(), 3);
    QCOMPARE(settings->PageStack()->currentWidget(), settings->Pages().at(0));
    QCOMPARE(settings->PageStack()->currentWidget()->objectName(), QString("Camera5244DevSettingPage"));
    // The video page queues its reads before it builds its rows: for exactly the rows it gets.
    auto* video = qobject_cast<CameraDevSettingPage*>(settings->Pages().at(0));
    QVERIFY(video);
    QVERIFY(video->RowsShown() == CameraDevSettingPage::DefaultRows());
    QVERIFY(settings->TabGroup()->button(0)->isChecked());
    page->resize(1100, 800);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const QString device = EventName(HXEventTrackType::CAM_TAB_DEVICE);
    const QString image = EventName(HXEventTrackType::CAM_TAB_IMAGE);
    const QString light = EventName(HXEventTrackType::CAM_TAB_LIGHT);
    const QString sound = EventName(HXEventTrackType::CAM_TAB_SOUND);
    QTest::mouseClick(settings->TabGroup()->button(2), Qt::LeftButton);
    QCOMPARE(settings->PageStack()->currentWidget(), settings->Pages().at(2));
    QTest::mouseClick(settings->TabGroup()->button(0), Qt::LeftButton);
    QCOMPARE(settings->PageStack()->currentWidget(), settings->Pages().at(0));
    // The exact comparison also proves that creating the page reported no tab event: only the two
    // clicks appear, in click order.
    QCOMPARE(Reported({device, image, light, sound}), (Events{{light, ""}, {device, ""}}));
    QCOMPARE(QPixmap(page->GetDeviceImagePath()).isNull(), false);
    QCOMPARE(page->GetDeviceMiniImage().isNull(), false);
    QVERIFY(Settle(*page->Commands()));
    // The ordinary page has a back button on its firmware view. The firmware-only page of the 5248
    // has none.
    QCOMPARE(page->Firmware()->findChildren<HXButton*>("BackButton").size(), 1);
}

void Camera5244PageTest::videoBarFullScreenAndBackTwice()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto content = std::make_unique<Camera5244ContentView>(m_bed->device, &window);
    // The window is already the parent and will delete the page, so the unique_ptr has to give it
    // up or it would be deleted twice.
    Camera5244ContentView* page = content.release();
    layout->addWidget(page);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(page->width() > 0);
    const QSize normal = page->size();
    // The toolbar sits in the bottom-right corner.
    QCOMPARE(page->Toolbar()->geometry().bottomRight(), QPoint(normal.width() - 1, normal.height() - 1));
    QSignalSpy rebuilt(page, &Camera5244ContentView::DisplayRebuilt);
    QSignalSpy restored(page, &Camera5244ContentView::NormalSizeRestored);
    // Each round rebuilds the display twice, once on entering and once on leaving, so the counter
    // reads 1 and 2 in the first round and 3 and 4 in the second. The second round shows that the
    // first one left nothing behind.
    for (int round = 1; round <= 2; ++round) {
        QTest::mouseClick(page->Toolbar()->FullScreenButton(), Qt::LeftButton);
        // The page becomes a top-level window at once, during the click. The full-screen state and
        // the new size depend on the window manager, so they are polled for.
        QVERIFY(page->isWindow());
        QTRY_VERIFY_WITH_TIMEOUT(page->isFullScreen(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 2 * round - 1, kWaitMs);
        QVERIFY(page->DisplayedView()->IsFullScreen());
        QCOMPARE(page->SavedSize(), normal);
        QTRY_VERIFY_WITH_TIMEOUT(page->size().width() > normal.width(), kWaitMs);

        QTest::keyClick(page->Toolbar(), Qt::Key_Escape);
        QVERIFY(!page->isWindow());
        QTRY_COMPARE_WITH_TIMEOUT(restored.count(), round, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 2 * round, kWaitMs);
        QCOMPARE(page->size(), normal);
        QVERIFY(!page->DisplayedView()->IsFullScreen());
        // The size is free again.
        QCOMPARE(page->minimumSize(), QSize(0, 0));
        QCOMPARE(page->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
    // Growing the window must grow the page, which shows that it is back in the layout and no
    // longer held at the restored size.
    window.resize(1000, 700);
    QTRY_VERIFY_WITH_TIMEOUT(page->width() > normal.width(), kWaitMs);
}

void Camera5244PageTest::videoBarPageClosesTheCameraWhenDestroyed()
{
    QVERIFY(m_bed->device->IsOpen());
    {
        auto page = IHXDeviceView::Create<Camera5244View>(m_bed->device);
        QVERIFY(Settle(*page->Commands()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_bed->device->IsOpen(), kWaitMs);
}

void Camera5244PageTest::videoBarRemovalCancelsARunningDownload()
{
    // A fixed seed gives the same package bytes in each run.
    std::mt19937 random(5244);
    QByteArray package(400 * 1024, '\0');
    for (char& byte : package)
        byte = char(random());
    Release(QString::fromStdString(m_bed->device->ProductCode()), "99.0.0", "/fw/a5244.pkg", package, true);
    auto page = IHXDeviceView::Create<Camera5244View>(m_bed->device);
    OTAFlowFirmwareInfoView* firmware = page->Firmware();
    QSignalSpy status(firmware, &IUpgradeView::UpdateStstusChanged);
    firmwaretest::ModalAnswerer answerer;
    QTRY_COMPARE_WITH_TIMEOUT(firmware->UpdateState(), 2, kWaitMs);
    QTest::mouseClick(firmware->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    // Waits until the cloud has seen the request, so the removal hits a download that is running
    // and not one that is about to start.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/fw/a5244.pkg").isEmpty(), kWaitMs);
    QCOMPARE(firmware->UpdateState(), 4);
    // The camera disappears from the system first and the page is told afterwards, so the page has
    // to cancel without being able to reach the device.
    m_bed->emulator.unplugFrom(*m_bed->system);
    page->OnDeviceRemoved();
    QTRY_VERIFY_WITH_TIMEOUT(!firmware->IsUpgrading(), kWaitMs);
    // One signal for the start and one for the end. The last value is 1 here as well as after a
    // completed update, so it tells that the update is over and not how it went.
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toInt(), 1);
    QVERIFY(!QFile::exists(firmware->Package().path));
    // Nothing reached the camera: it is not in recovery mode.
    QVERIFY(m_bed->unit().modes().empty());
    QVERIFY(answerer.Boxes().isEmpty());
}

void Camera5244PageTest::videoBarFirmwareUpdatesEndToEnd()
{
    // The fixture's bed makes way, because this test brings its own bed for the same camera with
    // the routed class.
    m_bed.reset();
    CameraPageBed<RoutedVideoBar> bed(0x5244);
    QVERIFY(bed.Open());
    hxtest::PtyPair pty;
    hxemu::LegacyOtaDevice::Config config;
    config.flow = hxemu::LegacyOtaDevice::Flow::Windowed;
    hxemu::LegacyOtaDevice target(config);
    bed.device->Route(&target);
    bed.device->setOtaTiming(0.001, 0.01);
    const std::string port = pty.slaveName();
    // Offers a single port, the pseudo-terminal, with the vendor and product ids of the video bar.
    // The name is captured by value, so the function does not depend on the local string.
    bed.device->setSerialPortLister([port] { return std::vector<CameraDevice::SerialPortInfo>{{port, 0x4B5D, 0x5244}}; });
    std::mt19937 random(5244);
    QByteArray package(60000, '\0');
    for (char& byte : package)
        byte = char(random());
    Release(QString::fromStdString(bed.device->ProductCode()), "99.0.0", "/fw/a5244_99.bin", package, false);

    auto page = IHXDeviceView::Create<Camera5244View>(bed.device);
    OTAFlowFirmwareInfoView* firmware = page->Firmware();
    QSignalSpy status(firmware, &IUpgradeView::UpdateStstusChanged);
    firmwaretest::ModalAnswerer answerer;
    QTRY_COMPARE_WITH_TIMEOUT(firmware->UpdateState(), 2, kWaitMs);
    QCOMPARE(firmware->GetLatestVersion(), QString("99.0.0"));
    QTest::mouseClick(firmware->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    // Waits for the start before waiting for the end. Right after the click IsUpgrading() may
    // still be false, and the second wait alone would then pass at once.
    QTRY_VERIFY_WITH_TIMEOUT(firmware->IsUpgrading(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!firmware->IsUpgrading(), 60000);

    QCOMPARE(firmware->UpdateState(), 0);
    // value(0) returns an empty entry when the list is empty, so the failure text can be built
    // even when there is no box.
    QVERIFY2(answerer.Boxes().isEmpty(), qPrintable(answerer.Boxes().value(0).texts.join("|")));
    // Switched to recovery mode, then the package went over the serial side.
    QCOMPARE(bed.unit().modes(), (std::vector<uint16_t>{CameraDevice::kRecoveryMode}));
    QVERIFY(target.transferComplete());
    // Compares the image that the target received byte for byte with the published package, so the
    // download, the file and the transfer are covered together.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(target.image().data()), int(target.image().size())), package);
    QVERIFY(target.errors().empty());
    QVERIFY(!QFile::exists(firmware->Package().path));
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toInt(), 1);
    // The page goes first, then the route. The target is declared after the bed and is therefore
    // destroyed before it, so the camera must have let go of the pointer by then.
    page.reset();
    bed.device->Route(nullptr);
}

void Camera5244PageTest::camera5248IsAFirmwareOnlyPageAndAnUnplugStopsTheDownload()
{
    auto system = std::make_shared<hxemu::EmulatedCameraSystem>();
    system->addCamera("1-5");
    // Installs the emulated system globally before the camera is created and opened. The fixture's
    // system is put back at the end of the test.
    vexlen::VideoSystem::install(system);
    auto camera = std::make_shared<CameraDevice5248>(0x4B5D, 0x5248, "/dev/video0", "Helmix L50", nullptr);
    QVERIFY(camera->Open());
    const QString productCode = QString::fromStdString(camera->ProductCode());
    std::mt19937 random(5248);
    QByteArray package(400 * 1024, '\0');
    for (char& byte : package)
        byte = char(random());
    Release(productCode, "99.0.0", "/fw/a5248.pkg", package, true);
    {
        auto page = IHXDeviceView::Create<Camera5248View>(camera);
        QCOMPARE(page->GetViewKind(), int(IHXDeviceView::FirmwareOnlyView));
        QVERIFY(!page->HasUserManualView());
        QVERIFY(!page->GetContentView());
        OTAFlowFirmwareInfoView* firmware = page->Firmware();
        QVERIFY(firmware);
        QVERIFY(firmware->findChildren<HXButton*>("BackButton").isEmpty());
        QVERIFY(!page->GetDeviceImage().isNull());
        // One drawing on every page: the firmware page's box shows the drawing of the device
        // selection (the 5248 has no other), undistorted: centred on a square, at its own scale.
        const QPixmap selection(page->GetDeviceImagePath());
        // A square drawing would make the centring check below meaningless.
        QVERIFY(selection.width() != selection.height());
        const QPixmap shown = firmware->findChild<QLabel*>("DeviceImageLabel")->pixmap(Qt::ReturnByValue);
        const int side = qMax(selection.width(), selection.height());
        QCOMPARE(shown.size(), QSize(side, side));
        QCOMPARE(shown.devicePixelRatio(), selection.devicePixelRatio());
        // Cuts the drawing back out of the square. For a drawing of 300 x 200 the side is 300 and
        // the copy starts at (0, 50), leaving 50 empty rows above and below.
        QImage middle = shown.toImage().copy((side - selection.width()) / 2, (side - selection.height()) / 2,
                                             selection.width(), selection.height());
        middle.setDevicePixelRatio(selection.devicePixelRatio());
        // QImage equality also compares the format, so both sides are converted to the same one
        // before the pixels are compared.
        QCOMPARE(middle.convertToFormat(QImage::Format_ARGB32), selection.toImage().convertToFormat(QImage::Format_ARGB32));
        QSignalSpy status(firmware, &IUpgradeView::UpdateStstusChanged);
        firmwaretest::ModalAnswerer answerer;
        QTRY_COMPARE_WITH_TIMEOUT(firmware->UpdateState(), 2, kWaitMs);
        QTest::mouseClick(firmware->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/fw/a5248.pkg").isEmpty(), kWaitMs);
        QCOMPARE(firmware->UpdateState(), 4);
        system->unplug("1-5");
        page->OnDeviceRemoved();
        QTRY_VERIFY_WITH_TIMEOUT(!firmware->IsUpgrading(), kWaitMs);
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.at(1).at(0).toInt(), 1);
        QVERIFY(!QFile::exists(firmware->Package().path));
        QVERIFY(answerer.Boxes().isEmpty());
    }
    // The page is already gone, so this drops the test's own reference to the camera before its
    // system is replaced. The fixture's system is then back in place when cleanup() releases the
    // bed.
    camera.reset();
    vexlen::VideoSystem::install(m_bed->system);
}

// The moc output is included after this line because the Q_OBJECT classes are declared in this
// source file and not in a header.
HX_QTEST_MAIN(Camera5244PageTest)
#include "Camera5244PageTest.moc"
