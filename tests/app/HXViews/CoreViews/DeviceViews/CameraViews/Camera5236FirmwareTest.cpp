// The 5236 camera page's firmware update end to end under umockdev-wrapper: the release on the
// fake cloud, the page's firmware view, CameraDevice5236::Update switching the camera into
// update mode over its UVC unit and writing the image to the camera's serial emulator behind an
// emulated /dev/ttyACM0 (a pty), with the page's preview (FFmpeg's lavfi input) stopped once the
// upgrade begins; a camera that needs a forced update never streams.
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236View.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"

#include "Camera/Camera.h"
#include "CameraPageBed.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "FirmwareTestSupport.h"
#include "SerialTestSupport.h"
#include "WebApi/FirmwareWebApi.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/CameraDevice5236.h>

#include <QCryptographicHash>
#include <QLabel>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <random>

using namespace camerapagetest;

namespace {

// FFmpeg generates this moving test picture itself, so the preview can open with no camera node
// behind it.
constexpr const char* kLavfi = "testsrc2=size=320x240:rate=30";

} // namespace

// The fake cloud and the window services are shared by all the tests, while the camera bed is
// built anew for each one. A forced-update flag set in one data row therefore does not reach the
// next.
class Camera5236FirmwareTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theUpgradeStopsThePreviewAndWritesTheImage();
    void onlyACameraWithoutAForcedUpdateStreamsWhenShown_data();
    void onlyACameraWithoutAForcedUpdateStreamsWhenShown();

private:
    void Release(const QByteArray& bytes);

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    hxtest::FakeMainWindowServices m_window;
    std::unique_ptr<CameraPageBed<CameraDevice5236>> m_bed;
};

void Camera5236FirmwareTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    m_window.install();
    AppConfig::Init();
}

void Camera5236FirmwareTest::cleanupTestCase()
{
    AppConfig::Release();
}

void Camera5236FirmwareTest::init()
{
    QVERIFY(m_cloud->Clear());
    m_bed = std::make_unique<CameraPageBed<CameraDevice5236>>(0x5236);
    QVERIFY(m_bed->Open());
}

void Camera5236FirmwareTest::cleanup()
{
    // Jobs still running on the global pool may use the bed's device, so they must finish before
    // the bed is destroyed.
    QThreadPool::globalInstance()->waitForDone();
    m_bed.reset();
}

// Puts the image into the fake storage, then announces it as version 99.0.0 for the bed's camera.
// It needs m_bed, whose device gives the product code that the release is filed under.
void Camera5236FirmwareTest::Release(const QByteArray& bytes)
{
    const QString path = "/fw/a5236_99.bin";
    // The control message is JSON, which cannot carry raw bytes, so the image travels as base64.
    m_cloud->Control(QJsonObject{{"op", "storage.put"}, {"path", path}, {"body_b64", QString::fromLatin1(bytes.toBase64())}});
    // The digest covers the raw image, not its base64 form, and is given as upper-case hex.
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toUpper();
    const QJsonObject package{{"version", "99.0.0"}, {"url", m_cloud->Url("storage", path)},
                              {"md5", md5},          {"size", bytes.size()},
                              {"change_log", "Fixes."}, {"is_forced", false}};
    m_cloud->Control(QJsonObject{{"op", "firmware.release"},
                                 {"product_code", QString::fromStdString(m_bed->device->ProductCode())},
                                 {"package", package}});
}

