// The dongle page over the real dongle object on the emulated dongle, with a 6150 headset behind
// it: the pairing history file after each link change, a missing or broken file, pairing from
// the history (the reversed address, the restart, refusals and a crashed dongle), pairing by
// serial number against the fake cloud, the connected-elsewhere warning, and the page that
// cannot be left while the dongle's firmware is updated.
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160ContentView.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160SettingView.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160View.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include "ConfigManager/DongleConnectRecord.h"
#include "Controls/ComboBoxDongleItem.h"
#include "Controls/ConnectedDeviceComBox.h"
#include "Controls/ConnectedDeviceComboxItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXCopyLabel.h"
#include "Controls/HXErrorLabel.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/HXLoadingButton.h"
#include "Controls/SNInputBox.h"
#include "FakeCloud.h"
#include "FirmwareTestSupport.h"
#include "Headset6150Bed.h"
#include "MessageBoxAnswerer.h"
#include "RecordingTracker.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/HXEventTrackType.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/Dongle6160.h>
#include <HXDevice/DongleNameTables.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using headsettest::Headset6150Bed;
using headsettest::RecordingTracker;
using headsettest::Tracked;
using hxtest::FakeCloud;
using kittest::MessageBoxAnswerer;

namespace {

constexpr int kWaitMs = 15000;
const QString kFirst = QStringLiteral("11:22:33:44:55:66");
// This is kFirst with its six bytes in reverse order. A test that pairs with it therefore expects
// 11 22 33 44 55 66 on the wire.
const QString kOther = QStringLiteral("66:55:44:33:22:11");
const QString kSetupFailed = QStringLiteral("Setup failed. Please try again or restart the device.");
const QString kCrashed = QStringLiteral("The dongle is not working correctly. Please unplug the dongle and try again.");
const QString kUnavailable = QStringLiteral("Server is temporarily unavailable, please try again later.");
const QString kElsewhere = QStringLiteral("Connected to another device, please disconnect first");

// The fields stand in the order name, address, time, which differs from the key order in the file;
// FileOf() puts them in place.
struct Record {
    QString name;
    QString mac;
    QString time;
};

// The history file as the page must write it: compact, keys in JSON object order.
QByteArray FileOf(const QList<Record>& records)
{
    // Names are inserted without JSON escaping, so they must not contain quotes or backslashes. An
    // empty list gives {"ConRecords":[]}.
    QStringList objects;
    for (const Record& r : records)
        objects << QStringLiteral("{\"conTime\":\"%1\",\"deviceName\":\"%2\",\"macAddr\":\"%3\"}").arg(r.time, r.name, r.mac);
    return QStringLiteral("{\"ConRecords\":[%1]}").arg(objects.join(QLatin1Char(','))).toUtf8();
}

// A file that cannot be opened reads as an empty array, and QByteArray compares null and empty as
// equal. Callers thus cannot tell a missing file from an empty one by this result.
QByteArray HistoryBytes()
{
    QFile file(Dongle6160SettingView::HistoryFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Must run before the page is made, since the page loads its records when it is built. The folder
// may not exist yet, hence mkpath(). A failed QVERIFY leaves this helper but does not stop the
// calling test at that point.
void WriteHistory(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(Dongle6160SettingView::HistoryFilePath()).path());
    QFile file(Dongle6160SettingView::HistoryFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives the records in the order the page stores them, latest last. Rows() reads the widgets
// instead, where the latest stands first, so index 0 means opposite ends in the two lists.
QList<Record> Kept(const Dongle6160SettingView& page)
{
    QList<Record> records;
    for (const auto& r : page.Records())
        records.append({r.deviceName, r.macAddr, r.conTime});
    return records;
}

// The rows shown, top first, as "name mac", and the marked row (-1 for none).
QStringList Rows(const Dongle6160SettingView& page)
{
    QStringList rows;
    ConnectedDeviceComBox* list = page.HistoryRow()->DropDown();
    for (int i = 0; i < list->count(); ++i)
        rows << list->Row(i)->DeviceName() + QLatin1Char(' ') + list->Row(i)->MacAddress();
    return rows;
}

// Returns the first checked row. The mark is separate from the current index of the box: after a
// link is lost there is no mark, yet row 0 is still the one shown.
int Marked(const Dongle6160SettingView& page)
{
    ConnectedDeviceComBox* list = page.HistoryRow()->DropDown();
    for (int i = 0; i < list->count(); ++i)
        if (list->Row(i)->IsChecked())
            return i;
    return -1;
}

// Skips the first two bytes of the report and copies the next ones: for 6 these are bytes 2 to 7.
// The report must hold at least bytes + 2 entries, as nothing is checked here.
std::vector<uint8_t> PayloadOf(const std::vector<uint8_t>& report, size_t bytes)
{
    return std::vector<uint8_t>(report.begin() + 2, report.begin() + 2 + static_cast<long>(bytes));
}

} // namespace

// Only the cloud is kept from test to test. The headset bed, window services and tracker are new
// each time, and the history file is removed, since it lies on disk and would carry records into
// the next test.
class Dongle6160PageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void historyFollowsTheLinks();
    void aLinkWithoutNameOrAddressChangesNothing();
    void theHistoryFileIsReadAsItStands_data();
    void theHistoryFileIsReadAsItStands();
    void pairingFromTheHistory_data();
    void pairingFromTheHistory();
    void aHistoryAddressOfOtherThanSixBytesIsNeverWritten();
    void pairingBySerialNumber_data();
    void pairingBySerialNumber();
    void aRefusalAfterTheSerialCheckShowsTheWarning_data();
    void aRefusalAfterTheSerialCheckShowsTheWarning();
    void oneSerialCheckAtATime();
    void theConnectedElsewhereWarningWaitsForThePage();
    void thePageShowsTheDongleAndKeepsTheUserDuringAnUpdate();

private:
    // Without a dongle the page gets a null pointer and shows just what the history file holds.
    std::unique_ptr<Dongle6160SettingView> MakePage(bool withDongle = true);
    // The first headset links; true once the page listed it.
    bool LinkFirst(Dongle6160SettingView& page);
    // Drops the present link and brings up another with the given name and address, behind which
    // the same emulated headset answers.
    void Relink(const std::string& name, const std::vector<uint8_t>& mac);

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<Headset6150Bed> m_bed;
    std::shared_ptr<RecordingTracker> m_tracker;
};

// Two singletons are pointed at the fake cloud: the device API for the serial-number lookup and
// the firmware API for the firmware page inside the dongle view.
void Dongle6160PageTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    DeviceWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void Dongle6160PageTest::init()
{
    QVERIFY(m_cloud->Clear());
    // The pages use one fixed path, so without this a test would begin with the rows its
    // predecessor wrote.
    QFile::remove(Dongle6160SettingView::HistoryFilePath());
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    m_bed = std::make_unique<Headset6150Bed>();
    QVERIFY(hxtest::UMockdevBed::underWrapper());
    QVERIFY(m_bed->Dongle());
    m_tracker = std::make_shared<RecordingTracker>();
}

// The bed with its dongle goes first, while the window services are still installed. The tracker
// is left alone, as init() replaces it.
void Dongle6160PageTest::cleanup()
{
    m_bed.reset();
    m_window.reset();
}

std::unique_ptr<Dongle6160SettingView> Dongle6160PageTest::MakePage(bool withDongle)
{
    Dongle6160Timing timing;
    // The connected-elsewhere warning is delayed by this time; 10 ms keeps the tests short.
    timing.warningDelayMs = 10;
    // The page is sized but not shown. Most tests work on it hidden, and the warning test depends
    // on that.
    auto page = std::make_unique<Dongle6160SettingView>(withDongle ? m_bed->Dongle() : nullptr, m_tracker, nullptr,
                                                        nullptr, timing);
    page->resize(520, 600);
    return page;
}

bool Dongle6160PageTest::LinkFirst(Dongle6160SettingView& page)
{
    // A headset that does not link fails at once. Otherwise the rows are polled with the event
    // loop running, for up to kWaitMs, because the page learns of the link through events.
    if (!m_bed->Connect())
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!Rows(page).contains(QStringLiteral("Parleo E33 ") + kFirst) && clock.elapsed() < kWaitMs)
        QTest::qWait(10);
    return Rows(page).contains(QStringLiteral("Parleo E33 ") + kFirst);
}

void Dongle6160PageTest::Relink(const std::string& name, const std::vector<uint8_t>& mac)
{
    hxemu::Dongle6160BtDevice bt;
    bt.name = name;
    bt.mac = mac;
    // The service UUID is looked up by name, so the name passed in has to be one that the name
    // table knows.
    bt.sppUuid = GetSppUuidByName(name);
    m_bed->Rig().Emulator().DisconnectDevice(true);
    m_bed->Rig().Emulator().ConnectDevice(bt, &m_bed->Peer(), true);
}

void Dongle6160PageTest::historyFollowsTheLinks()
{
    auto page = MakePage();
    QCOMPARE(Rows(*page), QStringList());
    QVERIFY(LinkFirst(*page));
    // A new headset: appended, written, listed first and marked.
    QList<Record> kept = Kept(*page);
    QCOMPARE(kept.size(), 1);
    // The page stamps the record with the current time, which the test cannot foresee. It checks
    // the format here and then builds the expected file from the page's own value.
    QVERIFY(QDateTime::fromString(kept[0].time, "yyyy-MM-dd hh:mm:ss").isValid());
    QCOMPARE(HistoryBytes(), FileOf({{"Parleo E33", kFirst, kept[0].time}}));
    QCOMPARE(Marked(*page), 0);

    QVERIFY(m_bed->ConnectAnother());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(*page).size(), 2, kWaitMs);
    kept = Kept(*page);
    // The list shows the newest link on top, while the file compared below appends it at the end.
    QCOMPARE(Rows(*page), (QStringList{"Parleo E77 " + kOther, "Parleo E33 " + kFirst}));
    QCOMPARE(Marked(*page), 0);
    QCOMPARE(HistoryBytes(), FileOf({{"Parleo E33", kFirst, kept[0].time}, {"Parleo E77", kOther, kept[1].time}}));

