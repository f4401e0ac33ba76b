// The 5114/5116 speakerphones' upgrade dialog against the fake cloud and, for the device, the
// XMOS emulator behind an emulated hidraw node (umockdev-wrapper).
#include "LegacyDialogTestSupport.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly5114.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/Xmos/XMOSLib.h"

#include <hxemu/XmosDfuDevice.h>
#include <hxtest/UMockdevBed.h>

#include "hxtest/QtTestMain.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>

using hxemu::XmosDfuDevice;
using LegacyOta::XMOSLib;

namespace {

// The tests compare this text, like the device error below, in full with what the dialog's message
// boxes showed, so a change of wording in the dialog has to be made here too.
const QString kInstallError =
    "Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!";
const QString kDeviceError = "Device error, please re-plug the device!";
// The collections of the emulator's report descriptor that the usage-page rule looks at.
const std::string kConsumer = "050C0901A101850115002501750195088102C0";
// without() looks for this exact run of characters in the device record, so case and spacing have
// to stay as the emulator writes them.
const std::string kTelephony = "050B0905A101850215002501750195088102C0";

// The search covers the whole tree below root and yields null when the name is missing or the
// widget is not a T. Callers that use the result unchecked first wait for shown() on the same
// name.
template <class T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

// isVisible() also depends on the parents, so a button counts as shown only while the dialog
// itself is, which is why makeDialog() calls show(). A missing widget counts as not shown.
bool shown(QWidget* root, const char* name)
{
    QWidget* widget = child<QWidget>(root, name);
    return widget && widget->isVisible();
}

// Cuts out the first occurrence only. If part is not found the record comes back unchanged, and
// the rows that expect no speakerphone would then fail.
std::string without(std::string record, const std::string& part)
{
    const auto at = record.find(part);
    if (at != std::string::npos)
        record.erase(at, part.size());
    return record;
}

} // namespace

// Each test plugs in an emulated speakerphone, opens the dialog, drives it through its slots and
// buttons, and judges the outcome by the message texts, the cloud's requests and events, and the
// dialog's signals. plug() has to come first, since it sets the device type from which the model
// code, and with it the cloud path, is taken. The cloud and the window services last for the whole
// run, while the answerer, the bed and the device are renewed for each test. Work goes on in the
// event loop, so results are mostly awaited with QTRY macros.
class FirmwareUpgradeWrenly5114Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theUsagePageDecidesWhetherTheSpeakerphoneIsThere_data();
    void theUsagePageDecidesWhetherTheSpeakerphoneIsThere();
    void aSpeakerphoneThatDoesNotAnswerShowsTheDeviceError_data();
    void aSpeakerphoneThatDoesNotAnswerShowsTheDeviceError();
    void updatesTheSpeakerphoneEndToEnd_data();
    void updatesTheSpeakerphoneEndToEnd();
    void theBarScalesTheWrittenShare();
    void downloadReportsAreCheckedOffTheWindowsThread();
    void withoutTheResultTheClimbFailsAt100();
    void aFailedWriteEndsInTheInstallationError();
    void aWrongSizeShowsTheInstallationError();

private:
    // The default version is the one the request body is checked against, as "1.2.10".
    void plug(int productId, const std::string& record, std::array<uint8_t, 3> version = {1, 2, 10});
    std::unique_ptr<FirmwareUpgradeWrenly5114> makeDialog(int productId);
    // Check, offer and Update; returns when the installation started.
    void startUpdate(FirmwareUpgradeWrenly5114& dialog, const QByteArray& bytes, const QJsonObject& overrides = {});

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<hxtest::ModalAnswerer> m_answerer;
    std::unique_ptr<hxtest::UMockdevBed> m_bed;
    // Declared after m_bed because it works on the bed's raw pointer: members are destroyed in
    // reverse order, so the device goes before its bed.
    std::unique_ptr<XmosDfuDevice> m_device;
};

void FirmwareUpgradeWrenly5114Test::initTestCase()
{
    hxtest::UMockdevBed probe;
    // A skip in initTestCase() skips all the tests, so none of them runs with m_cloud still null.
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    hxtest::InstallWebLinks();
    // Set once for the whole run, as no test changes it; the dialog's own timing is changed by a
    // test and is therefore set again in init().
    XMOSLib::Timing timing;
    timing.eraseSteps = 3;
    timing.eraseStepMs = 5;
    timing.pollMs = 5;
    XMOSLib::setTiming(timing);
    LegacyUpgrade::SetQuitHandler([] {});
}

