// The webcams' upgrade page against the fake cloud and, for the installation, the real serial
// update worker with the webcam's emulator on an emulated USB serial port (umockdev-wrapper).
// The test plays the main window: on install() it finds the webcam in its update mode and
// starts the reload wait.
#include "LegacyDialogTestSupport.h"
#include "RecoverySwitchRig.h"
#include "SerialOtaTestSupport.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"

#include "hxtest/QtTestMain.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

using hxemu::LegacyOtaDevice;
using hxtest::SerialOtaRig;
using LegacyOta::QOtaSyn;

namespace {

// The rigs of this class use kBase, kBase + 2 and kBase + 4, one value for each test function that
// builds one.
constexpr int kBase = 120;
// Expected for the download failures that show a message, and also when the webcam was not put
// into its update mode.
const QString kNetworkError = "Network error, please check the network and re-upgrade the firmware!";
const QString kInstallError =
    "Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!";

// Looks through all levels below root and gives null for an unknown name, so the object names used
// in the tests must match the page's form.
template <class T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

// No fault is preset; installationFailures() adds the one its row asks for.
LegacyOtaDevice::Config webcam()
{
    LegacyOtaDevice::Config config;
    config.model = LegacyOtaDevice::Model::Webcam;
    return config;
}

} // namespace

// Unlike the video bar's dialog, this page has two steps: downloadButton fetches and checks the
// package, then installButton checks it again and emits install(). The helpers follow these steps:
// offerPackage() brings up the first button and download() ends when the transfer is over, after
// which a test waits for the install button. A success emits cancel() and a failed installation
// does not, as the page stays open for another try. Messages are modal boxes, which m_answerer
// answers and records.
class FirmwareUpgradeWebcamTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkRequestCarriesTheDevice();
    void checkReplies_data();
    void checkReplies();
    void updatesTheWebcamEndToEnd();
    void theWindowsSwitchPutsTheWebcamIntoItsUpdateMode();
    void downloadFailures_data();
    void downloadFailures();
    void installationFailures_data();
    void installationFailures();
    void closeButton();
    void aPackageCheckOfAPageTheUserLeftStartsNothing();
    void failuresOfOtherTypesAreIgnored();
    void languageChangeKeepsTheValues();

private:
    std::unique_ptr<FirmwareUpgrade> makeDialog();
    // The name becomes the last part of the package's URL, which lets a test offer one that is no
    // plain file name.
    void offerPackage(FirmwareUpgrade& dialog, const QByteArray& bytes, const QJsonObject& overrides = {},
                      const QString& name = "fw_2.0.0.bin");
    void download(FirmwareUpgrade& dialog);
    void answerInstall(FirmwareUpgrade& dialog);
    void quickController();

    // Created once and emptied before each test; the page talks to the same cloud for its update
    // check, the package and the usage events.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    // Replaced for each test, so its list of texts starts empty.
    std::unique_ptr<hxtest::ModalAnswerer> m_answerer;
};

void FirmwareUpgradeWebcamTest::initTestCase()
{
    hxtest::UMockdevBed probe;
    // Skipping here skips the tests of the whole class.
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    hxtest::InstallWebLinks();
    // Makes the waits short for the whole process; installationFailures() reads the tick back from
    // the same place.
    LegacyUpgradeTiming::Set(hxtest::FastTiming());
}

void FirmwareUpgradeWebcamTest::init()
{
    QVERIFY(m_cloud->Clear());
    m_window->clearCalls();
    m_answerer = std::make_unique<hxtest::ModalAnswerer>();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    CUtility::GetInstance()->setDeviceSn("SN5230A");
    CUtility::GetInstance()->setDeviceVersion("1.0.0");
    // closeButton() sets this flag in a singleton. Left on, it would keep the close button of
    // later tests from working.
    CUtility::GetInstance()->setForcedUpdate(false);
    quickController();
}

void FirmwareUpgradeWebcamTest::cleanup()
{
    // Usage events are posted in the background. They have to arrive before the next init() clears
    // the cloud, or they would be counted in the wrong test.
    hxtest::WaitForEventPosts();
    m_answerer.reset();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    // An update that a failed check cut short leaves these flags on, so they are cleared whatever
    // the test did.
    CUtility::GetInstance()->setUpdating(false);
    CUtility::GetInstance()->setUpgradeInProgress(false);
}

