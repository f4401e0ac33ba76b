// The 5110 speakerphone's upgrade dialog against the fake cloud and, for the installation, the
// real serial update worker with the speakerphone's emulator on an emulated USB serial port
// (umockdev-wrapper). The dialog runs the update itself; the speakerphone shows its serial port
// already, so no switch to its serial mode is needed.
#include "LegacyDialogTestSupport.h"
#include "SerialOtaTestSupport.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"

#include "hxtest/QtTestMain.h"

#include <hxemu/FakeHidBus.h>
#include <hxemu/Hid5110Emulator.h>

#include <QJsonDocument>

#include <QProgressBar>
#include <QPushButton>

using hxemu::LegacyOtaDevice;
using hxtest::SerialOtaRig;
using LegacyOta::QOtaSyn;

namespace {

constexpr int kBase = 180;
// Compared word for word with what the ModalAnswerer recorded, so a change of wording in the
// dialog has to be made here as well.
const QString kInstallError =
    "Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!";
const QString kNetworkError = "Network error, please check the network and re-upgrade the firmware!";
// Serves twice in the quit test: as the expected tip, and as the key under which the answerer
// looks up the button to press. It has to match the tip's label exactly, or the default button is
// pressed.
const QString kWarning =
    "Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.";

template <class T>
T* child(QWidget* root, const char* name)
{
    // The search goes through all descendants by object name and gives null when there is none.
    // Most callers use the result at once, so the tests depend on the form keeping these names.
    return root->findChild<T*>(QString::fromLatin1(name));
}

bool shown(QWidget* root, const char* name)
{
    // isVisible() also needs every parent shown, so this holds only after the dialog itself was
    // shown. An unknown name counts as not shown.
    QWidget* widget = child<QWidget>(root, name);
    return widget && widget->isVisible();
}

// The speakerphone's HID interface (usage page 0x0B) on its own USB device, for the camera
// worker's reads and its switch to the serial side.
const std::string kHidRecord = [] {
    // The hidraw node, its HID device, the USB interface and the USB device are built from one
    // path prefix, so each lies below its parent and a lookup from the node can climb to the USB
    // attributes.
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-7";
    const std::string hid = usb + "/1-7:1.0/0003:4B5D:5110.0001";
    return "P: " + hid + "/hidraw/hidraw0\nN: hidraw0\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw0\n"
           "L: device=../../../0003:4B5D:5110.0001\n\n"
           "P: " + hid + "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:00004B5D:00005110\nE: HID_NAME=Speakerphone\n"
           "E: HID_UNIQ=R14\nH: report_descriptor=050B0901A101150026FF007508850195018102850295018102850495029102C0\n\n"
           "P: " + usb + "/1-7:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n" +
           hxtest::usbDeviceRecord(usb, "A: idVendor=4b5d\nA: idProduct=5110\nA: manufacturer=Helmix\n"
                                        "A: product=Speakerphone\nA: serial=R14\nA: bNumInterfaces= 1\n"
                                        "A: busnum=1\nA: devnum=8\nA: devpath=7");
}();

// Each test gets its own copy with no faults set, and may change its faults before handing it to a
// rig.
LegacyOtaDevice::Config speakerphone()
{
    LegacyOtaDevice::Config config;
    config.model = LegacyOtaDevice::Model::Speakerphone;
    return config;
}

} // namespace

// The cloud and the window fake are made once for all tests and emptied before each, while the
// answerer is made anew. The worker, the device list and the utility object are singletons, so
// init and cleanup put their state back by hand.
class FirmwareUpgradeWrenlyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theHidReadStartsTheCheck();
    void updatesTheSpeakerphoneEndToEnd();
    void readsAndSwitchesTheSpeakerphoneOverHid();
    void theBarFollowsTheReports();
    void installationFailures_data();
    void installationFailures();
    void downloadFailures_data();
    void downloadFailures();
    void quittingDuringTheUpdateSendsTheAbandonFrame();

private:
    std::unique_ptr<FirmwareUpgradeWrenly> makeDialog();
    void offer(FirmwareUpgradeWrenly& dialog, const QByteArray& bytes, const QJsonObject& overrides = {});

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<hxtest::ModalAnswerer> m_answerer;
    // Counted by the quit handler set in initTestCase, so a test can see that the dialog asked to
    // quit without the process ending.
    int m_quits = 0;
};

