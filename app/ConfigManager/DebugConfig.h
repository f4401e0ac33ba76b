#pragma once
// Build channel and debug switch ("DebugConfig.json"), edited by hand; the program reads it and
// never writes it (its writer writes no keys).

#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

#include <QString>

struct DebugConfig : IConfig, Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    bool IsDebug = false;
    // Server environment: "CI", "BETA" or "MP".
    QString AppEnvironment;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
