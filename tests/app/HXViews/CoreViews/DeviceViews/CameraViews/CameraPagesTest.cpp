// The camera page family and its settings pages over emulated cameras: the real CameraDevice5244
// (and a 5236 for the sound page) on the camera emulator, usage events on the fake cloud.
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DevSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ImageProcPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244LightPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraControlView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraSoundPage.h"

#include "CameraPageBed.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXSlider.h"
#include "Controls/RollStackWidget.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/HXUserManualViewNew.h"
#include "BackService/DownloadUserManualServiceNew.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/CameraDevice5236.h>
#include <HXDevice/CameraDevice5244.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <linux/videodev2.h>

#include <cerrno>

using namespace camerapagetest;
using Bed = CameraPageBed<CameraDevice5244>;
using Events = QList<QPair<QString, QString>>;

namespace {

// A host with three plain pages.
class ThreeTabHost : public CameraControlView {
public:
    // The base constructor cannot reach this override by a virtual call, so the host fills itself
    // here, once its own arrays exist.
    ThreeTabHost() : CameraControlView(nullptr, nullptr) { InitPages(); }
    void InitPages() override
    {
        // Page and button share an index, and the tests rely on it: a click on buttons[2] must
        // bring up pages[2].
        for (int i = 0; i < 3; ++i) {
            pages[i] = new QWidget(this);
            buttons[i] = new HXButton(QString::number(i), this);
            AddPage(pages[i], buttons[i]);
        }
    }
    QWidget* pages[3] = {};
    HXButton* buttons[3] = {};
};

// InitDisplay is left empty, so what the tests see is what the base class set up. The accessors
// open its protected labels to the checks.
class PlainContent : public CameraContentView {
public:
    explicit PlainContent(std::shared_ptr<CameraDevice> device) : CameraContentView(std::move(device)) {}
    void InitDisplay() override {}
    QLabel* Background() const { return m_backgroundLabel; }
    QLabel* Picture() const { return m_deviceImageLabel; }
    QLabel* Title() const { return m_titleLabel; }
};

// Runs the set-up steps in its constructor: widgets, then connections, then device values, then
// texts. The load may still have commands under way when the constructor returns, so a test calls
// Settle before it looks at the page.
class PlainSoundPage : public CameraSoundPage {
public:
    explicit PlainSoundPage(std::shared_ptr<CameraDevice> device) : CameraSoundPage(std::move(device))
    {
        InitUi();
        InitConnections();
        LoadDeviceValues();
        RetranslateUi();
    }
};

// Builds the 100-byte light block that the tests compare with the writes on selector 20. Colour
// and brightness are 16-bit, low byte first: Block(true, false, 2, 7, true) starts 1, 0, 2, 0, 7,
// 0, 1 and the other 93 bytes are zero. The whole vector is compared, so a stray byte in the tail
// fails the test too.
std::vector<uint8_t> Block(bool on, bool automatic, uint16_t colour, uint16_t brightness, bool angle)
{
    std::vector<uint8_t> block(100, 0);
    block[0] = on;
    block[1] = automatic;
    block[2] = colour & 0xFF;
    block[3] = colour >> 8;
    block[4] = brightness & 0xFF;
    block[5] = brightness >> 8;
    block[6] = angle;
    return block;
}

// Reads a dynamic property as text. A property that was never set gives an empty string, so a
// misspelt name shows up as a failed comparison.
QString Property(QWidget* widget, const char* name)
{
    return widget->property(name).toString();
}

// An integer control of the given range, its default at the minimum.
vexlen::ControlInfo RangeControl(uint32_t id, const char* name, int minimum, int maximum, int step)
{
    vexlen::ControlInfo info;
    info.id = id;
    info.name = name;
    info.minimum = minimum;
    info.maximum = maximum;
    info.step = step;
    info.defaultValue = minimum;
    info.type = V4L2_CTRL_TYPE_INTEGER;
    return info;
}

} // namespace

// Every case runs on a camera of its own, made in init() and dropped in cleanup(). The fake cloud,
// the window services and the event recorder live for the whole run, so what they collected is
// cleared between cases.
class CameraPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void hostSlidesForwardAndBackAndAddsAPageOnce();
    void contentPageKeepsItsDefaultsWithoutADevice();
    void userManualReloadsOnEveryShow();

    void videoResolutionRules_data();
    void videoResolutionRules();
    void videoClicksWhilePortrait();
    void video4KStoresMjpegAnd20Fps();
    void videoHdrOffOffers2KOnlyToAnMjpegStream_data();
    void videoHdrOffOffers2KOnlyToAnMjpegStream();
    void videoFieldOfView_data();
    void videoFieldOfView();
    void videoAntiFlickerOnAndOff();
    void videoWheelClampsAndButtonsResendTheFov();
    void videoLoadWritesTheFlipBack();
    void videoControlsWhoseRangeWasNotReadWriteNothing_data();
    void videoControlsWhoseRangeWasNotReadWriteNothing();
    void videoZoomCountsInTheCamerasUnits_data();
    void videoZoomCountsInTheCamerasUnits();

    void imageRanges_data();
    void imageRanges();
    void imageReportsAreCoalescedInRowOrder();
    void imageResetKeepsInsideTheRanges();
    void imageLoadWritesNothing();
    void imageRowsWhoseRangeWasNotReadWriteNothing();

    void lightEdgeCases();
    void lightAlwaysOnAndAutomaticExcludeEachOther();
    void lightShowReadsTheDeviceAndARefusedReadChangesNothing();

    void soundAngleModeAndGermanFont();

private:
    // Builds a page on this case's camera and waits until its load commands are done, so the
    // caller sees settled widgets and device state. QVERIFY returns without a value and cannot
    // stand in a function with a result, hence the warning; the checks of the caller then run on
    // an unsettled page.
    template <typename Page>
    std::unique_ptr<Page> MakePage()
    {
        auto page = std::make_unique<Page>(m_bed->device);
        page->resize(520, 900);
        if (!Settle(*page->Commands()))
            qWarning("page did not settle");
        return page;
    }
    // Looks at the events that arrived at the fake cloud, while Reported looks at those the
    // recorder caught inside the process.
    Events Posted(const Events& expected) { return PostedEvents(*m_cloud, expected); }
    // Keeps just the named events, in their order. A test also lists names that must not occur:
    // one such event makes the lists differ.
    Events Reported(const QStringList& names) { return Only(m_events->Events(), names); }

    // Members are destroyed in reverse order, so the cloud declared here outlives the recorder and
    // the camera bed.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    hxtest::FakeMainWindowServices m_window;
    // Made once QtTest has installed its own message handler.
    std::unique_ptr<EventRecorder> m_events;
    // Made afresh for every case. Pages made by MakePage are locals of the test and so are gone
    // before cleanup() resets this.
    std::unique_ptr<Bed> m_bed;
};

void CameraPagesTest::initTestCase()
{
    // The tests show and close windows of their own; without this, closing the last one would ask
    // the application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    // A failure here ends the run before the first case, because QtTest skips the test functions
    // when initTestCase fails.
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_window.install();
    AppConfig::Init();
    m_events = std::make_unique<EventRecorder>();
}