    // The first headset again, under another name: back on top with a new time, its stored
    // name kept; the file follows the list.
    QTest::qWait(1100);
    // Record times count whole seconds, so the wait of 1.1 seconds above is what makes the new
    // stamp differ from this one.
    const QString before = kept[0].time;
    Relink("Parleo E22", {0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
    // The dongle now reports "Parleo E22", but the address is known, so the row to wait for still
    // carries the stored name.
    QTRY_COMPARE_WITH_TIMEOUT(Rows(*page).value(0), "Parleo E33 " + kFirst, kWaitMs);
    kept = Kept(*page);
    QCOMPARE(kept.size(), 2);
    // With year first and fixed widths, these time strings sort as text in the order of time, so a
    // plain comparison will do. The record has moved from index 0 to 1.
    QVERIFY(kept[1].time > before);
    QCOMPARE(Marked(*page), 0);
    QCOMPARE(HistoryBytes(), FileOf({{"Parleo E77", kOther, kept[0].time}, {"Parleo E33", kFirst, kept[1].time}}));

    // No link: the list stays, no row marked, nothing written; the box still shows the latest
    // headset, not a blank.
    const QByteArray file = HistoryBytes();
    // The bytes are taken before the link is dropped. The mark going away is the sign that the
    // page has dealt with the loss, and only then is the file compared.
    m_bed->Rig().Emulator().DisconnectDevice(true);
    QTRY_COMPARE_WITH_TIMEOUT(Marked(*page), -1, kWaitMs);
    QCOMPARE(Rows(*page).size(), 2);
    QCOMPARE(page->HistoryRow()->DropDown()->currentIndex(), 0);
    QCOMPARE(HistoryBytes(), file);
}

void Dongle6160PageTest::aLinkWithoutNameOrAddressChangesNothing()
{
    // One known record makes the check meaningful: a page that wrote too much or lost its list
    // would differ from it.
    WriteHistory(FileOf({{"Parleo E77", kOther, "2026-01-02 03:04:05"}}));
    const QByteArray file = HistoryBytes();
    auto page = MakePage();
    QCOMPARE(Rows(*page), QStringList{"Parleo E77 " + kOther});
    // All six address bytes FF: the dongle reports no address for its link.
    hxemu::Dongle6160BtDevice bt;
    bt.name = "Parleo E33";
    bt.mac = std::vector<uint8_t>(6, 0xFF);
    bt.sppUuid = GetSppUuidByName(bt.name);
    m_bed->Rig().Emulator().ConnectDevice(bt, &m_bed->Peer(), false);
    // The link is in place at the emulator before the dongle object opens, so it is found on
    // opening instead of being reported as a change.
    QVERIFY(m_bed->Dongle()->Open());
    // A headset object must exist first. Otherwise an unchanged history would prove nothing, as no
    // link would have reached the page.
    QTRY_VERIFY_WITH_TIMEOUT(m_bed->Dongle()->ConnectDevice() != nullptr, kWaitMs);
    // The page asks once more and must still change nothing.
    page->OnBtDeviceConnectChanged();
    // Two 0x555A requests at the emulator show that asking has happened again; the short wait
    // after it lets a late answer get to the page before the rows are judged.
    QTRY_VERIFY_WITH_TIMEOUT(m_bed->Rig().Emulator().ReceivedWithId(0x555A).size() >= 2, kWaitMs);
    QTest::qWait(50);
    QCOMPARE(Rows(*page), QStringList{"Parleo E77 " + kOther});
    QCOMPARE(Marked(*page), -1);
    QCOMPARE(HistoryBytes(), file);
}

void Dongle6160PageTest::theHistoryFileIsReadAsItStands_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");
    // A default-constructed array is null and means that no file is written. The row "empty" uses
    // QByteArray(""), which is not null, so there a file of zero bytes is created.
    QTest::newRow("missing") << QByteArray() << QStringList();
    QTest::newRow("not JSON") << QByteArray("{\"ConRecords\":[{\"deviceName\"") << QStringList();
    QTest::newRow("empty") << QByteArray("") << QStringList();
    QTest::newRow("records not a list") << QByteArray("{\"ConRecords\":{\"deviceName\":\"A\"}}") << QStringList();
    // The file keeps the latest record last and the list shows it first, so the expected rows are
    // the reverse of the records.
    QTest::newRow("two records, latest first")
        << FileOf({{"Old", kOther, "2025-01-01 00:00:00"}, {"New", kFirst, "2026-01-01 00:00:00"}})
        << QStringList{"New " + kFirst, "Old " + kOther};
    // The name is missing and read as empty. Rows() joins name and address with a space, which
    // leaves the leading space in the expected text.
    QTest::newRow("missing keys read as empty")
        << QByteArray("{\"ConRecords\":[{\"macAddr\":\"66:55:44:33:22:11\"}]}") << QStringList{" " + kOther};
}

void Dongle6160PageTest::theHistoryFileIsReadAsItStands()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    // isNull() and not isEmpty(), as only this tells the missing file from the empty one.
    if (!file.isNull())
        WriteHistory(file);
    // With no dongle there is no link to add a record or a mark, so what is shown comes from the
    // file alone.
    auto page = MakePage(false);
    QCOMPARE(Rows(*page), rows);
    QCOMPARE(Marked(*page), -1);
    // Reading never rewrites the file.
    QCOMPARE(HistoryBytes(), file);
}