// Sets the controllers of types 1 and 2 to two attempts without a pause, so a missing port is
// reported quickly. init() calls it for each test, which also takes back the long search set by
// theWindowsSwitchPutsTheWebcamIntoItsUpdateMode().
void FirmwareUpgradeWebcamTest::quickController()
{
    for (int type : {1, 2}) {
        LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(type)->timing();
        timing.portAttempts = 2;
        timing.portRetryMs = 0;
        QOtaSyn::GetInstance()->controller(type)->setTiming(timing);
    }
}

std::unique_ptr<FirmwareUpgrade> FirmwareUpgradeWebcamTest::makeDialog()
{
    auto dialog = std::make_unique<FirmwareUpgrade>();
    // The tests ask isVisible() of single widgets, which is false as long as the page itself is
    // hidden.
    dialog->show();
    return dialog;
}

// The checks in here end just this helper when they fail; the test is marked as failed but
// continues with its next line.
void FirmwareUpgradeWebcamTest::offerPackage(FirmwareUpgrade& dialog, const QByteArray& bytes,
                                             const QJsonObject& overrides, const QString& name)
{
    QVERIFY(hxtest::Release(*m_cloud, "A5230", bytes, overrides, name));
    dialog.startToCheckUpdate();
    QTRY_VERIFY(child<QPushButton>(&dialog, "downloadButton")->isVisible());
}

void FirmwareUpgradeWebcamTest::download(FirmwareUpgrade& dialog)
{
    QTest::mouseClick(child<QPushButton>(&dialog, "downloadButton"), Qt::LeftButton);
    // The download stops for a success and for a failure alike, so the caller has to look at the
    // buttons or messages to tell them apart.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isDownloading(), 10000);
}

// Part of the main window: the webcam is in its update mode already.
void FirmwareUpgradeWebcamTest::answerInstall(FirmwareUpgrade& dialog)
{
    // The dialog is also the context object, so the connection ends with it and the captured
    // reference is not used afterwards.
    connect(&dialog, &FirmwareUpgrade::install, &dialog, [&dialog] {
        // If the webcam is not found in its update mode no wait starts, and the test fails at its
        // next timeout.
        if (CUtility::checkIsRecovery())
            dialog.startWaitToReloadDevice();
    });
}

void FirmwareUpgradeWebcamTest::checkRequestCarriesTheDevice()
{
    auto dialog = makeDialog();
    dialog->startToCheckUpdate();
    QTRY_VERIFY(child<QLabel>(dialog.get(), "labelLatestDes")->isVisible());
    // The product code is part of the path, so finding the request here shows that the device type
    // was mapped to A5230.
    const auto sent = m_cloud->RequestsUnder("/v1/device/helmix/A5230/firmware/update");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].method, QString("POST"));
    QCOMPARE(sent[0].Header("content-type"), QString("application/json"));
    QCOMPARE(sent[0].Header("user-agent"), QString("Helmix-WIN-2.5.9"));
    // The signed token: MD5 of the time stamp and the deployment's salt.
    const QString salt = DeploymentSettings::Value(QStringLiteral("Security/TokenSalt"));
    const QString timestamp = sent[0].Header("timestamp");
    QVERIFY(!timestamp.isEmpty());
    QCOMPARE(sent[0].Header("token"),
             QString::fromLatin1(QCryptographicHash::hash((timestamp + salt).toLatin1(), QCryptographicHash::Md5).toHex()));
    // Keeps a header that is present but empty apart from one that is not sent at all.
    QVERIFY(sent[0].HasHeader("uid"));
    QCOMPARE(sent[0].Header("uid"), QString(""));
    QCOMPARE(sent[0].Header("language"), QString("en-US"));
    const QJsonObject body = sent[0].JsonBody();
    QCOMPARE(body.value("product_code").toString(), QString("A5230"));
    // Sent as an empty component; the other three fields come from the device type and the values
    // set in init().
    QCOMPARE(body.value("product_component").toString(), QString(""));
    QCOMPARE(body.value("sn").toString(), QString("SN5230A"));
    QCOMPARE(body.value("version").toString(), QString("1.0.0"));
}

