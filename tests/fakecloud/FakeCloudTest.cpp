// The fake cloud's own rules, as later tests rely on them: rule matching and counts, method and
// prefix filters, repeated reply headers, the storage route, unknown operations.
#include "WebApi/HttpClient.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using hxtest::FakeCloud;

// Tests the fake cloud through the program's own HttpClient. One server serves all tests, and init
// clears it before each, so no test may rely on rules or requests of another.
class FakeCloudTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void aRuleAnswersAsOftenAsItsTimesSay();
    void rulesFilterByHostMethodAndPrefix();
    void repeatedReplyHeadersGoOutInOrder();
    void storageKeepsWhatIsPutAndAnswersWithItsEtag();
    void aKnownPathWithAnotherMethodGives405();
    void unknownOperationsAreRefused();

private:
    int Status(const QString& method, const QString& url);
    std::unique_ptr<FakeCloud> m_cloud;
};

void FakeCloudTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

void FakeCloudTest::init()
{
    QVERIFY(m_cloud->Clear());
}

// Returns the HTTP status on success but Qt's network error number on failure: 404 shows as 203
// and 405 as 202. A scripted 202 therefore looks the same as a 405, which matters when choosing
// statuses for rules.
int FakeCloudTest::Status(const QString& method, const QString& url)
{
    HttpClient client;
    return client.Request(method, url, {{"Content-Type", "application/json"}}, "{}", false, 15000).code;
}

void FakeCloudTest::aRuleAnswersAsOftenAsItsTimesSay()
{
    // Two rules share a path: the first answers twice, then the second once. The third has no
    // "times" and does not run out.
    QVERIFY(m_cloud->Script(QJsonArray{
        QJsonObject{{"path", "/v1/t"}, {"status", 201}, {"times", 2}},
        QJsonObject{{"path", "/v1/t"}, {"status", 202}, {"times", 1}},
        QJsonObject{{"path", "/v1/always"}, {"status", 204}}}));
    const QString url = m_cloud->Url("app", "/v1/t");
    QCOMPARE(Status("GET", url), 201);
    QCOMPARE(Status("GET", url), 201);
    QCOMPARE(Status("GET", url), 202);
    QCOMPARE(Status("GET", url), 203); // the rules are spent: no route, 404
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Status("GET", m_cloud->Url("app", "/v1/always")), 204);
    // The request that no rule answered is recorded as well: 201, 201, 202 and 203 make four.
    // Those to "/v1/always" lack the prefix.
    QCOMPARE(m_cloud->RequestsUnder("/v1/t").size(), 4);

    QVERIFY(m_cloud->Clear());
    QCOMPARE(Status("GET", m_cloud->Url("app", "/v1/always")), 203);
}

void FakeCloudTest::rulesFilterByHostMethodAndPrefix()
{
    // A prefix is matched against the target with its query, while "path" ignores the query. That
    // is why the app rule below still matches "/api/unrouted?shop=a".
    QVERIFY(m_cloud->Script(QJsonArray{
        QJsonObject{{"host", "shop"}, {"method", "POST"}, {"prefix", "/api/unrouted?shop=a"},
                    {"status", 201}},
        QJsonObject{{"host", "app"}, {"path", "/api/unrouted"}, {"status", 202}}}));
    QCOMPARE(Status("POST", m_cloud->Url("shop", "/api/unrouted?shop=a&skus[]=1")), 201);
    // Right prefix but wrong method; the next line has the right method but the wrong prefix.
    // Neither falls through to the app rule, whose host differs.
    QCOMPARE(Status("GET", m_cloud->Url("shop", "/api/unrouted?shop=a")), 203);
    QCOMPARE(Status("POST", m_cloud->Url("shop", "/api/unrouted?shop=b")), 203);
    QCOMPARE(Status("POST", m_cloud->Url("app", "/api/unrouted?shop=a")), 202);
    const auto shop = m_cloud->Requests("shop");
    QCOMPARE(shop.size(), 3);
    QCOMPARE(shop[0].target, QString("/api/unrouted?shop=a&skus[]=1"));
    QCOMPARE(shop[0].Path(), QString("/api/unrouted"));
}

void FakeCloudTest::repeatedReplyHeadersGoOutInOrder()
{
    // The rule names neither host nor status, so it also applies to "storage" and answers 200. The
    // x-a between the two x-b headers shows that repeats need not be adjacent.
    QVERIFY(m_cloud->Script(QJsonObject{
        {"path", "/h"},
        {"headers", QJsonArray{QJsonArray{"x-b", "1"}, QJsonArray{"x-a", "2"}, QJsonArray{"x-b", "3"}}}}));
    HttpClient client;
    const HttpHeadResult head = client.Head(m_cloud->Url("storage", "/h"));
    QCOMPARE(head.code, 200);
    QCOMPARE(head.Header("x-a"), QString("2"));
    QCOMPARE(head.Header("X-B"), QString("1, 3")); // Qt joins a repeated header in order
}

void FakeCloudTest::storageKeepsWhatIsPutAndAnswersWithItsEtag()
{
    HttpClient client;
    // The query is not part of the stored name: the object is put with "?sig=1" and read back
    // below without it.
    const HttpResult put = client.Upload("PUT", m_cloud->Url("storage", "/docs/a.pdf?sig=1"), "abc", {});
    QCOMPARE(put.code, 200);
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    QCOMPARE(client.Download(m_cloud->Url("storage", "/docs/a.pdf"), &device, {}).code, 200);
    QCOMPARE(device.data(), QByteArray("abc"));
    const HttpHeadResult head = client.Head(m_cloud->Url("storage", "/docs/a.pdf"));
    // The ETag is the hash that storage.get reports as "md5", wrapped in double quotes that belong
    // to the value.
    QCOMPARE(head.ETag(), QString("\"900150983cd24fb0d6963f7d28e17f72\""));
    QCOMPARE(head.Header("Content-Type"), QString("application/octet-stream"));
    QCOMPARE(client.Head(m_cloud->Url("storage", "/docs/b.pdf")).code, 203);

    const QJsonObject stored = m_cloud->Control({{"op", "storage.get"}, {"path", "/docs/a.pdf"}});
    QVERIFY(stored.value("found").toBool());
    QCOMPARE(stored.value("md5").toString(), QString("900150983cd24fb0d6963f7d28e17f72"));
    // Clearing drops stored objects too, not only rules and requests, so the same path is not
    // found afterwards.
    QVERIFY(m_cloud->Clear());
    QCOMPARE(client.Head(m_cloud->Url("storage", "/docs/a.pdf")).code, 203);
}

void FakeCloudTest::aKnownPathWithAnotherMethodGives405()
{
    // No rule is scripted here, so the answer comes from the server's own routes. A path unknown
    // to them would give 203 instead.
    const int status = Status("GET", m_cloud->Url("app", "/v1/device/helmix/A5230/firmware/update"));
    QCOMPARE(status, 202); // Qt reports 405 as ContentOperationNotPermittedError
}

void FakeCloudTest::unknownOperationsAreRefused()
{
    const QJsonObject reply = m_cloud->Control({{"op", "no.such.op"}});
    QCOMPARE(reply.value("ok").toBool(), false);
    QVERIFY(reply.value("error").toString().contains("no.such.op"));
    // A refused operation must leave the control channel usable, so the next command still gets
    // its answer.
    QVERIFY(m_cloud->Control({{"op", "ping"}}).value("ok").toBool());
}

HX_QTEST_MAIN(FakeCloudTest)
#include "FakeCloudTest.moc"
