/*
 * Tests two background services that keep a local PDF manual up to date, a plain one that repeats
 * its checks and a derived one that makes a single attempt per start. A fake cloud plays the
 * storage. A test typically places a local, a temporary and a remote manual, may script faulty
 * answers, runs the service thread, and then compares signals, files and the HEAD and GET counts.
 * Config files must be written before AppConfig::Init, and spies read after the thread has ended.
 * Rows stay apart because each one gets its own product code, which is part of the file name and
 * of the remote path.
 */
#include "BackService/DownloadUserManualService.h"
#include "BackService/DownloadUserManualServiceNew.h"

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

Q_DECLARE_METATYPE(QJsonArray)

namespace {

// Starts with %PDF and ends with %%EOF, as the download rows need for a body that may become the
// manual. The length differs from kNewManual, so the two differ in size as well as in content.
const QByteArray kOldManual = "%PDF-1.4 the manual as it was\n%%EOF\n";
const QByteArray kNewManual = "%PDF-1.4 the manual as it is now, a little longer than before\n%%EOF\n";
// What a storage or a proxy answers with 200 that is no manual.
const QByteArray kHtmlPage = "<html><body>Service temporarily unavailable</body></html>\n";
// Dropping 8 bytes takes the 7 of the last line break and "%%EOF\n" plus the final "e" of
// "before". The start is still a proper PDF start, and only the end marker is gone.
const QByteArray kCutManual = kNewManual.left(kNewManual.size() - 8);

// False when the file can't be opened or fewer bytes are taken than given. QFile creates no
// folders, so the folder must exist already.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The file's content; a null array when it does not exist.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // An existing but empty file may come back as a null array. It is turned into an empty,
    // non-null one, so that null stands only for a file that could not be opened.
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

bool WriteConfig(const QString& name, const QByteArray& json)
{
    return WriteFile(DataPath::GetConfigsPath() + "/" + name, json);
}

// Which of the three signals of a service came, in order.
class Signals {
public:
    // Accepts either service through the base class. The cast yields null for the plain service,
    // and the two extra spies then stay unset. Build it before Start, or an early signal is
    // missed.
    explicit Signals(DownloadUserManualService& service)
        : m_finished(&service, &DownloadUserManualService::DownloadFinished)
    {
        if (auto* newer = qobject_cast<DownloadUserManualServiceNew*>(&service)) {
            m_denied = std::make_unique<QSignalSpy>(newer, &DownloadUserManualServiceNew::ContentAccessDenied);
            m_network = std::make_unique<QSignalSpy>(newer, &DownloadUserManualServiceNew::NetworkError);
        }
    }
    // Read only once the service thread has ended.
    QStringList Names() const
    {
        // The names are grouped by signal, whatever the order of arrival. A test that expects one
        // name thus also checks that no signal came twice and that none of the others came.
        QStringList names;
        for (int i = 0; i < m_finished.count(); ++i)
            names << "DownloadFinished";
        for (int i = 0; m_denied && i < m_denied->count(); ++i)
            names << "ContentAccessDenied";
        for (int i = 0; m_network && i < m_network->count(); ++i)
            names << "NetworkError";
        return names;
    }

private:
    // The spies record in the thread that emits, without a lock, which is why they may be read
    // only after that thread has ended.
    QSignalSpy m_finished;
    std::unique_ptr<QSignalSpy> m_denied;
    std::unique_ptr<QSignalSpy> m_network;
};

} // namespace

class UserManualServiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void namesOfTheManual_data();
    void namesOfTheManual();
    void theRemoteBaseFollowsTheEnvironment_data();
    void theRemoteBaseFollowsTheEnvironment();
    void oneAttemptPerStart_data();
    void oneAttemptPerStart();
    void checkedUntilCurrent_data();
    void checkedUntilCurrent();
    void failuresAreRetriedWithTheOldManualKept_data();
    void failuresAreRetriedWithTheOldManualKept();
    void withoutAUsableProductCodeNothingIsAsked_data();
    void withoutAUsableProductCodeNothingIsAsked();
    void aStopEndsAStalledDownload();

