/*
 * Exercises the HTTP client at the level of single requests: which bytes go out, which code,
 * message and body come back, and how calls end on time-outs, aborts, application quit, redirects
 * and failed certificate checks. A test scripts the fake cloud, makes calls on a client of its own
 * and compares the result with the requests recorded. Calls that are meant to block run on worker
 * threads, and the test waits until the cloud has seen them before it interrupts them. The cloud
 * is shared by all tests and cleared before each one.
 */
#include "WebApi/HttpClient.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/RoundSecondLimit.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

Q_DECLARE_METATYPE(QJsonObject)

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

// An abort is not undone on a client, so the tests make their own instead of sharing one. What
// they do share is the cloud and the time-out settings, both put back by init.
class HttpClientTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void resultsOfRequests_data();
    void resultsOfRequests();
    void methodsGoOutAsGetPostOrPut_data();
    void methodsGoOutAsGetPostOrPut();
    void headersGoOutInMapOrderAsLatin1();
    void aPostGoesOutOnceWhenTheConnectionClosesBeforeTheReply_data();
    void aPostGoesOutOnceWhenTheConnectionClosesBeforeTheReply();
    void redirectsAreFollowedWithinTheSameOriginOnly();
    void multipartPartsAsSentAndAMissingFileDropped();
    void multipartLogsStatusAndFailure();
    void aProgressCallbackSayingFalseCancelsWithCode5();
    void anExitingClientSendsNothing();
    void abortSetsTheExitingFlagBeforeItSignals();
    void abortEndsEveryKindOfCallWaitingOnOtherThreads();
    void callsOfOneThreadShareItsConnectionAndNothingElse();
    void quitAfterTheStatusLineGivesNoStatusAndNoBody();
    void limitsNeverEndARequestBeforeItsTime_data();
    void limitsNeverEndARequestBeforeItsTime();
    void certificateCheckOnARequest_data();
    void certificateCheckOnARequest();
    void certificateCheckOfAChain();

private:
    QList<RecordedRequest> WaitForRequests(int count, const QString& pathPrefix);

    std::unique_ptr<FakeCloud> m_cloud;
};

void HttpClientTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

// Runs before each data row too, so recorded requests can be counted from zero, and a limit set
// through WebTimeouts ends with its row.
void HttpClientTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
}

// Polls every 20 ms, up to 500 times or about ten seconds, for calls made on other threads. After
// that it returns what has arrived, which may be fewer than count, so callers have to compare the
// size themselves.
QList<RecordedRequest> HttpClientTest::WaitForRequests(int count, const QString& pathPrefix)
{
    QList<RecordedRequest> requests;
    for (int i = 0; i < 500; ++i) {
        requests = m_cloud->RequestsUnder(pathPrefix);
        if (requests.size() >= count)
            break;
        QTest::qWait(20);
    }
    return requests;
}

