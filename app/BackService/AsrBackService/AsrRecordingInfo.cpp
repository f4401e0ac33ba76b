/*
 * Turns the start record of a recording into JSON and back, one key for each field. AsrAudioInfo
 * calls both methods first and then handles its own keys on the same object.
 */
#include "BackService/AsrBackService/AsrRecordingInfo.h"

namespace AsrModels {

void AsrRecordingInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("Id"), Id);
    Json::Read(object, QStringLiteral("Name"), Name);
    // A plain int, not checked against the enum; the transcription takes 0 as two channels and
    // other values as one.
    Json::Read(object, QStringLiteral("RecordingMode"), RecordingMode);
    Json::Read(object, QStringLiteral("UpPath"), UpPath);
    Json::Read(object, QStringLiteral("DownPath"), DownPath);
    Json::Read(object, QStringLiteral("CreateTime"), CreateTime);
    Json::Read(object, QStringLiteral("DeviceProduct"), DeviceProduct);
    Json::Read(object, QStringLiteral("DeviceMacAdress"), DeviceMacAdress);
    Json::Read(object, QStringLiteral("DeviceSNCode"), DeviceSNCode);
}

// Adds keys without clearing the object, which lets a derived record share it.
void AsrRecordingInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("Id"), Id);
    object.insert(QStringLiteral("Name"), Name);
    object.insert(QStringLiteral("RecordingMode"), RecordingMode);
    object.insert(QStringLiteral("UpPath"), UpPath);
    object.insert(QStringLiteral("DownPath"), DownPath);
    object.insert(QStringLiteral("CreateTime"), CreateTime);
    object.insert(QStringLiteral("DeviceProduct"), DeviceProduct);
    object.insert(QStringLiteral("DeviceMacAdress"), DeviceMacAdress);
    object.insert(QStringLiteral("DeviceSNCode"), DeviceSNCode);
}

} // namespace AsrModels
