/*
 * Builds the address and headers for a post to the event-log service. Nothing is cached, so each
 * call to Headers gives a new time stamp and token.
 */
#include "WebApi/EventLogService.h"

#include "Common/CUtility.h"
#include "WebApi/ServiceHosts.h"

namespace EventLogService {

QString Url()
{
    return GetBaseUrl(1) + QStringLiteral("/push_log_hdfs");
}

HttpHeaderMap Headers()
{
    HttpHeaderMap headers;
    headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    headers.insert(QStringLiteral("TolvarBG"), QStringLiteral("Helmix"));
    // Taken once and used for both headers: the token is signed over this very value, so a second
    // reading could make them disagree.
    const QString timestamp = CUtility::getTimestamp();
    headers.insert(QStringLiteral("timestamp"), timestamp);
    headers.insert(QStringLiteral("token"), CUtility::getSignToken(timestamp));
    headers.insert(QStringLiteral("user-agent"), CUtility::getUserAgent());
    return headers;
}

} // namespace EventLogService
