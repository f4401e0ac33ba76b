#pragma once
// The result fields every reply of the app API carries: res_code 1 is success, 1005 an expired
// sign-in, 0 nothing read, negative the negated client code of a call without status 200.

#include "ConfigManager/IJsonObject.h"

#include <QString>

struct BaseHttpResponse : public Json::IJsonObject {
    QString message;
    qint64 res_code = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
