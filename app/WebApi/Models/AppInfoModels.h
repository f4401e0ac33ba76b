#pragma once
// Replies of the application version check and of the online warranty page.

#include "ConfigManager/IJsonObject.h"
#include "WebApi/Models/BaseHttpResponse.h"

#include <QString>

namespace AppInfoModels {

struct AppVersionResponse : public BaseHttpResponse {
    bool need_update = false;
    bool force_update = false;
    // The update feed.
    QString xml_url;
    QString change_log;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

struct WarrantyData : public Json::IJsonObject {
    QString warranty_url;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// "data" is read only when it is a JSON object.
struct WarrantyResponse : public BaseHttpResponse {
    WarrantyData data;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace AppInfoModels
