/*
 * Follows usage events from their catalogue entry to the post at the event host. The first tests
 * check the lookup of names, the text form of values and the JSON record without looking at the
 * network; the others track events and read what the fake service in m_cloud recorded and what the
 * program logged. Posting is asynchronous, so these tests wait for requests or poll the log before
 * they compare. The user, the current device and the poster EventPostThread are process-wide, so
 * init() clears the user and device fields before each test.
 */
#include "WebApi/AppWebApi.h"
#include "WebApi/EventPostThread.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include "Common/CUtility.h"
#include "Common/MachineCodeReader.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <thread>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

Q_DECLARE_METATYPE(QVariant)

namespace {

// The ids of a module run from firstId to lastId without gaps, both included; a module with a
// single event has the two equal. Gaps may lie between modules, as between 1001 and 1104.
struct ModuleRange {
    const char* module;
    int firstId;
    const char* firstName;
    int lastId;
    const char* lastName;
};

// The first and last event of every module, in catalogue order.
const ModuleRange kModules[] = {
    {"CONNECT", 100, "CONNECT_SUCCESS", 110, "CONNECT_DEVICE_SWITCH"},
    {"OTA", 200, "OTA_START", 209, "OTA_INSTALL_TIME"},
    {"DEVICE_USE_INFO", 300, "DEVICE_USE_TIME", 303, "DEVICE_START_USE"},
    {"USER_USE_INFO", 400, "USER_USE_RESOLUTION", 401, "USER_USE_LAUNCH"},
    {"INVITE_COMMENT", 500, "INVITE_COMMENT_SHOW", 506, "INVITE_COMMENT_SCORE"},
    {"HOMEPAGE_EARPHONE", 600, "HOMEPAGE_EARPHONE_EQ_CLICK", 603, "HOMEPAGE_EARPHONE_DONGLE_CLICK"},
    {"EARPHONE_EQ", 700, "EARPHONE_EQ_MODE_SWITH", 701, "EARPHONE_EQ_CLICK"},
    {"EARPHONE_ANC", 800, "EARPHONE_ANC_AMBIENT_CLICK", 802, "EARPHONE_ANC_TRANS_MODE"},
    {"EARPHONE_SETTING", 900, "EARPHONE_SETTING_AUTO_PLAY_SWITCH", 914, "EARPHONE_SETTING_OTA_CLICK"},
    {"EARPHONE_DONGLE", 1000, "EARPHONE_DONGLE_MAC_WRITE_CLICK", 1001, "EARPHONE_DONGLE_MAC_WRITE_SUCCESS"},
    {"TRANSLITER", 1104, "TRANSLITER_LEGAL_CHECK", 1109, "TRANSLITER_VOICE_CLICK"},
    {"RECORDING", 1200, "RECORDING_QUESTION_CLICK", 1212, "RECORDING_FINISH_CLICK"},
    {"CAM_TAB", 1300, "CAM_TAB_DEVICE", 1304, "CAM_TAB_SOLUTION"},
    {"CAM_DEVICE", 1400, "CAM_DEVICE_RESOLUTION_CONFIG", 1409, "CAM_DEVICE_SWITCH_CLCK"},
    {"CAM_IMG", 1500, "CAM_IMG_LIGHT_CONFIG", 1506, "CAM_IMG_GESTURE_SWITCH"},
    {"CAM_LIGHT", 1600, "CAM_LIGHT_SWITCH", 1607, "CAM_LIGHT_RESET_CLICK"},
    {"CAM_SOUND", 1700, "CAM_SOUND_DIRE_CONFIG", 1701, "CAM_SOUND_PICK_HELP_CLICK"},
    {"APP_HELP", 1800, "APP_HELP_CLICK", 1810, "APP_HELP_CALL_UP_LOG_CLICK"},
    {"APP_SETTING", 1900, "APP_SETTING_CLICK", 1908, "APP_SETTING_LAUNGUAGE_CLICK"},
    {"SOLUTION", 2000, "APP_SOLUTION_WORKSPACE_CLICK", 2006, "APP_SOLUTION_WORKSPACE_ADD_CART_CLICK"},
    {"DISTRIBUTION_NETWORK", 2100, "DEVICE_NETWORK_CLICK", 2101, "DEVICE_NETWORK_SUCCESS"},
    {"WIRELESS_ANC", 2200, "APP_AMBIENT_ANC_CLICK", 2200, "APP_AMBIENT_ANC_CLICK"},
    {"WIRELESS_SOUND", 2210, "APP_SOUND_CHANNEL_CLICK", 2210, "APP_SOUND_CHANNEL_CLICK"},
    {"WIRELESS_SETTING", 2220, "APP_SETTING_SECURITY_TRACK_SWITCH", 2222, "APP_SETTING_SLIENCE_SWITCH"},
    {"WIRELESS_TONE_UP", 2230, "APP_TONE_UP_VALUE", 2230, "APP_TONE_UP_VALUE"},
    {"COMMON", 2300, "COMMON_APP_ENTER_BACKEND", 2303, "COMMON_CLIENT_TIME_MONITOR"},
    {"VIDEO_MODULE", 2400, "APP_VIDEO_OUTPUT_CLICK", 2406, "APP_VIDEO_MODULE_ANTI_FLICKER_QUESTION_CLICK"},
    {"IMAGE_MODULE", 2500, "APP_IMAGE_MODULE_AREA_METERING_CLICK", 2519, "APP_IMAGE_MODULE_HDR_ON_INFO"},
    {"AUDIO_MODULE", 2600, "APP_AUDIO_MODULE_SOUND_MODE_CLICK", 2601, "APP_AUDIO_MODULE_SOUND_MODE_QUESTION_CLICK"},
    {"MINI_MODULE", 2700, "APP_MINI_MODULE_TAB_CLICK", 2707, "APP_MINI_MODULE_BREAK_LINK_MONITOR"},
    {"OTA_MODULE", 2800, "APP_OTA_MODULE_FIRMWARE_CLICK", 2800, "APP_OTA_MODULE_FIRMWARE_CLICK"},
    {"USER_MANUAL", 2850, "APP_USER_MANUAL_ENTER_CLICK", 2851, "APP_USER_MANUAL_SUCCESS_CLICK"},
};

const char* const kPath = "/push_log_hdfs";

// The posted event objects whose name is one of the given.
QList<QJsonObject> PostedEvents(const QList<RecordedRequest>& requests, const QStringList& names)
{
    QList<QJsonObject> events;
    for (const RecordedRequest& request : requests) {
        // A post carries one event, so the first array element is enough. A body without events
        // gives an empty object, whose empty name is not among those asked for and is skipped.
        const QJsonObject event = request.JsonBody().value("events").toArray().at(0).toObject();
        if (names.contains(event.value("name").toString()))
            events.append(event);
    }
    return events;
}

} // namespace

class UsageEventTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void theCatalogueNamesEveryModulesFirstAndLastEvent();
    void idsOutsideTheCatalogueHaveNoName_data();
    void idsOutsideTheCatalogueHaveNoName();
    void valueTexts_data();
    void valueTexts();
    void theRecordOfAnEvent();
    void aDeviceTrackerSendsItsOwnFieldsTheGlobalOneTheCurrentDevices();
    void eventsFromEveryKindOfThreadReachTheEventHost();
    void aFailedPostLeavesOnlyItsLogLines();
    void theLogTellsOfTheReplyNotTheWholeOfIt();
    // Quits the application's event loop: keep it last.
    void quitCancelsThePostsInFlight();

private:
    std::unique_ptr<FakeCloud> m_cloud;
};

void UsageEventTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // Set once and not touched by init(): theRecordOfAnEvent() expects it as the country.
    CUtility::setRegionAbbr("DE");
}

// The user id, model code and serial number end up in the event records, so the values of one test
// would otherwise show in the posts of the next.
void UsageEventTest::init()
{
    QVERIFY(m_cloud->Clear());
    AppWebApi::GetInstance()->SetUserToken(QString());
    AppWebApi::GetInstance()->SetUserId(QString());
    CUtility::setCurrentModelCode(QString());
    CUtility::GetInstance()->setDeviceSn(QString());
}

