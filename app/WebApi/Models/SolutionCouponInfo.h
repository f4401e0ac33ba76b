#pragma once
// One coupon of the web store: its product, SKU, the variant's price and the coupon's value
// ("percentage" or a fixed amount; the sign of the value is ignored). Read only: the write form
// writes nothing.

#include "ConfigManager/IJsonObject.h"

#include <QString>

struct SolutionCouponInfo : public Json::IJsonObject {
    QString product_title;
    QString sku;
    QString variant_price;
    QString handle;
    QString value;
    QString value_type;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
