/*
 * Decides what the feedback form may send, using plain values in and out. Nothing here touches a
 * widget, and the only state kept is constant tables built on first use. ResolveIdentity picks a
 * serial number and firmware from the sources the caller has gathered, and FromConnected is its
 * last resort for a selected code. A result may still have an empty serial number, so the caller
 * has to check for that.
 */
#include "UI/Help/FeedbackRules.h"

#include <QRegularExpression>

namespace FeedbackRules {

bool IsEmailAccepted(const QString& email)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,14}$"));
    return pattern.match(email).hasMatch();
}

TrimmedComment TrimComment(const QString& text, int cursor, int maxChars)
{
    TrimmedComment result{text, cursor, false};
    const int over = text.size() - maxChars;
    if (over <= 0)
        return result;
    const int position = qBound(0, cursor, text.size());
    // The characters that end at the cursor go; with too few before it, those after it too.
    const int start = qMax(0, position - over);
    const int removed = qMin(over, text.size() - start);
    result.text = text;
    result.text.remove(start, removed);
    if (result.text.size() > maxChars)
        result.text.truncate(maxChars);
    result.cursor = start;
    result.changed = true;
    return result;
}

QStringList WhatsAppRegions()
{
    return {"DZ", "AO", "BH", "BJ", "BW", "BF", "BI", "CV", "KH", "CM", "CF", "TD", "KM", "CG",
            "CD", "CI", "DJ", "EG", "GQ", "ER", "SZ", "ET", "GA", "GM", "GH", "GN", "IR", "IQ",
            "JO", "KE", "KW", "LB", "LS", "LY", "MG", "MW", "ML", "MR", "MU", "MA", "MZ", "NA",
            "NE", "NG", "OM", "PK", "PS", "QA", "RE", "RW", "ST", "SA", "SN", "SC", "SL", "SO",
            "ZA", "SS", "SD", "SY", "TZ", "TG", "TN", "UG", "AE", "EH", "YE", "ZM", "ZW"};
}

bool IsWhatsAppRegion(const QString& regionCode)
{
    return WhatsAppRegions().contains(regionCode, Qt::CaseSensitive);
}

QString SubmittedCode(const QString& selectedCode)
{
    return selectedCode.isEmpty() ? QStringLiteral("A0000") : selectedCode;
}

namespace {

DeviceIdentity FromConnected(const QString& code, const std::vector<DevicePageIdentity>& connected,
                             DeviceIdentity identity = DeviceIdentity())
{
    // Every matching record is taken in turn: the last one wins.
    for (const DevicePageIdentity& record : connected) {
        if (record.productCode == code)
            identity = DeviceIdentity{record.sn, record.firmware};
    }
    // Without a match the identity passed in comes back unchanged, so a caller can hand over a
    // partial result.
    return identity;
}

} // namespace

DeviceIdentity ResolveIdentity(const QString& selectedCode, const IdentitySources& sources)
{
    if (selectedCode.isEmpty())
        return DeviceIdentity{QStringLiteral("888888"), QStringLiteral("888")};
    static const QStringList cameraFrameCodes{"A5110", "A5114", "A5116", "A5230",
                                              "A5232", "A5238", "A5240", "A5244"};
    // These models never look at the control-centre pages: the current camera's serial number
    // decides, and the connected records count only when it is empty.
    if (cameraFrameCodes.contains(selectedCode)) {
        if (!sources.currentSn.isEmpty())
            return DeviceIdentity{sources.currentSn, sources.currentFirmware};
        return FromConnected(selectedCode, sources.connected);
    }
    DeviceIdentity identity;
    for (const DevicePageIdentity& page : sources.pages) {
        if (page.productCode == selectedCode) {
            identity = DeviceIdentity{page.sn, page.firmware};
            break;
        }
    }
    // Only the serial number is tested. A page with firmware "1.2" but no serial number is
    // replaced whole by a matching record, and keeps its "1.2" when no record matches.
    if (identity.sn.isEmpty())
        identity = FromConnected(selectedCode, sources.connected, identity);
    return identity;
}

bool NeedsPublishedSerial(int deviceType)
{
    return deviceType == 1 || deviceType == 2 || deviceType == 3 || deviceType == 4 || deviceType == 6;
}

} // namespace FeedbackRules