void CameraPagesTest::cleanupTestCase()
{
    // Takes down in the reverse order of initTestCase: the recorder was made after AppConfig::Init
    // and goes before the release.
    m_events.reset();
    AppConfig::Release();
}

void CameraPagesTest::init()
{
    // A new bed means a new emulated camera, so its state and its write logs carry nothing over
    // from the case before.
    m_bed = std::make_unique<Bed>(0x5244);
    QVERIFY(m_bed->Open());
    // Cleared after Open, so that an event raised while the camera opens is not counted for the
    // case.
    m_events->Clear();
}

void CameraPagesTest::cleanup()
{
    // The camera goes first, so that it cannot raise further events during the wait below.
    m_bed.reset();
    // Events of this case may still be on their way.
    QTest::qWait(50);
    // Comes after the wait: an event that arrived later than the clear would turn up in the next
    // case's Posted list.
    QVERIFY(m_cloud->Clear());
}

// --- family ---------------------------------------------------------------------------------

void CameraPagesTest::hostSlidesForwardAndBackAndAddsAPageOnce()
{
    ThreeTabHost host;
    host.resize(400, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The page is already there, so a second AddPage with another button must add neither a page
    // nor a tab, and the three counts below stay at 3.
    host.AddPage(host.pages[1], new HXButton("again", &host));
    QCOMPARE(host.Pages().size(), 3);
    QCOMPARE(host.TabGroup()->buttons().size(), 3);
    QCOMPARE(host.PageStack()->count(), 3);
    QCOMPARE(host.PageStack()->currentWidget(), host.pages[0]);

    RollStackWidget* stack = host.PageStack();
    host.buttons[2]->click();
    QCOMPARE(stack->currentWidget(), host.pages[2]);
    // From page 0 to page 2 the new page comes in from the right, so it starts at a positive x. On
    // the way back to page 0 it starts at a negative x.
    QVERIFY(stack->IncomingAnimation()->startValue().toPoint().x() > 0);
    // The slide has to end before the next click, so that the way back is measured from a stack at
    // rest.
    QTRY_VERIFY(stack->IncomingAnimation()->state() != QAbstractAnimation::Running);
    host.buttons[0]->click();
    QCOMPARE(stack->currentWidget(), host.pages[0]);
    QVERIFY(stack->IncomingAnimation()->startValue().toPoint().x() < 0);
    QTRY_VERIFY(stack->IncomingAnimation()->state() != QAbstractAnimation::Running);
    // Id 0 is the page already on show and id 7 belongs to no tab. Neither may change the page or
    // start a slide, which is why the animation must still be stopped afterwards.
    host.onGroupBtnClicked(0);
    host.onGroupBtnClicked(7);
    QCOMPARE(stack->currentWidget(), host.pages[0]);
    QCOMPARE(stack->IncomingAnimation()->state(), QAbstractAnimation::Stopped);
}

void CameraPagesTest::contentPageKeepsItsDefaultsWithoutADevice()
{
    PlainContent bare(nullptr);
    PlainContent camera(m_bed->device);
    for (PlainContent* page : {&bare, &camera})
        page->resize(600, 400);
    // These pages are never shown, so isVisible() would be false for every label. isHidden() tells
    // whether a child was hidden explicitly, which is the difference between the two pages.
    QVERIFY(!bare.Background()->isHidden());
    QVERIFY(!bare.Picture()->isHidden());
    QVERIFY(!bare.Title()->isHidden());
    // The product code comes from the device, so without one it stays empty; the page with the
    // camera below has "A5244".
    QVERIFY(bare.UserManual()->ProductCode().isEmpty());
    QVERIFY(camera.Background()->isHidden());
    QVERIFY(camera.Picture()->isHidden());
    QVERIFY(camera.Title()->isHidden());
    QCOMPARE(camera.UserManual()->ProductCode(), QString("A5244"));
    // The manual view exists from the start but stays hidden until ShowUserManualView is called.
    QVERIFY(camera.UserManual()->isHidden());
    QVERIFY(camera.HasUserManualView());
}

void CameraPagesTest::userManualReloadsOnEveryShow()
{
    PlainContent page(m_bed->device);
    page.resize(600, 400);
    page.show();
    // Taken once before the loop: both rounds watch the same service object, so the second one
    // shows that it can be started again.
    DownloadUserManualServiceNew* service = page.UserManual()->Service();
    for (int show = 0; show < 2; ++show) {
        page.ShowUserManualView();
        QVERIFY(page.IsUserManualViewVisible());
        // Each show starts the fetch again, also when the last one has ended.
        QVERIFY(!service->IsStopped());
        // The fetch has to be over before the next round, otherwise the check for a running
        // service would also pass on the old fetch.
        QTRY_VERIFY_WITH_TIMEOUT(service->IsStopped(), kWaitMs);
    }
}

// --- video page -----------------------------------------------------------------------------

void CameraPagesTest::videoResolutionRules_data()
{
    // The version the camera reports: 0 stands for a link that is not USB 3, and 2 makes IsUsb3()
    // true.
    QTest::addColumn<int>("usbVersion");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("expected");
    // The button checked after loading: 1 is 720P, 2 is 1080P, 3 is 2K, and -1 means that no
    // button is checked.
    QTest::addColumn<int>("checkedId");
    QTest::addColumn<bool>("enabled2K");
    // Without USB 3 the page replaces a stored 4K by 1920x1080 while it loads, and it does not
    // offer 2K.
    QTest::newRow("usb2 4K") << 0 << false << QSize(3840, 2160) << QSize(1920, 1080) << 2 << false;
    QTest::newRow("usb2 portrait") << 0 << false << QSize(1080, 1920) << QSize(1920, 1080) << 2 << false;
    // HDR disables the 2K button, yet a stored 2K stays in force and its disabled button stays
    // checked.
    QTest::newRow("hdr 2K stays") << 2 << true << QSize(2560, 1440) << QSize(2560, 1440) << 3 << false;
    QTest::newRow("hdr 4K") << 2 << true << QSize(3840, 2160) << QSize(1920, 1080) << 2 << false;
    // Under HDR an upright stream is turned back to landscape 1080P, whatever its size: 720x1280
    // becomes 1920x1080 and not 1280x720.
    QTest::newRow("hdr portrait") << 2 << true << QSize(720, 1280) << QSize(1920, 1080) << 2 << false;
    QTest::newRow("usb3 720p") << 2 << false << QSize(1280, 720) << QSize(1280, 720) << 1 << true;
    // With USB 3 and no HDR a stored 4K is left alone. No button of the row stands for it, hence
    // -1.
    QTest::newRow("usb3 4K has no button") << 2 << false << QSize(3840, 2160) << QSize(3840, 2160) << -1 << true;
}

void CameraPagesTest::videoResolutionRules()
{
    QFETCH(int, usbVersion);
    QFETCH(bool, hdr);
    QFETCH(QSize, stored);
    QFETCH(QSize, expected);
    QFETCH(int, checkedId);
    QFETCH(bool, enabled2K);
    // Set before the page is built, because the page applies the USB and HDR rules while it loads.
    m_bed->change([&](auto& s) {
        s.usbProtocolVersion = uint8_t(usbVersion);
        s.hdr = hdr;
    });
    QVERIFY(m_bed->device->setResolution(unsigned(stored.width()), unsigned(stored.height())));
    auto page = MakePage<Camera5244DevSettingPage>();
    unsigned width = 0, height = 0;
    QVERIFY(m_bed->device->getResolution(width, height));
    // There was no click, so a size that differs from the stored one was written by the load
    // itself.
    QCOMPARE(QSize(int(width), int(height)), expected);
    QCOMPARE(page->ResolutionItem()->CheckedId(), checkedId);
    QCOMPARE(page->ResolutionItem()->Button(3)->isEnabled(), enabled2K);
    QCOMPARE(page->IsUsb3(), usbVersion != 0);
}

void CameraPagesTest::videoClicksWhilePortrait()
{
    // An upright 1080P stream: width and height are swapped, but the row still shows it as 1080P,
    // button 2.
    QVERIFY(m_bed->device->setFPSAndResolution(1080, 1920, 30));
    auto page = MakePage<Camera5244DevSettingPage>();
    QCOMPARE(page->ResolutionItem()->CheckedId(), 2);
    // Counts the requests to restart the stream. The first choice below must raise none, the
    // second exactly one.
    QSignalSpy streaming(page.get(), &CameraDevSettingPage::startStreaming);
    // 1080P is the stream turned: nothing changes.
    page->OnResolutionChanged(CameraDevSettingPage::R1080P);
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(streaming.count(), 0);
    unsigned width = 0, height = 0, fps = 0;
    QVERIFY(m_bed->device->getResolution(width, height));
    QCOMPARE(QSize(int(width), int(height)), QSize(1080, 1920));
    // 720P keeps the stream upright.
    QTest::mouseClick(page->ResolutionItem()->Button(1), Qt::LeftButton);
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(streaming.count(), 1);
    QVERIFY(m_bed->device->getResolution(width, height));
    QCOMPARE(QSize(int(width), int(height)), QSize(720, 1280));
    QVERIFY(m_bed->device->getFps(fps));
    QCOMPARE(fps, 30u);
    const QString name = EventName(HXEventTrackType::CAM_DEVICE_RESOLUTION_CONFIG);
    // A single event shows that the choice of 1080P above, which changed nothing, was not reported
    // either.
    QCOMPARE(Only(Posted({{name, "720P"}}), {name}), (Events{{name, "720P"}}));
}

void CameraPagesTest::video4KStoresMjpegAnd20Fps()
{
    // Starts at 30 frames and output mode 1, so that both must visibly change when 4K is chosen.
    QVERIFY(m_bed->device->setFPSAndResolution(1920, 1080, 30));
    QVERIFY(m_bed->device->setOutputmode(1));
    auto page = MakePage<Camera5244DevSettingPage>();
    QSignalSpy changed(page.get(), &CameraDevSettingPage::s_resolutionHasChange);
    QSignalSpy streaming(page.get(), &CameraDevSettingPage::startStreaming);
    // Called directly, since the row has no button for 4K.
    page->OnResolutionChanged(CameraDevSettingPage::R4K);
    QVERIFY(Settle(*page->Commands()));
    unsigned width = 0, height = 0, fps = 0;
    // Starts at the value that must be gone, so that a read which leaves it untouched cannot pass
    // for mode 0.
    unsigned char mode = 1;
    QVERIFY(m_bed->device->getResolution(width, height));
    QVERIFY(m_bed->device->getFps(fps));
    QVERIFY(m_bed->device->getOutputmode(mode));
    QCOMPARE(QSize(int(width), int(height)), QSize(3840, 2160));
    // Choosing 4K brings the rate down from 30 to 20 and the output mode from 1 to 0, and the
    // stream format is then MJPG.
    QCOMPARE(fps, 20u);
    QCOMPARE(mode, (unsigned char)0);
    QCOMPARE(QString::fromStdString(m_bed->device->streamFormat()), QString("MJPG"));
    // Size, rate and mode all change, but the stream is asked to restart just once.
    QCOMPARE(streaming.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
}

void CameraPagesTest::videoHdrOffOffers2KOnlyToAnMjpegStream_data()
{
    QTest::addColumn<int>("outputMode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("offered");
    // 2K is offered again when the output mode is 0 and the stream is landscape. The other two
    // rows each break one of these conditions.
    QTest::newRow("general, landscape") << 0 << QSize(1920, 1080) << true;
    QTest::newRow("lossless, landscape") << 1 << QSize(1920, 1080) << false;
    QTest::newRow("general, portrait") << 0 << QSize(1080, 1920) << false;
}

void CameraPagesTest::videoHdrOffOffers2KOnlyToAnMjpegStream()
{
    QFETCH(int, outputMode);
    QFETCH(QSize, size);
    QFETCH(bool, offered);
    QVERIFY(m_bed->device->setFPSAndResolution(unsigned(size.width()), unsigned(size.height()), 30));
    QVERIFY(m_bed->device->setOutputmode((unsigned char)outputMode));
    auto page = MakePage<Camera5244DevSettingPage>();
    QVERIFY(page->IsUsb3());
    HXButton* button2K = page->ResolutionItem()->Button(3);
    QVERIFY(button2K);
    // HDR on disables the 2K button in every row. This makes the check after HDR off mean
    // something: for the first row the button really has to come back.
    page->OnHdrChanged(true);
    QVERIFY(Settle(*page->Commands()));
    QVERIFY(!button2K->isEnabled());
    page->OnHdrChanged(false);
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(button2K->isEnabled(), offered);
}

void CameraPagesTest::videoFieldOfView_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<short>("angle");
    QTest::addColumn<bool>("solo");
    QTest::addColumn<QString>("reported");
    QTest::newRow("65") << 0 << short(65) << false << "65";
    QTest::newRow("78") << 1 << short(78) << false << "78";
    QTest::newRow("95") << 2 << short(95) << false << "95";
    // Self-frame has no angle of its own to check. The test skips the angle when solo is true, so
    // the 95 in this row is not compared.
    QTest::newRow("self-frame") << 3 << short(95) << true << "Solo-Frame";
}

void CameraPagesTest::videoFieldOfView()
{
    QFETCH(int, clicked);
    QFETCH(short, angle);
    QFETCH(bool, solo);
    QFETCH(QString, reported);
    {
        // The scope ends this page before the second one is built, so the reloaded page can take
        // its button only from what was stored.
        auto page = MakePage<Camera5244DevSettingPage>();
        // Another button first, so that the click is a change.
        page->FovGroup()->button(clicked == 1 ? 0 : 1)->click();
        page->FovGroup()->button(clicked)->click();
        QVERIFY(Settle(*page->Commands()));
        // Starts at the opposite of the expected value, so that a read which leaves it untouched
        // fails the comparison.
        bool soloOn = !solo;
        QVERIFY(m_bed->device->getSoloFrame(soloOn));
        QCOMPARE(soloOn, solo);
        if (!solo) {
            short read = 0;
            QVERIFY(m_bed->device->getFov(read));
            QCOMPARE(read, angle);
        }
        const QString name = EventName(HXEventTrackType::CAM_DEVICE_ANGLE_CONFIG);
        // Entry 0 belongs to the first click, entry 1 to the one under test. value(1) gives an
        // empty pair when the second event is missing, so the comparison fails without an access
        // past the end.
        QCOMPARE(Reported({name}).value(1), (QPair<QString, QString>(name, reported)));
    }
    // The stored index comes back as the same button.
    auto reloaded = MakePage<Camera5244DevSettingPage>();
    QCOMPARE(reloaded->FovGroup()->checkedId(), clicked);
}

void CameraPagesTest::videoAntiFlickerOnAndOff()
{
    // The page is built with the filter off, so that the first click on the switch turns it on.
    m_bed->change([](auto& s) { s.antiFlicker = 0; });
    auto page = MakePage<Camera5244DevSettingPage>();
    QVERIFY(!page->AntiFlickerItem()->IsChecked());
    QVERIFY(page->FrequencyRow()->isHidden());
    // Button 1, 60 Hz, is already checked while the row is hidden. That is why turning the switch
    // on below writes 60 without a frequency being chosen.
    QCOMPARE(page->FrequencyGroup()->checkedId(), 1);

    page->AntiFlickerItem()->Switch()->click();
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(int(m_bed->state().antiFlicker), 60);
    QVERIFY(!page->FrequencyRow()->isHidden());
    page->FrequencyGroup()->button(0)->click();
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(int(m_bed->state().antiFlicker), 50);
    page->AntiFlickerItem()->Switch()->click();
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(int(m_bed->state().antiFlicker), 0);
    // Switching off writes 0 and also hides the frequency buttons themselves.
    for (QAbstractButton* button : page->FrequencyGroup()->buttons())
        QVERIFY(button->isHidden());

    const QString toggled = EventName(HXEventTrackType::CAM_DEVICE_ANTI_SWITCH);
    const QString chosen = EventName(HXEventTrackType::CAM_DEVICE_ANTI_CONFIG);
    // The 60 written by the switch itself gives no frequency event; the choice of 50 Hz gives one.
    // So there are three events for three clicks.
    const Events expected{{toggled, "1"}, {chosen, "50HZ"}, {toggled, "0"}};
    QCOMPARE(Reported({toggled, chosen}), expected);

    // A camera at 50 Hz loads with the switch on and "50Hz" checked.
    auto reloaded = MakePage<Camera5244DevSettingPage>();
    // Changed after the page was built, so the explicit LoadDeviceValues below has to bring the
    // new value in.
    m_bed->change([](auto& s) { s.antiFlicker = 50; });
    reloaded->LoadDeviceValues();
    QVERIFY(Settle(*reloaded->Commands()));
    QVERIFY(reloaded->AntiFlickerItem()->IsChecked());
    QCOMPARE(reloaded->FrequencyGroup()->checkedId(), 0);
    QVERIFY(!reloaded->FrequencyRow()->isHidden());
}

void CameraPagesTest::videoWheelClampsAndButtonsResendTheFov()
{
    long value = 0, minimum = 0, maximum = 0, step = 0, def = 0;
    QVERIFY(m_bed->device->getPan(value, minimum, maximum, step, def));
    // With a step of 0 the position after a click to the left would equal the maximum, and the
    // checks below would prove nothing.
    QVERIFY(step > 0);
    // Pan starts at its upper end, so the first click to the right has nowhere to go.
    QVERIFY(m_bed->device->setPan(static_cast<unsigned long>(maximum), true));
    auto page = MakePage<Camera5244DevSettingPage>();
    QCOMPARE(page->Pan(), int(maximum));
    // Toggles between the buttons, mode 0, and the wheel, mode 1. One of the two blocks is shown
    // at a time.
    page->OnSwitchFovMode();
    QCOMPARE(page->FramingMode(), 1);
    QVERIFY(!page->WheelBlock()->isHidden());
    QVERIFY(page->FovRow()->isHidden());
    emit page->WheelTool()->s_wheelClick(btn_rignt);
    QCOMPARE(page->Pan(), int(maximum));
    // One click moves by one device step, from maximum to maximum - step. The click to the right
    // before it left nothing behind that would shift the result.
    emit page->WheelTool()->s_wheelClick(btn_left);
    QCOMPARE(page->Pan(), int(maximum - step));
    QVERIFY(Settle(*page->Commands()));
    QVERIFY(m_bed->device->getPan(value, minimum, maximum, step, def));
    QCOMPARE(value, maximum - step);
    // Tilt stops at its minimum.
    const int tiltMinimum = [&] {
        // Reads all five values of the tilt although just the lower end is needed; getTilt fills
        // them together.
        long v = 0, lo = 0, hi = 0, st = 0, d = 0;
        m_bed->device->getTilt(v, lo, hi, st, d);
        return int(lo);
    }();
    // The limit of 200 clicks ends the loop even if the tilt never reaches its minimum; the
    // comparison below then fails instead of the test hanging.
    for (int i = 0; i < 200 && page->Tilt() > tiltMinimum; ++i)
        emit page->WheelTool()->s_wheelClick(btn_down);
    // One more click at the lower end, whether or not the loop had to move, must leave the tilt
    // where it is.
    emit page->WheelTool()->s_wheelClick(btn_down);
    QCOMPARE(page->Tilt(), tiltMinimum);

    // Back to the buttons: the checked field of view goes to the camera again.
    page->FovGroup()->button(0)->setChecked(true);
    // Writes still under way have to arrive before the count is taken, or they would be mistaken
    // for the one that the switch back causes.
    QVERIFY(Settle(*page->Commands()));
    const size_t framingWrites = m_bed->unit().writes(16).size();
    page->OnSwitchFovMode();
    QCOMPARE(page->FramingMode(), 0);
    QVERIFY(!page->FovRow()->isHidden());
    QVERIFY(Settle(*page->Commands()));
    // Going back to the buttons sends exactly one more write on selector 16, and the camera then
    // reads 65, the angle of button 0.
    QCOMPARE(m_bed->unit().writes(16).size(), framingWrites + 1);
    short angle = 0;
    QVERIFY(m_bed->device->getFov(angle));
    QCOMPARE(angle, short(65));
}

void CameraPagesTest::videoLoadWritesTheFlipBack()
{
    m_bed->change([](auto& s) { s.horizontalFlip = true; });
    auto page = MakePage<Camera5244DevSettingPage>();
    QVERIFY(page->FlipItem()->IsChecked());
    // Checking the switch during the load goes through the same path as a click, so the value just
    // read is written once more. One write with a first byte of 1, and one event, are the expected
    // result.
    const auto writes = m_bed->unit().writes(17);
    QCOMPARE(writes.size(), size_t(1));
    QCOMPARE(int(writes.at(0).at(0)), 1);
    const QString name = EventName(HXEventTrackType::CAM_IMG_OVERTURN_SWITCH);
    QCOMPARE(Reported({name}), (Events{{name, "1"}}));
    // Unchecking writes the flip off.
    page->FlipItem()->Switch()->click();
    QVERIFY(Settle(*page->Commands()));
    QVERIFY(!m_bed->state().horizontalFlip);
}

void CameraPagesTest::videoControlsWhoseRangeWasNotReadWriteNothing_data()
{
    // The control whose query fails. The second column names one that must still be written, which
    // shows that the failure stays confined to its own control.
    QTest::addColumn<uint>("control");
    QTest::addColumn<uint>("other");
    QTest::newRow("zoom") << uint(V4L2_CID_ZOOM_ABSOLUTE) << uint(V4L2_CID_PAN_ABSOLUTE);
    QTest::newRow("pan") << uint(V4L2_CID_PAN_ABSOLUTE) << uint(V4L2_CID_TILT_ABSOLUTE);
    QTest::newRow("tilt") << uint(V4L2_CID_TILT_ABSOLUTE) << uint(V4L2_CID_PAN_ABSOLUTE);
}

void CameraPagesTest::videoControlsWhoseRangeWasNotReadWriteNothing()
{
    QFETCH(uint, control);
    QFETCH(uint, other);
    // The pan and tilt stand mid-range, so that a step either way moves them.
    long value = 0, minimum = 0, maximum = 0, step = 0, def = 0;
    QVERIFY(m_bed->device->getPan(value, minimum, maximum, step, def));
    QVERIFY(m_bed->device->setPan(static_cast<unsigned long>((minimum + maximum) / 2), true));
    QVERIFY(m_bed->device->getTilt(value, minimum, maximum, step, def));
    QVERIFY(m_bed->device->setTilt(static_cast<unsigned long>((minimum + maximum) / 2), true));
    // Fails before the page is built, so the page never learns this control's range and has
    // nothing to clamp or step by.
    m_bed->node().failControl(control, EIO, 0);
    auto page = MakePage<Camera5244DevSettingPage>();
    // Brings up the wheel, so that pan and tilt can be moved as well as the zoom.
    page->OnSwitchFovMode();
    QVERIFY(Settle(*page->Commands()));
    // Cleared after the page has settled, so the log holds only what the moves below cause.
    m_bed->node().clearLog();
    QCOMPARE(page->ZoomSlider()->isEnabled(), control != V4L2_CID_ZOOM_ABSOLUTE);
    // The wheel stays usable as long as one of its two axes is known; with one missing, the clicks
    // for that axis are simply ignored.
    QVERIFY(page->WheelTool()->isEnabled());
    // The zoom slider and every wheel direction, as the user would move them.
    page->ZoomSlider()->setValue(page->ZoomSlider()->value() + 3);
    for (btnType direction : {btn_up, btn_left, btn_down, btn_rignt})
        emit page->WheelTool()->s_wheelClick(direction);
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(m_bed->writes(control), QList<int>());
    // With pan failing, for example, the clicks up and down must still write the tilt.
    QVERIFY(!m_bed->writes(other).isEmpty());

    // Both wheel axes unknown: the wheel is not offered.
    m_bed->node().failControl(V4L2_CID_PAN_ABSOLUTE, EIO, 0);
    m_bed->node().failControl(V4L2_CID_TILT_ABSOLUTE, EIO, 0);
    auto blind = MakePage<Camera5244DevSettingPage>();
    QVERIFY(!blind->WheelTool()->isEnabled());
    // The error code 0 takes the failures back.
    m_bed->node().failControl(V4L2_CID_PAN_ABSOLUTE, 0, 0);
    m_bed->node().failControl(V4L2_CID_TILT_ABSOLUTE, 0, 0);
    m_bed->node().failControl(control, 0, 0);
}

void CameraPagesTest::videoZoomCountsInTheCamerasUnits_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<int>("written");
    QTest::newRow("100..500") << 100 << 500 << 1 << 100 << 250 << 250;
    // A value off the grid is rounded down to whole steps from the minimum: 257 - 100 = 157 is 15
    // full steps of 10, so 250 is written and not 260.
    QTest::newRow("100..500 step 10") << 100 << 500 << 10 << 420 << 257 << 250;
    // The grid starts at the minimum and not at zero: from 1 in steps of 2, a move to 30 gives 14
    // steps and lands on 29.
    QTest::newRow("1..255 step 2") << 1 << 255 << 2 << 51 << 30 << 29;
}

// The zoom slider's ends are the camera's, and a move writes the zoom the handle stands on.
void CameraPagesTest::videoZoomCountsInTheCamerasUnits()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, value);
    QFETCH(int, movedTo);
    QFETCH(int, written);
    // Replaces the camera's zoom control by one with the range of this row; the page must not
    // assume a fixed scale.
    m_bed->node().addControl(RangeControl(V4L2_CID_ZOOM_ABSOLUTE, "Zoom, Absolute", minimum, maximum, step), value);
    // Sets the value through the device as well, so that device and emulated control agree before
    // the page loads. The log is cleared further down, so this write is not counted.
    QVERIFY(m_bed->device->setZoom(static_cast<unsigned long>(value), true));
    auto page = MakePage<Camera5244DevSettingPage>();
    page->OnSwitchFovMode();
    QVERIFY(Settle(*page->Commands()));
    m_bed->node().clearLog();
    HXSlider* zoom = page->ZoomSlider();
    QCOMPARE(zoom->minimum(), minimum);
    QCOMPARE(zoom->maximum(), maximum);
    QCOMPARE(zoom->value(), value);
    zoom->setValue(movedTo);
    QVERIFY(Settle(*page->Commands()));
    // Exactly one write: the raw handle position, such as 257, never reaches the camera, and
    // putting the handle on the grid does not cause a second write.
    QCOMPARE(m_bed->writes(V4L2_CID_ZOOM_ABSOLUTE), QList<int>{written});
    QCOMPARE(zoom->value(), written);
}

