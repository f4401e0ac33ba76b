/*
 * Carries one pairing record to and from JSON under three keys named like the fields.
 */
#include "ConfigManager/DongleConnectRecord.h"

namespace DongleModels {

void DongleConnectRecord::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("deviceName"), deviceName);
    Json::Read(object, QStringLiteral("macAddr"), macAddr);
    // The time is taken as text without parsing, so a malformed one is kept.
    Json::Read(object, QStringLiteral("conTime"), conTime);
}

void DongleConnectRecord::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("deviceName"), deviceName);
    object.insert(QStringLiteral("macAddr"), macAddr);
    object.insert(QStringLiteral("conTime"), conTime);
}

} // namespace DongleModels
