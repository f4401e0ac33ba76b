/*
 * Turns bytes into hex text without zero padding, each byte followed by a space: {0x0A, 0xFF}
 * gives "A FF ".
 */
#include <HXDevice/TransferSyncCore.h>

#include <cstdio>

std::string SyncCoreHexDump(const std::vector<uint8_t>& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    char digits[4];
    for (uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(byte));
        text += digits;
        text += ' ';
    }
    return text;
}
