// The OTA-flow firmware page end to end over the device library's real device classes: the 5120
// speakerphone on a pty with its emulator (sub-unit strip, version check, download, install into
// the emulated update target) and the 5126 set whose units run their real update engines
// against the emulated units (each unit named in turn, a unit that fails named in the dialog).
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120View.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"

#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "Controls/SubDeviceFirmwareInfoControl.h"
#include "FirmwareTestSupport.h"
#include "Speaker5120Emulator.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/HXEventTrackCommon.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/LogCapture.h"
#include "hxtest/PtyPair.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/SpeakerDevice5120.h>
#include <HXDevice/WirelessMicDevice5126.h>
#include <hxemu/LegacyOtaDevice.h>
#include <hxemu/Mic5126OtaDevice.h>

#include <quazip5/JlCompress.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <chrono>
#include <memory>
#include <random>

using firmwaretest::ModalAnswerer;
using hxtest::FakeCloud;
using namespace std::chrono_literals;

namespace {

// The seed fixes the result: the same size and seed give the same bytes on every run, so a failing
// comparison can be repeated. Only the low eight bits of each generated number are kept.
QByteArray RandomBytes(int size, unsigned seed)
{
    std::mt19937 generator(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Takes the first argument of each recorded emission as an int, in the order of emission, so a
// whole signal history can be compared with one list. The signal spied on needs at least one
// argument.
QList<int> Values(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toInt();
    return values;
}

// The 5120 whose update engine writes to the emulated update target instead of its serial port;
// everything else goes over the pty to the speakerphone emulator.
class RoutedSpeaker : public SpeakerDevice5120 {
public:
    // The target is kept by reference and has to outlive the speaker. The tests declare it before
    // the speaker, so it is destroyed after it.
    RoutedSpeaker(const std::string& port, std::shared_ptr<HXLog::HXLogger> logger, hxemu::LegacyOtaDevice& target)
        : SpeakerDevice5120(0x4B5D, 0x5120, port, "Helmix Speakerphone 5120", std::move(logger)), m_target(target)
    {
    }
    // The update flow is stopped here and not left to the base destructor: by then this part of
    // the object is gone, and a read or write callback would no longer reach the overrides below.
    ~RoutedSpeaker() override { shutdownOtaFlow(); }
    int OnWriteCallBack(unsigned char* data, int length) override { return m_target.write(data, length); }
    int OnReadCallBack(unsigned char* data, int length, int timeoutMs) override
    {
        return m_target.read(data, length, timeoutMs);
    }

private:
    hxemu::LegacyOtaDevice& m_target;
};

// One unit of the 5126 set whose engine talks to an emulated unit in update mode. Its HID link is
// not opened, so the status, battery and version that need it are the test's.
class RoutedMicUnit : public WirelessMicDevice5126 {
public:
    // The base class is initialised before the members, so role is still whole when the path and
    // the name are built from it; only then is it moved into m_role. MicSet passes type 8 for RX
    // and 9 for both TX units.
    RoutedMicUnit(int type, std::string role, std::shared_ptr<hxemu::Mic5126OtaDevice> unit,
                  std::shared_ptr<HXLog::HXLogger> logger)
        : WirelessMicDevice5126("no-such-hidraw-" + role, 3, type, "Helmix Mic " + role, std::move(logger), "")
        , m_role(std::move(role))
        , m_unit(std::move(unit))
    {
        InitOtaFlow(0x4B5D, 0x5126);
        // The time unit, the flow's timing and the completion delay are all cut to very small
        // values, because three units have to finish within the 60 seconds that WaitForTheEnd
        // allows.
        setTimeUnit(1ms);
        setOtaTiming(0.001, 0.01);
        setCompletionDelay(1ms);
    }
    // Same rule as for the speaker: the flow has to stop while m_unit and the callback overrides
    // still exist.
    ~RoutedMicUnit() override { shutdownOtaFlow(); }
    // A constant below the 1.5.0 that the tests release, so an update is on offer. It does not
    // change after an install.
    std::string FirmwareVersion() override { return "1.4.12"; }
    std::string GetRoleName() override { return m_role; }
    std::string SN() override { return "SN-" + m_role; }
    std::string ProductCode() override { return "A5126"; }
    // The battery read succeeds each time with the same level, so the battery does not vary
    // between units or runs.
    bool GetBatteryInfo(uint8_t& level) override
    {
        level = 4;
        return true;
    }
    HXDeviceStatus DeviceStatus() override { return static_cast<HXDeviceStatus>(0); }
    int OnWriteCallBack(unsigned char* data, int length) override { return m_unit->write(data, length); }
    int OnReadCallBack(unsigned char* data, int length, int timeoutMs) override
    {
        return m_unit->read(data, length, timeoutMs);
    }

private:
    std::string m_role;
    // Shared ownership: the emulated unit lives at least as long as the device that reads and
    // writes it.
    std::shared_ptr<hxemu::Mic5126OtaDevice> m_unit;
};

// A UI package ends with its version tag: 'V', up to three characters, a zero, one more byte.
QByteArray UiPackage(int size, const QByteArray& version, unsigned seed)
{
    // For version "12" the tag is 'V', '1', '2', 0; for "7" it is 'V', '7', 0, 0. With the closing
    // "x" that makes five bytes.
    QByteArray tag = "V" + version;
    while (tag.size() < 4)
        tag.append('\0');
    // The five bytes of the ending are taken off the random part, so the package has exactly the
    // size asked for: 1566 gives 1561 random bytes plus 5. A size below 5 would ask for a negative
    // length.
    return RandomBytes(size - 5, seed) + tag + "x";
}

} // namespace

// Qt Test runs initTestCase once, and init and cleanup around each test function and each data
// row. The cloud therefore lasts for the whole run, while the window services, the answerer and
// the microphone units are made anew or dropped each time.
class FirmwarePagesDeviceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void the5120IsUpdatedWithItsSubUnitsMarked();
    void the5120ShowsTheVersionItReportsAfterTheUpdate_data();
    void the5120ShowsTheVersionItReportsAfterTheUpdate();
    void theMicrophoneSetNamesEachUnitInTurn();
    void aMicrophoneUnitThatFailsIsNamed();

private:
    // Places the package on the storage host and releases it for the product code.
    void Release(const QString& productCode, const QString& version, const QString& path, const QByteArray& bytes);
    // Returns an empty array when a file cannot be written or zipped, which the callers check
    // before they release the package.
    QByteArray MicPackage();
    // The argument configures the emulated TX1 only; a default one gives a set in which no fault
    // is asked for. The result is the RX unit, with the other two added as its peers.
    std::shared_ptr<RoutedMicUnit> MicSet(hxemu::Mic5126OtaDevice::Config failingTx1);
    bool WaitForTheEnd(BaseFirmwareInfoView& page);

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<ModalAnswerer> m_answerer;
    hxtest::LogCapture m_logs;
    // Keeps the three units alive after the test function and its page are gone, until cleanup has
    // waited for the thread pool.
    std::vector<std::shared_ptr<RoutedMicUnit>> m_units;
};

// A failed check in this function makes Qt Test skip the tests, so none runs without the fake
// cloud. The base URL has to be set before a page asks for an update.
void FirmwarePagesDeviceTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

// The cloud object is shared by the tests, so it is cleared first; a package released by an
// earlier test must not be offered in the next. The window services are installed before a test
// builds its page.
void FirmwarePagesDeviceTest::init()
{
    QVERIFY(m_cloud->Clear());
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    m_answerer = std::make_unique<ModalAnswerer>();
}

// The order matters: work still running in the global pool may use the units, so the pool is
// drained before they are dropped. The answerer and the window services then go in the reverse
// order of init.
void FirmwarePagesDeviceTest::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    m_units.clear();
    m_answerer.reset();
    m_window.reset();
    firmwaretest::CloseToasts();
}

