/*
 * Maps the recordings list to one JSON array under a single key and back.
 */
#include "BackService/AsrBackService/AsrAudioInfoConfig.h"

void AsrAudioInfoConfig::FromJson(const QJsonObject& object)
{
    Json::ReadList(object, QStringLiteral("AsrAudioInfos"), AsrAudioInfos);
}

void AsrAudioInfoConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("AsrAudioInfos"), Json::WriteList(AsrAudioInfos));
}
