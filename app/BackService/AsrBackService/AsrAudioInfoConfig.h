/*
 * Gives the recordings list its stored form. ConfigManager loads it for the transcription job,
 * which looks up a recording's present WAV path there by Id.
 */
#pragma once
// The recordings list, newest first, kept in "AsrAudioInfoConfig.json".

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

#include <vector>

struct AsrAudioInfoConfig : public IConfig, public Json::IJsonObject {
    std::vector<AsrModels::AsrAudioInfo> AsrAudioInfos;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
