#pragma once
// Access to the controls of one UVC extension unit of an open video node.
#include <Vexlen/IVideoSystem.h>
#include <Vexlen/UvcDescriptors.h>
#include <Vexlen/VexlenExport.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vexlen {

class VEXLEN_EXPORT UvcExtensionUnit {
public:
    UvcExtensionUnit(std::shared_ptr<IVideoNode> node, uint8_t unitId);

    // Finds the unit with this GUID in the descriptors of the node's USB device (restricted to
    // the node's video-control interface when its number is known). Null when the descriptors
    // cannot be read or hold no such unit; then *whyNot (when given) says which.
    static std::unique_ptr<UvcExtensionUnit> locate(IVideoSystem& system,
                                                    const VideoNodeFacts& facts,
                                                    std::shared_ptr<IVideoNode> node,
                                                    const UvcGuid& guid,
                                                    std::string* whyNot = nullptr);

    uint8_t unitId() const { return m_unitId; }

    // The raw requests; each returns 0 or an errno value.
    int getLength(uint8_t selector, uint16_t& length);
    int getInfo(uint8_t selector, uint8_t& info);
    int getCurrent(uint8_t selector, uint8_t* data, uint16_t size);
    int setCurrent(uint8_t selector, const uint8_t* data, uint16_t size);

    // Block transfers of a caller-chosen length over a control whose own length (GET_LEN, asked
    // once per selector) may differ. A read copies what the control holds and zero-fills the
    // rest; *controlLength (when given) receives the control's length. A write pads a longer
    // control with zeros and refuses (EOVERFLOW) to cut non-zero bytes for a shorter one.
    int readBlock(uint8_t selector, uint8_t* data, size_t size, uint16_t* controlLength = nullptr);
    int writeBlock(uint8_t selector, const uint8_t* data, size_t size);

    // Forgets the lengths learnt by GET_LEN (after the device came back in another mode).
    void forgetLengths() { m_lengths.clear(); }

private:
    int controlLength(uint8_t selector, uint16_t& length);

    std::shared_ptr<IVideoNode> m_node;
    uint8_t m_unitId;
    std::map<uint8_t, uint16_t> m_lengths;
};

} // namespace vexlen