void FirmwareUpgradeWebcamTest::checkReplies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("status");   // empty: an offer
    QTest::addColumn<QString>("sizeText");
    const QString path = "/v1/device/helmix/A5230/firmware/update";
    QTest::newRow("lastPackage {}") << QJsonObject{{"path", path}, {"json", QJsonObject{{"res_code", 1}, {"lastPackage", QJsonObject()}}}}
                                    << "It is the latest version" << "";
    // A reply without the field, and even one that is no JSON, counts as "nothing newer" as long
    // as the HTTP status is good.
    QTest::newRow("no lastPackage") << QJsonObject{{"path", path}, {"json", QJsonObject{{"res_code", 1}}}}
                                    << "It is the latest version" << "";
    QTest::newRow("not JSON") << QJsonObject{{"path", path}, {"text", "<html>"}} << "It is the latest version" << "";
    // The body holds a package, but the status 500 has to win, so nothing is offered.
    QTest::newRow("HTTP error with a package") << QJsonObject{{"path", path}, {"status", 500},
                                                  {"json", QJsonObject{{"lastPackage", QJsonObject{{"url", "https://x/a.bin"}, {"size", 5}}}}}}
                                               << "network connect error!" << "";
    QTest::newRow("no reply") << QJsonObject{{"path", path}, {"drop", "no_reply"}} << "network connect error!" << "";
    // 0.1.0 is below the installed 1.0.0 and still offered: the page leaves that decision to the
    // server. The size text comes from 3145728 / 1048576 = 3, shown with two decimals as 3.00M.
    QTest::newRow("an older version is offered as well")
        << QJsonObject{{"path", path},
                       {"json", QJsonObject{{"lastPackage", QJsonObject{{"url", "https://x/a.bin"}, {"version", "0.1.0"},
                                                                         {"md5", QString(32, 'e')},
                                                                         {"size", 3145728}, {"change_log", "c"}}}}}}
        << "" << "3.00M";
    // A package that could not be checked once downloaded is no offer, and no network error.
    for (const QString& md5 : {QString(), QString("not-an-md5"), QString(31, 'e')})
        QTest::newRow(qPrintable("MD5 \"" + md5 + "\" is refused"))
            << QJsonObject{{"path", path},
                           {"json", QJsonObject{{"lastPackage", QJsonObject{{"url", "https://x/a.bin"}, {"version", "0.1.0"},
                                                                             {"md5", md5}, {"size", 5}}}}}}
            << "The update package can't be checked. Please try again later." << "";
}

void FirmwareUpgradeWebcamTest::checkReplies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, status);
    QVERIFY(m_cloud->Script(rule));
    auto dialog = makeDialog();
    dialog->startToCheckUpdate();
    auto* latest = child<QLabel>(dialog.get(), "labelLatestDes");
    auto* downloadButton = child<QPushButton>(dialog.get(), "downloadButton");
    // Waits for either outcome, so that a wrong one shows up in the checks below and not as a
    // timeout.
    QTRY_VERIFY_WITH_TIMEOUT(latest->isVisible() || downloadButton->isVisible(), 10000);
    QVERIFY(!child<QWidget>(dialog.get(), "widCheck")->isVisible());
    // An empty status stands for an offer: the version and size fields are filled and the status
    // label stays hidden.
    if (status.isEmpty()) {
        QVERIFY(!latest->isVisible());
        QTEST(child<QLabel>(dialog.get(), "labelSizeSum")->text(), "sizeText");
        QCOMPARE(child<QLabel>(dialog.get(), "label_5")->text(), QString("0.1.0"));
        QCOMPARE(child<QLabel>(dialog.get(), "label_3")->text(), QString("1.0.0"));
    } else {
        QCOMPARE(latest->text(), status);
        QVERIFY(!downloadButton->isVisible());
    }
}

