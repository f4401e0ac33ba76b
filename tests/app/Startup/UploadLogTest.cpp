// The start-up log upload against the fake cloud's device service: what goes out (whole up to
// 5 MiB, else the last 5 MiB byte for byte), the identity fields from "user.ini", the copy that
// never outlives the upload, failures, and the lines the start-up upload logs.

#include "Startup/AppLogFile.h"
#include "Startup/UploadLogTask.h"

#include "Common/CUtility.h"
#include "Common/MachineCodeReader.h"
#include "Common/UserSettings.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/DeviceWebApi.h"
#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QtTest>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
const char* const kReportPath = "/v1/device/log/report";

// Random bytes with CR LF pairs and NULs among them: only a byte-for-byte copy keeps them.
QByteArray LogBytes(qint64 sizeBytes)
{
    // The narrowing to int holds because the tests ask for at most 6 MiB (6,291,456 bytes).
    const int size = static_cast<int>(sizeBytes);
    QByteArray bytes(size, Qt::Uninitialized);
    // The size doubles as the seed, so a given size yields the same bytes in every run and a
    // failing row can be repeated.
    QRandomGenerator generator(static_cast<quint32>(size));
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(generator.bounded(256));
    // The bound i + 1 < size keeps the pair inside the array: a one-byte log gets no pair and
    // stays a single random byte.
    for (int i = 0; i + 1 < size; i += 997) {
        bytes[i] = '\r';
        bytes[i + 1] = '\n';
    }
    return bytes;
}

// A short write counts as a failure. The file closes when the function returns, which flushes it,
// so the upload that follows reads the complete content.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The whole header has to match, so a part that also carries a filename is not taken for a plain
// field. An absent part yields "<missing>", which keeps it apart from a part that is there but
// empty.
QString Field(const RecordedRequest& request, const QString& name)
{
    for (const auto& part : request.parts) {
        if (part.Header("Content-Disposition") == QStringLiteral("form-data; name=\"%1\"").arg(name))
            return QString::fromUtf8(part.body);
    }
    return QStringLiteral("<missing>");
}

// Only the start of the header is compared, because a filename with the current time follows it.
// The pointer leads into request.parts, so the request has to outlive it.
const hxtest::RecordedPart* FilePart(const RecordedRequest& request)
{
    for (const auto& part : request.parts) {
        if (part.Header("Content-Disposition").startsWith("form-data; name=\"file\""))
            return &part;
    }
    return nullptr;
}

