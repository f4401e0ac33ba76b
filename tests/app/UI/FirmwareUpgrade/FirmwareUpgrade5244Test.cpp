// The 5244 video bar's upgrade dialog against the fake cloud and, for the installation, the
// real serial update worker with the video bar's emulator on an emulated USB serial port
// (umockdev-wrapper). The test plays the main window: on install() it starts the wait.
#include "LegacyDialogTestSupport.h"
#include "RecoverySwitchRig.h"
#include "SerialOtaTestSupport.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"

#include "hxtest/QtTestMain.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include <atomic>

using hxemu::LegacyOtaDevice;
using hxtest::SerialOtaRig;
using LegacyOta::QOtaSyn;

namespace {

// The tests that build a SerialOtaRig pass kBase, kBase + 2 and kBase + 4. Give a new rig test an
// offset of its own.
constexpr int kBase = 140;
// Compared as a whole string with the tips on the dialog, so a changed wording in the dialog must
// be changed here too. onlyTheDevicesSuccessResultIsASuccess() also uses it to decide which usage
// event to expect.
const QString kInstallError =
    "Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!";
const QString kWarning =
    "Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.";

// Searches the whole widget tree below root by object name and gives null if there is no match.
// Callers that use the result at once rely on the names in the dialog's form staying as they are.
template <class T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

// The emulator reports result code 1, which the dialog takes as success. installationFailures()
// starts from this configuration and changes single faults.
LegacyOtaDevice::Config videoBar()
{
    LegacyOtaDevice::Config config;
    config.model = LegacyOtaDevice::Model::VideoBar5244;
    config.faults.resultCode0 = 1;
    return config;
}

// A missing widget counts as not shown. isVisible() is also false while a parent is hidden, so the
// dialog itself has to be shown first, as makeDialog() does.
bool shown(QWidget* root, const char* name)
{
    QWidget* widget = child<QWidget>(root, name);
    return widget && widget->isVisible();
}

} // namespace

// Each test builds its own dialog and usually brings it up to install() through offer() and
// startUpdate(). From there a test either lets the real worker talk to the emulated device, or
// blocks QOtaSyn's signals and calls the dialog's slots by hand. cancel() marks the end of an
// update whether it succeeded or failed, so the tests tell the outcome by the tip and the usage
// events. The device type, the update flags and the controller timing live in singletons shared by
// the tests, which is why init() and cleanup() set them again around each one.
class FirmwareUpgrade5244Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkRequestTakesTheReadValues();
    void checkReplies_data();
    void checkReplies();
    void updatesTheVideoBarEndToEnd();
    void theWindowsSwitchPutsTheDeviceIntoItsUpdateMode();
    void answersSetTheRemainingPeriod();
    void aLateAnswerIsIgnored();
    void onlyTheDevicesSuccessResultIsASuccess_data();
    void onlyTheDevicesSuccessResultIsASuccess();
    void downloadFailures_data();
    void downloadFailures();
    void installationFailures_data();
    void installationFailures();
    void aFailureWithAnotherTypeShowsNothing();
    void closingTheWindow();
    void leavingThePage();
    void answersOfALeftUpdateAreDropped();
    void languageChangeKeepsTheStatus();

private:
    std::unique_ptr<HXFirmwareUpgrade5244> makeDialog();
    // The overrides replace fields of the release, such as a size or MD5 that does not fit the
    // bytes.
    void offer(HXFirmwareUpgrade5244& dialog, const QByteArray& bytes, const QJsonObject& overrides = {});
    // Offer, Update and download until install() (the dialog is updating then).
    void startUpdate(HXFirmwareUpgrade5244& dialog, const QByteArray& bytes);

    // The cloud and the window are created once in initTestCase() and emptied in init(), so
    // request and call counts start from zero in each test.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    // New for each test, so texts holds just the message boxes of the running test.
    std::unique_ptr<hxtest::ModalAnswerer> m_answerer;
    // Counts calls of the quit handler, which stands in for ending the application.
    int m_quits = 0;
};