void FirmwareUpgradeWebcamTest::updatesTheWebcamEndToEnd()
{
    // 20 * 498 - 37 = 9923 bytes, so 19 full frames of 498 bytes and a last one of 461.
    const QByteArray package = hxtest::PackageBytes(20 * 498 - 37);
    SerialOtaRig rig(kBase, {{0x4B5D, 0x0019, "SNW"}}, webcam());
    // Declared after the rig and before the dialog: destruction runs in reverse, so the dialog
    // goes first and the serial port of the rig last.
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    // Connected before the install button is clicked, since the answer to install() starts the
    // wait for the device.
    answerInstall(*dialog);
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgrade::cancel);
    QSignalSpy started(QOtaSyn::GetInstance(), &QOtaSyn::s_startOTA);
    offerPackage(*dialog, package);
    download(*dialog);
    auto* install = child<QPushButton>(dialog.get(), "installButton");
    QTRY_VERIFY(install->isVisible() && install->isEnabled());
    // Downloading alone does not count as updating, so the user can still leave the page; the flag
    // goes up with the installation.
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QTest::mouseClick(install, Qt::LeftButton);
    // The flag may follow the click with a delay, because the package is checked again before the
    // installation starts.
    QTRY_VERIFY(CUtility::GetInstance()->isUpdating());
    QVERIFY(!hxtest::TitleBarEnabled(*m_window));
    QVERIFY(!child<QPushButton>(dialog.get(), "closeButton")->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 20000);
    QCOMPARE(started.count(), 1);
    // The webcams' success is a message box, so the answerer has its text; it must be the only
    // one.
    QCOMPARE(m_answerer->texts, QStringList{"Upgrade successfully."});
    QVERIFY(rig.device.transferComplete());
    const auto image = rig.device.image();
    // Compares the whole image with the package, so a lost, doubled or padded byte anywhere fails
    // the test.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // Each step's usage event, once.
    for (const char* name : {"APP_UPGRADE_DOWNLOAD_CLICK", "APP_UPGRADE_DOWNLOAD_SUCCESS", "APP_UPGRADE_INSTALL_CLICK",
                             "APP_UPGRADE_INSTALL_SUCCESS"})
        QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, name), 1, 15000);
    // Read after the four expected events have arrived, when the update is long over.
    QCOMPARE(hxtest::EventCount(*m_cloud, "APP_UPGRADE_DOWNLOAD_FAILED"), 0);
}

void FirmwareUpgradeWebcamTest::theWindowsSwitchPutsTheWebcamIntoItsUpdateMode()
{
    const QByteArray package = hxtest::PackageBytes(12 * 498 + 5);
    // The update-mode port is not the maker's until the webcam switched.
    SerialOtaRig rig(kBase + 4, {{0x1234, 0x0019, "SNW"}}, webcam());
    hxtest::ReleaseOtaFirst releaseOta;
    hxtest::RecoverySwitchRig camera;
    QVERIFY(camera.start(0x5230));
    LegacyOta::OtaTiming timing = QOtaSyn::GetInstance()->controller(1)->timing();
    // Searches up to 200 times with 50 ms between, about 10 seconds, so the port can turn up after
    // the switch. Just controller 1 is changed, the one this webcam uses.
    timing.portAttempts = 200;
    timing.portRetryMs = 50;
    QOtaSyn::GetInstance()->controller(1)->setTiming(timing);
    auto dialog = makeDialog();
    // First the port gets the maker's vendor, then the wait starts, so the worker's search can
    // find it.
    camera.answerInstall(dialog.get(), *m_window, [&dialog, &rig] {
        rig.bed.setVendor(0, 0x4B5D);
        dialog->startWaitToReloadDevice();
    });
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgrade::cancel);
    offerPackage(*dialog, package);
    download(*dialog);
    auto* install = child<QPushButton>(dialog.get(), "installButton");
    QTRY_VERIFY(install->isVisible() && install->isEnabled());
    QTest::mouseClick(install, Qt::LeftButton);
    // The switch went to the camera's device-mode control: update mode (06), one write.
    QTRY_COMPARE_WITH_TIMEOUT(int(camera.modeWrites().size()), 1, 20000);
    const std::vector<uint8_t> mode = camera.modeWrites().at(0);
    // Compares the two leading bytes and leaves the rest of the write open.
    QCOMPARE(std::vector<uint8_t>(mode.begin(), mode.begin() + 2), (std::vector<uint8_t>{0x06, 0x01}));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QCOMPARE(m_answerer->texts, QStringList{"Upgrade successfully."});
    const auto image = rig.device.image();
    // 12 * 498 + 5 = 5981 bytes had to pass through the port that was foreign at the start.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())), package);
}

void FirmwareUpgradeWebcamTest::downloadFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("tip");
    QTest::newRow("HTTP error") << "status" << true;
    QTest::newRow("early end") << "drop" << true;
    QTest::newRow("empty body") << "stall" << true;
    QTest::newRow("wrong size") << "size" << true;
    QTest::newRow("wrong MD5") << "md5" << true;
    // The one row without a message: the name is refused before anything is requested from the
    // storage.
    QTest::newRow("file name is not plain") << "name" << false;
}