private:
    // A product code of this test's own, so that a transfer of an earlier test never counts.
    QString NextProductCode();
    QString LocalPath() const;
    QString TemporaryPath() const { return LocalPath() + ".tmp"; }
    QString RemotePath() const;
    void Prepare(const QByteArray& local, const QByteArray& temporary, const QByteArray& remote);
    int Count(const QString& method);

    std::unique_ptr<FakeCloud> m_cloud;
    // Never reset between rows, so a code is not reused within a run.
    int m_nextProduct = 0;
    QString m_productCode;
};

// One fake cloud serves the whole run. When it isn't ready, the failure here makes Qt Test skip
// the test functions.
void UserManualServiceTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
}

// Qt Test calls this before each data row, not just before each test function. It brings back the
// MP environment and the en-US language that LocalPath and RemotePath take for granted, since some
// tests overwrite both config files.
void UserManualServiceTest::init()
{
    QVERIFY(m_cloud->Clear());
    // Undoes the 300 ms limit that failuresAreRetriedWithTheOldManualKept sets for the whole
    // process.
    WebTimeouts::Reset();
    QVERIFY(WriteConfig("DebugConfig.json", R"({"AppEnvironment":"MP"})"));
    QVERIFY(WriteConfig("NormalConfig.json", R"({"Language":"en-US"})"));
    // Has to follow the two writes, so that the configuration is taken from the new files.
    AppConfig::Init();
    NextProductCode();
}

QString UserManualServiceTest::NextProductCode()
{
    // The counter is raised first, so the first row gets A521 and the second A522.
    m_productCode = QString("A52%1").arg(++m_nextProduct);
    return m_productCode;
}

// Spelled out here instead of asked from a service, so that a wrong name in the service shows up
// as a missing file.
QString UserManualServiceTest::LocalPath() const
{
    return DataPath::GetUserManualPath() + "/UM_" + m_productCode + "_en_US.pdf";
}

// Holds only for the MP environment set by init. Tests that switch the environment build their own
// path.
QString UserManualServiceTest::RemotePath() const
{
    return "/mp/help/um/UM_" + m_productCode + "_en_US.pdf";
}

// Null arrays: no such file or object.
void UserManualServiceTest::Prepare(const QByteArray& local, const QByteArray& temporary,
                                    const QByteArray& remote)
{
    // The product codes start again at A521 in each run, so files of an earlier run may still lie
    // here.
    QFile::remove(LocalPath());
    QFile::remove(TemporaryPath());
    if (!local.isNull())
        QVERIFY(WriteFile(LocalPath(), local));
    if (!temporary.isNull())
        QVERIFY(WriteFile(TemporaryPath(), temporary));
    // A null remote removes nothing from the storage. The object is absent because the product
    // code is new.
    if (!remote.isNull())
        QVERIFY(m_cloud->Control({{"op", "storage.put"},
                                  {"path", RemotePath()},
                                  {"body_b64", QString::fromLatin1(remote.toBase64())},
                                  {"content_type", "application/pdf"}})
                    .value("ok")
                    .toBool());
}

// Counts by path as well as by method, so a late request for an earlier row's manual is left out.
// Both the method and the host must match for a request to add 1.
int UserManualServiceTest::Count(const QString& method)
{
    int count = 0;
    for (const RecordedRequest& request : m_cloud->RequestsUnder(RemotePath()))
        count += request.method == method && request.host == "storage" ? 1 : 0;
    return count;
}

// The dash of the language becomes an underscore while the product code is kept as it is: A_52-30
// with de-DE gives UM_A_52-30_de_DE.pdf. A code or language that could change the path or the URL
// gives an empty name.
void UserManualServiceTest::namesOfTheManual_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("English") << "A5230" << "en-US" << "UM_A5230_en_US.pdf";
    QTest::newRow("traditional Chinese") << "P" << "zh-TW" << "UM_P_zh_TW.pdf";
    QTest::newRow("underscores and dashes stay") << "A_52-30" << "de-DE" << "UM_A_52-30_de_DE.pdf";
    QTest::newRow("no product code") << "" << "en-US" << "";
    QTest::newRow("a folder climb") << "../A5230" << "en-US" << "";
    QTest::newRow("a slash") << "A/5230" << "en-US" << "";
    QTest::newRow("a query") << "A5230?x=1" << "en-US" << "";
    QTest::newRow("a blank") << "A 5230" << "en-US" << "";
    // QChar::isLetter accepts this letter, so a check built on it would let the code through.
    QTest::newRow("a non-ASCII letter") << QString::fromUtf8("A5230é") << "en-US" << "";
    QTest::newRow("a language with a slash") << "A5230" << "en/../US" << "";
    // In a regular expression, $ also matches just before a final line break. This row and the
    // next fail if a check relies on it.
    QTest::newRow("a final line break") << "A5230\n" << "en-US" << "";
    QTest::newRow("a language with a final line break") << "A5230" << "en-US\n" << "";
}

