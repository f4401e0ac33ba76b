#pragma once
// The smart-mute switch-off of a dongle headset: the request names the headset by its Bluetooth
// MAC address and product code; the reply tells whether the service lists it and whether its
// smart mute is already off.

#include "WebApi/Models/BaseHttpRequest.h"
#include "WebApi/Models/BaseHttpResponse.h"

#include <QString>

struct SmartMuteRequest : public BaseHttpRequest {
    QString device_mac;
    QString product_code;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

struct SmartMuteResponse : public BaseHttpResponse {
    bool is_close = false;
    bool is_exist = false;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