// A skip in initTestCase() skips the whole class, so without the wrapper the other members stay
// null and init() is not reached.
void FirmwareUpgrade5244Test::initTestCase()
{
    hxtest::UMockdevBed probe;
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    hxtest::InstallWebLinks();
    // The shortened timing holds for the whole process. Tests that depend on a period read it back
    // with LegacyUpgradeTiming::Get() and do not repeat its numbers.
    LegacyUpgradeTiming::Set(hxtest::FastTiming());
    // Without a handler of its own the test could not see that the dialog wants to quit;
    // closingTheWindow() checks the counter.
    LegacyUpgrade::SetQuitHandler([this] { ++m_quits; });
}

void FirmwareUpgrade5244Test::init()
{
    QVERIFY(m_cloud->Clear());
    m_window->clearCalls();
    m_quits = 0;
    m_answerer = std::make_unique<hxtest::ModalAnswerer>();
    // Type and online state are set for each test because others change them: downloadFailures()
    // takes the video bar offline and aFailureWithAnotherTypeShowsNothing() switches to another
    // type.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    multiDevInf::GetInstance()->setOnline(DEVICE_5244, true);
    CUtility::GetInstance()->setDeviceSn("SN5244A");
    CUtility::GetInstance()->setDeviceVersion("1.0.0");
    // The timing is read, changed and set back, so its other values stay. Two attempts without a
    // pause let the "noport" row fail quickly. This also undoes the long search that
    // theWindowsSwitchPutsTheDeviceIntoItsUpdateMode() sets on the same controller.
    LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(6)->timing();
    timing.portAttempts = 2;
    timing.portRetryMs = 0;
    QOtaSyn::GetInstance()->controller(6)->setTiming(timing);
}

void FirmwareUpgrade5244Test::cleanup()
{
    // Comes first so that usage events still on their way arrive before the next init() clears the
    // cloud; otherwise they would count in the next test.
    hxtest::WaitForEventPosts();
    m_answerer.reset();
    // Some tests block the singleton's signals and do not unblock them. Doing it here also covers
    // a test that returned early at a failed check.
    QOtaSyn::GetInstance()->blockSignals(false);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    // A test that failed halfway would leave these global flags set and the next dialog would
    // start as if an update were running.
    CUtility::GetInstance()->setUpdating(false);
    CUtility::GetInstance()->setUpgradeInProgress(false);
}

std::unique_ptr<HXFirmwareUpgrade5244> FirmwareUpgrade5244Test::makeDialog()
{
    auto dialog = std::make_unique<HXFirmwareUpgrade5244>();
    // Needed for shown(): the children of a hidden dialog are not visible.
    dialog->show();
    return dialog;
}

// Publishes the release, then checks for it and waits for the Update button. A failed QVERIFY here
// returns from offer() alone; the test is marked as failed, but its caller goes on.
void FirmwareUpgrade5244Test::offer(HXFirmwareUpgrade5244& dialog, const QByteArray& bytes,
                                    const QJsonObject& overrides)
{
    QVERIFY(hxtest::Release(*m_cloud, "A5244", bytes, overrides));
    dialog.startToCheckUpdate(false);
    QTRY_VERIFY(shown(&dialog, "btnUpdate"));
}

// On return install() was emitted once and the dialog is updating. The reload wait is running just
// in tests that connected install() to startWaitToReloadDevice() beforehand, as the signal comes
// while this method waits.
void FirmwareUpgrade5244Test::startUpdate(HXFirmwareUpgrade5244& dialog, const QByteArray& bytes)
{
    // Created before the click so that the signal can't be missed.
    QSignalSpy installs(&dialog, &HXFirmwareUpgrade5244::install);
    offer(dialog, bytes);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnUpdate"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(installs.count(), 1, 10000);
    QVERIFY(dialog.isUpdating());
}

