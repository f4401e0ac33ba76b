/*
 * Runs WebBase against one local FakeCloud and checks both ends of a call: the headers, path and
 * body that the cloud recorded, and the model or error code that the caller got back. A typical
 * test scripts a reply, points a fresh WebBase at the cloud with SetBaseUrl, makes a typed call,
 * which blocks until it has a result, and then reads RequestsUnder for its own path. Conversion
 * tests skip the network and feed JSON to ParseResponse. The cloud is started once in initTestCase
 * and cleared by init before every data row, so a request count concerns that row alone.
 */
#include "WebApi/Models/BaseHttpResponse.h"
#include "WebApi/WebBase.h"
#include "WebApi/WebJson.h"
#include "WebApi/WebTimeouts.h"

#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(QJsonObject)

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

namespace {

const char* const kTokenSaltKey = "Security/TokenSalt";

// Gives lower-case hex, as toHex writes it, so the comparison with a sent token is exact in case
// as well.
QString Md5(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}

// The signed token is that of the time stamp sent, whatever the clock did meanwhile.
bool IsSignedToken(const QString& token, const QString& timestamp)
{
    // The digits come first and the salt follows with nothing between: for the time stamp
    // 1767225599 the hashed text is "1767225599" plus the salt. No neighbouring second is
    // accepted, so a token signed one second earlier than its time stamp fails here.
    const QString salt = DeploymentSettings::Value(kTokenSaltKey);
    return token == Md5(timestamp + salt);
}

// A request clock that moves on a second at every reading: a request read it twice when its
// token and time stamp differ.
struct TickingClock {
    // The installed function holds this, so the object must stay in place while it is installed
    // and must outlive the requests that read the clock. The first reading gives 1767225599 and
    // the second 1767225600.
    TickingClock()
    {
        CUtility::setRequestClock([this] { return m_seconds++; });
    }
    // Takes the function out again before m_seconds is gone; otherwise later tests would call into
    // a destroyed object.
    ~TickingClock() { CUtility::setRequestClock(nullptr); }
    std::atomic<qint64> m_seconds{1767225599};
};

// A model whose write form writes nothing, and one that writes every kind of key.
struct EmptyRequest : public Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject&) override {}
    // Leaves the object without keys, so the body of a request made from it is "{}" rather than
    // empty.
    void ToJson(QJsonObject&) const override {}
};

// The default "unset" tells an element that was never filled from one whose name was read as an
// empty string.
struct Element : public Json::IJsonObject {
    QString name = "unset";
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override { Json::Read(object, "name", name); }
    void ToJson(QJsonObject& object) const override { object.insert("name", name); }
};

// The defaults differ from the empty value of their type, so a test can tell a key that was absent
// from one that was present but not convertible: number stays -5 in the first case and becomes 0
// in the second.
struct AllKinds : public Json::IJsonObject {
    QString text = "default";
    bool flag = true;
    qint64 int64 = -5;
    int number = -5;
    Element object;
    std::vector<Element> list;
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& json) override
    {
        Json::Read(json, "text", text);
        Json::Read(json, "flag", flag);
        Json::Read(json, "int64", int64);
        Json::Read(json, "number", number);
        // ReadObject leaves the nested model as it was when the value is not an object: for
        // "object":[1] the name is still "unset".
        WebJson::ReadObject(json, "object", object);
        Json::ReadList(json, "list", list);
    }
    void ToJson(QJsonObject& json) const override
    {
        json.insert("text", text);
        json.insert("flag", flag);
        json.insert("int64", int64);
        json.insert("number", number);
        json.insert("object", WebJson::ObjectOf(object));
        json.insert("list", Json::WriteList(list));
    }
};

// Flattens the list to strings that QCOMPARE can compare and print, in list order, so one
// comparison covers both the count and the order of the elements.
QStringList Names(const std::vector<Element>& list)
{
    QStringList names;
    for (const Element& element : list)
        names.append(element.name);
    return names;
}

} // namespace

class WebBaseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void defaultHeaders_data();
    void defaultHeaders();
    void signedHeadersReadTheClockOnce();
    void headersGoOutInTheirFixedOrder();
    void baseResponseReading_data();
    void baseResponseReading();
    void modelConversions_data();
    void modelConversions();
    void typedCallResults_data();
    void typedCallResults();
    void repliesOverTheSizeLimitReadAsMalformed_data();
    void repliesOverTheSizeLimitReadAsMalformed();
    void typedCallsOfAnAbortedClientReturnAtOnce();
    void typedBodiesAreCompactJson();
    void pathSegmentsStayOneSegment_data();
    void pathSegmentsStayOneSegment();
    void sessionValuesChangeWhileWorkersBuildRequests();
    void noTokenSaltOrSignedValueReachesTheLog();

private:
    // Shared by all tests of the class and kept until it ends; tests keep apart by using a path of
    // their own below /v1.
    std::unique_ptr<FakeCloud> m_cloud;
};

void WebBaseTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    // A failure here makes Qt Test skip the test functions, so none of them has to check again
    // that the cloud is running.
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

void WebBaseTest::init()
{
    // Qt Test calls this before each data row too. The rows of pathSegmentsStayOneSegment share
    // the prefix /v1/seg/ and expect exactly one request there, which holds only if the records of
    // the row before are gone.
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
}

void WebBaseTest::defaultHeaders_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("isSigned");
    // isSigned says which token is expected: a user token that is null, empty or only white space
    // counts as signed out, and the signed token goes out in its place. Any other text is sent
    // exactly as set, so " tok " keeps its spaces.
    QTest::newRow("signed out") << QString() << QString() << true;
    QTest::newRow("empty token, empty uid") << "" << "" << true;
    QTest::newRow("token of spaces") << "   " << "1001" << true;
    QTest::newRow("token of tabs and new lines") << "\t\n" << "1001" << true;
    QTest::newRow("signed in") << "user-token-1" << "1001" << false;
    QTest::newRow("token with spaces around, sent untrimmed") << " tok " << "7" << false;
}

void WebBaseTest::defaultHeaders()
{
    QFETCH(QString, token);
    QFETCH(QString, uid);
    QFETCH(bool, isSigned);
    WebBase api;
    api.SetUserToken(token);
    api.SetUserId(uid);
    const HttpHeaderMap headers = api.Headers();
    // The names are in character code order, capitals before small letters, and the comparison
    // also fails on a ninth header.
    QCOMPARE(headers.keys(), (QStringList{"Content-Type", "User-Agent", "country", "language",
                                          "terminal-id", "timestamp", "token", "uid"}));
    QCOMPARE(headers["Content-Type"], QString("application/json"));
    QCOMPARE(headers["User-Agent"], CUtility::getUserAgent());
    QCOMPARE(headers["uid"], uid.isNull() ? QString() : uid);
    if (isSigned)
        QVERIFY2(IsSignedToken(headers["token"], headers["timestamp"]), qPrintable(headers["token"]));
    else
        QCOMPARE(headers["token"], token);
    // Read after the headers were built, so the second may have changed in between; a difference
    // of one is therefore accepted.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(qAbs(headers["timestamp"].toLongLong() - now) <= 1);
}

void WebBaseTest::signedHeadersReadTheClockOnce()
{
    // Installed before the headers are built. If Headers read the clock once for the token and
    // again for the time stamp, the token would belong to 1767225599 and the time stamp would say
    // 1767225600, and the strict check would fail.
    TickingClock clock;
    WebBase api;
    const HttpHeaderMap headers = api.Headers();
    QVERIFY2(IsSignedToken(headers["token"], headers["timestamp"]), qPrintable(headers["timestamp"]));
    // And as the request carries them.
    api.SetBaseUrl(m_cloud->Url("app", "/v1"));
    // This second Headers call gets a later second than the first. That does no harm, because the
    // token is checked against the time stamp of the same request.
    api.TypedGet<BaseHttpResponse>(api.BaseUrl() + "/clock", api.Headers(), 15000);
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/clock");
    QCOMPARE(sent.size(), 1);
    QVERIFY(IsSignedToken(sent[0].Header("token"), sent[0].Header("timestamp")));
}

