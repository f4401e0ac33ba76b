#pragma once
// Replies of the web store's price service: the variants and the coupons of a list of SKUs, each
// kept by SKU. Neither reads res_code or message: they stay 0 and empty after a status-200 reply
// (the store's success) and hold the client's outcome otherwise. Read only: the write forms write
// nothing.

#include "ConfigManager/IJsonObject.h"
#include "WebApi/Models/BaseHttpResponse.h"
#include "WebApi/Models/SolutionCouponInfo.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// One store variant. The store sends its ids as JSON numbers; they are kept as the decimal text
// the JSON writer prints for them.
struct SolutionDeviceInfo : public Json::IJsonObject {
    QString title;
    QString sku;
    QString price;
    QString handle;
    QString shopify_id;
    QString shopify_sale_status;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Each object of the reply is one variant, kept under its SKU (a later one replaces an earlier).
struct SolutionDevResponse : public BaseHttpResponse {
    QMap<QByteArray, SolutionDeviceInfo> devices;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Every member of the reply holds an array of coupons; each coupon is read on its own and kept
// under its own SKU (the last one listed wins).
struct SolutionCouponResponse : public BaseHttpResponse {
    QMap<QByteArray, SolutionCouponInfo> coupons;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