// --- image page -----------------------------------------------------------------------------

void CameraPagesTest::imageRanges_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("movedTo");
    // The value a move to movedTo writes and shows: a whole number of steps from the minimum.
    QTest::addColumn<int>("written");
    // The value after Reset, the middle of the range put on the grid. For 1..255 step 2 the middle
    // is 128, which is 63 full steps of 2 from 1, so 127. For 100..500 it is 300.
    QTest::addColumn<int>("reset");
    QTest::newRow("0..100") << 0 << 100 << 1 << 60 << 30 << 30 << 50;
    QTest::newRow("-64..64") << -64 << 64 << 1 << 10 << -30 << -30 << 0;
    QTest::newRow("1..255 step 2") << 1 << 255 << 2 << 51 << 30 << 29 << 127;
    QTest::newRow("0..100 step 2") << 0 << 100 << 2 << 52 << 31 << 30 << 50;
    QTest::newRow("100..500 step 10") << 100 << 500 << 10 << 420 << 257 << 250 << 300;
}

// The slider counts in the device's units: its label, its handle and the device tell one value.
void CameraPagesTest::imageRanges()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, value);
    QFETCH(int, movedTo);
    QFETCH(int, written);
    QFETCH(int, reset);
    // The page takes its limits from the control, so the range has to be in place before the page
    // is built.
    m_bed->node().addControl(RangeControl(V4L2_CID_BRIGHTNESS, "Brightness", minimum, maximum, step), value);
    // The settings file remembers a value of its own; it stands for the camera's here.
    QVERIFY(m_bed->device->setBrightness(static_cast<unsigned long>(value)));
    m_bed->node().clearLog();
    auto page = MakePage<Camera5244ImageProcPage>();
    HXSlider* slider = page->Sliders().at(CameraImageProcPage::Brightness);
    QLabel* label = page->ValueLabels().at(CameraImageProcPage::Brightness);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->singleStep(), step);
    QCOMPARE(slider->value(), value);
    QCOMPARE(label->text(), QString::number(value));
    slider->setValue(movedTo);
    QVERIFY(Settle(*page->Commands()));
    // One write per move. The handle and the label then follow the written value, not the one that
    // was asked for.
    QCOMPARE(m_bed->writes(V4L2_CID_BRIGHTNESS), (QList<int>{written}));
    QCOMPARE(slider->value(), written);
    QCOMPARE(label->text(), QString::number(written));
    // After a reload the page shows what it wrote.
    {
        // A second page lives just within this scope; the Reset below acts on the first one alone.
        auto reloaded = MakePage<Camera5244ImageProcPage>();
        QCOMPARE(reloaded->Sliders().at(0)->value(), written);
        QCOMPARE(reloaded->ValueLabels().at(0)->text(), QString::number(written));
    }
    // Reset stands in the same place of every range: 50 of 0..100, the middle of another.
    page->ResetButton()->click();
    QVERIFY(Settle(*page->Commands()));
    QCOMPARE(m_bed->node().controlValue(V4L2_CID_BRIGHTNESS), reset);
    QCOMPARE(slider->value(), reset);
    QCOMPARE(label->text(), QString::number(reset));
}

