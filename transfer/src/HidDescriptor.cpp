#include "HidDescriptor.h"

namespace HXHid {

namespace {

uint32_t itemValue(const uint8_t* p, size_t size)
{
    uint32_t v = 0;
    for (size_t i = 0; i < size; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

// The state of a walk over the short items of a report descriptor.
class DescriptorWalk {
public:
    void Item(uint8_t tag, uint32_t value, size_t dataSize);
    ParsedDescriptor result;

private:
    struct Globals {
        uint16_t usagePage = 0;
        uint8_t reportId = 0;
    };
    void OpenCollection();
    void InputItem();

    Globals m_globals;
    std::vector<Globals> m_stack;
    int m_depth = 0;
    uint32_t m_firstUsage = 0;  // the first Usage item since the last main item
    bool m_firstUsageExtended = false;  // a 4-byte usage: page in the high half
    bool m_haveUsage = false;
};

void DescriptorWalk::Item(uint8_t tag, uint32_t value, size_t dataSize)
{
    switch (tag) {
    case 0x04: m_globals.usagePage = static_cast<uint16_t>(value); return;  // Usage Page
    case 0x84:                                                              // Report ID
        m_globals.reportId = static_cast<uint8_t>(value);
        result.usesReportIds = true;
        return;
    case 0xA4: m_stack.push_back(m_globals); return;                        // Push
    case 0xB4:                                                              // Pop
        if (!m_stack.empty()) {
            m_globals = m_stack.back();
            m_stack.pop_back();
        }
        return;
    case 0x08:                                                              // Usage
        if (!m_haveUsage) {
            m_firstUsage = value;
            m_firstUsageExtended = dataSize == 4;
            m_haveUsage = true;
        }
        return;
    case 0xA0: OpenCollection(); break;                                     // Collection
    case 0xC0:                                                              // End Collection
        if (m_depth > 0)
            --m_depth;
        break;
    case 0x80: InputItem(); break;                                          // Input
    case 0x90: case 0xB0: break;                                            // Output, Feature
    default: return;
    }
    m_haveUsage = false;  // a main item ends the local items
}

void DescriptorWalk::OpenCollection()
{
    if (m_depth == 0) {
        // A short usage takes the usage page in effect at the Collection item, as the kernel
        // reads it, even when the Usage Page item came after the Usage.
        TopLevelCollection c;
        c.usagePage = m_haveUsage && m_firstUsageExtended ? static_cast<uint16_t>(m_firstUsage >> 16)
                                                          : m_globals.usagePage;
        c.usage = m_haveUsage ? static_cast<uint16_t>(m_firstUsage & 0xFFFF) : 0;
        result.collections.push_back(c);
    }
    ++m_depth;
}

void DescriptorWalk::InputItem()
{
    const uint8_t id = m_globals.reportId;
    if (m_depth > 0 && !result.collections.empty() && id != 0)
        result.collections.back().inputReportIds[id / 8] |= static_cast<uint8_t>(1u << (id % 8));
}

} // namespace

ParsedDescriptor ParseReportDescriptor(const uint8_t* data, size_t size)
{
    static const size_t sizes[4] = {0, 1, 2, 4};
    DescriptorWalk walk;
    size_t pos = 0;
    while (data && pos < size) {
        const uint8_t prefix = data[pos];
        if (prefix == 0xFE) {  // long item: data size, tag, data
            if (pos + 1 >= size)
                break;
            pos += 3 + data[pos + 1];
            continue;
        }
        const size_t dataSize = sizes[prefix & 0x03];
        if (pos + 1 + dataSize > size)
            break;
        walk.Item(prefix & 0xFC, itemValue(data + pos + 1, dataSize), dataSize);
        pos += 1 + dataSize;
    }
    return walk.result;
}

} // namespace HXHid
