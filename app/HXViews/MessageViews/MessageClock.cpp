#include "HXViews/MessageViews/MessageClock.h"

#include <QDateTime>

namespace {
std::function<qint64()>& Clock()
{
    static std::function<qint64()> clock;
    return clock;
}
} // namespace

namespace MessageClock {

qint64 NowSeconds()
{
    if (Clock())
        return Clock()();
    return QDateTime::currentSecsSinceEpoch();
}

bool HasExpired(qint64 endTime)
{
    return endTime != 0 && NowSeconds() > endTime;
}

void Set(std::function<qint64()> clock)
{
    Clock() = std::move(clock);
}

} // namespace MessageClock
