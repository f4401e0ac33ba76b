/*
 * Checks the firmware update query of the web API singleton against a local fake cloud: the path,
 * body and headers it sends, and how complete, partial and broken replies fill the response
 * struct. Api() points the singleton at the cloud; a test then scripts a reply or stores a
 * release, sends the query and compares the result with what was recorded. The last test aborts
 * the web API clients of the whole process, so it has to stay behind the others.
 */
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/WebApiInstances.h"
#include "WebApi/WebTimeouts.h"

#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <thread>

Q_DECLARE_METATYPE(QJsonObject)

using FirmWareModels::FirmWareVersionInfoRespone;
using hxtest::FakeCloud;
using hxtest::RecordedRequest;

namespace {

// The name of a setting, not the salt itself, which is read from the deployment settings when a
// token is checked.
const char* const kTokenSaltKey = "Security/TokenSalt";

// Recomputes the token of a signed-out request: the lower-case MD5 hex digest of the timestamp in
// decimal followed by the salt. It accepts the header's second and the one before, so a token made
// at 1700000000 still matches a timestamp of 1700000001 when the clock ticks between the two. A
// timestamp that is no number counts as 0 and is tried as 0 and -1.
bool IsSignedToken(const QString& token, const QString& timestamp)
{
    const QString salt = DeploymentSettings::Value(kTokenSaltKey);
    for (qint64 seconds : {timestamp.toLongLong(), timestamp.toLongLong() - 1}) {
        const QByteArray text = (QString::number(seconds) + salt).toLatin1();
        if (token == QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex())
            return true;
    }
    return false;
}

// The product code is a segment of the path, so rules and counts on this path concern queries for
// A5230.
const char* const kPath = "/v1/device/helmix/A5230/firmware/update";

} // namespace

// Slots run in declaration order. Moving one behind the exit test would have its queries refused.
class FirmwareWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void oneInstanceForEveryThread();
    void queryGoesOutAsThePathBodyAndHeaders();
    void theProductCodeStaysOnePathSegment();
    void aReleaseOfTheFakeCloudIsANewPackage();
    void replies_data();
    void replies();
    void exitAbortsTheSingletonsClientsNowAndLater();

private:
    FirmwareWebApi* Api();
    std::unique_ptr<FakeCloud> m_cloud;
};

void FirmwareWebApiTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

// Clears the cloud's records and scripts, and undoes the 300 ms limit that replies() sets for each
// of its rows.
void FirmwareWebApiTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
}

// Sets the base URL before handing the singleton out, so a query made through here cannot go to
// another server. The exit test also calls it from a worker thread.
FirmwareWebApi* FirmwareWebApiTest::Api()
{
    FirmwareWebApi* api = FirmwareWebApi::GetInstance();
    api->SetBaseUrl(m_cloud->Url("app", "/v1"));
    return api;
}

// Asks for the singleton from two threads at once; as the first slot, this is also where it gets
// made. Whichever thread wins, the client must belong to the application's thread, because the
// worker ends right away and its event loop with it.
void FirmwareWebApiTest::oneInstanceForEveryThread()
{
    FirmwareWebApi* fromWorker = nullptr;
    std::thread worker([&fromWorker] { fromWorker = FirmwareWebApi::GetInstance(); });
    FirmwareWebApi* fromHere = FirmwareWebApi::GetInstance();
    // fromWorker is a plain pointer written by the other thread, so it may be read only after the
    // join.
    worker.join();
    QVERIFY(fromHere);
    QCOMPARE(fromWorker, fromHere);
    QCOMPARE(fromHere->Client().thread(), QCoreApplication::instance()->thread());
}

