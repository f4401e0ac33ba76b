#pragma once
// One upload target of a recording: a presigned address and whether its part has gone up.

#include "ConfigManager/IJsonObject.h"

#include <QString>

namespace AsrModels {

struct UploadResult : public Json::IJsonObject {
    QString Url;
    bool Result = false;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace AsrModels
