/*
 * Converts the transcription service's requests and replies between C++ values and JSON, and maps
 * device names to model codes. Replies run the BaseHttpResponse conversion on the same object
 * before their own keys; nested values go through the WebJson object helpers or the Json list
 * helpers, which carry a result down from utterances to words. Writers insert into the object they
 * are given, replacing equal keys and leaving others in place. Key texts are the contract with the
 * service and appear once in the reader and once in the writer, so both must change together.
 */
#include "WebApi/Models/AsrModels.h"

#include "WebApi/WebJson.h"

namespace AsrModels {

// The fields are strings even where they hold numbers, so a sample rate of 16000 goes out as
// "16000" in quotes.
void AsrConfig::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("codec"), codec);
    Json::Read(object, QStringLiteral("format"), format);
    Json::Read(object, QStringLiteral("sample_rate"), sample_rate);
    Json::Read(object, QStringLiteral("sample_width"), sample_width);
    Json::Read(object, QStringLiteral("segment_size"), segment_size);
}

void AsrConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("codec"), codec);
    object.insert(QStringLiteral("format"), format);
    object.insert(QStringLiteral("sample_rate"), sample_rate);
    object.insert(QStringLiteral("sample_width"), sample_width);
    object.insert(QStringLiteral("segment_size"), segment_size);
}

void AsrAsyncRequest::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("asr_id"), asr_id);
    Json::Read(object, QStringLiteral("audio_language"), audio_language);
    Json::Read(object, QStringLiteral("audio_num"), audio_num);
    Json::Read(object, QStringLiteral("audio_pkg_md5"), audio_pkg_md5);
    Json::Read(object, QStringLiteral("audio_pkg_name"), audio_pkg_name);
    Json::Read(object, QStringLiteral("audio_pkg_url"), audio_pkg_url);
    // A nested object with its own reader; when the key is missing, config keeps the values it
    // had.
    WebJson::ReadObject(object, QStringLiteral("config"), config);
    Json::Read(object, QStringLiteral("device_sn"), device_sn);
    Json::Read(object, QStringLiteral("need_vad"), need_vad);
    Json::Read(object, QStringLiteral("product_code"), product_code);
}

// need_vad is an integer, so it goes out as the number 0 or 1 and not as false or true, unlike the
// bool fields of the other requests.
void AsrAsyncRequest::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("asr_id"), asr_id);
    object.insert(QStringLiteral("audio_language"), audio_language);
    object.insert(QStringLiteral("audio_num"), audio_num);
    object.insert(QStringLiteral("audio_pkg_md5"), audio_pkg_md5);
    object.insert(QStringLiteral("audio_pkg_name"), audio_pkg_name);
    object.insert(QStringLiteral("audio_pkg_url"), audio_pkg_url);
    object.insert(QStringLiteral("config"), WebJson::ObjectOf(config));
    object.insert(QStringLiteral("device_sn"), device_sn);
    object.insert(QStringLiteral("need_vad"), need_vad);
    object.insert(QStringLiteral("product_code"), product_code);
}

void AsrPresignRequest::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("device_sn"), device_sn);
    Json::Read(object, QStringLiteral("file_md5"), file_md5);
    Json::Read(object, QStringLiteral("file_name"), file_name);
    Json::Read(object, QStringLiteral("name"), name);
    Json::Read(object, QStringLiteral("is_multi_upload"), is_multi_upload);
    Json::Read(object, QStringLiteral("number"), number);
    Json::Read(object, QStringLiteral("product_code"), product_code);
    Json::Read(object, QStringLiteral("duration"), duration);
}

// duration goes out as given: the rounding up to whole minutes has to be done before, so 61
// seconds must already be 2 here.
void AsrPresignRequest::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("device_sn"), device_sn);
    object.insert(QStringLiteral("file_md5"), file_md5);
    object.insert(QStringLiteral("file_name"), file_name);
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("is_multi_upload"), is_multi_upload);
    object.insert(QStringLiteral("number"), number);
    object.insert(QStringLiteral("product_code"), product_code);
    object.insert(QStringLiteral("duration"), duration);
}

void PresignUrl::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("presign_url"), presign_url);
    Json::Read(object, QStringLiteral("part_number"), part_number);
}

void PresignUrl::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("presign_url"), presign_url);
    object.insert(QStringLiteral("part_number"), part_number);
}

