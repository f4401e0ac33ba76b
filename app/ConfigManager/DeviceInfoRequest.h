#pragma once
// Body of the device-binding request: this computer's terminal id and the devices to bind.

#include "ConfigManager/DeviceInfo.h"
#include "ConfigManager/IJsonObject.h"

#include <QString>

#include <vector>

namespace DeviceWebModels {

struct DeviceInfoRequest : Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    // JSON key "device".
    std::vector<DeviceInfo> devices;
    QString terminal_id;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace DeviceWebModels
