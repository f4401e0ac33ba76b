/*
 * Finds the module's extension unit by its GUID and passes control requests to it, turning errno
 * values into HResult codes. A successful attach must come before sizeQuery, get and set, which
 * otherwise return kPointer.
 */
#include "UVCXU.h"

#include <Vexlen/UvcDescriptors.h>

namespace xuflash {

const vexlen::UvcGuid& UVCXU::moduleGuid()
{
    // Parsed once, on the first call; the dereference relies on the literal being a well-formed
    // GUID.
    static const vexlen::UvcGuid guid =
        *vexlen::UvcGuid::parse("{1B7FDAAF-9F57-4F6F-AD21-3BD92341BB54}");
    return guid;
}

bool UVCXU::hasModuleUnit(vexlen::IVideoSystem& system, const vexlen::VideoNodeFacts& facts)
{
    std::vector<uint8_t> descriptors;
    if (!system.readUsbDescriptors(facts, descriptors))
        return false;
    return vexlen::UvcDescriptors::findExtensionUnit(descriptors, moduleGuid(), facts.interfaceNumber)
        .has_value();
}

HResult UVCXU::attach(vexlen::IVideoSystem& system, const vexlen::VideoNodeFacts& facts,
                      std::shared_ptr<vexlen::IVideoNode> node)
{
    // Dropping the old unit first means a failed attach does not leave requests going to the
    // previous node.
    m_unit.reset();
    if (!node)
        return kPointer;
    m_unit = vexlen::UvcExtensionUnit::locate(system, facts, std::move(node), moduleGuid());
    return m_unit ? kOk : kFail;
}

HResult UVCXU::sizeQuery(uint8_t selector, uint32_t& length)
{
    if (!m_unit)
        return kPointer;
    uint16_t value = 0;
    const int error = m_unit->getLength(selector, value);
    if (error)
        return fromErrno(error);
    // Written only on success, so the caller's value survives a failed request.
    length = value;
    return kOk;
}

HResult UVCXU::get(uint8_t selector, uint8_t* buffer, uint16_t length)
{
    if (!m_unit || !buffer)
        return kPointer;
    const int error = m_unit->getCurrent(selector, buffer, length);
    return error ? fromErrno(error) : kOk;
}

HResult UVCXU::set(uint8_t selector, const uint8_t* data, uint16_t length)
{
    if (!m_unit || !data)
        return kPointer;
    const int error = m_unit->setCurrent(selector, data, length);
    return error ? fromErrno(error) : kOk;
}

} // namespace xuflash
