#pragma once
// The recording in progress, kept in "AsrRecordingInfoConfig.json" from its start until its
// processing has finished; a file left at start-up marks an interrupted recording.

#include "BackService/AsrBackService/AsrRecordingInfo.h"
#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

struct AsrRecordingInfoConfig : public IConfig, public Json::IJsonObject {
    AsrModels::AsrRecordingInfo AsrRecordingInfo;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    // Reads the record only when the key holds an object.
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