void FirmwareUpgrade5244Test::checkRequestTakesTheReadValues()
{
    auto dialog = makeDialog();
    // A clock that moves on a second at every reading: the token must sign the time stamp sent.
    std::atomic<qint64> seconds{1767225599};
    CUtility::setRequestClock([&seconds] { return seconds++; });
    // A scope guard: shared_ptr calls its deleter even for a null pointer. If a check below
    // returns early, the clock is still reset before seconds, which the clock refers to, goes out
    // of scope.
    const std::shared_ptr<void> systemClockAgain(nullptr, [](void*) { CUtility::setRequestClock(nullptr); });
    // The reply is held back for 300 ms, which leaves time to look at the labels while the check
    // is still open.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/device/helmix/A5244/firmware/update"}, {"delay_ms", 300},
                                        {"json", QJsonObject{{"res_code", 1}}}}));
    // A serial-number and version read of the camera worker starts a check.
    emit QCameraSettingSyn::GetInstance()->s_fingetdeviceSnVerHid("SN5244B", "1.2.3");
    QTRY_COMPARE(child<QLabel>(dialog.get(), "lDeviceSn")->text(), QString("SN5244B"));
    // Before the reply arrives.
    QCOMPARE(child<QLabel>(dialog.get(), "labelCurVer")->text(), QString("(Current Version:1.2.3)"));
    QCOMPARE(CUtility::GetInstance()->deviceSn(), QString("SN5244B"));
    QTRY_COMPARE(m_cloud->RequestsUnder("/v1/device/helmix/A5244/firmware/update").size(), 1);
    const auto sent = m_cloud->RequestsUnder("/v1/device/helmix/A5244/firmware/update");
    // No product user agent of its own (only the network library's default).
    QVERIFY(!sent[0].Header("user-agent").startsWith("Helmix"));
    CUtility::setRequestClock(nullptr);
    const QString salt = DeploymentSettings::Value("Security/TokenSalt");
    // The expected token is the hex MD5 of the time stamp followed by the salt. It is built from
    // the header that arrived, so it matches just when the same reading went into both.
    QCOMPARE(sent[0].Header("token"),
             QString::fromLatin1(
                 QCryptographicHash::hash((sent[0].Header("timestamp") + salt).toLatin1(), QCryptographicHash::Md5)
                     .toHex()));
    QCOMPARE(sent[0].JsonBody().value("sn").toString(), QString("SN5244B"));
    QCOMPARE(sent[0].JsonBody().value("version").toString(), QString("1.2.3"));
    QCOMPARE(sent[0].JsonBody().value("product_code").toString(), QString("A5244"));
}

void FirmwareUpgrade5244Test::checkReplies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("status");
    const QString path = "/v1/device/helmix/A5244/firmware/update";
    // An empty lastPackage object means that there is nothing to offer, which is a normal answer
    // and no error.
    QTest::newRow("lastPackage {}") << QJsonObject{{"path", path}, {"json", QJsonObject{{"lastPackage", QJsonObject()}}}}
                                    << "It is the latest version";
    QTest::newRow("HTTP error") << QJsonObject{{"path", path}, {"status", 502}} << "Network error";
    // The connection ends without a reply, which must read the same as an HTTP error.
    QTest::newRow("dropped") << QJsonObject{{"path", path}, {"drop", "no_reply"}} << "Network error";
}

void FirmwareUpgrade5244Test::checkReplies()
{
    QFETCH(QJsonObject, rule);
    // The rule has to be in place before the check starts, or the request would get the cloud's
    // normal answer.
    QVERIFY(m_cloud->Script(rule));
    auto dialog = makeDialog();
    dialog->startToCheckUpdate(true);
    QTRY_VERIFY_WITH_TIMEOUT(shown(dialog.get(), "btninspect"), 10000);
    // QTEST compares with the "status" column of the current row.
    QTEST(child<QLabel>(dialog.get(), "labelLatestDes")->text(), "status");
    QVERIFY(!shown(dialog.get(), "btnUpdate"));
    QVERIFY(!shown(dialog.get(), "widcheck"));
}

