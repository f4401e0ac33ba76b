/*
 * Maps the version-check and warranty replies to and from JSON. The two response types first let
 * BaseHttpResponse handle its part of the same object and then handle their own keys beside it,
 * while the warranty address sits one level deeper in "data". Reader and writer of a type have to
 * use the same key texts, or a written object will not read back.
 */
#include "WebApi/Models/AppInfoModels.h"

#include "WebApi/WebJson.h"

namespace AppInfoModels {

void AppVersionResponse::FromJson(const QJsonObject& object)
{
    BaseHttpResponse::FromJson(object);
    Json::Read(object, QStringLiteral("need_update"), need_update);
    Json::Read(object, QStringLiteral("force_update"), force_update);
    Json::Read(object, QStringLiteral("xml_url"), xml_url);
    Json::Read(object, QStringLiteral("change_log"), change_log);
}

void AppVersionResponse::ToJson(QJsonObject& object) const
{
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("need_update"), need_update);
    object.insert(QStringLiteral("force_update"), force_update);
    object.insert(QStringLiteral("xml_url"), xml_url);
    object.insert(QStringLiteral("change_log"), change_log);
}

void WarrantyData::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("warranty_url"), warranty_url);
}

void WarrantyData::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("warranty_url"), warranty_url);
}

void WarrantyResponse::FromJson(const QJsonObject& object)
{
    BaseHttpResponse::FromJson(object);
    // Without a "data" object the member stays as it was, so a fresh response keeps an empty
    // warranty_url.
    WebJson::ReadObject(object, QStringLiteral("data"), data);
}

void WarrantyResponse::ToJson(QJsonObject& object) const
{
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("data"), WebJson::ObjectOf(data));
}

} // namespace AppInfoModels
