/*
 * Derives a headset's service UUID and product code from its Bluetooth name, and converts UUID
 * text to bytes. The two name tables are separate, so a new model needs an entry in both. Matching
 * is case-sensitive, and an unknown name gives an empty result, which callers must expect.
 */
#include <HXDevice/DongleNameTables.h>

#include <cctype>

const char* const kSppUuid6150B = "0CF12D31-FAC3-4553-BD80-D6832E7B615D";

namespace {

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Gives -1 for anything but a hexadecimal digit, which is how UuidStringToBytes detects bad text.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string SppUuidTextByName(const std::string& name)
{
    if (name.empty())
        return {};
    if (Contains(name, "Parleo E22") || Contains(name, "Parleo E55"))
        return "0CF12D31-FAC3-4553-BD80-D6832E7B6152";
    if (Contains(name, "Parleo E33") || Contains(name, "Parleo E77"))
        return "0CF12D31-FAC3-4553-BD80-D6832E7B6150";
    if (Contains(name, "Parleo R14"))
        return "0CF12D31-FAC3-4553-BD80-D6832E7B5110";
    if (Contains(name, "Helmix E33 Mono"))
        return "0CF12D31-FAC3-4553-BD80-D6832E7B6154";
    // Compared as a whole, because this name is also the beginning of the next one; a substring
    // test here would catch both models.
    if (name == "Tolvar Parleo")
        return "0cf12d31-fac3-4553-bd80-d6832e7b5102";
    if (name == "Tolvar Parleo R10")
        return "0CF12D31-FAC3-4553-BD80-D6832E7B5104";
    return {};
}

} // namespace

std::vector<uint8_t> GetSppUuidByName(const std::string& name)
{
    const std::string text = SppUuidTextByName(name);
    if (text.empty())
        return {};
    return UuidStringToBytes(text);
}

std::string GetProductCodeByName(const std::string& name)
{
    if (Contains(name, "Helmix E33 Mono"))
        return "A6154";
    if (Contains(name, "Parleo E22") || Contains(name, "Parleo E55"))
        return "A6152";
    if (Contains(name, "Parleo E33") || Contains(name, "Parleo E77"))
        return "A6150";
    if (Contains(name, "Parleo R14"))
        return "A5110";
    if (Contains(name, "Tolvar Parleo R10"))
        return "A5104";
    if (name == "Tolvar Parleo")
        return "A5102";
    return {};
}

std::vector<uint8_t> UuidStringToBytes(const std::string& text)
{
    std::string digits;
    digits.reserve(32);
    for (char c : text) {
        if (c != '-')
            digits.push_back(c);
    }
    // Hyphens are skipped wherever they stand, so the usual 36-character form leaves 32 digits.
    // Any other count gives an empty result.
    if (digits.size() != 32)
        return {};
    std::vector<uint8_t> bytes;
    bytes.reserve(16);
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0)
            return {};
        // Bytes keep the order of the text, and both letter cases work: "0C" and "0c" each give 0
        // * 16 + 12 = 12.
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}
