#pragma once
// The business platform's answer to a network-configuration request: the server a device is to
// connect to, its login and the CA certificate it is to trust.

#include "ConfigManager/IJsonObject.h"

#include <QString>

class NetworkConfigInfo : public Json::IJsonObject {
public:
    QString host;
    // Decimal text; a JSON number is read as that number.
    QString port;
    QString userName;
    QString password;
    QString certificate;

    // Keys that are present are read as texts; an absent key leaves its field as it was.
    void FromJson(const QJsonObject& object) override;
    // Nothing is written: the answer only travels from the platform.
    void ToJson(QJsonObject& object) const override;
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
};
