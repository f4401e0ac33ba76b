// The simple firmware page over a scripted device and the fake cloud: a found version through
// download, check and install to the result; every failure of the way with its dialog and state;
// cancelling, a package already present, the version service, the restore flow, the error line
// and the usage events read back at the event service.
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include "BackService/FirmwareUpdateService.h"
#include "ConfigManager/DataPath.h"
#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "FirmwareTestSupport.h"
#include "ScriptedFirmwareUpdate.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/WebTimeouts.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/LogCapture.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using firmwaretest::ModalAnswerer;
using firmwaretest::PostedEvents;
using firmwaretest::ScriptedFirmwareUpdate;
using firmwaretest::VisibleTexts;
using hxtest::FakeCloud;

namespace {

// The dialog check looks for a list entry equal to the whole string, so these must match the
// page's wording to the letter, full stop included. An unusable record gives the short text, a
// transfer or check gone wrong the network one.
const char* const kNetworkFailure = "Firmware download failed. Please check the network and try again.";
const char* const kDownloadFailed = "Download failed";
const char* const kGenericFailure = "Upgrade failed, please unplug the device and upgrade again.";

// Repeatable contents without a random source: with seed 7 the bytes run 7, 38, 69 and so on, and
// byte 9 wraps from 286 to 30. Another seed shifts each byte by the same amount, so seeds 7 and 99
// give packages of equal length that differ at every position.
QByteArray PackageBytes(int size, int seed = 7)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

// toHex writes lower-case digits; the tests that need an upper-case checksum convert it
// themselves.
QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The states entered, each change once.
QList<int> States(const QSignalSpy& spy)
{
    // Only neighbouring repeats are dropped: 2, 2, 3 becomes 2, 3, while 2, 3, 2 stays as it is. A
    // state reported twice in a row therefore does not break a test, but a return to an earlier
    // state does.
    QList<int> states;
    for (const QList<QVariant>& call : spy)
        if (states.isEmpty() || states.last() != call.at(0).toInt())
            states << call.at(0).toInt();
    return states;
}

// Unlike States this keeps repeats, so a comparison with {0, 1} also proves that the signal came
// exactly twice.
QList<int> Values(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toInt();
    return values;
}

// Toasts are top-level widgets and not children of the page, hence the search through the
// application. With several open the last one in Qt's list wins, so the result is only definite
// while a single toast exists; without one it is empty.
QString LastToastText()
{
    QString text;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* toast = qobject_cast<HXToastControl*>(widget))
            text = toast->TextLabel()->text();
    return text;
}

// Makes ShowDeviceInfo callable from MakePage and takes over the base constructors; the behaviour
// under test stays that of the real page.
class TestSimplePage : public SimpleFirmwareInfoView {
public:
    using SimpleFirmwareInfoView::ShowDeviceInfo;
    using SimpleFirmwareInfoView::SimpleFirmwareInfoView;
};

// The event carries its map as JSON text inside a string, so it has to be parsed a second time. A
// value that is not a JSON object, such as the plain "0" of OTA_DIALOG_SHOW, comes back as an
// empty object.
QJsonObject ValueMap(const QJsonObject& event)
{
    return QJsonDocument::fromJson(event.value("value_string").toString().toUtf8()).object();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init and cleanup around
// every data row. A slot ending in _data fills the table for the slot of the same name. The cloud
// lasts for the whole run; window, answerer and device are new for each row.
class SimpleFirmwareInfoViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aFoundVersionIsDownloadedCheckedAndInstalled();
    void theUsageEventsCarryTheTablesValues();
    void failuresEndInTheirStateAndDialog_data();
    void failuresEndInTheirStateAndDialog();
    void lowBatteriesKeepTheUpdateFromStarting_data();
    void lowBatteriesKeepTheUpdateFromStarting();
    void cancellingEndsWithoutADialog_data();
    void cancellingEndsWithoutADialog();
    void aPackageAlreadyPresentIsNotDownloadedAgain();
    void aRecordForAnotherVersionDuringAnUpdateChangesNothing();
    void theCheckButtonAsksAtOnceAndShowsTheSpinnerForAWhile();
    void theVersionServiceFeedsThePage();
    void withoutAnUpdateInterfaceNothingInstalls();
    void theErrorLineShowsAMissingUnit();
    void theResetRunsAfterTheQuestion_data();
    void theResetRunsAfterTheQuestion();
    void aPageGoneDuringTheDownloadOrInstallLeavesNothingRunning();
    void logLinesCarryNoQueryOrUserInfo();

private:
    // What a version record announces. The default version lies above the 1.0.0 that MakePage
    // gives the device, so an offered release counts as newer unless a test says otherwise.
    struct Release {
        QString version = "2.0.0";
        QString md5;
        QString url;
        int size = 0;
    };
    // The page's tracker reports the serial number.
    std::unique_ptr<SimpleFirmwareInfoView> MakePage(std::shared_ptr<IDeviceFirmwareUpdate> device,
                                                     const QString& sn = "SN1");
    // Places the bytes on the storage host and gives the record that announces them.
    Release Publish(const QString& path, const QByteArray& bytes);
    void Offer(SimpleFirmwareInfoView& page, const Release& release);
    void PressUpdate(SimpleFirmwareInfoView& page);
    // Waits until the page has left the states of a running update.
    bool WaitForTheEnd(SimpleFirmwareInfoView& page);

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<ModalAnswerer> m_answerer;
    // Shared with the page, so a test can change the script, release a held call and count calls
    // while the page is using the device, and even after the page is gone.
    std::shared_ptr<ScriptedFirmwareUpdate> m_device;
    hxtest::LogCapture m_logs;
    QByteArray m_bytes;
};

void SimpleFirmwareInfoViewTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // 307200 bytes, large enough that the trickled transfer in the cancelling test takes several
    // seconds.
    m_bytes = PackageBytes(300 * 1024);
    // The web API object is a singleton, so one call points the version requests of all pages in
    // this run at the fake cloud.
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void SimpleFirmwareInfoViewTest::init()
{
    // Several tests demand that no request was made under /fw/, or count events exactly, so
    // nothing recorded for an earlier test may remain.
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    m_answerer = std::make_unique<ModalAnswerer>();
    m_device = std::make_shared<ScriptedFirmwareUpdate>();
    m_logs.clear();
    // A file left by an earlier test could be taken for a package already present and suppress the
    // download, and the failure test requires an empty folder at its end. Only plain files are
    // removed, not subfolders.
    QDir temp(DataPath::GetTempPath());
    for (const QString& name : temp.entryList(QDir::Files))
        temp.remove(name);
}

void SimpleFirmwareInfoViewTest::cleanup()
{
    // The pages are locals of the test functions and are already destroyed here, so none of them
    // still uses the window or the answerer.
    m_answerer.reset();
    m_device.reset();
    m_window.reset();
    firmwaretest::CloseToasts();
    // The stalled cases change process-wide timeouts; without this reset the next test would run
    // with them.
    WebTimeouts::Reset();
}

std::unique_ptr<SimpleFirmwareInfoView> SimpleFirmwareInfoViewTest::MakePage(std::shared_ptr<IDeviceFirmwareUpdate> device,
                                                                           const QString& sn)
{
    // The device may be null, which gives a page without an update interface. The tracker gets the
    // serial number separately from the page, so both must be passed the same one for the events
    // to be told apart later.
    auto page = std::make_unique<TestSimplePage>(device, CreateEventTrack("A6160", sn, "", ""),
                                                 m_logs.logger("Dongle6160Update"), false);
    page->resize(1200, 800);
    // Sets 1.0.0 as the installed version without asking the cloud: the version service test calls
    // SetDeviceInfo after this and still counts a single request.
    page->ShowDeviceInfo("A6160", "Dongle", "1.0.0", sn, "");
    return page;
}

SimpleFirmwareInfoViewTest::Release SimpleFirmwareInfoViewTest::Publish(const QString& path, const QByteArray& bytes)
{
    // The control message is JSON, which cannot hold raw bytes, so the package travels as base64.
    // Checksum and size are taken from the same bytes, which makes the returned record consistent;
    // failure tests then spoil one field of it.
    const QJsonObject put{{"op", "storage.put"}, {"path", path}, {"body_b64", QString::fromLatin1(bytes.toBase64())}};
    m_cloud->Control(put);
    Release release;
    release.md5 = Md5(bytes);
    release.url = m_cloud->Url("storage", path);
    release.size = bytes.size();
    return release;
}

void SimpleFirmwareInfoViewTest::Offer(SimpleFirmwareInfoView& page, const Release& release)
{
    // The last argument is the force flag, the same one that IsForceUpdate reports. Calling the
    // page directly skips the version service, so the result is visible as soon as this returns.
    page.SetNewVersionInfo(release.version, release.md5, "Fixes.\nMore fixes.", release.url, release.size, false);
}

