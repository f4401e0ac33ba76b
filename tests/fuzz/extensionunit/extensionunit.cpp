// Block reads and writes of an extension unit against a device whose answers (GET_LEN, GET_CUR,
// GET_INFO, error codes) come from the input. Input: a stream of operations, each one byte
// (selector in the low 4 bits, the operation in the high ones) and a 16-bit caller size.
#include <Vexlen/UvcExtensionUnit.h>

#include "FuzzInput.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class ScriptedNode : public vexlen::IVideoNode {
public:
    explicit ScriptedNode(hxfuzz::Input& input) : m_input(input) {}
    int queryControl(uint32_t, vexlen::ControlInfo&) override { return EINVAL; }
    int getControl(uint32_t, int32_t&) override { return EINVAL; }
    int setControl(uint32_t, int32_t) override { return EINVAL; }
    int queryExtensionUnit(uint8_t, uint8_t, vexlen::UvcQuery query, uint8_t* data,
                           uint16_t size) override
    {
        // One answer byte: 0xF0 and above fail the query.
        const uint8_t status = m_input.byte();
        if (status >= 0xF0)
            return status == 0xFF ? ENODEV : EIO;
        switch (query) {
        case vexlen::UvcQuery::GetLen:
            if (size != 2)
                std::abort();
            data[0] = m_input.byte();
            data[1] = m_input.byte() & 0x0F; // up to 4 KiB
            return 0;
        case vexlen::UvcQuery::SetCur:
            for (uint16_t i = 0; i < size; ++i)
                m_sink += data[i]; // the whole control must be readable
            return 0;
        default: {
            size_t count = size;
            const uint8_t* answer = m_input.take(count);
            std::memcpy(data, answer, count);
            std::memset(data + count, 0, size - count);
            return 0;
        }
        }
    }

private:
    hxfuzz::Input& m_input;
    unsigned m_sink = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    vexlen::UvcExtensionUnit unit(std::make_shared<ScriptedNode>(input), 6);
    for (int operations = 0; input.size() && operations < 64; ++operations) {
        const uint8_t op = input.byte();
        const uint8_t selector = op & 0x0F;
        const size_t callerSize = input.u16() & 0x1FFF;
        std::vector<uint8_t> block(callerSize, 0x5A);
        uint16_t controlLength = 0;
        switch (op >> 4) {
        case 0:
        case 1:
            unit.readBlock(selector, block.data(), block.size(), &controlLength);
            break;
        case 2:
        case 3:
            unit.writeBlock(selector, block.data(), block.size());
            break;
        case 4: {
            uint8_t info = 0;
            unit.getInfo(selector, info);
            break;
        }
        case 5:
            unit.forgetLengths();
            break;
        default:
            unit.readBlock(selector, block.data(), block.size());
            break;
        }
    }
    return 0;
}