void Dongle6160PageTest::pairingFromTheHistory_data()
{
    // The column addressSent tells whether a 0x5554 report reaches the emulator, restarts how
    // often the dongle reboots, and message the text of a second box, empty when none is expected.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("addressSent");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<QString>("message");
    QTest::newRow("OK") << "OK" << "" << true << 1 << "";
    QTest::newRow("Cancel") << "Cancel" << "" << false << 0 << "";
    // The address goes out but gets no answer, so pairing stops before the restart.
    QTest::newRow("address refused") << "OK" << "silent" << true << 0 << kSetupFailed;
    // Here the address is accepted and the restart is what fails, hence the other message: the
    // dongle itself is at fault.
    QTest::newRow("restart refused") << "OK" << "restart" << true << 0 << kCrashed;
    // Nothing can be sent to a dongle that is gone, so addressSent is false although the user
    // agreed.
    QTest::newRow("dongle unplugged") << "OK" << "unplug" << false << 0 << kCrashed;
}

void Dongle6160PageTest::pairingFromTheHistory()
{
    QFETCH(QString, answer);
    QFETCH(QString, fault);
    QFETCH(bool, addressSent);
    QFETCH(int, restarts);
    QFETCH(QString, message);
    WriteHistory(FileOf({{"Parleo E77", kOther, "2026-01-02 03:04:05"}}));
    auto page = MakePage();
    QVERIFY(LinkFirst(*page));
    // The new link takes row 0 and pushes the stored headset to row 1, which is the row picked
    // below.
    QCOMPARE(Rows(*page), (QStringList{"Parleo E33 " + kFirst, "Parleo E77 " + kOther}));
    const QByteArray file = HistoryBytes();
    auto& dongle = m_bed->Rig().Emulator();
    // Faults are set after LinkFirst(), because the first link needs a dongle that answers.
    // Silence is limited to report 0x5554, so the other requests still work.
    if (fault == "silent")
        dongle.SetSilent(0x5554);
    if (fault == "restart")
        dongle.SetRefuseRestart(true);
    if (fault == "unplug")
        m_bed->Unplug();
    // Reboots are counted from here and the tracker is emptied, so what linking caused does not
    // enter the checks.
    const int rebootsBefore = dongle.RebootCount();
    m_tracker->Clear();

    // Must exist before the click, as the confirmation box may hold up the code that opened it.
    // The answers are meant for the confirmation and for a failure message after it.
    MessageBoxAnswerer answerer({answer, "msgBoxOkBtn"});
    // The user picks the older headset and presses Connect.
    page->HistoryRow()->DropDown()->setCurrentIndex(1);
    QTest::mouseClick(page->HistoryRow()->ConnectButton(), Qt::LeftButton);
    const int boxes = (answer == "OK" ? 1 : 1) + (message.isEmpty() ? 0 : 1);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), boxes, kWaitMs);
    QCOMPARE(answerer.Texts().value(0),
             QStringLiteral("Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. "
                            "Are you sure you want to continue?"));
    if (!message.isEmpty())
        QCOMPARE(answerer.Texts().value(1), message);
    // After a successful pairing the dongle restarts and links to the chosen headset, which moves
    // that record to the top. Cancel and the failures leave the order alone.
    if (answer == "OK" && message.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(Rows(*page).value(0), "Parleo E77 " + kOther, kWaitMs);
    // The row is locked while pairing runs. Once it is enabled again the attempt is over, and the
    // reports and counts below are final.
    QTRY_VERIFY_WITH_TIMEOUT(page->HistoryRow()->isEnabled(), kWaitMs);

    const auto sent = dongle.ReceivedWithId(0x5554);
    QCOMPARE(!sent.empty(), addressSent);
    if (addressSent) // sent with its bytes reversed
        QCOMPARE(PayloadOf(sent.front(), 6), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));
    QCOMPARE(dongle.RebootCount() - rebootsBefore, restarts);
    // The click is recorded once in each case, even when the user cancels. Success is recorded
    // only with a restart, so its count equals restarts, 0 or 1.
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_CLICK), (QList<Tracked>{{1000, 0, ""}}));
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_SUCCESS).size(), restarts);
    // Without a restart the file keeps the bytes it had after the first link. With one, the paired
    // record is the latest and so the last one stored.
    if (restarts == 0)
        QCOMPARE(HistoryBytes(), file);
    else
        QCOMPARE(Kept(*page).last().mac, kOther);
}

