#pragma once
// One recording's transcript as the service reported it, kept under "AsrResult/<Id>.json" with
// the service's own keys.

#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"
#include "WebApi/Models/AsrModels.h"

#include <QString>

#include <vector>

struct AsrResultConfig : public IConfig, public Json::IJsonObject {
    QString audio_url;
    QString audio_language;
    std::vector<AsrModels::AsrUtterance> utterances;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
