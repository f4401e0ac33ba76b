/*
 * Converts the application-version request to and from a JSON object. Both directions spell out
 * the same eight keys, so a key renamed in one must be renamed in the other or its value is lost
 * on a round trip.
 */
#include "ConfigManager/AppVersionRequest.h"

namespace AppInfoModels {

void AppVersionRequest::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("system_version"), system_version);
    Json::Read(object, QStringLiteral("system_type"), system_type);
    Json::Read(object, QStringLiteral("guid"), guid);
    Json::Read(object, QStringLiteral("software_version"), software_version);
    Json::Read(object, QStringLiteral("device_sn"), device_sn);
    Json::Read(object, QStringLiteral("product_code"), product_code);
    Json::Read(object, QStringLiteral("firmware_version"), firmware_version);
    Json::Read(object, QStringLiteral("uid"), uid);
}

// Inserts each field whatever its content, so an empty one is sent as an empty string rather than
// left out. Other keys already in the object stay.
void AppVersionRequest::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("system_version"), system_version);
    object.insert(QStringLiteral("system_type"), system_type);
    object.insert(QStringLiteral("guid"), guid);
    object.insert(QStringLiteral("software_version"), software_version);
    object.insert(QStringLiteral("device_sn"), device_sn);
    object.insert(QStringLiteral("product_code"), product_code);
    object.insert(QStringLiteral("firmware_version"), firmware_version);
    object.insert(QStringLiteral("uid"), uid);
}

} // namespace AppInfoModels
