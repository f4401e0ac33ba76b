/*
 * Formats milliseconds as clock text and drops part seconds: 3725999 ms is 3725 s, which gives
 * 01:02:05.
 */
#include "Common/DurationText.h"

#include <algorithm>

namespace DurationText {

QString HoursMinutesSeconds(qint64 milliseconds)
{
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    const QChar zero('0');
    return QString("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg(seconds % 3600 / 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

} // namespace DurationText
