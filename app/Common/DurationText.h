#pragma once
// A duration as "hh:mm:ss": hours zero-padded to two digits (more digits from 100 hours on),
// minutes and seconds always two digits; negative durations read as zero.

#include <QString>

namespace DurationText {

QString HoursMinutesSeconds(qint64 milliseconds);

} // namespace DurationText
