/*
 * Converts the serial-number lookup's request and reply to and from JSON. The reply takes its
 * result code through a stricter local reader, so that text or a fraction can't pass for a code.
 */
#include "WebApi/Models/DeviceWebModels.h"

#include <cmath>

namespace DeviceWebModels {
namespace {

// A whole JSON number; anything else (text included) gives 0.
void ReadNumber(const QJsonObject& object, const QString& key, qint64& field)
{
    // A missing key returns early and leaves the field as the caller set it; only a present but
    // unusable value resets it to 0.
    const auto value = object.constFind(key);
    if (value == object.constEnd())
        return;
    const double number = value->toDouble();
    // The bound must hold before the cast, since converting a double beyond qint64 is undefined;
    // 9.0e18 lies just under 2^63. So 1005 is kept, while 1.5 and "1005" give 0.
    const bool whole = value->isDouble() && std::isfinite(number) && std::trunc(number) == number &&
                       std::fabs(number) < 9.0e18;
    field = whole ? static_cast<qint64>(number) : 0;
}

} // namespace

void SerialNumberCheckRequest::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("product_code"), product_code);
    Json::Read(object, QStringLiteral("device_sn"), device_sn);
}

void SerialNumberCheckRequest::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("product_code"), product_code);
    object.insert(QStringLiteral("device_sn"), device_sn);
}

void SerialNumberCheckRespone::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("is_existed"), is_existed);
    Json::Read(object, QStringLiteral("device_mac"), device_mac);
    Json::Read(object, QStringLiteral("message"), message);
    ReadNumber(object, QStringLiteral("res_code"), res_code);
}

void SerialNumberCheckRespone::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("is_existed"), is_existed);
    object.insert(QStringLiteral("device_mac"), device_mac);
    object.insert(QStringLiteral("message"), message);
    object.insert(QStringLiteral("res_code"), res_code);
}

} // namespace DeviceWebModels
