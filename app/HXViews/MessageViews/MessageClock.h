#pragma once
// The current time of the message centre in seconds since 1970 UTC: the relative times of the
// rows and the expiry of messages. Tests put a clock of their own in its place.

#include <QtGlobal>

#include <functional>

namespace MessageClock {

qint64 NowSeconds();
// A message with an end time (not 0) has expired once the current time is past it.
bool HasExpired(qint64 endTime);
// An empty function restores the system clock. Call it on the GUI thread.
void Set(std::function<qint64()> clock);

} // namespace MessageClock
