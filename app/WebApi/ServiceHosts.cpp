/*
 * Turns region and environment into hosts and URLs in two steps: the stored region picks a family
 * of setting keys, then the environment picks the key whose value is read. The setters store three
 * region strings under one mutex, and the functions in the ServiceHosts namespace do the choosing
 * for an environment passed in. The global functions of the same purpose pass them the current
 * environment of AppConfig. An environment without a key mostly yields an empty string, but the
 * cart, coupon and variant URLs keep their fixed text even then.
 */
#include "WebApi/ServiceHosts.h"

#include "Common/DeploymentSettings.h"
#include "ConfigManager/AppConfig.h"

#include <QStringList>

#include <mutex>

namespace {

// Guards the three strings below. The getters return copies, so a caller never holds a reference
// that a setter on another thread could change.
std::mutex g_mutex;
QString g_region;
QString g_shopRegion;
QString g_businessRegion;

QString Setting(const char* key)
{
    return DeploymentSettings::Value(QString::fromLatin1(key));
}

// The setting of the environment among the CI, BETA and MP keys; empty for another environment.
QString ByEnvironment(const QString& environment, const char* ci, const char* beta, const char* mp)
{
    if (environment == QLatin1String("CI"))
        return Setting(ci);
    if (environment == QLatin1String("BETA"))
        return Setting(beta);
    if (environment == QLatin1String("MP"))
        return Setting(mp);
    return QString();
}

// Replaces each "%1" in the pattern; a pattern without one comes back unchanged. The pattern is
// taken by value because replace edits it in place.
QString WithRegion(QString pattern, const QString& region)
{
    return pattern.replace(QLatin1String("%1"), region);
}

// Case does not matter here: "cn" and "CN" both count.
bool IsChina(const QString& region)
{
    return region.toUpper() == QLatin1String("CN");
}

} // namespace

// Codes are matched exactly, in upper case: "FR" gives shop "de", "GB" gives "uk", and a code
// outside the lists, such as "US" or "CN", keeps "usa".
void SetRegion(const QString& code)
{
    QString shop = QStringLiteral("usa");
    static const QStringList kEuro = {"DE", "FR", "AT", "NL", "ES"};
    if (kEuro.contains(code))
        shop = QStringLiteral("de");
    else if (code == QLatin1String("GB"))
        shop = QStringLiteral("uk");
    else if (code == QLatin1String("AU"))
        shop = QStringLiteral("au");
    // Both values change under one lock, since the shop region must belong to the stored code; the
    // matching above needs no lock.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_region = code;
    g_shopRegion = shop;
}

void SetRegionToB(const QString& code)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_businessRegion = code;
}

QString GetHost(int kind)
{
    return ServiceHosts::Host(kind, AppConfig::GetAppEnvironment());
}

QString GetBaseUrl(int kind)
{
    return QStringLiteral("https://") + GetHost(kind);
}

QString GetNetworkConfigApiUrl(const QString& region)
{
    return ServiceHosts::NetworkConfigApiUrl(region, AppConfig::GetAppEnvironment());
}

QString GetNetworkConfigSignConstant()
{
    return Setting("WebBusiness/SignConstant");
}

QString GetShopServiceUrl()
{
    return ServiceHosts::ShopServiceUrl(AppConfig::GetAppEnvironment());
}

QString GetShopDomain()
{
    return ServiceHosts::ShopDomain(AppConfig::GetAppEnvironment());
}

QString GetShopPageUrl()
{
    return ServiceHosts::ShopPageUrl(AppConfig::GetAppEnvironment());
}

QString GetCartUrl()
{
    return ServiceHosts::CartUrl(AppConfig::GetAppEnvironment());
}

QString GetCouponsUrl()
{
    return ServiceHosts::CouponsUrl(AppConfig::GetAppEnvironment());
}

QString GetVariantsUrl()
{
    return ServiceHosts::VariantsUrl(AppConfig::GetAppEnvironment());
}

// Follows the shop region, not the user's own code: "FR" has shop "de" and so the euro sign.
// Before SetRegion runs the shop region is empty and no branch matches.
QString GetShopCurrencySymbol()
{
    const QString shop = ServiceHosts::ShopRegion();
    if (shop == QLatin1String("usa"))
        return QStringLiteral("$");
    if (shop == QLatin1String("uk"))
        return QStringLiteral("\uFFE1");
    if (shop == QLatin1String("de"))
        return QStringLiteral("\u20AC");
    if (shop == QLatin1String("au"))
        return QStringLiteral("A$");
    return QString();
}

namespace ServiceHosts {

QString Region()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_region;
}

QString ShopRegion()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_shopRegion;
}

QString BusinessRegion()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_businessRegion;
}