void WebBaseTest::headersGoOutInTheirFixedOrder()
{
    WebBase api;
    api.SetBaseUrl(m_cloud->Url("app", "/v1"));
    api.TypedGet<BaseHttpResponse>(api.BaseUrl() + "/order", api.Headers(), 15000);
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/order");
    QCOMPARE(sent.size(), 1);
    const QStringList eight{"Content-Type", "User-Agent", "country", "language",
                            "terminal-id", "timestamp", "token", "uid"};
    QStringList order;
    // The HTTP stack adds headers of its own, such as the host, so only the eight names are picked
    // out and their relative order is compared.
    for (const QString& name : sent[0].HeaderNames()) {
        if (eight.contains(name))
            order.append(name);
    }
    QCOMPARE(order, eight);
    // A signed-out client still sends uid, with an empty value. Presence is checked on its own so
    // that an empty header is told from one left out.
    QVERIFY(sent[0].HasHeader("uid"));
    QCOMPARE(sent[0].Header("uid"), QString(""));
    QVERIFY(IsSignedToken(sent[0].Header("token"), sent[0].Header("timestamp")));
}

void WebBaseTest::baseResponseReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("message");
    // The code is read leniently: digits in a string count as a number, 1.6 rounds to 2 and true
    // is 1, while other text and null give 0. The message is taken only from a string; 5 leaves it
    // empty.
    QTest::newRow("number") << QByteArray(R"({"res_code":1,"message":"ok"})") << qint64(1) << "ok";
    QTest::newRow("numeric text") << QByteArray(R"({"res_code":"1005"})") << qint64(1005) << "";
    QTest::newRow("fraction rounds") << QByteArray(R"({"res_code":1.6})") << qint64(2) << "";
    QTest::newRow("true") << QByteArray(R"({"res_code":true})") << qint64(1) << "";
    QTest::newRow("other text") << QByteArray(R"({"res_code":"abc"})") << qint64(0) << "";
    QTest::newRow("null") << QByteArray(R"({"res_code":null})") << qint64(0) << "";
    // 5000000000 is more than a 32-bit integer can hold, so the row fails if the code passes
    // through an int on its way.
    QTest::newRow("beyond 32 bits") << QByteArray(R"({"res_code":5000000000})")
                                    << qint64(5000000000) << "";
    QTest::newRow("message not a string") << QByteArray(R"({"message":5})") << qint64(0) << "";
    QTest::newRow("neither key") << QByteArray(R"({"data":{}})") << qint64(0) << "";
}

void WebBaseTest::baseResponseReading()
{
    QFETCH(QByteArray, json);
    QFETCH(qint64, code);
    QFETCH(QString, message);
    BaseHttpResponse response;
    // Parsing succeeds in every row, even with null or text as the code: a value of the wrong type
    // changes the field and not the result of the parse.
    QVERIFY(WebBase::ParseResponse(response, json));
    QCOMPARE(response.res_code, code);
    QCOMPARE(response.message, message);
}

void WebBaseTest::modelConversions_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<qint64>("int64");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("list");

    QTest::newRow("absent keys keep defaults")
        << QByteArray("{\"other\":1}") << "default" << true << qint64(-5) << -5 << "unset"
        << QStringList{};
    QTest::newRow("right types")
        << QByteArray(R"({"text":"t","flag":false,"int64":9000000000,"number":42,)"
                      R"("object":{"name":"o"},"list":[{"name":"a"},{"name":"b"}]})")
        << "t" << false << qint64(9000000000) << 42 << "o" << QStringList{"a", "b"};
    // A key that is present with the wrong type still replaces the default: text 7 gives "", flag
    // "true" gives false and number "1" gives 0. The 64-bit field is the lenient one and reads "7"
    // as 7. An array in place of the object leaves "unset", and an object in place of the list
    // gives an empty list.
    QTest::newRow("other types")
        << QByteArray(R"({"text":7,"flag":"true","int64":"7","number":"1","object":[1],"list":{"name":"x"}})")
        << "" << false << qint64(7) << 0 << "unset" << QStringList{};
    // The two integer widths treat fractions differently: 7.5 rounds to 8 in the 64-bit field,
    // while 3.5 in the int field gives 0.
    QTest::newRow("numbers")
        << QByteArray(R"({"int64":7.5,"number":3.5})") << "default" << true << qint64(8) << 0
        << "unset" << QStringList{};
    QTest::newRow("int64 true, null text")
        << QByteArray(R"({"int64":true,"text":null,"flag":1})") << "" << false << qint64(1) << -5
        << "unset" << QStringList{};
    // Elements that are not objects are not dropped. Each keeps its place as a default element, so
    // four entries give four names and the positions still match the JSON.
    QTest::newRow("list elements that are not objects")
        << QByteArray(R"({"list":[{"name":"a"},5,"x",{"other":1}]})") << "default" << true
        << qint64(-5) << -5 << "unset" << QStringList{"a", "unset", "unset", "unset"};
}