// A key that is missing leaves its member alone, so a fresh response without "is_file_exist" reads
// as false, and one without "presign_url_list" keeps an empty list. Reading does not check that
// the single URL and the part list fit together.
void AsrPresignResponse::FromJson(const QJsonObject& object)
{
    // The qualified call runs the base reader instead of this override; without it the fields
    // common to the replies would stay unread.
    BaseHttpResponse::FromJson(object);
    Json::Read(object, QStringLiteral("asr_id"), asr_id);
    Json::Read(object, QStringLiteral("duration"), duration);
    Json::Read(object, QStringLiteral("presign_url"), presign_url);
    Json::Read(object, QStringLiteral("is_file_exist"), is_file_exist);
    Json::ReadList(object, QStringLiteral("presign_url_list"), presign_url_list);
    Json::Read(object, QStringLiteral("upload_id"), upload_id);
}

void AsrPresignResponse::ToJson(QJsonObject& object) const
{
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("asr_id"), asr_id);
    object.insert(QStringLiteral("duration"), duration);
    object.insert(QStringLiteral("presign_url"), presign_url);
    object.insert(QStringLiteral("is_file_exist"), is_file_exist);
    // The parts are written in the vector's order; nothing here sorts them by part_number.
    object.insert(QStringLiteral("presign_url_list"), Json::WriteList(presign_url_list));
    object.insert(QStringLiteral("upload_id"), upload_id);
}

// Uses the same "asr_id" and "upload_id" keys as AsrPresignResponse, the two values that tie this
// request to its upload.
void CompleteUploadRequest::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("asr_id"), asr_id);
    Json::Read(object, QStringLiteral("file_md5"), file_md5);
    Json::Read(object, QStringLiteral("file_url"), file_url);
    Json::Read(object, QStringLiteral("operation"), operation);
    Json::Read(object, QStringLiteral("upload_id"), upload_id);
}

void CompleteUploadRequest::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("asr_id"), asr_id);
    object.insert(QStringLiteral("file_md5"), file_md5);
    object.insert(QStringLiteral("file_url"), file_url);
    object.insert(QStringLiteral("operation"), operation);
    object.insert(QStringLiteral("upload_id"), upload_id);
}

// Read by hand because the list holds plain strings and not objects with a reader of their own. A
// missing key or a value that is not an array leaves the list untouched.
void CancelOrderRequest::FromJson(const QJsonObject& object)
{
    const auto value = object.constFind(QStringLiteral("AsrIdList"));
    if (value == object.constEnd() || !value->isArray())
        return;
    // toString() converts nothing: an element that is not a JSON string becomes an empty entry, so
    // ["7", 7] gives "7" and "". Order and duplicates are kept.
    for (const QJsonValue& id : value->toArray())
        AsrIdList.append(id.toString());
}

void CancelOrderRequest::ToJson(QJsonObject& object) const
{
    // An empty list is written as an empty array; the key is not left out.
    object.insert(QStringLiteral("AsrIdList"), QJsonArray::fromStringList(AsrIdList));
}

// The times count from the start of the recording and not of the utterance, so a word's times can
// be used without adding those of its utterance. Nothing checks that end_time is not before
// start_time.
void AsrWord::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("idx"), idx);
    Json::Read(object, QStringLiteral("text"), text);
    Json::Read(object, QStringLiteral("start_time"), start_time);
    Json::Read(object, QStringLiteral("end_time"), end_time);
    Json::Read(object, QStringLiteral("blank_duration"), blank_duration);
}

void AsrWord::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("idx"), idx);
    object.insert(QStringLiteral("text"), text);
    object.insert(QStringLiteral("start_time"), start_time);
    object.insert(QStringLiteral("end_time"), end_time);
    object.insert(QStringLiteral("blank_duration"), blank_duration);
}

void AsrUtterance::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("idx"), idx);
    Json::Read(object, QStringLiteral("type"), type);
    Json::Read(object, QStringLiteral("text"), text);
    Json::Read(object, QStringLiteral("start_time"), start_time);
    Json::Read(object, QStringLiteral("end_time"), end_time);
    Json::Read(object, QStringLiteral("definite"), definite);
    // Each element is read by AsrWord's reader, which makes this the second level of lists below a
    // transcription result.
    Json::ReadList(object, QStringLiteral("words"), words);
}

