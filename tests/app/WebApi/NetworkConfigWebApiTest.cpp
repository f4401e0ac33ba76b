/*
 * Posts network-configuration requests to a fake cloud and checks both directions: which headers
 * and body go out, and which replies are accepted and read into the caller's model. ServerInfo
 * plays that model and counts how often it is filled, which tells a refused reply from an accepted
 * one that carried no fields. PostConfiguration() returns once the call is over, so the tests
 * compare right after it.
 */
#include "WebApi/NetworkConfigWebApi.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// The platform's answer as the network-configuration page reads it.
struct ServerInfo : public Json::IJsonObject {
    // This marker survives when the reply lacks the field, because Json::Read then leaves its
    // target alone; the rows with empty data rely on that.
    QString host = "unset";
    QString port = "unset";
    QString user_name;
    int reads = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override
    {
        // Counted before any field is read, so a call with an empty object shows up too.
        ++reads;
        Json::Read(object, "host", host);
        Json::Read(object, "port", port);
        Json::Read(object, "user_name", user_name);
    }
    void ToJson(QJsonObject&) const override {}
};

// Returns a new map each time, so a test can alter its copy. The trace id has eight characters;
// thePlatformsAnswerFillsTheModel() swaps in a five-character one that is refused.
HttpHeaderMap SignedHeaders()
{
    return {{"token", QString(64, 'a')}, {"trace-id", "Ab3dE6gH"}, {"region", "DE"},
            {"timestamp", "1700000000"}};
}

const QJsonObject kBody{{"product_code", "A5244"}, {"device_sn", "SN-5244"}};

const char* const kPath = "/app/api/v1/public/device/net_configuration";

} // namespace

class NetworkConfigWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void theRequestCarriesOnlyTheCallersHeadersAndAnIndentedBody();
    void thePlatformsAnswerFillsTheModel();
    void envelopes_data();
    void envelopes();
    void theCallWaitsTheShortTime();
    void anEmptyRegionTakesTheBusinessRegion();

private:
    std::unique_ptr<FakeCloud> m_cloud;
};

void NetworkConfigWebApiTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

// Timeouts and region outlive a test: theCallWaitsTheShortTime() shortens the first and
// anEmptyRegionTakesTheBusinessRegion() changes the second, so both are put back here.
void NetworkConfigWebApiTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    SetRegionToB("DE");
}

void NetworkConfigWebApiTest::theRequestCarriesOnlyTheCallersHeadersAndAnIndentedBody()
{
    NetworkConfigWebApi api;
    ServerInfo info;
    HttpHeaderMap headers = SignedHeaders();
    headers.insert("Content-Type", "application/json");
    QVERIFY(api.PostConfiguration(headers, kBody, info, QString()));
    const QList<RecordedRequest> sent = m_cloud->Requests("business");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].method, QString("POST"));
    QCOMPARE(sent[0].target, QString(kPath));
    QCOMPARE(sent[0].body, QJsonDocument(kBody).toJson(QJsonDocument::Indented));
    QVERIFY(sent[0].body.contains("\n    \"device_sn\": \"SN-5244\""));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        QCOMPARE(sent[0].Header(it.key()), it.value());
    // The caller supplied none of these headers, so finding one would mean that the client had
    // added it.
    for (const char* name : {"uid", "terminal-id", "language", "country"})
        QVERIFY2(!sent[0].HasHeader(name), name);
}

void NetworkConfigWebApiTest::thePlatformsAnswerFillsTheModel()
{
    NetworkConfigWebApi api;
    ServerInfo info;
    QVERIFY(api.PostConfiguration(SignedHeaders(), kBody, info, QString()));
    QCOMPARE(info.host, QString("mqtt.business.example.com"));
    QCOMPARE(info.port, QString("8883"));
    QCOMPARE(info.user_name, QString("device-SN-5244"));

    // An unsigned request (empty token) is still a request; a broken trace id is refused.
    HttpHeaderMap unsigned_ = SignedHeaders();
    unsigned_["token"] = "";
    ServerInfo second;
    QVERIFY(api.PostConfiguration(unsigned_, kBody, second, QString()));
    HttpHeaderMap broken = SignedHeaders();
    broken["trace-id"] = "short";
    ServerInfo refused;
    // The refusal leaves the model untouched, and the count of 2 below covers the signed and the
    // unsigned call alone.
    QVERIFY(!api.PostConfiguration(broken, kBody, refused, QString()));
    QCOMPARE(refused.reads, 0);
    QCOMPARE(m_cloud->Control({{"op", "business.configured"}}).value("configured").toArray().size(), 2);
}

