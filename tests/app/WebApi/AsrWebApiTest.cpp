/*
 * Drives AsrWebApi against an in-process FakeCloud, from single requests up to whole
 * transcriptions. The full path is presign, upload of the audio straight to storage with a
 * separate HttpClient, start of the job with Async(), then GetAsrResult(); multipart uploads add
 * CompleteUpload() after the parts. Table-driven tests cover the exact request bytes and the
 * reading of odd replies. The API object is a singleton that keeps its base URL, user token and
 * user id between tests, so init() sets them again each time.
 */
#include "WebApi/AsrWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "Common/CUtility.h"
#include "FakeCloud.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <thread>
#include <vector>

using namespace AsrModels;
using hxtest::FakeCloud;
using hxtest::RecordedRequest;

using AsrCall = std::function<void(AsrWebApi&)>;
// Lets a test table hold a callable in a column: addColumn and QFETCH carry their values through
// the meta-type system.
Q_DECLARE_METATYPE(AsrCall)
Q_DECLARE_METATYPE(QJsonObject)

namespace {

// Builds a request for either kind of upload; the file name is the checksum, while the readable
// title travels in name. The expected presign body repeats these values.
AsrPresignRequest PresignRequest(bool multipart, int parts)
{
    AsrPresignRequest request;
    request.device_sn = "SN-6150";
    request.file_md5 = "0123456789abcdef0123456789abcdef";
    request.file_name = request.file_md5;
    request.name = "Weekly meeting";
    request.is_multi_upload = multipart;
    request.number = parts;
    request.product_code = "A6150";
    request.duration = 12;
    return request;
}

// The config fields left unset here still go out, as empty strings, which the "start" row relies
// on for sample_width and segment_size.
AsrAsyncRequest AsyncRequest(const QString& asrId, const QString& url)
{
    AsrAsyncRequest request;
    request.asr_id = asrId;
    request.audio_language = "en-US";
    request.audio_num = 2;
    request.audio_pkg_md5 = "0123456789abcdef0123456789abcdef";
    request.audio_pkg_name = request.audio_pkg_md5;
    request.audio_pkg_url = url;
    request.config.codec = "pcm";
    request.config.format = "wav";
    request.config.sample_rate = "16000";
    request.device_sn = "SN-6150";
    request.need_vad = 1;
    request.product_code = "A6150";
    return request;
}

// The upload address without its query, as the pipeline sends it on.
QString WithoutQuery(const QString& url)
{
    return QUrl(url).adjusted(QUrl::RemoveQuery).toString();
}

} // namespace

class AsrWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void callsGoOutAsTheirVerbPathAndBody_data();
    void callsGoOutAsTheirVerbPathAndBody();
    void callsCarryTheUsersTokenOrTheSignedOne();
    void aSingleUploadRunsThroughTheFakeCloud();
    void aMultipartUploadRunsThroughTheFakeCloud();
    void resultReplies_data();
    void resultReplies();
    void presignAndConfigReplies_data();
    void presignAndConfigReplies();
    void recordingsTranscribeAtOnceOnTheirOwnThreads();

private:
    AsrWebApi& Api();
    std::unique_ptr<FakeCloud> m_cloud;
};

void AsrWebApiTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("US");
}

// Runs before every test function and every data row. Token and user id must be set again because
// callsCarryTheUsersTokenOrTheSignedOne() blanks them on the shared instance. Going through Api()
// also sets the base URL, which the threaded test needs before its workers start.
void AsrWebApiTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    Api().SetUserToken("user-token-asr");
    Api().SetUserId("u-17");
}

AsrWebApi& AsrWebApiTest::Api()
{
    AsrWebApi* api = AsrWebApi::GetInstance();
    api->SetBaseUrl(m_cloud->Url("app", "/v1"));
    return *api;
}

