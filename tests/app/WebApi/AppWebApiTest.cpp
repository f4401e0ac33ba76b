/*
 * Runs AppWebApi against an in-process FakeCloud and checks both directions: the requests it sends
 * and how it reads the replies. One fake cloud serves the whole run, while the API object is a
 * process-wide singleton, so init() clears the cloud and resets the timeouts before each test.
 * Tests reach the singleton through Api(), which points it at the fake cloud first. The
 * table-driven tests script one reply for a path, make the call and compare the parsed fields.
 */
#include "WebApi/AppWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "Common/CUtility.h"
#include "FakeCloud.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QJsonObject>
#include <QtTest>

#include <thread>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// These fixed values reappear literally in the expected body of
// theVersionCheckGoesOutAsItsPathBodyAndHeaders(), so a change here must be made there too.
AppInfoModels::AppVersionRequest VersionRequest()
{
    AppInfoModels::AppVersionRequest request;
    request.system_version = "12";
    request.system_type = "debian";
    request.guid = "GUID-1";
    request.software_version = "2.5.9";
    request.device_sn = "SN-1";
    request.product_code = "A5230";
    request.firmware_version = "3.1";
    request.uid = "u-9";
    return request;
}

} // namespace

class AppWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void oneInstanceForEveryThread();
    void theVersionCheckGoesOutAsItsPathBodyAndHeaders();
    void aReleaseOfTheFakeCloudIsAnUpdate();
    void versionReplies_data();
    void versionReplies();
    void warrantyReplies_data();
    void warrantyReplies();

private:
    AppWebApi& Api();
    // Created in initTestCase() and kept for all tests, because the singleton's base URL is built
    // from it.
    std::unique_ptr<FakeCloud> m_cloud;
};

void AppWebApiTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("GB");
}

// QtTest calls this before every test function and again before every data row, so a scripted
// reply, a recorded request or a shortened timeout does not reach the next row.
void AppWebApiTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
}

// Sets the base URL on every call, so a test does not depend on which one touched the singleton
// first.
AppWebApi& AppWebApiTest::Api()
{
    AppWebApi* api = AppWebApi::GetInstance();
    api->SetBaseUrl(m_cloud->Url("app", "/v1"));
    return *api;
}

// The worker may be the first caller and so the one that creates the instance; its client must
// still belong to the application's thread, since a QObject otherwise takes the thread that
// constructs it.
void AppWebApiTest::oneInstanceForEveryThread()
{
    AppWebApi* fromWorker = nullptr;
    std::thread worker([&fromWorker] { fromWorker = AppWebApi::GetInstance(); });
    AppWebApi* fromHere = AppWebApi::GetInstance();
    // The join must come before the comparison: it makes the worker's write visible, and a failing
    // QCOMPARE returns at once, which would destroy a thread that is still joinable.
    worker.join();
    QCOMPARE(fromWorker, fromHere);
    QCOMPARE(fromHere->Client().thread(), QCoreApplication::instance()->thread());
}

void AppWebApiTest::theVersionCheckGoesOutAsItsPathBodyAndHeaders()
{
    Api().GetAppInfo(VersionRequest());
    Api().GetWarranty();
    const QList<RecordedRequest> sent = m_cloud->Requests("app");
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0].method, QString("POST"));
    QCOMPARE(sent[0].target, QString("/v1/app/helmix/info"));
    // QJsonObject keeps its keys sorted, so the compact body lists them alphabetically and not in
    // the order VersionRequest() assigns them. The adjacent raw strings join into one line of
    // JSON.
    QCOMPARE(sent[0].body,
             QByteArray(R"({"device_sn":"SN-1","firmware_version":"3.1","guid":"GUID-1",)"
                        R"("product_code":"A5230","software_version":"2.5.9","system_type":"debian",)"
                        R"("system_version":"12","uid":"u-9"})"));
    QCOMPARE(sent[1].method, QString("GET"));
    QCOMPARE(sent[1].target, QString("/v1/help/warranty/online"));
    QCOMPARE(sent[1].body, QByteArray());
    for (const RecordedRequest& request : sent) {
        for (const QString& name : webtest::DefaultHeaderNames())
            QVERIFY2(request.HasHeader(name), qPrintable(name));
        // The token is checked together with the timestamp of the same request, as the two belong
        // to one signature.
        QVERIFY(webtest::IsSignedToken(request.Header("token"), request.Header("timestamp")));
        QCOMPARE(request.Header("country"), QString("GB"));
    }
}

