/*
 * Declares a plain record whose initializers give the numbers and the flag a defined value when
 * their keys are absent.
 */
#pragma once
// One device of a device-binding request.

#include "ConfigManager/IJsonObject.h"

#include <QString>
#include <QtGlobal>

namespace DeviceWebModels {

// The using lines keep the base's array overloads visible, which the two overrides would otherwise
// hide.
struct DeviceInfo : Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    qint64 active_time = 0;
    QString device_mac;
    QString device_sn;
    QString firmware_version;
    bool is_active = false;
    // UTC seconds since 1970.
    qint64 link_time = 0;
    QString product_code;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace DeviceWebModels