void FirmwareUpgradeWrenly5114Test::init()
{
    // Undoes the ten-minute climb interval that theBarScalesTheWrittenShare() leaves behind.
    LegacyUpgradeTiming::Set(hxtest::FastTiming());
    QVERIFY(m_cloud->Clear());
    m_window->clearCalls();
    // A new answerer starts with no texts, so a test can compare the whole list and thereby also
    // notice an extra message.
    m_answerer = std::make_unique<hxtest::ModalAnswerer>();
}

void FirmwareUpgradeWrenly5114Test::cleanup()
{
    // Comes first so that event posts still under way do not run into the next test, whose counts
    // start from the Clear() in init().
    hxtest::WaitForEventPosts();
    m_answerer.reset();
    // The connection and the HID handles belong to shared objects that outlive the test. They are
    // closed before the emulated device and its bed disappear beneath them.
    XMOSLib::closeSharedConnection();
    multiDevInf::GetInstance()->closeHidDevices();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    m_device.reset();
    m_bed.reset();
    // The flags sit in a singleton, so a test that stopped halfway through an update would
    // otherwise hand them on to the next one.
    CUtility::GetInstance()->setUpdating(false);
    CUtility::GetInstance()->setUpgradeInProgress(false);
}

// The order matters: the bed must hold the record before the emulator attaches to /dev/hidraw0. A
// product id other than 0x5116 is treated as a 5114.
void FirmwareUpgradeWrenly5114Test::plug(int productId, const std::string& record, std::array<uint8_t, 3> version)
{
    m_bed = std::make_unique<hxtest::UMockdevBed>();
    QVERIFY(m_bed->addFromString(record + hxtest::usbDeviceRecord("/devices/pci0000:00/0000:00:14.0/usb1",
                                                                  "A: idVendor=1d6b\nA: idProduct=0002\n"
                                                                  "A: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n")));
    m_device = std::make_unique<XmosDfuDevice>(m_bed->raw(), "/dev/hidraw0", version);
    multiDevInf::GetInstance()->setDeviceType(productId == 0x5116 ? DEVICE_5116 : DEVICE_5114);
}

std::unique_ptr<FirmwareUpgradeWrenly5114> FirmwareUpgradeWrenly5114Test::makeDialog(int productId)
{
    auto dialog = std::make_unique<FirmwareUpgradeWrenly5114>(productId);
    dialog->show();
    return dialog;
}

// Publishes the package under the current model code, so plug() must have run. The overrides let a
// test make the published details disagree with the bytes. Control returns once the click is
// handled, and callers wait for the download and what follows themselves.
void FirmwareUpgradeWrenly5114Test::startUpdate(FirmwareUpgradeWrenly5114& dialog, const QByteArray& bytes,
                                                const QJsonObject& overrides)
{
    QVERIFY(hxtest::Release(*m_cloud, multiDevInf::GetInstance()->getModelCode(), bytes, overrides));
    dialog.startToCheckUpdate(false);
    QTRY_VERIFY(shown(&dialog, "btnUpdate"));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnUpdate"), Qt::LeftButton);
}

void FirmwareUpgradeWrenly5114Test::theUsagePageDecidesWhetherTheSpeakerphoneIsThere_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<QString>("dropped"); // the collection left out of the descriptor
    QTest::addColumn<bool>("checked");
    // For each product one row drops the other product's page, which must not matter, and one
    // drops its own, which must hide the speakerphone.
    QTest::newRow("5114 by its consumer page") << 0x5114 << "telephony" << true;
    QTest::newRow("5114 without a consumer page") << 0x5114 << "consumer" << false;
    QTest::newRow("5116 by its telephony page") << 0x5116 << "consumer" << true;
    QTest::newRow("5116 without a telephony page") << 0x5116 << "telephony" << false;
}