// Gives the scripted reply and the result it must lead to. A success status comes through as
// itself, but an HTTP error comes through as Qt's network error number: 404 is 203, 401 is 204,
// 500 is 401 and 503 is 403. Rows that fail expect an empty body, even when the server sent one.
void HttpClientTest::resultsOfRequests_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // "*text": the reply's error string, containing text
    QTest::addColumn<QByteArray>("body");

    const int none = kHttpNoStatus;
    QTest::newRow("200 with an object")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}}}} << "app" << 15000 << 200 << "OK"
        << QByteArray(R"({"res_code":1})");
    QTest::newRow("200 not JSON")
        << QJsonObject{{"text", "<html>hi</html>"}} << "app" << 15000 << 200 << "OK"
        << QByteArray("<html>hi</html>");
    QTest::newRow("200 empty") << QJsonObject{} << "app" << 15000 << 200 << "OK" << QByteArray();
    QTest::newRow("201 with its reason phrase")
        << QJsonObject{{"status", 201}, {"reason", "Made It"}, {"json", QJsonObject{{"a", 1}}}}
        << "app" << 15000 << 201 << "Made It" << QByteArray(R"({"a":1})");
    QTest::newRow("404") << QJsonObject{{"status", 404}, {"text", "missing"}} << "app" << 15000
                         << 203 << "*Not Found" << QByteArray();
    QTest::newRow("401") << QJsonObject{{"status", 401}} << "app" << 15000 << 204 << "*" << QByteArray();
    // Gives the same code as the 201 status above. Only the message and the body tell a created
    // resource from a refused one.
    QTest::newRow("403") << QJsonObject{{"status", 403}} << "app" << 15000 << 201 << "*" << QByteArray();
    // The 401 here is Qt's number for an internal server error and has nothing to do with an HTTP
    // 401, which arrives as 204.
    QTest::newRow("500") << QJsonObject{{"status", 500}, {"json", QJsonObject{{"res_code", 1}}}}
                         << "app" << 15000 << 401 << "*" << QByteArray();
    QTest::newRow("503") << QJsonObject{{"status", 503}} << "app" << 15000 << 403 << "*" << QByteArray();
    QTest::newRow("no status before the time-out")
        << QJsonObject{{"delay_ms", 1500}} << "app" << 300 << none << "" << QByteArray();
    // A status line that came in time does not count once the limit has passed: the 200 is dropped
    // along with the body.
    QTest::newRow("time-out after the status line")
        << QJsonObject{{"text", "partial body"}, {"delay_after_headers_ms", 1500}} << "app" << 300
        << none << "" << QByteArray();
    // Five chunks of two bytes, 200 ms apart, take at least 800 ms. Data keeps flowing, so it is
    // the limit on the whole request that ends it at 300 ms, not a pause in the transfer.
    QTest::newRow("time-out inside a trickled body")
        << QJsonObject{{"text", "0123456789"}, {"trickle", QJsonObject{{"chunk_bytes", 2}, {"interval_ms", 200}}}}
        << "app" << 300 << none << "" << QByteArray();
    QTest::newRow("connection closed without reply")
        << QJsonObject{{"drop", "no_reply"}} << "app" << 15000 << int(QNetworkReply::RemoteHostClosedError)
        << "*" << QByteArray();
    // The status was already 200 when the connection broke, yet the code is the network error and
    // the partial body is not handed out.
    QTest::newRow("connection closed mid-body")
        << QJsonObject{{"text", "0123456789"}, {"drop", "mid_body"}} << "app" << 15000
        << int(QNetworkReply::RemoteHostClosedError) << "*" << QByteArray();
    // Fails in the TLS handshake, before any HTTP is sent, which is why resultsOfRequests expects
    // no recorded request for this host.
    QTest::newRow("certificate of a foreign CA")
        << QJsonObject{} << "untrusted" << 15000 << int(QNetworkReply::SslHandshakeFailedError)
        << "*" << QByteArray();
}

void HttpClientTest::resultsOfRequests()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, host);
    QFETCH(int, timeoutMs);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QByteArray, body);

    rule.insert("path", "/v1/result");
    QVERIFY(m_cloud->Script(rule));
    HttpClient client;
    const HttpResult result =
        client.Request("GET", m_cloud->Url(host, "/v1/result"), {}, {}, false, timeoutMs);
    QCOMPARE(result.code, code);
    // The text after the star must occur in the message. A bare "*" leaves an empty text, which is
    // found in every string, so there the first check does the work.
    if (message.startsWith('*')) {
        QVERIFY(!result.message.isEmpty());
        QVERIFY2(result.message.contains(message.mid(1)), qPrintable(result.message));
    } else {
        QCOMPARE(result.message, message);
    }
    QCOMPARE(result.body, body);
    if (host == "untrusted")
        QVERIFY(m_cloud->Requests("untrusted").isEmpty());
    else if (rule.value("drop") != "no_reply") // Qt sends again on a connection closed at once
        QCOMPARE(m_cloud->RequestsUnder("/v1/result").size(), 1);
}

// The method name is matched exactly: POST and PUT are taken in upper case only, and the other
// names tried here, DELETE and the empty one included, go out as GET.
void HttpClientTest::methodsGoOutAsGetPostOrPut_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("sent");
    QTest::newRow("GET") << "GET" << "GET";
    QTest::newRow("POST") << "POST" << "POST";
    QTest::newRow("PUT") << "PUT" << "PUT";
    QTest::newRow("post in lower case") << "post" << "GET";
    QTest::newRow("get in lower case") << "get" << "GET";
    QTest::newRow("DELETE") << "DELETE" << "GET";
    QTest::newRow("empty") << "" << "GET";
}