void AppWebApiTest::aReleaseOfTheFakeCloudIsAnUpdate()
{
    // Until a release is announced to the fake cloud the call succeeds but reports no update,
    // which shows that the change below comes from the release.
    AppInfoModels::AppVersionResponse reply = Api().GetAppInfo(VersionRequest());
    QCOMPARE(reply.res_code, qint64(1));
    QVERIFY(!reply.need_update);
    QVERIFY(m_cloud->Control({{"op", "app.release"}, {"version", "2.6.0"}, {"force_update", true},
                              {"change_log", "Neue Funktionen"}})
                .value("ok").toBool());
    reply = Api().GetAppInfo(VersionRequest());
    QCOMPARE(reply.res_code, qint64(1));
    QVERIFY(reply.need_update);
    QVERIFY(reply.force_update);
    QCOMPARE(reply.xml_url, m_cloud->Url("storage", "/appcast/helmix.xml"));
    QCOMPARE(reply.change_log, QString("Neue Funktionen"));

    const AppInfoModels::WarrantyResponse warranty = Api().GetWarranty();
    QCOMPARE(warranty.res_code, qint64(1));
    QCOMPARE(warranty.data.warranty_url, m_cloud->Url("storage", "/help/warranty.html"));
}

// Each row holds the rule for the fake cloud, then the result code, update flag and feed address
// that GetAppInfo() must return.
void AppWebApiTest::versionReplies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<bool>("needUpdate");
    QTest::addColumn<QString>("feed");

    QTest::newRow("need_update as the number 1 is false")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"need_update", 1}, {"xml_url", "https://f/a.xml"}}}}
        << qint64(1) << false << "https://f/a.xml";
    QTest::newRow("an update without a feed")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"need_update", true}}}} << qint64(1) << true << "";
    QTest::newRow("feed not a string")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"need_update", true}, {"xml_url", 5}}}}
        << qint64(1) << true << "";
    QTest::newRow("a refusal") << QJsonObject{{"json", QJsonObject{{"res_code", 1003}, {"message", "no"}}}}
                               << qint64(1003) << false << "";
    // An HTTP failure comes back as a negative code in res_code, so it cannot be mistaken for the
    // HTTP status itself.
    QTest::newRow("server error") << QJsonObject{{"status", 500}} << qint64(-401) << false << "";
    // The replies are laid over each other field by field: res_code 7 is replaced by 1, while
    // need_update stays true because the second object does not mention it.
    QTest::newRow("an array of replies: the last wins")
        << QJsonObject{{"json", QJsonArray{QJsonObject{{"res_code", 7}, {"need_update", true}},
                                           QJsonObject{{"res_code", 1}}}}}
        << qint64(1) << true << "";
}

void AppWebApiTest::versionReplies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(qint64, code);
    QFETCH(bool, needUpdate);
    QFETCH(QString, feed);
    // The rows leave out the path because it is the same for all; QFETCH made a local copy, so the
    // insert does not alter the table.
    rule.insert("path", "/v1/app/helmix/info");
    QVERIFY(m_cloud->Script(rule));
    const AppInfoModels::AppVersionResponse reply = Api().GetAppInfo(VersionRequest());
    QCOMPARE(reply.res_code, code);
    QCOMPARE(reply.need_update, needUpdate);
    QCOMPARE(reply.xml_url, feed);
}

void AppWebApiTest::warrantyReplies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("url");

    // A data field of the wrong type costs only the address: code and message are still read.
    QTest::newRow("data a string")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"message", "ok"}, {"data", "https://w"}}}}
        << qint64(1) << "ok" << "";
    QTest::newRow("data null")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"message", "ok"}, {"data", QJsonValue::Null}}}}
        << qint64(1) << "ok" << "";
    QTest::newRow("data without the url")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"data", QJsonObject{}}}}} << qint64(1) << "" << "";
    QTest::newRow("the url")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"data", QJsonObject{{"warranty_url", "https://w/c"}}}}}}
        << qint64(1) << "" << "https://w/c";
    // An empty body leaves res_code at 0, unlike the timeout row below, which gets a negative
    // code.
    QTest::newRow("empty body") << QJsonObject{{"text", ""}} << qint64(0) << "" << "";
    QTest::newRow("no reply in time") << QJsonObject{{"delay_ms", 1500}} << qint64(-16776961) << "" << "";
}

void AppWebApiTest::warrantyReplies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(qint64, code);
    QFETCH(QString, message);
    QFETCH(QString, url);
    // The limit of 300 is well below the 1500 ms delay of the last row, so that call gives up
    // before the reply arrives. init() resets it before the next row.
    WebTimeouts::Set(300, 0, 0);
    rule.insert("path", "/v1/help/warranty/online");
    QVERIFY(m_cloud->Script(rule));
    const AppInfoModels::WarrantyResponse reply = Api().GetWarranty();
    QCOMPARE(reply.res_code, code);
    QCOMPARE(reply.message, message);
    QCOMPARE(reply.data.warranty_url, url);
}

HX_QTEST_MAIN(AppWebApiTest)
#include "AppWebApiTest.moc"