// Each row pairs a call with the verb, target and body it must produce. The bodies are compared
// byte for byte, with keys in the sorted order QJsonObject writes.
void AsrWebApiTest::callsGoOutAsTheirVerbPathAndBody_data()
{
    QTest::addColumn<AsrCall>("call");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("upload configuration")
        << AsrCall([](AsrWebApi& api) { api.GetUploadConfig(); }) << "GET"
        << "/v1/asr/multipart_size" << QByteArray();
    QTest::newRow("presign")
        << AsrCall([](AsrWebApi& api) { api.GetPresignUrl(PresignRequest(true, 3)); }) << "POST"
        << "/v1/asr/get_asr_presign_url"
        << QByteArray(R"({"device_sn":"SN-6150","duration":12,)"
                      R"("file_md5":"0123456789abcdef0123456789abcdef",)"
                      R"("file_name":"0123456789abcdef0123456789abcdef","is_multi_upload":true,)"
                      R"("name":"Weekly meeting","number":3,"product_code":"A6150"})");
    QTest::newRow("complete upload")
        << AsrCall([](AsrWebApi& api) {
               CompleteUploadRequest request;
               request.asr_id = "asr-1";
               request.file_md5 = "m";
               request.file_url = "https://s/a.zip";
               request.operation = "asr";
               request.upload_id = "up-1";
               api.CompleteUpload(request);
           })
        << "POST" << "/v1/asr/complete_upload"
        << QByteArray(R"({"asr_id":"asr-1","file_md5":"m","file_url":"https://s/a.zip",)"
                      R"("operation":"asr","upload_id":"up-1"})");
    QTest::newRow("start")
        << AsrCall([](AsrWebApi& api) { api.Async(AsyncRequest("asr-1", "https://s/a.zip")); })
        << "POST" << "/v1/asr/async"
        << QByteArray(R"({"asr_id":"asr-1","audio_language":"en-US","audio_num":2,)"
                      R"("audio_pkg_md5":"0123456789abcdef0123456789abcdef",)"
                      R"("audio_pkg_name":"0123456789abcdef0123456789abcdef",)"
                      R"("audio_pkg_url":"https://s/a.zip","config":{"codec":"pcm","format":"wav",)"
                      R"("sample_rate":"16000","sample_width":"","segment_size":""},)"
                      R"("device_sn":"SN-6150","need_vad":1,"product_code":"A6150"})");
    QTest::newRow("cancel two")
        << AsrCall([](AsrWebApi& api) {
               CancelOrderRequest request;
               request.AsrIdList = QStringList{"asr-1", "asr-2"};
               api.CancelOrder(request);
           })
        << "POST" << "/v1/asr/cancel_order" << QByteArray(R"({"AsrIdList":["asr-1","asr-2"]})");
    // An empty list is sent as an empty array; the key is not dropped.
    QTest::newRow("cancel none")
        << AsrCall([](AsrWebApi& api) { api.CancelOrder(CancelOrderRequest()); }) << "POST"
        << "/v1/asr/cancel_order" << QByteArray(R"({"AsrIdList":[]})");
    QTest::newRow("result")
        << AsrCall([](AsrWebApi& api) { api.GetAsrResult("asr-0001"); }) << "GET"
        << "/v1/asr/asr-0001" << QByteArray();
    // The id has to stay a single path segment, so "/" becomes %2F, the space %20, "?" %3F and "#"
    // %23. Unescaped, the slashes would lead to another path, and the rest would be cut off as
    // query and fragment.
    QTest::newRow("result of an id that is no plain segment")
        << AsrCall([](AsrWebApi& api) { api.GetAsrResult("../user/x y?z#w"); }) << "GET"
        << "/v1/asr/..%2Fuser%2Fx%20y%3Fz%23w" << QByteArray();
    // Dots need more than one round of escaping, because URL handling may treat %2E%2E just like
    // ".." and climb a level. Each dot becomes %2E and its percent sign then %25, which gives
    // %252E%252E.
    QTest::newRow("result of a dot id")
        << AsrCall([](AsrWebApi& api) { api.GetAsrResult(".."); }) << "GET"
        << "/v1/asr/%252E%252E" << QByteArray();
}