void HttpClientTest::methodsGoOutAsGetPostOrPut()
{
    QFETCH(QString, method);
    QFETCH(QString, sent);
    const QByteArray body("{\"a\":1}");
    HttpClient client;
    const HttpResult result = client.Request(method, m_cloud->Url("app", "/v1/m"), {}, body, false, 15000);
    QCOMPARE(result.code, 203); // no route: 404
    const QList<RecordedRequest> requests = m_cloud->RequestsUnder("/v1/m");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, sent);
    // A request that goes out as GET loses its body, so "post" in lower case sends neither the
    // method nor the data it was given.
    QCOMPARE(requests[0].body, sent == "GET" ? QByteArray() : body);
}

void HttpClientTest::aPostGoesOutOnceWhenTheConnectionClosesBeforeTheReply_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("POST") << "post";
    QTest::newRow("multipart POST") << "multipart";
    QTest::newRow("upload POST") << "upload";
}

// Qt may send a request again when a kept connection closes before the reply. For a POST that
// could submit the same data twice, so each of the three ways to post has to go out once and
// report the closed connection instead.
void HttpClientTest::aPostGoesOutOnceWhenTheConnectionClosesBeforeTheReply()
{
    QFETCH(QString, call);
    const QString path = "/v1/once/" + call;
    QVERIFY(m_cloud->Script(QJsonObject{{"path", path}, {"drop", "no_reply"}}));
    HttpClient client;
    const QString url = m_cloud->Url("app", path);
    // A kept connection first, as a page's earlier calls leave it.
    QCOMPARE(client.Get(m_cloud->Url("app", "/v1/once/warm"), {}, 15000).code, 203);
    HttpResult result;
    if (call == "post") {
        result = client.Post(url, {}, QByteArray("{\"feedback\":1}"), 15000);
    } else if (call == "multipart") {
        HttpFormItem item;
        item.name = "comment";
        item.value = "it broke";
        result = client.PostMultipart(url, {}, {item}, nullptr);
    } else {
        result = client.Upload("POST", url, QByteArray(5000, 'x'), nullptr);
    }
    // Read as the closed connection it was.
    QCOMPARE(result.code, int(QNetworkReply::RemoteHostClosedError));
    // Give a resend the time to arrive.
    QTest::qWait(300);
    // Counted after the pause above, since a second request would arrive only after the call had
    // already returned.
    QCOMPARE(m_cloud->RequestsUnder(path).size(), 1);
    // The same call answered still goes out whole.
    QVERIFY(m_cloud->Clear());
    // Clear removed the script as well, so the path has no route now and answers 404, read as 203.
    // That proves the call still works after the failed one.
    if (call == "post")
        result = client.Post(url, {}, QByteArray("{\"feedback\":1}"), 15000);
    else if (call == "multipart")
        result = client.PostMultipart(url, {}, {HttpFormItem{}}, nullptr);
    else
        result = client.Upload("POST", url, QByteArray(5000, 'x'), nullptr);
    QCOMPARE(result.code, 203);
    QCOMPARE(m_cloud->RequestsUnder(path).size(), 1);
    // The JSON text is 14 bytes long and the upload 5000. The form is left out because its length
    // includes the boundary lines.
    if (call != "multipart")
        QCOMPARE(m_cloud->RequestsUnder(path)[0].bodyLength, call == "post" ? qint64(14) : qint64(5000));
}

// The headers are inserted in mixed order and must leave sorted by character code, upper case
// before lower case: User-Agent comes before country. An empty value is still sent as a header.
void HttpClientTest::headersGoOutInMapOrderAsLatin1()
{
    HttpHeaderMap headers;
    headers.insert("uid", "");
    headers.insert("token", "t0k");
    headers.insert("Content-Type", "application/json");
    headers.insert("User-Agent", "Helmix-WIN-2.5.9");
    headers.insert("country", "DE");
    // The conversion to Latin-1 has no character for the euro sign and puts a question mark in its
    // place, as the last check expects.
    headers.insert("note", QString::fromUtf8("caf\u00e9 \u20ac")); // é is Latin-1, € is not
    HttpClient client;
    client.Get(m_cloud->Url("app", "/v1/h"), headers, 15000);
    const QList<RecordedRequest> requests = m_cloud->RequestsUnder("/v1/h");
    QCOMPARE(requests.size(), 1);
    QStringList ours;
    // Skips the headers that Qt adds on its own, so only the order of those given by the caller is
    // compared.
    for (const QString& name : requests[0].HeaderNames()) {
        if (headers.contains(name))
            ours.append(name);
    }
    QCOMPARE(ours, (QStringList{"Content-Type", "User-Agent", "country", "note", "token", "uid"}));
    QVERIFY(requests[0].HasHeader("uid"));
    QCOMPARE(requests[0].Header("uid"), QString(""));
    QCOMPARE(requests[0].Header("note"), QString::fromUtf8("caf\u00e9 ?"));
}

