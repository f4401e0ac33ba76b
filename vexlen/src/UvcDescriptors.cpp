/*
 * Converts GUIDs between text and descriptor byte order, and walks raw USB descriptors to collect
 * extension units. The walk remembers the latest interface descriptor, because a unit does not
 * name the interface it belongs to. findExtensionUnit() runs that walk and picks a unit by GUID,
 * comparing stored bytes, so a GUID from parse() can be compared directly.
 */
#include <Vexlen/UvcDescriptors.h>

#include <cctype>
#include <cstdio>

namespace vexlen {

namespace {

constexpr uint8_t kDescriptorInterface = 0x04;
constexpr uint8_t kDescriptorCsInterface = 0x24;
constexpr uint8_t kClassVideo = 0x0E;
constexpr uint8_t kSubclassVideoControl = 0x01;
constexpr uint8_t kVcExtensionUnit = 0x06;
// bLength, bDescriptorType, bDescriptorSubtype, bUnitID, guidExtensionCode[16], bNumControls
constexpr size_t kExtensionUnitMinLength = 21;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::optional<UvcGuid> UvcGuid::parse(const std::string& text)
{
    std::string s = text;
    // Only a complete pair of braces is removed; a lone one makes the length 37 and fails the
    // check below.
    if (s.size() >= 2 && s.front() == '{' && s.back() == '}')
        s = s.substr(1, s.size() - 2);
    // 8-4-4-4-12
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
        return std::nullopt;
    std::array<uint8_t, 16> textOrder{};
    size_t out = 0;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '-') {
            ++i;
            continue;
        }
        int high = hexValue(s[i]);
        // The bounds test covers a last digit without a partner, which then fails as malformed.
        int low = i + 1 < s.size() ? hexValue(s[i + 1]) : -1;
        if (high < 0 || low < 0 || out >= textOrder.size())
            return std::nullopt;
        textOrder[out++] = static_cast<uint8_t>(high << 4 | low);
        i += 2;
    }
    // Extra dashes can pass the loop: two of them at the very start leave 30 digits, so out stops
    // at 15.
    if (out != textOrder.size())
        return std::nullopt;
    UvcGuid guid;
    // Data1 (4 bytes), Data2, Data3 (2 bytes each) are stored little-endian.
    static const int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    // Text 08805FF6-13FF-F485 becomes F6 5F 80 08, FF 13, 85 F4; the remaining eight bytes keep
    // their order.
    for (int i = 0; i < 16; ++i)
        guid.bytes[i] = textOrder[kOrder[i]];
    return guid;
}

std::string UvcGuid::toString() const
{
    // Same table as in parse(): it only swaps positions pairwise, so applying it again restores
    // text order.
    static const int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::string text = "{";
    char hex[3];
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        std::snprintf(hex, sizeof hex, "%02X", bytes[kOrder[i]]);
        text += hex;
    }
    return text + "}";
}

std::vector<ExtensionUnitInfo> UvcDescriptors::extensionUnits(const uint8_t* data, size_t size)
{
    std::vector<ExtensionUnitInfo> units;
    bool inVideoControl = false;
    int interfaceNumber = -1;
    size_t pos = 0;
    // Two bytes must remain for the length and type to be readable; null data yields an empty
    // list.
    while (data && pos + 2 <= size) {
        const size_t length = data[pos];
        const uint8_t type = data[pos + 1];
        // A length of 0 would never advance pos, and a descriptor running past the end would be
        // read out of bounds.
        if (length < 2 || pos + length > size)
            break;
        const uint8_t* d = data + pos;
        // Every interface descriptor resets the state, so class-specific descriptors after a
        // non-control interface are skipped.
        if (type == kDescriptorInterface && length >= 9) {
            interfaceNumber = d[2];
            inVideoControl = d[5] == kClassVideo && d[6] == kSubclassVideoControl;
        } else if (type == kDescriptorCsInterface && inVideoControl && length >= kExtensionUnitMinLength
                   && d[2] == kVcExtensionUnit) {
            ExtensionUnitInfo unit;
            unit.unitId = d[3];
            unit.interfaceNumber = interfaceNumber;
            for (int i = 0; i < 16; ++i)
                unit.guid.bytes[i] = d[4 + i];
            // Offset 20 is the last byte the minimum length of 21 guarantees.
            unit.numControls = d[20];
            units.push_back(unit);
        }
        pos += length;
    }
    return units;
}

std::optional<uint8_t> UvcDescriptors::findExtensionUnit(const std::vector<uint8_t>& bytes,
                                                         const UvcGuid& guid, int interfaceNumber)
{
    // The first hit in descriptor order wins. A negative interfaceNumber turns the interface
    // filter off.
    for (const ExtensionUnitInfo& unit : extensionUnits(bytes)) {
        if (unit.guid != guid)
            continue;
        if (interfaceNumber >= 0 && unit.interfaceNumber != interfaceNumber)
            continue;
        return unit.unitId;
    }
    return std::nullopt;
}

} // namespace vexlen