// No user is signed in anywhere in this program, hence the empty uid and the signed token.
// product_component is sent empty although the call takes no such argument.
void FirmwareWebApiTest::queryGoesOutAsThePathBodyAndHeaders()
{
    CUtility::setRegionAbbr("DE");
    const FirmWareVersionInfoRespone reply =
        Api()->GetFirmwareVersionInfo("SN-0042", "A5230", "1.2.3");
    QCOMPARE(reply.res_code, 1);
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/device/helmix/");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].method, QString("POST"));
    QCOMPARE(sent[0].target, QString(kPath));
    QCOMPARE(sent[0].body, QByteArray(R"({"product_code":"A5230","product_component":"",)"
                                      R"("sn":"SN-0042","version":"1.2.3"})"));
    QCOMPARE(sent[0].Header("Content-Type"), QString("application/json"));
    QCOMPARE(sent[0].Header("uid"), QString(""));
    QVERIFY(IsSignedToken(sent[0].Header("token"), sent[0].Header("timestamp")));
    QCOMPARE(sent[0].Header("country"), QString("DE"));
    QCOMPARE(sent[0].Header("User-Agent"), QString("Helmix-WIN-2.5.9"));
    for (const char* name : {"language", "terminal-id"})
        QVERIFY2(!sent[0].Header(name).isEmpty(), name);
}

// The product code comes percent-encoded into the path, so a slash, space or question mark in it
// cannot add a segment or start a query: "../A 52?x" becomes "..%2FA%2052%3Fx". The JSON body
// keeps the raw text.
void FirmwareWebApiTest::theProductCodeStaysOnePathSegment()
{
    Api()->GetFirmwareVersionInfo("SN", "../A 52?x", "1");
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/device/helmix/");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].target, QString("/v1/device/helmix/..%2FA%2052%3Fx/firmware/update"));
    QCOMPARE(sent[0].JsonBody().value("product_code").toString(), QString("../A 52?x"));
}

void FirmwareWebApiTest::aReleaseOfTheFakeCloudIsANewPackage()
{
    // The size is above 2147483647, so it would not survive being held in a 32-bit int anywhere on
    // the way.
    const QJsonObject package{{"version", "2.0.0"}, {"url", m_cloud->Url("storage", "/fw/a.bin")},
                              {"md5", "0123456789abcdef0123456789abcdef"},
                              {"size", 3000000000.0}, {"change_log", "fixes"}, {"is_forced", true}};
    QVERIFY(m_cloud->Control({{"op", "firmware.release"}, {"product_code", "A5230"},
                              {"package", package}})
                .value("ok")
                .toBool());
    FirmWareVersionInfoRespone reply = Api()->GetFirmwareVersionInfo("SN", "A5230", "1.0.0");
    QCOMPARE(reply.res_code, 1);
    QVERIFY(reply.needUpdate);
    QCOMPARE(reply.lastPackage.version, QString("2.0.0"));
    QCOMPARE(reply.lastPackage.url, m_cloud->Url("storage", "/fw/a.bin"));
    QCOMPARE(reply.lastPackage.md5, QString("0123456789abcdef0123456789abcdef"));
    QCOMPARE(reply.lastPackage.size, qint64(3000000000));
    QCOMPARE(reply.lastPackage.change_log, QString("fixes"));
    QVERIFY(reply.lastPackage.is_forced);

    // Asking with the released version itself finds nothing new, and that is still a success with
    // res_code 1.
    reply = Api()->GetFirmwareVersionInfo("SN", "A5230", "2.0.0");
    QCOMPARE(reply.res_code, 1);
    QVERIFY(!reply.needUpdate);
}