// A redirect to another origin would hand the token header to that host. The client therefore
// follows one within the app host, with its headers, and ends one to the shop host with an error.
void HttpClientTest::redirectsAreFollowedWithinTheSameOriginOnly()
{
    QVERIFY(m_cloud->Script(QJsonArray{
        QJsonObject{{"path", "/v1/same"}, {"redirect", QJsonObject{{"path", "/v1/target"}}}},
        QJsonObject{{"path", "/v1/target"}, {"text", "arrived"}},
        QJsonObject{{"path", "/v1/away"},
                    {"redirect", QJsonObject{{"host", "shop"}, {"path", "/v1/target"}}}}}));
    HttpClient client;
    const HttpHeaderMap headers{{"token", "secret-token"}, {"uid", "u1"}};

    const HttpResult same = client.Get(m_cloud->Url("app", "/v1/same"), headers, 15000);
    QCOMPARE(same.code, 200);
    QCOMPARE(same.body, QByteArray("arrived"));
    const QList<RecordedRequest> app = m_cloud->RequestsUnder("/v1/target");
    QCOMPARE(app.size(), 1);
    QCOMPARE(app[0].host, QString("app"));
    // The followed request must still carry the caller's headers, or the target would see a call
    // that is not signed in.
    QCOMPARE(app[0].Header("token"), QString("secret-token"));

    const HttpResult away = client.Get(m_cloud->Url("app", "/v1/away"), headers, 15000);
    QCOMPARE(away.code, int(QNetworkReply::InsecureRedirectError));
    QVERIFY(away.body.isEmpty());
    // The refusal comes before anything is sent to the other host, so the token does not reach it.
    QVERIFY(m_cloud->Requests("shop").isEmpty());
}

// Sends text and file items mixed, with one file that does not exist. The part for the missing
// file is left out, the failure is logged, and the rest goes out in the given order.
void HttpClientTest::multipartPartsAsSentAndAMissingFileDropped()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("device log.zip");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text has 32 characters; the length of 33 takes in the terminating zero byte. Together
    // with the line break and the two dashes, that is content which a careless form writer would
    // cut short or take for a boundary.
    file.write(QByteArray("PK\x03\x04 zip bytes\r\n--not a boundary", 33));
    file.close();

    // The fields are name, value, content type and whether the value is the path of a file. For a
    // file the name is not used: the part goes out as "file" with the file's own name.
    const QList<HttpFormItem> items{
        {"user_id", "u-1", "", false},
        {"email", QString::fromUtf8("\u00e9l\u00e8ve@example.com"), "text/plain", false},
        {"ignored name", path, "application/zip", true},
        {"other", folder.filePath("missing.zip"), "application/zip", true},
        {"os_version", "debian 12", "", false},
    };
    hxtest::QtMessageLog log;
    HttpClient client;
    const HttpResult result = client.PostMultipart(m_cloud->Url("app", "/v1/device/log/report"),
                                                   {{"token", "t"}}, items, {});
    QCOMPARE(result.code, 200); // the device route refuses such a form in its JSON reply
    QVERIFY(log.Contains("Can't open the file!"));

    const QList<RecordedRequest> requests = m_cloud->RequestsUnder("/v1/device/log/report");
    QCOMPARE(requests.size(), 1);
    const RecordedRequest& sent = requests[0];
    QCOMPARE(sent.method, QString("POST"));
    QVERIFY(sent.Header("Content-Type").startsWith("multipart/form-data; boundary="));
    QVERIFY(sent.multipart);
    // Five items make four parts, so os_version moves up to index 3.
    QCOMPARE(sent.parts.size(), 4);
    QCOMPARE(sent.parts[0].Header("Content-Disposition"), QString("form-data; name=\"user_id\""));
    // Asks for a null string, not merely an empty one: with no content type given, the header must
    // be absent.
    QVERIFY(sent.parts[0].Header("Content-Type").isNull());
    QCOMPARE(sent.parts[0].body, QByteArray("u-1"));
    QCOMPARE(sent.parts[1].Header("Content-Type"), QString("text/plain"));
    QCOMPARE(sent.parts[1].body, QString::fromUtf8("\u00e9l\u00e8ve@example.com").toUtf8());
    QCOMPARE(sent.parts[2].Header("Content-Disposition"),
             QString("form-data; name=\"file\";filename=\"device log.zip\""));
    QCOMPARE(sent.parts[2].Header("Content-Type"), QString("application/zip"));
    QCOMPARE(sent.parts[2].body, QByteArray("PK\x03\x04 zip bytes\r\n--not a boundary", 33));
    QCOMPARE(sent.parts[3].Header("Content-Disposition"), QString("form-data; name=\"os_version\""));
}

