#pragma once
// What both usage-event trackers send to the event-log service: its address and the headers of
// a post (content type, "TolvarBG" naming the application, the time stamp, always the signed
// token, never a user's, and the user agent), computed now.

#include "WebApi/HttpTypes.h"

#include <QString>

namespace EventLogService {

// GetBaseUrl(1) + "/push_log_hdfs".
QString Url();
HttpHeaderMap Headers();

} // namespace EventLogService