void SimpleFirmwareInfoViewTest::PressUpdate(SimpleFirmwareInfoView& page)
{
    // The same button checks for a version while none is known and starts the update once one is
    // offered. Offer must therefore come first in tests that want an update.
    QTest::mouseClick(page.findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
}

bool SimpleFirmwareInfoViewTest::WaitForTheEnd(SimpleFirmwareInfoView& page)
{
    // qWait keeps the event loop running, which the page needs to receive its results. Once the
    // states are over, WaitForInstallTask joins the background work, so that checks on files and
    // device calls see the final situation. A test that holds the device must release it first, or
    // the loop runs to its 20 second limit and the answer is false.
    QDeadlineTimer deadline(20000);
    while (page.IsUpgrading() && !deadline.hasExpired())
        QTest::qWait(10);
    page.WaitForInstallTask();
    return !page.IsUpgrading();
}

void SimpleFirmwareInfoViewTest::aFoundVersionIsDownloadedCheckedAndInstalled()
{
    // The last segment of the URL becomes the file name in the temp folder, which the path check
    // on the device call relies on.
    const Release release = Publish("/fw/dongle_2.0.0.bin", m_bytes);
    auto page = MakePage(m_device);
    // The spies have to exist before Offer, because the offer itself already enters state 2 and
    // reports the found version.
    QSignalSpy states(page.get(), &BaseFirmwareInfoView::updateStateChanged);
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    QSignalSpy found(page.get(), &IUpgradeView::NewFirmwareVersionFound);
    Offer(*page, release);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).toString(), QString("2.0.0"));
    PressUpdate(*page);
    QVERIFY(WaitForTheEnd(*page));

    // 2 is an offered version, 4 the download, 5 the install and 0 the successful end; 3 is passed
    // on the way from the button to the download.
    QCOMPARE(States(states), (QList<int>{2, 3, 4, 5, 0}));
    // The 1 marks the end of the update and not its success: failed and cancelled updates give the
    // same pair.
    QCOMPARE(Values(status), (QList<int>{0, 1}));
    QCOMPARE(LastToastText(), QString("Upgrade successfully."));
    QVERIFY(m_answerer->Boxes().isEmpty());
    const auto calls = m_device->UpdateCalls();
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(QString::fromStdString(calls[0].path), DataPath::GetTempPath() + "/dongle_2.0.0.bin");
    // The scripted device keeps the bytes it was handed, so they can be compared here although the
    // page has removed the file by now, as the next check requires.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(calls[0].packageBytes.data()), int(calls[0].packageBytes.size())),
             m_bytes);
    QVERIFY(!QFile::exists(calls[0].path.c_str()));
    QCOMPARE(page->findChild<QLabel*>("ProgressStatusLabel")->text(), QString("100%"));
    // A successful install makes no finish call on the device; the rows with a failing install
    // expect exactly one.
    QCOMPARE(m_device->FinishCalls(), 0);
}

