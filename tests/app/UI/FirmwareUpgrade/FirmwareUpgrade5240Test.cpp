// The 5240/5238 cameras' upgrade dialog against the fake cloud and, for the installation, the
// real serial update worker with the camera's emulator on an emulated USB serial port
// (umockdev-wrapper). The test plays the main window: on install() it starts the reload wait.
#include "LegacyDialogTestSupport.h"
#include "RecoverySwitchRig.h"
#include "SerialOtaTestSupport.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"

#include "hxtest/QtTestMain.h"

#include <QProgressBar>
#include <QPushButton>

using hxemu::LegacyOtaDevice;
using hxtest::SerialOtaRig;
using LegacyOta::QOtaSyn;

namespace {

// Each case that builds a serial rig adds its own offset of 0, 2 or 4, so no two test functions
// use the same number; the data rows of one function share it.
constexpr int kBase = 160;
// These texts are compared character by character with what the dialog shows. kWarning and kSwitch
// also tell the answerer which question an answer belongs to, so a change of wording in the dialog
// has to be made here too.
const QString kInstallError =
    "Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!";
const QString kWarning =
    "Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.";
const QString kSwitch = "A new device has been detected as being connected. Do you want to make a device switch?";

template <class T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

// False for a hidden widget, for one inside a hidden parent and for a name that does not exist. It
// can therefore be polled while the page is still changing, but a misspelt name looks the same as
// a hidden widget.
bool shown(QWidget* root, const char* name)
{
    QWidget* widget = child<QWidget>(root, name);
    return widget && widget->isVisible();
}

// The configuration of a camera that updates without a fault. installationFailures() starts from
// it and changes one setting for the rows that need a faulty device.
LegacyOtaDevice::Config camera()
{
    LegacyOtaDevice::Config config;
    config.model = LegacyOtaDevice::Model::Camera5240;
    // The camera's success result.
    config.faults.resultCode0 = 1;
    return config;
}

} // namespace

// A case makes a shown dialog, attaches its spies and calls startUpdate(), which returns while the
// update is still running; the case then waits for install() or cancel(). The device type, the
// online flags, the updating flags and the OTA controllers are process-wide, so init() and
// cleanup() put them back to known values around each case.
class FirmwareUpgrade5240Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void updatesTheCameraEndToEnd_data();
    void updatesTheCameraEndToEnd();
    void theWindowsSwitchPutsTheDeviceIntoItsUpdateMode();
    void installationFailures_data();
    void installationFailures();
    void aNegativeInstallResultResetsThePage();
    void aPositiveInstallResultChecksAgainLater();
    void downloadFailures_data();
    void downloadFailures();
    void closingTheWindow();
    void leavingThePage();
    void answersOfALeftUpdateAreDropped();
    void aPluggedInDeviceAsksForASwitch();

private:
    std::unique_ptr<HXFirmwareUpgrade5240> makeDialog();
    void startUpdate(HXFirmwareUpgrade5240& dialog, const QByteArray& bytes, const QJsonObject& overrides = {});

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<hxtest::ModalAnswerer> m_answerer;
    // Counted by the handler installed in initTestCase() and set to 0 before each case.
    int m_quits = 0;
};

void FirmwareUpgrade5240Test::initTestCase()
{
    hxtest::UMockdevBed probe;
    // A skip in initTestCase() skips the whole class, so the cases need not check for the wrapper
    // themselves.
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    hxtest::InstallWebLinks();
    // Set once, before any dialog exists, and kept for the whole run; installationFailures() reads
    // it back to know how long to wait.
    LegacyUpgradeTiming::Set(hxtest::FastTiming());
    LegacyUpgrade::SetQuitHandler([this] { ++m_quits; });
}

