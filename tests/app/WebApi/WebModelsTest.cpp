// The write forms of the web models that are stored or sent on (transcripts, messages, replies):
// every key with its type, nested models as objects, lists as arrays; and a write read back into
// a fresh model writes the same again.
#include "WebApi/Models/AppInfoModels.h"
#include "WebApi/Models/AsrModels.h"
#include "WebApi/Models/SmartMuteModels.h"
#include "WebApi/Models/UserMessageModels.h"
#include "WebApi/Models/UserWebModels.h"

#include "hxtest/QtTestMain.h"

#include <QJsonDocument>
#include <QtTest>

#include <functional>
#include <memory>

using ModelFactory = std::function<std::shared_ptr<Json::IJsonObject>()>;
// Lets a factory be the type of a data column, which QTest::addColumn and QFETCH need.
Q_DECLARE_METATYPE(ModelFactory)

namespace {

// QJsonObject keeps keys sorted, so equal models give equal bytes and the tests can compare whole
// texts.
QByteArray Compact(const Json::IJsonObject& model)
{
    QJsonObject object;
    model.ToJson(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Returns a factory rather than a model: each call builds a new object, so rows share no state.
// The fill function is copied into the factory and outlives the row that passed it; without one
// the model keeps its defaults.
template <typename Model>
ModelFactory Make(std::function<void(Model&)> fill = {})
{
    return [fill] {
        auto model = std::make_shared<Model>();
        if (fill)
            fill(*model);
        // The cast to the common base lets rows of different model types share one column.
        return std::static_pointer_cast<Json::IJsonObject>(model);
    };
}

} // namespace

// Holds two complementary checks: writeForms fixes the exact text that ToJson gives, and the other
// test shows that FromJson takes up what ToJson wrote.
class WebModelsTest : public QObject {
    Q_OBJECT
private slots:
    void writeForms_data();
    void writeForms();
    void aWrittenModelReadsBackToTheSameWrite_data();
    void aWrittenModelReadsBackToTheSameWrite();
};

void WebModelsTest::writeForms_data()
{
    QTest::addColumn<ModelFactory>("make");
    QTest::addColumn<QByteArray>("json");

    // Rows without a fill function also fix the defaults: here status starts at -1 while res_code
    // starts at 0, and the empty list is written as [] rather than left out.
    QTest::newRow("result reply")
        << Make<AsrModels::AsrGetAsrResultResponse>()
        << QByteArray(R"({"audio_language":"","audio_url":"","error":{"can_retry":false,"code":"",)"
                      R"("message":""},"message":"","res_code":0,"status":-1,"utterances":[]})");
    QTest::newRow("utterance with a word")
        << Make<AsrModels::AsrUtterance>([](AsrModels::AsrUtterance& u) {
               // Start time is left alone and must still be written as 0. The word has its own
               // index, which stays 0 although the utterance has 3.
               u.idx = 3;
               u.type = "down";
               u.text = "Hi";
               u.end_time = 900;
               u.definite = true;
               AsrModels::AsrWord word;
               word.text = "Hi";
               word.blank_duration = 40;
               u.words.push_back(word);
           })
        << QByteArray(R"({"definite":true,"end_time":900,"idx":3,"start_time":0,"text":"Hi","type":"down",)"
                      R"("words":[{"blank_duration":40,"end_time":0,"idx":0,"start_time":0,"text":"Hi"}]})");
    QTest::newRow("presign reply")
        << Make<AsrModels::AsrPresignResponse>([](AsrModels::AsrPresignResponse& r) {
               // One default element is enough to show the form of the list items, which an empty
               // list would hide.
               r.presign_url_list.push_back(AsrModels::PresignUrl());
           })
        << QByteArray(R"({"asr_id":"","duration":0,"is_file_exist":false,"message":"",)"
                      R"("presign_url":"","presign_url_list":[{"part_number":0,"presign_url":""}],)"
                      R"("res_code":0,"upload_id":""})");
    QTest::newRow("upload configuration")
        << Make<AsrModels::AsrGetUploadConfigResponse>()
        << QByteArray(R"({"message":"","part_size":0,"res_code":0,"size":0})");
    QTest::newRow("smart mute reply")
        << Make<SmartMuteResponse>()
        << QByteArray(R"({"is_close":false,"is_exist":false,"message":"","res_code":0})");
    QTest::newRow("version reply")
        << Make<AppInfoModels::AppVersionResponse>()
        << QByteArray(R"({"change_log":"","force_update":false,"message":"","need_update":false,)"
                      R"("res_code":0,"xml_url":""})");
    QTest::newRow("warranty reply")
        << Make<AppInfoModels::WarrantyResponse>()
        << QByteArray(R"({"data":{"warranty_url":""},"message":"","res_code":0})");
    // The counters sit two levels down, in msg inside data, and both levels are written even when
    // nothing was set.
    QTest::newRow("menu reply")
        << Make<UserMessageDotResponse>()
        << QByteArray(R"({"data":{"msg":{"count":0,"red_dot":false,"show":false,"sys_red_dot":false,)"
                      R"("top_red_dot":false}},"message":"","res_code":0})");
    QTest::newRow("message list reply")
        << Make<UserMessageResponse>()
        << QByteArray(R"({"data":{"items":[],"search_total_count":0,"top_count":0},"message":"","res_code":0})");
    QTest::newRow("message")
        << Make<UserMessageItem>()
        << QByteArray(R"({"content":{"action":0,"action_obj":"","action_obj_id":0,"content":"",)"
                      R"("detail_btn":"","img":{"height":0,"url":"","width":0},)"
                      R"("link":{"copy_writer":"","url":{"app":"","web":""}},"msg_type":"",)"
                      R"("pop_up_id":0,"sender_id":"","sender_name":"","share":{"url":""},)"
                      R"("thumbnail":{"height":0,"url":"","width":0},"title":""},"created_at":0,)"
                      R"("end_time":0,"id":0,"type":0})");
}

void WebModelsTest::writeForms()
{
    QFETCH(ModelFactory, make);
    QFETCH(QByteArray, json);
    // The comparison is byte for byte, so a missing key, an extra one or a number written as text
    // fails the row.
    QCOMPARE(Compact(*make()), json);
}

void WebModelsTest::aWrittenModelReadsBackToTheSameWrite_data()
{
    QTest::addColumn<ModelFactory>("make");
    QTest::addColumn<ModelFactory>("fresh");

    QTest::newRow("result reply")
        << Make<AsrModels::AsrGetAsrResultResponse>([](AsrModels::AsrGetAsrResultResponse& r) {
               // The values differ from the defaults, for instance status 2 against -1, so a key
               // that FromJson passes over shows up as a difference.
               r.res_code = 1;
               r.status = 2;
               r.audio_url = "https://a";
               r.error.code = "E1";
               AsrModels::AsrUtterance utterance;
               utterance.text = "two words";
               // The first word stays at its defaults and only the second gets text, so both the
               // number of words and their order have to survive the reading.
               utterance.words.resize(2);
               utterance.words[1].text = "words";
               r.utterances.push_back(utterance);
           })
        << Make<AsrModels::AsrGetAsrResultResponse>();
    QTest::newRow("message")
        << Make<UserMessageItem>([](UserMessageItem& m) {
               m.id = 5;
               m.created_at = 1700000000;
               // Sets values at several depths, down to content.link.url.web, so each nested model
               // on the way has to be read as well.
               m.content.pop_up_id = 77;
               m.content.img.url = "/cache/77.png";
               m.content.link.url.web = "https://w";
               m.content.msg_type = "3";
           })
        << Make<UserMessageItem>();
    QTest::newRow("message request")
        << Make<UserMessageRequest>([](UserMessageRequest& r) {
               // Offset and page size are both 50, so the row shows that they are read but would
               // not notice the two being swapped.
               r.pagination.offset = 50;
               r.pagination.page_size = 50;
               r.msg_category = 2;
               r.content_type = "system";
           })
        << Make<UserMessageRequest>();
}

void WebModelsTest::aWrittenModelReadsBackToTheSameWrite()
{
    QFETCH(ModelFactory, make);
    QFETCH(ModelFactory, fresh);
    const auto model = make();
    // Must be the same model type as the one written, but without a fill: whatever it holds after
    // reading came from the JSON or is a default.
    const auto readBack = fresh();
    QJsonObject written;
    model->ToJson(written);
    readBack->FromJson(written);
    // Compares two writes because the models are known here only by their base. A field that
    // ToJson leaves out is missing on both sides; the full texts in writeForms settle which keys
    // are written.
    QCOMPARE(Compact(*readBack), Compact(*model));
}

HX_QTEST_MAIN(WebModelsTest)
#include "WebModelsTest.moc"