// Files left anywhere in the private temporary folder.
QStringList TempFiles()
{
    // Hidden files and subfolders are included, so a copy under any name shows up. The tests
    // expect this list to be empty after an upload, whether it worked or not.
    QStringList files;
    QDirIterator it(DataPath::GetTempPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

// Qt Test calls initTestCase() once and init() before each test function and each data row, so a
// row can count on a clean service, no "user.ini" and no log.
class UploadLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sendsTheLogsTail_data();
    void sendsTheLogsTail();
    void identityFromUserSettings_data();
    void identityFromUserSettings();
    void failuresSendNothingOrLeaveNoCopy_data();
    void failuresSendNothingOrLeaveNoCopy();
    void startUpUploadLogsItsOutcome();

private:
    std::unique_ptr<FakeCloud> m_cloud;
};

void UploadLogTest::initTestCase()
{
    // The service has to be ready before its address is handed to DeviceWebApi. The user id set
    // here is the one identityFromUserSettings() expects back in "user_id".
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
    DeviceWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    DeviceWebApi::GetInstance()->SetUserId("u-7");
}

void UploadLogTest::init()
{
    // The tests expect exactly one report, so requests of an earlier row must not be counted.
    QVERIFY(m_cloud->Clear());
    // Without this the serial number written by one row would still be there for the row that
    // expects none.
    QFile::remove(UserSettings::FilePath("user.ini"));
    QFile::remove(GetAppLogFilePath());
}

void UploadLogTest::sendsTheLogsTail_data()
{
    QTest::addColumn<qint64>("sizeBytes");
    QTest::addColumn<qint64>("sentBytes");
    QTest::newRow("one byte") << qint64(1) << qint64(1);
    QTest::newRow("exactly 5 MiB") << 5 * kMiB << 5 * kMiB;
    // The first size over the limit: of 5,242,881 bytes the first is dropped and 5,242,880 go out.
    QTest::newRow("5 MiB and one byte") << 5 * kMiB + 1 << 5 * kMiB;
    QTest::newRow("6 MiB") << 6 * kMiB << 5 * kMiB;
}

void UploadLogTest::sendsTheLogsTail()
{
    QFETCH(qint64, sizeBytes);
    QFETCH(qint64, sentBytes);
    const QByteArray log = LogBytes(sizeBytes);
    QVERIFY(WriteAll(GetAppLogFilePath(), log));

    UploadLogTask task;
    QVERIFY(task.Upload(GetAppLogFilePath()));

    const auto sent = m_cloud->RequestsUnder(kReportPath);
    QCOMPARE(sent.size(), 1);
    const hxtest::RecordedPart* file = FilePart(sent[0]);
    QVERIFY(file);
    QCOMPARE(file->Header("Content-Type"), QStringLiteral("application/octet-stream"));
    QCOMPARE(file->bodyLength, sentBytes);
    // right() takes the expected tail; for the 6 MiB row it skips the first 1,048,576 bytes. Equal
    // length alone would not tell the tail from the head, the hash does.
    QCOMPARE(file->bodyMd5, Md5(log.right(static_cast<int>(sentBytes))));
    const QString disposition = file->Header("Content-Disposition");
    // The name carries date and time as six numbers joined by hyphens. The closing $ makes the
    // filename the last thing in the header.
    QVERIFY2(QRegularExpression(R"(filename="Helmix-\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.log"$)").match(disposition).hasMatch(),
             qPrintable(disposition));
    QCOMPARE(TempFiles(), QStringList());
    // The log itself is left as it was.
    QFile original(GetAppLogFilePath());
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.size(), sizeBytes);
}

void UploadLogTest::identityFromUserSettings_data()
{
    QTest::addColumn<QString>("deviceSn"); // "none": no key in "user.ini"
    QTest::newRow("with serial number") << "SN-5230-0042";
    QTest::newRow("without deviceSn") << "none";
}

void UploadLogTest::identityFromUserSettings()
{
    QFETCH(QString, deviceSn);
    QVERIFY(WriteAll(GetAppLogFilePath(), "one line\n"));
    QVERIFY(CUtility::writeUserValue("user.ini", "productId", "A5230"));
    QVERIFY(CUtility::writeUserValue("user.ini", "deviceVer", "3.1.7"));
    // "none" stands for a key that is not written at all, which is a different case from a key
    // with an empty value.
    if (deviceSn != "none")
        QVERIFY(CUtility::writeUserValue("user.ini", "deviceSn", deviceSn));

    // The upload is over when this returns: the recorded requests are read right after it without
    // waiting.
    UploadLog(UploadLogTask::ForLastDevice());

    const auto sent = m_cloud->RequestsUnder(kReportPath);
    QCOMPARE(sent.size(), 1);
    const RecordedRequest& report = sent[0];
    // Without a serial number the field is still sent, only empty; were it left out, Field() would
    // return "<missing>" and the comparison would fail.
    QCOMPARE(Field(report, "device_sn"), deviceSn == "none" ? QString() : deviceSn);
    QCOMPARE(Field(report, "product_code"), QStringLiteral("A5230"));
    QCOMPARE(Field(report, "firmware_version"), QStringLiteral("3.1.7"));
    QCOMPARE(Field(report, "guid"), MachineCodeReader::GetMachineCode());
    QCOMPARE(Field(report, "channel"), QStringLiteral("1"));
    QCOMPARE(Field(report, "log_ctg"), QStringLiteral("0"));
    QCOMPARE(Field(report, "description"), QString());
    QCOMPARE(Field(report, "device_mac"), QString());
    QCOMPARE(Field(report, "platform"), QStringLiteral("win"));
    QCOMPARE(Field(report, "software_version"), QStringLiteral("2.5.9"));
    QCOMPARE(Field(report, "user_id"), QStringLiteral("u-7"));
    const QJsonObject ext = QJsonDocument::fromJson(Field(report, "ext").toUtf8()).object();
    // The default value plays the same part as in Field(): the key has to exist and hold an empty
    // string.
    QCOMPARE(ext.value("email").toString("<missing>"), QString());
    QCOMPARE(ext.value("os_version").toString(), "win " + QSysInfo::productVersion());
    QCOMPARE(FilePart(report)->body, QByteArray("one line\n"));
}