void CameraPagesTest::imageReportsAreCoalescedInRowOrder()
{
    auto page = MakePage<Camera5244ImageProcPage>();
    // Long enough for all the moves below to fall into one delay, so that they end in one round of
    // reports.
    page->SetReportDelayMs(300);
    QList<HXSlider*> sliders = page->Sliders();
    // Contrast first, then brightness several times: one report each, brightness first.
    sliders.at(CameraImageProcPage::Contrast)->setValue(70);
    // The values 1 to 3 are replaced before the delay ends, so brightness is reported once, with
    // 4.
    for (int v : {1, 2, 3, 4})
        sliders.at(CameraImageProcPage::Brightness)->setValue(v);
    sliders.at(CameraImageProcPage::Contrast)->setValue(71);
    // Still running means that the reports are waiting. They go out when the timer stops.
    QVERIFY(page->ReportTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!page->ReportTimer()->isActive(), kWaitMs);
    const QString brightness = EventName(HXEventTrackType::CAM_IMG_LIGHT_CONFIG);
    const QString contrast = EventName(HXEventTrackType::CAM_IMG_CONTRAST_CONFIG);
    const QString sharpness = EventName(HXEventTrackType::CAM_IMG_SHARP_CONFIG);
    const Events expected{{brightness, "4"}, {contrast, "71"}};
    // The sharpness slider was not touched; its name is in the filter to show that it gives no
    // report. Brightness comes first although contrast was moved first.
    QCOMPARE(Reported({brightness, contrast, sharpness}), expected);
    // They reach the event service as well.
    QVERIFY(Posted(expected).contains(expected.at(1)));
    QVERIFY(Settle(*page->Commands()));
    // Writes are not held back like the reports, so the camera may have seen values in between.
    // What counts is that the last one is right.
    QCOMPARE(m_bed->writes(V4L2_CID_BRIGHTNESS).last(), 4);
    QCOMPARE(m_bed->writes(V4L2_CID_CONTRAST).last(), 71);
}