void Dongle6160PageTest::aHistoryAddressOfOtherThanSixBytesIsNeverWritten()
{
    WriteHistory(FileOf({{"Broken", "66:55:44:33:22", "2026-01-02 03:04:05"}}));
    const QByteArray file = HistoryBytes();
    auto page = MakePage();
    QVERIFY(LinkFirst(*page));
    // The link itself adds a record, so the file to compare with is read after it. The last check
    // of this test confirms that the two versions differ.
    const QByteArray linked = HistoryBytes();
    MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    // The slot is called directly with an address of five bytes. The failure box is the sole text
    // expected, so the attempt is turned down before the user is asked to confirm.
    page->onHisDeviceConnectClicked(1, "66:55:44:33:22", "Broken");
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts(), QStringList{kSetupFailed}, kWaitMs);
    // Leaves time for a write that should not come, before its absence is checked.
    QTest::qWait(100);
    QVERIFY(m_bed->Rig().Emulator().ReceivedWithId(0x5554).empty());
    QCOMPARE(m_bed->Rig().Emulator().RebootCount(), 0);
    QCOMPARE(HistoryBytes(), linked);
    QVERIFY(file != linked);
}

void Dongle6160PageTest::pairingBySerialNumber_data()
{
    // An empty rule means the cloud's own route answers for a registered serial number; otherwise
    // the rule scripts the reply. An empty address means that the lookup must fail, with tip as
    // the text under the input.
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QList<int>>("address");
    const QString path = QStringLiteral("/v1/device/get_device_mac");
    auto reply = [&path](QJsonObject json) { return QJsonObject{{"path", path}, {"json", json}}; };
    QTest::newRow("no network") << QJsonObject{{"path", path}, {"drop", "no_reply"}} << "Network errors" << QList<int>();
    QTest::newRow("expired sign-in") << reply({{"res_code", 1005}, {"message", "token expired"}})
                                     << "Something went wrong, please try again." << QList<int>();
    QTest::newRow("unknown serial") << reply({{"res_code", 1}, {"is_existed", false}, {"device_mac", ""}})
                                    << "This serial number does not exist. Please try again." << QList<int>();
    // The rows with 11, 12 and 13 characters mark the edge: exactly 12 are accepted, two hex
    // digits to a byte, so "A1B2C3D4E5F6" gives A1 B2 C3 D4 E5 F6.
    QTest::newRow("11 characters") << reply({{"res_code", 1}, {"is_existed", true}, {"device_mac", "A1B2C3D4E5F"}})
                                   << kUnavailable << QList<int>();
    QTest::newRow("12 characters") << reply({{"res_code", 1}, {"is_existed", true}, {"device_mac", "A1B2C3D4E5F6"}})
                                   << "" << QList<int>{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
    QTest::newRow("13 characters") << reply({{"res_code", 1}, {"is_existed", true}, {"device_mac", "A1B2C3D4E5F61"}})
                                   << kUnavailable << QList<int>();
    // The length of 12 is right here, but the fourth pair "ZZ" is no number, so the digits are
    // checked as well as the length.
    QTest::newRow("a pair that is not hex")
        << reply({{"res_code", 1}, {"is_existed", true}, {"device_mac", "A1B2C3ZZE5F6"}}) << kUnavailable << QList<int>();
    // The serial number is registered with the lower-case address "0a0b0c0d0e0f", so this row also
    // covers small hex letters.
    QTest::newRow("known to the route") << QJsonObject() << "" << QList<int>{0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
}

void Dongle6160PageTest::pairingBySerialNumber()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, tip);
    QFETCH(QList<int>, address);
    const QString serial = QStringLiteral("E33A0000000000AB");
    if (rule.isEmpty())
        m_cloud->Control(QJsonObject{{"op", "device.serial"}, {"device_sn", serial}, {"device_mac", "0a0b0c0d0e0f"}});
    else
        QVERIFY(m_cloud->Script(rule));
    QVERIFY(m_bed->Dongle()->Open());
    auto page = MakePage();
    MessageBoxAnswerer answerer({"OK", "msgBoxOkBtn"});
    const int rebootsBefore = m_bed->Rig().Emulator().RebootCount();
    page->SerialInput()->SerialField()->setText(serial);
    QTest::mouseClick(page->SerialInput()->ConnectButton(), Qt::LeftButton);
    // The click is handled at once, so the input is already in its waiting state here. It returns
    // to 0 when the check has ended, whatever the result.
    QCOMPARE(page->SerialInput()->ConnectState(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(page->SerialInput()->ConnectState(), 0, 30000);
    QCOMPARE(page->SerialInput()->ErrorLabel()->Text(), tip);

    const auto requests = m_cloud->RequestsUnder("/v1/device/get_device_mac");
    QVERIFY(!requests.isEmpty());
    // Only the first request is compared, so a repeated request after a missing reply does not
    // matter.
    QCOMPARE(requests.first().JsonBody(), (QJsonObject{{"product_code", ""}, {"device_sn", serial}}));
    auto& dongle = m_bed->Rig().Emulator();
    // A failed lookup ends with the tip: the user is not asked to confirm, and no address goes to
    // the dongle.
    if (address.isEmpty()) {
        QCOMPARE(answerer.Texts(), QStringList());
        QVERIFY(dongle.ReceivedWithId(0x5554).empty());
        return;
    }
    // The input may be ready again before the dongle has restarted, so the reboot is awaited on
    // its own.
    QTRY_COMPARE_WITH_TIMEOUT(dongle.RebootCount(), rebootsBefore + 1, kWaitMs);
    QCOMPARE(answerer.Texts().size(), 1);
    std::vector<uint8_t> expected;
    for (int byte : address)
        expected.push_back(static_cast<uint8_t>(byte));
    // The address held by the emulator is compared in the order in which the digits are written,
    // not in the reversed order of the raw report.
    QCOMPARE(dongle.PartMacAddress(), expected);
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_SUCCESS), (QList<Tracked>{{1001, 1, ""}}));
}