void WebBaseTest::modelConversions()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    QFETCH(bool, flag);
    QFETCH(qint64, int64);
    QFETCH(int, number);
    QFETCH(QString, object);
    QFETCH(QStringList, list);
    AllKinds model;
    // The model is new for each row, so a field that the JSON does not name shows its default.
    QVERIFY(WebBase::ParseResponse(model, json));
    QCOMPARE(model.text, text);
    QCOMPARE(model.flag, flag);
    QCOMPARE(model.int64, int64);
    QCOMPARE(model.number, number);
    QCOMPARE(model.object.name, object);
    QCOMPARE(Names(model.list), list);
}

void WebBaseTest::typedCallResults_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("host");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("message"); // "*text": an error string containing text

    const QJsonObject ok{{"res_code", 1}, {"message", "ok"}};
    QTest::newRow("200 object") << QJsonObject{{"json", ok}} << "app" << qint64(1) << "ok";
    // The elements are read one after the other into the same model. The second sets the code to 4
    // but has no message, so "first" from the element before it stays.
    QTest::newRow("200 array of two")
        << QJsonObject{{"json", QJsonArray{QJsonObject{{"res_code", 3}, {"message", "first"}},
                                           QJsonObject{{"res_code", 4}}}}}
        << "app" << qint64(4) << "first";
    // This row and the three after it leave the model as constructed, with code 0 and no message:
    // an empty or unreadable 200 reply is not reported as a transport error.
    QTest::newRow("200 empty array") << QJsonObject{{"json", QJsonArray{}}} << "app" << qint64(0) << "";
    QTest::newRow("200 empty object") << QJsonObject{{"json", QJsonObject{}}} << "app" << qint64(0) << "";
    QTest::newRow("200 not JSON") << QJsonObject{{"text", "<html>"}} << "app" << qint64(0) << "";
    QTest::newRow("200 empty body") << QJsonObject{} << "app" << qint64(0) << "";
    // Only status 200 has its body read. This body would give code 1 and "ok"; instead the caller
    // gets a negative code and the reason phrase.
    QTest::newRow("201 body not read")
        << QJsonObject{{"status", 201}, {"reason", "Created"}, {"json", ok}} << "app" << qint64(-201)
        << "Created";
    QTest::newRow("404 body not read")
        << QJsonObject{{"status", 404}, {"json", ok}} << "app" << qint64(-203) << "*Not Found";
    QTest::newRow("401") << QJsonObject{{"status", 401}, {"json", ok}} << "app" << qint64(-204) << "*";
    QTest::newRow("500") << QJsonObject{{"status", 500}} << "app" << qint64(-401) << "*";
    // The call below allows 300 ms and the reply takes 1500, so the time-out ends it. It has a
    // code of its own and an empty message, unlike the other failures.
    QTest::newRow("delay past the time-out")
        << QJsonObject{{"delay_ms", 1500}, {"json", ok}} << "app" << qint64(-16776961) << "";
    // The time-out also covers the wait for the body: a status line that arrived in time does not
    // save the call.
    QTest::newRow("stall after the status line")
        << QJsonObject{{"delay_after_headers_ms", 1500}, {"json", ok}} << "app" << qint64(-16776961) << "";
    QTest::newRow("dropped connection")
        << QJsonObject{{"drop", "mid_body"}, {"json", ok}} << "app" << qint64(-2) << "*";
    QTest::newRow("untrusted host") << QJsonObject{{"json", ok}} << "untrusted" << qint64(-6) << "*";
}