// The file is stored before the release that points to it, so a page never learns of a URL that
// has no content yet. URL, MD5 and size are derived from the same path and bytes and so agree with
// what is downloaded.
void FirmwarePagesDeviceTest::Release(const QString& productCode, const QString& version, const QString& path,
                                      const QByteArray& bytes)
{
    // JSON cannot hold raw bytes, so the package travels as base64.
    m_cloud->Control(QJsonObject{{"op", "storage.put"}, {"path", path}, {"body_b64", QString::fromLatin1(bytes.toBase64())}});
    const QJsonObject package{{"version", version},       {"url", m_cloud->Url("storage", path)},
                              {"md5", Md5(bytes).toUpper()}, {"size", bytes.size()},
                              {"change_log", "Fixes."},   {"is_forced", false}};
    m_cloud->Control(QJsonObject{{"op", "firmware.release"}, {"product_code", productCode}, {"package", package}});
}

// Polls every 10 ms for at most 60 seconds; qWait keeps the event loop running, which the page
// needs to make progress. It returns true at once when no upgrade is running, so the 5120 tests
// wait for BeginUpgrade first. The state is read again at the end, so an upgrade finishing right
// at the deadline still counts.
bool FirmwarePagesDeviceTest::WaitForTheEnd(BaseFirmwareInfoView& page)
{
    QDeadlineTimer deadline(60000);
    while (page.IsUpgrading() && !deadline.hasExpired())
        QTest::qWait(10);
    return !page.IsUpgrading();
}