// In these rows the serial number is found and the dongle then fails. The messages match those of
// pairing from the history.
void Dongle6160PageTest::aRefusalAfterTheSerialCheckShowsTheWarning_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("addressSent");
    QTest::addColumn<QString>("message");
    QTest::newRow("address refused") << "silent" << true << kSetupFailed;
    QTest::newRow("restart refused") << "restart" << true << kCrashed;
    QTest::newRow("dongle unplugged") << "unplug" << false << kCrashed;
}

void Dongle6160PageTest::aRefusalAfterTheSerialCheckShowsTheWarning()
{
    QFETCH(QString, fault);
    QFETCH(bool, addressSent);
    QFETCH(QString, message);
    const QString serial = QStringLiteral("E33A0000000000AB");
    m_cloud->Control(QJsonObject{{"op", "device.serial"}, {"device_sn", serial}, {"device_mac", "0a0b0c0d0e0f"}});
    QVERIFY(m_bed->Dongle()->Open());
    auto page = MakePage();
    auto& dongle = m_bed->Rig().Emulator();
    // The faults can be set before the check starts, because the lookup goes to the cloud and does
    // not need the dongle.
    if (fault == "silent")
        dongle.SetSilent(0x5554);
    if (fault == "restart")
        dongle.SetRefuseRestart(true);
    if (fault == "unplug")
        m_bed->Unplug();
    const int rebootsBefore = dongle.RebootCount();
    MessageBoxAnswerer answerer({"OK", "msgBoxOkBtn"});
    page->onSNInputBoxClicked(serial);
    // Two boxes come in each row, even with the dongle unplugged: first the confirmation, then the
    // failure.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 2, 30000);
    QCOMPARE(answerer.Texts().value(1), message);
    QTRY_COMPARE_WITH_TIMEOUT(page->SerialInput()->ConnectState(), 0, kWaitMs);
    // The serial number was right, so no tip appears under the input; the box alone reports the
    // failure.
    QCOMPARE(page->SerialInput()->ErrorLabel()->Text(), QString());
    QCOMPARE(!dongle.ReceivedWithId(0x5554).empty(), addressSent);
    QCOMPARE(dongle.RebootCount(), rebootsBefore);
    // No headset was linked and pairing failed, so the file removed by init() has not been created
    // again.
    QCOMPARE(HistoryBytes(), QByteArray());
}

