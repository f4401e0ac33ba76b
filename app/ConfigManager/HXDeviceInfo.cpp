/*
 * Converts a device's five identity texts and keeps the JSON they came from for reuse. FromJson
 * decides whether the source equals what ToJson would build; ToJson compares again, because the
 * public fields can change at any time in between.
 */
#include "ConfigManager/HXDeviceInfo.h"

namespace {

// Reads one text field; true when the key holds a text.
bool ReadText(const QJsonObject& object, const QString& key, QString& field)
{
    const auto value = object.constFind(key);
    if (value == object.constEnd())
        return false;
    // A value of another type empties the field and still counts as not exact.
    field = value->toString();
    return value->isString();
}

} // namespace

void HXDeviceInfo::FromJson(const QJsonObject& object)
{
    bool exact = ReadText(object, QStringLiteral("Name"), Name);
    // The call stands left of && so that it runs even when exact is already false; swapped, one
    // missing key would leave the later fields unread.
    exact = ReadText(object, QStringLiteral("ProductCode"), ProductCode) && exact;
    exact = ReadText(object, QStringLiteral("SN"), SN) && exact;
    exact = ReadText(object, QStringLiteral("Mac"), Mac) && exact;
    exact = ReadText(object, QStringLiteral("FWVersion"), FWVersion) && exact;
    // Five texts found among five keys rule out extra ones; an object with a sixth key is not
    // kept, since ToJson would write that key back.
    m_readExact = exact && object.size() == 5;
    if (m_readExact) {
        m_readObject = object;
        m_readValues = {Name, ProductCode, SN, Mac, FWVersion};
    } else {
        m_readObject = QJsonObject();
        m_readValues = {};
    }
}

void HXDeviceInfo::ToJson(QJsonObject& object) const
{
    // Only an empty target may be replaced whole; assigning over a filled one would drop its keys.
    if (m_readExact && object.isEmpty() && m_readValues[0] == Name && m_readValues[1] == ProductCode &&
        m_readValues[2] == SN && m_readValues[3] == Mac && m_readValues[4] == FWVersion) {
        object = m_readObject;
        return;
    }
    object.insert(QStringLiteral("Name"), Name);
    object.insert(QStringLiteral("ProductCode"), ProductCode);
    object.insert(QStringLiteral("SN"), SN);
    object.insert(QStringLiteral("Mac"), Mac);
    object.insert(QStringLiteral("FWVersion"), FWVersion);
}

bool HXDeviceInfo::operator==(const HXDeviceInfo& other) const
{
    return Name == other.Name && ProductCode == other.ProductCode && SN == other.SN && Mac == other.Mac &&
           FWVersion == other.FWVersion;
}