void WebBaseTest::typedCallResults()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, host);
    QFETCH(qint64, code);
    QFETCH(QString, message);
    // The rows leave the path out, so it is added here and has to match the path of the request
    // below.
    rule.insert("path", "/v1/typed");
    QVERIFY(m_cloud->Script(rule));
    WebBase api;
    api.SetBaseUrl(m_cloud->Url(host, "/v1"));
    const BaseHttpResponse response =
        api.TypedGet<BaseHttpResponse>(api.BaseUrl() + "/typed", api.Headers(), 300);
    QCOMPARE(response.res_code, code);
    // For a bare "*" the text to look for is empty, which any string contains; the check that the
    // message is not empty is what gives those rows a meaning.
    if (message.startsWith('*'))
        QVERIFY2(response.message.contains(message.mid(1)) && !response.message.isEmpty(),
                 qPrintable(response.message));
    else
        QCOMPARE(response.message, message);
}

void WebBaseTest::repliesOverTheSizeLimitReadAsMalformed_data()
{
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<QJsonObject>("trickle");
    QTest::addColumn<qint64>("code");

    const QJsonObject whole;
    const QJsonObject pieces{{"chunk_bytes", 700}, {"interval_ms", 5}};
    // The limit is inclusive: 2000 bytes are read and 2001 are refused.
    QTest::newRow("at the limit") << 2000 << whole << qint64(1);
    QTest::newRow("one byte over") << 2001 << whole << qint64(0);
    // At 700 bytes a piece the body comes in eight pieces, none of them over the limit alone, so
    // the row passes only if the size is judged over the pieces together.
    QTest::newRow("over, in pieces") << 5000 << pieces << qint64(0);
    // These 3145728 bytes are below the 4194304 that is set back afterwards, so the refusal comes
    // from the lowered limit.
    QTest::newRow("far over") << 3 * 1024 * 1024 << whole << qint64(0);
}

void WebBaseTest::repliesOverTheSizeLimitReadAsMalformed()
{
    QFETCH(int, bodyBytes);
    QFETCH(QJsonObject, trickle);
    QFETCH(qint64, code);

    // Sets the limit back in its destructor because a failing QVERIFY or QCOMPARE returns from the
    // function at once; a plain call at the end would be passed over and the low limit would reach
    // later tests.
    struct Limit {
        FakeCloud& cloud;
        ~Limit() { cloud.SetSetting("Limits/JsonReplyMaxBytes", "4194304"); }
    } limit{*m_cloud};
    m_cloud->SetSetting("Limits/JsonReplyMaxBytes", "2000");
    // A valid reply of exactly bodyBytes bytes.
    const QByteArray head = R"({"res_code":1,"message":"ok","pad":")";
    // The 2 stands for the closing quote and brace. The head is 36 bytes, so a body of 2000 gets
    // 1962 bytes of padding.
    const QByteArray body = head + QByteArray(bodyBytes - head.size() - 2, 'x') + "\"}";
    QCOMPARE(body.size(), bodyBytes);
    // Sent as base64 so that the cloud returns these exact bytes; JSON written anew could differ
    // in length.
    QJsonObject rule{{"path", "/v1/big"}, {"body_b64", QString::fromLatin1(body.toBase64())}};
    if (!trickle.isEmpty())
        rule.insert("trickle", trickle);
    QVERIFY(m_cloud->Script(rule));

    // Has to exist before the call, since the refusal is logged while the call runs.
    hxtest::QtMessageLog log;
    WebBase api;
    api.SetBaseUrl(m_cloud->Url("app", "/v1"));
    const BaseHttpResponse response = api.TypedGet<BaseHttpResponse>(api.BaseUrl() + "/big", api.Headers(), 15000);
    // Refused as a body that is not JSON: a fresh model.
    QCOMPARE(response.res_code, code);
    QCOMPARE(response.message, code ? QString("ok") : QString());
    // Checked both ways: a refused reply must leave the line in the log, and an accepted one must
    // not.
    QCOMPARE(log.Contains("is over its size limit, refused"), code == 0);
}