void Dongle6160PageTest::oneSerialCheckAtATime()
{
    // The reply is held back for 1.5 seconds, so the second call below arrives while the first
    // check is still under way.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/device/get_device_mac"},
                                        {"delay_ms", 1500},
                                        {"json", QJsonObject{{"res_code", 1}, {"is_existed", false}}}}));
    auto page = MakePage();
    page->onSNInputBoxClicked("E33A0000000000AB");
    QVERIFY(page->IsCheckingSerial());
    page->onSNInputBoxClicked("E33A0000000000AC");
    QTRY_COMPARE_WITH_TIMEOUT(page->SerialInput()->ConnectState(), 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!page->IsCheckingSerial(), kWaitMs);
    // One request with the serial number ending in AB shows that the second one, ending in AC, was
    // dropped and not queued. It is not tracked as a click either.
    const auto requests = m_cloud->RequestsUnder("/v1/device/get_device_mac");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().JsonBody().value("device_sn").toString(), QString("E33A0000000000AB"));
    QCOMPARE(m_tracker->EventsOf(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_CLICK).size(), 1);
    // An empty serial number asks nothing.
    page->onSNInputBoxClicked(QString());
    QCOMPARE(page->SerialInput()->ConnectState(), 0);
    QVERIFY(!page->IsCheckingSerial());
}