// The rows pin what makes a success: code must be the number 1, not text, true or 1.5, a data key
// must be there, and the status may be 201 but not 500. Once that holds, the kind of data does not
// matter: null or an array is read as an empty object, so the call succeeds and host stays unset.
void NetworkConfigWebApiTest::envelopes_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("host");

    const QJsonObject data{{"host", "h"}, {"port", "1"}};
    QTest::newRow("code 1 with data") << QJsonObject{{"json", QJsonObject{{"code", 1}, {"data", data}}}} << true
                                      << "h";
    QTest::newRow("code 1 without data: the model untouched")
        << QJsonObject{{"json", QJsonObject{{"code", 1}}}} << false << "unset";
    QTest::newRow("data null: read from an empty object")
        << QJsonObject{{"json", QJsonObject{{"code", 1}, {"data", QJsonValue::Null}}}} << true << "unset";
    QTest::newRow("data an array: read from an empty object")
        << QJsonObject{{"json", QJsonObject{{"code", 1}, {"data", QJsonArray{data}}}}} << true << "unset";
    QTest::newRow("code 0 with data") << QJsonObject{{"json", QJsonObject{{"code", 0}, {"data", data}}}} << false
                                      << "unset";
    QTest::newRow("code as text") << QJsonObject{{"json", QJsonObject{{"code", "1"}, {"data", data}}}} << false
                                  << "unset";
    QTest::newRow("code true") << QJsonObject{{"json", QJsonObject{{"code", true}, {"data", data}}}} << false
                               << "unset";
    QTest::newRow("code 1.5") << QJsonObject{{"json", QJsonObject{{"code", 1.5}, {"data", data}}}} << false
                              << "unset";
    QTest::newRow("a 201 with a success envelope")
        << QJsonObject{{"status", 201}, {"json", QJsonObject{{"code", 1}, {"data", data}}}} << true << "h";
    QTest::newRow("a 500 with a success envelope")
        << QJsonObject{{"status", 500}, {"json", QJsonObject{{"code", 1}, {"data", data}}}} << false << "unset";
    QTest::newRow("not JSON") << QJsonObject{{"text", "code 1"}} << false << "unset";
    QTest::newRow("an array") << QJsonObject{{"json", QJsonArray{QJsonObject{{"code", 1}, {"data", data}}}}}
                              << false << "unset";
    QTest::newRow("dropped") << QJsonObject{{"drop", "no_reply"}} << false << "unset";
}

// Completes the row's rule with the path, then checks the return value, the host and the number of
// reads. A refused reply must not reach FromJson() at all, an accepted one exactly once.
void NetworkConfigWebApiTest::envelopes()
{
    QFETCH(QJsonObject, rule);
    QFETCH(bool, accepted);
    QFETCH(QString, host);
    rule.insert("path", kPath);
    QVERIFY(m_cloud->Script(rule));
    NetworkConfigWebApi api;
    ServerInfo info;
    QCOMPARE(api.PostConfiguration(SignedHeaders(), kBody, info, QString()), accepted);
    QCOMPARE(info.host, host);
    QCOMPARE(info.reads, accepted ? 1 : 0);
}

// The scripted reply would be accepted if it were awaited, so the failure comes from the time
// limit. Its delay of 1500 ms lies above the 300 and far below the 60000 set here, which shows
// which of the two applies to this call.
void NetworkConfigWebApiTest::theCallWaitsTheShortTime()
{
    WebTimeouts::Set(60000, 300, 0);
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPath}, {"delay_ms", 1500},
                                        {"json", QJsonObject{{"code", 1}, {"data", QJsonObject{}}}}}));
    NetworkConfigWebApi api;
    ServerInfo info;
    QVERIFY(!api.PostConfiguration(SignedHeaders(), kBody, info, QString()));
    QCOMPARE(info.reads, 0);
}

// The China address is replaced by one where the call is expected to fail, so the result tells
// which host was chosen. An empty argument falls back to the region set before, where cn in lower
// case counts as China. As an argument, CN selects the China host and cn does not.
void NetworkConfigWebApiTest::anEmptyRegionTakesTheBusinessRegion()
{
    // The fake platform serves every region; the China hosts are told apart by the settings.
    m_cloud->SetSetting("WebBusiness/ApiChinaMp", "https://127.0.0.1:1");
    NetworkConfigWebApi api;
    ServerInfo info;
    SetRegionToB("cn");
    QVERIFY(!api.PostConfiguration(SignedHeaders(), kBody, info, QString()));
    QVERIFY(api.PostConfiguration(SignedHeaders(), kBody, info, "cn")); // the argument is exact
    QVERIFY(!api.PostConfiguration(SignedHeaders(), kBody, info, "CN"));
    SetRegionToB("DE");
    QVERIFY(api.PostConfiguration(SignedHeaders(), kBody, info, QString()));
    m_cloud->SetSetting("WebBusiness/ApiChinaMp", m_cloud->Url("business"));
}

HX_QTEST_MAIN(NetworkConfigWebApiTest)
#include "NetworkConfigWebApiTest.moc"