void FirmwareUpgrade5240Test::init()
{
    QVERIFY(m_cloud->Clear());
    m_window->clearCalls();
    m_quits = 0;
    m_answerer = std::make_unique<hxtest::ModalAnswerer>();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5240);
    multiDevInf::GetInstance()->setOnline(DEVICE_5240, true);
    CUtility::GetInstance()->setDeviceSn("SN5240A");
    CUtility::GetInstance()->setDeviceVersion("1.0.0");
    // Two tries without a pause let a missing port fail quickly. Setting this before each case
    // also takes back the longer search that theWindowsSwitchPutsTheDeviceIntoItsUpdateMode()
    // gives controller 3.
    for (int type : {3, 4}) {
        LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(type)->timing();
        timing.portAttempts = 2;
        timing.portRetryMs = 0;
        timing.windowTimeoutMs = 1000;
        QOtaSyn::GetInstance()->controller(type)->setTiming(timing);
    }
}

void FirmwareUpgrade5240Test::cleanup()
{
    // Waits first, so that an event of this case cannot arrive after the next init() has emptied
    // the cloud and be counted there.
    hxtest::WaitForEventPosts();
    m_answerer.reset();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    // A case that fails in the middle of an update leaves these flags set, and they would carry
    // over into the next one.
    CUtility::GetInstance()->setUpdating(false);
    CUtility::GetInstance()->setUpgradeInProgress(false);
}

// The dialog is shown at once because the checks ask for visible buttons, and because a hidden
// dialog ignores plugged-in devices.
std::unique_ptr<HXFirmwareUpgrade5240> FirmwareUpgrade5240Test::makeDialog()
{
    auto dialog = std::make_unique<HXFirmwareUpgrade5240>();
    dialog->show();
    return dialog;
}

// Publishes the package for the current device type, lets the dialog find it and clicks the update
// button once it appears. The type must be set before, as the model code comes from it. The
// overrides change what the release says about the package and not its bytes, as with a "size" of
// 5999 for 6000 bytes.
void FirmwareUpgrade5240Test::startUpdate(HXFirmwareUpgrade5240& dialog, const QByteArray& bytes,
                                          const QJsonObject& overrides)
{
    const QString code = multiDevInf::GetInstance()->getModelCode();
    QVERIFY(hxtest::Release(*m_cloud, code, bytes, overrides));
    dialog.startToCheckUpdate(false);
    QTRY_VERIFY(shown(&dialog, "btnUpdate"));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnUpdate"), Qt::LeftButton);
    QVERIFY(dialog.isUpdating());
}

void FirmwareUpgrade5240Test::updatesTheCameraEndToEnd_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("productId");
    QTest::newRow("5240") << int(DEVICE_5240) << 0x5240;
    QTest::newRow("5238 in its update mode") << int(DEVICE_5238) << 0x0019;
}

void FirmwareUpgrade5240Test::updatesTheCameraEndToEnd()
{
    QFETCH(int, type);
    QFETCH(int, productId);
    multiDevInf::GetInstance()->setDeviceType(type);
    multiDevInf::GetInstance()->setOnline(DEVICE_5238, true);
    // 14935 bytes, five short of a multiple of 498. The window-switch case sends 5981, five over
    // one, and the failure cases 3984, exactly eight times 498, so the three lengths differ in how
    // they end.
    const QByteArray package = hxtest::PackageBytes(30 * 498 - 5);
    SerialOtaRig rig(kBase, {{0x4B5D, productId, "SNC"}}, camera());
    // Declared after the rig and before the dialog: locals are destroyed in reverse order, so the
    // dialog goes first, then this, and the rig last.
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    // The dialog is also the connection's context, so the connection ends with it and the captured
    // reference is not used afterwards.
    connect(dialog.get(), &HXFirmwareUpgrade5240::install, dialog.get(), [&dialog] { dialog->startWaitToReloadDevice(); });
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5240::cancel);
    QSignalSpy started(QOtaSyn::GetInstance(), &QOtaSyn::s_startOTA);
    startUpdate(*dialog, package);
    QVERIFY(!hxtest::TitleBarEnabled(*m_window));
    // The dialog emits cancel() at the end of a successful update as well as of a failed one, so
    // the shown tip is what tells the two apart.
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{"Upgrade successfully."});
    // What the emulated device holds at the end must be the published package, byte for byte and
    // of the same length.
    const auto image = rig.device.image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // The update's start, once; the reload wait's end tracks nothing.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_START"), 1, 15000);
    // The wait above ends with the first event. Only after the outstanding posts are through can
    // the second count show that no further one followed.
    hxtest::WaitForEventPosts();
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_START"), 1);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 0);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 0);
}