void FirmwareUpgrade5244Test::updatesTheVideoBarEndToEnd()
{
    // 30 * 498 - 11 = 14929 bytes, which is 29 full frames of 498 bytes and a last one of 487. The
    // short last frame shows that the end of the package is neither lost nor padded in the image
    // compared below.
    const QByteArray package = hxtest::PackageBytes(30 * 498 - 11);
    SerialOtaRig rig(kBase, {{0x4B5D, 0x5244, "SNV"}}, videoBar());
    // Keep this order: locals are destroyed in reverse, so the dialog goes first, then releaseOta,
    // and the rig with its serial port last.
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    // Connected before startUpdate(), because install() is emitted inside it.
    connect(dialog.get(), &HXFirmwareUpgrade5244::install, dialog.get(), [&dialog] { dialog->startWaitToReloadDevice(); });
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5244::cancel);
    QSignalSpy started(QOtaSyn::GetInstance(), &QOtaSyn::s_startOTA);
    startUpdate(*dialog, package);
    QVERIFY(!hxtest::TitleBarEnabled(*m_window));
    QVERIFY(CUtility::GetInstance()->isUpdating());
    // cancel() also ends a failed update, so the tip and the image below are what prove the
    // success.
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{"Upgrade successfully."});
    QVERIFY(rig.device.transferComplete());
    const auto image = rig.device.image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // The success appears as a tip on the dialog and not as a message box.
    QVERIFY(m_answerer->texts.isEmpty());
    // The update's start and its success, once each.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_START"), 1);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 0);
}

void FirmwareUpgrade5244Test::theWindowsSwitchPutsTheDeviceIntoItsUpdateMode()
{
    // 12 * 498 + 5 = 5981 bytes: twelve full frames and a last one of 5 bytes.
    const QByteArray package = hxtest::PackageBytes(12 * 498 + 5);
    // The update-mode port is not the maker's until the device switched.
    SerialOtaRig rig(kBase + 4, {{0x1234, 0x5244, "SNC"}}, videoBar());
    hxtest::ReleaseOtaFirst releaseOta;
    hxtest::RecoverySwitchRig camera;
    QVERIFY(camera.start(0x5244));
    LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(6)->timing();
    // 200 attempts 50 ms apart search for about 10 seconds, in place of the two immediate attempts
    // of init(), so that the port has time to appear under its new vendor.
    timing.portAttempts = 200;
    timing.portRetryMs = 50;
    QOtaSyn::GetInstance()->controller(6)->setTiming(timing);
    auto dialog = makeDialog();
    // The vendor is changed before the wait starts. The other way round the worker could begin its
    // search while the port still has the foreign vendor.
    camera.answerInstall(dialog.get(), *m_window, [&dialog, &rig] {
        rig.bed.setVendor(0, 0x4B5D);
        dialog->startWaitToReloadDevice();
    });
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5244::cancel);
    startUpdate(*dialog, package);
    // The switch went to the camera's device-mode control: update mode (06), one write.
    QTRY_COMPARE_WITH_TIMEOUT(int(camera.modeWrites().size()), 1, 20000);
    const std::vector<uint8_t> mode = camera.modeWrites().at(0);
    // Just the first two bytes are compared; the rest of the write is left open.
    QCOMPARE(std::vector<uint8_t>(mode.begin(), mode.begin() + 2), (std::vector<uint8_t>{0x06, 0x01}));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{"Upgrade successfully."});
    const auto image = rig.device.image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
}

void FirmwareUpgrade5244Test::answersSetTheRemainingPeriod()
{
    auto dialog = makeDialog();
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    // The worker stays out of it: the counts are driven by hand, without the event loop.
    QOtaSyn::GetInstance()->blockSignals(true);
    dialog->startWaitToReloadDevice();
    const int unit = LegacyUpgradeTiming::Get().answerUnitMs;
    QCOMPARE(dialog->reloadIntervalMs(), LegacyUpgradeTiming::Get().reloadTick5244Ms);
    // Pairs of the count at which the device answers and the expected tick in answer units. An
    // answer at 10 gives 1 unit, at 40 it gives 2, at 70 it gives 4 and at 99 it gives 120. The
    // counts must rise from pair to pair, because the loop below can move the count forward but
    // not back.
    const QList<QPair<int, int>> answers{{10, 1}, {40, 2}, {70, 4}, {99, 120}};
    for (const auto& answer : answers) {
        while (dialog->reloadCount() < answer.first)
            dialog->waitToReloadDevice();
        dialog->slot_waitToRestartDevice();
        QCOMPARE(dialog->reloadIntervalMs(), answer.second * unit);
    }
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5244::cancel);
    // A good result does not finish the update by itself; the next tick of the wait does, which is
    // why one more waitToReloadDevice() follows.
    dialog->slot_installResultCode({{"NN[0]", 1}, {"NN[1]", 0}, {"complete", 1}});
    dialog->waitToReloadDevice();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{"Upgrade successfully."});
}