void UserManualServiceTest::namesOfTheManual()
{
    QFETCH(QString, productCode);
    QFETCH(QString, language);
    QFETCH(QString, fileName);
    QVERIFY(WriteConfig("NormalConfig.json", QJsonDocument(QJsonObject{{"Language", language}}).toJson()));
    AppConfig::Init();
    DownloadUserManualService service;
    DownloadUserManualServiceNew newer;
    service.SetProductCode(productCode);
    newer.SetProductCode(productCode);
    QCOMPARE(service.GetFileName(), fileName);
    QCOMPARE(newer.GetFileName(), fileName);
    // Without a file name the path must be empty too, and not the bare manual folder.
    const QString local = fileName.isEmpty() ? QString() : DataPath::GetUserManualPath() + "/" + fileName;
    QCOMPARE(service.GetLocalFilePath(), local);
    QCOMPARE(newer.GetLocalFilePath(), local);
}

// The last row has no environment at all and expects the same segment as MP.
void UserManualServiceTest::theRemoteBaseFollowsTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("debugConfig");
    QTest::addColumn<QString>("segment");
    QTest::newRow("BETA") << QByteArray(R"({"AppEnvironment":"BETA"})") << "beta";
    QTest::newRow("CI") << QByteArray(R"({"AppEnvironment":"CI"})") << "ci";
    QTest::newRow("MP") << QByteArray(R"({"AppEnvironment":"MP"})") << "mp";
    QTest::newRow("none") << QByteArray("{}") << "mp";
}

void UserManualServiceTest::theRemoteBaseFollowsTheEnvironment()
{
    QFETCH(QByteArray, debugConfig);
    QFETCH(QString, segment);
    QVERIFY(WriteConfig("DebugConfig.json", debugConfig));
    AppConfig::Init();
    const QString expected = m_cloud->Url("storage", "/" + segment + "/help/um/");
    QCOMPARE(DownloadUserManualService().GetRemoteBaseUrl(), expected);
    QCOMPARE(DownloadUserManualServiceNew().GetRemoteBaseUrl(), expected);

    // The object is asked for there.
    DownloadUserManualServiceNew service;
    // No manual is placed locally or in the storage. The service therefore skips the HEAD and
    // sends a single GET, which is recorded even though there is nothing to fetch.
    service.SetProductCode(m_productCode);
    service.Start();
    QVERIFY(service.wait(30000));
    const QList<RecordedRequest> sent = m_cloud->Requests("storage");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].target, "/" + segment + "/help/um/UM_" + m_productCode + "_en_US.pdf");
}

