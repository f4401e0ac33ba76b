/*
 * Runs HttpClient's downloads, uploads and HEAD requests against a local fake cloud and pins the
 * result code, message and bytes each one yields. One FakeCloud is shared by the tests and cleared
 * before each test or data row, together with the global timeouts, so rows do not see each other's
 * scripts or recorded requests. A typical test scripts a reply or stores an object, makes a
 * blocking client call, then compares the HttpResult with what the cloud recorded. The extra-CA
 * test starts a second cloud of its own, because it needs one whose certificate the process does
 * not trust beforehand.
 */
#include "WebApi/HttpClient.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "hxtest/QtTestMain.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QtTest>

Q_DECLARE_METATYPE(QJsonObject)

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

namespace {

// Builds a repeatable body of lower-case letters. Stepping by 7 modulo 26 visits every letter
// before repeating (a, h, o, v, c, ...; i = 4 gives 28 % 26 = 2, so 'c'), so a lost, doubled or
// shifted chunk is likely to show up in a byte comparison.
QByteArray Payload(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char('a' + (i * 7) % 26));
    return bytes;
}

// A device whose writes fail after the first few bytes, as a full disk does.
class FailingDevice : public QIODevice {
public:
    // Opened at once because the client turns away a closed device before sending anything, and
    // the write path would then never be reached.
    FailingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Every call fails, so the very first write already reports the error. The error string set
    // here is expected again at the end of the client's message.
    qint64 writeData(const char*, qint64) override
    {
        setErrorString("No space left on device");
        return -1;
    }
};

} // namespace

// Qt Test finds these private slots through the meta-object and runs them in declaration order. A
// slot ending in _data fills the table for the slot of the same name without the suffix, so the
// two must be renamed together.
class HttpTransferTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void downloads_data();
    void downloads();
    void aDownloadNeedsAnOpenDevice();
    void aDownloadCancelledByItsCallbackGivesCode5();
    void aFailedWriteEndsTheDownload();
    void aDownloadEndedByItsThreadsQuitIsNoSuccess();
    void uploads_data();
    void uploads();
    void anUploadCancelledByItsCallbackGivesCode5();
    void heads_data();
    void heads();
    void anExtraCaNamedByTheSettingsIsTrusted();

private:
    std::unique_ptr<FakeCloud> m_cloud;
};

// Starting the cloud once keeps the rows fast. A failed check here makes Qt Test skip all the test
// functions, so the others can use m_cloud without a null check.
void HttpTransferTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

// Qt Test calls this before every test function and again before every data row. The checks for
// exactly one recorded request depend on it, as rows of one table reuse the same path.
void HttpTransferTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
}

void HttpTransferTest::downloads_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<int>("deadlineMs"); // -1: Download, otherwise DownloadWithTimeout
    QTest::addColumn<int>("idleMs");     // 0: the default limit
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("whole"); // the device holds the whole body; otherwise nothing or a part
    QTest::addColumn<bool>("logged"); // "Downlod timeout"

    const QByteArray big = Payload(300000);
    // Twenty bytes sent two at a time, 60 ms apart, take more than half a second. That outlasts
    // the 250 ms deadline below, while the gaps stay far under an idle limit of 300 ms.
    const QJsonObject trickled{{"text", "0123456789abcdefghij"},
                               {"trickle", QJsonObject{{"chunk_bytes", 2}, {"interval_ms", 60}}}};
    const QJsonObject stalled{{"text", "0123456789"}, {"drop_after_bytes", 3},
                              {"delay_after_headers_ms", 60000}};
    QTest::newRow("200 written to the device")
        << QJsonObject{{"body_b64", QString::fromLatin1(big.toBase64())}} << -1 << 0 << 200
        << true << false;
    // Error statuses come back as the client's own codes: the rows here and in heads_data() expect
    // 404 as 203, 403 as 201 and 500 as 401, while 200 and 302 pass through unchanged.
    QTest::newRow("404 page stays out of the device")
        << QJsonObject{{"status", 404}, {"text", "<html>not found</html>"}} << -1 << 0 << 203
        << false << false;
    QTest::newRow("500 page stays out of the device")
        << QJsonObject{{"status", 500}, {"text", "oops"}} << 0 << 0 << 401 << false << false;
    QTest::newRow("redirect not followed")
        << QJsonObject{{"redirect", QJsonObject{{"path", "/files/elsewhere"}}}, {"text", "moved"}}
        << -1 << 0 << 302 << false << false;
    QTest::newRow("deadline 0 never times out") << trickled << 0 << 0 << 200 << true << false;
    QTest::newRow("deadline shorter than a moving transfer")
        << trickled << 250 << 0 << 4 << false << true;
    // The same stall is reported in two ways. Through Download it gives kHttpNoStatus and no log
    // line; through DownloadWithTimeout it gives 4 and the logged timeout, even though the 300 ms
    // idle limit is much shorter than the 20000 ms deadline.
    QTest::newRow("stall without a deadline") << stalled << -1 << 300 << kHttpNoStatus << false << false;
    QTest::newRow("stall with a deadline") << stalled << 20000 << 300 << 4 << false << true;
    QTest::newRow("connection closed mid-body")
        << QJsonObject{{"text", "0123456789"}, {"drop", "mid_body"}} << -1 << 0
        << int(QNetworkReply::RemoteHostClosedError) << false << false;
}