void CameraPagesTest::imageResetKeepsInsideTheRanges()
{
    // A range other than the other rows, so that a fixed 50 would lie outside it: Reset has to
    // give 20 here.
    m_bed->node().addControl(RangeControl(V4L2_CID_SHARPNESS, "Sharpness", 0, 40, 2), 10);
    // The setter takes an unsigned value. The cast wraps -20 round, and the check on the slider
    // below shows that it comes back as -20.
    QVERIFY(m_bed->device->setBrightness(static_cast<unsigned long>(-20)));
    QVERIFY(m_bed->device->setSharpness(10));
    // Away from 50, so that Reset really moves this slider and a report follows.
    QVERIFY(m_bed->device->setSaturation(30));
    auto page = MakePage<Camera5244ImageProcPage>();
    QCOMPARE(page->Sliders().at(CameraImageProcPage::Brightness)->value(), -20);
    page->SetReportDelayMs(200);
    page->ResetButton()->click();
    QVERIFY(Settle(*page->Commands()));
    // Brightness -64..64 and sharpness 0..40 step 2 at their middles, saturation and contrast
    // 0..100 at 50.
    QCOMPARE(m_bed->node().controlValue(V4L2_CID_BRIGHTNESS), 0);
    QCOMPARE(m_bed->node().controlValue(V4L2_CID_SHARPNESS), 20);
    QCOMPARE(m_bed->node().controlValue(V4L2_CID_SATURATION), 50);
    QCOMPARE(m_bed->node().controlValue(V4L2_CID_CONTRAST), 50);
    QStringList labels;
    for (QLabel* label : page->ValueLabels())
        labels << label->text();
    // The labels come in row order: brightness, sharpness, saturation, contrast.
    QCOMPARE(labels, (QStringList{"0", "20", "50", "50"}));
    // A page built afresh shows what Reset left at the device.
    {
        auto reloaded = MakePage<Camera5244ImageProcPage>();
        QStringList positions;
        for (HXSlider* slider : reloaded->Sliders())
            positions << QString::number(slider->value());
        QCOMPARE(positions, labels);
    }
    const QString reset = EventName(HXEventTrackType::CAM_IMG_RESET_CLICK);
    const QString brightness = EventName(HXEventTrackType::CAM_IMG_LIGHT_CONFIG);
    const QString sharpness = EventName(HXEventTrackType::CAM_IMG_SHARP_CONFIG);
    const QString saturation = EventName(HXEventTrackType::CAM_IMG_SATURATION_CONFIG);
    // Contrast was at 50 already: its slider did not move.
    const Events expected{{reset, ""}, {brightness, "0"}, {sharpness, "20"}, {saturation, "50"}};
    const QString contrast = EventName(HXEventTrackType::CAM_IMG_CONTRAST_CONFIG);
    // The row reports go out when this timer ends, so the comparison has to wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(!page->ReportTimer()->isActive(), kWaitMs);
    QCOMPARE(Reported({reset, brightness, sharpness, saturation, contrast}), expected);
}

