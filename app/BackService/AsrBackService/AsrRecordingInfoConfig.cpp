/*
 * Stores the recording in progress and, once it exists, the entry being made from it as two nested
 * objects.
 */
#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"

void AsrRecordingInfoConfig::FromJson(const QJsonObject& object)
{
    const auto value = object.constFind(QStringLiteral("AsrRecordingInfo"));
    if (value != object.constEnd() && value->isObject())
        AsrRecordingInfo.FromJson(value->toObject());
    // Looked up apart from the record, so a file without this key still loads and leaves
    // Processing as it was.
    const auto processing = object.constFind(QStringLiteral("Processing"));
    if (processing != object.constEnd() && processing->isObject())
        Processing.FromJson(processing->toObject());
}

void AsrRecordingInfoConfig::ToJson(QJsonObject& object) const
{
    QJsonObject record;
    AsrRecordingInfo.ToJson(record);
    object.insert(QStringLiteral("AsrRecordingInfo"), record);
    if (!Processing.Id.isEmpty()) {
        QJsonObject processing;
        Processing.ToJson(processing);
        object.insert(QStringLiteral("Processing"), processing);
    }
}