void FirmwareUpgradeWrenlyTest::initTestCase()
{
    hxtest::UMockdevBed probe;
    // A skip in initTestCase skips the whole class, so a run outside the wrapper ends without
    // failures.
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    // Takes a copy of the links in place and replaces only the base address, so it has to follow
    // the window fake's install().
    hxtest::InstallWebLinks();
    LegacyUpgradeTiming::Set(hxtest::FastTiming());
    LegacyUpgrade::SetQuitHandler([this] { ++m_quits; });
    QCameraSettingSyn::GetInstance()->setHidRetryPauseMs(5);
}

void FirmwareUpgradeWrenlyTest::init()
{
    // The tests compare total counts of requests and events, so nothing from the test before may
    // remain.
    QVERIFY(m_cloud->Clear());
    // Set again for each test because the quit test lengthens one of these waits for its own use.
    LegacyUpgradeTiming::Set(hxtest::FastTiming());
    m_window->clearCalls();
    m_quits = 0;
    m_answerer = std::make_unique<hxtest::ModalAnswerer>();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5110);
    // The "speakerphone gone" row leaves the device offline, so the online state is set again
    // here.
    multiDevInf::GetInstance()->setOnline(DEVICE_5110, true);
    // The timing is read first so that only the two port values change. It has to be done for each
    // test: a ReleaseOtaFirst destroys the worker that held the values, and the HID test raises
    // them. Two attempts without a pause let a missing port fail quickly.
    LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(5)->timing();
    timing.portAttempts = 2;
    timing.portRetryMs = 0;
    QOtaSyn::GetInstance()->controller(5)->setTiming(timing);
}

void FirmwareUpgradeWrenlyTest::cleanup()
{
    hxtest::WaitForEventPosts();
    // Ends the polling, and with it the recorded texts and the chosen answers, so none of them
    // carries over.
    m_answerer.reset();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    // These flags outlive the dialog. A test that ends while an update runs, such as the quit
    // test, would otherwise leave the next one starting as if updating.
    CUtility::GetInstance()->setUpdating(false);
    CUtility::GetInstance()->setUpgradeInProgress(false);
}

std::unique_ptr<FirmwareUpgradeWrenly> FirmwareUpgradeWrenlyTest::makeDialog()
{
    // Shown here because the visibility checks of the tests mean nothing on a hidden dialog.
    auto dialog = std::make_unique<FirmwareUpgradeWrenly>();
    dialog->show();
    return dialog;
}

void FirmwareUpgradeWrenlyTest::offer(FirmwareUpgradeWrenly& dialog, const QByteArray& bytes,
                                      const QJsonObject& overrides)
{
    // The release has to be on the cloud before the read is emitted, since that read starts the
    // check. Version 2.0.0 against the reported 1.0.0 makes it an offer, and the overrides replace
    // single fields of the package record.
    QVERIFY(hxtest::Release(*m_cloud, "A5110", bytes, overrides));
    // The camera-settings worker's HID read answers.
    emit QCameraSettingSyn::GetInstance()->s_fingetdeviceSnVerHid("SN5110A", "1.0.0");
    // The reply's offer, not the form's first look.
    QTRY_VERIFY(child<QLabel>(&dialog, "labelLatestVer")->text().contains("2.0.0"));
    QTRY_VERIFY(shown(&dialog, "btnUpdate"));
}

void FirmwareUpgradeWrenlyTest::theHidReadStartsTheCheck()
{
    auto dialog = makeDialog();
    QSignalSpy notified(dialog.get(), &FirmwareUpgradeWrenly::getFirmwareInfoNotify);
    emit QCameraSettingSyn::GetInstance()->s_fingetdeviceSnVerHid("SN5110A", "1.0.0");
    QTRY_COMPARE(m_cloud->RequestsUnder("/v1/device/helmix/A5110/firmware/update").size(), 1);
    // No package was released, so the reply offers nothing newer. Waiting for the text also makes
    // sure the first check has ended before the second read comes.
    QTRY_COMPARE(child<QLabel>(dialog.get(), "labelLatestDes")->text(), QString("It is the latest version"));
    // An empty read keeps the values of the check before.
    emit QCameraSettingSyn::GetInstance()->s_fingetdeviceSnVerHid("", "");
    QTRY_COMPARE(m_cloud->RequestsUnder("/v1/device/helmix/A5110/firmware/update").size(), 2);
    const auto sent = m_cloud->RequestsUnder("/v1/device/helmix/A5110/firmware/update");
    // The second request still carries the first read's values, although the read that caused it
    // was empty.
    QCOMPARE(sent[1].JsonBody().value("sn").toString(), QString("SN5110A"));
    QCOMPARE(sent[1].JsonBody().value("version").toString(), QString("1.0.0"));
    QCOMPARE(sent[1].Header("user-agent"), QString("Helmix-WIN-2.5.9"));
    QCOMPARE(notified.count(), 2);
    QCOMPARE(notified[1][0].toString(), QString(""));
    QCOMPARE(child<QLabel>(dialog.get(), "labelLatestDes")->text(), QString("It is the latest version"));
}

