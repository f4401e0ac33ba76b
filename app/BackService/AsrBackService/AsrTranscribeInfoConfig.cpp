/*
 * Maps the transcription states to one JSON array under a single key and back.
 */
#include "BackService/AsrBackService/AsrTranscribeInfoConfig.h"

void AsrTranscribeInfoConfig::FromJson(const QJsonObject& object)
{
    Json::ReadList(object, QStringLiteral("AsrTranscribeInfos"), AsrTranscribeInfos);
}

void AsrTranscribeInfoConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("AsrTranscribeInfos"), Json::WriteList(AsrTranscribeInfos));
}