void AsrWebApiTest::callsGoOutAsTheirVerbPathAndBody()
{
    QFETCH(AsrCall, call);
    QFETCH(QString, method);
    QFETCH(QString, target);
    QFETCH(QByteArray, body);
    call(Api());
    const QList<RecordedRequest> sent = m_cloud->Requests("app");
    // Exactly one request also rules out a hidden retry or an extra call made on the way.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].method, method);
    QCOMPARE(sent[0].target, target);
    QCOMPARE(sent[0].body, body);
    QCOMPARE(sent[0].Header("Content-Type"), QString("application/json"));
}

// Makes the same call twice, first with the token and id from init(), then with both blanked, and
// compares the headers of the two recorded requests.
void AsrWebApiTest::callsCarryTheUsersTokenOrTheSignedOne()
{
    Api().GetUploadConfig();
    // Spaces alone count as no token, so the second call must fall back to the signed one.
    Api().SetUserToken("  ");
    Api().SetUserId(QString());
    Api().GetUploadConfig();
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/asr/multipart_size");
    QCOMPARE(sent.size(), 2);
    for (const QString& name : webtest::DefaultHeaderNames())
        QVERIFY2(sent[0].HasHeader(name) && sent[1].HasHeader(name), qPrintable(name));
    QCOMPARE(sent[0].Header("token"), QString("user-token-asr"));
    QCOMPARE(sent[0].Header("uid"), QString("u-17"));
    QVERIFY(webtest::IsSignedToken(sent[1].Header("token"), sent[1].Header("timestamp")));
    // The uid header is still present when there is no user; it is just empty, as the HasHeader()
    // loop above has already required.
    QCOMPARE(sent[1].Header("uid"), QString(""));
}

// Walks one recording from configuration to transcript, each step feeding the next: the presign
// reply supplies both the job id and the address to upload to.
void AsrWebApiTest::aSingleUploadRunsThroughTheFakeCloud()
{
    const AsrGetUploadConfigResponse config = Api().GetUploadConfig();
    QCOMPARE(config.res_code, qint64(1));
    QCOMPARE(config.part_size, qint64(5));
    QCOMPARE(config.size, qint64(10));

    const AsrPresignResponse presign = Api().GetPresignUrl(PresignRequest(false, 1));
    QCOMPARE(presign.res_code, qint64(1));
    QVERIFY(!presign.asr_id.isEmpty());
    QCOMPARE(presign.duration, qint64(12));
    QVERIFY(!presign.is_file_exist);
    // A single upload gets its address in presign_url and leaves the list empty; a multipart one
    // uses the list.
    QVERIFY(presign.presign_url_list.empty());
    QVERIFY2(presign.presign_url.startsWith(m_cloud->Url("storage", "/asr/")),
             qPrintable(presign.presign_url));

    // The content does not matter here, only its length, which is compared with what storage
    // reports after the upload.
    const QByteArray audio(40000, 'a');
    HttpClient uploader;
    QCOMPARE(uploader.Upload("PUT", presign.presign_url, audio, {}).code, 200);
    // Asks the fake storage directly, so the upload is confirmed independently of the client's own
    // status code. path() drops host and query, as objects are looked up by path.
    const QJsonObject stored =
        m_cloud->Control({{"op", "storage.get"}, {"path", QUrl(presign.presign_url).path()}});
    QVERIFY(stored.value("found").toBool());
    QCOMPARE(stored.value("size").toInt(), audio.size());

    QCOMPARE(Api().Async(AsyncRequest(presign.asr_id, WithoutQuery(presign.presign_url))).res_code,
             qint64(1));
    // One request is enough here, without polling: the fake cloud has the transcript ready as soon
    // as the job was started.
    const AsrGetAsrResultResponse result = Api().GetAsrResult(presign.asr_id);
    QCOMPARE(result.res_code, qint64(1));
    QCOMPARE(result.status, qint64(2));
    QCOMPARE(result.audio_language, QString("en-US"));
    QCOMPARE(result.audio_url, WithoutQuery(presign.presign_url));
    QCOMPARE(result.utterances.size(), std::size_t(1));
    QCOMPARE(result.utterances[0].type, QString("up"));
    QCOMPARE(result.utterances[0].end_time, qint64(1800));
    QVERIFY(result.utterances[0].definite);
    QCOMPARE(result.utterances[0].words.size(), std::size_t(1));
    QCOMPARE(result.utterances[0].words[0].text, QString("Hello"));
}