// The expected counts follow one pattern. A HEAD is sent only when a local manual exists. A GET
// follows unless the HEAD failed, the local manual is current or the temporary file already
// matches the remote one. After a GET no temporary file is left, whether it succeeded or not.
void UserManualServiceTest::oneAttemptPerStart_data()
{
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QByteArray>("temporary");
    QTest::addColumn<QByteArray>("remote");
    QTest::addColumn<QJsonArray>("rules");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QByteArray>("localAfter");
    QTest::addColumn<QByteArray>("temporaryAfter");
    QTest::addColumn<int>("heads");
    QTest::addColumn<int>("gets");

    // Null, not merely empty: Prepare then creates no file, and afterwards none is expected.
    const QByteArray none;
    // Each rule names one method, so the other one is still answered from the stored object. With
    // the GET rules the HEAD succeeds and reports a changed manual.
    const QJsonObject failedHead{{"host", "storage"}, {"method", "HEAD"}, {"status", 500}};
    const QJsonObject refused{{"host", "storage"}, {"method", "GET"}, {"status", 403}};
    const QJsonObject dropped{{"host", "storage"},
                              {"method", "GET"},
                              {"body_b64", QString::fromLatin1(kNewManual.toBase64())},
                              {"drop", "mid_body"}};
    // The headers arrive at once and the body 4000 ms later, far beyond the 300 ms of silence the
    // test allows.
    const QJsonObject stalled{{"host", "storage"},
                              {"method", "GET"},
                              {"body_b64", QString::fromLatin1(kNewManual.toBase64())},
                              {"delay_after_headers_ms", 4000}};

    QTest::newRow("current manual: HEAD only")
        << kOldManual << none << kOldManual << QJsonArray() << "DownloadFinished" << kOldManual << none << 1 << 0;
    QTest::newRow("complete temporary file: renamed, no GET")
        << kOldManual << kNewManual << kNewManual << QJsonArray() << "DownloadFinished" << kNewManual << none << 1 << 0;
    QTest::newRow("changed manual: downloaded and replaced")
        << kOldManual << none << kNewManual << QJsonArray() << "DownloadFinished" << kNewManual << none << 1 << 1;
    QTest::newRow("a stale temporary file is replaced")
        << kOldManual << QByteArray("%PDF cut") << kNewManual << QJsonArray() << "DownloadFinished" << kNewManual
        << none << 1 << 1;
    QTest::newRow("no local manual: no HEAD")
        << none << none << kNewManual << QJsonArray() << "DownloadFinished" << kNewManual << none << 0 << 1;
    QTest::newRow("refused by the storage")
        << none << none << kNewManual << QJsonArray{refused} << "ContentAccessDenied" << none << none << 0 << 1;
    QTest::newRow("refused, the old manual kept")
        << kOldManual << none << kNewManual << QJsonArray{refused} << "ContentAccessDenied" << kOldManual << none
        << 1 << 1;
    // Even a failed check is reported as DownloadFinished. The temporary file stays as well, since
    // nothing is known about the remote manual.
    QTest::newRow("failed HEAD: nothing touched")
        << kOldManual << QByteArray("%PDF cut") << kNewManual << QJsonArray{failedHead} << "DownloadFinished"
        << kOldManual << QByteArray("%PDF cut") << 1 << 0;
    // A missing object counts as a network error, whereas a 403 is reported as denied access.
    QTest::newRow("no such manual")
        << none << none << none << QJsonArray() << "NetworkError" << none << none << 0 << 1;
    QTest::newRow("dropped download")
        << kOldManual << none << kNewManual << QJsonArray{dropped} << "NetworkError" << kOldManual << none << 1 << 1;
    QTest::newRow("stalled download")
        << kOldManual << none << kNewManual << QJsonArray{stalled} << "NetworkError" << kOldManual << none << 1 << 1;
    // A 200 answer that is not a whole PDF never becomes the manual.
    QTest::newRow("an HTML page")
        << kOldManual << none << kHtmlPage << QJsonArray() << "NetworkError" << kOldManual << none << 1 << 1;
    QTest::newRow("an HTML page, no manual before")
        << none << none << kHtmlPage << QJsonArray() << "NetworkError" << none << none << 0 << 1;
    QTest::newRow("a PDF without its end")
        << kOldManual << none << kCutManual << QJsonArray() << "NetworkError" << kOldManual << none << 1 << 1;
    const QJsonObject empty{{"host", "storage"}, {"method", "GET"}, {"status", 200}};
    QTest::newRow("an empty body")
        << kOldManual << none << kNewManual << QJsonArray{empty} << "NetworkError" << kOldManual << none << 1 << 1;
    // The HEAD finds the temporary file matching, so no GET is sent, but its content is refused.
    // It is deleted and the old manual stays.
    QTest::newRow("a temporary file that matches but is no PDF")
        << kOldManual << kHtmlPage << kHtmlPage << QJsonArray() << "NetworkError" << kOldManual << none << 1 << 0;
}

