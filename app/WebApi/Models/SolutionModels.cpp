/*
 * Reads the store's price replies into maps keyed by the UTF-8 bytes of the SKU. Variants arrive
 * one object per call and add up in the map, while a single coupon reply fills its map in one
 * call.
 */
#include "WebApi/Models/SolutionModels.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A number replaced by its text as the JSON writer prints it ("40123456789012", not a double).
void NumberAsText(QJsonObject& object, const QString& key)
{
    const auto value = object.constFind(key);
    if (value == object.constEnd() || !value->isDouble())
        return;
    // A JSON document holds an array or object at its top level, so the number is wrapped in an
    // array and the brackets cut off: "[40123456789012]" becomes "40123456789012".
    QByteArray text = QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact);
    text = text.mid(1, text.size() - 2);
    object.insert(key, QString::fromLatin1(text));
}

} // namespace

void SolutionDeviceInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("title"), title);
    Json::Read(object, QStringLiteral("sku"), sku);
    Json::Read(object, QStringLiteral("price"), price);
    Json::Read(object, QStringLiteral("handle"), handle);
    Json::Read(object, QStringLiteral("shopify_id"), shopify_id);
    Json::Read(object, QStringLiteral("shopify_sale_status"), shopify_sale_status);
}

void SolutionDeviceInfo::ToJson(QJsonObject&) const {}

void SolutionDevResponse::FromJson(const QJsonObject& object)
{
    // The ids are rewritten in a copy, as the input is const; this must precede the read, whose
    // target fields are text.
    QJsonObject variant = object;
    NumberAsText(variant, QStringLiteral("shopify_id"));
    NumberAsText(variant, QStringLiteral("shopify_sale_status"));
    SolutionDeviceInfo info;
    info.FromJson(variant);
    devices.insert(info.sku.toUtf8(), info);
}

void SolutionDevResponse::ToJson(QJsonObject&) const {}

void SolutionCouponResponse::FromJson(const QJsonObject& object)
{
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        // A member that is not an array yields an empty one and is skipped.
        for (const QJsonValue& element : member.value().toArray()) {
            SolutionCouponInfo coupon;
            coupon.FromJson(element.toObject());
            coupons.insert(coupon.sku.toUtf8(), coupon);
        }
    }
}

void SolutionCouponResponse::ToJson(QJsonObject&) const {}