// Uploads three parts, completes them, then cancels the job, so the last status shows that the
// cancellation reached the same job id.
void AsrWebApiTest::aMultipartUploadRunsThroughTheFakeCloud()
{
    const AsrPresignResponse presign = Api().GetPresignUrl(PresignRequest(true, 3));
    QCOMPARE(presign.res_code, qint64(1));
    QVERIFY(!presign.upload_id.isEmpty());
    QCOMPARE(presign.presign_url_list.size(), std::size_t(3));
    HttpClient uploader;
    for (std::size_t i = 0; i < presign.presign_url_list.size(); ++i) {
        const PresignUrl& part = presign.presign_url_list[i];
        // Part numbers count from 1 while the list index counts from 0, and the list must arrive
        // in order.
        QCOMPARE(part.part_number, int(i) + 1);
        QVERIFY(part.presign_url.startsWith(m_cloud->Url("storage", "/asr/")));
        // Each part is filled with its own letter, x, y and z for i = 0, 1 and 2, so the parts
        // differ in content.
        QCOMPARE(uploader.Upload("PUT", part.presign_url, QByteArray(1000, char('x' + i)), {}).code,
                 200);
    }
    CompleteUploadRequest complete;
    complete.asr_id = presign.asr_id;
    complete.file_md5 = "0123456789abcdef0123456789abcdef";
    // The parts belong to one file, so the address of the first part without its query stands for
    // the whole upload.
    complete.file_url = WithoutQuery(presign.presign_url_list[0].presign_url);
    complete.operation = "asr";
    complete.upload_id = presign.upload_id;
    QCOMPARE(Api().CompleteUpload(complete).res_code, qint64(1));
    // Only the upload id changes, so the 404 can come from nothing else. It arrives in res_code
    // like any other refusal.
    complete.upload_id = "another";
    QCOMPARE(Api().CompleteUpload(complete).res_code, qint64(404));

    CancelOrderRequest cancel;
    cancel.AsrIdList = QStringList{presign.asr_id};
    QCOMPARE(Api().CancelOrder(cancel).res_code, qint64(1));
    QCOMPARE(Api().GetAsrResult(presign.asr_id).status, qint64(-3));
}