void CameraPagesTest::imageLoadWritesNothing()
{
    auto page = MakePage<Camera5244ImageProcPage>();
    // A second load runs with the connections in place. Setting the sliders from the values read
    // must not be taken for a move by the user.
    page->LoadDeviceValues();
    QVERIFY(Settle(*page->Commands()));
    // Unlike the flip on the video page, values read here are not written back. The log was never
    // cleared in this case, so it covers both loads.
    QVERIFY(m_bed->node().controlWrites().empty());
    QVERIFY(!page->ReportTimer()->isActive());
    long value = 0, minimum = 0, maximum = 0, step = 0, def = 0;
    QVERIFY(m_bed->device->getSaturation(value, minimum, maximum, step, def));
    QCOMPARE(page->ValueLabels().at(CameraImageProcPage::Saturation)->text(), QString::number(value));
}

void CameraPagesTest::imageRowsWhoseRangeWasNotReadWriteNothing()
{
    // Fails before the page is built: the brightness row gets no range and has to stay disabled.
    m_bed->node().failControl(V4L2_CID_BRIGHTNESS, EIO, 0);
    auto page = MakePage<Camera5244ImageProcPage>();
    m_bed->node().clearLog();
    HXSlider* brightness = page->Sliders().at(CameraImageProcPage::Brightness);
    QVERIFY(!brightness->isEnabled());
    QVERIFY(page->Sliders().at(CameraImageProcPage::Contrast)->isEnabled());
    // A disabled slider still moves from code, so this and the Reset below are the two ways by
    // which a value could reach the camera.
    brightness->setValue(brightness->value() + 7);
    page->ResetButton()->click();
    QVERIFY(Settle(*page->Commands()));
    // Reset leaves out the row with the unknown range; there is no middle to compute for it.
    QCOMPARE(m_bed->writes(V4L2_CID_BRIGHTNESS), QList<int>());
    // The rows that were read are reset as before.
    QCOMPARE(m_bed->node().controlValue(V4L2_CID_CONTRAST), 50);
    m_bed->node().failControl(V4L2_CID_BRIGHTNESS, 0, 0);
}

