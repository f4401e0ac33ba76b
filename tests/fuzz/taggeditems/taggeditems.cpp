// The tagged items of command replies: lookups of every tag, the tiling check and the reply
// check stay inside the bytes given.
#include "TaggedItems.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact copy, so that a read one past the end is caught.
    const std::vector<unsigned char> bytes(data, data + size);
    const unsigned char* p = bytes.empty() ? nullptr : bytes.data();
    const int length = static_cast<int>(bytes.size());
    for (int tag = 0; tag < 256; ++tag) {
        hxdi::Item item;
        const auto found = hxdi::TaggedItems::find(p, length, static_cast<unsigned char>(tag), item);
        if (found == hxdi::TaggedItems::Lookup::Found
            && (item.value < p || item.value + item.length > p + length))
            std::abort();
        hxdi::TaggedItems::number(p, length, static_cast<unsigned char>(tag));
        hxdi::TaggedItems::text(p, length, static_cast<unsigned char>(tag));
    }
    hxdi::TaggedItems::intact(p, length);
    if (length > 0)
        for (int minLength : {0, 1, 5, 64})
            hxdi::TaggedItems::replyOk(p, length, minLength);
    return 0;
}
