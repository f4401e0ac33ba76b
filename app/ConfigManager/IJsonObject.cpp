/*
 * Builds the array forms on the virtual object forms, so a record type need only implement those
 * two.
 */
#include "ConfigManager/IJsonObject.h"

namespace Json {

void IJsonObject::FromJson(const QJsonArray& array)
{
    for (const QJsonValue& element : array)
        FromJson(element.toObject());
}

void IJsonObject::ToJson(QJsonArray& array) const
{
    QJsonObject object;
    ToJson(object);
    array.append(object);
}

} // namespace Json