void SimpleFirmwareInfoViewTest::theUsageEventsCarryTheTablesValues()
{
    // Events of earlier tests may still be on their way: the page's own are told by their serial
    // number, the global tracker's by arriving at all.
    const QString sn = "SN-EVENTS";
    // Reads the cloud afresh on each call, so it can be polled while events are still arriving.
    const auto own = [&](const QString& name) {
        QList<QJsonObject> events;
        for (const QJsonObject& event : PostedEvents(*m_cloud, name))
            if (event.value("sn").toString() == sn)
                events.append(event);
        return events;
    };
    const Release release = Publish("/fw/events.bin", m_bytes);
    auto page = MakePage(m_device, sn);
    Offer(*page, release);
    PressUpdate(*page);
    QVERIFY(WaitForTheEnd(*page));
    const QStringList pageEvents{"OTA_START", "OTA_DIALOG_SHOW", "OTA_SUCCESS", "OTA_INSTALL_TIME"};
    // Events are posted in the background, so their arrival is polled for up to 10 seconds. The
    // page's own events must be there exactly once, and a duplicate makes the wait fail. The two
    // of the global tracker carry no serial number to filter by, so they only have to exist, and
    // the newest is read below.
    const auto allArrived = [&] {
        for (const QString& name : pageEvents)
            if (own(name).size() != 1)
                return false;
        return !PostedEvents(*m_cloud, "OTA_DOWNLOAD_DURATION_TIME").isEmpty() &&
               !PostedEvents(*m_cloud, "OTA_START_INSTALL_CLICK").isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(allArrived(), 10000);
    const QJsonObject start = own("OTA_START").first();
    QCOMPARE(start.value("module").toString(), QString("OTA"));
    QCOMPARE(start.value("type").toString(), QString("1"));
    QCOMPARE(start.value("product_code").toString(), QString("A6160"));
    // Comparing the whole object also fails on an additional key, not only on a wrong value.
    QCOMPARE(ValueMap(start), (QJsonObject{{"current", "1.0.0"}, {"target", "2.0.0"}}));
    const QJsonObject shown = own("OTA_DIALOG_SHOW").first();
    QCOMPARE(shown.value("type").toString(), QString("0"));
    QCOMPARE(shown.value("value_string").toString(), QString("0"));
    const QJsonObject success = own("OTA_SUCCESS").first();
    QCOMPARE(success.value("type").toString(), QString("1"));
    QCOMPARE(ValueMap(success), (QJsonObject{{"current", "1.0.0"}, {"target", "2.0.0"}}));
    const QJsonObject installTime = own("OTA_INSTALL_TIME").first();
    const QJsonObject downloadTime = PostedEvents(*m_cloud, "OTA_DOWNLOAD_DURATION_TIME").last();
    for (const QJsonObject& event : {installTime, downloadTime}) {
        QCOMPARE(event.value("type").toString(), QString("2"));
        // toInt returns 0 for text that is no number, which would pass the test for >= 0. The flag
        // it sets tells a real 0 from a failed conversion, and && makes sure it is read after the
        // call.
        bool number = false;
        QVERIFY(event.value("value_string").toString().toInt(&number) >= 0 && number);
    }
    QCOMPARE(PostedEvents(*m_cloud, "OTA_START_INSTALL_CLICK").last().value("type").toString(), QString("0"));
    QVERIFY(own("OTA_FAIL").isEmpty());
}

void SimpleFirmwareInfoViewTest::failuresEndInTheirStateAndDialog_data()
{
    // The scenario text is a small command that the test takes apart: "status 2" sets the device
    // status, "install 7" the install result, and the others spoil the record or the transfer.
    // "reachesDevice" tells whether the device may see an update call, "finishes" how many finish
    // calls follow.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("reachesDevice");
    QTest::addColumn<int>("finishes");
    // The error_code of the OTA_FAIL event; empty: none is sent.
    QTest::addColumn<QString>("failCode");
    // A device that reports a status other than ready stops the update before the download. The
    // dialog appears, but no OTA_FAIL is sent, so the code stays empty. An unknown number such as
    // 9 is treated like a failure and not like ready.
    QTest::newRow("device not initialised") << "status 1" << kGenericFailure << false << 0 << "";
    QTest::newRow("recording") << "status 2" << "Before doing this, you need to stop recording" << false << 0 << "";
    QTest::newRow("already updating") << "status 3" << kGenericFailure << false << 0 << "";
    QTest::newRow("unknown status") << "status 9" << kGenericFailure << false << 0 << "";
    // From here to the slash and dot-dot rows the record itself is unusable. The dialog differs
    // from that of a failed transfer, but the event reports the same code 1.
    QTest::newRow("empty url") << "empty url" << kDownloadFailed << false << 0 << "1";
    QTest::newRow("empty md5") << "empty md5" << kDownloadFailed << false << 0 << "1";
    QTest::newRow("url ending in /") << "url ends in slash" << kDownloadFailed << false << 0 << "1";
    QTest::newRow("segment decoding to ../name") << "dot-dot segment" << kDownloadFailed << false << 0 << "1";
    QTest::newRow("404") << "404" << kNetworkFailure << false << 0 << "1";
    QTest::newRow("cut mid-body") << "cut" << kNetworkFailure << false << 0 << "1";
    QTest::newRow("stalled") << "stalled" << kNetworkFailure << false << 0 << "1";
    // These two rows separate the checks: the first sends the announced number of bytes with
    // another checksum, the second sends the right bytes but announces 307201 instead of 307200.
    QTest::newRow("other bytes than announced") << "other bytes" << kNetworkFailure << false << 0 << "1";
    QTest::newRow("other size than announced") << "other size" << kNetworkFailure << false << 0 << "1";
    // Install failures report the device's own code in the event, so 7, 5 and 1002 arrive
    // unchanged.
    QTest::newRow("install fails") << "install 7" << kGenericFailure << true << 1 << "7";
    QTest::newRow("install code 5 without text") << "install 5" << kGenericFailure << true << 1 << "5";
    QTest::newRow("device reports code 1002") << "install 1002" << kGenericFailure << true << 1 << "1002";
}

void SimpleFirmwareInfoViewTest::failuresEndInTheirStateAndDialog()
{
    QFETCH(QString, scenario);
    QFETCH(QString, dialog);
    QFETCH(bool, reachesDevice);
    QFETCH(int, finishes);
    QFETCH(QString, failCode);
    // The row's name is part of the serial number, for example "SN-404", so a late event of an
    // earlier row is not counted for this one.
    const QString sn = QStringLiteral("SN-") + QTest::currentDataTag();
    Release release = Publish("/fw/package.bin", m_bytes);
    // mid(7) skips "status " and mid(8) skips "install ", each with its blank, leaving the number.
    if (scenario.startsWith("status "))
        m_device->status = scenario.mid(7).toInt();
    else if (scenario.startsWith("install "))
        m_device->blockingCode = scenario.mid(8).toInt();
    else if (scenario == "empty url")
        release.url.clear();
    else if (scenario == "empty md5")
        release.md5.clear();
    else if (scenario == "url ends in slash")
        release.url = m_cloud->Url("storage", "/fw/");
    else if (scenario == "dot-dot segment")
        release.url = m_cloud->Url("storage", "/fw/..%2Fhx-firmware-escape-probe");
    else if (scenario == "other size")
        release.size += 1;
    else {
        // The rule starts as a correct answer for the package and gets a single fault added, so
        // each row fails for one reason only. The 404 row replaces it, since that answer needs no
        // body.
        QJsonObject rule{{"path", "/fw/package.bin"}, {"body_b64", QString::fromLatin1(m_bytes.toBase64())}};
        if (scenario == "404")
            rule = QJsonObject{{"path", "/fw/package.bin"}, {"status", 404}};
        else if (scenario == "cut")
            rule.insert("drop", "mid_body");
        else if (scenario == "stalled") {
            // The limit of 300 lies far below the 5000 ms for which the body is held back, so the
            // page gives up before the server sends anything.
            WebTimeouts::Set(0, 0, 300);
            rule.insert("delay_after_headers_ms", 5000);
        } else if (scenario == "other bytes")
            rule.insert("body_b64", QString::fromLatin1(PackageBytes(m_bytes.size(), 99).toBase64()));
        QVERIFY(m_cloud->Script(rule));
    }

    auto page = MakePage(m_device, sn);
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    Offer(*page, release);
    PressUpdate(*page);
    QVERIFY(WaitForTheEnd(*page));

    // After a failure the page returns to the offered version, so the user can press the button
    // again.
    QCOMPARE(page->UpdateState(), 2);
    QCOMPARE(Values(status), (QList<int>{0, 1}));
    QCOMPARE(m_answerer->Boxes().size(), 1);
    // The dialog's texts are joined into the failure message, so a wrong wording shows up directly
    // in the test output.
    QVERIFY2(m_answerer->Boxes().first().texts.contains(dialog),
             qPrintable(m_answerer->Boxes().first().texts.join(" | ")));
    QCOMPARE(!m_device->UpdateCalls().empty(), reachesDevice);
    QCOMPARE(m_device->FinishCalls(), finishes);
    QVERIFY(page->ErrorText().isEmpty());
    // Nothing unverified is left in the folder, and nothing was written beside it.
    QVERIFY(QDir(DataPath::GetTempPath()).entryList(QDir::Files).isEmpty());
    // "..%2F" decodes to "../". If the decoded segment were used as a file name, the package would
    // land one level above the temp folder, which is the place looked at here.
    QVERIFY(!QFile::exists(DataPath::GetTempPath() + "/../hx-firmware-escape-probe"));
    const auto failures = [&] {
        QList<QJsonObject> events;
        for (const QJsonObject& event : PostedEvents(*m_cloud, "OTA_FAIL"))
            if (event.value("sn").toString() == sn)
                events.append(event);
        return events;
    };
    if (failCode.isEmpty()) {
        QVERIFY(failures().isEmpty());
        return;
    }
    // The event is posted in the background, so the count is polled until it has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(failures().size(), 1, 10000);
    QCOMPARE(ValueMap(failures().first()),
             (QJsonObject{{"current", "1.0.0"}, {"target", "2.0.0"}, {"error_code", failCode}}));
}

void SimpleFirmwareInfoViewTest::lowBatteriesKeepTheUpdateFromStarting_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("text");
    // The wording depends on the number of units: one stands alone, two are joined by "and", three
    // are listed with commas.
    QTest::newRow("one") << QStringList{"TX1"} << "TX1 battery is below 20% and cannot be updated";
    QTest::newRow("two") << QStringList{"TX1", "TX2"} << "TX1 and TX2 are both less than 20% and cannot be updated";
    QTest::newRow("three") << QStringList{"RX", "TX1", "TX2"} << "RX, TX1, TX2 are all below 20% and cannot be updated";
}

