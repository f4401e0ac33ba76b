/*
 * Converts the smart-mute request and reply to and from JSON; the reply adds two flags to the
 * result fields of its base.
 */
#include "WebApi/Models/SmartMuteModels.h"

void SmartMuteRequest::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("device_mac"), device_mac);
    Json::Read(object, QStringLiteral("product_code"), product_code);
}

void SmartMuteRequest::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("device_mac"), device_mac);
    object.insert(QStringLiteral("product_code"), product_code);
}

void SmartMuteResponse::FromJson(const QJsonObject& object)
{
    // This override replaces the base version, so without the explicit call message and res_code
    // would keep their old values.
    BaseHttpResponse::FromJson(object);
    Json::Read(object, QStringLiteral("is_close"), is_close);
    Json::Read(object, QStringLiteral("is_exist"), is_exist);
}

void SmartMuteResponse::ToJson(QJsonObject& object) const
{
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("is_close"), is_close);
    object.insert(QStringLiteral("is_exist"), is_exist);
}