void FirmwareUpgradeWebcamTest::downloadFailures()
{
    QFETCH(QString, fault);
    QFETCH(bool, tip);
    const QByteArray package = hxtest::PackageBytes(4000);
    QJsonObject overrides;
    // One byte less than the 4000 that arrive; a package that is longer than announced must fail
    // as well.
    if (fault == "size")
        overrides.insert("size", 3999);
    if (fault == "md5")
        overrides.insert("md5", QString(32, 'a'));
    auto dialog = makeDialog();
    // %2E%2E decodes to "..", the parent directory and not a file name.
    const QString name = fault == "name" ? "%2E%2E" : "fw_2.0.0.bin";
    offerPackage(*dialog, package, overrides, name);
    const QString storagePath = "/firmware/A5230/" + name;
    // The storage rules are added after the offer stands, so the fault hits the download and not
    // the update check.
    if (fault == "status")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storagePath}, {"status", 503}}));
    if (fault == "drop")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storagePath}, {"drop", "mid_body"},
                                            {"body_b64", QString::fromLatin1(package.toBase64())}}));
    if (fault == "stall")
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", storagePath}, {"delay_after_headers_ms", 5000}}));  // no body: an empty download
    download(*dialog);
    auto* install = child<QPushButton>(dialog.get(), "installButton");
    auto* downloadButton = child<QPushButton>(dialog.get(), "downloadButton");
    if (tip)
        QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts, QStringList{kNetworkError}, 10000);
    // After a failure the download button must come back enabled, so the user can try again
    // without reopening the page.
    QTRY_VERIFY(downloadButton->isVisible() && downloadButton->isEnabled());
    QVERIFY(!install->isVisible());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    QVERIFY(child<QPushButton>(dialog.get(), "closeButton")->isEnabled());
    // The cloud saw no storage request at all, so the name was judged from the offer and not from
    // a reply.
    if (fault == "name")
        QVERIFY(m_cloud->RequestsUnder("/firmware/").isEmpty());
    // Just these two rows check the usage events; the count is a lower bound, while a success must
    // not be reported at all.
    if (fault == "status" || fault == "drop") {
        QTRY_VERIFY_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "APP_UPGRADE_DOWNLOAD_FAILED") >= 1, 15000);
        QCOMPARE(hxtest::EventCount(*m_cloud, "APP_UPGRADE_DOWNLOAD_SUCCESS"), 0);
    }
}

// The three failures found by the worker put up the installation text twice, and the list has to
// match in number as well as in wording. A webcam that did not switch gives one text, the network
// one.
void FirmwareUpgradeWebcamTest::installationFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("device rejects the package") << "verify" << QStringList{kInstallError, kInstallError};
    QTest::newRow("serial port not found") << "noport" << QStringList{kInstallError, kInstallError};
    QTest::newRow("no answer of the device by 100") << "silent" << QStringList{kInstallError, kInstallError};
    QTest::newRow("device not put into its update mode") << "recovery" << QStringList{kNetworkError};
}

void FirmwareUpgradeWebcamTest::installationFailures()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, tips);
    LegacyOtaDevice::Config config = webcam();
    // The device takes the whole transfer and then reports that the package did not pass.
    config.faults.failVerify = fault == "verify";
    if (fault == "silent")
        config.faults.silentAfterFrames = 0;
    // Without a port of the maker the controller finds none.
    SerialOtaRig rig(kBase + 2, {{fault == "noport" ? 0x1234 : 0x4B5D, 0x0019, "SNW"}}, config);
    hxtest::ReleaseOtaFirst releaseOta;
    auto dialog = makeDialog();
    // The window's refusal answers install() in this row. In the others the wait starts without
    // asking checkIsRecovery(), unlike in answerInstall(), so the "noport" row also gets as far as
    // the worker's search.
    if (fault == "recovery")
        connect(dialog.get(), &FirmwareUpgrade::install, this, [this] { m_window->emitNotInRecovery(); });
    else
        connect(dialog.get(), &FirmwareUpgrade::install, dialog.get(), [&dialog] { dialog->startWaitToReloadDevice(); });
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgrade::cancel);
    offerPackage(*dialog, hxtest::PackageBytes(3000));
    download(*dialog);
    auto* install = child<QPushButton>(dialog.get(), "installButton");
    QTRY_VERIFY(install->isEnabled());
    QTest::mouseClick(install, Qt::LeftButton);
    // The comparison is tried again until both messages of a row have been answered and recorded.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts, tips, 20000);
    QTRY_VERIFY(install->isVisible() && install->isEnabled());
    QVERIFY(!child<QProgressBar>(dialog.get(), "progressBar")->isVisible());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // The wait is over: no success follows.
    const int count = dialog->reloadCount();
    QTest::qWait(LegacyUpgradeTiming::Get().reloadTickMs * 3);
    QCOMPARE(dialog->reloadCount(), count);
    // The page stays open after a failed installation, with the install button ready for another
    // try.
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(!m_answerer->texts.contains("Upgrade successfully."));
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "APP_UPGRADE_INSTALL_CLICK"), 1, 15000);
    // A failure the device reports counts as failed; one of the update mode does not.
    if (fault != "recovery")
        QTRY_VERIFY_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "APP_UPGRADE_DOWNLOAD_FAILED") >= 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "APP_UPGRADE_INSTALL_SUCCESS"), 0);
}

