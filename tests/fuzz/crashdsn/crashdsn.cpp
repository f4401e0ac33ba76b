// The crash-report service's DSN: any text parses without a crash; an accepted one rebuilds from
// its parts to the same DSN, and its store address, as Qt reads it, is https on the DSN's host
// with the path "<prefix>/api/<project id>/store/".
#include <HXCrashReport/CrashDsn.h>

#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto dsn = HXCrashReport::CrashDsn::Parse(text);
    if (!dsn)
        return 0;
    const std::string store = dsn->StoreUrl();
    const std::string suffix = "/api/" + dsn->ProjectId() + "/store/";
    const QUrl url(QString::fromStdString(store), QUrl::TolerantMode);
    const QUrl host(QStringLiteral("https://") + QString::fromStdString(dsn->Host()));
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() ||
        url.host() != host.host() || url.port() != host.port() || !url.userInfo().isEmpty() ||
        !url.path().endsWith(QString::fromStdString(suffix)) || url.hasQuery() || url.hasFragment())
        std::abort();
    const std::string prefix = store.substr(8 + dsn->Host().size(), store.size() - 8 - dsn->Host().size() - suffix.size());
    const auto again = HXCrashReport::CrashDsn::Parse("https://" + dsn->PublicKey() + "@" + dsn->Host() + prefix +
                                                      "/" + dsn->ProjectId());
    if (!again || again->StoreUrl() != store || again->PublicKey() != dsn->PublicKey())
        std::abort();
    return 0;
}