// Each row gives a scripted reply and the code, status, number of utterances and error code that
// must come out of it. A status that is missing or never read shows up as -1.
void AsrWebApiTest::resultReplies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<qint64>("status");
    QTest::addColumn<int>("utterances");
    QTest::addColumn<QString>("errorCode");

    const QJsonObject error{{"can_retry", true}, {"code", "E42"}, {"message", "too short"}};
    // Numbers sent as text are accepted: "2" is read as 2, and in a later row the res_code "1005"
    // as 1005.
    QTest::newRow("status as text") << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"status", "2"}}}}
                                    << qint64(1) << qint64(2) << 0 << "";
    QTest::newRow("no status") << QJsonObject{{"json", QJsonObject{{"res_code", 1}}}} << qint64(1)
                               << qint64(-1) << 0 << "";
    QTest::newRow("res_code as text")
        << QJsonObject{{"json", QJsonObject{{"res_code", "1005"}}}} << qint64(1005) << qint64(-1) << 0 << "";
    // A field of the wrong type is skipped on its own; the fields beside it are still read, here
    // the error object.
    QTest::newRow("utterances not an array, error still read")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"status", -1},
                                            {"utterances", QJsonObject{{"idx", 1}}}, {"error", error}}}}
        << qint64(1) << qint64(-1) << 0 << "E42";
    // The 7 is not dropped but becomes an utterance with empty fields, so the count stays 2 and
    // later entries would keep their index.
    QTest::newRow("a non-object utterance is an empty one")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"status", 2},
                                            {"utterances", QJsonArray{QJsonObject{{"text", "a"}}, 7}}}}}
        << qint64(1) << qint64(2) << 2 << "";
    QTest::newRow("error not an object")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"error", "E42"}}}} << qint64(1)
        << qint64(-1) << 0 << "";
    // An HTTP 401 gets a negative code of its own, which lets callers tell a lost sign-in from a
    // refusal sent in res_code.
    QTest::newRow("lost sign-in") << QJsonObject{{"status", 401}} << qint64(-204) << qint64(-1) << 0 << "";
    // A reply that cannot be read is a failed transfer, never a refusal.
    QTest::newRow("not JSON") << QJsonObject{{"text", "<html>"}} << AsrWebApi::kUnreadableReply << qint64(-1) << 0
                              << "";
    // Without a res_code the rest of the reply is not used either: status comes out as -1 although
    // the reply says 2.
    QTest::newRow("no res_code") << QJsonObject{{"json", QJsonObject{{"status", 2}}}} << AsrWebApi::kUnreadableReply
                                 << qint64(-1) << 0 << "";
    QTest::newRow("no reply in time") << QJsonObject{{"delay_ms", 1500}} << qint64(-16776961)
                                      << qint64(-1) << 0 << "";
}

void AsrWebApiTest::resultReplies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(qint64, code);
    QFETCH(qint64, status);
    QFETCH(int, utterances);
    QFETCH(QString, errorCode);
    // Below the 1500 ms delay of the last row, so that row ends in a timeout while the other
    // replies, sent without delay, arrive in time.
    WebTimeouts::Set(300, 0, 0);
    rule.insert("path", "/v1/asr/asr-9");
    QVERIFY(m_cloud->Script(rule));
    const AsrGetAsrResultResponse result = Api().GetAsrResult("asr-9");
    QCOMPARE(result.res_code, code);
    QCOMPARE(result.status, status);
    QCOMPARE(int(result.utterances.size()), utterances);
    QCOMPARE(result.error.code, errorCode);
    // Picks out the one row with two entries, to see that the real utterance kept its text and the
    // one made from 7 is empty.
    if (utterances == 2) {
        QCOMPARE(result.utterances[0].text, QString("a"));
        QCOMPARE(result.utterances[1].text, QString());
    }
    if (!errorCode.isEmpty())
        QVERIFY(result.error.can_retry);
}

// Covers the presign reply only: the number of parts read, the number of the first part and the
// duration. firstPart is 0 and goes unchecked where no part is expected.
void AsrWebApiTest::presignAndConfigReplies_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("firstPart");
    QTest::addColumn<qint64>("duration");

    QTest::newRow("list an object")
        << QJsonObject{{"res_code", 1}, {"presign_url_list", QJsonObject{{"presign_url", "u"}}}} << 0
        << 0 << qint64(0);
    QTest::newRow("list a string") << QJsonObject{{"res_code", 1}, {"presign_url_list", "u"}} << 0 << 0
                                   << qint64(0);
    // The two fields follow different rules: the duration "7" is converted to 7, but a part number
    // must be a JSON number, so "2" gives 0. The part itself stays in the list.
    QTest::newRow("part number as text, duration as text")
        << QJsonObject{{"res_code", 1}, {"duration", "7"},
                       {"presign_url_list", QJsonArray{QJsonObject{{"part_number", "2"}}}}}
        << 1 << 0 << qint64(7);
    // A part number is not rounded: 2.5 gives 0, unlike the duration in the next row.
    QTest::newRow("part number not whole")
        << QJsonObject{{"res_code", 1}, {"presign_url_list", QJsonArray{QJsonObject{{"part_number", 2.5}}}}}
        << 1 << 0 << qint64(0);
    // Durations are rounded, not cut off: 3.6 gives 4. The first part keeps its number 4, so
    // numbers are taken from the reply and not from the position.
    QTest::newRow("parts in order")
        << QJsonObject{{"res_code", 1}, {"duration", 3.6},
                       {"presign_url_list", QJsonArray{QJsonObject{{"part_number", 4}},
                                                       QJsonObject{{"part_number", 5}}}}}
        << 2 << 4 << qint64(4);
}

