/*
 * Joins SKU lists, cart items and page paths onto the shop URLs of ServiceHosts. Price queries go
 * through the blocking typed GET and return a model; cart and page links go to the browser, but
 * only after ShopLink has compared the finished URL with its base.
 */
#include "WebApi/SolutionWebApi.h"

#include "WebApi/ServiceHosts.h"
#include "WebApi/WebTimeouts.h"

#include <QDebug>
#include <QDesktopServices>

namespace {

void Open(const QUrl& link, const QString& what)
{
    if (link.isEmpty()) {
        qDebug() << what << "not opened: not an https address of the shop";
        return;
    }
    QDesktopServices::openUrl(link);
}

} // namespace

SolutionDevResponse SolutionWebApi::GetVariants(QByteArray skus)
{
    return TypedGet<SolutionDevResponse>(GetVariantsUrl() + QString::fromUtf8(skus), Headers(),
                                         WebTimeouts::ShortRequestMs());
}

SolutionCouponResponse SolutionWebApi::GetCoupons(QByteArray skus)
{
    return TypedGet<SolutionCouponResponse>(GetCouponsUrl() + QString::fromUtf8(skus), Headers(),
                                            WebTimeouts::ShortRequestMs());
}

QString SolutionWebApi::GetCurrencySymbol() const
{
    return GetShopCurrencySymbol();
}

void SolutionWebApi::OpenCartUrl(QByteArray items)
{
    // Read once, so the link is checked against the same base it was built from, even if the
    // region changes meanwhile.
    const QString cart = GetCartUrl();
    Open(ShopLink(cart + QString::fromUtf8(items) +
                      QStringLiteral("&utm_source=app&utm_medium=pc&utm_campaign=solution"),
                  cart),
         QStringLiteral("cart link"));
}

void SolutionWebApi::OpenShopPage(QByteArray path)
{
    const QString page = GetShopPageUrl();
    Open(ShopLink(page + QString::fromUtf8(path), page), QStringLiteral("shop page"));
}

QUrl SolutionWebApi::ShopLink(const QString& url, const QString& shopUrl)
{
    const QUrl link(url, QUrl::TolerantMode);
    const QUrl shop(shopUrl, QUrl::TolerantMode);
    // Appended text can change the host: base host "a.b" plus path ".c/x" parses as host "a.b.c",
    // and "@c/x" turns "a.b" into user info. Both are refused. An absent port reads as -1 on both
    // sides and so matches.
    const bool onShop = link.isValid() && shop.isValid() && !shop.host().isEmpty() &&
                        link.scheme() == QLatin1String("https") && link.host() == shop.host() &&
                        link.port() == shop.port() && link.userInfo().isEmpty();
    return onShop ? link : QUrl();
}
