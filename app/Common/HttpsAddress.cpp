#include "Common/HttpsAddress.h"

#include <QUrl>

namespace HttpsAddress {

bool IsHttps(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    // The host as it goes out (its ACE form): empty for a host name Qt reads but cannot encode,
    // such as a malformed "xn--" label, which would go out as an address without a host.
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty() &&
           !parsed.host(QUrl::FullyEncoded).isEmpty();
}

} // namespace HttpsAddress