void HttpTransferTest::downloads()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, deadlineMs);
    QFETCH(int, idleMs);
    QFETCH(int, code);
    QFETCH(bool, whole);
    QFETCH(bool, logged);

    WebTimeouts::Set(0, 0, idleMs);
    // The path is added here so that the table rows need to describe only the reply.
    rule.insert("path", "/files/package.bin");
    QVERIFY(m_cloud->Script(rule));
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    // Must exist before the transfer starts, or a timeout message logged during the call would be
    // missed.
    hxtest::QtMessageLog log;
    HttpClient client;
    const QString url = m_cloud->Url("storage", "/files/package.bin");
    const HttpResult result = deadlineMs < 0 ? client.Download(url, &device, {})
                                             : client.DownloadWithTimeout(url, &device, {}, deadlineMs);
    QCOMPARE(result.code, code);
    QCOMPARE(log.Contains("Downlod timeout"), logged);
    // An empty message separates these timeouts from device faults, which also return
    // kHttpNoStatus but explain themselves in the message.
    if (code == 4 || code == kHttpNoStatus)
        QCOMPARE(result.message, QString());
    // The redirect target, /files/elsewhere, lies under this prefix too, so a count of one also
    // shows that the redirect was not followed.
    const QList<RecordedRequest> requests = m_cloud->RequestsUnder("/files/");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].Header("Content-Type"), QString("application/octet-stream"));
    if (whole) {
        // The expected bytes are rebuilt from the rule itself, which carries the body either as
        // base64 or as plain text.
        const QByteArray expected = rule.contains("body_b64")
                                        ? QByteArray::fromBase64(rule["body_b64"].toString().toLatin1())
                                        : rule["text"].toString().toUtf8();
        QCOMPARE(device.data().size(), expected.size());
        QCOMPARE(device.data(), expected);
        // A download hands its bytes to the device and leaves the result's own body empty.
        QVERIFY(result.body.isEmpty());
    } else if (code >= 300 && code != kHttpNoStatus && code != 4 && code != 2) {
        QCOMPARE(device.data(), QByteArray());
    }
}

void HttpTransferTest::aDownloadNeedsAnOpenDevice()
{
    HttpClient client;
    const QString url = m_cloud->Url("storage", "/files/a");
    HttpResult result = client.Download(url, nullptr, {});
    QCOMPARE(result.code, kHttpNoStatus);
    QCOMPARE(result.message, QString("QIODevice is null"));
    QBuffer closed;
    result = client.DownloadWithTimeout(url, &closed, {}, 1000);
    QCOMPARE(result.code, kHttpNoStatus);
    QCOMPARE(result.message, QString("QIODevice is closed"));
    // Both refusals must happen before any network traffic, so the cloud has nothing on record.
    QVERIFY(m_cloud->RequestsUnder("/files/a").isEmpty());
}

void HttpTransferTest::aDownloadCancelledByItsCallbackGivesCode5()
{
    const QByteArray body = Payload(20000);
    // Twenty chunks of 1000 bytes, 20 ms apart, keep the body arriving for roughly 400 ms, so the
    // first callback can cancel while most of it is still to come.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/files/big.bin"},
                                        {"body_b64", QString::fromLatin1(body.toBase64())},
                                        {"trickle", QJsonObject{{"chunk_bytes", 1000}, {"interval_ms", 20}}}}));
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    HttpClient client;
    int calls = 0;
    const HttpResult result = client.Download(m_cloud->Url("storage", "/files/big.bin"), &device,
                                              [&calls](qint64, qint64) {
                                                  ++calls;
                                                  return false;
                                              });
    QCOMPARE(result.code, int(QNetworkReply::OperationCanceledError));
    QVERIFY(!result.message.isEmpty());
    QVERIFY(calls >= 1);
    QVERIFY(device.data().size() < body.size());
    // Bytes written before the cancel may stay in the device, but they must be an unbroken start
    // of the body.
    QVERIFY(body.startsWith(device.data()));
}