void FirmwareUpgradeWrenlyTest::updatesTheSpeakerphoneEndToEnd()
{
    // Works out to 1245000 / 50 = 24900 bytes, which is 50 times 498.
    const QByteArray package = hxtest::PackageBytes(2500 * 498 / 50);
    SerialOtaRig rig(kBase, {{0x4B5D, 0x5110, "SNS"}}, speakerphone());
    // Locals are destroyed in reverse order: first the dialog, then the worker through this
    // object, and last the rig with its emulated port. Moving this line above the rig would take
    // the port away from a worker still using it.
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgradeWrenly::cancel);
    QSignalSpy started(QOtaSyn::GetInstance(), &QOtaSyn::s_startOTA);
    offer(*dialog, package);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    // Checked without waiting, so the title bar has to be disabled within the click itself.
    QVERIFY(!hxtest::TitleBarEnabled(*m_window));
    // The dialog emits cancel at the end of a successful update; the failure tests below expect no
    // such signal.
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_answerer->texts, QStringList{"Upgrade successfully."});
    // The bytes the device put together are compared with the released package, so a lost, doubled
    // or misplaced piece fails here even when the dialog reports success.
    const auto image = rig.device.image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // The update's start and its success, once each.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_START"), 1);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 0);
}

void FirmwareUpgradeWrenlyTest::readsAndSwitchesTheSpeakerphoneOverHid()
{
    const QByteArray package = hxtest::PackageBytes(40 * 498);
    // The serial side shows as another maker's port until the speakerphone switched to it.
    SerialOtaRig rig(kBase + 4, {{0x1234, 0x5110, "SNS"}}, speakerphone());
    hxtest::ReleaseOtaFirst releaseOta;
    QVERIFY(rig.bed.bed().addFromString(kHidRecord));
    hxemu::ScopedFakeHidBus bus;
    // The same path as DEVNAME in kHidRecord, so the device found in the emulated tree is the one
    // this node answers for.
    auto node = bus->Add("/dev/hidraw0");
    // The 2 and 5 come back as version "2.5" in the check's request, and the serial number as its
    // "sn".
    hxemu::Hid5110Emulator hid(node, 2, 5, "5110SERIAL000001", 80);
    // The port is searched for while it appears.
    LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(5)->timing();
    // 200 attempts 50 ms apart search for about 10 seconds. With the two immediate attempts from
    // init the search would be over before the port changes its maker.
    timing.portAttempts = 200;
    timing.portRetryMs = 50;
    QOtaSyn::GetInstance()->controller(5)->setTiming(timing);
    QVERIFY(hxtest::Release(*m_cloud, "A5110", package, {}));

    auto dialog = makeDialog();
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgradeWrenly::cancel);
    // No read is emitted by hand here, unlike in offer(), so the serial number and version have to
    // come from the emulated HID device.
    dialog->startToCheckUpdate(false);
    // The check carries what the speakerphone answered over HID.
    const QString checkPath = "/v1/device/helmix/A5110/firmware/update";
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder(checkPath).size(), 1, 20000);
    const QJsonObject body = QJsonDocument::fromJson(m_cloud->RequestsUnder(checkPath)[0].body).object();
    QCOMPARE(body.value("sn").toString(), QString("5110SERIAL000001"));
    QCOMPARE(body.value("version").toString(), QString("2.5"));
    QTRY_VERIFY(child<QLabel>(dialog.get(), "labelLatestVer")->text().contains("2.0.0"));
    QCOMPARE(child<QLabel>(dialog.get(), "lDeviceSn")->text(), QString("5110SERIAL000001"));

    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(hid.cdcSwitches.load(), 1, 20000);
    // The port takes the speakerphone's vendor number only after the switch was counted, so the
    // update cannot go on unless the dialog really asked for the switch.
    rig.bed.setVendor(0, 0x4B5D);
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 60000);
    QCOMPARE(m_answerer->texts, QStringList{"Upgrade successfully."});
    const auto image = rig.device.image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
    // Counted again at the end: the repeated search for the port must not send the switch a second
    // time.
    QCOMPARE(hid.cdcSwitches.load(), 1);
}

