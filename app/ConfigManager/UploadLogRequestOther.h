#pragma once
// The "ext" part of a log upload: the user's e-mail and the operating-system version.

#include "ConfigManager/IJsonObject.h"

#include <QString>

namespace DeviceWebModels {

struct UploadLogRequestOther : Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    QString email;
    QString os_version;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace DeviceWebModels