void FirmwarePagesDeviceTest::the5120IsUpdatedWithItsSubUnitsMarked()
{
    // The locals build on one another: pty, emulator, target, speaker, page. They are destroyed in
    // reverse, so the page and the speaker go before the things they talk to.
    hxtest::PtyPair pty;
    hxemu::Speaker5120Emulator emulator(pty.masterFd());
    hxemu::LegacyOtaDevice::Config config;
    config.flow = hxemu::LegacyOtaDevice::Flow::SinglePass;
    // A slow link keeps the install running while the test looks at the strip.
    config.faults.writeDelayUs = 20000;
    hxemu::LegacyOtaDevice target(config);
    auto speaker = std::make_shared<RoutedSpeaker>(pty.slaveName(), m_logs.logger("SpeakerDevice"), target);
    speaker->setOtaTiming(0.001, 0.01);
    speaker->setCompletionDelay(20ms);
    speaker->setSubUnitRetryPause(20ms);
    QVERIFY(speaker->Open());
    const QByteArray image = RandomBytes(12000, 5120);
    Release("A5120", "3.5.0", "/fw/a5120_3.5.0.bin", image);

    Speakerphone5120View page(speaker);
    OTAFlowFirmwareInfoView* firmware = page.FirmwarePage();
    SubDevicesFirmwareInfoView* strip = page.SubDevicesStrip();
    // Both spies are attached before the click, so the emissions of the whole upgrade are
    // recorded.
    QSignalSpy status(firmware, &IUpgradeView::UpdateStstusChanged);
    QSignalSpy begin(firmware, &IUpgradeView::BeginUpgrade);
    // State 2 goes with an update on offer, 0 with none, and 5 is seen while the install runs. The
    // version row "still the old version" below ties 2 to an offered update in the same way.
    QTRY_COMPARE_WITH_TIMEOUT(firmware->UpdateState(), 2, 15000);
    QCOMPARE(firmware->GetLatestVersion(), QString("3.5.0"));

    // The emulator's three sub-units, read in one request (the firmware is above 2.0.6).
    strip->RefreshNow();
    QTRY_COMPARE_WITH_TIMEOUT(strip->SubDeviceCount(), 3, 10000);
    QCOMPARE(strip->Fillers().size(), 1);
    QStringList versions;
    // Only the first three entries are real sub-units here, hence mid(0, 3) for each look at the
    // cards.
    for (SubDeviceFirmwareInfoControl* card : strip->Cards().mid(0, 3))
        versions << card->VersionText();
    QCOMPARE(versions, (QStringList{"1.2.10", "1.2.11", "3.0.1"}));
    // The expected value is the version of the first sub-unit, which is also the lowest of the
    // three, and not the speakerphone's own.
    QTRY_COMPARE(page.EffectiveFirmwareVersion(), QString("1.2.10"));

    QTest::mouseClick(firmware->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(begin.count(), 1, 15000);
    // The strip's polling has to be over by the time BeginUpgrade is seen.
    QVERIFY(!strip->IsRefreshing());
    QTRY_COMPARE(firmware->UpdateState(), 5);
    // The page is not shown in this test, so isVisible would be false for each child. isHidden
    // tells whether a widget was itself hidden, which is what the marking changes.
    for (SubDeviceFirmwareInfoControl* card : strip->Cards().mid(0, 3))
        QVERIFY(!card->LoadingIndicator()->isHidden());
    QVERIFY(!firmware->findChild<QLabel*>("SubUpdatingIcon")->isHidden());
    QVERIFY(WaitForTheEnd(*firmware));

    QCOMPARE(firmware->UpdateState(), 0);
    QCOMPARE(Values(status), (QList<int>{0, 1}));
    // value(0) yields a default entry when there are no boxes, which is the passing case; first()
    // on an empty list would not be allowed, and the message may be built even when the check
    // holds.
    QVERIFY2(m_answerer->Boxes().isEmpty(), qPrintable(m_answerer->Boxes().value(0).texts.join("|")));
    QVERIFY(target.transferComplete());
    // The image is compared byte for byte with what was released, so a lost, repeated or misplaced
    // block shows up even when the target reports the transfer as complete.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(target.image().data()), int(target.image().size())), image);
    QVERIFY(target.errors().empty());
    // The downloaded package must not stay on disk after the install.
    QVERIFY(!QFile::exists(firmware->Package().path));
    for (SubDeviceFirmwareInfoControl* card : strip->Cards().mid(0, 3))
        QVERIFY(card->LoadingIndicator()->isHidden());
    QVERIFY(firmware->findChild<QLabel*>("SubUpdatingIcon")->isHidden());
    // The page does not start the strip again.
    QVERIFY(!strip->IsRefreshing());
    // One state after the success: the installed version, the latest, the check button.
    QCOMPARE(firmware->findChild<QLabel*>("CurVersionLabel")->text(), QString("Current version: 3.5.0"));
    QVERIFY(!firmware->findChild<HXButton*>("UpgradeButton")->property("hasUpdate").toBool());
    // The success toast is the page's: it goes when the page goes.
    const auto toasts = firmware->findChildren<HXToastControl*>();
    QCOMPARE(toasts.size(), 1);
    // A QPointer turns null if the toast is deleted when the page hides, so the last check accepts
    // both a deleted and a hidden toast.
    QPointer<HXToastControl> toast = toasts.first();
    QVERIFY(toast->isVisible());
    // Another device's page takes the place: this one hides.
    firmware->show();
    firmware->hide();
    QVERIFY(!toast || !toast->isVisible());
}

void FirmwarePagesDeviceTest::the5120ShowsTheVersionItReportsAfterTheUpdate_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("offersUpdate");
    // The reported text is three groups of three digits: 003 005 000 reads as 3.5.0 and 002 000
    // 007 as 2.0.7. Against the released 3.5.0, an equal or higher version ends in state 0, while
    // 2.0.7 is lower and the update is offered again in state 2.
    QTest::newRow("the package's version") << "003005000" << "3.5.0" << 0 << false;
    QTest::newRow("still the old version") << "002000007" << "2.0.7" << 2 << true;
    QTest::newRow("above the package's") << "003006001" << "3.6.1" << 0 << false;
}

