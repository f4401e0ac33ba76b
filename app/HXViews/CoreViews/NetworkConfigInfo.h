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

    // What makes the answer unfit for the device, empty when it can be written whole: a host that
    // is no host name or IP address, a port outside 1-65535, a user name or password longer than
    // 255 bytes, a certificate that is empty, longer than 32767 bytes or not Latin-1. Names the
    // field only, never its value.
    QString Fault() const;
    // The port of an answer without Fault.
    quint16 PortNumber() const { return static_cast<quint16>(port.toUInt()); }

    // Keys that are present are read as texts; an absent key leaves its field as it was.
    void FromJson(const QJsonObject& object) override;
    // Nothing is written: the answer only travels from the platform.
    void ToJson(QJsonObject& object) const override;
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
};
