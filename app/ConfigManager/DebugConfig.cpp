/*
 * Loads two hand-edited keys; a key missing from the object leaves its field unchanged.
 */
#include "ConfigManager/DebugConfig.h"

void DebugConfig::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("IsDebug"), IsDebug);
    Json::Read(object, QStringLiteral("AppEnvironment"), AppEnvironment);
}

void DebugConfig::ToJson(QJsonObject&) const {}
