// The serial update's reply parser. Input: chunks as the serial line delivers them, each one
// length byte and that many bytes. Every reply handed out fits its record and carries the right
// checksum, and the same bytes in one read give the same replies.
#include "UI/FirmwareUpgrade/SerialOta/OtaReplyParser.h"

#include "FuzzInput.h"
#include "FuzzQt.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    hxfuzz::Input input(data, size);
    LegacyOta::OtaReplyParser chunked;
    std::vector<LegacyOta::OtaReply> replies;
    std::vector<uint8_t> stream;
    while (input.size()) {
        size_t count = input.byte();
        const uint8_t* chunk = input.take(count);
        stream.insert(stream.end(), chunk, chunk + count);
        for (const LegacyOta::OtaReply& reply : chunked.feed(chunk, static_cast<int>(count)))
            replies.push_back(reply);
    }
    for (const LegacyOta::OtaReply& reply : replies) {
        if (reply.count < 8 || reply.count > LegacyOta::OtaReply::kCapacity)
            std::abort();
        uint8_t sum = static_cast<uint8_t>(0x09 + 0xFF);
        for (int i = 0; i + 1 < reply.count; ++i)
            sum = static_cast<uint8_t>(sum + reply.buffer[size_t(i)]);
        if (sum != reply.buffer[size_t(reply.count - 1)] || (reply.buffer[5] | (reply.buffer[6] << 8)) != reply.count + 2)
            std::abort();
        (void)reply.payloadU32();
        (void)reply.payload(reply.payloadLength());
    }
    LegacyOta::OtaReplyParser whole;
    const std::vector<LegacyOta::OtaReply> once = whole.feed(stream.data(), static_cast<int>(stream.size()));
    if (once.size() != replies.size() || whole.errors() != chunked.errors())
        std::abort();
    for (size_t i = 0; i < once.size(); ++i) {
        if (once[i].count != replies[i].count || once[i].buffer != replies[i].buffer)
            std::abort();
    }
    return 0;
}