void FirmwareUpgradeWrenlyTest::theBarFollowsTheReports()
{
    auto dialog = makeDialog();
    offer(*dialog, hxtest::PackageBytes(1000));
    // Updating, without a device behind it.
    QOtaSyn::GetInstance()->blockSignals(true);
    // With its signals blocked, whatever the worker object emits after this click is dropped, so
    // the dialog goes into its update while no installation starts.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    // The signals stay blocked until the count has reached 15, and only then are reports passed in
    // by hand.
    QTRY_VERIFY(dialog->reloadCount() >= 15);
    QOtaSyn::GetInstance()->blockSignals(false);
    auto* bar = child<QProgressBar>(dialog.get(), "progressBar");
    bar->setValue(40);
    // From 40, a report of 30 brings the bar to 70. The same report again leaves it at 70, where
    // adding it once more would give 100.
    dialog->slot_transfProgress(30);
    QCOMPARE(bar->value(), 70);
    dialog->slot_transfProgress(30);
    QCOMPARE(bar->value(), 70);
    // An installation report of 50 gives 75, so the bar does not fall back to the bare percentage.
    dialog->slot_intsallProgress(50);
    QCOMPARE(bar->value(), 75);
}

void FirmwareUpgradeWrenlyTest::installationFailures_data()
{
    // The first column names the fault that the test below turns into an emulator setting or a
    // foreign port, the second lists the expected tips in order. A rejected package brings the
    // same tip twice.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("package rejected") << "reject" << QStringList{kInstallError, kInstallError};
    QTest::newRow("installation failed") << "install" << QStringList{kInstallError};
    QTest::newRow("serial port never found") << "noport" << QStringList{kInstallError};
    QTest::newRow("device silent after the start") << "silent" << QStringList{kInstallError};
}

void FirmwareUpgradeWrenlyTest::installationFailures()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, tips);
    LegacyOtaDevice::Config config = speakerphone();
    // At most one of these applies to a row. "noport" sets none of them, since there the device is
    // sound and only its vendor number differs.
    config.faults.rejectControl = fault == "reject";
    config.faults.failInstall = fault == "install";
    if (fault == "silent")
        config.faults.silentAfterFrames = 0;
    // Without the maker's port no update mode is found: the worker's switch runs and the
    // controller finds nothing.
    SerialOtaRig rig(kBase + 2, {{fault == "noport" ? 0x1234 : 0x4B5D, 0x5110, "SNS"}}, config);
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgradeWrenly::cancel);
    offer(*dialog, hxtest::PackageBytes(3 * 498));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    // The whole list is compared, so for a rejected package the wait lasts until the second tip
    // was recorded too.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts, tips, 30000);
    QTRY_VERIFY(shown(dialog.get(), "btnUpdateDis") && shown(dialog.get(), "btnFreash"));
    QVERIFY(!shown(dialog.get(), "progressBar"));
    // The page is not left on a failure: it stays with its disabled update button and the refresh
    // button.
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // A failed installation is reported as failed; a rejected package or a missing port are
    // not reported. None is a success.
    const bool reported = fault == "install" || fault == "silent";
    if (reported)
        QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 1, 15000);
    // For the rows without a report there is nothing to wait for, so the zero counts below mean
    // something only once no post is under way.
    hxtest::WaitForEventPosts();
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_FAIL"), reported ? 1 : 0);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 0);
    // Once the update has failed the user may leave the page.
    QVERIFY(shown(dialog.get(), "closeButton"));
    // Drops the calls made during the update, so the list below holds only the page change caused
    // by the close button.
    m_window->clearCalls();
    QTest::mouseClick(child<QPushButton>(dialog.get(), "closeButton"), Qt::LeftButton);
    QCOMPARE(m_window->argsOf("setGlobalPage"), QList<QVariantList>{{0}});
}

