#pragma once
// Identity of a connected device, kept in the connected-device configuration and sent with
// binding, transcription, feedback and message requests.

#include "ConfigManager/IJsonObject.h"

#include <QJsonObject>
#include <QString>

#include <array>

struct HXDeviceInfo : Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    QString Name;
    QString ProductCode;
    QString SN;
    QString Mac;
    QString FWVersion;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;

    // Compares the five fields.
    bool operator==(const HXDeviceInfo& other) const;
    bool operator!=(const HXDeviceInfo& other) const { return !(*this == other); }

private:
    // The object the record was read from, kept when it holds exactly the five keys as texts:
    // while the fields still hold what was read, ToJson hands it back instead of building a new
    // one (a list of a thousand devices saves in a fraction of the time).
    QJsonObject m_readObject;
    std::array<QString, 5> m_readValues;
    bool m_readExact = false;
};
