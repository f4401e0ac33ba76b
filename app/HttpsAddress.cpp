/*
 * Accepts an address only if it parses strictly, names https and has a host.
 */
#include "HttpsAddress.h"

#include <QUrl>

namespace HttpsAddress {

bool IsHttps(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty();
}

} // namespace HttpsAddress