void Camera5236FirmwareTest::theUpgradeStopsThePreviewAndWritesTheImage()
{
    SerialBed serial;
    // The device gets the serial bed's location path before the page exists, so it is in place by
    // the time an upgrade can start.
    m_bed->device->setLocationPath(serial.locationPath);
    serial.attach(m_bed->device->updater().link());
    m_bed->device->updater().setReturnCheck([] { return true; });
    // The fixed seed gives the same bytes on every run, and random content exposes swapped or
    // repeated packets that a uniform image would hide. 5000 is no multiple of a power of two
    // above 8: with 1024-byte packets, for example, four are full and the fifth holds 904 bytes.
    std::mt19937 random(5236);
    QByteArray image(5000, '\0');
    for (char& byte : image)
        byte = char(random());
    // Published before the page is created, so the page's first look at the cloud can already find
    // it.
    Release(image);

    auto page = IHXDeviceView::Create<Camera5236View>(m_bed->device);
    Camera5236ContentView* content = page->Content();
    Camera5236ContentView::CaptureInput input;
    input.inputFormat = "lavfi";
    input.url = [](const std::string&) { return std::string(kLavfi); };
    // The input has to be replaced before streaming starts. The url function ignores its argument
    // and gives the test picture whatever it is passed.
    content->SetCaptureInput(input);
    content->startStreaming();
    // Without first seeing the preview open, the later wait for Closed would pass even if nothing
    // had been stopped.
    QTRY_COMPARE_WITH_TIMEOUT(content->CaptureEngine()->state(), CameraState::Opened, kWaitMs);

    OTAFlowFirmwareInfoView* firmware = page->Firmware();
    QVERIFY(firmware);
    // Both spies are connected before the click, so no signal of the upgrade is missed.
    QSignalSpy begun(firmware, &IUpgradeView::BeginUpgrade);
    QSignalSpy status(firmware, &IUpgradeView::UpdateStstusChanged);
    firmwaretest::ModalAnswerer answerer;
    // State 2 is reached once the release has been noticed; after the upgrade the view must be
    // back at 0.
    QTRY_COMPARE_WITH_TIMEOUT(firmware->UpdateState(), 2, kWaitMs);
    QCOMPARE(firmware->GetLatestVersion(), QString("99.0.0"));
    QTest::mouseClick(firmware->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(begun.count(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(content->CaptureEngine()->state(), CameraState::Closed, kWaitMs);
    // The upgrade must be seen running before its end is awaited, since IsUpgrading() is also
    // false before it starts. The end gets its own limit of 60 seconds because the whole image is
    // written in between.
    QTRY_VERIFY_WITH_TIMEOUT(firmware->IsUpgrading(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!firmware->IsUpgrading(), 60000);

    QVERIFY2(answerer.Boxes().isEmpty(), qPrintable(answerer.Boxes().value(0).texts.join("|")));
    QCOMPARE(firmware->UpdateState(), 0);
    // Update mode over the UVC unit, then the image over the serial side, unchanged (the last
    // packet is padded).
    QVERIFY(!m_bed->unit().modes().empty());
    QCOMPARE(m_bed->unit().modes().back(), uint16_t(0x106));
    QCOMPARE(serial.emulator.announcedSize(), uint32_t(image.size()));
    const std::vector<uint8_t> written = serial.emulator.image();
    // Padding can make the received data longer than the image, so the size check is a lower bound
    // and the comparison below covers just the first 5000 bytes. The announced size is the
    // unpadded one.
    QVERIFY(written.size() >= size_t(image.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(written.data()), image.size()), image);
    QCOMPARE(serial.emulator.badFrames(), 0);
    // The downloaded package has to be gone from the disk once the upgrade is over.
    QVERIFY(!QFile::exists(firmware->Package().path));
    // Exactly two status signals belong to one successful upgrade, and the second carries 1.
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toInt(), 1);
    // The preview stayed stopped through the upgrade.
    QCOMPARE(content->CaptureEngine()->state(), CameraState::Closed);
    page.reset();
}

void Camera5236FirmwareTest::onlyACameraWithoutAForcedUpdateStreamsWhenShown_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("normal") << false;
    QTest::newRow("forced update") << true;
}

// The page shown in the control centre starts its preview after its delay, unless the camera
// needs a forced update: then it never streams and its picture area shows the firmware text.
void Camera5236FirmwareTest::onlyACameraWithoutAForcedUpdateStreamsWhenShown()
{
    QFETCH(bool, forced);
    if (forced) {
        // init() has already opened the camera with the flag clear, so it is closed and opened
        // again for the device to take up the new value.
        m_bed->change([](auto& s) { s.forceOta = 1; });
        m_bed->device->Close();
        QVERIFY(m_bed->Open());
    }
    QCOMPARE(m_bed->device->needForceUpdate(), forced);
    m_window.answerControlCenterShown(true);
    auto page = IHXDeviceView::Create<Camera5236View>(m_bed->device);
    Camera5236ContentView* content = page->Content();
    Camera5236ContentView::CaptureInput input;
    input.inputFormat = "lavfi";
    input.url = [](const std::string&) { return std::string(kLavfi); };
    content->SetCaptureInput(input);

    page->OnShowView();
    // The start is delayed, so it must be pending right after the page is shown. Once it has run
    // out, the command queue is drained as well; before that, a count of zero starts would prove
    // nothing.
    QVERIFY(page->StartPending());
    QTRY_VERIFY_WITH_TIMEOUT(!page->StartPending(), kWaitMs);
    QVERIFY(Settle(*content->Commands()));
    if (forced) {
        // Closed is also the state before a start, so the count is what shows that none was
        // carried out.
        QCOMPARE(content->StartsCarriedOut(), 0);
        QCOMPARE(content->CaptureEngine()->state(), CameraState::Closed);
        QVERIFY(!content->ErrorContainer()->isHidden());
        QVERIFY(content->ErrorLabel()->text().contains("firmware update"));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(content->CaptureEngine()->state(), CameraState::Opened, kWaitMs);
        QCOMPARE(content->StartsCarriedOut(), 1);
        QVERIFY(content->ErrorContainer()->isHidden());
    }
    page.reset();
    // The window services outlive this row, so their answer is put back for the next one.
    m_window.answerControlCenterShown(false);
}

HX_QTEST_MAIN(Camera5236FirmwareTest)
#include "Camera5236FirmwareTest.moc"
