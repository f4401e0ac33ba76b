// A transcription job against the fake cloud: what it sends, what it uploads, what it stores,
// how it resumes, and how it ends on refusals, lost sign-ins and a lost network.
#include "BackService/AsrBackService/AsrTranscribeTool.h"
#include "BackService/AsrBackService/FilePartReader.h"
#include "BackService/UserConfig.h"
#include "Common/CUtility.h"
#include "Common/HandOff.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <HXLogger/HXLogger.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QUuid>
#include <QtTest>

#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>

using namespace AsrModels;
using hxtest::FakeCloud;
using hxtest::RecordedRequest;

// Drives the transcription job through its public interface and checks it from outside: by its
// result code and progress, by the requests the fake cloud recorded, and by the files left on
// disk. A typical test scripts the cloud, prepares the job with InitTranscribe in the test thread,
// then lets Run start the job's own thread and wait for its end. State passes from one job to the
// next through the signed-in user's saved list, which is how the resume tests work. The cloud, the
// log sink and the web settings are shared by the tests, so init resets the cloud, the settings
// and the sign-in before each test and each data row.
Q_DECLARE_METATYPE(QJsonArray)

namespace {

constexpr qint64 kMiB = 1024 * 1024;
const char* const kToken = "secret-token-of-ada";

// Makes content that depends on size and seed alone, so a test can rebuild the bytes that MakeZip
// wrote and compare hashes. Two seeds give different content of the same size, which the changed
// archive case uses. The size is cast to int, so it must stay below 2 GiB.
QByteArray Bytes(qint64 size, int seed)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after a short
        // period.
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

// Returns the 16 raw bytes, not hex text: the multipart hash is built from raw part hashes joined
// together, and callers add toHex where they need text.
QByteArray Md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

struct Finished {
    // Marks a job that has not ended yet. Run waits for this value to change, so it must differ
    // from every result a job can report.
    int result = -100;
    QList<int> progress;
};

} // namespace

// Qt Test runs initTestCase once, then init before each test function and each of its data rows. A
// slot ending in _data supplies the rows for the slot of the same name.
class AsrTranscribeToolTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void aVoiceMemoIsTranscribedEndToEnd();
    void aLargeFileGoesUpInParts();
    void theMultipartThreshold_data();
    void theMultipartThreshold();
    void aResumedUploadSendsOnlyTheMissingParts();
    void aFileTheServiceHoldsIsNotUploaded();
    void endStatuses_data();
    void endStatuses();
    void faults_data();
    void faults();
    void unreadableRepliesAreRetriedAndRefusalsEndTheJob_data();
    void unreadableRepliesAreRetriedAndRefusalsEndTheJob();
    void aTranscriptOverTheJsonLimitIsFetched();
    void aResumedUploadNeedsItsFile_data();
    void aResumedUploadNeedsItsFile();
    void theCloudDownRetriesUntilStopped();
    void aStopWhilePollingKeepsTheJobResumable();
    void preparationFailures_data();
    void preparationFailures();
    void aResultThatCannotBeSavedIsFetchedAgain();
    void transcriptLinesAndMinutes();
    void anotherUsersListIsNeverWritten();

private:
    // The file holds generated bytes, not a real archive; these tests need only its size and its
    // hash.
    QString MakeZip(qint64 size, int seed = 1);
    AsrAudioInfo Recording(const QString& zip, int mode = 1, qint64 durationMs = 61000);
    Finished Run(AsrTranscribeTool& job);
    // Looks in the list of whoever is signed in at the time of the call, so switching users
    // changes what it finds.
    AsrTranscribeInfo Stored(const QString& recordingId);
    QList<RecordedRequest> Puts();
    QJsonObject Control(QJsonObject command);
    void SignIn(const QString& email);

    std::unique_ptr<FakeCloud> m_cloud;
    // Keeps the latest messages in memory so that tests can search them for secrets. It is not
    // emptied between tests.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_log;
    // Holds the archives and also the text transcripts, since MixPath points here. The folder is
    // removed together with the test object.
    QTemporaryDir m_files;
};

void AsrTranscribeToolTest::initTestCase()
{
    m_log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(20000);
    // Set before the fake cloud is created, so messages logged from then on through the default
    // factory can reach the sink.
    HXLog::SetDefaultLoggerFactory(HXLog::HXLoggerFactory::CreateFactory("", false, false, m_log));
    m_cloud = std::make_unique<FakeCloud>();
    // A failure here makes Qt Test skip all the test functions, so none of them runs without a
    // cloud.
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("US");
    // Waits of a few tens of milliseconds keep the retry and polling tests short. They are set
    // through a static call, not on one job, so the jobs created later share them.
    AsrTranscribeTool::Waits waits;
    waits.pollMs = 40;
    waits.retryMs = 40;
    waits.prepareRetryMs = 20;
    waits.sliceMs = 10;
    AsrTranscribeTool::SetWaits(waits);
}

void AsrTranscribeToolTest::init()
{
    // Tests script answers for asr-0001 before any order exists, so order numbers must start again
    // for each test, along with the recorded requests and scripted faults.
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    AsrWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    // Also undoes what an earlier test changed: a signed-out user, an emptied token or another
    // user.
    SignIn("ada@example.com");
    // Removes saved results and the folder that one test puts in place of a result file. The job
    // list is left alone, because each recording gets a new id and old entries cannot match it.
    QDir(DataPath::GetConfigsPath() + "/AsrResult").removeRecursively();
}

void AsrTranscribeToolTest::SignIn(const QString& email)
{
    LoginUserInfo user;
    user.UserId = email.section('@', 0, 0);
    user.Email = email;
    user.Token = kToken;
    UserConfig::SetCurrentUser(user);
    AsrWebApi::GetInstance()->SetUserToken(user.Token);
    AsrWebApi::GetInstance()->SetUserId(user.UserId);
}

// Each call writes a new file under a random name, so tests cannot overwrite each other's
// archives.
QString AsrTranscribeToolTest::MakeZip(qint64 size, int seed)
{
    const QString path = m_files.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QFile file(path);
    // An empty path stands for a failed open or a short write. The file is closed when the
    // function returns, before any job reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes(size, seed)) != size)
        return QString();
    return path;
}