void FirmwareUpgradeWrenly5114Test::theUsagePageDecidesWhetherTheSpeakerphoneIsThere()
{
    QFETCH(int, productId);
    QFETCH(QString, dropped);
    QFETCH(bool, checked);
    // Everything but "consumer" in the dropped column removes the telephony collection.
    plug(productId, without(XmosDfuDevice::record(productId, "hidraw0", 2, "R16-1"),
                            dropped == "consumer" ? kConsumer : kTelephony));
    auto dialog = makeDialog(productId);
    dialog->startToCheckUpdate(false);
    const QString path = "/v1/device/helmix/" + multiDevInf::GetInstance()->getModelCode() + "/firmware/update";
    if (checked) {
        QTRY_COMPARE(m_cloud->RequestsUnder(path).size(), 1);
        const QJsonObject body = m_cloud->RequestsUnder(path)[0].JsonBody();
        // The serial is the one given to record(), and the version is the default {1, 2, 10} of
        // plug() joined with dots.
        QCOMPARE(body.value("sn").toString(), QString("R16-1"));
        QCOMPARE(body.value("version").toString(), QString("1.2.10"));
        QTRY_VERIFY(shown(dialog.get(), "btninspect"));
    } else {
        // That nothing happens cannot be polled for, so the test lets the short delay and five
        // device error delays pass before it looks at the requests.
        QTest::qWait(LegacyUpgradeTiming::Get().shortDelayMs + LegacyUpgradeTiming::Get().deviceErrorDelayMs * 5);
        QVERIFY(m_cloud->RequestsUnder(path).isEmpty());
    }
    // Holds for both outcomes: a speakerphone that is not found is passed over without a message,
    // unlike one that is found but does not answer properly.
    QVERIFY(m_answerer->texts.isEmpty());
}

void FirmwareUpgradeWrenly5114Test::aSpeakerphoneThatDoesNotAnswerShowsTheDeviceError_data()
{
    QTest::addColumn<int>("controlVersion");
    QTest::addColumn<int>("major");
    QTest::newRow("version 0.0.0") << 0x10 << 0;
    // The version here is 1.0.0, not zero, so the error can only come from the control version.
    QTest::newRow("another control protocol") << 0x11 << 1;
}

void FirmwareUpgradeWrenly5114Test::aSpeakerphoneThatDoesNotAnswerShowsTheDeviceError()
{
    QFETCH(int, controlVersion);
    QFETCH(int, major);
    // Minor and patch are fixed at 0, so major alone decides: 0 gives 0.0.0 and 1 gives 1.0.0.
    plug(0x5114, XmosDfuDevice::record(0x5114, "hidraw0", 2, "R16-1"), {uint8_t(major), 0, 0});
    XmosDfuDevice::Faults faults;
    faults.controlVersion = uint8_t(controlVersion);
    m_device->setFaults(faults);
    auto dialog = makeDialog(0x5114);
    dialog->startToCheckUpdate(false);
    QTRY_COMPARE(m_answerer->texts, QStringList{kDeviceError});
    // The error ends the check before the cloud is asked for an update.
    QVERIFY(m_cloud->RequestsUnder("/v1/device/helmix/").isEmpty());
}

void FirmwareUpgradeWrenly5114Test::updatesTheSpeakerphoneEndToEnd_data()
{
    QTest::addColumn<int>("productId");
    QTest::newRow("5114") << 0x5114;
    QTest::newRow("5116") << 0x5116;
}

void FirmwareUpgradeWrenly5114Test::updatesTheSpeakerphoneEndToEnd()
{
    QFETCH(int, productId);
    plug(productId, XmosDfuDevice::record(productId, "hidraw0", 2, "R16-1"));
    const QByteArray package = hxtest::PatternBytes(3000);
    auto dialog = makeDialog(productId);
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgradeWrenly5114::cancel);
    startUpdate(*dialog, package);
    QVERIFY(!hxtest::TitleBarEnabled(*m_window));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 20000);
    QCOMPARE(m_answerer->texts, QStringList{"Upgrade successfully."});
    // Only the first 3000 bytes are compared, so whatever the image holds beyond the package does
    // not matter.
    const auto image = m_device->image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), int(package.size())), package);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // The update's start and its success, once each.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_START"), 1);
    // Can be checked without waiting, because the success event has already arrived.
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 0);
}