// The result carries the translated code 401, so the log is where the server's own status 500 and
// its reason phrase can be seen.
void HttpClientTest::multipartLogsStatusAndFailure()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/up"}, {"status", 500}, {"reason", "Broken"}}));
    hxtest::QtMessageLog log;
    HttpClient client;
    const HttpResult result = client.RequestMultipart(
        "POST", m_cloud->Url("app", "/v1/up?X-Signature=s3cr3t"), {}, {{"a", "b", "", false}}, {},
        false, 15000);
    QCOMPARE(result.code, 401);
    QVERIFY(log.Contains("status code= 500"));
    QVERIFY(log.Contains("reason= \"Broken\""));
    QVERIFY(log.Contains("Failed: "));
    // The query string holds a signature, so the URL must not reach the log with its query. The
    // whole log is printed if it does.
    QVERIFY2(!log.Lines().join('\n').contains("s3cr3t"), qPrintable(log.Lines().join('\n')));
}

// The return value of the callback decides whether the transfer goes on. Stopping it this way
// gives Qt's code for a cancelled operation and a message, whereas a time-out or an abort leaves
// the message empty.
void HttpClientTest::aProgressCallbackSayingFalseCancelsWithCode5()
{
    HttpClient client;
    int calls = 0;
    const HttpResult result = client.PostMultipart(
        m_cloud->Url("app", "/v1/up"), {}, {{"a", QString(200000, 'x'), "", false}},
        [&calls](qint64, qint64) {
            ++calls;
            return false;
        });
    QCOMPARE(result.code, int(QNetworkReply::OperationCanceledError));
    QVERIFY(!result.message.isEmpty());
    // How often the callback runs before the cancel takes effect is not fixed, so only one call is
    // required.
    QVERIFY(calls >= 1);
}

// After Abort a client refuses further calls: the code is the one for no status, the message says
// why, and nothing reaches the cloud.
void HttpClientTest::anExitingClientSendsNothing()
{
    HttpClient client;
    client.Abort();
    QVERIFY(client.IsExiting());
    const QString url = m_cloud->Url("app", "/v1/exiting");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The calls run one after the other while the list is built, so no threads are needed: each
    // returns at once.
    const QList<HttpResult> results{
        client.Request("POST", url, {}, "{}", false, 15000),
        client.RequestMultipart("POST", url, {}, {{"a", "b", "", false}}, {}, false, 15000),
        client.Get(url, {}, 15000),
        client.Put(url, {}, "{}"),
        client.Download(url, &buffer, {}),
        client.DownloadWithTimeout(url, &buffer, {}, 1000),
        client.Upload("PUT", url, "data", {}),
    };
    for (const HttpResult& result : results) {
        QCOMPARE(result.code, kHttpNoStatus);
        QCOMPARE(result.message, QString("Exit processed"));
        QVERIFY(result.body.isEmpty());
    }
    const HttpHeadResult head = client.Head(url);
    QCOMPARE(head.code, kHttpNoStatus);
    QCOMPARE(head.message, QString("Exit processed"));
    QVERIFY(m_cloud->RequestsUnder("/v1/exiting").isEmpty());
}