void AsrWebApiTest::presignAndConfigReplies()
{
    QFETCH(QJsonObject, reply);
    QFETCH(int, parts);
    QFETCH(int, firstPart);
    QFETCH(qint64, duration);
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/get_asr_presign_url"}, {"json", reply}}));
    const AsrPresignResponse presign = Api().GetPresignUrl(PresignRequest(true, 2));
    QCOMPARE(presign.res_code, qint64(1));
    QCOMPARE(int(presign.presign_url_list.size()), parts);
    if (parts > 0)
        QCOMPARE(presign.presign_url_list[0].part_number, firstPart);
    QCOMPARE(presign.duration, duration);

    // The same reading applies to the upload configuration: the text "8" gives 8, and 2.5 is
    // rounded up to 3. These checks are the same for every row.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/multipart_size"},
                                        {"json", QJsonObject{{"res_code", 1}, {"part_size", "8"}, {"size", 2.5}}}}));
    const AsrGetUploadConfigResponse config = Api().GetUploadConfig();
    QCOMPARE(config.part_size, qint64(8));
    QCOMPARE(config.size, qint64(3));
}

// Runs four complete single uploads at the same time through the one shared instance and checks
// that no thread receives another's result.
void AsrWebApiTest::recordingsTranscribeAtOnceOnTheirOwnThreads()
{
    constexpr int kRecordings = 4;
    // Sized before the threads start and not resized afterwards, so each thread can write its own
    // slot without a lock.
    std::vector<AsrGetAsrResultResponse> results(kRecordings);
    std::vector<std::thread> threads;
    for (int i = 0; i < kRecordings; ++i) {
        // i is captured by value because the loop changes it while the threads run; results may be
        // a reference because the threads are joined before it goes out of scope.
        threads.emplace_back([i, &results] {
            // Uses GetInstance() and not Api(), which would set the shared base URL from several
            // threads at once; init() has already set it.
            AsrWebApi* api = AsrWebApi::GetInstance();
            AsrPresignRequest request = PresignRequest(false, 1);
            // Gives each recording its own checksum, such as 32 times "2" for i = 2, so the
            // uploads are for different files.
            request.file_md5 = QString::number(i).repeated(32);
            const AsrPresignResponse presign = api->GetPresignUrl(request);
            HttpClient uploader;
            uploader.Upload("PUT", presign.presign_url, QByteArray(2000, char('0' + i)), {});
            api->Async(AsyncRequest(presign.asr_id, WithoutQuery(presign.presign_url)));
            results[i] = api->GetAsrResult(presign.asr_id);
        });
    }
    // All checks wait until after the joins: a failing QCOMPARE returns from the function, and
    // destroying a thread that is still joinable ends the program.
    for (std::thread& thread : threads)
        thread.join();
    QStringList urls;
    for (const AsrGetAsrResultResponse& result : results) {
        QCOMPARE(result.status, qint64(2));
        urls.append(result.audio_url);
    }
    // If two threads had been given the same recording, its address would appear twice and fewer
    // than four would remain.
    urls.removeDuplicates();
    QCOMPARE(urls.size(), kRecordings);
}

HX_QTEST_MAIN(AsrWebApiTest)
#include "AsrWebApiTest.moc"