void FirmwarePagesDeviceTest::the5120ShowsTheVersionItReportsAfterTheUpdate()
{
    QFETCH(QString, reported);
    QFETCH(QString, shown);
    QFETCH(int, state);
    QFETCH(bool, offersUpdate);
    hxtest::PtyPair pty;
    hxemu::Speaker5120Emulator emulator(pty.masterFd());
    hxemu::LegacyOtaDevice::Config config;
    config.flow = hxemu::LegacyOtaDevice::Flow::SinglePass;
    hxemu::LegacyOtaDevice target(config);
    auto speaker = std::make_shared<RoutedSpeaker>(pty.slaveName(), m_logs.logger("SpeakerDevice"), target);
    speaker->setOtaTiming(0.001, 0.01);
    speaker->setCompletionDelay(20ms);
    QVERIFY(speaker->Open());
    Release("A5120", "3.5.0", "/fw/a5120_3.5.0.bin", RandomBytes(6000, 5121));

    Speakerphone5120View page(speaker);
    OTAFlowFirmwareInfoView* firmware = page.FirmwarePage();
    QSignalSpy begin(firmware, &IUpgradeView::BeginUpgrade);
    // Attached before the upgrade, so that the one version read expected after it is not missed.
    QSignalSpy read(&page, &Speakerphone5120View::deviceVersionRead);
    QTRY_COMPARE_WITH_TIMEOUT(firmware->UpdateState(), 2, 15000);
    QTest::mouseClick(firmware->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    // The emulator's version may be changed only after the upgrade has begun. Changed earlier, the
    // page could read 3.5.0 at the start and have no update to click.
    QTRY_COMPARE_WITH_TIMEOUT(begin.count(), 1, 15000);
    // What the speakerphone says once it has restarted.
    hxemu::Speaker5120State device = emulator.state();
    device.version = reported.toStdString();
    emulator.setState(device);
    QVERIFY(WaitForTheEnd(*firmware));
    // The end of the upgrade and the new version read are separate events, so the checks on the
    // shown version wait for the second one too.
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, 15000);

    QCOMPARE(read.first().at(0).toString(), shown);
    QCOMPARE(speaker->FirmwareVersion(), shown.toStdString());
    QCOMPARE(firmware->findChild<QLabel*>("CurVersionLabel")->text(), "Current version: " + shown);
    QCOMPARE(firmware->UpdateState(), state);
    QCOMPARE(firmware->findChild<HXButton*>("UpgradeButton")->property("hasUpdate").toBool(), offersUpdate);
    // isVisibleTo asks whether the label would show if the firmware page did, which works although
    // the page is not on screen.
    QCOMPARE(firmware->findChild<QLabel*>("NoNewVersionLabel")->isVisibleTo(firmware), !offersUpdate);
    QCOMPARE(page.EffectiveFirmwareVersion(), shown);
}

