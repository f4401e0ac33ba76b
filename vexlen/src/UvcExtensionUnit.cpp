/*
 * Reads and writes the controls of one UVC extension unit through an open video node, addressing
 * the unit by the id that locate finds in the camera's USB descriptors. readBlock and writeBlock
 * accept buffers of a size the caller chooses and fit them to the control's own length, which
 * controlLength asks the device for and then keeps per selector in m_lengths. The transfers go
 * through the single-request methods, which hand back the node's error code, 0 for success, or
 * ENODEV when there is no node.
 */
#include <Vexlen/UvcExtensionUnit.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace vexlen {

UvcExtensionUnit::UvcExtensionUnit(std::shared_ptr<IVideoNode> node, uint8_t unitId)
    : m_node(std::move(node)), m_unitId(unitId)
{
}

// Returns null when the descriptors cannot be read or hold no matching unit. whyNot may be null,
// and it is left untouched on success.
std::unique_ptr<UvcExtensionUnit> UvcExtensionUnit::locate(IVideoSystem& system,
                                                           const VideoNodeFacts& facts,
                                                           std::shared_ptr<IVideoNode> node,
                                                           const UvcGuid& guid, std::string* whyNot)
{
    std::vector<uint8_t> descriptors;
    if (!system.readUsbDescriptors(facts, descriptors)) {
        if (whyNot)
            *whyNot = "cannot read the USB descriptors of " + facts.devNode;
        return nullptr;
    }
    std::optional<uint8_t> unit = UvcDescriptors::findExtensionUnit(descriptors, guid,
                                                                    facts.interfaceNumber);
    if (!unit) {
        if (whyNot)
            *whyNot = "no extension unit " + guid.toString() + " on " + facts.devNode;
        return nullptr;
    }
    return std::make_unique<UvcExtensionUnit>(std::move(node), *unit);
}

int UvcExtensionUnit::getLength(uint8_t selector, uint16_t& length)
{
    if (!m_node)
        return ENODEV;
    uint8_t raw[2] = {0, 0};
    int error = m_node->queryExtensionUnit(m_unitId, selector, UvcQuery::GetLen, raw, sizeof raw);
    // The length arrives low byte first: raw {0x00, 0x02} gives 512. On an error length keeps its
    // old value.
    if (error == 0)
        length = static_cast<uint16_t>(raw[0] | raw[1] << 8);
    return error;
}

int UvcExtensionUnit::getInfo(uint8_t selector, uint8_t& info)
{
    if (!m_node)
        return ENODEV;
    return m_node->queryExtensionUnit(m_unitId, selector, UvcQuery::GetInfo, &info, 1);
}

int UvcExtensionUnit::getCurrent(uint8_t selector, uint8_t* data, uint16_t size)
{
    if (!m_node)
        return ENODEV;
    return m_node->queryExtensionUnit(m_unitId, selector, UvcQuery::GetCur, data, size);
}

int UvcExtensionUnit::setCurrent(uint8_t selector, const uint8_t* data, uint16_t size)
{
    if (!m_node)
        return ENODEV;
    // The ioctl takes a non-const pointer but does not write through it for SET_CUR.
    std::vector<uint8_t> copy(data, data + size);
    return m_node->queryExtensionUnit(m_unitId, selector, UvcQuery::SetCur, copy.data(), size);
}

int UvcExtensionUnit::controlLength(uint8_t selector, uint16_t& length)
{
    auto it = m_lengths.find(selector);
    if (it != m_lengths.end()) {
        length = it->second;
        return 0;
    }
    int error = getLength(selector, length);
    if (error != 0)
        return error;
    // A zero length is refused and not cached, so the next call asks the device again.
    if (length == 0)
        return EPROTO;
    m_lengths[selector] = length;
    return 0;
}

int UvcExtensionUnit::readBlock(uint8_t selector, uint8_t* data, size_t size, uint16_t* controlLengthOut)
{
    uint16_t length = 0;
    int error = controlLength(selector, length);
    if (error != 0)
        return error;
    // Filled in before the transfer, so the caller has the length even if the read then fails.
    if (controlLengthOut)
        *controlLengthOut = length;
    std::vector<uint8_t> raw(length, 0);
    error = getCurrent(selector, raw.data(), length);
    if (error != 0)
        return error;
    // The whole control is read whatever size is, then cut or zero-filled: with size 8 and length
    // 4, four bytes are copied and four are set to 0.
    const size_t copied = std::min<size_t>(size, length);
    std::copy(raw.begin(), raw.begin() + copied, data);
    std::fill(data + copied, data + size, 0);
    return 0;
}

int UvcExtensionUnit::writeBlock(uint8_t selector, const uint8_t* data, size_t size)
{
    uint16_t length = 0;
    int error = controlLength(selector, length);
    if (error != 0)
        return error;
    // Surplus bytes are accepted only if they are zero: with size 6 and length 4, bytes 4 and 5
    // must be 0, otherwise nothing is sent.
    if (size > length && std::any_of(data + length, data + size, [](uint8_t b) { return b != 0; }))
        return EOVERFLOW;
    // A shorter block is padded with zeros, because the request always covers the full control
    // length.
    std::vector<uint8_t> raw(length, 0);
    std::copy(data, data + std::min<size_t>(size, length), raw.begin());
    return setCurrent(selector, raw.data(), length);
}

} // namespace vexlen