void FirmwareUpgradeWrenly5114Test::downloadReportsAreCheckedOffTheWindowsThread()
{
    plug(0x5114, XmosDfuDevice::record(0x5114, "hidraw0", 2, "R16-1"));
    const QByteArray package = hxtest::PatternBytes(6000);
    auto dialog = makeDialog(0x5114);
    auto* download = dialog->findChild<LegacyPackageDownload*>();
    auto* bar = child<QProgressBar>(dialog.get(), "progressBar");
    QVERIFY(download && bar);
    // The bar right after the dialog's own handling of each report: a check of the speakerphone
    // made on the window's thread would have shown the report already.
    QList<QPair<qint64, int>> atReport;
    // Qt calls slots in the order they were connected, so this one runs after the dialog's own and
    // records the bar as the dialog left it.
    connect(download, &LegacyPackageDownload::progress, dialog.get(),
            [&](qint64 received, qint64) { atReport.append({received, bar->value()}); });
    QSignalSpy barValues(bar, &QProgressBar::valueChanged);
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgradeWrenly5114::cancel);
    QVERIFY(hxtest::Release(*m_cloud, multiDevInf::GetInstance()->getModelCode(), package, {}));
    // Scripted after the release and before the check, which is why startUpdate() is not used.
    // 6000 bytes in chunks of 2000, 100 ms apart, leave room for reports such as 2000 or 4000
    // before the end.
    QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"prefix", "/firmware/"},
                                        {"body_b64", QString::fromLatin1(package.toBase64())},
                                        {"trickle", QJsonObject{{"chunk_bytes", 2000}, {"interval_ms", 100}}}}));
    dialog->startToCheckUpdate(false);
    QTRY_VERIFY(shown(dialog.get(), "btnUpdate"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnUpdate"), Qt::LeftButton);
    // Takes the first report strictly between 0 and the full size. A report of 0 would prove
    // nothing, as a bar at 0 equals it without any update. {0, 0} means none has come yet.
    const auto firstReport = [&] {
        for (const auto& report : atReport)
            if (report.first > 0 && report.first < package.size())
                return report;
        return QPair<qint64, int>{0, 0};
    };
    QTRY_VERIFY_WITH_TIMEOUT(firstReport().first > 0, 10000);
    const QPair<qint64, int> report = firstReport();
    // The bar counts bytes here: at a report of 2000 it must not read 2000 yet, but valueChanged
    // must deliver 2000 later.
    QVERIFY2(report.second != int(report.first), qPrintable(QString::number(report.first)));
    // The check's answer shows it.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(barValues.begin(), barValues.end(), [&](const QList<QVariant>& v) { return v.value(0).toInt() == report.first; }),
        10000);
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 20000);
    QCOMPARE(m_answerer->texts, QStringList{"Upgrade successfully."});
}

void FirmwareUpgradeWrenly5114Test::theBarScalesTheWrittenShare()
{
    // The climb waits for the test.
    LegacyUpgradeTiming timing = hxtest::FastTiming();
    // Ten minutes is far longer than the test, so the timer does not tick and the bar moves only
    // through the direct slot calls below.
    timing.waitProgressMs = 600000;
    LegacyUpgradeTiming::Set(timing);
    plug(0x5114, XmosDfuDevice::record(0x5114, "hidraw0", 2, "R16-1"));
    auto dialog = makeDialog(0x5114);
    QSignalSpy installs(dialog.get(), &FirmwareUpgradeWrenly5114::install);
    // Neither progress nor a result of the library reaches the dialog (blocked before the
    // emulated speakerphone can answer).
    dialog->xmos()->blockSignals(true);
    startUpdate(*dialog, hxtest::PatternBytes(3000));
    QTRY_COMPARE(installs.count(), 1);
    auto* bar = child<QProgressBar>(dialog.get(), "progressBar");
    // Brings the bar to the point where the installation's share begins, so that the first report
    // of 0 is expected to leave it at 10.
    while (bar->value() < 10)
        dialog->slot_waitProgress();
    // The written share fills the stretch from 10 to 90, that is 10 + 0.8 × percent: 50 gives 10 +
    // 40 = 50, and 100 gives 90.
    const QList<QPair<int, int>> reports{{0, 10}, {50, 50}, {100, 90}};
    for (const auto& report : reports) {
        dialog->slot_intsallProgress(report.first);
        QCOMPARE(bar->value(), report.second);
    }
    // The speakerphone's result at 90: the climb goes on to 100 and ends in success.
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgradeWrenly5114::cancel);
    // Called directly because the library's signals are blocked. Ten ticks cover the ten points
    // from 90 to 100, and cancel must come exactly once.
    dialog->slot_waitReboot(true);
    for (int tick = 0; tick < 10; ++tick)
        dialog->slot_waitProgress();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(m_answerer->texts, QStringList{"Upgrade successfully."});
}