// --- light page -----------------------------------------------------------------------------

void CameraPagesTest::lightEdgeCases()
{
    // On at brightness 5, colour 2, automatic off, angle switch off.
    m_bed->change([](auto& s) {
        s.lightOn = true;
        s.lightSecond = false;
        s.lightValue1 = 2;
        s.lightValue2 = 5;
        s.lightThird = false;
    });
    auto page = MakePage<Camera5244LightPage>();
    auto* light = page->findChild<CheckBoxSettingItem*>("LightWidget");
    auto* alwaysOn = page->findChild<CheckBoxSettingItem*>("AlwaysOnWidget");
    auto* automatic = page->findChild<CheckBoxSettingItem*>("AutoLightAdjustWidget");
    // The widgets are found by object name, and a changed name gives a null pointer. The test
    // stops here before one is used.
    QVERIFY(light && alwaysOn && automatic);
    QVERIFY(light->IsChecked());
    // The Always On switch shows the inverse of the last flag: lightThird false means that it is
    // checked.
    QVERIFY(alwaysOn->IsChecked());
    QVERIFY(!automatic->IsChecked());
    QStringList lit;
    for (HXButton* button : page->BrightnessButtons())
        lit << Property(button, "BackgroundColor");
    // Brightness counts from 1, the buttons from 0: level 5 lights the first five of the nine.
    QCOMPARE(lit, (QStringList{"White", "White", "White", "White", "White", "Grey", "Grey", "Grey", "Grey"}));
    QCOMPARE(Property(page->ColorTemperatureButtons().at(2), "btnState"), QString("Clicked"));
    QCOMPARE(Property(page.get(), "LightState"), QString("On"));
    // Loading shows the state of the camera without sending it back.
    QVERIFY(m_bed->unit().writes(20).empty());

    // Turning Always On off sets the last flag of the block to true and leaves the other fields as
    // they are.
    alwaysOn->Switch()->click();
    // Button 6 stands for brightness 7.
    page->BrightnessButtons().at(6)->click();
    light->Switch()->click();
    // Always On and Reset with the light off do nothing.
    alwaysOn->Switch()->click();
    page->ResetButton()->click();
    QVERIFY(Settle(*page->Commands()));
    const auto writes = m_bed->unit().writes(20);
    // Five clicks, three blocks: the two made with the light off send nothing. The last block
    // clears the first flag and keeps colour 2 and brightness 7.
    const std::vector<std::vector<uint8_t>> expected{
        Block(true, false, 2, 5, true), Block(true, false, 2, 7, true), Block(false, false, 2, 7, true)};
    QCOMPARE(writes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(writes[i] == expected[i], qPrintable(QString("block %1").arg(i)));
    QVERIFY(!alwaysOn->IsChecked());
    // With the light off no level is lit, although brightness 7 is still part of the block that
    // was sent.
    for (HXButton* button : page->BrightnessButtons())
        QCOMPARE(Property(button, "BackgroundColor"), QString("Grey"));
    QCOMPARE(Property(page.get(), "LightState"), QString("Off"));

    const QString always = EventName(HXEventTrackType::CAM_LIGHT_ALWAYS_ON_SWITCH);
    const QString level = EventName(HXEventTrackType::CAM_LIGHT_LIGHT_CONFIG);
    const QString lightEvent = EventName(HXEventTrackType::CAM_LIGHT_SWITCH);
    const QString reset = EventName(HXEventTrackType::CAM_LIGHT_RESET_CLICK);
    const Events events{{always, "0"}, {level, "7"}, {lightEvent, "0"}};
    // The name of the Reset event is in the filter although none is expected: the ignored click
    // must not be reported.
    QCOMPARE(Reported({always, level, lightEvent, reset}), events);
    QVERIFY(Posted(events).contains(events.at(1)));

    // On again, then Reset: level 0, brightness 1, nothing automatic.
    light->Switch()->click();
    // Moves the colour away from 0 first, so that Reset has something to put back.
    page->ColorTemperatureButtons().at(3)->click();
    page->ResetButton()->click();
    QVERIFY(Settle(*page->Commands()));
    // Reset keeps the light on and sends colour 0, brightness 1, automatic off and the last flag
    // true, which means Always On is off.
    QCOMPARE(m_bed->unit().writes(20).back(), Block(true, false, 0, 1, true));
    QCOMPARE(page->ColorTemperatureLevel(), 0);
    QCOMPARE(Property(page->ColorTemperatureButtons().at(0), "btnState"), QString("Clicked"));
}

void CameraPagesTest::lightAlwaysOnAndAutomaticExcludeEachOther()
{
    m_bed->change([](auto& s) {
        s.lightOn = true;
        s.lightValue1 = 1;
        s.lightValue2 = 3;
        s.lightThird = false; // always on
    });
    auto page = MakePage<Camera5244LightPage>();
    auto* alwaysOn = page->findChild<CheckBoxSettingItem*>("AlwaysOnWidget");
    auto* automatic = page->findChild<CheckBoxSettingItem*>("AutoLightAdjustWidget");
    QVERIFY(alwaysOn->IsChecked());
    // The click turns automatic on, and the page then turns Always On off by itself.
    automatic->Switch()->click();
    QVERIFY(Settle(*page->Commands()));
    QVERIFY(automatic->IsChecked());
    QVERIFY(!alwaysOn->IsChecked());
    const auto writes = m_bed->unit().writes(20);
    // Two switches changed, so the block is sent twice, both times with the final state and not
    // with a half-changed one.
    QCOMPARE(writes.size(), size_t(2));
    QCOMPARE(writes[0], Block(true, true, 1, 3, true));
    QCOMPARE(writes[1], Block(true, true, 1, 3, true));
    // In automatic mode the page shows no level of its own: brightness is all grey and no colour
    // button is marked. Colour 1 and brightness 3 still stay in the block.
    for (HXButton* button : page->BrightnessButtons())
        QCOMPARE(Property(button, "BackgroundColor"), QString("Grey"));
    for (HXButton* button : page->ColorTemperatureButtons())
        QCOMPARE(Property(button, "btnState"), QString("Normal"));
    // Levels are ignored while automatic; Always On takes over again.
    page->BrightnessButtons().at(8)->click();
    alwaysOn->Switch()->click();
    QVERIFY(Settle(*page->Commands()));
    QVERIFY(alwaysOn->IsChecked());
    QVERIFY(!automatic->IsChecked());
    // Always On clears the automatic flag and sets the last flag to false. Colour 1 and brightness
    // 3 come back as they were before.
    QCOMPARE(m_bed->unit().writes(20).back(), Block(true, false, 1, 3, false));
    QCOMPARE(Property(page->BrightnessButtons().at(2), "BackgroundColor"), QString("White"));

    const QString always = EventName(HXEventTrackType::CAM_LIGHT_ALWAYS_ON_SWITCH);
    const QString autoEvent = EventName(HXEventTrackType::CAM_LIGHT_AUTOLIGHT_SWITCH);
    const QString level = EventName(HXEventTrackType::CAM_LIGHT_LIGHT_CONFIG);
    // In both directions the switch that is forced off is reported before the one that was
    // clicked. The ignored brightness click leaves no event.
    const Events events{{always, "0"}, {autoEvent, "1"}, {autoEvent, "0"}, {always, "1"}};
    QCOMPARE(Reported({always, autoEvent, level}), events);
}

void CameraPagesTest::lightShowReadsTheDeviceAndARefusedReadChangesNothing()
{
    auto page = MakePage<Camera5244LightPage>();
    auto* light = page->findChild<CheckBoxSettingItem*>("LightWidget");
    QVERIFY(!light->IsChecked());
    // Fires once for each read that a show starts, also for a refused one, so the count tells when
    // the result of a show can be checked.
    QSignalSpy shown(page.get(), &CameraLightPage::ShowReadDone);
    page->show();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kWaitMs);
    // The read found what the page already showed, so no switch changed and nothing was sent.
    QVERIFY(m_bed->unit().writes(20).empty());
    // Hidden in between, because the page reads the device when it is shown and a second show() on
    // a visible page would do nothing.
    page->hide();

    // Switched on at the device, brightness 4, colour 1.
    m_bed->change([](auto& s) {
        s.lightOn = true;
        s.lightValue1 = 1;
        s.lightValue2 = 4;
        // True means that Always On is off, as the page already shows it, so the light switch is
        // the single one to change.
        s.lightThird = true;
    });
    page->show();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kWaitMs);
    QVERIFY(Settle(*page->Commands()));
    QVERIFY(light->IsChecked());
    // Brightness 4 is index 3, as the buttons count from 0.
    QCOMPARE(page->BrightnessIndex(), 3);
    QCOMPARE(Property(page->ColorTemperatureButtons().at(1), "btnState"), QString("Clicked"));
    // One row changed (the light row): one write back.
    QCOMPARE(m_bed->unit().writes(20).size(), size_t(1));
    QCOMPARE(m_bed->unit().writes(20).back(), Block(true, false, 1, 4, true));
    page->hide();

    // The light goes off at the device, but the read is refused: nothing changes.
    m_bed->change([](auto& s) { s.lightOn = false; });
    // Refuses requests on selector 20 from here on, so the page cannot learn that the light has
    // gone off.
    m_bed->unit().setFault(20, hxemu::CameraFeatureUnit::Fault::Refuse);
    page->show();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 3, kWaitMs);
    QVERIFY(Settle(*page->Commands()));
    // The page keeps what it knew. A failed read must not be taken for a block of zeros, which
    // would switch the light off on the page and send that to the camera.
    QVERIFY(light->IsChecked());
    QVERIFY(page->LightOn());
    QCOMPARE(m_bed->unit().writes(20).size(), size_t(1));
}

