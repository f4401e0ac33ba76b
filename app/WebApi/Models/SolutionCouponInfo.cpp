/*
 * Fills one coupon from its JSON object. Price and value stay text, so code that calculates with
 * them has to convert them first; nothing is written back.
 */
#include "WebApi/Models/SolutionCouponInfo.h"

void SolutionCouponInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("product_title"), product_title);
    Json::Read(object, QStringLiteral("sku"), sku);
    Json::Read(object, QStringLiteral("variant_price"), variant_price);
    Json::Read(object, QStringLiteral("handle"), handle);
    Json::Read(object, QStringLiteral("value"), value);
    Json::Read(object, QStringLiteral("value_type"), value_type);
}

void SolutionCouponInfo::ToJson(QJsonObject&) const {}