void SimpleFirmwareInfoViewTest::lowBatteriesKeepTheUpdateFromStarting()
{
    QFETCH(QStringList, units);
    QFETCH(QString, text);
    for (const QString& unit : units)
        m_device->lowBatteryUnits.push_back(unit.toStdString());
    auto page = MakePage(m_device);
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    // The package really exists on the storage host, so the missing request at the end shows that
    // the battery check stopped the update and not an absent file.
    Offer(*page, Publish("/fw/battery.bin", m_bytes));
    PressUpdate(*page);
    // PressUpdate has already returned while this box is open, so it does not block its caller. It
    // is found as a child of the page and clicked here directly.
    BaseMessageBoxEx* box = page->findChild<BaseMessageBoxEx*>("BatteryDialog");
    QVERIFY(box && box->isVisible());
    QCOMPARE(VisibleTexts(box), QStringList{text});
    QCOMPARE(page->UpdateState(), 2);
    // No status at all, unlike a device that reports a bad status, where the update begins and
    // ends with 0 and 1.
    QCOMPARE(status.count(), 0);
    QTest::mouseClick(box->Buttons().first(), Qt::LeftButton);
    QVERIFY(box->isHidden());
    QVERIFY(m_cloud->RequestsUnder("/fw/").isEmpty());
}

void SimpleFirmwareInfoViewTest::cancellingEndsWithoutADialog_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::newRow("slow") << "slow";
    QTest::newRow("stalled") << "stalled";
}

