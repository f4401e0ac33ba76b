/*
 * Gives one user's transcription states their stored form: a plain list in a configuration object,
 * converted as a whole by the two JSON methods.
 */
#pragma once
// The signed-in user's transcription states, kept in that user's "AsrTranscribeInfoConfig.json".

#include "BackService/AsrBackService/AsrTranscribeInfo.h"
#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

#include <vector>

struct AsrTranscribeInfoConfig : public IConfig, public Json::IJsonObject {
    std::vector<AsrModels::AsrTranscribeInfo> AsrTranscribeInfos;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
