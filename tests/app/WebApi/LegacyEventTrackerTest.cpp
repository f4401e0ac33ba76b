/*
 * Sends the older usage-event records to a fake cloud and checks the posted requests and the
 * captured log, along with the event names and endpoint codes that go into them. One fake cloud
 * serves the whole run. The device serial, version and model code are shared through CUtility, so
 * a test sets them before it builds its events. Requests and log lines appear some time after
 * SendEvent() returns, so the tests wait for them before they compare.
 */
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackPublic.h"
#include "WebApi/HXEventTrack_5230.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QtTest>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

namespace {

// The named ids 0 to 98 in order, without 27, 82 and 88.
const QStringList kNames{
    "APP_TEST", "APP_CONNECT", "APP_HOME_CLICK_DEVICE", "APP_HOME_CLICK_IMAGE",
    "APP_HOME_MODE_CUSTOM", "APP_HOME_MODE_LIVE", "APP_HOME_MODE_CONFERENCE",
    "APP_HOME_MODE_PERSONAL", "APP_HOME_MODE_GUIDE", "APP_HOME_RESOLUTION_360",
    "APP_HOME_RESOLUTION_720", "APP_HOME_RESOLUTION_1080", "APP_HOME_FPS_30", "APP_HOME_FPS_60",
    "APP_HOME_DEGREE_78", "APP_HOME_DEGREE_90", "APP_HOME_DEGREE_115",
    "APP_HOME_DEGREE_AUTO_FRAME", "APP_HOME_DEGREE_SELF_FRAME", "APP_HOME_FIXED_ANGLE_GUIDE",
    "APP_HOME_FLEXIBLE_ANGLE_GUIDE", "APP_HOME_HDR_OPEN", "APP_HOME_HDR_GUIDE",
    "APP_HOME_ANTI_FLICKER_CLOSE", "APP_HOME_ANTI_FLICKER_50", "APP_HOME_ANTI_FLICKER_60",
    "APP_HOME_INFORMATION_CLICK", "APP_HOME_SN_COPY", "APP_HOME_FIRMWARE_UPGRADE_CLICK",
    "APP_UPGRADE_DOWNLOAD_CLICK", "APP_UPGRADE_DOWNLOAD_SUCCESS", "APP_UPGRADE_DOWNLOAD_FAILED",
    "APP_UPGRADE_INSTALL_CLICK", "APP_UPGRADE_CANCEL_CLICK", "APP_UPGRADE_INSTALL_SUCCESS",
    "APP_UPGRADE_INSTALL_FAILED", "APP_HOME_HIDE_PARM_BAR", "APP_HOME_CLICK_RECORD",
    "APP_HOME_CLICK_RECORD_STOP", "APP_HOME_CLICK_RECORD_PAUSE", "APP_HOME_CLICK_RECORD_CONTINUE",
    "APP_HOME_CLICK_SCREEN_SHOT", "APP_HOME_CLICK_FOLDER", "APP_HOME_MIC_STATUS",
    "APP_HOME_CLICK_FULL_SCREEN", "APP_HOME_EXIT_FULL_SCREEN", "APP_HOME_CLICK_IMAGE_SETTING",
    "APP_HOME_SLIDE_BRIGHTNESS", "APP_HOME_SLIDE_SHARPNESS", "APP_HOME_SLIDE_SATURATION",
    "APP_HOME_SLIDE_CONTRAST", "APP_HOME_CLICK_HORIZONAL", "APP_HOME_CLICK_IMAGE_RESET",
    "APP_HOME_CLICK_MORE", "APP_HELP_CLICK_FAQ_LABEL", "APP_HELP_CLICK_ANSWER",
    "APP_HELP_CLICK_REQUESTION", "APP_HELP_CLICK_CATEGORY_BACK",
    "APP_HELP_CLICK_QUESTION_CATEGORY", "APP_HELP_CLICK_LIKE", "APP_HELP_CLICK_UNLIKE",
    "APP_HELP_CLICK_UNLIKE_YES", "APP_HELP_CLICK_UNLIKE_NO", "APP_HELP_CLICK_FEEDBACK_LABEL",
    "APP_HELP_FEEDBACK_CLICK_SUBMIT", "APP_HELP_FEEDBACK_SUBMIT_LOG",
    "APP_HELP_CLICK_CALLUS_LABEL", "APP_SETTING_LANGUAGE_CLICK", "APP_SETTING_CLICK_FILE_PATH",
    "APP_SETTING_CLICK_OPEN", "APP_SETTING_RESTORE_CLICK_YES", "APP_SETTING_RESTORE_CLICK_NO",
    "APP_SETTING_CLICK_PRIVACY", "APP_SETTING_CLICK_TERMS", "APP_SETTING_CLICK_SOFTWARE_VERSION",
    "APP_SETTING_CLICK_SOFTWARE_UPGRADE", "APP_SETTING_SOFTWARE_VERSION_UPGRADE",
    "APP_SETTING_RESTORE_CLICK", "APP_VERSION_DIFFERENT", "APP_HELP_CLICK_CANCEL_LIKE",
    "APP_HELP_CLICK_CANCEL_UNLIKE", "APP_USE_TIME", "APP_HOME_CLICK_UPGRADE",
    "APP_HOME_OTA_DIALOG_CLICK_YES", "APP_HOME_OTA_DIALOG_CLICK_NO",
    "APP_HELP_CLICK_FAQ_DETAIL_BACK", "APP_HOME_HDR_CLOSE", "APP_CRASH", "APP_START", "APP_EXIT",
    "APP_FAQ_CLICK", "APP_FAQ_THUMBS_UP", "APP_FAQ_THUMBS_DOWN", "APP_FAQ_FEEDBACK_AGREE",
    "APP_FAQ_FEEDBACK_DISAGREE", "APP_FAQ_FEEDBACK_COMMIT",
};

const char* const kPath = "/push_log_hdfs";

} // namespace

class LegacyEventTrackerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void idsNameTheirEvents();
    void theHelpPagesProductEvent();
    void endpointCodes_data();
    void endpointCodes();
    void anEventGoesOutAsTheOlderRecord();
    void anEventKeepsTheDeviceItWasMadeFor();
    void aFailedPostIsOnlyLogged();
    void theLogTellsOfTheReplyNotTheWholeOfIt();

private:
    // Kept across the tests; init() clears what the previous one left in it.
    std::unique_ptr<FakeCloud> m_cloud;
};

// Qt Test runs no test function when initTestCase() fails, so a fake cloud that did not start ends
// the run here with its own error text.
void LegacyEventTrackerTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("US");
}

// Runs before each test and each data row, so request counts cover the current one alone. The
// blank serial and version are also what anEventKeepsTheDeviceItWasMadeFor() starts from.
void LegacyEventTrackerTest::init()
{
    QVERIFY(m_cloud->Clear());
    CUtility::GetInstance()->setDeviceSn(QString());
    CUtility::GetInstance()->setDeviceVersion(QString());
    CUtility::setCurrentModelCode(QString());
}

// The three gaps among ids 0 to 98 must give the fallback name; the other 96 names are compared
// with kNames as one list, so a missing, doubled or misplaced name fails.
void LegacyEventTrackerTest::idsNameTheirEvents()
{
    QStringList named;
    for (int id = 0; id <= 98; ++id) {
        const QString name = HXEventTrack_5230(id).GetEventName();
        if (id == 27 || id == 82 || id == 88)
            QCOMPARE(name, QString("APP_EVENT"));
        else
            named.append(name);
    }
    QCOMPARE(named, kNames);
    // Each gap shifts the list by one against the ids: id 26 is entry 26, but id 28 is entry 27,
    // id 83 is entry 81 and id 89 is entry 86.
    QCOMPARE(HXEventTrack_5230(26).GetEventName(), QString("APP_HOME_INFORMATION_CLICK"));
    QCOMPARE(HXEventTrack_5230(28).GetEventName(), QString("APP_HOME_SN_COPY"));
    QCOMPARE(HXEventTrack_5230(83).GetEventName(), QString("APP_USE_TIME"));
    QCOMPARE(HXEventTrack_5230(89).GetEventName(), QString("APP_HOME_HDR_CLOSE"));
    for (int id : {-1, 99, 100, 1000})
        QCOMPARE(HXEventTrack_5230(id).GetEventName(), QString("APP_EVENT"));
}

// Id 0 has a name here, while its neighbours 1 and -1 give an empty string, not the APP_EVENT
// fallback of HXEventTrack_5230.
void LegacyEventTrackerTest::theHelpPagesProductEvent()
{
    QCOMPARE(HXEventTrackPublic(0).GetEventName(), QString("APP_HELP_CLICK_PRODUCT"));
    QCOMPARE(HXEventTrackPublic(1).GetEventName(), QString());
    QCOMPARE(HXEventTrackPublic(-1).GetEventName(), QString());
}