void SimpleFirmwareInfoViewTest::cancellingEndsWithoutADialog()
{
    QFETCH(QString, transfer);
    QJsonObject rule{{"path", "/fw/slow.bin"}, {"body_b64", QString::fromLatin1(m_bytes.toBase64())}};
    // 307200 bytes in chunks of 2048 are 150 chunks; at 50 ms each the transfer takes about 7.5
    // seconds, which leaves time to cancel in the middle. The other case sends headers and then
    // nothing for a minute, longer than WaitForTheEnd allows, so only the cancel can end it in
    // time.
    if (transfer == "slow")
        rule.insert("trickle", QJsonObject{{"chunk_bytes", 2048}, {"interval_ms", 50}});
    else
        rule.insert("delay_after_headers_ms", 60000);
    QVERIFY(m_cloud->Script(rule));
    Release release;
    release.md5 = Md5(m_bytes);
    release.url = m_cloud->Url("storage", "/fw/slow.bin");
    release.size = m_bytes.size();
    auto page = MakePage(m_device);
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    Offer(*page, release);
    PressUpdate(*page);
    QCOMPARE(page->UpdateState(), 4);
    // The cancel must hit a running transfer, so the test waits for the request to arrive and, in
    // the slow case, for the first visible progress.
    QTRY_VERIFY(!m_cloud->RequestsUnder("/fw/slow.bin").isEmpty());
    if (transfer == "slow")
        QTRY_VERIFY(page->findChild<QProgressBar*>()->value() > 0);
    page->CancelDownload();
    QVERIFY(WaitForTheEnd(*page));
    QCOMPARE(page->UpdateState(), 2);
    QCOMPARE(Values(status), (QList<int>{0, 1}));
    QVERIFY(m_answerer->Boxes().isEmpty());
    QVERIFY(m_device->UpdateCalls().empty());
    // The partly written file has to be gone, or a later update would find an incomplete package
    // under this name.
    QVERIFY(!QFile::exists(page->Package().path));
}

void SimpleFirmwareInfoViewTest::aPackageAlreadyPresentIsNotDownloadedAgain()
{
    const Release release = Publish("/fw/present.bin", m_bytes);
    // The file has the name of the URL's last segment, which is where the page looks before it
    // downloads.
    QFile file(DataPath::GetTempPath() + "/present.bin");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_bytes);
    file.close();
    auto page = MakePage(m_device);
    QSignalSpy states(page.get(), &BaseFirmwareInfoView::updateStateChanged);
    Release upper = release;
    // The record's checksum is upper-case while the computed one is lower-case in Md5, so the
    // match must ignore case.
    upper.md5 = release.md5.toUpper();
    Offer(*page, upper);
    PressUpdate(*page);
    QVERIFY(WaitForTheEnd(*page));
    // The states are the same as with a real download, 4 included; only the absence of requests
    // shows that nothing was fetched.
    QCOMPARE(States(states), (QList<int>{2, 3, 4, 5, 0}));
    QVERIFY(m_cloud->RequestsUnder("/fw/").isEmpty());
    QCOMPARE(int(m_device->UpdateCalls().size()), 1);
    QVERIFY(m_logs.contains("package already downloaded"));
}

void SimpleFirmwareInfoViewTest::aRecordForAnotherVersionDuringAnUpdateChangesNothing()
{
    m_device->holdUntilReleased = true;
    const Release release = Publish("/fw/hold.bin", m_bytes);
    auto page = MakePage(m_device);
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    Offer(*page, release);
    PressUpdate(*page);
    // Once the device has received its call and holds it, the page stays in the install state
    // until Release, so the records below arrive in the middle of an update.
    QTRY_COMPARE(int(m_device->UpdateCalls().size()), 1);
    const FirmwarePackage before = page->Package();
    // This record differs in every field, the force flag included; accepting any part of it would
    // mix two versions in one running update.
    page->SetNewVersionInfo("3.0.0", "00112233445566778899aabbccddeeff", "Other.", m_cloud->Url("storage", "/fw/other.bin"),
                            5, true);
    QCOMPARE(page->GetLatestVersion(), QString("2.0.0"));
    QCOMPARE(page->Package().url, before.url);
    QCOMPARE(page->Package().md5, before.md5);
    QCOMPARE(page->Package().path, before.path);
    QVERIFY(!page->IsForceUpdate());
    // A record for the version being installed is still taken, so a reworded description shows
    // without disturbing state 5.
    page->SetNewVersionInfo("2.0.0", release.md5, "Fixes, reworded.", release.url, release.size, false);
    QCOMPARE(page->GetVersionDescription(), QString("Fixes, reworded."));
    QCOMPARE(page->UpdateState(), 5);
    m_device->Release();
    QVERIFY(WaitForTheEnd(*page));
    QCOMPARE(Values(status), (QList<int>{0, 1}));
}

void SimpleFirmwareInfoViewTest::theCheckButtonAsksAtOnceAndShowsTheSpinnerForAWhile()
{
    auto page = MakePage(m_device);
    page->SetCheckSpinnerMs(50);
    // No version has been offered yet, so this press is a check and not an update.
    PressUpdate(*page);
    QCOMPARE(m_window->widgetsOnMask().size(), 1);
    QCOMPARE(m_window->widgetsOnMask().first()->objectName(), QString("CheckSpinner"));
    QTRY_VERIFY(m_window->widgetsOnMask().isEmpty());
    // A newer version that arrives while the spinner turns takes it away at once.
    page->SetCheckSpinnerMs(60000);
    // With a spinner time of a minute and no waiting after the offer, only the offer itself can
    // have taken the spinner away.
    PressUpdate(*page);
    QCOMPARE(m_window->widgetsOnMask().size(), 1);
    Offer(*page, Publish("/fw/found.bin", m_bytes));
    QVERIFY(m_window->widgetsOnMask().isEmpty());
    QCOMPARE(page->UpdateState(), 2);
}