// endsAtOnce tells whether the result itself ends the update. A code 1 with complete 0 comes too
// early and fails at once, as does code 2. With 0xFF or no result at all the wait runs on to its
// end and then fails. Code 1 with complete 1 succeeds, but on a later tick.
void FirmwareUpgrade5244Test::onlyTheDevicesSuccessResultIsASuccess_data()
{
    QTest::addColumn<QList<int>>("codes"); // NN[0], complete; empty: no result at all
    QTest::addColumn<bool>("endsAtOnce");
    QTest::addColumn<QString>("tip");
    QTest::newRow("01 after the whole package") << QList<int>{1, 1} << false << "Upgrade successfully.";
    QTest::newRow("01 before the last window") << QList<int>{1, 0} << true << kInstallError;
    QTest::newRow("FF: no verdict") << QList<int>{0xFF, 1} << false << kInstallError;
    QTest::newRow("02 fails") << QList<int>{2, 1} << true << kInstallError;
    QTest::newRow("answers only, no result") << QList<int>{} << false << kInstallError;
}

void FirmwareUpgrade5244Test::onlyTheDevicesSuccessResultIsASuccess()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, endsAtOnce);
    QFETCH(QString, tip);
    auto dialog = makeDialog();
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QOtaSyn::GetInstance()->blockSignals(true);
    dialog->startWaitToReloadDevice();
    while (dialog->reloadCount() < 20)
        dialog->waitToReloadDevice();
    dialog->slot_waitToRestartDevice();
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5244::cancel);
    // The "answers only" row has an empty list, so the codes must not be read there.
    if (!codes.isEmpty())
        dialog->slot_installResultCode({{"NN[0]", uchar(codes[0])}, {"NN[1]", 0}, {"complete", uchar(codes[1])}});
    QCOMPARE(cancelled.count(), endsAtOnce ? 1 : 0);
    // Ticks until the dialog gives its verdict. The spy records each signal directly, so the loop
    // needs no event loop, but it ends just when the dialog emits cancel().
    while (cancelled.isEmpty())
        dialog->waitToReloadDevice();
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{tip});
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, tip == kInstallError ? "OTA_FAIL" : "OTA_SUCCESS"), 1, 15000);
}

void FirmwareUpgrade5244Test::aLateAnswerIsIgnored()
{
    auto dialog = makeDialog();
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QOtaSyn::GetInstance()->blockSignals(true);
    dialog->startWaitToReloadDevice();
    // Ends the update as failed while the wait is running. The device's answer that follows must
    // not start the wait again, and the count stays at 0.
    dialog->finishUpgrade(false);
    QVERIFY(!dialog->isWaiting());
    dialog->slot_waitToRestartDevice();
    QVERIFY(!dialog->isWaiting());
    QCOMPARE(dialog->reloadCount(), 0);
}

// The first two rows are network failures and show a message box. The others expect none, but the
// page must return to the same state in all six.
void FirmwareUpgrade5244Test::downloadFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("HTTP error") << "status" << QStringList{"Network error"};
    QTest::newRow("stall") << "stall" << QStringList{"Network error"};
    QTest::newRow("video bar gone") << "offline" << QStringList{};
    QTest::newRow("wrong size") << "size" << QStringList{};
    QTest::newRow("wrong MD5") << "md5" << QStringList{};
    QTest::newRow("file name is not plain") << "name" << QStringList{};
}

