// The camera log parser, fed as the reader feeds it: read units of the size the parser asks for.
// Input: one control byte (bit 0 the cameras that end one packet short, bits 1-5 the block limit
// as a power of two), then the camera's bytes. A finished log reports no more than its block
// holds, within the limit.
#include "UI/Help/OtaLogParser.h"

#include "FuzzInput.h"
#include "FuzzQt.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    hxfuzz::Input input(data, size);
    const uint8_t control = input.byte();
    const qint64 limit = qint64(1) << ((control >> 1) & 0x1F);
    OtaLogParser parser(control & 1, limit);
    parser.setProgress([](int value, int max) {
        if (value <= 0 || max <= 0)
            std::abort();
    });
    while (input.size() && parser.state() == OtaLogParser::State::Reading) {
        size_t unit = size_t(std::max(1, parser.readUnit()));
        const uint8_t* bytes = input.take(unit);
        parser.feedUnit(reinterpret_cast<const char*>(bytes), int(unit));
    }
    if (parser.state() == OtaLogParser::State::Finished) {
        if (parser.blockBytes() > limit || parser.reportedLength() < 0 || parser.reportedLength() > parser.blockBytes())
            std::abort();
        const std::unique_ptr<char[]> block = parser.takeBlock();
        if (!block)
            std::abort();
        if (parser.reportedLength() > 0)
            (void)block[size_t(parser.reportedLength() - 1)];
    }
    return 0;
}
