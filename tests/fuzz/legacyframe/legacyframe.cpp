// The legacy update protocol's reply parser in both forms and the reply finder. Input: one byte
// (output capacity and the reply kind looked for), then the reply bytes.
#include "legacy/LegacyFrame.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int capacity = data[0] & 0x3F;
    const uint8_t kind = data[0];
    const std::vector<uint8_t> frame(data + 1, data + size);
    const uint8_t* bytes = frame.empty() ? nullptr : frame.data();
    const int count = static_cast<int>(frame.size());
    // Callers always pass a buffer (capacity 0 included).
    std::vector<uint8_t> body(static_cast<size_t>(capacity) + 1);
    HXOTA::LegacyFrame::ReplyError error;
    if (count > 0) {
        if (HXOTA::LegacyFrame::parseReply(bytes, count, body.data(), capacity, &error) > capacity)
            std::abort();
        if (HXOTA::LegacyFrame::parseReplyAt(bytes, count, body.data(), capacity, nullptr) > capacity)
            std::abort();
    }
    const int at = HXOTA::LegacyFrame::findReply(bytes, count, kind);
    if (at >= count)
        std::abort();
    if (at >= 0) {
        HXOTA::LegacyFrame::parseReply(bytes + at, count - at, body.data(), capacity, &error);
        HXOTA::LegacyFrame::parseReplyAt(bytes + at, count - at, body.data(), capacity, &error);
    }
    HXOTA::LegacyFrame::versionField(std::string(frame.begin(), frame.end()));
    return 0;
}
