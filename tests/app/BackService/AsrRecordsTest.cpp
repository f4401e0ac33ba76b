/*
 * Checks how transcription records pass between C++ objects, JSON and disk, and what the MD5
 * helper returns for a path. Records are compared in their written form: both sides go through
 * Write, and the resulting JSON objects must be equal. A field left out by ToJson would escape
 * such a comparison, so one test pins the full list of keys. Other tests feed partial or mistyped
 * objects to FromJson, and the list test passes records from one ConfigManager to another through
 * a file. The tests share no state, so they can run in any order.
 */
#include "BackService/AsrBackService/AsrTranscribeInfo.h"
#include "BackService/AsrBackService/AsrTranscribeInfoConfig.h"
#include "BackService/AsrBackService/FileMd5.h"

#include "ConfigManager/ConfigManager.h"

#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using AsrModels::AsrTranscribeInfo;
using AsrModels::UploadResult;

namespace {

// CanRetry is set to false because a default record writes true; a reader that skipped the key
// would then show up in the comparison.
AsrTranscribeInfo FullRecord()
{
    AsrTranscribeInfo info;
    info.AsrAudioInfoId = "7F0C2A4E-1B2C-4D5E-8F90-0123456789AB";
    info.IsMultipartUpload = true;
    info.MD5 = "0123456789abcdef0123456789abcdef-3";
    info.PartSize = 5 * 1048576;
    // A double holds every whole number up to 2^53 = 9007199254740992, but the next one,
    // 9007199254740993, has no double of its own.
    info.MultipartMinSize = (qint64(1) << 53); // exact through a JSON number
    info.UploadID = "upload-1";
    info.PartCount = 3;
    info.FileUrl = "https://storage.example.com/asr/a.zip";
    for (int i = 0; i < 3; ++i) {
        UploadResult part;
        part.Url = QString("https://storage.example.com/asr/a.zip?part=%1").arg(i + 1);
        // Only the first part is true, so the read-back test sees both values and would notice
        // results that were all alike or shifted by one.
        part.Result = i == 0;
        info.UploadResults.push_back(part);
    }
    info.Status = -1;
    info.Step0_MultipartStatus = 1;
    info.Step1_PresignStatus = 1;
    info.Step2_UploadStatus = 1;
    info.Step3_CompleteUpload = 0;
    info.AsrID = "order-9";
    info.Language = "de-DE";
    info.StepT1_AsyncStatus = 1;
    info.StepT2_AsrResultStatus = 2;
    info.AsrResultPath = "/home/u/.config/Helmix/Configs/AsrResult/7F0C.json";
    info.CanRetry = false;
    return info;
}

// Takes the base interface, so parts, whole records and the list config all go through the same
// helper.
QJsonObject Write(const Json::IJsonObject& record)
{
    QJsonObject object;
    record.ToJson(object);
    return object;
}

// True only if the file opened and every byte was accepted; empty content passes as 0 == 0. The
// QFile closes on return, so the bytes are flushed before the caller reads the path.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QtTest runs the private slots in declaration order and calls a slot ending in _data first, to
// supply the rows of the slot with the same name.
class AsrRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void aWrittenRecordReadsBackEqual();
    void everyKeyIsWritten();
    void missingKeysKeepTheDefaults();
    void valuesOfAnotherTypeReadAsEmpty_data();
    void valuesOfAnotherTypeReadAsEmpty();
    void theFileKeepsTheListInOrder();
    void fileMd5_data();
    void fileMd5();
};

void AsrRecordsTest::aWrittenRecordReadsBackEqual()
{
    const AsrTranscribeInfo written = FullRecord();
    // Goes through real JSON text rather than handing the object over, so the formatting and
    // parsing of numbers are covered too.
    const QByteArray json = QJsonDocument(Write(written)).toJson(QJsonDocument::Compact);
    AsrTranscribeInfo read;
    static_cast<Json::IJsonObject&>(read).FromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(Write(read), Write(written));
    // These checks look at the fields themselves, since a mistake in ToJson would alter both sides
    // of the comparison above in the same way.
    QCOMPARE(read.MultipartMinSize, qint64(1) << 53);
    QCOMPARE(int(read.UploadResults.size()), 3);
    QCOMPARE(read.UploadResults[2].Url, written.UploadResults[2].Url);
    QVERIFY(read.UploadResults[0].Result);
    QVERIFY(!read.UploadResults[1].Result);
    QVERIFY(!read.CanRetry);
}

void AsrRecordsTest::everyKeyIsWritten()
{
    const QStringList keys{"AsrAudioInfoId", "IsMultipartUpload", "MD5", "PartSize", "MultipartMinSize",
                           "UploadID", "PartCount", "FileUrl", "UploadResults", "Status",
                           "Step0_MultipartStatus", "Step1_PresignStatus", "Step2_UploadStatus",
                           "Step3_CompleteUpload", "AsrID", "Language", "StepT1_AsyncStatus",
                           "StepT2_AsrResultStatus", "AsrResultPath", "CanRetry"};
    const QJsonObject object = Write(AsrTranscribeInfo());
    QStringList written = object.keys();
    QStringList expected = keys;
    written.sort();
    expected.sort();
    QCOMPARE(written, expected);
    // An empty list is still written as an empty array; the key is neither dropped nor null.
    QCOMPARE(object.value("UploadResults"), QJsonValue(QJsonArray()));
    QCOMPARE(object.value("CanRetry"), QJsonValue(true));
    QCOMPARE(Write(UploadResult()), (QJsonObject{{"Url", ""}, {"Result", false}}));
    AsrTranscribeInfoConfig empty;
    QCOMPARE(Write(empty), (QJsonObject{{"AsrTranscribeInfos", QJsonArray()}}));
}