void FirmwareUpgrade5240Test::theWindowsSwitchPutsTheDeviceIntoItsUpdateMode()
{
    const QByteArray package = hxtest::PackageBytes(12 * 498 + 5);
    // The update-mode port is not the maker's until the device switched.
    SerialOtaRig rig(kBase + 4, {{0x1234, 0x5240, "SNC"}}, camera());
    hxtest::ReleaseOtaFirst releaseOta;
    hxtest::RecoverySwitchRig camera;
    QVERIFY(camera.start(0x5240));
    LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(3)->timing();
    // Up to 200 tries 50 ms apart give the port about 10 s to turn up, which it does only when the
    // callback below changes its vendor.
    timing.portAttempts = 200;
    timing.portRetryMs = 50;
    QOtaSyn::GetInstance()->controller(3)->setTiming(timing);
    auto dialog = makeDialog();
    // Plays the main window's answer to install(): the port takes the vendor id 0x4B5D, as after a
    // restart in update mode, and then the reload wait begins.
    camera.answerInstall(dialog.get(), *m_window, [&dialog, &rig] {
        rig.bed.setVendor(0, 0x4B5D);
        dialog->startWaitToReloadDevice();
    });
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5240::cancel);
    startUpdate(*dialog, package);
    // The switch went to the camera's device-mode control: update mode (06), one write.
    QTRY_COMPARE_WITH_TIMEOUT(int(camera.modeWrites().size()), 1, 20000);
    const std::vector<uint8_t> mode = camera.modeWrites().at(0);
    // Only the first two bytes are compared; the rest of the written buffer is left open. The
    // parentheses around the expected vector keep the macro from splitting its list at the comma.
    QCOMPARE(std::vector<uint8_t>(mode.begin(), mode.begin() + 2), (std::vector<uint8_t>{0x06, 0x01}));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{"Upgrade successfully."});
    const auto image = rig.device.image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
}

// The strings select the fault in installationFailures(). "recovery" changes the main window's
// answer, "noport" the port's vendor, and the other four the emulated camera.
void FirmwareUpgrade5240Test::installationFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("not put into its update mode") << "recovery";
    QTest::newRow("serial port not found") << "noport";
    QTest::newRow("negative frame-5 reply") << "verify";
    QTest::newRow("no confirmation by 100") << "silent";
    QTest::newRow("failing result codes 02 00") << "code";
    QTest::newRow("result codes 00 00") << "zero";
}

void FirmwareUpgrade5240Test::installationFailures()
{
    QFETCH(QString, fault);
    LegacyOtaDevice::Config config = camera();
    config.faults.failVerify = fault == "verify";
    if (fault == "silent")
        config.faults.silentAfterFrames = 0;
    // camera() sets this code to 1 for success. The rows "code" and "zero" use 2 and 0, so a value
    // on either side of it has to count as a failure.
    if (fault == "code")
        config.faults.resultCode0 = 2;
    if (fault == "zero")
        config.faults.resultCode0 = 0;
    // With the vendor 0x1234 the port exists but is not taken for the camera's, so the search runs
    // out of tries.
    SerialOtaRig rig(kBase + 2, {{fault == "noport" ? 0x1234 : 0x4B5D, 0x5240, "SNC"}}, config);
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    // Here the main window reports that the device did not switch, and the reload wait is never
    // started by the test.
    if (fault == "recovery")
        connect(dialog.get(), &HXFirmwareUpgrade5240::install, this, [this] { m_window->emitNotInRecovery(); });
    else
        connect(dialog.get(), &HXFirmwareUpgrade5240::install, dialog.get(),
                [&dialog] { dialog->startWaitToReloadDevice(); });
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5240::cancel);
    startUpdate(*dialog, hxtest::PackageBytes(8 * 498));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 20000);
    // All six faults lead to the same single tip, so the row's name is the only hint at which of
    // them broke.
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{kInstallError});
    QVERIFY(!dialog->isWaiting());
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // A failure ends the wait: no success follows.
    QTest::qWait(LegacyUpgradeTiming::Get().reloadTickMs * 3);
    QCOMPARE(cancelled.count(), 1);
    // A failed update is reported as failed, never as a success.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 0);
}