// Both versions go in with their dots dropped. The system version is padded with zeros on the left
// to four digits and cut after four: 6.1 becomes 0061, 10.0.19045 becomes 1001 and an empty one
// 0000. The app version follows a leading 0, so 2.5.9 gives 0259. The digits 02 after the first
// argument and 0008 at the end are the same in each row.
void LegacyEventTrackerTest::endpointCodes_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("code");
    QTest::newRow("10") << "10" << "2.5.9" << "0702001002590008";
    QTest::newRow("6.1") << "6.1" << "2.5.9" << "0702006102590008";
    QTest::newRow("debian 12") << "12" << "2.5.9" << "0702001202590008";
    QTest::newRow("a long version keeps its first four") << "10.0.19045" << "2.5.9" << "0702100102590008";
    QTest::newRow("no version") << "" << "2.5.9" << "0702000002590008";
    // 2.10.1 becomes 02101, one digit more than 0259, so this code has 17 characters instead of
    // 16: the app version is not cut to a fixed width.
    QTest::newRow("a two-digit part of the app version") << "12" << "2.10.1" << "07020012021010008";
}

void LegacyEventTrackerTest::endpointCodes()
{
    QFETCH(QString, system);
    QFETCH(QString, app);
    QFETCH(QString, code);
    QCOMPARE(HXEventTrackManager::EndpointCode("07", system, app), code);
}

// Sends one event of each type through the same manager and expects the same record shape from
// both. The device values are set before the events are constructed, because an event takes the
// serial and firmware version when it is made.
void LegacyEventTrackerTest::anEventGoesOutAsTheOlderRecord()
{
    CUtility::GetInstance()->setDeviceSn("SN-5230");
    CUtility::GetInstance()->setDeviceVersion("3.1.4");
    CUtility::setCurrentModelCode("A5230");
    hxtest::QtMessageLog log;
    HXEventTrackManager manager;
    manager.SendEvent(HXEventTrack_5230(38), "");
    manager.SendEvent(HXEventTrackPublic(0), "R12", 3);
    const QList<RecordedRequest> sent = webtest::WaitForRequests(*m_cloud, kPath, 2);
    QCOMPARE(sent.size(), 2);
    // Computed with the function that endpointCodes() checks against fixed strings, because the
    // system version differs from one machine to the next.
    const QString endpoint = HXEventTrackManager::EndpointCode("07", QSysInfo::productVersion(), "2.5.9");
    for (const RecordedRequest& request : sent) {
        QCOMPARE(request.host, QString("event"));
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.Header("TolvarBG"), QString("Helmix"));
        QCOMPARE(request.Header("Content-Type"), QString("application/json"));
        QCOMPARE(request.Header("user-agent"), QString("Helmix-WIN-2.5.9"));
        QCOMPARE(request.Header("http_user_agent"), QString("Helmix-WIN-2.5.9"));
        QVERIFY(webtest::IsSignedToken(request.Header("token"), request.Header("timestamp")));
        const QJsonObject record = request.JsonBody();
        // QJsonObject keeps its keys sorted, so parsing the body and writing it again indented
        // gives the same bytes only if it was sent in that form.
        QCOMPARE(request.body, QJsonDocument(record).toJson(QJsonDocument::Indented));
        QCOMPARE(record.keys(), (QStringList{"detail", "endpoint"}));
        QCOMPARE(record.value("endpoint").toString(), endpoint);
        const QJsonArray detail = record.value("detail").toArray();
        QCOMPARE(detail.size(), 1);
        const QJsonObject device = detail[0].toObject();
        QCOMPARE(device.keys(), (QStringList{"app_language", "events", "firmware_version", "product_code", "sn"}));
        QCOMPARE(device.value("app_language").toString(), AppConfig::GetLanguage());
        QCOMPARE(device.value("firmware_version").toString(), QString("3.1.4"));
        QCOMPARE(device.value("product_code").toString(), QString("A5230"));
        QCOMPARE(device.value("sn").toString(), QString("SN-5230"));
        QCOMPARE(device.value("events").toArray().size(), 1);
    }
    // Indexed by event name, so the checks below do not depend on which post arrived first.
    QMap<QString, QJsonObject> events;
    for (const RecordedRequest& request : sent) {
        const QJsonObject event =
            request.JsonBody()["detail"].toArray()[0].toObject()["events"].toArray()[0].toObject();
        events.insert(event.value("type").toString(), event);
    }
    QCOMPARE(events.value("APP_HOME_CLICK_RECORD"),
             (QJsonObject{{"type", "APP_HOME_CLICK_RECORD"}, {"value", 1}, {"value_string", ""}}));
    QCOMPARE(events.value("APP_HELP_CLICK_PRODUCT"),
             (QJsonObject{{"type", "APP_HELP_CLICK_PRODUCT"}, {"value", 3}, {"value_string", "R12"}}));
    QCOMPARE(m_cloud->Control({{"op", "event.records"}}).value("records").toArray().size(), 2);

    // The cloud can record a request before the client has handled the reply, so the success line
    // may come later. Waits at most 500 times 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && !log.Contains("hdfs REQUEST success"); ++i)
        QTest::qWait(10);
    QVERIFY(log.Contains("event type : \"APP_HOME_CLICK_RECORD\""));
    QVERIFY(log.Contains("event string : \"R12\""));
    QVERIFY(log.Contains("sysver :  \"" + HXEventTrackManager::SystemVersionCode(QSysInfo::productVersion()) + "\""));
    QVERIFY(log.Contains("endpoint : \"" + endpoint + "\""));
    QVERIFY(log.Contains("hdfs REQUEST \"" + m_cloud->Url("event", kPath) + "\""));
    QVERIFY(log.Contains("hdfs REQUEST finished"));
}