// An absent key leaves the member as constructed. That differs from a key holding the wrong type,
// which overwrites the default, as the rows further down show.
void AsrRecordsTest::missingKeysKeepTheDefaults()
{
    AsrTranscribeInfo read;
    static_cast<Json::IJsonObject&>(read).FromJson(QJsonObject{{"AsrID", "order-1"}, {"Status", 1}});
    AsrTranscribeInfo expected;
    expected.AsrID = "order-1";
    expected.Status = 1;
    QCOMPARE(Write(read), Write(expected));
    QVERIFY(read.CanRetry);
}

// Each row is an object with one key, the key to look up after reading and writing again, and the
// value expected there.
void AsrRecordsTest::valuesOfAnotherTypeReadAsEmpty_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("expected");
    QTest::newRow("a 64-bit value as a decimal text") << QJsonObject{{"PartSize", "65000"}} << "PartSize"
                                                      << QJsonValue(65000);
    QTest::newRow("a 64-bit value rounds") << QJsonObject{{"PartSize", 65000.6}} << "PartSize" << QJsonValue(65001);
    // 1.5 becomes 0, not 1 or 2, unlike the 64-bit field above, where 65000.6 rounds to 65001.
    QTest::newRow("a 32-bit value that is no whole number") << QJsonObject{{"PartCount", 1.5}} << "PartCount"
                                                            << QJsonValue(0);
    QTest::newRow("a 32-bit value beyond its range") << QJsonObject{{"Status", 4294967296.0}} << "Status"
                                                     << QJsonValue(0);
    QTest::newRow("a boolean as the number 1") << QJsonObject{{"IsMultipartUpload", 1}} << "IsMultipartUpload"
                                               << QJsonValue(false);
    // The default of CanRetry is true, so false here shows that a present but mistyped value
    // replaces the default.
    QTest::newRow("a boolean as the text true") << QJsonObject{{"CanRetry", "true"}} << "CanRetry"
                                                << QJsonValue(false);
    QTest::newRow("a text as a number") << QJsonObject{{"AsrID", 12}} << "AsrID" << QJsonValue("");
    QTest::newRow("parts that are no array") << QJsonObject{{"UploadResults", QJsonObject{{"Url", "x"}}}}
                                             << "UploadResults" << QJsonValue(QJsonArray());
    // The bad element keeps its place as a default part, so the array still has one entry.
    QTest::newRow("a part that is no object")
        << QJsonObject{{"UploadResults", QJsonArray{5}}} << "UploadResults"
        << QJsonValue(QJsonArray{QJsonObject{{"Url", ""}, {"Result", false}}});
}

void AsrRecordsTest::valuesOfAnotherTypeReadAsEmpty()
{
    QFETCH(QJsonObject, object);
    QFETCH(QString, key);
    QFETCH(QJsonValue, expected);
    AsrTranscribeInfo read;
    static_cast<Json::IJsonObject&>(read).FromJson(object);
    QCOMPARE(Write(read).value(key), expected);
}

void AsrRecordsTest::theFileKeepsTheListInOrder()
{
    QTemporaryDir folder;
    // QTemporaryDir creates only its own root, so the nested folders have to be made by the
    // writer.
    const QString path = folder.filePath("Users/abc/AsrTranscribeInfoConfig.json");
    ConfigManager<AsrTranscribeInfoConfig> writer(path);
    writer.UpdateConfig([](AsrTranscribeInfoConfig& config) {
        // The order b, a, c is neither ascending nor descending, so any sorting would be noticed.
        for (const char* id : {"b", "a", "c"}) {
            AsrTranscribeInfo info = FullRecord();
            info.AsrAudioInfoId = id;
            config.AsrTranscribeInfos.push_back(info);
        }
    });
    // The writer is still alive here, so UpdateConfig must have finished saving by the time it
    // returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains('\n')); // compact
    // A second manager on the same path takes its records from the disk, not from the writer's
    // memory.
    ConfigManager<AsrTranscribeInfoConfig> reader(path);
    QVERIFY(reader.LoadConfig());
    const auto& infos = reader.GetConfig()->AsrTranscribeInfos;
    QCOMPARE(int(infos.size()), 3);
    QCOMPARE(infos[0].AsrAudioInfoId, QString("b"));
    QCOMPARE(infos[1].AsrAudioInfoId, QString("a"));
    QCOMPARE(infos[2].AsrAudioInfoId, QString("c"));
    QCOMPARE(Write(infos[2]), Write([] {
                 AsrTranscribeInfo info = FullRecord();
                 info.AsrAudioInfoId = "c";
                 return info;
             }()));
}

void AsrRecordsTest::fileMd5_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<QString>("expected");   // "*": the MD5 of the content
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("empty file") << QByteArray("") << "d41d8cd98f00b204e9800998ecf8427e";
    // 3145745 bytes is no multiple of 1 MiB, so block-wise reading has to handle a short last
    // block.
    QTest::newRow("beyond one read") << QByteArray(3 * 1048576 + 17, 'x') << "*";
    QTest::newRow("no such file") << QByteArray() << "";
}

void AsrRecordsTest::fileMd5()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath("file.bin");
    // isNull separates the missing file from the empty one. isEmpty is true for both and would
    // leave the empty file unwritten.
    if (!content.isNull())
        QVERIFY(WriteFile(path, content));
    if (expected == "*")
        expected = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    // QString treats null and empty as equal, so the row for the missing file accepts either.
    QCOMPARE(GetFileMd5(path), expected);
    QCOMPARE(GetFileMd5(folder.path()), QString()); // a folder is no file
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
HX_QTEST_MAIN(AsrRecordsTest)
#include "AsrRecordsTest.moc"
