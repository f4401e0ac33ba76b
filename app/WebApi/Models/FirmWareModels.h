#pragma once
// Request and reply of the firmware query.

#include "ConfigManager/IJsonObject.h"

#include <QString>

namespace FirmWareModels {

// The body of the query; "product_component" always goes out empty.
struct FirmWareVersionInfoRequest : public Json::IJsonObject {
    QString product_code;
    QString product_component;
    QString sn;
    QString version;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// The package description. size is 0 when the reply gives none.
struct FirmWareVersionInfo : public Json::IJsonObject {
    QString change_log;
    QString version;
    QString url;
    QString md5;
    qint64 size = 0;
    bool is_forced = false;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// The reply: success is res_code 1; needUpdate tells whether lastPackage is newer.
struct FirmWareVersionInfoRespone : public Json::IJsonObject {
    FirmWareVersionInfo lastPackage;
    QString message;
    bool needUpdate = false;
    int res_code = -1;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace FirmWareModels
