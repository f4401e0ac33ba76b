/*
 * Converts the firmware query's request, package description and reply to and from JSON. The reply
 * nests the package as an object of its own, handing that part to the package's own methods
 * through the WebJson helpers. Keys are spelled out separately in the read and write forms, so a
 * renamed or added field needs both changed.
 */
#include "WebApi/Models/FirmWareModels.h"

#include "WebApi/WebJson.h"

namespace FirmWareModels {

void FirmWareVersionInfoRequest::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("product_code"), product_code);
    Json::Read(object, QStringLiteral("product_component"), product_component);
    Json::Read(object, QStringLiteral("sn"), sn);
    Json::Read(object, QStringLiteral("version"), version);
}

void FirmWareVersionInfoRequest::ToJson(QJsonObject& object) const
{
    // Every key is inserted unconditionally, so an empty field still goes out as a key with an
    // empty string.
    object.insert(QStringLiteral("product_code"), product_code);
    object.insert(QStringLiteral("product_component"), product_component);
    object.insert(QStringLiteral("sn"), sn);
    object.insert(QStringLiteral("version"), version);
}

void FirmWareVersionInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("change_log"), change_log);
    Json::Read(object, QStringLiteral("version"), version);
    Json::Read(object, QStringLiteral("url"), url);
    Json::Read(object, QStringLiteral("md5"), md5);
    Json::Read(object, QStringLiteral("size"), size);
    Json::Read(object, QStringLiteral("is_forced"), is_forced);
}

void FirmWareVersionInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("change_log"), change_log);
    object.insert(QStringLiteral("version"), version);
    object.insert(QStringLiteral("url"), url);
    object.insert(QStringLiteral("md5"), md5);
    object.insert(QStringLiteral("size"), size);
    object.insert(QStringLiteral("is_forced"), is_forced);
}

void FirmWareVersionInfoRespone::FromJson(const QJsonObject& object)
{
    // "lastPackage" and "needUpdate" are camel case, unlike the other keys; JSON keys are
    // case-sensitive, so they must stay as they are.
    WebJson::ReadObject(object, QStringLiteral("lastPackage"), lastPackage);
    Json::Read(object, QStringLiteral("message"), message);
    Json::Read(object, QStringLiteral("needUpdate"), needUpdate);
    // The field starts at -1, so a reply object that was never filled can't be taken for success,
    // which is 1.
    Json::Read(object, QStringLiteral("res_code"), res_code);
}

void FirmWareVersionInfoRespone::ToJson(QJsonObject& object) const
{
    // The package is written even when needUpdate is false; a reader has to check the flag and not
    // the presence of the key.
    object.insert(QStringLiteral("lastPackage"), WebJson::ObjectOf(lastPackage));
    object.insert(QStringLiteral("message"), message);
    object.insert(QStringLiteral("needUpdate"), needUpdate);
    object.insert(QStringLiteral("res_code"), res_code);
}

} // namespace FirmWareModels
