/*
 * Converts the request body, with one nested object per device under the singular key "device".
 */
#include "ConfigManager/DeviceInfoRequest.h"

namespace DeviceWebModels {

void DeviceInfoRequest::FromJson(const QJsonObject& object)
{
    // Appends to devices, so reading twice into one request keeps both lists.
    Json::ReadList(object, QStringLiteral("device"), devices);
    Json::Read(object, QStringLiteral("terminal_id"), terminal_id);
}

void DeviceInfoRequest::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("device"), Json::WriteList(devices));
    object.insert(QStringLiteral("terminal_id"), terminal_id);
}

} // namespace DeviceWebModels
