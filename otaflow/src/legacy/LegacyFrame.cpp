/*
 * Builds and checks the frames of the legacy protocol: a control frame that describes the file,
 * numbered data frames, and replies. Multi-byte fields are little-endian, and a frame's last byte
 * is the sum of the bytes before it, cut to eight bits. The builders therefore write the checksum
 * last, while the parsers test head, length and checksum in that order before they copy a body. No
 * state is kept between calls.
 */
#include "legacy/LegacyFrame.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace HXOTA {
namespace LegacyFrame {

namespace {
void putLe16(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}
void putLe32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}
bool headOk(const uint8_t* bytes)
{
    // The devices' replies begin 09 FF; a first byte 0x99 is taken as well.
    return bytes[0] == 0x99 || bytes[1] == 0xFF;
}
// Drops the two head bytes and the checksum, so a 12-byte frame yields 9 bytes, starting at byte
// 2. A smaller capacity cuts the body; a null buffer gives 0.
int copyBody(const uint8_t* bytes, int length, uint8_t* body, int capacity)
{
    int n = length - 3;
    if (n > capacity)
        n = capacity;
    if (n <= 0 || !body)
        return 0;
    std::memcpy(body, bytes + 2, static_cast<size_t>(n));
    return n;
}
// The field is read as signed: 0x8000 and above turn negative and fail the callers' length tests.
int frameLength(const uint8_t* bytes)
{
    return static_cast<int16_t>(bytes[7] | (bytes[8] << 8));
}
} // namespace

uint8_t checksum(const uint8_t* bytes, size_t count)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

void buildDataInto(std::vector<uint8_t>& frame, uint32_t index, const uint8_t* payload, uint32_t count)
{
    const uint32_t total = count + kDataOverhead;
    frame.resize(total);
    uint8_t* f = frame.data();
    f[0] = 0x08;
    f[1] = 0xEE;
    f[2] = 0x00;
    f[3] = 0x00;
    f[4] = 0x00;
    f[5] = 0x07;
    f[6] = 0x03;
    putLe16(f + 7, total);
    putLe32(f + 9, index);
    // An empty payload may come with a null pointer, which memcpy must not be given.
    if (count)
        std::memcpy(f + kDataHeaderSize, payload, count);
    f[total - 1] = checksum(f, total - 1);
}

std::vector<uint8_t> buildData(uint32_t index, const uint8_t* payload, uint32_t count)
{
    std::vector<uint8_t> frame;
    buildDataInto(frame, index, payload, count);
    return frame;
}

std::vector<uint8_t> buildControl(uint32_t payloadSize, uint32_t fileSize, uint32_t frameCount,
                                  uint16_t version)
{
    std::vector<uint8_t> f(kControlFrameSize, 0);
    const uint8_t head[] = {0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x01, 0x1A, 0x00, 0x00, 0x05};
    std::memcpy(f.data(), head, sizeof head);
    putLe16(&f[11], payloadSize & 0xFFFF);
    putLe32(&f[13], fileSize);
    putLe32(&f[17], frameCount);
    putLe16(&f[21], version);
    putLe16(&f[23], 2000);
    f[25] = checksum(f.data(), 25);
    return f;
}

// Takes the second dotted field as a number: "1.23.4" gives 23. A missing, empty, non-decimal or
// out-of-range field gives 0, the same as a real zero.
uint16_t versionField(const std::string& version)
{
    size_t dot = version.find('.');
    if (dot == std::string::npos)
        return 0;
    size_t end = version.find('.', dot + 1);
    std::string field = version.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
    if (field.empty())
        return 0;
    char* stop = nullptr;
    errno = 0;
    long value = std::strtol(field.c_str(), &stop, 10);
    if (errno != 0 || *stop != '\0' || value < 0 || value > 0xFFFF)
        return 0;
    return static_cast<uint16_t>(value);
}

// Expects exactly one frame, so the length field must equal count. A return of 0 can also mean
// that no body was copied; error tells the cases apart.
int parseReply(const uint8_t* bytes, int count, uint8_t* body, int capacity, ReplyError* error)
{
    ReplyError dummy;
    ReplyError& err = error ? *error : dummy;
    err = ReplyError::None;
    if (count < 2 || !headOk(bytes)) {
        err = ReplyError::Head;
        return 0;
    }
    if (count < kMinReplySize || frameLength(bytes) != count) {
        err = ReplyError::Length;
        return 0;
    }
    if (bytes[count - 1] != checksum(bytes, static_cast<size_t>(count - 1))) {
        err = ReplyError::Checksum;
        return 0;
    }
    return copyBody(bytes, count, body, capacity);
}

// Unlike parseReply(), allows bytes after the frame: with a length field of 20 in a 64-byte read,
// byte 19 is the checksum and the last 44 bytes are ignored.
int parseReplyAt(const uint8_t* bytes, int count, uint8_t* body, int capacity, ReplyError* error)
{
    ReplyError dummy;
    ReplyError& err = error ? *error : dummy;
    err = ReplyError::None;
    if (count < 2 || !headOk(bytes)) {
        err = ReplyError::Head;
        return 0;
    }
    if (count < 9) {
        err = ReplyError::Length;
        return 0;
    }
    int length = frameLength(bytes);
    if (length < kMinReplySize || length > count) {
        err = ReplyError::Length;
        return 0;
    }
    if (bytes[length - 1] != checksum(bytes, static_cast<size_t>(length - 1))) {
        err = ReplyError::Checksum;
        return 0;
    }
    return copyBody(bytes, length, body, capacity);
}

// Returns the offset of the first 09 FF head whose byte 6 equals kind, or -1. A head too near the
// end to show that byte is passed over, and length and checksum are not tested.
int findReply(const uint8_t* bytes, int count, uint8_t kind)
{
    for (int i = 0; i + 1 < count; ++i) {
        if (bytes[i] == 0x09 && bytes[i + 1] == 0xFF && i + 6 < count && bytes[i + 6] == kind)
            return i;
    }
    return -1;
}

} // namespace LegacyFrame
} // namespace HXOTA
