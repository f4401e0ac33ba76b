/*
 * Compares dotted versions part by part as numbers, so 1.10 is newer than 1.9. Parts() splits the
 * text, PartValue() reads each part, and the first difference decides.
 */
#include "HXAppUpdate/VersionRule.h"

#include <QStringList>
#include <QVector>

#include <limits>

namespace AppUpdate {
namespace {

// A part with any non-digit, such as "5b1", or one too large for 64 bits counts as 0.
quint64 PartValue(const QString& part)
{
    quint64 value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        const quint64 digit = static_cast<quint64>(c.unicode() - '0');
        // Tested before multiplying, so value * 10 + digit cannot wrap around.
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

QVector<quint64> Parts(const QString& version)
{
    QVector<quint64> parts;
    for (const QString& part : version.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        parts.append(PartValue(part));
    return parts;
}

} // namespace

bool IsVersionNewer(const QString& current, const QString& candidate)
{
    const QVector<quint64> have = Parts(current);
    const QVector<quint64> offered = Parts(candidate);
    const int common = std::min(have.size(), offered.size());
    for (int i = 0; i < common; ++i) {
        if (offered[i] != have[i])
            return offered[i] > have[i];
    }
    for (int i = common; i < offered.size(); ++i) {
        if (offered[i] != 0)
            return true;
    }
    return false;
}

} // namespace AppUpdate