// With the order reversed, a call starting between the two steps would miss the signal and still
// find the flag unset, and would then wait for its full time.
void HttpClientTest::abortSetsTheExitingFlagBeforeItSignals()
{
    HttpClient client;
    bool exitingWhenSignalled = false;
    // The direct connection runs the lambda inside Abort, at the moment of the signal. A queued
    // one would run later and find the flag set in either order.
    connect(&client, &HttpClient::abortAllRequest, this,
            [&] { exitingWhenSignalled = client.IsExiting(); }, Qt::DirectConnection);
    client.Abort();
    QVERIFY(exitingWhenSignalled);
}

// Abort comes from the test's thread while five calls block on their own threads, and it has to
// end all of them. Interrupted calls have an empty message, unlike calls refused at the start.
void HttpClientTest::abortEndsEveryKindOfCallWaitingOnOtherThreads()
{
    // The server holds every reply back far longer than the test waits.
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/v1/slow"}, {"delay_ms", 60000}}));
    HttpClient client;
    const QString url = m_cloud->Url("app", "/v1/slow");
    // Given its full size before the threads start: each writes an element of its own, so no lock
    // is needed as long as the vector is not resized. The results are read after the joins.
    std::vector<HttpResult> results(4);
    HttpHeadResult head;
    std::vector<std::thread> threads;
    // The limit of 120 seconds lies beyond the server's delay of 60, so the limit cannot be what
    // ends this call.
    threads.emplace_back([&] { results[0] = client.Get(url + "/get1", {}, 120000); });
    threads.emplace_back([&] { results[1] = client.Post(url + "/post2", {}, "{}", 120000); });
    threads.emplace_back([&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        results[2] = client.Download(url + "/download", &buffer, {});
    });
    threads.emplace_back([&] { results[3] = client.Upload("PUT", url + "/upload", "bytes", {}); });
    threads.emplace_back([&] { head = client.Head(url + "/head"); });

    // A call that had not started yet would be refused with "Exit processed" and fail the message
    // check below, so the abort waits until all five have arrived.
    QCOMPARE(WaitForRequests(5, "/v1/slow").size(), 5);
    client.Abort();
    for (std::thread& thread : threads)
        thread.join();
    for (const HttpResult& result : results) {
        QCOMPARE(result.code, kHttpNoStatus);
        QCOMPARE(result.message, QString());
        QVERIFY(result.body.isEmpty());
    }
    QCOMPARE(head.code, kHttpNoStatus);
    QVERIFY(head.headers.isEmpty());
}