void UserManualServiceTest::oneAttemptPerStart()
{
    QFETCH(QByteArray, local);
    QFETCH(QByteArray, temporary);
    QFETCH(QByteArray, remote);
    QFETCH(QJsonArray, rules);
    QFETCH(QString, signal);
    QFETCH(QByteArray, localAfter);
    QFETCH(QByteArray, temporaryAfter);
    QFETCH(int, heads);
    QFETCH(int, gets);

    Prepare(local, temporary, remote);
    if (!rules.isEmpty())
        QVERIFY(m_cloud->Script(rules));
    DownloadUserManualServiceNew service;
    // Short enough to end the 4000 ms stall early, which keeps that row fast.
    service.SetInactivityLimitMs(300);
    Signals spies(service);
    service.SetProductCode(m_productCode);
    // Trigger and Start together must still make one attempt: the rows allow at most one HEAD and
    // one GET.
    service.Trigger();
    service.Start();
    QVERIFY(service.wait(30000));
    QVERIFY(service.IsStopped());
    QCOMPARE(spies.Names(), QStringList{signal});
    QCOMPARE(ReadFile(LocalPath()), localAfter);
    QCOMPARE(ReadFile(TemporaryPath()), temporaryAfter);
    QCOMPARE(Count("HEAD"), heads);
    QCOMPARE(Count("GET"), gets);
}

// The plain service ends only when a HEAD finds the local manual current. A changed manual thus
// takes HEAD, GET and HEAD again, so 2 and 1. Without a local manual the first HEAD is skipped,
// which leaves 1 and 1. The signal comes only if the file was replaced or created.
void UserManualServiceTest::checkedUntilCurrent_data()
{
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QByteArray>("temporary");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("heads");
    QTest::addColumn<int>("gets");
    const QByteArray none;
    QTest::newRow("current manual: ends silently") << kNewManual << none << false << 1 << 0;
    QTest::newRow("complete temporary file: renamed, no GET") << kOldManual << kNewManual << true << 2 << 0;
    QTest::newRow("changed manual: downloaded and replaced") << kOldManual << none << true << 2 << 1;
    QTest::newRow("no local manual") << none << none << true << 1 << 1;
}

void UserManualServiceTest::checkedUntilCurrent()
{
    QFETCH(QByteArray, local);
    QFETCH(QByteArray, temporary);
    QFETCH(bool, finished);
    QFETCH(int, heads);
    QFETCH(int, gets);

    Prepare(local, temporary, kNewManual);
    DownloadUserManualService service;
    Signals spies(service);
    service.SetProductCode(m_productCode);
    service.Trigger();
    service.Start();
    QVERIFY(service.wait(30000));
    QCOMPARE(spies.Names(), finished ? QStringList{"DownloadFinished"} : QStringList());
    QCOMPARE(ReadFile(LocalPath()), kNewManual);
    QVERIFY(!QFile::exists(TemporaryPath()));
    QCOMPARE(Count("HEAD"), heads);
    QCOMPARE(Count("GET"), gets);
}

// The method column names the request that fails and so has to be seen twice. A repeated HEAD
// alone would not prove that a failed download was tried again.
void UserManualServiceTest::failuresAreRetriedWithTheOldManualKept_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("method");
    QTest::newRow("failed HEAD") << QJsonObject{{"method", "HEAD"}, {"status", 500}} << "HEAD";
    QTest::newRow("refused download") << QJsonObject{{"method", "GET"}, {"status", 403}} << "GET";
    QTest::newRow("dropped download")
        << QJsonObject{{"method", "GET"},
                       {"body_b64", QString::fromLatin1(kNewManual.toBase64())},
                       {"drop", "mid_body"}}
        << "GET";
    QTest::newRow("stalled download")
        << QJsonObject{{"method", "GET"},
                       {"body_b64", QString::fromLatin1(kNewManual.toBase64())},
                       {"delay_after_headers_ms", 4000}}
        << "GET";
    QTest::newRow("an HTML page") << QJsonObject{{"method", "GET"}, {"text", QString::fromLatin1(kHtmlPage)}} << "GET";
}