void FirmwareUpgrade5244Test::downloadFailures()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, tips);
    const QByteArray package = hxtest::PackageBytes(6000);
    QJsonObject overrides;
    // One byte more than the 6000 that arrive, so the size check has to be exact.
    if (fault == "size")
        overrides.insert("size", 6001);
    if (fault == "md5")
        overrides.insert("md5", QString(32, 'b'));
    // %2E%2E decodes to "..", which can't serve as the name of a file.
    if (fault == "name")
        overrides.insert("url", m_cloud->Url("storage", "/firmware/A5244/%2E%2E"));
    auto dialog = makeDialog();
    QSignalSpy installs(dialog.get(), &HXFirmwareUpgrade5244::install);
    offer(*dialog, package, overrides);
    const QString storagePath = "/firmware/A5244/";
    if (fault == "status")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storagePath}, {"status", 404}}));
    // The body would come complete and correct after 5 seconds. The expected network error
    // therefore shows that the dialog gave up on the silent download before that.
    if (fault == "stall")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storagePath}, {"delay_after_headers_ms", 5000},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
    if (fault == "offline") {
        // 6000 bytes in pieces of 500 every 30 ms take about 360 ms, which keeps the download
        // running long enough for the dialog to notice that the video bar is gone.
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storagePath},
                                            {"trickle", QJsonObject{{"chunk_bytes", 500}, {"interval_ms", 30}}},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
        multiDevInf::GetInstance()->setOnline(DEVICE_5244, false);
    }
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(shown(dialog.get(), "btnUpdateDis") && shown(dialog.get(), "btnFreash"), 10000);
    // An empty tips list matches at once; the checks of the buttons above have already waited for
    // the failure.
    QTRY_COMPARE(m_answerer->texts, tips);
    QVERIFY(!shown(dialog.get(), "btnUpdate"));
    QVERIFY(!shown(dialog.get(), "progressBar"));
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    QCOMPARE(installs.count(), 0);
}

void FirmwareUpgrade5244Test::installationFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("not put into recovery mode") << "recovery";
    QTest::newRow("device rejects the package") << "reject";
    QTest::newRow("serial port not found") << "noport";
    QTest::newRow("failing result code") << "code";
    QTest::newRow("no answer during the wait") << "silent";
    QTest::newRow("silent after the first window") << "firstWindow";
}

void FirmwareUpgrade5244Test::installationFailures()
{
    QFETCH(QString, fault);
    LegacyOtaDevice::Config config = videoBar();
    config.faults.rejectControl = fault == "reject";
    if (fault == "code")
        config.faults.resultCode0 = 3;
    // With 0 the device is silent from the first frame on, so the wait has to run out.
    if (fault == "silent")
        config.faults.silentAfterFrames = 0;
    // 2,500 frames: the device acknowledges its first window of 2,000 and goes silent.
    const int frames = fault == "firstWindow" ? 2500 : 8;
    if (fault == "firstWindow")
        config.faults.silentAfterFrames = 2000;
    // The "noport" row has a serial port, but under another vendor, so the worker must not take
    // it.
    SerialOtaRig rig(kBase + 2, {{fault == "noport" ? 0x1234 : 0x4B5D, 0x5244, "SNV"}}, config);
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    // In the "recovery" row nobody starts the wait; the window's refusal further down has to end
    // the update instead.
    if (fault != "recovery")
        connect(dialog.get(), &HXFirmwareUpgrade5244::install, dialog.get(),
                [&dialog] { dialog->startWaitToReloadDevice(); });
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5244::cancel);
    QSignalSpy done(QOtaSyn::GetInstance(), &QOtaSyn::s_otaSUC);
    startUpdate(*dialog, hxtest::PackageBytes(frames * 498));
    // The window answers the install request: the device did not switch.
    if (fault == "recovery")
        m_window->emitNotInRecovery();
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QCOMPARE(hxtest::ShownTips(dialog.get()), QStringList{kInstallError});
    // Expected once in each row although all of them fail, so this signal tells that the
    // installation is over and not that it went well.
    QCOMPARE(done.count(), 1);
    QVERIFY(!dialog->isWaiting());
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // A failed update is reported as failed, never as a success.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 0);
}

void FirmwareUpgrade5244Test::aFailureWithAnotherTypeShowsNothing()
{
    auto dialog = makeDialog();
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QSignalSpy cancelled(dialog.get(), &HXFirmwareUpgrade5244::cancel);
    // The type changes while the update is running. The failure reported next still ends the
    // update and frees the flag, but the message belongs to the video bar and must not appear.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5240);
    dialog->slot_serialNoFond();
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(hxtest::ShownTips(dialog.get()).isEmpty());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
}