void FirmwareUpgradeWebcamTest::closeButton()
{
    auto dialog = makeDialog();
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgrade::cancel);
    auto* close = child<QPushButton>(dialog.get(), "closeButton");
    // During a forced update the close button does nothing; once the flag is off the same click
    // closes the page.
    CUtility::GetInstance()->setForcedUpdate(true);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 0);
    CUtility::GetInstance()->setForcedUpdate(false);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
}

void FirmwareUpgradeWebcamTest::failuresOfOtherTypesAreIgnored()
{
    auto dialog = makeDialog();
    offerPackage(*dialog, hxtest::PackageBytes(1000));
    download(*dialog);
    auto* install = child<QPushButton>(dialog.get(), "installButton");
    QTRY_VERIFY(install->isEnabled());
    QTest::mouseClick(install, Qt::LeftButton);
    // Nothing is connected to install() here, so the page stays in the updating state while the
    // slots are called by hand.
    QTRY_VERIFY(CUtility::GetInstance()->isUpdating());
    // Six foreign types with three failure slots each, 18 calls in all. For a webcam such a
    // failure would end the update and show a message; here neither may happen.
    for (int type = 3; type <= 8; ++type) {
        multiDevInf::GetInstance()->setDeviceType(type);
        dialog->slot_checkOTAFileResult(false);
        dialog->slot_transfError();
        dialog->on_serialNoFond();
    }
    QVERIFY(m_answerer->texts.isEmpty());
    QVERIFY(CUtility::GetInstance()->isUpdating());
}

void FirmwareUpgradeWebcamTest::languageChangeKeepsTheValues()
{
    auto dialog = makeDialog();
    offerPackage(*dialog, hxtest::PackageBytes(1000));
    // Setting the translated texts again must not wipe the installed version, the serial number
    // and the offered version from their labels.
    dialog->retranslateUi();
    QCOMPARE(child<QLabel>(dialog.get(), "label_3")->text(), QString("1.0.0"));
    QCOMPARE(child<QLabel>(dialog.get(), "label_7")->text(), QString("SN5230A"));
    QCOMPARE(child<QLabel>(dialog.get(), "label_5")->text(), QString("2.0.0"));
}

void FirmwareUpgradeWebcamTest::aPackageCheckOfAPageTheUserLeftStartsNothing()
{
    auto dialog = makeDialog();
    QSignalSpy installs(dialog.get(), &FirmwareUpgrade::install);
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgrade::cancel);
    offerPackage(*dialog, hxtest::PackageBytes(4000));
    download(*dialog);
    // The first check of the package has to be over before the pool is blocked, or the install
    // button would not become enabled.
    QTRY_VERIFY(child<QPushButton>(dialog.get(), "installButton")->isEnabled());
    {
        // Install checks the package again; the user closes the page while it runs.
        hxtest::PoolBlocker pool;
        QTest::mouseClick(child<QPushButton>(dialog.get(), "installButton"), Qt::LeftButton);
        // The page closes although the check is still waiting for a thread, because the updating
        // state starts after the check. Leaving the block then frees the pool and the check runs
        // for a page that is already left.
        QTest::mouseClick(child<QPushButton>(dialog.get(), "closeButton"), Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
    }
    // Leaves time for the check's result to come in, so that a late install() would be seen.
    QTest::qWait(50);
    QCOMPARE(installs.count(), 0);
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
}

// The class with Q_OBJECT is declared in this source file, so its generated .moc has to be
// included below.
HX_QTEST_MAIN(FirmwareUpgradeWebcamTest)
#include "FirmwareUpgradeWebcamTest.moc"
