#pragma once
// The web store: variants and coupons of a list of SKUs from its price service (blocking, 5000
// ms), the currency symbol of the shop region, and the cart link and store pages in the default
// browser. Not a singleton: its owner makes and frees it. Its base URL is never used and it never
// carries a user token; every URL comes from the shop hosts of the region and environment.

#include "WebApi/Models/SolutionModels.h"
#include "WebApi/WebBase.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class SolutionWebApi : public WebBase {
public:
    SolutionWebApi() = default;

    // GET GetVariantsUrl() + the SKU list as given (comma-joined).
    SolutionDevResponse GetVariants(QByteArray skus);
    // GET GetCouponsUrl() + the SKU list as given.
    SolutionCouponResponse GetCoupons(QByteArray skus);
    // "$", "￡", "€", "A$" for the shop region; empty before a region is set.
    QString GetCurrencySymbol() const;
    // Opens GetCartUrl() + items + the campaign parameters in the default browser.
    void OpenCartUrl(QByteArray items);
    // Opens GetShopPageUrl() + path in the default browser.
    void OpenShopPage(QByteArray path);

    // The URL parsed tolerantly when it is https on the host and port of the shop URL it was
    // built from (no user info); an empty URL otherwise. Only such a URL is opened.
    static QUrl ShopLink(const QString& url, const QString& shopUrl);
};