// Connections are kept per thread and used by all clients on it, but headers, cookies, time-outs
// and aborts must stay with the call or client they belong to. The port a request came from shows
// which connection carried it.
void HttpClientTest::callsOfOneThreadShareItsConnectionAndNothingElse()
{
    // Every reply sets a cookie, which no later call may send back.
    const QJsonArray cookie{QJsonArray{"set-cookie", "session=abc; Path=/"}};
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/shared/slow"}, {"delay_ms", 3000}}));
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/v1/shared/"}, {"text", "body"}, {"headers", cookie}}));
    const QString url = m_cloud->Url("app", "/v1/shared/");
    HttpClient first;
    HttpClient second;
    const auto ok = [](const HttpResult& result) { return result.code == 200 && result.body == "body"; };

    // Ten calls of two clients one after the other; the certificate check also holds on a
    // reused connection.
    QVERIFY(ok(first.Get(url + "t0", {{"Alpha", "1"}}, 15000)));
    for (int i = 1; i < 10; ++i) {
        // Odd numbers use the second client and even ones the first; 3, 6 and 9 are sent as POST,
        // and number 5 is the one with the certificate check on.
        HttpClient& client = i % 2 ? second : first;
        QVERIFY(ok(client.Request(i % 3 ? "GET" : "POST", url + "t" + QString::number(i), {}, "{}", i == 5, 15000)));
    }
    // A call that times out ends only itself; an aborted client ends only its own calls.
    QCOMPARE(first.Get(url + "slow", {}, 300).code, kHttpNoStatus);
    QVERIFY(ok(second.Get(url + "after-time-out", {}, 15000)));
    first.Abort();
    QCOMPARE(first.Get(url + "refused", {}, 15000).message, QString("Exit processed"));
    QVERIFY(ok(second.Get(url + "after-abort", {}, 15000)));

    bool otherOk = false;
    // A client on another thread has to get connections of its own. otherOk is written there and
    // read after the join.
    std::thread other([&] {
        HttpClient client;
        otherOk = ok(client.Get(url + "o0", {}, 15000)) && ok(client.Get(url + "o1", {}, 15000));
    });
    other.join();
    QVERIFY(otherOk);

    // Ten numbered calls, the slow one, the two made after the time-out and the abort, and two
    // from the other thread make 15. The refused call is not among them, as it was never sent.
    const QList<RecordedRequest> requests = WaitForRequests(15, "/v1/shared/");
    QCOMPARE(requests.size(), 15);
    QSet<quint16> thisThread;
    QSet<quint16> otherThread;
    for (const RecordedRequest& request : requests) {
        // Cuts off "/v1/shared/", which is 11 characters long, and leaves the name of the call.
        const QString name = request.Path().mid(11);
        QVERIFY2(!request.HasHeader("Cookie"), qPrintable(name));
        // Alpha was given to the first call alone; later calls on the same connection must not
        // repeat it.
        QCOMPARE(request.Header("Alpha"), name == "t0" ? QString("1") : QString());
        // The names starting with t and o go into the two port sets. The slow call and the two
        // after it start with other letters and are not counted.
        if (name.startsWith('t'))
            thisThread.insert(request.peerPort);
        else if (name.startsWith('o'))
            otherThread.insert(request.peerPort);
    }
    // Qt opens at most six connections to a host: ten calls on new connections each would show
    // ten ports.
    QVERIFY2(thisThread.size() <= 6, qPrintable(QString::number(thisThread.size())));
    // A port found in both sets would mean that the two threads had used the same connection.
    QVERIFY(!otherThread.intersects(thisThread));
}

// Ends a call that has its status line but is still waiting for the body. The 200 already received
// must not be reported, since the body behind it is incomplete.
void HttpClientTest::quitAfterTheStatusLineGivesNoStatusAndNoBody()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/half"}, {"text", "0123456789"},
                                        {"drop_after_bytes", 4}, {"delay_after_headers_ms", 60000}}));
    HttpClient client;
    HttpResult result;
    std::thread worker([&] { result = client.Get(m_cloud->Url("app", "/v1/half"), {}, 120000); });
    QCOMPARE(WaitForRequests(1, "/v1/half").size(), 1);
    QTest::qWait(100); // the status line is out before the body stalls
    // Raised by name, because Qt declares this as a private signal that outside code cannot emit.
    // The application does not really quit, so the tests after this one still run.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    worker.join();
    QCOMPARE(result.code, kHttpNoStatus);
    QCOMPARE(result.message, QString());
    QVERIFY(result.body.isEmpty());
}

// Names three limits that are kept in different places: an argument of the request, an argument of
// the download, and the idle time in WebTimeouts.
void HttpClientTest::limitsNeverEndARequestBeforeItsTime_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("request deadline") << "request";
    QTest::newRow("download deadline") << "download";
    QTest::newRow("idle transfer") << "head";
}

// Checks the lower bound alone: a call may end late, but not even one millisecond before its
// limit. The clock starts before the call, so the measured time includes the set-up.
void HttpClientTest::limitsNeverEndARequestBeforeItsTime()
{
    QFETCH(QString, call);
    // The server holds the reply back past every limit.
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/v1/held"}, {"delay_ms", 5000}}));
    const QString url = m_cloud->Url("app", "/v1/held");
    HttpClient client;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const int limitMs = hxtest::RoundSecondLimitMs(1000);
    QElapsedTimer elapsed;
    elapsed.start();
    int code = 0;
    if (call == "request") {
        code = client.Request("GET", url, {}, {}, false, limitMs).code;
        QCOMPARE(code, kHttpNoStatus);
    } else if (call == "download") {
        code = client.DownloadWithTimeout(url, &buffer, {}, limitMs).code;
        // A download that runs out of time reports Qt's time-out error, while the other two kinds
        // report that there was no status.
        QCOMPARE(code, 4); // a download out of time
    } else {
        // Head takes no limit of its own, so the idle limit in the third place is what has to end
        // it. init resets the value before the next test.
        WebTimeouts::Set(0, 0, limitMs);
        code = client.Head(url).code;
        QCOMPARE(code, kHttpNoStatus);
    }
    const qint64 tookMs = elapsed.elapsed();
    QVERIFY2(tookMs >= limitMs, qPrintable(QString("ended after %1 ms of %2").arg(tookMs).arg(limitMs)));
}