// The archive is read back into memory because the temporary folder, with all its files, is
// deleted when this function returns.
QByteArray FirmwarePagesDeviceTest::MicPackage()
{
    QTemporaryDir folder;
    // Each file has its own seed, so no two share their content and a mix-up would alter the bytes
    // sent. The two ats2835 images are 10000 bytes long, the atsImageSize that MicSet gives the
    // emulated units.
    const QList<QPair<QString, QByteArray>> files{
        {"net_core_app_signed.dat", RandomBytes(300, 1)}, {"app_signed.dat", RandomBytes(600, 2)},
        {"net_core_app_signed.bin", RandomBytes(5000, 3)}, {"app_signed.bin", RandomBytes(8192, 4)},
        {"ats2835_ota_RX.bin", RandomBytes(10000, 5)},     {"ats2835_ota_TX.bin", RandomBytes(10000, 6)},
        {"a5126_ui.ota", UiPackage(1566, "12", 7)},        {"a5126_ui_all.ota", UiPackage(3000, "7", 8)}};
    QStringList paths;
    for (const auto& [name, bytes] : files) {
        // The QFile closes at the end of each pass, which flushes the bytes to disk before the
        // archive is made.
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QByteArray();
        paths << file.fileName();
    }
    const QString zip = folder.filePath("a5126.zip");
    if (!JlCompress::compressFiles(zip, paths))
        return QByteArray();
    QFile file(zip);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::shared_ptr<RoutedMicUnit> FirmwarePagesDeviceTest::MicSet(hxemu::Mic5126OtaDevice::Config tx1)
{
    hxemu::Mic5126OtaDevice::Config config;
    // Read as offset and length, the ranges cover the image without a gap: 0 + 4000 = 4000 and
    // 4000 + 6000 = 10000. TX1 gets the same layout below, so it differs from the others only in
    // what the caller set.
    config.atsImageSize = 10000;
    config.atsRanges = {{0, 4000}, {4000, 6000}};
    tx1.atsImageSize = config.atsImageSize;
    tx1.atsRanges = config.atsRanges;
    auto rx = std::make_shared<RoutedMicUnit>(8, "RX", std::make_shared<hxemu::Mic5126OtaDevice>(config),
                                              m_logs.logger("RX"));
    auto first = std::make_shared<RoutedMicUnit>(9, "TX1", std::make_shared<hxemu::Mic5126OtaDevice>(tx1),
                                                 m_logs.logger("TX1"));
    auto second = std::make_shared<RoutedMicUnit>(9, "TX2", std::make_shared<hxemu::Mic5126OtaDevice>(config),
                                                  m_logs.logger("TX2"));
    rx->AddPeerDevice("a-tx1", first);
    rx->AddPeerDevice("b-tx2", second);
    // Replaces the set of an earlier call and holds one more reference to each unit until cleanup.
    m_units = {rx, first, second};
    return rx;
}

void FirmwarePagesDeviceTest::theMicrophoneSetNamesEachUnitInTurn()
{
    const QByteArray package = MicPackage();
    QVERIFY(!package.isEmpty());
    Release("A5126", "1.5.0", "/fw/a5126_1.5.0.zip", package);
    std::shared_ptr<RoutedMicUnit> rx = MicSet({});
    OTAFlowFirmwareInfoView page(rx, CreateEventTrack("A5126", "SN-RX", "", ""), m_logs.logger("WirelessMicUpdate"));
    QSignalSpy status(&page, &IUpgradeView::UpdateStstusChanged);
    QStringList shownUnits;
    QTimer watch;
    // The label is sampled on the test's own event loop, so the timer fires only while a wait is
    // running. Prefix and suffix leave out the page's other texts, and contains keeps each unit's
    // text once. The timer is declared after the page and the list it captures by reference, so it
    // is destroyed before them.
    connect(&watch, &QTimer::timeout, this, [&] {
        const QString text = page.findChild<QLabel*>("ProgressIconLabel")->text();
        if (text.endsWith(" ...") && text.startsWith("Updating ") && !shownUnits.contains(text))
            shownUnits << text;
    });
    watch.start(1);
    page.SetDeviceInfo("Helmix Mic", "A5126", "1.4.12", "SN-RX", "");
    QTRY_COMPARE_WITH_TIMEOUT(page.UpdateState(), 2, 15000);
    QTest::mouseClick(page.findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    QVERIFY(WaitForTheEnd(page));
    QCOMPARE(page.UpdateState(), 0);
    QCOMPARE(Values(status), (QList<int>{0, 1}));
    QVERIFY2(m_answerer->Boxes().isEmpty(), qPrintable(m_answerer->Boxes().value(0).texts.join("|")));
    // Each unit was named while its update ran (a quick unit may pass between two looks).
    QVERIFY2(!shownUnits.isEmpty(), "no unit was named");
    for (const QString& text : shownUnits)
        QVERIFY2(QStringList({"Updating RX ...", "Updating TX1 ...", "Updating TX2 ..."}).contains(text), qPrintable(text));
    // The folder may be cleared a little after the page has stopped upgrading, hence the retrying
    // check.
    QTRY_VERIFY(rx->TemporaryFolder().empty());
    QVERIFY(!QFile::exists(page.Package().path));
}

void FirmwarePagesDeviceTest::aMicrophoneUnitThatFailsIsNamed()
{
    const QByteArray package = MicPackage();
    QVERIFY(!package.isEmpty());
    Release("A5126", "1.5.0", "/fw/a5126_1.5.0.zip", package);
    hxemu::Mic5126OtaDevice::Config refusing;
    // Only TX1 gets this refusal; MicSet builds RX and TX2 from its own plain configuration.
    refusing.refuseCommand = 0x03;
    std::shared_ptr<RoutedMicUnit> rx = MicSet(refusing);
    OTAFlowFirmwareInfoView page(rx, CreateEventTrack("A5126", "SN-RX", "", ""), m_logs.logger("WirelessMicUpdate"));
    QSignalSpy status(&page, &IUpgradeView::UpdateStstusChanged);
    page.SetDeviceInfo("Helmix Mic", "A5126", "1.4.12", "SN-RX", "");
    QTRY_COMPARE_WITH_TIMEOUT(page.UpdateState(), 2, 15000);
    QTest::mouseClick(page.findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    QVERIFY(WaitForTheEnd(page));
    // After the failure the page is back in state 2, so the update is still on offer.
    QCOMPARE(page.UpdateState(), 2);
    // The history is the same 0, 1 as after a success: it does not tell the outcome, which shows
    // only in the state and the dialog.
    QCOMPARE(Values(status), (QList<int>{0, 1}));
    QCOMPARE(m_answerer->Boxes().size(), 1);
    const QString text = "TX1 update failed, please do not take the device out of the box and do not disconnect "
                         "the box from the PC during the update process.";
    // The list's contains compares whole texts, so the message must match entirely, with TX1 as
    // the unit's name.
    QVERIFY2(m_answerer->Boxes().first().texts.contains(text), qPrintable(m_answerer->Boxes().first().texts.join("|")));
}

// The moc file included below is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
HX_QTEST_MAIN(FirmwarePagesDeviceTest)
#include "FirmwarePagesDeviceTest.moc"
