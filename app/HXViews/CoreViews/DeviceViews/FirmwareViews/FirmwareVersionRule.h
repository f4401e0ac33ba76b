#pragma once
// How firmware pages read versions and sizes: dotted versions compared over their first three
// parts as decimal numbers, and byte counts as short texts.

#include <QString>

namespace FirmwareVersionRule {

// True when a is higher than b. Both must split at "." into at least three parts (else false);
// the first three parts compare as decimal integers (a part that is no number counts as 0),
// major, then minor, then patch.
bool IsVersionAbove(const QString& a, const QString& b);
// True when the version splits into at least three parts, so that it takes part in comparisons.
bool IsComparable(const QString& version);
// n with one decimal and its unit: "1023.0Byte", "1.0KB", "1.0MB", "1.0GB".
QString FormatByteSize(qint64 n);

} // namespace FirmwareVersionRule
