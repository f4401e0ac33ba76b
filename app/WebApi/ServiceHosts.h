#pragma once
// Service hosts and base URLs by region and server environment. Every function reads the
// current settings on each call; nothing caches a host. The host names, URL bases and patterns
// are deployment settings; only the selection rules live here.

#include <QString>

// The user's region; derives the shop region ("usa", or "de", "uk", "au" for their regions).
void SetRegion(const QString& code);
// The business region of the network-configuration page.
void SetRegionToB(const QString& code);

// Kind 0 the app API host, kind 1 the event-log host, for the region and the environment of
// AppConfig::GetAppEnvironment; empty for any other kind. A host may carry a port.
QString GetHost(int kind);
// "https://" + GetHost(kind).
QString GetBaseUrl(int kind);
// The business platform's network-configuration endpoint; an empty region means the business
// region. Empty when the environment has none.
QString GetNetworkConfigApiUrl(const QString& region);
// The fixed 13-character text mixed into the network-configuration request signature.
QString GetNetworkConfigSignConstant();

QString GetShopServiceUrl();
QString GetShopDomain();
QString GetShopPageUrl();
QString GetCartUrl();
QString GetCouponsUrl();
QString GetVariantsUrl();
QString GetShopCurrencySymbol();

// The same rules for a given environment text ("CI", "BETA", "MP"; anything else has no hosts),
// and the stored settings.
namespace ServiceHosts {

QString Region();
QString ShopRegion();
QString BusinessRegion();

QString Host(int kind, const QString& environment);
QString NetworkConfigConsoleUrl(const QString& environment);
QString NetworkConfigApiUrl(const QString& region, const QString& environment);
QString ShopServiceUrl(const QString& environment);
QString ShopDomain(const QString& environment);
QString ShopPageUrl(const QString& environment);
QString CartUrl(const QString& environment);
QString CouponsUrl(const QString& environment);
QString VariantsUrl(const QString& environment);

} // namespace ServiceHosts