void Dongle6160PageTest::theConnectedElsewhereWarningWaitsForThePage()
{
    auto page = MakePage();
    // The refusal is set before the link comes up, so the dongle's first attempt to reach the
    // headset already fails.
    m_bed->Rig().Emulator().SetRefuseSpp(true);
    hxemu::Dongle6160BtDevice bt;
    bt.name = "Parleo E33";
    bt.sppUuid = GetSppUuidByName(bt.name);
    // One box is expected but two answers are supplied, so a wrong second warning would be closed
    // and then show up in Texts() instead of blocking the test.
    MessageBoxAnswerer answerer({"OK", "OK"});
    m_bed->Rig().Emulator().ConnectDevice(bt, &m_bed->Peer(), false);
    QVERIFY(m_bed->Dongle()->Open());
    // Reported while the page is hidden: nothing yet.
    QTRY_VERIFY_WITH_TIMEOUT(m_bed->Rig().Emulator().ReceivedWithId(0x5563).size() >= 3, 30000);
    QTest::qWait(200);
    QCOMPARE(answerer.Texts(), QStringList());
    // Showing the page releases the warning that was held back. Hiding and showing it once more
    // must not bring it again.
    page->show();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts(), QStringList{kElsewhere}, kWaitMs);
    // Once only.
    page->hide();
    page->show();
    QTest::qWait(200);
    QCOMPARE(answerer.Texts(), QStringList{kElsewhere});
}