void FirmwareUpgrade5244Test::closingTheWindow()
{
    auto dialog = makeDialog();
    // Without an update the window closes at once and without a question.
    m_window->emitClose();
    QCOMPARE(m_quits, 1);

    startUpdate(*dialog, hxtest::PackageBytes(1000));
    QSignalSpy stopFrames(QOtaSyn::GetInstance(), &QOtaSyn::s_sendOtaCtrl);
    // The answer is prepared before the close request, because the question is modal and holds up
    // emitClose() until it is answered.
    m_answerer->answer(kWarning, "Cancel");
    m_window->emitClose();
    QCOMPARE(m_answerer->texts, QStringList{kWarning});
    // A confirmed close quits with a delay, so the test waits three pauses to show that a
    // cancelled one does not quit later.
    QTest::qWait(LegacyUpgradeTiming::Get().pauseMs * 3);
    QCOMPARE(m_quits, 1);
    QCOMPARE(stopFrames.count(), 0);

    m_answerer->answer(kWarning, "leave");
    m_window->emitClose();
    QTRY_COMPARE(m_quits, 2);
    QCOMPARE(stopFrames.count(), 1);
    // Leaving sends one control request with false to the worker; after Cancel there was none.
    QCOMPARE(stopFrames[0][0].toBool(), false);
}

void FirmwareUpgrade5244Test::leavingThePage()
{
    auto dialog = makeDialog();
    auto* close = child<QPushButton>(dialog.get(), "closeButton");
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(m_window->argsOf("setGlobalPage"), QList<QVariantList>{{1}});
    QCOMPARE(m_window->count("updateDeviceButtons"), 1);

    startUpdate(*dialog, hxtest::PackageBytes(1000));
    // Drops the calls of the first, idle close, so the list below holds just the page change of
    // the left update.
    m_window->clearCalls();
    m_answerer->answer(kWarning, "leave");
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(m_answerer->texts, QStringList{kWarning});
    // Leaving an update goes to page 0 and clears the device type, while the idle close above went
    // to page 1 and kept the update out of it.
    QTRY_COMPARE(m_window->argsOf("setGlobalPage"), QList<QVariantList>{{0}});
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_NONE);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
}

void FirmwareUpgrade5244Test::languageChangeKeepsTheStatus()
{
    auto dialog = makeDialog();
    startUpdate(*dialog, hxtest::PackageBytes(1000));
    // Translating again must not put the form's own texts over the status and the two version
    // numbers.
    dialog->retranslateUi();
    QCOMPARE(child<QLabel>(dialog.get(), "labelLatestDes")->text(),
             QString("Please don't disconnect the device during the process."));
    QCOMPARE(child<QLabel>(dialog.get(), "labelCurVer")->text(), QString("(Current Version:1.0.0)"));
    QCOMPARE(child<QLabel>(dialog.get(), "labelLatestVer")->text(), QString("Latest Version:2.0.0"));
}

void FirmwareUpgrade5244Test::answersOfALeftUpdateAreDropped()
{
    auto dialog = makeDialog();
    QSignalSpy installs(dialog.get(), &HXFirmwareUpgrade5244::install);
    // The dialog's own downloader, watched so that the test knows when the download is over and
    // the package check is due.
    auto* download = dialog->findChild<LegacyPackageDownload*>();
    QVERIFY(download);
    QSignalSpy downloaded(download, &LegacyPackageDownload::finished);
    // Holds the thread pool, so the package check can't finish before forceCloseNow() and the
    // order of events is fixed.
    hxtest::PoolBlocker pool;
    offer(*dialog, hxtest::PackageBytes(1000));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, 10000);
    // The package is being checked when the user leaves the update.
    dialog->forceCloseNow();
    QVERIFY(!dialog->isUpdating());
    pool.release();
    // Gives the released check time to deliver its answer; without it installs could be 0 just
    // because nothing had arrived yet.
    QTest::qWait(50);
    // The check's answer and a late end of the download find the update left.
    dialog->httpFinished(true);
    QTest::qWait(50);
    QCOMPARE(installs.count(), 0);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
HX_QTEST_MAIN(FirmwareUpgrade5244Test)
#include "FirmwareUpgrade5244Test.moc"
