#pragma once
// One recording as it was started: its id, name, kind, raw channel files, start time and the
// headset that recorded it.

#include "BackService/AsrBackService/AsrRecordingMode.h"
#include "ConfigManager/IJsonObject.h"

#include <QString>

namespace AsrModels {

struct AsrRecordingInfo : public Json::IJsonObject {
    // 36 upper-case characters, 8-4-4-4-12; never changes.
    QString Id;
    // The display name, also the base of the playable WAV's name.
    QString Name;
    // An AsrRecordingMode.
    int RecordingMode = Meeting;
    QString UpPath;
    // Empty for a voice memo.
    QString DownPath;
    // UTC, "yyyy-MM-ddThh:mm:ssZ".
    QString CreateTime;
    QString DeviceProduct;
    // "0A:1B:2C:3D:4E:5F"; the key's spelling is the stored one.
    QString DeviceMacAdress;
    QString DeviceSNCode;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace AsrModels