QString Host(int kind, const QString& environment)
{
    const bool china = IsChina(Region());
    if (kind == 0) {
        // In China BETA shares the CI key for the app API; elsewhere it has its own.
        if (china)
            return ByEnvironment(environment, "WebHosts/AppApiChinaCi", "WebHosts/AppApiChinaCi",
                                 "WebHosts/AppApiChinaMp");
        return ByEnvironment(environment, "WebHosts/AppApiCi", "WebHosts/AppApiBeta",
                             "WebHosts/AppApiMp");
    }
    // For the event log BETA reads the CI key in both region families.
    if (kind == 1) {
        if (china)
            return ByEnvironment(environment, "WebHosts/EventLogChinaCi",
                                 "WebHosts/EventLogChinaCi", "WebHosts/EventLogChinaMp");
        return ByEnvironment(environment, "WebHosts/EventLogCi", "WebHosts/EventLogCi",
                             "WebHosts/EventLogMp");
    }
    return QString();
}

// Uses the business region set by SetRegionToB, which is independent of the user's region that
// Host reads.
QString NetworkConfigConsoleUrl(const QString& environment)
{
    if (IsChina(BusinessRegion()))
        return ByEnvironment(environment, "WebBusiness/ConsoleChinaCi",
                             "WebBusiness/ConsoleChinaBeta", "WebBusiness/ConsoleChinaMp");
    return ByEnvironment(environment, "WebBusiness/ConsoleCi", "WebBusiness/ConsoleBeta",
                         "WebBusiness/ConsoleMp");
}

QString NetworkConfigApiUrl(const QString& region, const QString& environment)
{
    // The stored business region is upper-cased before the comparison, while a region passed in is
    // compared as given, so callers pass "CN" in capitals to reach the China keys.
    const QString chosen = region.isEmpty() ? BusinessRegion().toUpper() : region;
    const QString base =
        chosen == QLatin1String("CN")
            ? ByEnvironment(environment, "WebBusiness/ApiChinaCi", "WebBusiness/ApiChinaBeta",
                            "WebBusiness/ApiChinaMp")
            : ByEnvironment(environment, "WebBusiness/ApiCi", "WebBusiness/ApiBeta",
                            "WebBusiness/ApiMp");
    // Without this check the caller would get a bare path instead of the empty text that means
    // there is no endpoint.
    if (base.isEmpty())
        return base;
    return base + QStringLiteral("/app/api/v1/public/device/net_configuration");
}

// Only CI and MP have a shop service; BETA gets an empty string like an unknown environment.
QString ShopServiceUrl(const QString& environment)
{
    if (environment == QLatin1String("CI"))
        return Setting("WebShop/ServiceCi");
    if (environment == QLatin1String("MP"))
        return Setting("WebShop/ServiceMp");
    return QString();
}

QString ShopDomain(const QString& environment)
{
    const QString shop = ShopRegion();
    if (environment == QLatin1String("CI"))
        return WithRegion(Setting("WebShop/StoreDomainCi"), shop);
    if (environment == QLatin1String("MP")) {
        // In MP the Australian shop has a domain pattern of its own, while the other shops share
        // one.
        if (shop == QLatin1String("au"))
            return WithRegion(Setting("WebShop/StoreDomainMpAu"), shop);
        return WithRegion(Setting("WebShop/StoreDomainMp"), shop);
    }
    return QString();
}

QString ShopPageUrl(const QString& environment)
{
    const QString shop = ShopRegion();
    // Page hosts write the American shop as "us", whereas ShopDomain fills its pattern with "usa";
    // the other shop names are the same in both.
    const QString page = shop == QLatin1String("usa") ? QStringLiteral("us") : shop;
    if (environment == QLatin1String("CI"))
        return QStringLiteral("https://") + WithRegion(Setting("WebShop/StoreDomainCi"), page);
    if (environment == QLatin1String("MP"))
        return QStringLiteral("https://") + WithRegion(Setting("WebShop/PageHostMp"), page);
    return QString();
}

// Ends in "variants=" so that the caller can append the items. The result is never empty: without
// a shop domain it has no host, and SolutionWebApi::ShopLink then refuses it.
QString CartUrl(const QString& environment)
{
    return QStringLiteral("https://") + ShopDomain(environment) +
           QStringLiteral("/pages/redirect-to-cart?variants=");
}

QString CouponsUrl(const QString& environment)
{
    // The SKU list is appended by the caller straight after "skus[]=", so that parameter has to
    // stay last.
    return ShopServiceUrl(environment) + QStringLiteral("/api/coupons/by_skus?shopify_domain=") +
           ShopDomain(environment) + QStringLiteral("&skus[]=");
}

QString VariantsUrl(const QString& environment)
{
    return ShopServiceUrl(environment) + QStringLiteral("/api/variants?shopify_domain=") +
           ShopDomain(environment) + QStringLiteral("&skus[]=");
}

} // namespace ServiceHosts