void UserManualServiceTest::failuresAreRetriedWithTheOldManualKept()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, method);
    // Added here for all rows, so that the rule touches only requests to the storage.
    rule.insert("host", "storage");
    Prepare(kOldManual, QByteArray(), kNewManual);
    QVERIFY(m_cloud->Script(rule));
    WebTimeouts::Set(0, 0, 300); // the client's own idle limit ends the stalled transfer
    DownloadUserManualService service;
    // With no pause between attempts, the second one comes well within the time limit below.
    service.SetInterval(0);
    Signals spies(service);
    service.SetProductCode(m_productCode);
    service.Start();
    // The first request is the normal attempt, and only the second proves a retry.
    QTRY_VERIFY_WITH_TIMEOUT(Count(method) >= 2, 20000);
    QVERIFY(!service.IsStopped());
    // The spies are read right after this, so the test relies on Stop returning only when the
    // thread has ended.
    service.Stop();
    QCOMPARE(spies.Names(), QStringList());
    QCOMPARE(ReadFile(LocalPath()), kOldManual);
}

void UserManualServiceTest::withoutAUsableProductCodeNothingIsAsked_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::newRow("none") << "";
    QTest::newRow("a folder climb") << "../A5230";
}

// The two services differ here. The new one ends at once with DownloadFinished although it fetched
// nothing, while the plain one stays alive and waits for a usable code.
void UserManualServiceTest::withoutAUsableProductCodeNothingIsAsked()
{
    QFETCH(QString, productCode);
    // The remote manual belongs to the valid m_productCode, not to the code of the row. It is
    // there for the last part of the test.
    Prepare(QByteArray(), QByteArray(), kNewManual);

    DownloadUserManualServiceNew newer;
    Signals newerSpies(newer);
    newer.SetProductCode(productCode);
    newer.Start();
    QVERIFY(newer.wait(30000));
    QCOMPARE(newerSpies.Names(), QStringList{"DownloadFinished"});

    // The old service keeps looking; once it has a product code it fetches the manual.
    DownloadUserManualService service;
    service.SetInterval(0);
    Signals spies(service);
    service.SetProductCode(productCode);
    service.Start();
    // Leaves the service several ticks in which it could wrongly send a request.
    QTest::qWait(5 * BackServiceBase::kTickMs);
    QVERIFY(!service.IsStopped());
    // Looks at the whole storage and not at one path, because a bad code could lead to any path.
    // It covers both services, as the new one has run by now.
    QCOMPARE(m_cloud->Requests("storage").size(), 0);
    // Set from the test thread while the service thread is running, so the service must pick up
    // the change without a restart.
    service.SetProductCode(m_productCode);
    QVERIFY(service.wait(30000));
    QCOMPARE(spies.Names(), QStringList{"DownloadFinished"});
    QCOMPARE(ReadFile(LocalPath()), kNewManual);
}

void UserManualServiceTest::aStopEndsAStalledDownload()
{
    // The stall outlasts the test: only the stop can end the transfer, and a finished transfer
    // would have replaced the manual.
    Prepare(kOldManual, QByteArray(), kNewManual);
    QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"},
                                        {"method", "GET"},
                                        {"body_b64", QString::fromLatin1(kNewManual.toBase64())},
                                        {"delay_after_headers_ms", 8000}}));
    // Kind 0 is the plain service and kind 1 the new one. Both run against the same rule and the
    // same product code.
    for (int kind = 0; kind < 2; ++kind) {
        std::unique_ptr<DownloadUserManualService> service =
            kind == 0 ? std::make_unique<DownloadUserManualService>()
                      : std::make_unique<DownloadUserManualServiceNew>();
        service->SetProductCode(m_productCode);
        service->Start();
        // The count goes on across both rounds, hence 1 and then 2. Waiting for the GET makes sure
        // that the transfer has begun before the service is destroyed.
        QTRY_COMPARE_WITH_TIMEOUT(Count("GET"), kind + 1, 20000);
        // Destroying the service is the stop under test. The destructor has to end the running
        // thread in the middle of the transfer.
        service.reset();
        QCOMPARE(ReadFile(LocalPath()), kOldManual);
    }
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class.
HX_QTEST_MAIN(UserManualServiceTest)
#include "UserManualServiceTest.moc"