// Lists the reply and the fields it has to produce. A missing or unusable field falls back by
// itself and leaves the others readable. A message of "*" stands for some text that is not empty.
void FirmwareWebApiTest::replies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("needUpdate");
    QTest::addColumn<QString>("version");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");

    const QJsonObject package{{"version", "3.1"}, {"size", 1024}};
    QTest::newRow("new package")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"message", "success"},
                                            {"needUpdate", true}, {"lastPackage", package}}}}
        << 1 << true << "3.1" << qint64(1024) << "success";
    QTest::newRow("no size: 0")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"needUpdate", true},
                                            {"lastPackage", QJsonObject{{"version", "3.2"}}}}}}
        << 1 << true << "3.2" << qint64(0) << "";
    // A size given as text is converted, unlike a res_code given as text, which becomes 0 further
    // down.
    QTest::newRow("size as text")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"needUpdate", true},
                                            {"lastPackage", QJsonObject{{"size", "2048"}}}}}}
        << 1 << true << "" << qint64(2048) << "";
    QTest::newRow("needUpdate without lastPackage")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"needUpdate", true}}}} << 1 << true
        << "" << qint64(0) << "";
    QTest::newRow("lastPackage null")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"needUpdate", true},
                                            {"lastPackage", QJsonValue::Null}}}}
        << 1 << true << "" << qint64(0) << "";
    // An array in place of the object is treated like a missing package, even though its element
    // is a valid one; the message is still read.
    QTest::newRow("lastPackage an array")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"needUpdate", true}, {"message", "m"},
                                            {"lastPackage", QJsonArray{package}}}}}
        << 1 << true << "" << qint64(0) << "m";
    // A missing res_code gives -1, which keeps it apart from the 0 of one with the wrong type.
    // needUpdate is read regardless.
    QTest::newRow("no res_code") << QJsonObject{{"json", QJsonObject{{"needUpdate", true}}}} << -1
                                 << true << "" << qint64(0) << "";
    QTest::newRow("res_code as text")
        << QJsonObject{{"json", QJsonObject{{"res_code", "1"}}}} << 0 << false << "" << qint64(0) << "";
    QTest::newRow("business error")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1005}, {"message", "sign in again"}}}}
        << 1005 << false << "" << qint64(0) << "sign in again";
    QTest::newRow("not JSON") << QJsonObject{{"text", "<html>"}} << -1 << false << ""
                              << qint64(0) << "";
    // The client's code for a 404, negated; the res_code of 1 in the body is not used.
    QTest::newRow("404") << QJsonObject{{"status", 404}, {"json", QJsonObject{{"res_code", 1}}}}
                         << -203 << false << "" << qint64(0) << "*";
    QTest::newRow("no reply in time") << QJsonObject{{"delay_ms", 1500}} << -16776961 << false << ""
                                      << qint64(0) << "";
}

void FirmwareWebApiTest::replies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, code);
    QFETCH(bool, needUpdate);
    QFETCH(QString, version);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    // Well below the 1500 ms delay of the time-out row. The other rows answer at once, so the
    // limit does not touch them.
    WebTimeouts::Set(300, 0, 0);
    rule.insert("path", kPath);
    QVERIFY(m_cloud->Script(rule));
    const FirmWareVersionInfoRespone reply = Api()->GetFirmwareVersionInfo("SN", "A5230", "1.0");
    QCOMPARE(reply.res_code, code);
    QCOMPARE(reply.needUpdate, needUpdate);
    QCOMPARE(reply.lastPackage.version, version);
    QCOMPARE(reply.lastPackage.size, size);
    if (message == "*")
        QVERIFY(!reply.message.isEmpty());
    else
        QCOMPARE(reply.message, message);
}

// Covers both sides of the exit: a query already waiting for its reply, and one started
// afterwards.
void FirmwareWebApiTest::exitAbortsTheSingletonsClientsNowAndLater()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPath}, {"delay_ms", 60000}}));
    FirmWareVersionInfoRespone waiting;
    std::thread worker([this, &waiting] {
        waiting = Api()->GetFirmwareVersionInfo("SN", "A5230", "1.0");
    });
    // Aborts only after the query has reached the cloud, polling for up to 500 times 20 ms, about
    // ten seconds.
    for (int i = 0; i < 500 && m_cloud->RequestsUnder(kPath).isEmpty(); ++i)
        QTest::qWait(20);
    WebApiInstances::AbortAll();
    // The worker writes the reply without a lock, so it is read after the join.
    worker.join();
    QCOMPARE(waiting.res_code, -16776961);
    // An interrupted query has an empty message, while the refused one below says "Exit
    // processed"; the code is the same for both.
    QCOMPARE(waiting.message, QString());

    const FirmWareVersionInfoRespone later = Api()->GetFirmwareVersionInfo("SN", "A5230", "1.0");
    QCOMPARE(later.res_code, -16776961);
    QCOMPARE(later.message, QString("Exit processed"));
    // Still the worker's query alone: the later one was refused without reaching the cloud.
    QCOMPARE(m_cloud->RequestsUnder(kPath).size(), 1);

    // A singleton made after the exit starts aborted; like every singleton it is never freed.
    auto* madeLater = new HttpClient;
    WebApiInstances::Keep(*madeLater);
    QVERIFY(madeLater->IsExiting());
}

HX_QTEST_MAIN(FirmwareWebApiTest)
#include "FirmwareWebApiTest.moc"