void UsageEventTest::theCatalogueNamesEveryModulesFirstAndLastEvent()
{
    int events = 0;
    for (const ModuleRange& range : kModules) {
        QString module;
        QCOMPARE(HXEventTrackCommon::GetEventName(range.firstId, module), QString(range.firstName));
        QCOMPARE(module, QString(range.module));
        // Emptied so that the second lookup has to fill it in itself.
        module.clear();
        QCOMPARE(HXEventTrackCommon::GetEventName(range.lastId, module), QString(range.lastName));
        QCOMPARE(module, QString(range.module));
        // Walks the ids in between as well, so an event removed from the middle of a module is
        // noticed. The total of 190 below is the sum of the range sizes in kModules, 11 for
        // CONNECT, 10 for OTA and so on, and changes with that table.
        for (int id = range.firstId; id <= range.lastId; ++id) {
            QVERIFY(!HXEventTrackCommon::GetEventName(id, module).isEmpty());
            QCOMPARE(module, QString(range.module));
            ++events;
        }
    }
    QCOMPARE(events, 190);
    QCOMPARE(int(HXEventTrackType::CAM_DEVICE_FULLSCREEN_CLICK), 1406);
    QCOMPARE(int(HXEventTrackType::APP_VIDEO_OUTPUT_CLICK), 2400);
}

// Many of these ids sit right beside a range of kModules: 99 and 111 around CONNECT with 100 to
// 110, 1103 and 1110 around TRANSLITER with 1104 to 1109, 2849 and 2852 around USER_MANUAL.
void UsageEventTest::idsOutsideTheCatalogueHaveNoName_data()
{
    QTest::addColumn<int>("id");
    for (int id : {-1, 0, 99, 111, 1002, 1100, 1103, 1110, 2201, 2211, 2223, 2231, 2801, 2849, 2852, 100000})
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

void UsageEventTest::idsOutsideTheCatalogueHaveNoName()
{
    QFETCH(int, id);
    // Starts with a leftover text to show that a failed lookup empties the module and does not
    // leave it as it was.
    QString module = "stale";
    QCOMPARE(HXEventTrackCommon::GetEventName(id, module), QString());
    QCOMPARE(module, QString());
}

// A map or hash becomes indented JSON with the line breaks taken out, so the four spaces of
// indentation remain in front of the members. Keys come out sorted: R, G, B goes in and B, G, R
// comes out. No value and an empty map both give empty text, not a pair of braces.
void UsageEventTest::valueTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QVariant() << "";
    QTest::newRow("text") << QVariant("lossless") << "lossless";
    QTest::newRow("number") << QVariant(1800) << "1800";
    QTest::newRow("flag") << QVariant(true) << "true";
    QTest::newRow("a map of three")
        << QVariant(QVariantMap{{"R", 1}, {"G", 2}, {"B", 3}}) << R"({    "B": 3,    "G": 2,    "R": 1})";
    QTest::newRow("a map of one, not lost") << QVariant(QVariantMap{{"R", 1}}) << R"({    "R": 1})";
    QTest::newRow("a map of texts")
        << QVariant(QVariantMap{{"width", "1920"}, {"height", "1080"}})
        << R"({    "height": "1080",    "width": "1920"})";
    QTest::newRow("a hash") << QVariant(QVariantHash{{"a", "x"}, {"b", 2}}) << R"({    "a": "x",    "b": 2})";
    QTest::newRow("an empty map") << QVariant(QVariantMap()) << "";
}

void UsageEventTest::valueTexts()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(HXEventTrackCommon::ValueText(value), text);
}

