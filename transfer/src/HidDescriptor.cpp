#include "HidDescriptor.h"

namespace HXHid {

namespace {

struct Globals {
    uint16_t usagePage = 0;
    uint8_t reportId = 0;
};

uint32_t itemValue(const uint8_t* p, size_t size)
{
    uint32_t v = 0;
    for (size_t i = 0; i < size; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

} // namespace

ParsedDescriptor ParseReportDescriptor(const uint8_t* data, size_t size)
{
    ParsedDescriptor result;
    Globals globals;
    std::vector<Globals> stack;
    int depth = 0;
    uint32_t firstUsage = 0;
    bool haveUsage = false;
    size_t pos = 0;
    while (pos < size) {
        uint8_t prefix = data[pos];
        if (prefix == 0xFE) {  // long item: size byte, tag byte, data
            if (pos + 1 >= size)
                break;
            pos += 3 + data[pos + 1];
            continue;
        }
        static const size_t sizes[4] = {0, 1, 2, 4};
        size_t dataSize = sizes[prefix & 0x03];
        if (pos + 1 + dataSize > size)
            break;
        uint32_t value = itemValue(data + pos + 1, dataSize);
        uint8_t tag = prefix & 0xFC;
        pos += 1 + dataSize;
        switch (tag) {
        case 0x04: globals.usagePage = static_cast<uint16_t>(value); break;   // Usage Page
        case 0x84:                                                           // Report ID
            globals.reportId = static_cast<uint8_t>(value);
            result.usesReportIds = true;
            break;
        case 0xA4: stack.push_back(globals); break;                          // Push
        case 0xB4:                                                           // Pop
            if (!stack.empty()) {
                globals = stack.back();
                stack.pop_back();
            }
            break;
        case 0x08:                                                           // Usage
            if (!haveUsage) {
                firstUsage = dataSize == 4 ? value : (static_cast<uint32_t>(globals.usagePage) << 16) | value;
                haveUsage = true;
            }
            break;
        case 0xA0:                                                           // Collection
            if (depth == 0) {
                TopLevelCollection c;
                c.usagePage = haveUsage ? static_cast<uint16_t>(firstUsage >> 16) : globals.usagePage;
                c.usage = haveUsage ? static_cast<uint16_t>(firstUsage & 0xFFFF) : 0;
                result.collections.push_back(c);
            }
            ++depth;
            haveUsage = false;
            break;
        case 0xC0:                                                           // End Collection
            if (depth > 0)
                --depth;
            haveUsage = false;
            break;
        case 0x80:                                                           // Input
            if (depth > 0 && !result.collections.empty() && globals.reportId != 0) {
                auto& ids = result.collections.back().inputReportIds;
                ids[globals.reportId / 8] |= static_cast<uint8_t>(1u << (globals.reportId % 8));
            }
            haveUsage = false;
            break;
        case 0x90: case 0xB0:                                                // Output, Feature
            haveUsage = false;
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace HXHid
