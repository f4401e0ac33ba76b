#pragma once
// The recording in progress, kept in "AsrRecordingInfoConfig.json" from its start until its
// processing has finished; a file left at start-up marks an interrupted recording. Once its
// processing has begun the file also holds the entry being made ("Processing"), so that the next
// start finds the files an interrupted processing wrote and reuses their paths.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrRecordingInfo.h"
#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

struct AsrRecordingInfoConfig : public IConfig, public Json::IJsonObject {
    AsrModels::AsrRecordingInfo AsrRecordingInfo;
    // Empty (no Id) until the processing begins; written only when set.
    AsrModels::AsrAudioInfo Processing;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    // Reads the record only when the key holds an object.
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
