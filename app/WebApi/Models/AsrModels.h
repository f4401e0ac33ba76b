#pragma once
// Requests and replies of the transcription service: upload configuration, presigned upload
// URLs, completing a multipart upload, starting, cancelling and polling a transcription, and the
// transcript's utterances and words. Every reader takes a key only when present; every writer
// writes every key.

#include "ConfigManager/IJsonObject.h"
#include "WebApi/Models/BaseHttpResponse.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace AsrModels {

// The audio format of a transcription; the service takes every value as text.
struct AsrConfig : public Json::IJsonObject {
    QString codec;
    QString format;
    QString sample_rate;
    QString sample_width;
    QString segment_size;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Starts the transcription of an uploaded recording.
struct AsrAsyncRequest : public Json::IJsonObject {
    QString asr_id;
    QString audio_language;
    qint64 audio_num = 0;
    QString audio_pkg_md5;
    QString audio_pkg_name;
    QString audio_pkg_url;
    AsrConfig config;
    QString device_sn;
    qint64 need_vad = 0;
    QString product_code;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Asks for the upload URLs of one recording.
struct AsrPresignRequest : public Json::IJsonObject {
    QString device_sn;
    QString file_md5;
    QString file_name;
    QString name;
    bool is_multi_upload = false;
    int number = 0;
    QString product_code;
    // Whole minutes, rounded up.
    qint64 duration = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// One part's upload URL; part_number is a whole JSON number, else 0.
struct PresignUrl : public Json::IJsonObject {
    QString presign_url;
    int part_number = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// The upload URLs: presign_url for a single upload (or the stored file when is_file_exist), the
// part URLs in part order for a multipart one.
struct AsrPresignResponse : public BaseHttpResponse {
    QString asr_id;
    qint64 duration = 0;
    QString presign_url;
    bool is_file_exist = false;
    std::vector<PresignUrl> presign_url_list;
    QString upload_id;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Closes a multipart upload; operation is "asr".
struct CompleteUploadRequest : public Json::IJsonObject {
    QString asr_id;
    QString file_md5;
    QString file_url;
    QString operation;
    QString upload_id;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// The transcriptions to cancel: {"AsrIdList": [ids as strings]}.
struct CancelOrderRequest : public Json::IJsonObject {
    QStringList AsrIdList;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// One word of an utterance; times in milliseconds from the start of the recording.
struct AsrWord : public Json::IJsonObject {
    qint64 idx = 0;
    QString text;
    qint64 start_time = 0;
    qint64 end_time = 0;
    qint64 blank_duration = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// One utterance of a transcript; type "up" is the local speaker, "down" the far side.
struct AsrUtterance : public Json::IJsonObject {
    qint64 idx = 0;
    QString type;
    QString text;
    qint64 start_time = 0;
    qint64 end_time = 0;
    bool definite = false;
    std::vector<AsrWord> words;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Why a transcription failed.
struct AsrError : public Json::IJsonObject {
    bool can_retry = false;
    QString code;
    QString message;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Multipart uploads: part_size and the size from which files go in parts, both in MiB.
struct AsrGetUploadConfigResponse : public BaseHttpResponse {
    qint64 part_size = 0;
    qint64 size = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// A transcription's state and result. status: 2 transcribed, 1 transcribing, 3 preparing,
// 0 waiting, -1 failed or no reply, -2 and -3 further end states.
struct AsrGetAsrResultResponse : public BaseHttpResponse {
    QString audio_url;
    QString audio_language;
    qint64 status = -1;
    std::vector<AsrUtterance> utterances;
    AsrError error;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace AsrModels

// The five-character model code of a device name: the first known name that occurs in it
// (case-sensitive; the more specific names are tried first), "XXXXX" when none does.
QString ProductCodeFromName(const QString& name);