void AsrUtterance::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("idx"), idx);
    object.insert(QStringLiteral("type"), type);
    object.insert(QStringLiteral("text"), text);
    object.insert(QStringLiteral("start_time"), start_time);
    object.insert(QStringLiteral("end_time"), end_time);
    object.insert(QStringLiteral("definite"), definite);
    object.insert(QStringLiteral("words"), Json::WriteList(words));
}

void AsrError::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("can_retry"), can_retry);
    Json::Read(object, QStringLiteral("code"), code);
    Json::Read(object, QStringLiteral("message"), message);
}

// code is text here, unlike the numeric status of the result that contains this error.
void AsrError::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("can_retry"), can_retry);
    object.insert(QStringLiteral("code"), code);
    object.insert(QStringLiteral("message"), message);
}

// Both sizes stay in MiB, so code that cuts a file has to convert them: a part_size of 5 means 5 *
// 1024 * 1024 = 5242880 bytes.
void AsrGetUploadConfigResponse::FromJson(const QJsonObject& object)
{
    BaseHttpResponse::FromJson(object);
    Json::Read(object, QStringLiteral("part_size"), part_size);
    Json::Read(object, QStringLiteral("size"), size);
}

void AsrGetUploadConfigResponse::ToJson(QJsonObject& object) const
{
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("part_size"), part_size);
    object.insert(QStringLiteral("size"), size);
}

// Reads the whole transcript in one pass: the list reader handles the utterances, and each of
// those reads its own words.
void AsrGetAsrResultResponse::FromJson(const QJsonObject& object)
{
    BaseHttpResponse::FromJson(object);
    Json::Read(object, QStringLiteral("audio_url"), audio_url);
    Json::Read(object, QStringLiteral("audio_language"), audio_language);
    // A fresh response without this key keeps -1, so it counts as failed and is not mistaken for
    // 0, a transcription that is still waiting.
    Json::Read(object, QStringLiteral("status"), status);
    Json::ReadList(object, QStringLiteral("utterances"), utterances);
    WebJson::ReadObject(object, QStringLiteral("error"), error);
}

void AsrGetAsrResultResponse::ToJson(QJsonObject& object) const
{
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("audio_url"), audio_url);
    object.insert(QStringLiteral("audio_language"), audio_language);
    object.insert(QStringLiteral("status"), status);
    object.insert(QStringLiteral("utterances"), Json::WriteList(utterances));
    // Written for a successful result too, then with can_retry false and empty texts; its presence
    // alone does not mean a failure, status tells that.
    object.insert(QStringLiteral("error"), WebJson::ObjectOf(error));
}

} // namespace AsrModels

// Scans the table from the top and stops at the first entry found anywhere in the name, so text
// around the model name does no harm. A name in different letter case matches nothing and ends as
// "XXXXX".
QString ProductCodeFromName(const QString& name)
{
    // Order matters: a name that contains another one comes before it.
    static const struct {
        // The entry ending in R10 (A5104) must stand before the shorter entry it contains (A5102);
        // swapped, an R10 device would get A5102. The short entry also follows the other models
        // whose names can occur together with it, so a new model of that family belongs above it.
        const char* name;
        // Codes are not unique: A6152, A6150 and A5244 each belong to two names, so a code cannot
        // be turned back into one name.
        const char* code;
    } kNames[] = {
        {"Parleo E22", "A6152"},
        {"Parleo E55", "A6152"},
        {"Parleo E33", "A6150"},
        {"Parleo E77", "A6150"},
        {"Parleo V31", "A5230"},
        {"Parleo V33", "A5232"},
        {"Parleo R14", "A5110"},
        {"Helmix L70 Video Bar", "A5244"},
        {"Parleo R16", "A5114"},
        {"Parleo R12", "A5116"},
        {"Parleo V21", "A5240"},
        {"Tolvar Parleo R10", "A5104"},
        {"Parleo L40", "A5244"},
        {"Tolvar Parleo", "A5102"},
        {"Helmix V35", "A5236"},
    };
    for (const auto& entry : kNames) {
        // QLatin1String wraps the literal without copying it, which requires the names in the
        // table to stay within Latin-1.
        if (name.contains(QLatin1String(entry.name), Qt::CaseSensitive))
            return QString::fromLatin1(entry.code);
    }
    // As long as a real code, so the result has five characters in either case; callers have to
    // compare with this text to notice an unknown device, since the result is never empty.
    return QStringLiteral("XXXXX");
}
