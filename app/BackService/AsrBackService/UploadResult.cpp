/*
 * Maps an upload target's two fields to and from a JSON object, with the same keys in both
 * directions.
 */
#include "BackService/AsrBackService/UploadResult.h"

namespace AsrModels {

void UploadResult::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("Url"), Url);
    Json::Read(object, QStringLiteral("Result"), Result);
}

void UploadResult::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("Url"), Url);
    object.insert(QStringLiteral("Result"), Result);
}

} // namespace AsrModels
