#pragma once
// The resumable upload state of one recording: how the file goes up (whole or in parts), its
// checksum, the upload targets and which steps of the job are done.

#include "BackService/AsrBackService/UploadResult.h"
#include "ConfigManager/IJsonObject.h"

#include <QString>

#include <vector>

namespace AsrModels {

struct AsrUploadBaseInfo : public Json::IJsonObject {
    // The Id of the recording being uploaded.
    QString AsrAudioInfoId;
    bool IsMultipartUpload = false;
    // Whole file: its lower-case hexadecimal MD5; in parts: the multipart checksum
    // (hexadecimal digest, "-", part count).
    QString MD5;
    // Bytes (the service gives MiB).
    qint64 PartSize = 0;
    // Smallest file size in bytes that goes up in parts.
    qint64 MultipartMinSize = 0;
    QString UploadID;
    int PartCount = 0;
    // The first upload address up to its first "?".
    QString FileUrl;
    // One entry per part, in part order.
    std::vector<UploadResult> UploadResults;
    // 0 new, 1 running or interrupted, 2 transcribed, -1 failed.
    int Status = 0;
    int Step0_MultipartStatus = 0;
    int Step1_PresignStatus = 0;
    // 0 nothing uploaded, 1 some parts, 2 complete.
    int Step2_UploadStatus = 0;
    int Step3_CompleteUpload = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace AsrModels
