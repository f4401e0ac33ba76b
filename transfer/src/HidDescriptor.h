#pragma once
// The top-level collections of a HID report descriptor, in descriptor order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace HXHid {

struct TopLevelCollection {
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    // Bit n set: input report id n belongs to this collection.
    std::array<uint8_t, 32> inputReportIds{};
};

struct ParsedDescriptor {
    std::vector<TopLevelCollection> collections;
    bool usesReportIds = false;
};

// Walks the items with bounds checks; a truncated item ends the walk with what was found.
ParsedDescriptor ParseReportDescriptor(const uint8_t* data, size_t size);

} // namespace HXHid
