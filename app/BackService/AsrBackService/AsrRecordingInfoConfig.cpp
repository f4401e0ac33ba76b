#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"

void AsrRecordingInfoConfig::FromJson(const QJsonObject& object)
{
    const auto value = object.constFind(QStringLiteral("AsrRecordingInfo"));
    if (value != object.constEnd() && value->isObject())
        AsrRecordingInfo.FromJson(value->toObject());
}

void AsrRecordingInfoConfig::ToJson(QJsonObject& object) const
{
    QJsonObject record;
    AsrRecordingInfo.ToJson(record);
    object.insert(QStringLiteral("AsrRecordingInfo"), record);
}
