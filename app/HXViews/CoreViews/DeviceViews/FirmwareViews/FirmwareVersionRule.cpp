/*
 * Compares dotted versions by their first three numeric parts and writes byte counts as short
 * texts, keeping no state.
 */
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"

#include <QStringList>

namespace FirmwareVersionRule {

bool IsComparable(const QString& version)
{
    // split keeps empty parts, so "1..2" counts as three.
    return version.split(QLatin1Char('.')).size() >= 3;
}

bool IsVersionAbove(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    if (left.size() < 3 || right.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        // toLongLong gives 0 for text that is no number.
        const qlonglong l = left.at(i).toLongLong();
        const qlonglong r = right.at(i).toLongLong();
        if (l != r)
            return l > r;
    }
    return false;
}

QString FormatByteSize(qint64 n)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    // The unit is chosen before rounding: 1536 gives "1.5KB" and 1048575 gives "1024.0KB".
    if (n < kKiB)
        return QString::number(double(n), 'f', 1) + QStringLiteral("Byte");
    if (n < kMiB)
        return QString::number(double(n) / kKiB, 'f', 1) + QStringLiteral("KB");
    if (n < kGiB)
        return QString::number(double(n) / kMiB, 'f', 1) + QStringLiteral("MB");
    return QString::number(double(n) / kGiB, 'f', 1) + QStringLiteral("GB");
}

} // namespace FirmwareVersionRule
