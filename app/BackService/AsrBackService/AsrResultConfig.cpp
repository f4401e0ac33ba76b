/*
 * Maps a transcript to JSON and back with the keys spelled like the fields; the utterances form an
 * array handled by the list helpers.
 */
#include "BackService/AsrBackService/AsrResultConfig.h"

void AsrResultConfig::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("audio_url"), audio_url);
    Json::Read(object, QStringLiteral("audio_language"), audio_language);
    Json::ReadList(object, QStringLiteral("utterances"), utterances);
}

void AsrResultConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("audio_url"), audio_url);
    object.insert(QStringLiteral("audio_language"), audio_language);
    object.insert(QStringLiteral("utterances"), Json::WriteList(utterances));
}