void SimpleFirmwareInfoViewTest::theVersionServiceFeedsThePage()
{
    const Release release = Publish("/fw/service.bin", m_bytes);
    const QJsonObject package{{"version", "2.0.0"},  {"url", release.url},  {"md5", release.md5.toUpper()},
                              {"size", release.size}, {"change_log", "Fixes."}, {"is_forced", false}};
    m_cloud->Control(QJsonObject{{"op", "firmware.release"}, {"product_code", "A6160"}, {"package", package}});
    auto page = MakePage(m_device);
    QSignalSpy found(page.get(), &IUpgradeView::NewFirmwareVersionFound);
    // This is the call that makes the page ask the version service; the record then comes back
    // through the cloud and not through Offer.
    page->SetDeviceInfo("Dongle", "A6160", "1.0.0", "SN1", "");
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
    QCOMPARE(page->UpdateState(), 2);
    QCOMPARE(page->Package().url, release.url);
    QCOMPARE(page->Package().path, DataPath::GetTempPath() + "/service.bin");
    const auto asked = m_cloud->RequestsUnder("/v1/device/helmix/A6160/firmware/update");
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().JsonBody().value("version").toString(), QString("1.0.0"));
    QCOMPARE(asked.first().JsonBody().value("sn").toString(), QString("SN1"));
    // The upper-case MD5 of the record verifies the package.
    PressUpdate(*page);
    QVERIFY(WaitForTheEnd(*page));
    QCOMPARE(page->UpdateState(), 0);
}

void SimpleFirmwareInfoViewTest::withoutAnUpdateInterfaceNothingInstalls()
{
    auto page = MakePage(nullptr);
    QVERIFY(!page->CanUpgrade());
    Offer(*page, Publish("/fw/none.bin", m_bytes));
    // The version is known but cannot be installed, so the state is 1 instead of 2 and the update
    // button is hidden.
    QCOMPARE(page->UpdateState(), 1);
    QVERIFY(page->findChild<QWidget*>("UpgradeButtonHolder")->isHidden());
    page->SetRestoreBarVisible(true);
    QTest::mouseClick(page->findChild<HXButton*>("RestoreBtn"), Qt::LeftButton);
    QVERIFY(!page->findChild<BaseMessageBoxEx*>("RestoreConfirmDialog"));
    QVERIFY(!page->CheckBeforeUpgrade());
}

void SimpleFirmwareInfoViewTest::theErrorLineShowsAMissingUnit()
{
    // Status 1 alone leaves the line empty; the warning needs an offered version too, as the check
    // after Offer shows. Status 0 clears the line, and status 2 leaves it as it was.
    m_device->preUpgradeStatus = 1;
    auto page = MakePage(m_device);
    page->RefreshErrorText();
    QVERIFY(page->ErrorText().isEmpty());
    Offer(*page, Publish("/fw/suite.bin", m_bytes));
    QVERIFY(page->ErrorText().startsWith("Warning:A suit of Helmix W40"));
    m_device->preUpgradeStatus = 0;
    page->RefreshErrorText();
    QVERIFY(page->ErrorText().isEmpty());
    m_device->preUpgradeStatus = 2;
    page->SetErrorText("kept");
    page->RefreshErrorText();
    QCOMPARE(page->ErrorText(), QString("kept"));
    // During the install the install warning is on the line, and a retranslation keeps it.
    m_device->preUpgradeStatus = 0;
    m_device->holdUntilReleased = true;
    page->SetUpgradeTipText("Keep the units in the case.");
    PressUpdate(*page);
    QTRY_COMPARE(int(m_device->UpdateCalls().size()), 1);
    QCOMPARE(page->ErrorText(), QString("Keep the units in the case."));
    page->RetranslateUi();
    QCOMPARE(page->ErrorText(), QString("Keep the units in the case."));
    m_device->Release();
    QVERIFY(WaitForTheEnd(*page));
    QVERIFY(page->ErrorText().isEmpty());
}

void SimpleFirmwareInfoViewTest::theResetRunsAfterTheQuestion_data()
{
    // "answer" is the text on the button to press. It is empty in the battery row, because the
    // question is never asked there.
    QTest::addColumn<QStringList>("lowUnits");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restoreOk");
    QTest::addColumn<int>("restores");
    QTest::addColumn<QString>("toast");
    QTest::newRow("low battery") << QStringList{"RX"} << "" << true << 0 << "";
    QTest::newRow("no") << QStringList{} << "No" << true << 0 << "";
    QTest::newRow("yes") << QStringList{} << "Yes" << true << 1 << "Devices reset finished!";
    QTest::newRow("yes, refused") << QStringList{} << "Yes" << false << 1 << "Devices reset fail!";
}