void HttpTransferTest::aFailedWriteEndsTheDownload()
{
    QVERIFY(m_cloud->Control({{"op", "storage.put"}, {"path", "/files/a.bin"}, {"text", "abc"}})
                .value("ok")
                .toBool());
    FailingDevice device;
    HttpClient client;
    const HttpResult result = client.Download(m_cloud->Url("storage", "/files/a.bin"), &device, {});
    QCOMPARE(result.code, kHttpNoStatus);
    QCOMPARE(result.message, QString("QIODevice write failed: No space left on device"));
}

void HttpTransferTest::aDownloadEndedByItsThreadsQuitIsNoSuccess()
{
    // Status and headers arrive, the body is held back: the transfer is cut short by the quit.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/files/held.bin"},
                                        {"body_b64", QString::fromLatin1(Payload(100).toBase64())},
                                        {"delay_after_headers_ms", 8000}}));
    const QString url = m_cloud->Url("storage", "/files/held.bin");
    // Both variables are captured by reference and filled on the worker thread, so they are
    // declared before the thread object and read only after wait() has returned.
    HttpResult result;
    QByteArray written;
    std::unique_ptr<QThread> thread(QThread::create([&result, &written, url] {
        // The buffer and client are created inside the function so that they live on the worker
        // thread, whose event loop quit() will end.
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        HttpClient client;
        result = client.Download(url, &device, {});
        written = device.data();
    }));
    thread->start();
    QTRY_COMPARE(m_cloud->RequestsUnder("/files/held.bin").size(), 1);
    QTest::qWait(300); // the status line and headers are in
    thread->quit();
    // The 5000 ms limit plus the 300 ms pause is shorter than the 8000 ms hold on the body, so a
    // download that ignored the quit would fail here instead of finishing normally.
    QVERIFY(thread->wait(5000));
    QCOMPARE(result.code, kHttpNoStatus);
    QVERIFY(written.isEmpty());
}

// Only the exact text "POST" is expected to go out as POST; the lower-case and unknown methods
// both fall back to PUT.
void HttpTransferTest::uploads_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("sent");
    QTest::newRow("POST") << "POST" << "POST";
    QTest::newRow("PUT") << "PUT" << "PUT";
    QTest::newRow("post in lower case") << "post" << "PUT";
    QTest::newRow("anything else") << "PATCH" << "PUT";
}

void HttpTransferTest::uploads()
{
    QFETCH(QString, method);
    QFETCH(QString, sent);
    const QByteArray data = Payload(70000);
    HttpClient client;
    qint64 lastDone = 0;
    const HttpResult result = client.Upload(
        method, m_cloud->Url("storage", "/asr/upload/part1?X-Amz-Signature=abc"), data,
        [&lastDone](qint64 done, qint64) {
            // Keeps the highest progress value seen, which must reach the full 70000 bytes by the
            // end.
            lastDone = qMax(lastDone, done);
            return true;
        });
    QCOMPARE(result.code, 200);
    QCOMPARE(lastDone, qint64(data.size()));
    const QList<RecordedRequest> requests = m_cloud->RequestsUnder("/asr/upload/");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, sent);
    // The query has to arrive unaltered, since a signed URL stops being valid if its signature is
    // changed or dropped. The stored object is then looked up by path alone.
    QCOMPARE(requests[0].target, QString("/asr/upload/part1?X-Amz-Signature=abc"));
    QCOMPARE(requests[0].Header("Content-Type"), QString("application/octet-stream"));
    QCOMPARE(requests[0].bodyMd5,
             QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()));
    const QJsonObject stored = m_cloud->Control({{"op", "storage.get"}, {"path", "/asr/upload/part1"}});
    QCOMPARE(stored.value("size").toInt(), data.size());
}

void HttpTransferTest::anUploadCancelledByItsCallbackGivesCode5()
{
    HttpClient client;
    const HttpResult result = client.Upload("PUT", m_cloud->Url("storage", "/cancelled"), Payload(500000),
                                            [](qint64, qint64) { return false; });
    QCOMPARE(result.code, int(QNetworkReply::OperationCanceledError));
}