void UploadLogTest::failuresSendNothingOrLeaveNoCopy_data()
{
    QTest::addColumn<QString>("log");       // "missing", "folder" or "present"
    QTest::addColumn<QJsonObject>("reply"); // a script rule of the report; empty: the route's answer
    QTest::addColumn<bool>("sent"); // the network layer may try a dropped request again
    QTest::newRow("no log") << "missing" << QJsonObject() << false;
    QTest::newRow("log can't be read") << "folder" << QJsonObject() << false;
    // The rule sets no HTTP status, so the refusal lies in the res_code of the JSON body; the next
    // row fails through the status instead.
    QTest::newRow("service refuses") << "present"
                                     << QJsonObject{{"path", kReportPath}, {"json", QJsonObject{{"res_code", 1003}}}}
                                     << true;
    QTest::newRow("server error") << "present" << QJsonObject{{"path", kReportPath}, {"status", 500}} << true;
    QTest::newRow("no reply") << "present" << QJsonObject{{"path", kReportPath}, {"drop", "no_reply"}} << true;
}

void UploadLogTest::failuresSendNothingOrLeaveNoCopy()
{
    QFETCH(QString, log);
    QFETCH(QJsonObject, reply);
    QFETCH(bool, sent);
    // A folder in the log's place gives a path that exists but cannot be opened as a file.
    if (log == "folder")
        QVERIFY(QDir().mkpath(GetAppLogFilePath()));
    if (log == "present")
        QVERIFY(WriteAll(GetAppLogFilePath(), LogBytes(6 * kMiB)));
    if (!reply.isEmpty())
        QVERIFY(m_cloud->Script(reply));

    UploadLogTask task;
    QVERIFY(!task.Upload(GetAppLogFilePath()));
    // Only whether a request went out is compared, not how many, since a dropped one may be
    // repeated.
    QCOMPARE(!m_cloud->RequestsUnder(kReportPath).isEmpty(), sent);
    QCOMPARE(TempFiles(), QStringList());
    // init() clears the log with QFile::remove(), which does not take folders, so this row has to
    // remove its own.
    if (log == "folder")
        QVERIFY(QDir().rmdir(GetAppLogFilePath()));
}

void UploadLogTest::startUpUploadLogsItsOutcome()
{
    std::ostringstream lines;
    auto previous = spdlog::default_logger();
    auto capture = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_mt>(lines));
    // Each line becomes the message followed by its source file name in brackets; the first count
    // below relies on that form.
    capture->set_pattern("%v [%s]");
    spdlog::set_default_logger(capture);

    QVERIFY(WriteAll(GetAppLogFilePath(), "x\n"));
    UploadLog(UploadLogTask::ForLastDevice());
    // The first upload ran without a rule and succeeds; the rule makes the second one fail. That
    // gives two start lines, one success and one failure.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kReportPath}, {"status", 500}}));
    UploadLog(UploadLogTask::ForLastDevice());
    // The sink writes into lines, a local variable, so the default logger must stop using it
    // before lines goes out of scope.
    spdlog::set_default_logger(previous);

    const QString text = QString::fromStdString(lines.str());
    QCOMPARE(text.count(QString::fromUtf8(u8"开始上传日志 [UploadLogTask.cpp]")), 2);
    QCOMPARE(text.count(QString::fromUtf8(u8"日志上传成功")), 1);
    QCOMPARE(text.count(QString::fromUtf8(u8"日志上传失败")), 1);
    // indexOf() gives -1 for a text that is absent, so the order means something only after the
    // counts above have shown that both lines exist.
    QVERIFY(text.indexOf(QString::fromUtf8(u8"日志上传成功")) < text.indexOf(QString::fromUtf8(u8"日志上传失败")));
}

HX_QTEST_MAIN(UploadLogTest)
#include "UploadLogTest.moc"
