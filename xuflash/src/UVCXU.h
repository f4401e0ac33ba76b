#pragma once
#include "HResult.h"

#include <Vexlen/IVideoSystem.h>
#include <Vexlen/UvcExtensionUnit.h>

#include <cstdint>
#include <memory>

namespace xuflash {

// Access to the camera module's extension unit on one open video node.
class UVCXU {
public:
    UVCXU() = default;
    virtual ~UVCXU() = default;

    // {1B7FDAAF-9F57-4F6F-AD21-3BD92341BB54}
    static const vexlen::UvcGuid& moduleGuid();
    // Whether the node's USB device has the module's unit (reads the descriptors only).
    static bool hasModuleUnit(vexlen::IVideoSystem& system, const vexlen::VideoNodeFacts& facts);

    // Node search: binds the unit with the module's GUID; kFail when there is none.
    HResult attach(vexlen::IVideoSystem& system, const vexlen::VideoNodeFacts& facts,
                   std::shared_ptr<vexlen::IVideoNode> node);
    bool hasControl() const { return m_unit != nullptr; }
    void release() { m_unit.reset(); }

    // GET_LEN of a control.
    HResult sizeQuery(uint8_t selector, uint32_t& length);
    // kPointer without a control; otherwise the request's result.
    HResult get(uint8_t selector, uint8_t* buffer, uint16_t length);
    HResult set(uint8_t selector, const uint8_t* data, uint16_t length);

private:
    std::unique_ptr<vexlen::UvcExtensionUnit> m_unit;
};

} // namespace xuflash
