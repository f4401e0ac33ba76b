/*
 * Maps the connected-device record to and from JSON: four plain texts about the last device and
 * user, and the list of known devices. Reading and writing must use the same keys, or stored
 * values are not found at the next load.
 */
#include "ConfigManager/ConnnectedDeviceInfoConfig.h"

void ConnnectedDeviceInfoConfig::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("lastDeviceSN"), lastDeviceSN);
    Json::Read(object, QStringLiteral("lastDeviceFirwareVersion"), lastDeviceFirwareVersion);
    Json::Read(object, QStringLiteral("lastProductCode"), lastProductCode);
    Json::Read(object, QStringLiteral("lastLoginUserId"), lastLoginUserId);
    Json::ReadList(object, QStringLiteral("ConnectDeviceInfos"), ConnectDeviceInfos);
}

void ConnnectedDeviceInfoConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("lastDeviceSN"), lastDeviceSN);
    object.insert(QStringLiteral("lastDeviceFirwareVersion"), lastDeviceFirwareVersion);
    object.insert(QStringLiteral("lastProductCode"), lastProductCode);
    object.insert(QStringLiteral("lastLoginUserId"), lastLoginUserId);
    // The list goes through Json::WriteList, the counterpart of the ReadList call in FromJson.
    object.insert(QStringLiteral("ConnectDeviceInfos"), Json::WriteList(ConnectDeviceInfos));
}