void UsageEventTest::theRecordOfAnEvent()
{
    AppWebApi::GetInstance()->SetUserId("u-7");
    HXEventTrackCommon tracker(true);
    // The record stores the time as text in whole seconds. One reading before the build and one
    // after it give the range it must lie in.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QJsonObject record =
        tracker.BuildEventRecord("VIDEO_MODULE", "APP_VIDEO_OUTPUT_CLICK", 0, "lossless");
    // The exact key list is compared, so a field that is added, dropped or renamed fails here.
    // keys() returns them sorted.
    QCOMPARE(record.keys(), (QStringList{"country", "events", "phone_brand", "phone_model", "phone_name",
                                         "sys_type", "sys_version", "user_agent", "user_id", "uuid"}));
    QCOMPARE(record.value("country").toString(), QString("DE"));
    QCOMPARE(record.value("sys_type").toString(), QSysInfo::productType());
    QCOMPARE(record.value("sys_version").toString(), QSysInfo::productVersion());
    QCOMPARE(record.value("user_agent").toString(), QString("Helmix-WIN-2.5.9"));
    QCOMPARE(record.value("user_id").toString(), QString("u-7"));
    QCOMPARE(record.value("uuid").toString(), MachineCodeReader::GetMachineCode());
    // Comparing with QJsonValue("") demands a field that is present and empty; toString() would
    // give empty text for a missing one too.
    for (const char* key : {"phone_brand", "phone_model", "phone_name"})
        QCOMPARE(record.value(key), QJsonValue(""));
    const QJsonArray events = record.value("events").toArray();
    QCOMPARE(events.size(), 1);
    const QJsonObject event = events[0].toObject();
    QCOMPARE(event.keys(), (QStringList{"device_id", "mac", "module", "name", "product_code", "sn", "time",
                                        "type", "value_string"}));
    QCOMPARE(event.value("module").toString(), QString("VIDEO_MODULE"));
    QCOMPARE(event.value("name").toString(), QString("APP_VIDEO_OUTPUT_CLICK"));
    QCOMPARE(event.value("type").toString(), QString("0"));
    QCOMPARE(event.value("value_string").toString(), QString("lossless"));
    const qint64 time = event.value("time").toString().toLongLong();
    QVERIFY(time >= before && time <= QDateTime::currentSecsSinceEpoch());

    // The user id is read at each build and not when the tracker is made, since the same tracker
    // now gives an empty one. The type is sent as text and may be negative.
    AppWebApi::GetInstance()->SetUserId(QString());
    QCOMPARE(tracker.BuildEventRecord("", "", 3, "").value("user_id").toString(), QString(""));
    QCOMPARE(tracker.BuildEventRecord("", "", -3, "")["events"].toArray()[0].toObject()["type"].toString(),
             QString("-3"));
}

// A device tracker sends the fields it was created with, and its setters affect later events only:
// the first event must still carry SN-OWN and AA:BB:CC although SetSn() and SetMac() run right
// after it. TrackEvent() instead takes the model code and serial number from CUtility and leaves
// device_id and mac empty.
void UsageEventTest::aDeviceTrackerSendsItsOwnFieldsTheGlobalOneTheCurrentDevices()
{
    CUtility::setCurrentModelCode("A5230");
    CUtility::GetInstance()->setDeviceSn("SN-CURRENT");
    const std::shared_ptr<IEventTrack> device = CreateEventTrack("A6150", "SN-OWN", "DEV-1", "AA:BB:CC");
    device->Track(HXEventTrackType::EARPHONE_EQ_CLICK, 0, QVariant());
    device->SetSn("SN-LATER");
    device->SetMac("DD:EE");
    device->Track(HXEventTrackType::EARPHONE_ANC_MODE, 1, "2");
    TrackEvent(HXEventTrackType::CAM_DEVICE_FULLSCREEN_CLICK, 0);

    const QList<QJsonObject> events = PostedEvents(
        webtest::WaitForRequests(*m_cloud, kPath, 3),
        {"EARPHONE_EQ_CLICK", "EARPHONE_ANC_MODE", "CAM_DEVICE_FULLSCREEN_CLICK"});
    QCOMPARE(events.size(), 3);
    // The posts may arrive in another order than they were tracked, so they are looked up by name.
    QMap<QString, QJsonObject> byName;
    for (const QJsonObject& event : events)
        byName.insert(event.value("name").toString(), event);
    const QJsonObject own = byName.value("EARPHONE_EQ_CLICK");
    QCOMPARE(own.value("product_code").toString(), QString("A6150"));
    QCOMPARE(own.value("sn").toString(), QString("SN-OWN"));
    QCOMPARE(own.value("device_id").toString(), QString("DEV-1"));
    QCOMPARE(own.value("mac").toString(), QString("AA:BB:CC"));
    const QJsonObject later = byName.value("EARPHONE_ANC_MODE");
    QCOMPARE(later.value("sn").toString(), QString("SN-LATER"));
    QCOMPARE(later.value("mac").toString(), QString("DD:EE"));
    QCOMPARE(later.value("type").toString(), QString("1"));
    QCOMPARE(later.value("module").toString(), QString("EARPHONE_ANC"));
    const QJsonObject global = byName.value("CAM_DEVICE_FULLSCREEN_CLICK");
    QCOMPARE(global.value("product_code").toString(), QString("A5230"));
    QCOMPARE(global.value("sn").toString(), QString("SN-CURRENT"));
    QCOMPARE(global.value("device_id").toString(), QString(""));
    QCOMPARE(global.value("mac").toString(), QString(""));
    QCOMPARE(global.value("value_string").toString(), QString(""));
}