void FirmwareUpgradeWrenlyTest::downloadFailures_data()
{
    // A transfer that does not complete gives the network text; one that completes but does not
    // match the released size or MD5 gives the installation text.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("HTTP error") << "status" << QStringList{kNetworkError};
    QTest::newRow("stall") << "stall" << QStringList{kNetworkError};
    QTest::newRow("speakerphone gone") << "offline" << QStringList{kNetworkError};
    QTest::newRow("wrong size") << "size" << QStringList{kInstallError};
    QTest::newRow("wrong MD5") << "md5" << QStringList{kInstallError};
}

void FirmwareUpgradeWrenlyTest::downloadFailures()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, tips);
    const QByteArray package = hxtest::PackageBytes(6000);
    QJsonObject overrides;
    // One byte more than the 6000 that are stored, the smallest mismatch there can be.
    if (fault == "size")
        overrides.insert("size", 6001);
    // 32 characters have the length of a real MD5 in hex, so it is the value that fails and not
    // its form.
    if (fault == "md5")
        overrides.insert("md5", QString(32, 'd'));
    // Release() stores its package below this path, so the scripted answers replace the stored
    // file.
    const QString storage = "/firmware/A5110/";
    if (fault == "status")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storage}, {"status", 500}}));
    // The body is held back for 5000 ms after the headers, well beyond the 1000 ms that FastTiming
    // allows a stalled download.
    if (fault == "stall")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storage}, {"delay_after_headers_ms", 5000},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
    // 6000 bytes in pieces of 500 are 12 pieces, about 360 ms in all. That leaves time to notice
    // the missing device, while the steady pieces keep the download from counting as stalled.
    if (fault == "offline")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storage},
                                            {"trickle", QJsonObject{{"chunk_bytes", 500}, {"interval_ms", 30}}},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
    auto dialog = makeDialog();
    offer(*dialog, package, overrides);
    // Set offline only after the offer is shown, so the check still runs with the device present
    // and the download is what meets its absence.
    if (fault == "offline")
        multiDevInf::GetInstance()->setOnline(DEVICE_5110, false);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts, tips, 10000);
    QTRY_VERIFY(shown(dialog.get(), "btnUpdateDis") && shown(dialog.get(), "btnFreash"));
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
}

void FirmwareUpgradeWrenlyTest::quittingDuringTheUpdateSendsTheAbandonFrame()
{
    // The device takes the package but never reports its installation, so the update is still
    // running whenever the quit comes (a loaded machine once let a quick one finish first).
    LegacyOtaDevice::Config config = speakerphone();
    config.faults.writeDelayUs = 2000;
    config.faults.silentAfterFrames = 200;
    LegacyUpgradeTiming timing = hxtest::FastTiming();
    // Two minutes instead of FastTiming's 1500 ms, so the device's silence does not end the update
    // before the quit does. It has to be set before the dialog starts its update.
    timing.installSilenceMs = 120 * 1000;
    LegacyUpgradeTiming::Set(timing);
    SerialOtaRig rig(kBase + 4, {{0x4B5D, 0x5110, "SNS"}}, config);
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    offer(*dialog, hxtest::PackageBytes(400 * 498));
    QSignalSpy started(QOtaSyn::GetInstance(), &QOtaSyn::s_startOTA);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    // At least one frame has reached the device, so the quit interrupts a transfer that is really
    // under way.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device.frameOrder().empty(), 10000);
    // Registered before the close, because the tip runs in a nested event loop and emitClose()
    // returns only once it was answered. The default would press the tip's left button when that
    // is shown.
    m_answerer->answer(kWarning, "leave");
    m_window->emitClose();
    QCOMPARE(m_answerer->texts, QStringList{kWarning});
    QTRY_COMPARE(m_quits, 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.device.abandonFrames(), 1, 10000);
    // The size is checked before back(), which needs a non-empty list; it also shows that another
    // control frame went ahead of the last one, which has to carry 1 at index 9.
    const auto control = rig.line.controlFrames();
    QVERIFY(control.size() >= 2);
    QCOMPARE(int(control.back().at(9)), 1);
}

HX_QTEST_MAIN(FirmwareUpgradeWrenlyTest)
#include "FirmwareUpgradeWrenlyTest.moc"
