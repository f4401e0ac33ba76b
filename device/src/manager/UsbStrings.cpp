/*
 * Text helpers for interface paths and port names: case conversion, reading a hexadecimal id
 * behind a tag, and taking a name out of parentheses. They work on their arguments alone; the two
 * that search report a miss as 0 or as an empty string.
 */
#include <HXDevice/UsbInfo.h>

#include <cctype>

std::string ToUpperString(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string ToLowerString(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

uint16_t ParseIdAfterTag(const std::string& path, const std::string& tag)
{
    size_t at = path.find(tag);
    if (tag.empty() || at == std::string::npos)
        return 0;
    // The extra 1 skips the separator: in "vid_12ab" the digits start at 0 + 3 + 1 = 4 and give
    // 0x12ab.
    size_t start = at + tag.size() + 1;
    if (start >= path.size())
        return 0;
    // Four hex digits at most, so the value fits uint16_t.
    std::string digits = path.substr(start, 4);
    unsigned value = 0;
    size_t used = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                       ? c - '0'
                                                       : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
        ++used;
    }
    return used == 0 ? 0 : static_cast<uint16_t>(value);
}

std::string ExtractPortName(const std::string& friendlyName)
{
    // Both searches run from the end: "Port (A) (COM3)" gives "COM3".
    size_t open = friendlyName.rfind('(');
    size_t close = friendlyName.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close <= open)
        return std::string();
    return friendlyName.substr(open + 1, close - open - 1);
}