// Nothing but the spy is connected to install() here, so the update stands still after the
// download until the test delivers the result itself.
void FirmwareUpgrade5240Test::aNegativeInstallResultResetsThePage()
{
    auto dialog = makeDialog();
    QSignalSpy installs(dialog.get(), &HXFirmwareUpgrade5240::install);
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QTRY_COMPARE(installs.count(), 1);
    dialog->slot_installResult(false);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{"Upgrade failed."});
    // These two buttons together mark the page as reset; downloadFailures() waits for the same
    // pair.
    QVERIFY(shown(dialog.get(), "btnUpdateDis"));
    QVERIFY(shown(dialog.get(), "btnFreash"));
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
}

void FirmwareUpgrade5240Test::aPositiveInstallResultChecksAgainLater()
{
    auto dialog = makeDialog();
    QSignalSpy installs(dialog.get(), &HXFirmwareUpgrade5240::install);
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QTRY_COMPARE(installs.count(), 1);
    // Counted just before the result is delivered, so that the check made by startUpdate() is left
    // out and exactly one new request is expected.
    const int checks = m_cloud->RequestsUnder("/v1/device/helmix/").size();
    dialog->slot_installResult(true);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{"Upgrade successfully."});
    QVERIFY(!dialog->isUpdating());
    QTRY_COMPARE(m_cloud->RequestsUnder("/v1/device/helmix/").size(), checks + 1);
}

void FirmwareUpgrade5240Test::downloadFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("HTTP error") << "status";
    QTest::newRow("early end") << "drop";
    QTest::newRow("stall") << "stall";
    QTest::newRow("camera unplugged") << "offline";
    QTest::newRow("wrong size") << "size";
    QTest::newRow("wrong MD5") << "md5";
}

void FirmwareUpgrade5240Test::downloadFailures()
{
    QFETCH(QString, fault);
    const QByteArray package = hxtest::PackageBytes(6000);
    QJsonObject overrides;
    // One byte less than the package really has, so the download itself completes and only the
    // comparison of sizes can fail.
    if (fault == "size")
        overrides.insert("size", 5999);
    // Has the length of an MD5 in hex digits but is not the package's, so the size matches and the
    // sum does not.
    if (fault == "md5")
        overrides.insert("md5", QString(32, 'c'));
    // The scripted faults apply to this storage path alone; the check for a new version is still
    // answered normally.
    const QString storage = "/firmware/A5240/";
    if (fault == "status")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storage}, {"status", 500}}));
    if (fault == "drop")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storage}, {"drop", "mid_body"},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
    // The headers come at once and the body 5 s later. That body is the right package, so waiting
    // for it would lead to an install; the row passes only if the dialog gives up before.
    if (fault == "stall")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storage}, {"delay_after_headers_ms", 5000},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
    if (fault == "offline") {
        // 6000 bytes in pieces of 500 every 30 ms take roughly 360 ms, which keeps the download
        // running long enough for the dialog to find the camera gone.
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storage},
                                            {"trickle", QJsonObject{{"chunk_bytes", 500}, {"interval_ms", 30}}},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
        // Both models are put offline, as this dialog serves both. init() brings back the 5240,
        // and the end-to-end case sets the 5238 online itself.
        multiDevInf::GetInstance()->setOnline(DEVICE_5240, false);
        multiDevInf::GetInstance()->setOnline(DEVICE_5238, false);
    }
    auto dialog = makeDialog();
    QSignalSpy installs(dialog.get(), &HXFirmwareUpgrade5240::install);
    startUpdate(*dialog, package, overrides);
    // Waits for the reset page and not for cancel(), since a failed download leaves the user on
    // the page.
    QTRY_VERIFY_WITH_TIMEOUT(shown(dialog.get(), "btnUpdateDis") && shown(dialog.get(), "btnFreash"), 10000);
    QCOMPARE(installs.count(), 0);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // A failed download asks nothing: no message box came up.
    QVERIFY(m_answerer->texts.isEmpty());
}