void SimpleFirmwareInfoViewTest::theResetRunsAfterTheQuestion()
{
    QFETCH(QStringList, lowUnits);
    QFETCH(QString, answer);
    QFETCH(bool, restoreOk);
    QFETCH(int, restores);
    QFETCH(QString, toast);
    for (const QString& unit : lowUnits)
        m_device->lowBatteryUnits.push_back(unit.toStdString());
    m_device->restoreAnswer = restoreOk;
    // Holding the device keeps the reset unfinished, so that the control on the mask can be
    // checked before the answer. In the rows that never reach the device it has no effect.
    m_device->holdUntilReleased = true;
    auto page = MakePage(m_device);
    page->SetRestoreBarVisible(true);
    QTest::mouseClick(page->findChild<HXButton*>("RestoreBtn"), Qt::LeftButton);
    if (!lowUnits.isEmpty()) {
        BaseMessageBoxEx* box = page->findChild<BaseMessageBoxEx*>("BatteryDialog");
        QVERIFY(box && box->isVisible());
        QCOMPARE(VisibleTexts(box), QStringList{"RX battery is below 20% and can not reset device."});
        QVERIFY(!page->findChild<BaseMessageBoxEx*>("RestoreConfirmDialog"));
        return;
    }
    BaseMessageBoxEx* box = page->findChild<BaseMessageBoxEx*>("RestoreConfirmDialog");
    QVERIFY(box && box->isVisible());
    // If no button has this text nothing is clicked, the box stays open and the next check fails.
    for (HXButton* button : box->Buttons())
        if (button->text() == answer)
            QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(box->isHidden());
    if (restores == 0) {
        QVERIFY(m_window->widgetsOnMask().isEmpty());
        QCOMPARE(m_device->RestoreCalls(), 0);
        return;
    }
    // "Resetting" stays on the mask until the device has answered.
    QTRY_COMPARE(m_device->RestoreCalls(), 1);
    QCOMPARE(m_window->widgetsOnMask().size(), 1);
    QCOMPARE(m_window->widgetsOnMask().first()->objectName(), QString("ResettingControl"));
    m_device->Release();
    QTRY_VERIFY(m_window->widgetsOnMask().isEmpty());
    QCOMPARE(LastToastText(), toast);
    // A count of exactly one relies on init clearing the cloud, since two rows of this table send
    // the event.
    QTRY_COMPARE_WITH_TIMEOUT(PostedEvents(*m_cloud, "APP_SETTING_RESET_CLICK").size(), 1, 10000);
}

void SimpleFirmwareInfoViewTest::aPageGoneDuringTheDownloadOrInstallLeavesNothingRunning()
{
    // Download: the stalled transfer is ended by the destructor, not waited out.
    WebTimeouts::Set(0, 0, 60000);
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/fw/gone.bin"}, {"delay_after_headers_ms", 60000},
                                        {"body_b64", QString::fromLatin1(m_bytes.toBase64())}}));
    // The size stays 0 because this transfer never gets as far as a check. Timeout and delay are
    // both a minute, so an end within 30 seconds can only come from the destructor.
    Release release;
    release.md5 = Md5(m_bytes);
    release.url = m_cloud->Url("storage", "/fw/gone.bin");
    auto page = MakePage(m_device);
    Offer(*page, release);
    PressUpdate(*page);
    QTRY_VERIFY(!m_cloud->RequestsUnder("/fw/gone.bin").isEmpty());
    QElapsedTimer clock;
    clock.start();
    page.reset();
    QVERIFY2(clock.elapsed() < 30000, "the destructor waited for the stalled transfer");

    // Install: the task outlives the page and delivers nothing.
    m_device->holdUntilReleased = true;
    page = MakePage(m_device);
    Offer(*page, Publish("/fw/gone2.bin", m_bytes));
    PressUpdate(*page);
    QTRY_COMPARE(int(m_device->UpdateCalls().size()), 1);
    // Read while the page still exists, because the file must be watched after the page is gone.
    // Its removal shows that the released task has cleaned up on its own.
    const QString path = page->Package().path;
    page.reset();
    m_device->Release();
    QTRY_VERIFY(!QFile::exists(path));
    QVERIFY(m_answerer->Boxes().isEmpty());
}

void SimpleFirmwareInfoViewTest::logLinesCarryNoQueryOrUserInfo()
{
    Release release = Publish("/fw/signed.bin", m_bytes);
    // Both the user info and the query of the URL carry a secret, and the update still has to
    // succeed with them in place.
    QUrl url(release.url);
    url.setUserInfo("account:hunter2");
    url.setQuery("X-Signature=s3cr3t&Expires=1");
    release.url = url.toString();
    auto page = MakePage(m_device);
    Offer(*page, release);
    PressUpdate(*page);
    QVERIFY(WaitForTheEnd(*page));
    QCOMPARE(page->UpdateState(), 0);
    bool mentioned = false;
    for (const std::string& line : m_logs.lines()) {
        QVERIFY2(line.find("s3cr3t") == std::string::npos, line.c_str());
        QVERIFY2(line.find("hunter2") == std::string::npos, line.c_str());
        mentioned = mentioned || line.find("/fw/signed.bin") != std::string::npos;
    }
    // Without this the test would also pass if the URL were not logged at all; the path must
    // appear, only without its secrets.
    QVERIFY(mentioned);
}

HX_QTEST_MAIN(SimpleFirmwareInfoViewTest)
#include "SimpleFirmwareInfoViewTest.moc"
