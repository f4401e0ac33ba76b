#pragma once
// The last connected device, the last signed-in user and every device ever connected
// ("ConnectedDeviceInfoConfig.json").

#include "ConfigManager/HXDeviceInfo.h"
#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

#include <QString>

#include <vector>

struct ConnnectedDeviceInfoConfig : IConfig, Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    QString lastDeviceSN;
    QString lastDeviceFirwareVersion;
    QString lastProductCode;
    QString lastLoginUserId;
    // In order of first connection.
    std::vector<HXDeviceInfo> ConnectDeviceInfos;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
