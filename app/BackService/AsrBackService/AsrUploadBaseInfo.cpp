/*
 * Converts the upload state of a recording to JSON and back, so that it can be stored and taken up
 * again. Both methods use the same keys, and a field handled in only one of them would not survive
 * the round trip.
 */
#include "BackService/AsrBackService/AsrUploadBaseInfo.h"

namespace AsrModels {

// Copies values without checking them against each other: PartCount, for example, is not compared
// with the length of UploadResults.
void AsrUploadBaseInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("AsrAudioInfoId"), AsrAudioInfoId);
    Json::Read(object, QStringLiteral("IsMultipartUpload"), IsMultipartUpload);
    Json::Read(object, QStringLiteral("MD5"), MD5);
    Json::Read(object, QStringLiteral("PartSize"), PartSize);
    Json::Read(object, QStringLiteral("MultipartMinSize"), MultipartMinSize);
    Json::Read(object, QStringLiteral("UploadID"), UploadID);
    Json::Read(object, QStringLiteral("PartCount"), PartCount);
    Json::Read(object, QStringLiteral("FileUrl"), FileUrl);
    // The entries are objects in an array, hence the list helper; their order matters because it
    // is the part order.
    Json::ReadList(object, QStringLiteral("UploadResults"), UploadResults);
    Json::Read(object, QStringLiteral("Status"), Status);
    Json::Read(object, QStringLiteral("Step0_MultipartStatus"), Step0_MultipartStatus);
    Json::Read(object, QStringLiteral("Step1_PresignStatus"), Step1_PresignStatus);
    Json::Read(object, QStringLiteral("Step2_UploadStatus"), Step2_UploadStatus);
    Json::Read(object, QStringLiteral("Step3_CompleteUpload"), Step3_CompleteUpload);
}

// Replaces these keys in the given object and leaves its other keys as they are.
void AsrUploadBaseInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("AsrAudioInfoId"), AsrAudioInfoId);
    object.insert(QStringLiteral("IsMultipartUpload"), IsMultipartUpload);
    object.insert(QStringLiteral("MD5"), MD5);
    object.insert(QStringLiteral("PartSize"), PartSize);
    object.insert(QStringLiteral("MultipartMinSize"), MultipartMinSize);
    object.insert(QStringLiteral("UploadID"), UploadID);
    object.insert(QStringLiteral("PartCount"), PartCount);
    object.insert(QStringLiteral("FileUrl"), FileUrl);
    object.insert(QStringLiteral("UploadResults"), Json::WriteList(UploadResults));
    // Stored as bare numbers, so the values listed in the header are part of the format:
    // renumbering them would change the meaning of states already saved.
    object.insert(QStringLiteral("Status"), Status);
    object.insert(QStringLiteral("Step0_MultipartStatus"), Step0_MultipartStatus);
    object.insert(QStringLiteral("Step1_PresignStatus"), Step1_PresignStatus);
    object.insert(QStringLiteral("Step2_UploadStatus"), Step2_UploadStatus);
    object.insert(QStringLiteral("Step3_CompleteUpload"), Step3_CompleteUpload);
}

} // namespace AsrModels