// Tracks from the main thread, a pool thread and a plain std::thread that runs no Qt event loop
// and ends right after the call. The posts must still arrive, so sending cannot depend on the
// calling thread living on.
void UsageEventTest::eventsFromEveryKindOfThreadReachTheEventHost()
{
    AppWebApi::GetInstance()->SetUserToken("user-token-never-sent");
    AppWebApi::GetInstance()->SetUserId("u-9");
    hxtest::QtMessageLog log;
    TrackEvent(HXEventTrackType::APP_VIDEO_OUTPUT_CLICK, 0, "lossless");
    QThreadPool::globalInstance()->start([] { TrackEvent(HXEventTrackType::USER_USE_LAUNCH, 1,
                                                         QVariantMap{{"start", 1}, {"mode", "normal"}}); });
    std::thread plain([] { TrackEvent(HXEventTrackType::COMMON_CLIENT_TIME_MONITOR, 2, "3600"); });
    plain.join();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));

    const QStringList names{"APP_VIDEO_OUTPUT_CLICK", "USER_USE_LAUNCH", "COMMON_CLIENT_TIME_MONITOR"};
    const QList<RecordedRequest> sent = webtest::WaitForRequests(*m_cloud, kPath, 3);
    QCOMPARE(PostedEvents(sent, names).size(), 3);
    for (const RecordedRequest& request : sent) {
        QCOMPARE(request.host, QString("event"));
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.target, QString(kPath));
        QCOMPARE(request.Header("TolvarBG"), QString("Helmix"));
        QCOMPARE(request.Header("Content-Type"), QString("application/json"));
        QCOMPARE(request.Header("user-agent"), QString("Helmix-WIN-2.5.9"));
        QVERIFY(webtest::IsSignedToken(request.Header("token"), request.Header("timestamp")));
        const QJsonObject record = request.JsonBody();
        // The body must be the indented JSON form byte for byte, not merely the same data.
        QCOMPARE(request.body, QJsonDocument(record).toJson(QJsonDocument::Indented));
        QCOMPARE(record.value("user_id").toString(), QString("u-9"));
    }
    const QMap<QString, QString> values{{"APP_VIDEO_OUTPUT_CLICK", "lossless"},
                                        {"USER_USE_LAUNCH", R"({    "mode": "normal",    "start": 1})"},
                                        {"COMMON_CLIENT_TIME_MONITOR", "3600"}};
    for (const QJsonObject& event : PostedEvents(sent, names))
        QCOMPARE(event.value("value_string").toString(), values.value(event.value("name").toString()));

    // A request reaches the service before its reply is handled, and the success line depends on
    // the reply. This waits until no post is pending, for about 5 s at most (500 times 10 ms).
    for (int i = 0; i < 500 && EventPostThread::Instance().InFlight() > 0; ++i)
        QTest::qWait(10);
    QVERIFY(log.Contains("[Event Type] \"USER_USE_LAUNCH\""));
    QVERIFY(log.Contains("[Event Oper] 2"));
    QVERIFY(log.Contains("hdfs REQUEST \"" + m_cloud->Url("event", kPath) + "\""));
    QVERIFY(log.Contains("mark event success"));
    QVERIFY(!log.Lines().join('\n').contains("user-token-never-sent"));
}

void UsageEventTest::aFailedPostLeavesOnlyItsLogLines()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPath}, {"status", 503}}));
    hxtest::QtMessageLog log;
    TrackEvent(HXEventTrackType::OTA_FAIL, 1, "timeout");
    QCOMPARE(webtest::WaitForRequests(*m_cloud, kPath).size(), 1);
    for (int i = 0; i < 500 && !log.Contains("mark event fail"); ++i)
        QTest::qWait(10);
    QVERIFY(log.Contains("mark event fail"));
    QVERIFY(!log.Contains("mark event success"));
    // Gives a second attempt time to show up before the count is compared.
    QTest::qWait(100);
    QCOMPARE(m_cloud->RequestsUnder(kPath).size(), 1); // nothing is retried
}