void WebBaseTest::typedCallsOfAnAbortedClientReturnAtOnce()
{
    WebBase api;
    api.SetBaseUrl(m_cloud->Url("app", "/v1"));
    // Aborting comes before the first call, so all four calls must end without sending anything,
    // which the empty request list at the end confirms.
    api.Client().Abort();
    EmptyRequest request;
    const QList<BaseHttpResponse> responses{
        api.TypedGet<BaseHttpResponse>(api.BaseUrl() + "/aborted", api.Headers(), 15000),
        api.TypedPost<BaseHttpResponse>(api.BaseUrl() + "/aborted", request, api.Headers()),
        api.TypedPut<BaseHttpResponse>(api.BaseUrl() + "/aborted", request, api.Headers()),
        api.TypedPostMultipart<BaseHttpResponse>(api.BaseUrl() + "/aborted", {{"a", "b", "", false}},
                                                 api.Headers()),
    };
    for (const BaseHttpResponse& response : responses) {
        // The code is the same as for a time-out; the message "Exit processed" is what tells an
        // aborted client from a slow server.
        QCOMPARE(response.res_code, qint64(-16776961));
        QCOMPARE(response.message, QString("Exit processed"));
    }
    QVERIFY(m_cloud->RequestsUnder("/v1/aborted").isEmpty());
}

void WebBaseTest::typedBodiesAreCompactJson()
{
    WebBase api;
    api.SetBaseUrl(m_cloud->Url("app", "/v1"));
    EmptyRequest empty;
    api.TypedPost<BaseHttpResponse>(api.BaseUrl() + "/body/empty", empty, api.Headers());
    AllKinds all;
    // A character outside ASCII shows that the body goes out as UTF-8 and not as an escape
    // sequence.
    all.text = QString::fromUtf8("caf\u00e9");
    all.list = {Element(), Element()};
    api.TypedPut<BaseHttpResponse>(api.BaseUrl() + "/body/all", all, api.Headers());
    HttpHeaderMap formHeaders = api.Headers();
    formHeaders.remove("Content-Type"); // the form's own type goes out instead
    api.TypedPostMultipart<BaseHttpResponse>(api.BaseUrl() + "/body/form",
                                             {{"email", "a@example.com", "", false}}, formHeaders);

    // The common prefix collects all three requests, and the indexes below rely on their being in
    // the order of the calls.
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/body/");
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent[0].method, QString("POST"));
    QCOMPARE(sent[0].body, QByteArray("{}"));
    QCOMPARE(sent[1].method, QString("PUT"));
    // QJsonObject keeps its keys sorted, so the text does not follow the order of the inserts in
    // ToJson. The last piece is an ordinary literal because a raw string would not turn \xC3\xA9
    // into bytes.
    QCOMPARE(sent[1].body,
             QByteArray(R"({"flag":true,"int64":-5,"list":[{"name":"unset"},{"name":"unset"}],)"
                        R"("number":-5,"object":{"name":"unset"},"text":"caf)"
                        "\xC3\xA9\"}"));
    QCOMPARE(sent[2].method, QString("POST"));
    QVERIFY(sent[2].Header("Content-Type").startsWith("multipart/form-data"));
    QCOMPARE(sent[2].parts.size(), 1);
    QCOMPARE(sent[2].parts[0].body, QByteArray("a@example.com"));
}

void WebBaseTest::pathSegmentsStayOneSegment_data()
{
    QTest::addColumn<QString>("segment");
    QTest::addColumn<QString>("sent");
    QTest::newRow("plain") << "A5230" << "A5230";
    QTest::newRow("slash") << "A/5230" << "A%2F5230";
    QTest::newRow("query and fragment") << "x?y#z" << "x%3Fy%23z";
    QTest::newRow("space and percent") << "a b%" << "a%20b%25";
    // A segment of dots alone is encoded twice. A single %2E may be turned back into a dot by URL
    // handling, and the segment would then be resolved away as a step up the path; as %252E it
    // stays text.
    QTest::newRow("dot dot") << ".." << "%252E%252E";
    QTest::newRow("dot") << "." << "%252E";
    // Dots beside other characters have no special meaning in a path, so they are left as they
    // are.
    QTest::newRow("dots inside") << "v1.2" << "v1.2";
    QTest::newRow("non-ASCII") << QString::fromUtf8("\u00e9") << "%C3%A9";
}

void WebBaseTest::pathSegmentsStayOneSegment()
{
    QFETCH(QString, segment);
    QFETCH(QString, sent);
    QCOMPARE(WebBase::PathSegment(segment), sent);
    WebBase api;
    api.SetBaseUrl(m_cloud->Url("app", "/v1"));
    // The trailing "/end" shows that the segment stays between its neighbours: an unencoded "?"
    // would move "/end" into the query, and "#" would keep it from being sent.
    api.TypedGet<BaseHttpResponse>(api.BaseUrl() + "/seg/" + WebBase::PathSegment(segment) + "/end",
                                   api.Headers(), 15000);
    const QList<RecordedRequest> requests = m_cloud->RequestsUnder("/v1/seg/");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].target, "/v1/seg/" + sent + "/end");
}

