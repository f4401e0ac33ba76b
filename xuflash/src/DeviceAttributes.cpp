/*
 * Decodes the raw records held in the struct into numbers and texts, reading at fixed byte offsets
 * on each call. Nothing is cached, and a record that has not been filled is still all zeros, so
 * its readers return 0 or an empty text. The two name lookups work on plain codes and need no
 * record.
 */
#include "DeviceAttributes.h"

#include "ByteOrder.h"

#include <cstring>

namespace xuflash {

namespace {
std::string boundedText(const uint8_t* p, size_t capacity)
{
    const auto* text = reinterpret_cast<const char*>(p);
    // A text that fills its field has no terminating zero; the capacity stops the scan before it
    // runs into the next field.
    return std::string(text, strnlen(text, capacity));
}
} // namespace

uint32_t DeviceAttributes::chipId() const { return readLe32(&hardware[0]); }
uint32_t DeviceAttributes::flashBytes() const { return readLe32(&hardware[12]); }

std::string DeviceAttributes::softwareText(size_t offset) const
{
    // The offset is not checked here: 32 bytes from it must lie within the 111-byte record, so 79
    // is the last usable one.
    return boundedText(&software[offset], 32);
}

unsigned DeviceAttributes::vendorId() const { return readLe16(&usb[0]); }
unsigned DeviceAttributes::productId() const { return readLe16(&usb[2]); }
unsigned DeviceAttributes::releaseNumber() const { return readLe16(&usb[6]); }
std::string DeviceAttributes::serialNumber() const { return boundedText(&usb[8], 128); }
std::string DeviceAttributes::productText() const { return boundedText(&usb[136], 64); }
uint32_t DeviceAttributes::statusFlags() const { return readLe32(&status[0]); }

const char* DeviceAttributes::speedName(unsigned code)
{
    static const char* const kNames[] = {"unknown-speed", "low-speed",      "full-speed",
                                         "high-speed",    "wireless-speed", "super-speed"};
    // The table size bounds the code: 5 gives "super-speed", 6 gives "unknown".
    return code < sizeof kNames / sizeof kNames[0] ? kNames[code] : "unknown";
}

const char* DeviceAttributes::errorName(unsigned code)
{
    static const char* const kNames[] = {
        "ERROR_STATUS_OK",         "ERROR_STATUS_TARGET",  "ERROR_STATUS_FILE",
        "ERROR_STATUS_WRITE",      "ERROR_STATUS_ERASE",   "STATUS_CHECK_ERASED",
        "ERROR_STATUS_PROG",       "ERROR_STATUS_VERIFY",  "ERROR_STATUS_ADDRESS",
        "ERROR_STATUS_NOTDONE",    "ERROR_STATUS_FIRMWARE", "ERROR_STATUS_VENDOR",
        "ERROR_STATUS_USBR",       "ERROR_STATUS_POR",     "ERROR_STATUS_UNKNOWN",
        "ERROR_STATUS_STALLEDPKT", "ERROR_STATUS_STATE",   "ERROR_STATUS_MEMORY",
        "ERROR_STATUS_FOPEN",      "ERROR_STATUS_CHECK_DATA", "ERROR_STATUS_SIZE"};
    // Valid codes run from 0 to 20.
    return code < sizeof kNames / sizeof kNames[0] ? kNames[code] : "unknown";
}

} // namespace xuflash