// The default duration of 61000 ms lies just over a minute, so it is charged as 2 minutes. The id
// is new on each call, which keeps saved entries and result files of different tests apart.
AsrAudioInfo AsrTranscribeToolTest::Recording(const QString& zip, int mode, qint64 durationMs)
{
    AsrAudioInfo recording;
    recording.Id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    recording.Name = "Memo";
    recording.RecordingMode = mode;
    recording.DeviceProduct = "Helmix Parleo E22";
    recording.DeviceSNCode = "SN-E22";
    recording.ZipPath = zip;
    // No audio file is created here. The path matters because the text transcript is written
    // beside it, under the same base name with .txt.
    recording.MixPath = m_files.filePath(recording.Id + ".wav");
    recording.AudioDuration = durationMs;
    return recording;
}

namespace {

// The job's end, queued to the context's thread: the job's thread posts the result in a told
// callable (ThreadSanitizer does not see Qt's own queued copy of an argument).
template <typename Receive>
QMetaObject::Connection OnFinished(AsrTranscribeTool& job, QObject* context, Receive receive)
{
    // The outer connection is direct, so the lambda runs in the thread that emits; it then queues
    // the call to the context's thread. The context must still exist at that moment. Using the job
    // as the connection's receiver ends the connection when the job is destroyed.
    return QObject::connect(
        &job, &AsrTranscribeTool::TranscribeFinished, &job,
        [context, receive](AsrTranscribeResult result) {
            QMetaObject::invokeMethod(context, HandOff::Post([receive, result] { receive(result); }),
                                      Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace

// Runs a job to its end while this thread's event loop keeps turning, since queued results could
// not arrive otherwise. The job must have been prepared with InitTranscribe or built from a stored
// state. After a timeout the returned result is still -100.
Finished AsrTranscribeToolTest::Run(AsrTranscribeTool& job)
{
    // Queued to this thread, in emission order: every progress arrives before the end.
    auto finished = std::make_shared<Finished>();
    // The lambdas share ownership of the record, so a queued call that arrives late still writes
    // to living memory.
    const auto progress = connect(&job, &AsrTranscribeTool::TranscribeProgress, this,
                                  [finished](int percent) { finished->progress.append(percent); },
                                  Qt::QueuedConnection);
    const auto end =
        OnFinished(job, this, [finished](AsrTranscribeResult result) { finished->result = int(result); });
    // Comes before start, so a stop requested for an earlier run does not end this one, and a stop
    // requested after start is not wiped out.
    job.ClearStop();
    job.start();
    // The macro contains a plain return, which would not compile in a function that returns a
    // value. Inside the lambda it leaves just the lambda, and Run goes on to its cleanup.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(finished->result != -100, 120000); }();
    // The end is reported from inside the thread, which may still be running then. Destroying a
    // running QThread is fatal, so it is joined before the caller can drop the job.
    job.wait();
    // Without this, a second run of the same job would also report to the record of the first.
    disconnect(progress);
    disconnect(end);
    return *finished;
}

// Gives back a default entry, with an empty AsrAudioInfoId, when the list file or the recording is
// not there. anotherUsersListIsNeverWritten relies on that.
AsrTranscribeInfo AsrTranscribeToolTest::Stored(const QString& recordingId)
{
    // Read from the file, as the next run would.
    QFile file(UserConfig::TranscribeInfoFilePath(UserConfig::GetUserInfo()));
    AsrTranscribeInfo found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object()["AsrTranscribeInfos"].toArray()) {
        AsrTranscribeInfo info;
        info.FromJson(value.toObject());
        // The search does not stop at the first match, so with duplicates the last entry wins.
        if (info.AsrAudioInfoId == recordingId)
            found = info;
    }
    return found;
}

// Counts attempts, not successes: a PUT answered with an error is in the list too, which is how
// the tests see retries.
QList<RecordedRequest> AsrTranscribeToolTest::Puts()
{
    QList<RecordedRequest> puts;
    for (const RecordedRequest& request : m_cloud->Requests("storage")) {
        if (request.method == "PUT")
            puts.append(request);
    }
    return puts;
}

// Sends one command to the fake cloud. Commands that set something up are checked for ok in the
// reply; storage.get answers with what the storage holds.
QJsonObject AsrTranscribeToolTest::Control(QJsonObject command)
{
    return m_cloud->Control(std::move(command));
}

void AsrTranscribeToolTest::aVoiceMemoIsTranscribedEndToEnd()
{
    // The same size and seed go to MakeZip below, so these bytes equal the file's content.
    const QByteArray bytes = Bytes(300000, 7);
    const QString zip = MakeZip(bytes.size(), 7);
    const AsrAudioInfo recording = Recording(zip, 1, 61000);
    // Statuses 3 and 1 mean keep polling and 2 means done, so this list makes three polls.
    QVERIFY(Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", QJsonArray{3, 1, 2}}})["ok"].toBool());
    const QJsonArray utterances{
        QJsonObject{{"idx", 0}, {"type", "down"}, {"text", "hello"}, {"start_time", 65000}, {"end_time", 66000},
                    {"definite", true}, {"words", QJsonArray()}},
        QJsonObject{{"idx", 1}, {"type", "up"}, {"text", "yes"}, {"start_time", 3725000}, {"end_time", 3726000},
                    {"definite", true}, {"words", QJsonArray()}}};
    QVERIFY(Control({{"op", "asr.result"}, {"asr_id", "asr-0001"},
                     {"result", QJsonObject{{"utterances", utterances}}}})["ok"].toBool());

    AsrTranscribeTool job(recording, QString("en-US"));
    // Hashing and presigning happen inside this call, before the job's thread starts, so the
    // presign request can be checked at once.
    QCOMPARE(int(job.InitTranscribe()), 1);

    const auto presigns = m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url");
    QCOMPARE(presigns.size(), 1);
    const QJsonObject presign = presigns[0].JsonBody();
    QStringList keys = presign.keys();
    keys.sort();
    // The whole set of keys is compared, so a field added to the request by mistake fails as
    // surely as a missing one.
    QCOMPARE(keys, (QStringList{"device_sn", "duration", "file_md5", "file_name", "is_multi_upload", "name",
                                "number", "product_code"}));
    const QString md5 = QString::fromLatin1(Md5(bytes).toHex());
    // 61000 ms is 61 seconds, rounded up to 2 whole minutes.
    QCOMPARE(presign["duration"].toInt(), 2);
    // The device's product name is sent as a code, not as it appears in the recording.
    QCOMPARE(presign["product_code"].toString(), QString("A6152"));
    QCOMPARE(presign["file_md5"].toString(), md5);
    QCOMPARE(presign["file_name"].toString(), md5);
    QCOMPARE(presign["is_multi_upload"].toBool(), false);
    QCOMPARE(presign["number"].toInt(), 1);
    QCOMPARE(presign["device_sn"].toString(), QString("SN-E22"));
    QCOMPARE(presign["name"].toString(), QString("Memo"));

    const Finished finished = Run(job);
    QCOMPARE(finished.result, 1);
    // Progress begins at 5, reaches 92 once the upload is behind it and stops at 95. Completion is
    // told by the result, not by a progress of 100.
    QCOMPARE(finished.progress.first(), 5);
    QVERIFY(finished.progress.contains(92));
    QCOMPARE(finished.progress.last(), 95);

    const auto puts = Puts();
    QCOMPARE(puts.size(), 1);
    // The object is named after the hash of the archive, not after the recording.
    QCOMPARE(puts[0].Path(), "/asr/" + md5 + ".zip");
    QCOMPARE(puts[0].bodyLength, qint64(bytes.size()));
    QCOMPARE(puts[0].bodyMd5, md5);
    QCOMPARE(puts[0].Header("Content-Type"), QString("application/octet-stream"));

    // The storage takes the presigned address only with its signature.
    const HttpResult unsigned_ = HttpClient().Upload("PUT", m_cloud->Url("storage", "/asr/" + md5 + ".zip"), "x",
                                                    HttpProgressCallback());
    // The code is Qt's network error, not the HTTP status; Qt reports a 403 reply as
    // ContentAccessDenied.
    QCOMPARE(unsigned_.code, int(QNetworkReply::ContentAccessDenied));
    // The one-byte body of the refused request has not replaced the archive.
    QCOMPARE(Control({{"op", "storage.get"}, {"path", "/asr/" + md5 + ".zip"}})["size"].toInt(), bytes.size());

    const auto completes = m_cloud->RequestsUnder("/v1/asr/complete_upload");
    QCOMPARE(completes.size(), 1);
    const QJsonObject complete = completes[0].JsonBody();
    // The service gets the upload address without its query, so the signature is not passed on.
    QCOMPARE(complete["file_url"].toString(), m_cloud->Url("storage", "/asr/" + md5 + ".zip"));
    // A single upload has no upload id, and the field is sent empty instead of being left out.
    QCOMPARE(complete["upload_id"].toString(), QString(""));
    QCOMPARE(complete["operation"].toString(), QString("asr"));
    QCOMPARE(complete["asr_id"].toString(), QString("asr-0001"));

    const auto starts = m_cloud->RequestsUnder("/v1/asr/async");
    QCOMPARE(starts.size(), 1);
    const QJsonObject start = starts[0].JsonBody();
    QCOMPARE(start["audio_num"].toInt(), 1);
    QCOMPARE(start["need_vad"].toInt(), 0);
    QCOMPARE(start["audio_language"].toString(), QString("en-US"));
    QCOMPARE(start["audio_pkg_url"].toString(), complete["file_url"].toString());
    QCOMPARE(start["config"].toObject(), (QJsonObject{{"codec", "pcm"}, {"format", "wav"}, {"sample_rate", "16000"},
                                                      {"sample_width", ""}, {"segment_size", ""}}));

    // One request for each scripted status: 3, 1, then 2.
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/asr-0001").size(), 3);
    const AsrTranscribeInfo stored = Stored(recording.Id);
    QCOMPARE(stored.Status, 2);
    QCOMPARE(stored.StepT2_AsrResultStatus, 2);
    const QString resultPath = DataPath::GetConfigsPath() + "/AsrResult/" + recording.Id + ".json";
    QCOMPARE(stored.AsrResultPath, resultPath);
    QFile result(resultPath);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(result.readAll()).object();
    QCOMPARE(saved["utterances"].toArray().size(), 2);
    QCOMPARE(saved["utterances"].toArray()[1].toObject()["text"].toString(), QString("yes"));

    QFile text(m_files.filePath(recording.Id + ".txt"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    // Type down is written as Others and type up as Me. 65000 ms gives 01:05; 3725000 ms is 3725
    // seconds, or 1 hour, 2 minutes and 5 seconds, and the hours appear because they are not zero.
    QCOMPARE(text.readAll(), QByteArray("Others 01:05\nhello\nMe 01:02:05\nyes\n"));

    // Neither the token nor an upload signature reaches the log.
    const auto lines = m_log->last_formatted();
    // With an empty log the loop below would pass without checking anything.
    QVERIFY(!lines.empty());
    for (const std::string& line : lines) {
        QVERIFY2(line.find(kToken) == std::string::npos, line.c_str());
        QVERIFY2(line.find("X-Signature") == std::string::npos, line.c_str());
    }
}

// Both settings are in MiB: parts of 5, and multipart from 10 up. 12 MiB holds two whole parts,
// and the remaining 2 MiB join the last one, so the parts are 5 and 7 MiB, not 5, 5 and 2.
void AsrTranscribeToolTest::aLargeFileGoesUpInParts()
{
    QVERIFY(Control({{"op", "asr.upload_config"}, {"part_size", 5}, {"size", 10}})["ok"].toBool());
    const QByteArray bytes = Bytes(12 * kMiB, 3);
    const AsrAudioInfo recording = Recording(MakeZip(bytes.size(), 3), 0);
    AsrTranscribeTool job(recording, QString("zh-CN"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    const QByteArray p0 = bytes.left(int(5 * kMiB));
    const QByteArray p1 = bytes.mid(int(5 * kMiB));
    // The multipart hash is the MD5 of the parts' raw MD5s joined in order, written in hex,
    // followed by a dash and the number of parts. Joining hex texts instead would give another
    // value.
    const QString md5 = QString::fromLatin1(Md5(Md5(p0) + Md5(p1)).toHex()) + "-2";
    QCOMPARE(job.State().MD5, md5);
    QCOMPARE(job.State().PartCount, 2);
    QVERIFY(job.State().IsMultipartUpload);
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url")[0].JsonBody()["number"].toInt(), 2);

    QCOMPARE(Run(job).result, 1);
    // Part names count from 1, while UploadResults counts from 0.
    const QString base = "/asr/" + md5 + ".zip.part";
    const QJsonObject first = Control({{"op", "storage.get"}, {"path", base + "1"}});
    const QJsonObject second = Control({{"op", "storage.get"}, {"path", base + "2"}});
    QCOMPARE(first["size"].toInt(), int(5 * kMiB));
    QCOMPARE(first["md5"].toString(), QString::fromLatin1(Md5(p0).toHex()));
    QCOMPARE(second["size"].toInt(), int(7 * kMiB));
    QCOMPARE(second["md5"].toString(), QString::fromLatin1(Md5(p1).toHex()));
    const QJsonObject complete = m_cloud->RequestsUnder("/v1/asr/complete_upload")[0].JsonBody();
    QCOMPARE(complete["upload_id"].toString(), QString("upload-0001"));
    // The address reported for the whole file is that of the first part, again without its query.
    // The upload id is what ties the parts together.
    QCOMPARE(complete["file_url"].toString(), m_cloud->Url("storage", base + "1"));
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/async")[0].JsonBody()["audio_num"].toInt(), 2);
}

void AsrTranscribeToolTest::theMultipartThreshold_data()
{
    QTest::addColumn<int>("multipartFromMiB");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("multipart");
    QTest::addColumn<int>("parts");
    // The threshold itself already counts as multipart. The size must be a qint64 to match its
    // column, since Qt Test stops on a type mismatch; multiplying by kMiB makes it one.
    QTest::newRow("exactly the threshold") << 10 << 10 * kMiB << true << 2;
    QTest::newRow("one byte less") << 10 << 10 * kMiB - 1 << false << 1;
    // The extra byte goes into the second part: 5 MiB and 5 MiB + 1.
    QTest::newRow("one byte more than two parts") << 10 << 10 * kMiB + 1 << true << 2;
    // Multipart, yet smaller than one part: one part, never none.
    QTest::newRow("smaller than one part") << 1 << 3 * kMiB << true << 1;
}

void AsrTranscribeToolTest::theMultipartThreshold()
{
    QFETCH(int, multipartFromMiB);
    QFETCH(qint64, size);
    QFETCH(bool, multipart);
    QFETCH(int, parts);
    QVERIFY(Control({{"op", "asr.upload_config"}, {"part_size", 5}, {"size", multipartFromMiB}})["ok"].toBool());
    const QByteArray bytes = Bytes(size, 5);
    AsrTranscribeTool job(Recording(MakeZip(size, 5)), QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    QCOMPARE(job.State().IsMultipartUpload, multipart);
    QCOMPARE(job.State().PartCount, parts);
    // A multipart hash ends in the part count even for one part, as in -1, while a single upload
    // has the plain hash.
    QCOMPARE(job.State().MD5.endsWith("-" + QString::number(parts)), multipart);
    // A single upload also has its one entry here, so both ways of uploading keep their state in
    // the same list.
    QCOMPARE(int(job.State().UploadResults.size()), parts);
    QCOMPARE(Run(job).result, 1);
    // The sizes of the PUTs must add up to the file, so a lost remainder or a byte sent twice at a
    // part boundary shows.
    qint64 sent = 0;
    for (const RecordedRequest& put : Puts())
        sent += put.bodyLength;
    QCOMPARE(Puts().size(), parts);
    QCOMPARE(sent, size);
}

void AsrTranscribeToolTest::aResumedUploadSendsOnlyTheMissingParts()
{
    QVERIFY(Control({{"op", "asr.upload_config"}, {"part_size", 5}, {"size", 10}})["ok"].toBool());
    // 25 MiB in parts of 5 MiB gives exactly five parts.
    const AsrAudioInfo recording = Recording(MakeZip(25 * kMiB, 9));
    AsrTranscribeInfo state;
    {
        // The preparing job is gone at the end of this block, so what the second job knows comes
        // from the saved state.
        AsrTranscribeTool prepared(recording, QString("ja-JP"));
        QCOMPARE(int(prepared.InitTranscribe()), 1);
        state = prepared.State();
    }
    QCOMPARE(state.PartCount, 5);
    // Status 1 marks a job under way that can be resumed. Together with the two finished parts,
    // this imitates a job interrupted after its second PUT.
    state.Status = 1;
    state.UploadResults[0].Result = true;
    state.UploadResults[1].Result = true;
    state.Step2_UploadStatus = 1;
    UserConfig::UpdateAsrTranscribeInfo(state);

    // The state goes through the list file and back, so a field that is not saved, such as the
    // language, would be missing here.
    AsrTranscribeTool resumed(recording, Stored(recording.Id));
    QCOMPARE(resumed.Language(), QString("ja-JP"));
    const Finished finished = Run(resumed);
    QCOMPARE(finished.result, 1);
    // The finished parts are reported too, 16 points apart at 26 and 42, so a resumed upload moves
    // past them before it sends anything.
    QCOMPARE(finished.progress.mid(0, 3), (QList<int>{5, 26, 42}));
    QStringList paths;
    for (const RecordedRequest& put : Puts())
        paths.append(put.Path().section('.', -1));
    // The list keeps the order of arrival, so this checks the sequence as well as the choice of
    // parts.
    QCOMPARE(paths, (QStringList{"part3", "part4", "part5"}));
    // The one presign and the one size request belong to the preparing job; resuming reuses the
    // saved addresses.
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url").size(), 1);
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/multipart_size").size(), 1);
    QCOMPARE(Stored(recording.Id).Status, 2);
}

void AsrTranscribeToolTest::aFileTheServiceHoldsIsNotUploaded()
{
    const QByteArray bytes = Bytes(1000, 11);
    const QString md5 = QString::fromLatin1(Md5(bytes).toHex());
    // Must come before InitTranscribe, because the presign reply is what tells the job that the
    // service already has the file.
    QVERIFY(Control({{"op", "asr.existing"}, {"file_md5", md5}})["ok"].toBool());
    AsrTranscribeTool job(Recording(MakeZip(bytes.size(), 11)), QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    QCOMPARE(job.State().FileUrl, m_cloud->Url("storage", "/asr/" + md5 + ".zip"));
    const Finished finished = Run(job);
    QCOMPARE(finished.result, 1);
    // There are no values between 5 and 92, since the upload is skipped as a whole.
    QCOMPARE(finished.progress, (QList<int>{5, 92, 95}));
    QVERIFY(Puts().isEmpty());
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/complete_upload").isEmpty());
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/async")[0].JsonBody()["audio_pkg_url"].toString(), job.State().FileUrl);
}

void AsrTranscribeToolTest::endStatuses_data()
{
    // Statuses are given out one per poll. In these rows 0 and 1 keep the job polling, 2 is
    // success, and the negative ones end it with a result of their own.
    QTest::addColumn<QJsonArray>("statuses");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("storedStatus");
    QTest::addColumn<int>("polls");
    QTest::newRow("failed") << QJsonArray{-1} << 1000 << -1 << 1;
    QTest::newRow("-2") << QJsonArray{1, -2} << 1003 << -1 << 2;
    QTest::newRow("-3") << QJsonArray{-3} << 1004 << -1 << 1;
    // A status the job does not know ends it like -1 does, instead of being polled forever.
    QTest::newRow("unknown status") << QJsonArray{7} << 1000 << -1 << 1;
    QTest::newRow("waiting keeps polling") << QJsonArray{0, 0, 2} << 1 << 2 << 3;
}

void AsrTranscribeToolTest::endStatuses()
{
    QFETCH(QJsonArray, statuses);
    QFETCH(int, result);
    QFETCH(int, storedStatus);
    QFETCH(int, polls);
    QVERIFY(Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", statuses}})["ok"].toBool());
    const AsrAudioInfo recording = Recording(MakeZip(2000, 13));
    AsrTranscribeTool job(recording, QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    QCOMPARE(Run(job).result, result);
    QCOMPARE(Stored(recording.Id).Status, storedStatus);
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/asr-0001").size(), polls);
    // The result file must exist after success and must not appear after a failure.
    QCOMPARE(QFile::exists(DataPath::GetConfigsPath() + "/AsrResult/" + recording.Id + ".json"), result == 1);
}

void AsrTranscribeToolTest::faults_data()
{
    // Rules act on the HTTP exchange itself, by status or dropped reply; refusals make the service
    // answer with a res_code of its own. The last column counts PUTs to the first address, which
    // shows whether an upload was repeated.
    QTest::addColumn<QJsonArray>("rules");
    QTest::addColumn<QJsonArray>("refusals");
    QTest::addColumn<bool>("dropSecondPartOnce");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("storedStatus");
    QTest::addColumn<bool>("cancelSent");
    QTest::addColumn<int>("firstAddressPuts");

    // A typed empty array, because a row's values must have exactly the type of their column.
    const QJsonArray none;
    const QJsonObject put{{"host", "storage"}, {"method", "PUT"}};
    // Works on a copy of the rule, so the shared PUT rule stays unchanged for the next row. A key
    // present in both takes the added value.
    auto with = [](QJsonObject rule, const QJsonObject& more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            rule.insert(it.key(), it.value());
        return rule;
    };
    // Two parts: the second is cut once and sent again from there; the first goes once.
    QTest::newRow("dropped part") << none << none << true << 1 << 2 << false << 1;
    // A server error is passing trouble: the same address gets a second PUT and the job succeeds.
    QTest::newRow("HTTP 500 on a PUT")
        << QJsonArray{with(put, {{"times", 1}, {"status", 500}})} << none << false << 1 << 2 << false << 2;
    // A 403 is a final refusal: one PUT, the order cancelled, the entry stored as -1.
    QTest::newRow("HTTP 403 on a PUT")
        << QJsonArray{with(put, {{"status", 403}})} << none << false << 3 << -1 << true << 1;
    // A lost sign-in ends the run with 2 but keeps the entry at 1 and the order alive, so the job
    // can go on after a new sign-in.
    QTest::newRow("HTTP 401 on a PUT")
        << QJsonArray{with(put, {{"status", 401}})} << none << false << 2 << 1 << false << 1;
    QTest::newRow("HTTP 401 while polling")
        << QJsonArray{QJsonObject{{"path", "/v1/asr/asr-0001"}, {"status", 401}}} << none << false << 2 << 1
        << false << 1;
    // A res_code of 1005 is treated like HTTP 401.
    QTest::newRow("1005 while polling")
        << none << QJsonArray{QJsonObject{{"call", "result"}, {"res_code", 1005}, {"times", "always"}}} << false
        << 2 << 1 << false << 1;
    QTest::newRow("start refused")
        << none << QJsonArray{QJsonObject{{"call", "async"}, {"res_code", 3}}} << false << 3 << -1 << true << 1;
    // The cancellation's own result replaces the start's; the order stays resumable.
    QTest::newRow("start refused, cancellation refused too")
        << none
        << QJsonArray{QJsonObject{{"call", "async"}, {"res_code", 3}},
                      QJsonObject{{"call", "cancel"}, {"res_code", 1005}, {"times", "always"}}}
        << false << 2 << 1 << true << 1;
    // Just the completion is repeated: the file still has a single PUT.
    QTest::newRow("completion dropped once")
        << QJsonArray{QJsonObject{{"path", "/v1/asr/complete_upload"}, {"times", 1}, {"drop", "no_reply"}}} << none
        << false << 1 << 2 << false << 1;
}

void AsrTranscribeToolTest::faults()
{
    QFETCH(QJsonArray, rules);
    QFETCH(QJsonArray, refusals);
    QFETCH(bool, dropSecondPartOnce);
    QFETCH(int, result);
    QFETCH(int, storedStatus);
    QFETCH(bool, cancelSent);
    QFETCH(int, firstAddressPuts);
    // Cutting a second part needs two of them: 11 MiB makes parts of 5 and 6 MiB. The other rows
    // send 4000 bytes against a threshold of 100 MiB, so they upload once.
    const bool multipart = dropSecondPartOnce;
    QVERIFY(Control({{"op", "asr.upload_config"}, {"part_size", 5}, {"size", multipart ? 10 : 100}})["ok"].toBool());
    const AsrAudioInfo recording = Recording(MakeZip(multipart ? 11 * kMiB : 4000, 17));
    AsrTranscribeTool job(recording, QString("en-US"));
    // Preparation comes before the faults are scripted, so they hit the run and not the
    // presigning.
    QCOMPARE(int(job.InitTranscribe()), 1);
    const auto& uploads = job.State().UploadResults;
    // This rule cannot stand in the data table, because the part's address is known only after
    // presigning. The path is taken without the query.
    if (dropSecondPartOnce)
        rules.append(QJsonObject{{"host", "storage"}, {"method", "PUT"}, {"path", QUrl(uploads[1].Url).path()},
                                 {"times", 1}, {"drop", "no_reply"}});
    if (!rules.isEmpty())
        QVERIFY(m_cloud->Script(rules));
    for (const QJsonValue& refusal : refusals) {
        QJsonObject command = refusal.toObject();
        command["op"] = "asr.refuse";
        QVERIFY(Control(command)["ok"].toBool());
    }
    QCOMPARE(Run(job).result, result);
    QCOMPARE(Stored(recording.Id).Status, storedStatus);
    // Checks that a cancellation was asked for, whether or not the service accepted it.
    QCOMPARE(!m_cloud->RequestsUnder("/v1/asr/cancel_order").isEmpty(), cancelSent);
    const QString firstPath = QUrl(uploads[0].Url).path();
    int firstPuts = 0;
    for (const RecordedRequest& request : Puts())
        firstPuts += request.Path() == firstPath ? 1 : 0;
    QCOMPARE(firstPuts, firstAddressPuts);
    if (result == 1) {
        const QString lastPath = QUrl(uploads.back().Url).path();
        QCOMPARE(Control({{"op", "storage.get"}, {"path", lastPath}})["found"].toBool(), true);
    }
}

void AsrTranscribeToolTest::unreadableRepliesAreRetriedAndRefusalsEndTheJob_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("storedStatus");
    QTest::addColumn<bool>("cancelSent");
    QTest::addColumn<int>("sent");

    const QString complete = "/v1/asr/complete_upload";
    const QString start = "/v1/asr/async";
    const QString poll = "/v1/asr/asr-0001";
    // Limits the reply to the first request for the path, so the retry meets the cloud's normal
    // answer.
    const auto once = [](const QString& path, QJsonObject reply) {
        reply["path"] = path;
        reply["times"] = 1;
        return reply;
    };
    // Unreadable once: tried again after the wait, the order kept.
    QTest::newRow("HTML on complete_upload") << once(complete, {{"text", "<html>busy</html>"}}) << 1 << 2 << false << 2;
    QTest::newRow("cut JSON on async") << once(start, {{"text", "{\"res_code\":"}}) << 1 << 2 << false << 2;
    QTest::newRow("JSON without res_code on async") << once(start, {{"json", QJsonObject{{"ok", true}}}}) << 1 << 2
                                                    << false << 2;
    // The 5 MiB padding pushes the reply over the 4 MiB limit. Its res_code of 3 would count as a
    // refusal if it were read, so success shows that the oversized reply was dropped and the
    // request repeated.
    QTest::newRow("reply over the JSON limit on complete_upload")
        << once(complete, {{"json", QJsonObject{{"res_code", 3}, {"pad", QString(5 * 1024 * 1024, 'x')}}}}) << 1
        << 2 << false << 2;
    QTest::newRow("HTML on the poll") << once(poll, {{"text", "<html>busy</html>"}}) << 1 << 2 << false << 2;
    QTest::newRow("HTTP 502 on async") << once(start, {{"status", 502}}) << 1 << 2 << false << 2;
    // Refused by the service: the job ends, its order cancelled, the request never repeated.
    QJsonObject notFound = once(complete, {{"status", 404}});
    // Overrides the single use set by once. With the refusal standing, a count of one request
    // shows that the job did not try again.
    notFound["times"] = "always";
    QJsonObject badRequest = once(start, {{"status", 400}});
    badRequest["times"] = "always";
    QJsonObject forbidden = once(start, {{"status", 403}});
    forbidden["times"] = "always";
    QTest::newRow("HTTP 404 on complete_upload") << notFound << 3 << -1 << true << 1;
    QTest::newRow("HTTP 400 on async") << badRequest << 3 << -1 << true << 1;
    QTest::newRow("HTTP 403 on async") << forbidden << 3 << -1 << true << 1;
}

void AsrTranscribeToolTest::unreadableRepliesAreRetriedAndRefusalsEndTheJob()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, result);
    QFETCH(int, storedStatus);
    QFETCH(bool, cancelSent);
    QFETCH(int, sent);
    const AsrAudioInfo recording = Recording(MakeZip(4000, 41));
    AsrTranscribeTool job(recording, QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    // Scripted after preparation, when the order asr-0001 already exists.
    QVERIFY(m_cloud->Script(rule));
    QCOMPARE(Run(job).result, result);
    QCOMPARE(Stored(recording.Id).Status, storedStatus);
    QCOMPARE(!m_cloud->RequestsUnder("/v1/asr/cancel_order").isEmpty(), cancelSent);
    const QString path = rule["path"].toString();
    const int requests = int(m_cloud->RequestsUnder(path).size());
    // The poll goes on after the unreadable reply until the transcript comes.
    if (path.startsWith("/v1/asr/asr-"))
        QVERIFY(requests >= sent);
    else
        QCOMPARE(requests, sent);
    QCOMPARE(QFile::exists(DataPath::GetConfigsPath() + "/AsrResult/" + recording.Id + ".json"), result == 1);
}

void AsrTranscribeToolTest::aTranscriptOverTheJsonLimitIsFetched()
{
    // Over the 4 MiB of other replies, as a long meeting's transcript is.
    const QString text(6 * 1024 * 1024, 'a');
    const QJsonArray utterances{QJsonObject{{"idx", 0}, {"type", "up"}, {"text", text}, {"start_time", 0},
                                            {"end_time", 1000}, {"definite", true}, {"words", QJsonArray()}}};
    QVERIFY(Control({{"op", "asr.result"}, {"asr_id", "asr-0001"},
                     {"result", QJsonObject{{"utterances", utterances}}}})["ok"].toBool());
    const AsrAudioInfo recording = Recording(MakeZip(4000, 43));
    AsrTranscribeTool job(recording, QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    QCOMPARE(Run(job).result, 1);
    // A single poll shows that the large reply was taken at once, not dropped and asked for again.
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/asr-0001").size(), 1);
    QCOMPARE(Stored(recording.Id).Status, 2);
    QVERIFY(QFileInfo(DataPath::GetConfigsPath() + "/AsrResult/" + recording.Id + ".json").size() > text.size());
    // The extra 10 bytes are the line "Me 00:00" with its newline, 9 bytes, and the newline after
    // the text.
    QCOMPARE(QFileInfo(m_files.filePath(recording.Id + ".txt")).size(), qint64(text.size() + 10));
}

void AsrTranscribeToolTest::aResumedUploadNeedsItsFile_data()
{
    QTest::addColumn<bool>("multipart");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");
    // A missing archive gives -4 and a changed one -3, whichever way it was to be uploaded.
    QTest::newRow("multipart, the archive gone") << true << "gone" << -4;
    QTest::newRow("multipart, the archive changed") << true << "changed" << -3;
    QTest::newRow("single, the archive gone") << false << "gone" << -4;
    QTest::newRow("single, the archive changed") << false << "changed" << -3;
}

void AsrTranscribeToolTest::aResumedUploadNeedsItsFile()
{
    QFETCH(bool, multipart);
    QFETCH(QString, change);
    QFETCH(int, result);
    QVERIFY(Control({{"op", "asr.upload_config"}, {"part_size", 5}, {"size", multipart ? 10 : 100}})["ok"].toBool());
    const qint64 size = multipart ? 12 * kMiB : 4000;
    const AsrAudioInfo recording = Recording(MakeZip(size, 47));
    AsrTranscribeInfo state;
    {
        AsrTranscribeTool prepared(recording, QString("en-US"));
        QCOMPARE(int(prepared.InitTranscribe()), 1);
        state = prepared.State();
    }
    // Marked as under way with no part finished, so the resumed job still has the whole archive to
    // send.
    state.Status = 1;
    UserConfig::UpdateAsrTranscribeInfo(state);
    if (change == "gone") {
        QVERIFY(QFile::remove(recording.ZipPath));
    } else {
        QFile file(recording.ZipPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The new content has the same size, so comparing sizes would not notice the change; the
        // hash does.
        QCOMPARE(file.write(Bytes(size, 48)), size);
    }
    AsrTranscribeTool resumed(recording, Stored(recording.Id));
    QCOMPARE(Run(resumed).result, result);
    // Nothing is reported as uploaded; the order goes.
    QVERIFY(Puts().isEmpty());
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/complete_upload").isEmpty());
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/async").isEmpty());
    QVERIFY(!m_cloud->RequestsUnder("/v1/asr/cancel_order").isEmpty());
    QCOMPARE(Stored(recording.Id).Status, -1);
}

// Run cannot be used here, because it blocks until the job ends and the stop has to come in the
// middle.
void AsrTranscribeToolTest::theCloudDownRetriesUntilStopped()
{
    const AsrAudioInfo recording = Recording(MakeZip(4000, 19));
    AsrTranscribeTool job(recording, QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    QVERIFY(m_cloud->Script(QJsonObject{{"host", "storage"}, {"method", "PUT"}, {"drop", "no_reply"}}));
    int result = -100;
    OnFinished(job, this, [&result](AsrTranscribeResult end) { result = int(end); });
    job.ClearStop();
    job.start();
    // Three PUTs mean at least two retries after the first failure.
    QTRY_VERIFY_WITH_TIMEOUT(Puts().size() >= 3, 60000);
    // The job is still running: a network failure during the upload does not end it by itself.
    QCOMPARE(result, -100);
    job.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(result != -100, 60000);
    // Once the thread is joined, no further result can be sent to the local variable that the
    // lambda refers to.
    job.wait();
    // A stop during the upload gives -2, while one during polling gives 1001. In both cases the
    // entry stays at 1 and the order is not cancelled.
    QCOMPARE(result, -2);
    QCOMPARE(Stored(recording.Id).Status, 1);
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/cancel_order").isEmpty());
}

void AsrTranscribeToolTest::aStopWhilePollingKeepsTheJobResumable()
{
    const AsrAudioInfo recording = Recording(MakeZip(4000, 37));
    // One status that means still working, with no final one after it, keeps the job polling until
    // the stop.
    QVERIFY(Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", QJsonArray{1}}})["ok"].toBool());
    AsrTranscribeTool job(recording, QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    int result = -100;
    OnFinished(job, this, [&result](AsrTranscribeResult end) { result = int(end); });
    job.ClearStop();
    job.start();
    // Waits for a second poll, so the stop falls into the polling and not into the upload or the
    // start.
    QTRY_VERIFY_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/asr/asr-0001").size() >= 2, 60000);
    job.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(result != -100, 60000);
    job.wait();
    QCOMPARE(result, 1001);
    const AsrTranscribeInfo stored = Stored(recording.Id);
    QCOMPARE(stored.Status, 1);
    // The accepted start is on record, so the entry shows that this job had reached the polling
    // stage.
    QCOMPARE(stored.StepT1_AsyncStatus, 1);
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/cancel_order").isEmpty());
}

void AsrTranscribeToolTest::preparationFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("result");
    // A missing file gives -4, a missing or expired sign-in 2, an unreachable cloud -1, a refusal
    // 3, and a reply without a usable address 0.
    QTest::newRow("file missing") << "missing" << -4;
    QTest::newRow("nobody signed in") << "signed out" << 2;
    QTest::newRow("no token") << "no token" << 2;
    // Three attempts, then a network failure.
    QTest::newRow("cloud down") << "down" << -1;
    QTest::newRow("sign-in expired") << "1005" << 2;
    QTest::newRow("presign refused") << "refused" << 3;
    QTest::newRow("presign forbidden") << "403" << 3;
    QTest::newRow("no upload address") << "no address" << 0;
    QTest::newRow("address not https") << "http" << 0;
}

void AsrTranscribeToolTest::preparationFailures()
{
    QFETCH(QString, failure);
    QFETCH(int, result);
    QString zip = MakeZip(4000, 23);
    if (failure == "missing")
        zip += ".gone";
    // The next two cases break one half of the sign-in each, the configured user or the web
    // client's token, and either is enough for result 2.
    if (failure == "signed out")
        UserConfig::SetCurrentUser(LoginUserInfo());
    if (failure == "no token")
        AsrWebApi::GetInstance()->SetUserToken("");
    if (failure == "down")
        QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/multipart_size"}, {"status", 503}}));
    if (failure == "1005")
        QVERIFY(Control({{"op", "asr.refuse"}, {"call", "presign"}, {"res_code", 1005}})["ok"].toBool());
    if (failure == "refused")
        QVERIFY(Control({{"op", "asr.refuse"}, {"call", "presign"}, {"res_code", 40001}})["ok"].toBool());
    if (failure == "403")
        QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/get_asr_presign_url"}, {"status", 403}}));
    // The address carries a signature on purpose, so the log check at the end has something to
    // find if the rejected address were logged.
    const QString url = failure == "http" ? "http://127.0.0.1:1/asr/x.zip?X-Signature=1" : "";
    // The reply itself reports success, with res_code 1, so the address alone is what makes the
    // preparation fail.
    if (failure == "no address" || failure == "http")
        QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/get_asr_presign_url"},
                                            {"json", QJsonObject{{"res_code", 1}, {"asr_id", "asr-9"},
                                                                 {"presign_url", url}}}}));
    AsrTranscribeTool job(Recording(zip), QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), result);
    if (failure == "down")
        QCOMPARE(m_cloud->RequestsUnder("/v1/asr/multipart_size").size(), 3);
    // A 403 is final, unlike the 503 above that is tried three times.
    if (failure == "403")
        QCOMPARE(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url").size(), 1);
    if (failure == "http") {
        for (const std::string& line : m_log->last_formatted())
            QVERIFY2(line.find("X-Signature") == std::string::npos, line.c_str());
    }
}

void AsrTranscribeToolTest::aResultThatCannotBeSavedIsFetchedAgain()
{
    const AsrAudioInfo recording = Recording(MakeZip(3000, 29));
    // A folder where the result file belongs: the save cannot replace it.
    const QString resultPath = DataPath::GetConfigsPath() + "/AsrResult/" + recording.Id + ".json";
    // The folder inside makes the blocking one non-empty, so it cannot simply be replaced by a
    // file.
    QVERIFY(QDir().mkpath(resultPath + "/blocked"));
    AsrTranscribeTool job(recording, QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    // The transcript was fetched but not kept, so the job must not count as done: the entry stays
    // at 1 and holds no result path.
    QCOMPARE(Run(job).result, 0);
    AsrTranscribeInfo stored = Stored(recording.Id);
    QCOMPARE(stored.Status, 1);
    QVERIFY(stored.StepT2_AsrResultStatus != 2);
    QVERIFY(stored.AsrResultPath.isEmpty());

    QVERIFY(QDir(resultPath).removeRecursively());
    AsrTranscribeTool resumed(recording, stored);
    QCOMPARE(Run(resumed).result, 1);
    // One poll for each run: the second job asks for the transcript again, since the first left
    // none on disk.
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/asr-0001").size(), 2);
    QCOMPARE(Stored(recording.Id).Status, 2);
    QVERIFY(QFile::exists(resultPath));
}

void AsrTranscribeToolTest::transcriptLinesAndMinutes()
{
    // An utterance without text leaves no trace in the output, not even its speaker line.
    AsrUtterance empty;
    empty.type = "up";
    AsrUtterance atZero;
    // The type is neither up nor down, and it is written as Me; of the types used here, just down
    // gives Others.
    atZero.type = "other";
    atZero.text = "first";
    AsrUtterance late;
    late.type = "down";
    late.text = "ended";
    // 100 hours, to show that the hours neither wrap at 24 nor get cut to two digits.
    late.start_time = 100LL * 3600 * 1000;
    QCOMPARE(AsrTranscribeTool::TranscriptText({empty, atZero, late}), QString("Me 00:00\nfirst\nOthers 100:00:00\nended\n"));

    // Milliseconds are dropped first, then seconds are rounded up to minutes. So 60001 ms is 60
    // seconds and 1 minute, 61000 ms is 61 seconds and 2 minutes, and zero stays zero.
    const QList<QPair<qint64, qint64>> minutes{{59999, 1}, {60000, 1}, {60001, 1}, {61000, 2}, {0, 0}};
    for (const auto& row : minutes)
        QCOMPARE(AsrTranscribeTool::DurationMinutes(row.first), row.second);
    // The cut is at the first question mark, so a second one inside the query does not matter.
    QCOMPARE(AsrTranscribeTool::WithoutQuery("https://h/a?b=1?c"), QString("https://h/a"));
    // A question mark at the very start leaves the text whole, so the result is not empty.
    QCOMPARE(AsrTranscribeTool::WithoutQuery("?x"), QString("?x"));
    QCOMPARE(AsrTranscribeTool::WithoutQuery("https://h/a"), QString("https://h/a"));
}

void AsrTranscribeToolTest::anotherUsersListIsNeverWritten()
{
    const AsrAudioInfo recording = Recording(MakeZip(2000, 31));
    // Five unfinished statuses come before the final one, so the job goes through several polls
    // while the other user is signed in.
    QVERIFY(Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", QJsonArray{1, 1, 1, 1, 1, 2}}})["ok"].toBool());
    AsrTranscribeTool job(recording, QString("en-US"));
    QCOMPARE(int(job.InitTranscribe()), 1);
    // The switch falls between preparation and run: the job belongs to Ada, but its later saves
    // happen while Bob is the current user.
    SignIn("bob@example.com");
    QCOMPARE(Run(job).result, 1);
    // The job succeeds, yet Bob's list has no entry for the recording, so Stored returns its empty
    // default.
    QCOMPARE(Stored(recording.Id).AsrAudioInfoId, QString());
    SignIn("ada@example.com");
    // Ada's list kept what was saved while she was signed in.
    QCOMPARE(Stored(recording.Id).Step1_PresignStatus, 1);
    // Status 0 is what the preparation saved. The run's own changes did not reach Ada's list
    // either.
    QCOMPARE(Stored(recording.Id).Status, 0);
}

HX_QTEST_MAIN(AsrTranscribeToolTest)
#include "AsrTranscribeToolTest.moc"