void WebBaseTest::sessionValuesChangeWhileWorkersBuildRequests()
{
    WebBase api;
    // Set before any thread starts, so that a reader running ahead of the writer already finds one
    // of the accepted values.
    api.SetUserToken("token-a");
    api.SetUserId("user-a");
    api.SetBaseUrl("https://a.example.com/v1");
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop; ++i) {
            const QString side = i % 2 ? "b" : "a";
            api.SetUserToken("token-" + side);
            api.SetUserId("user-" + side);
            api.SetBaseUrl("https://" + side + ".example.com/v1");
        }
    });
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            for (int i = 0; i < 300; ++i) {
                const HttpHeaderMap headers = api.Headers();
                const QString base = api.BaseUrl();
                // Each value must be whole, but the three may come from different sides: token-a
                // with user-b passes, as the writer sets them in separate calls. Mismatches are
                // only counted here and compared later on the test's own thread.
                if (!QStringList{"token-a", "token-b"}.contains(headers["token"]) ||
                    !QStringList{"user-a", "user-b"}.contains(headers["uid"]) ||
                    !QStringList{"https://a.example.com/v1", "https://b.example.com/v1"}.contains(base))
                    ++bad;
            }
        });
    }
    // The readers are joined before stop is set, so the writer goes on until the last reading is
    // done. All threads are joined before api and the counters they refer to go out of scope.
    for (std::thread& reader : readers)
        reader.join();
    stop = true;
    writer.join();
    QCOMPARE(bad.load(), 0);
}

void WebBaseTest::noTokenSaltOrSignedValueReachesTheLog()
{
    QVERIFY(m_cloud->Script(QJsonArray{
        QJsonObject{{"path", "/v1/logged/fail"}, {"status", 500}, {"reason", "Broken"}},
        QJsonObject{{"path", "/v1/logged/ok"}, {"json", QJsonObject{{"res_code", 1}}}}}));
    hxtest::QtMessageLog log;
    WebBase signedIn;
    signedIn.SetBaseUrl(m_cloud->Url("app", "/v1"));
    signedIn.SetUserToken("user-token-0123456789");
    signedIn.SetUserId("uid-42");
    WebBase signedOut;
    signedOut.SetBaseUrl(m_cloud->Url("app", "/v1"));
    // Starts with the user token and the salt; the loop adds the token that each client really
    // sends, which for the signed-out one is the signed value.
    QStringList secrets{"user-token-0123456789", DeploymentSettings::Value(kTokenSaltKey)};
    for (WebBase* api : {&signedIn, &signedOut}) {
        // Taken once and used for all three calls, because another Headers call in a later second
        // would sign a different token than the one in the list.
        const HttpHeaderMap headers = api->Headers();
        secrets.append(headers["token"]);
        HttpHeaderMap formHeaders = headers;
        formHeaders.remove("Content-Type");
        api->TypedGet<BaseHttpResponse>(api->BaseUrl() + "/logged/ok", headers, 15000);
        api->TypedGet<BaseHttpResponse>(api->BaseUrl() + "/logged/fail", headers, 15000);
        // Puts the token into the query of a call that fails, so the address itself carries a
        // secret at the point where an error is logged.
        api->TypedPostMultipart<BaseHttpResponse>(api->BaseUrl() + "/logged/fail?sig=" + headers["token"],
                                                  {{"a", "b", "", false}}, formHeaders);
    }
    QVERIFY(log.Contains("status code= 500")); // the log was captured
    const QString text = log.Lines().join('\n');
    for (const QString& secret : secrets) {
        // Any text contains the empty string, so an empty secret would fail the next check for the
        // wrong reason; this one names the real cause.
        QVERIFY(!secret.isEmpty());
        QVERIFY2(!text.contains(secret), qPrintable(secret));
    }
}

HX_QTEST_MAIN(WebBaseTest)
#include "WebBaseTest.moc"
