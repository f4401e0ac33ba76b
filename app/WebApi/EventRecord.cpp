/*
 * Turns one usage event into the JSON object that is posted, with the sender's details outside and
 * the event nested in an array.
 */
#include "WebApi/EventRecord.h"

#include <QJsonArray>

QJsonObject EventRecord::ToJson() const
{
    // QJsonObject keeps its keys sorted, so the order written here does not affect the output.
    const QJsonObject event{
        {QStringLiteral("device_id"), deviceId},
        {QStringLiteral("mac"), mac},
        {QStringLiteral("module"), module},
        {QStringLiteral("name"), name},
        {QStringLiteral("product_code"), productCode},
        {QStringLiteral("sn"), sn},
        {QStringLiteral("time"), time},
        {QStringLiteral("type"), type},
        {QStringLiteral("value_string"), valueString},
    };
    // The phone keys are sent as empty strings rather than left out, so the record has the same
    // keys for every event.
    return QJsonObject{
        {QStringLiteral("country"), country},
        {QStringLiteral("events"), QJsonArray{event}},
        {QStringLiteral("phone_brand"), QString()},
        {QStringLiteral("phone_model"), QString()},
        {QStringLiteral("phone_name"), QString()},
        {QStringLiteral("sys_type"), sysType},
        {QStringLiteral("sys_version"), sysVersion},
        {QStringLiteral("user_agent"), userAgent},
        {QStringLiteral("user_id"), userId},
        {QStringLiteral("uuid"), uuid},
    };
}