void FirmwareUpgrade5240Test::closingTheWindow()
{
    auto dialog = makeDialog();
    m_window->emitClose();
    // Without an update the window closes at once. That no question was asked shows further down,
    // where the list of texts holds only the one from the running update.
    QCOMPARE(m_quits, 1);
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QSignalSpy stopFrames(QOtaSyn::GetInstance(), &QOtaSyn::s_sendOtaCtrl);
    m_answerer->answer(kWarning, "cancel");
    m_window->emitClose();
    // The question was asked and "cancel" kept the application open, so the quit count stays at 1.
    QCOMPARE(m_answerer->texts, QStringList{kWarning});
    QCOMPARE(m_quits, 1);
    m_answerer->answer(kWarning, "leave");
    m_window->emitClose();
    QTRY_COMPARE(m_quits, 2);
    // One stop frame over both attempts: the refused close sent none, and leaving sent exactly
    // one.
    QCOMPARE(stopFrames.count(), 1);
}

void FirmwareUpgrade5240Test::leavingThePage()
{
    auto dialog = makeDialog();
    auto* close = child<QPushButton>(dialog.get(), "closeButton");
    QTest::mouseClick(close, Qt::LeftButton);
    // Without an update the close button leads to page 1 and asks nothing. Leaving a running
    // update leads to page 0 instead and also resets the device type.
    QCOMPARE(m_window->argsOf("setGlobalPage"), QList<QVariantList>{{1}});
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    // Emptied so that the comparison below sees only the page change made by leaving the update.
    m_window->clearCalls();
    m_answerer->answer(kWarning, "leave");
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_COMPARE(m_window->argsOf("setGlobalPage"), QList<QVariantList>{{0}});
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_NONE);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
}

void FirmwareUpgrade5240Test::aPluggedInDeviceAsksForASwitch()
{
    auto dialog = makeDialog();
    m_answerer->answer(kSwitch, "Yes");
    emit multiDevInf::GetInstance()->s_devicePlugIn();
    QCOMPARE(m_answerer->texts, QStringList{kSwitch});
    QCOMPARE(m_window->count("updateDeviceButtons"), 1);
    // The rescan of "Yes" found no camera here.
    multiDevInf::GetInstance()->setOnline(DEVICE_5240, true);
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    emit multiDevInf::GetInstance()->s_devicePlugIn();
    // During an update the question is not asked again; the dialog writes the notice into its
    // label instead.
    QCOMPARE(m_answerer->texts, QStringList{kSwitch});
    QCOMPARE(child<QLabel>(dialog.get(), "labelLatestDes")->text(),
             QString("A new device has been detected as being connected. "));
    // A hidden dialog takes no notice.
    dialog->slot_installResult(true);
    dialog->hide();
    emit multiDevInf::GetInstance()->s_devicePlugIn();
    QCOMPARE(m_answerer->texts, QStringList{kSwitch});
}

void FirmwareUpgrade5240Test::answersOfALeftUpdateAreDropped()
{
    auto dialog = makeDialog();
    QSignalSpy installs(dialog.get(), &HXFirmwareUpgrade5240::install);
    auto* download = dialog->findChild<LegacyPackageDownload*>();
    QVERIFY(download);
    QSignalSpy downloaded(download, &LegacyPackageDownload::finished);
    // Holds back the check of the downloaded package until release(), so that forceClose() falls
    // between the end of the download and the check's answer on every run.
    hxtest::PoolBlocker pool;
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, 10000);
    // The package is being checked when the user leaves the update.
    dialog->forceClose(false);
    QVERIFY(!dialog->isUpdating());
    pool.release();
    // Runs the event loop for a moment, so that an answer already queued is delivered before the
    // state is checked.
    QTest::qWait(50);
    // The check's answer and a late end of the download find the update left.
    dialog->httpFinished(true);
    QTest::qWait(50);
    QCOMPARE(installs.count(), 0);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
}

HX_QTEST_MAIN(FirmwareUpgrade5240Test)
#include "FirmwareUpgrade5240Test.moc"