// --- sound page -----------------------------------------------------------------------------

void CameraPagesTest::soundAngleModeAndGermanFont()
{
    // A second camera next to the one from init(), with the feature layout of its own model. The
    // page is declared after it and so is destroyed first.
    CameraPageBed<CameraDevice5236> webcam(0x5236, hxemu::CameraFeatureUnit::Layout::Webcam5236);
    QVERIFY(webcam.Open());
    webcam.change([](auto& s) {
        s.directionalPickUp = 45;
        s.soundMode = 0;
    });
    PlainSoundPage page(webcam.device);
    QVERIFY(Settle(*page.Commands()));
    // In sound mode 0 the AI switch is on and no direction is checked, although the camera has 45
    // stored.
    QCOMPARE(page.DirectionItem()->CheckedId(), -1);
    QVERIFY(page.AiSwitch()->IsChecked());

    // Turns the AI switch off first, which puts the camera in mode 1, reported as "pure". Then
    // button 1 sets the direction to 90.
    page.AiSwitch()->Switch()->click();
    page.DirectionItem()->Button(1)->click();
    QVERIFY(Settle(*page.Commands()));
    QCOMPARE(int(webcam.state().soundMode), 1);
    QCOMPARE(int(webcam.state().directionalPickUp), 90);
    const QString mode = EventName(HXEventTrackType::APP_AUDIO_MODULE_SOUND_MODE_CLICK);
    const QString direction = EventName(HXEventTrackType::CAM_SOUND_DIRE_CONFIG);
    const Events events{{mode, "pure"}, {direction, "90"}};
    QCOMPARE(Reported({mode, direction}), events);

    // The language belongs to the whole process, so it is remembered here and put back below for
    // whatever runs later.
    const QString before = AppConfig::GetLanguage();
    AppConfig::SetLanguage("de-DE");
    // The font size is chosen when the texts are set, so this has to be called after each change
    // of the language.
    page.RetranslateUi();
    // The direction buttons get a smaller font in German, 11 instead of 14 pixels. The second
    // comparison shows that the larger size returns with the earlier language.
    QCOMPARE(page.DirectionItem()->styleSheet(), QString("HXButton{font-size:11px;}"));
    AppConfig::SetLanguage(before);
    page.RetranslateUi();
    QCOMPARE(page.DirectionItem()->styleSheet(), QString("HXButton{font-size:14px;}"));
}

// The test class is declared in a .cpp file, so its generated moc code has to be included right
// below.
HX_QTEST_MAIN(CameraPagesTest)
#include "CameraPagesTest.moc"