// The event is made while serial and version are still empty, and all three values change before
// it is sent. The first two must stay as they were at construction and the model code must be the
// new one, so moving the constructor below the setters would defeat the test.
void LegacyEventTrackerTest::anEventKeepsTheDeviceItWasMadeFor()
{
    const HXEventTrack_5230 before(91);
    CUtility::GetInstance()->setDeviceSn("SN-LATER");
    CUtility::GetInstance()->setDeviceVersion("9.9");
    CUtility::setCurrentModelCode("A6150");
    HXEventTrackManager manager;
    manager.SendEvent(before, "start");
    const QList<RecordedRequest> sent = webtest::WaitForRequests(*m_cloud, kPath);
    QCOMPARE(sent.size(), 1);
    const QJsonObject device = sent[0].JsonBody()["detail"].toArray()[0].toObject();
    QCOMPARE(device.value("sn").toString(), QString(""));
    QCOMPARE(device.value("firmware_version").toString(), QString(""));
    QCOMPARE(device.value("product_code").toString(), QString("A6150")); // read when sent
}

// A reply with status 500 must lead to the error line and no success line. The single recorded
// request shows that no second attempt had arrived by the time the error was logged.
void LegacyEventTrackerTest::aFailedPostIsOnlyLogged()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPath}, {"status", 500}}));
    hxtest::QtMessageLog log;
    HXEventTrackManager manager;
    manager.SendEvent(HXEventTrack_5230(90), "");
    for (int i = 0; i < 500 && !log.Contains("hdfs REQUEST ERROR"); ++i)
        QTest::qWait(10);
    QVERIFY(log.Contains("hdfs REQUEST ERROR"));
    QVERIFY(!log.Contains("hdfs REQUEST success"));
    QCOMPARE(m_cloud->RequestsUnder(kPath).size(), 1);
}

// The scripted reply is over 12,000 characters long: a message with a link and 5,000 letters, and
// 7,000 characters of data. Its log line must stay under 400 characters and still give the HTTP
// status, the res_code and the link without its query.
void LegacyEventTrackerTest::theLogTellsOfTheReplyNotTheWholeOfIt()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPath}, {"json", QJsonObject{
        {"res_code", 1},
        {"message", "see https://storage.example.com/a.pdf?X-Amz-Signature=secret " + QString(5000, 'm')},
        {"data", QString("padding").repeated(1000)}}}}));
    hxtest::QtMessageLog log;
    HXEventTrackManager manager;
    manager.SendEvent(HXEventTrack_5230(90), "");
    for (int i = 0; i < 500 && !log.Contains("hdfs REQUEST success"); ++i)
        QTest::qWait(10);
    const QStringList lines = log.Lines().filter("hdfs REQUEST success");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].size() < 400, qPrintable(QString::number(lines[0].size())));
    QVERIFY(lines[0].contains("HTTP 200"));
    QVERIFY(lines[0].contains("res_code 1"));
    QVERIFY(lines[0].contains("https://storage.example.com/a.pdf"));
    // Searches the whole log, so the query and the data may not appear in some other message
    // either.
    QVERIFY(!log.Lines().join('\n').contains("X-Amz-Signature"));
    QVERIFY(!log.Lines().join('\n').contains("padding"));
}

HX_QTEST_MAIN(LegacyEventTrackerTest)
#include "LegacyEventTrackerTest.moc"