// The scripted reply has a message with a link and 5000 letters, and 7000 characters of data. The
// log line must stay under 400 characters: it keeps the HTTP status, the res_code and the link
// without its query, and leaves out the data. The res_code of 1 does not change the outcome; the
// post still counts as a success.
void UsageEventTest::theLogTellsOfTheReplyNotTheWholeOfIt()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPath}, {"json", QJsonObject{
        {"res_code", 1},
        {"message", "see https://storage.example.com/a.pdf?X-Amz-Signature=secret " + QString(5000, 'm')},
        {"data", QString("padding").repeated(1000)}}}}));
    hxtest::QtMessageLog log;
    TrackEvent(HXEventTrackType::OTA_FAIL, 1, "timeout");
    for (int i = 0; i < 500 && !log.Contains("mark event success"); ++i)
        QTest::qWait(10);
    const QStringList lines = log.Lines().filter("mark event success");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].size() < 400, qPrintable(QString::number(lines[0].size())));
    QVERIFY(lines[0].contains("HTTP 200"));
    QVERIFY(lines[0].contains("res_code 1"));
    QVERIFY(lines[0].contains("https://storage.example.com/a.pdf"));
    QVERIFY(!log.Lines().join('\n').contains("X-Amz-Signature"));
    QVERIFY(!log.Lines().join('\n').contains("padding"));
}

void UsageEventTest::quitCancelsThePostsInFlight()
{
    // Replies are held back for a minute, far longer than the waits in this test, so the posts are
    // still pending when the application quits.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPath}, {"delay_ms", 60000}}));
    hxtest::QtMessageLog log;
    const int descriptorsBefore = QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    // A burst while the service hangs: a few connections carry it, the rest wait in the queue.
    constexpr int kEvents = 300;
    for (int i = 0; i < kEvents; ++i)
        TrackEvent(HXEventTrackType::COMMON_APP_ENTER_BACKEND, 0, i);
    // At least one request must have gone out, so that quitting also meets a post that is waiting
    // for its reply.
    QVERIFY(!webtest::WaitForRequests(*m_cloud, kPath).isEmpty());
    QTest::qWait(200);
    const int descriptorsDuring = QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    QVERIFY2(descriptorsDuring < descriptorsBefore + 40,
             qPrintable(QString("%1 -> %2").arg(descriptorsBefore).arg(descriptorsDuring)));
    // At most 8 requests arrive while 300 are pending: InFlight() counts the queued posts too, not
    // just those already sent.
    QVERIFY(m_cloud->RequestsUnder(kPath).size() <= 8);
    QCOMPARE(EventPostThread::Instance().InFlight(), kEvents);
    // No failure so far, so the 300 failure lines counted below come from quitting.
    QVERIFY(!log.Contains("mark event fail"));

    // quit() has no effect before the event loop runs, so it is queued to be carried out once
    // exec() has started.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec(); // returns after emitting aboutToQuit
    // The posts are settled by the time exec() returns: none is pending, and the 300 events have
    // left 300 finished lines and 300 failure lines.
    QCOMPARE(EventPostThread::Instance().InFlight(), 0);
    QCOMPARE(log.Lines().filter("\"COMMON_APP_ENTER_BACKEND\" finished").size(), kEvents);
    QCOMPARE(log.Lines().filter("mark event fail").size(), kEvents);

    // An event tracked after quitting is refused at once with a log line, and the unchanged
    // request count shows that nothing more was sent.
    TrackEvent(HXEventTrackType::COMMON_APP_ENTER_FRONT, 0);
    QVERIFY(log.Contains("[Event Type] \"COMMON_APP_ENTER_FRONT\" mark event fail: the application is quitting"));
    const int arrived = m_cloud->RequestsUnder(kPath).size();
    QTest::qWait(100);
    QCOMPARE(m_cloud->RequestsUnder(kPath).size(), arrived);
}

HX_QTEST_MAIN(UsageEventTest)
#include "UsageEventTest.moc"