void HttpClientTest::certificateCheckOnARequest_data()
{
    QTest::addColumn<bool>("rightKeyId");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("the configured key id") << true << 200 << "OK";
    QTest::newRow("another key id") << false << kHttpNoStatus << "certificate err";
}

// The same server and certificate are used in both rows, and the handshake succeeds either way.
// Only the key id in the settings differs, so a failure must come from the client's own check.
void HttpClientTest::certificateCheckOnARequest()
{
    QFETCH(bool, rightKeyId);
    QFETCH(int, code);
    QFETCH(QString, message);
    m_cloud->SetSetting("WebSecurity/CertificateKeyId",
                        rightKeyId ? m_cloud->CaKeyId() : QString(40, '0'));
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/checked"}, {"text", "body"}}));
    HttpClient client;
    const HttpResult result =
        client.Request("GET", m_cloud->Url("app", "/v1/checked"), {}, {}, true, 15000);
    QCOMPARE(result.code, code);
    QCOMPARE(result.message, message);
    // When the check fails, the body the server had ready is not handed to the caller.
    QCOMPARE(result.body, rightKeyId ? QByteArray("body") : QByteArray());
    // The setting is read by requests that have the check turned on, so the cloud's own key id is
    // put back for those that follow.
    m_cloud->SetSetting("WebSecurity/CertificateKeyId", m_cloud->CaKeyId());
}

// Calls the check directly with certificates from files. Host name and time are arguments, so a
// wrong host or an expired certificate can be tried without a server or a change of clock.
void HttpClientTest::certificateCheckOfAChain()
{
    const QString folder = QFileInfo(m_cloud->CaFile()).path();
    const QList<QSslCertificate> leaf = QSslCertificate::fromPath(folder + "/leaf.pem");
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(m_cloud->CaFile());
    QCOMPARE(leaf.size(), 1);
    QCOMPARE(ca.size(), 1);
    // The server's own certificate comes first and the CA that carries the key id second.
    const QList<QSslCertificate> chain{leaf[0], ca[0]};
    const QString keyId = m_cloud->CaKeyId();
    const QDateTime now = QDateTime::currentDateTime();

    CertificateCheckResult check =
        HttpClient::CheckCertificateChain(leaf[0], chain, keyId, "127.0.0.1", now);
    QVERIFY2(!check.failed, qPrintable(check.message));
    QCOMPARE(check.message, QString());

    // The key id is compared with case, so the same id in upper case does not match.
    check = HttpClient::CheckCertificateChain(leaf[0], chain, keyId.toUpper(), "127.0.0.1", now);
    QVERIFY(check.failed);
    QCOMPARE(check.message, QString("certificate err"));

    // A null certificate is refused even though the chain and the key id are right.
    check = HttpClient::CheckCertificateChain(QSslCertificate(), chain, keyId, "127.0.0.1", now);
    QCOMPARE(check.message, QString("certificate err"));

    // The chain still matches here; the certificate is simply not valid for this host, and the
    // message names that reason.
    check = HttpClient::CheckCertificateChain(leaf[0], chain, keyId, "api.example.com", now);
    QVERIFY(check.failed);
    QVERIFY2(check.message.contains("host name", Qt::CaseInsensitive), qPrintable(check.message));

    // One second past the end of its validity is enough to fail, with a message of its own but the
    // same code that marks a request without status.
    check = HttpClient::CheckCertificateChain(leaf[0], chain, keyId, "127.0.0.1",
                                              leaf[0].expiryDate().addSecs(1));
    QVERIFY(check.failed);
    QCOMPARE(check.message, QString("certificate is expire"));
    QCOMPARE(check.code, kHttpNoStatus);
}

HX_QTEST_MAIN(HttpClientTest)
#include "HttpClientTest.moc"