void HttpTransferTest::heads_data()
{
    QTest::addColumn<QJsonObject>("rule"); // empty: the stored object
    QTest::addColumn<int>("idleMs");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("names"); // header names expected in the map as sent
    QTest::addColumn<QString>("etag");

    // ETag() is expected to keep the double quotes that surround the tag.
    QTest::newRow("stored object") << QJsonObject{} << 0 << 200
                                   << QStringList{"ETag", "Last-Modified", "Content-Type"}
                                   << "\"900150983cd24fb0d6963f7d28e17f72\"";
    // The header map keeps names as the server spelled them, yet ETag() must still find the tag
    // under a lower-case name.
    QTest::newRow("entity tag name in lower case")
        << QJsonObject{{"headers", QJsonArray{QJsonArray{"etag", "\"v2\""}, QJsonArray{"x-amz-id", "7"}}}}
        << 0 << 200 << QStringList{"etag", "x-amz-id"} << "\"v2\"";
    QTest::newRow("absent object") << QJsonObject{{"status", 404}} << 0 << 203 << QStringList{}
                                   << "";
    QTest::newRow("refused") << QJsonObject{{"status", 403}} << 0 << 201 << QStringList{} << "";
    QTest::newRow("stalled") << QJsonObject{{"delay_ms", 60000}} << 300 << kHttpNoStatus
                             << QStringList{} << "";
}

void HttpTransferTest::heads()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, idleMs);
    QFETCH(int, code);
    QFETCH(QStringList, names);
    QFETCH(QString, etag);

    WebTimeouts::Set(0, 0, idleMs);
    // The object is stored for every row. A non-empty rule then overrides the reply for its path,
    // while an empty one lets the stored object answer.
    QVERIFY(m_cloud->Control({{"op", "storage.put"}, {"path", "/manuals/a.pdf"}, {"text", "abc"},
                              {"content_type", "application/pdf"}})
                .value("ok")
                .toBool());
    if (!rule.isEmpty()) {
        rule.insert("path", "/manuals/a.pdf");
        QVERIFY(m_cloud->Script(rule));
    }
    HttpClient client;
    const HttpHeadResult result = client.Head(m_cloud->Url("storage", "/manuals/a.pdf"));
    QCOMPARE(result.code, code);
    for (const QString& name : names)
        QVERIFY2(result.headers.contains(name), qPrintable(name));
    // The lookup is case-sensitive, so this shows that no second entry was added under the usual
    // spelling.
    if (names.contains("etag"))
        QVERIFY(!result.headers.contains("ETag"));
    if (names.isEmpty())
        QVERIFY(result.headers.isEmpty());
    QCOMPARE(result.ETag(), etag);
    const QList<RecordedRequest> requests = m_cloud->Requests("storage");
    QVERIFY(std::any_of(requests.begin(), requests.end(), [](const RecordedRequest& request) {
        return request.method == "HEAD" && request.target == "/manuals/a.pdf";
    }));
}

void HttpTransferTest::anExtraCaNamedByTheSettingsIsTrusted()
{
    FakeCloud::Options options;
    options.hosts = QStringList{"app"};
    // Keeps this cloud's CA out of the process's trust, so that the setting alone decides whether
    // the handshake succeeds.
    options.trustInProcess = false;
    FakeCloud other(options);
    QVERIFY2(other.IsReady(), qPrintable(other.Error()));
    HttpClient client;

    other.SetSetting("WebSecurity/ExtraCaFile", QString());
    HttpResult result = client.Get(other.Url("app", "/v1/x"), {}, 15000);
    QCOMPARE(result.code, int(QNetworkReply::SslHandshakeFailedError));

    // The same client is used again on purpose: naming the CA file must take effect without
    // building a new HttpClient.
    other.SetSetting("WebSecurity/ExtraCaFile", other.CaFile());
    result = client.Get(other.Url("app", "/v1/x"), {}, 15000);
    QCOMPARE(result.code, 203); // TLS verified; no route
    // The refused handshake never became an HTTP request, so only the second call is counted.
    QCOMPARE(other.Requests("app").size(), 1);
}

// The moc output is included after this because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code compiled in the same file.
HX_QTEST_MAIN(HttpTransferTest)
#include "HttpTransferTest.moc"
