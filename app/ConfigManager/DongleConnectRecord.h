#pragma once
// One headset paired with the dongle: its name, its Bluetooth address ("AA:BB:CC:DD:EE:FF",
// the identity of a record) and the local time of its last connection as display text.

#include "ConfigManager/IJsonObject.h"

#include <QString>

namespace DongleModels {

struct DongleConnectRecord : Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    QString deviceName;
    QString macAddr;
    // "yyyy-MM-dd hh:mm:ss"
    QString conTime;

    // Takes each key only when present; a value that is not a string reads as empty.
    void FromJson(const QJsonObject& object) override;
    // Always writes all three keys.
    void ToJson(QJsonObject& object) const override;
};

} // namespace DongleModels
