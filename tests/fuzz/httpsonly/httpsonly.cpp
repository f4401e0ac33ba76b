// The checks on addresses from outside input. The first byte picks the check, the rest is the
// address: 0 HttpsAddress::IsHttps, 1 the web store's links (SolutionWebApi::ShopLink on the
// store's page), 2 the kit's links (SafeLinkOpener, http and https only). An accepted address,
// as Qt reads it where it is opened, keeps the scheme and the host that were checked.
#include "Controls/SafeLinkOpener.h"
#include "Common/HttpsAddress.h"
#include "WebApi/SolutionWebApi.h"

#include "FuzzQt.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Https(const QString& address)
{
    if (HttpsAddress::IsHttps(address) && !hxfuzz::OpensAsHttps(address))
        std::abort();
}

void Shop(const QString& address)
{
    const QString page = QStringLiteral("https://shop.example.com/pages/solutions");
    const QUrl link = SolutionWebApi::ShopLink(address, page);
    if (link.isEmpty())
        return;
    // The desktop gets the link's encoded form.
    const QUrl opened = QUrl::fromEncoded(link.toEncoded(), QUrl::TolerantMode);
    if (link.scheme() != QLatin1String("https") || link.host() != QLatin1String("shop.example.com") ||
        link.port() != -1 || !link.userInfo().isEmpty() || opened.scheme() != QLatin1String("https") ||
        opened.host() != QLatin1String("shop.example.com") || opened.port() != -1 || !opened.userInfo().isEmpty())
        std::abort();
}

void Label(const QString& address)
{
    QUrl handed;
    bool called = false;
    SafeLinkOpener::SetUrlOpener([&](const QUrl& url) {
        handed = url;
        called = true;
        return true;
    });
    const bool opened = SafeLinkOpener::Open(address);
    SafeLinkOpener::SetUrlOpener({});
    if (opened != called)
        std::abort();
    if (!called)
        return;
    // Labels may link anywhere; only the scheme is held, also as the desktop gets it (encoded).
    const QUrl again = QUrl::fromEncoded(handed.toEncoded(), QUrl::TolerantMode);
    for (const QUrl& url : {handed, again}) {
        if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    const QString address = hxfuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: Https(address); break;
    case 1: Shop(address); break;
    default: Label(address); break;
    }
    return 0;
}
