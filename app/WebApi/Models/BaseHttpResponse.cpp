/*
 * Maps the two shared result fields to and from JSON; replies such as SmartMuteResponse call these
 * before handling their own keys.
 */
#include "WebApi/Models/BaseHttpResponse.h"

#include "ConfigManager/IJsonObject.h"

void BaseHttpResponse::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("message"), message);
    Json::Read(object, QStringLiteral("res_code"), res_code);
}

void BaseHttpResponse::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("message"), message);
    object.insert(QStringLiteral("res_code"), res_code);
}
