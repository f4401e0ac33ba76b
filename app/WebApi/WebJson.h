#pragma once
// How every web model reads a reply: text, flag, int64 and number keys, and lists, through the
// core's Json::Read and Json::ReadList (a key only when present; another JSON type gives the
// empty value; int64 through a variant, number a whole JSON number); nested objects here.

#include "ConfigManager/IJsonObject.h"

#include <QJsonObject>
#include <QString>

namespace WebJson {

// Read only when the value is a JSON object; otherwise the nested model keeps its state.
template <typename Model>
void ReadObject(const QJsonObject& object, const QString& key, Model& nested)
{
    const auto value = object.constFind(key);
    if (value != object.constEnd() && value->isObject())
        static_cast<Json::IJsonObject&>(nested).FromJson(value->toObject());
}

// The write side of a nested model.
inline QJsonObject ObjectOf(const Json::IJsonObject& nested)
{
    QJsonObject object;
    nested.ToJson(object);
    return object;
}

} // namespace WebJson