void Dongle6160PageTest::thePageShowsTheDongleAndKeepsTheUserDuringAnUpdate()
{
    QVERIFY(m_bed->Dongle()->Open());
    auto view = std::make_shared<Dongle6160View>(m_bed->Dongle());
    QCOMPARE(view->GetDeviceImagePath(), QString(":/Images/Images/Common/DeviceImage/Dongle6160/DeviceSelectImage@3x.png"));
    QVERIFY(!view->GetDeviceImage().isNull());
    QVERIFY(!view->GetDeviceMiniImage().isNull());
    QVERIFY(view->Content() && view->Settings() && view->Firmware());
    SimpleFirmwareInfoView* firmware = view->Firmware();
    QVERIFY(firmware->isHidden());
    // The identity is read off the GUI thread; the dongle shows no MAC address.
    auto* serial = firmware->findChild<HXCopyLabel*>("SNCopyLabel");
    auto* mac = firmware->findChild<HXCopyLabel*>("MacCopyLabel");
    QVERIFY(serial && mac);
    // The serial number arrives later, so it is awaited. The MAC field is compared only after
    // that, when its being empty says something.
    QTRY_VERIFY_WITH_TIMEOUT(!serial->Text().isEmpty(), kWaitMs);
    QCOMPARE(serial->Text(), QString(hxemu::Dongle6160Rig::kSerialNumber));
    QCOMPARE(mac->Text(), QString());
    QVERIFY(view->CanLeave());

    // A download that takes its time: the page cannot be left meanwhile.
    QByteArray image(63 * 4, 'x');
    m_cloud->Control(QJsonObject{{"op", "storage.put"}, {"path", "/fw/A6160_9.0.0.bin"},
                                 {"body_b64", QString::fromLatin1(image.toBase64())}});
    // The scripted reply delays the download by 1.5 seconds, which gives the test time to see the
    // page busy and CanLeave() false.
    QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"path", "/fw/A6160_9.0.0.bin"}, {"delay_ms", 1500},
                                        {"body_b64", QString::fromLatin1(image.toBase64())}}));
    // Size and MD5 fit the stored image, so this update runs to its end and the page is released
    // by success.
    firmware->SetNewVersionInfo("9.0.0", QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()),
                                "Fixes.", m_cloud->Url("storage", "/fw/A6160_9.0.0.bin"), image.size(), false);
    m_bed->Rig().Emulator().SetExpectedImage(std::vector<uint8_t>(image.begin(), image.end()));
    firmwaretest::ModalAnswerer answerer;
    QTest::mouseClick(firmware->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(firmware->IsUpgrading(), kWaitMs);
    QVERIFY(!view->CanLeave());
    QTRY_VERIFY_WITH_TIMEOUT(!firmware->IsUpgrading(), 60000);
    // The upgrade flag may fall before the background task has returned, so the task is joined
    // before the final state is read.
    firmware->WaitForInstallTask();
    QCOMPARE(firmware->UpdateState(), 0);
    QVERIFY(view->CanLeave());
    // Without a firmware page the page may be left.
    delete firmware;
    // The view has to notice that its firmware page was destroyed from outside. A pointer kept to
    // it would be dangling here, and the local one must not be used any more.
    QVERIFY(view->CanLeave());
}

HX_QTEST_MAIN(Dongle6160PageTest)
#include "Dongle6160PageTest.moc"