// Unlike in the test of the scale, the fast timing stays in place, so the climb runs by itself
// until the dialog gives up on the missing result.
void FirmwareUpgradeWrenly5114Test::withoutTheResultTheClimbFailsAt100()
{
    plug(0x5114, XmosDfuDevice::record(0x5114, "hidraw0", 2, "R16-1"));
    auto dialog = makeDialog(0x5114);
    QSignalSpy installs(dialog.get(), &FirmwareUpgradeWrenly5114::install);
    // Neither progress nor a result of the library reaches the dialog (blocked before the
    // emulated speakerphone can answer).
    dialog->xmos()->blockSignals(true);
    startUpdate(*dialog, hxtest::PatternBytes(3000));
    QTRY_COMPARE(installs.count(), 1);
    auto* bar = child<QProgressBar>(dialog.get(), "progressBar");
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts, QStringList{kInstallError}, 10000);
    // A bar that is still visible must have stayed below 90, the value a fully written image would
    // give it; a hidden bar may hold any value.
    QVERIFY(bar->value() <= 89 || !bar->isVisible());
    QVERIFY(!m_answerer->texts.contains("Upgrade successfully."));
    QVERIFY(!dialog->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    QVERIFY(!CUtility::GetInstance()->isUpdating());
    // A failed update is reported as failed, never as a success.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 0);
}

void FirmwareUpgradeWrenly5114Test::aFailedWriteEndsInTheInstallationError()
{
    plug(0x5116, XmosDfuDevice::record(0x5116, "hidraw0", 2, "R12-1"));
    XmosDfuDevice::Faults faults;
    // The 3000-byte package is long enough for the write to reach this chunk, so the update breaks
    // off after it has begun.
    faults.failChunkFrom = 10;
    m_device->setFaults(faults);
    auto dialog = makeDialog(0x5116);
    QSignalSpy cancelled(dialog.get(), &FirmwareUpgradeWrenly5114::cancel);
    startUpdate(*dialog, hxtest::PatternBytes(3000));
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts, QStringList{kInstallError}, 10000);
    QTRY_VERIFY(shown(dialog.get(), "btnUpdateDis") && shown(dialog.get(), "btnFreash"));
    // cancel accompanies a successful update, so after a failure it must stay silent while the
    // dialog remains open with its buttons.
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    // A failed update is reported as failed, never as a success.
    QTRY_COMPARE_WITH_TIMEOUT(hxtest::EventCount(*m_cloud, "OTA_FAIL"), 1, 15000);
    QCOMPARE(hxtest::EventCount(*m_cloud, "OTA_SUCCESS"), 0);
}

void FirmwareUpgradeWrenly5114Test::aWrongSizeShowsTheInstallationError()
{
    plug(0x5114, XmosDfuDevice::record(0x5114, "hidraw0", 2, "R16-1"));
    auto dialog = makeDialog(0x5114);
    QSignalSpy installs(dialog.get(), &FirmwareUpgradeWrenly5114::install);
    // The release announces one byte less than the 3000 that are delivered.
    startUpdate(*dialog, hxtest::PatternBytes(3000), QJsonObject{{"size", 2999}});
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts, QStringList{kInstallError}, 10000);
    // The mismatch is caught before the install signal, so nothing is handed over for writing.
    QCOMPARE(installs.count(), 0);
    QVERIFY(shown(dialog.get(), "btnUpdateDis"));
    QVERIFY(hxtest::TitleBarEnabled(*m_window));
    QVERIFY(!CUtility::GetInstance()->isUpdating());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// under this file's own base name.
HX_QTEST_MAIN(FirmwareUpgradeWrenly5114Test)
#include "FirmwareUpgradeWrenly5114Test.moc"
