#pragma once
// Body of the application-version request: this computer, this program and the last device.

#include "ConfigManager/IJsonObject.h"

#include <QString>

namespace AppInfoModels {

struct AppVersionRequest : Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    QString system_version;
    QString system_type;
    QString guid;
    QString software_version;
    QString device_sn;
    QString product_code;
    QString firmware_version;
    QString uid;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace AppInfoModels
