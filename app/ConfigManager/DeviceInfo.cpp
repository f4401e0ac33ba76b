/*
 * Maps one device record to and from seven JSON keys named like the fields. A missing key leaves
 * its field alone, so reading two objects into one record merges them.
 */
#include "ConfigManager/DeviceInfo.h"

namespace DeviceWebModels {

void DeviceInfo::FromJson(const QJsonObject& object)
{
    // The qint64 reader also takes numeric text, so 1700000000 and "1700000000" give the same
    // value.
    Json::Read(object, QStringLiteral("active_time"), active_time);
    Json::Read(object, QStringLiteral("device_mac"), device_mac);
    Json::Read(object, QStringLiteral("device_sn"), device_sn);
    Json::Read(object, QStringLiteral("firmware_version"), firmware_version);
    Json::Read(object, QStringLiteral("is_active"), is_active);
    Json::Read(object, QStringLiteral("link_time"), link_time);
    Json::Read(object, QStringLiteral("product_code"), product_code);
}

void DeviceInfo::ToJson(QJsonObject& object) const
{
    // insert replaces a value already under the key; other keys in the target stay.
    object.insert(QStringLiteral("active_time"), active_time);
    object.insert(QStringLiteral("device_mac"), device_mac);
    object.insert(QStringLiteral("device_sn"), device_sn);
    object.insert(QStringLiteral("firmware_version"), firmware_version);
    object.insert(QStringLiteral("is_active"), is_active);
    object.insert(QStringLiteral("link_time"), link_time);
    object.insert(QStringLiteral("product_code"), product_code);
}

} // namespace DeviceWebModels
