// The USB descriptor walk that finds extension units, and the GUID text parser. Input: one
// byte that picks the interface filter, then the descriptor bytes (also tried as GUID text).
#include <Vexlen/UvcDescriptors.h>

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int interfaceNumber = static_cast<int>(data[0]) - 128;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    const auto units = vexlen::UvcDescriptors::extensionUnits(bytes);
    for (const auto& unit : units) {
        const auto found = vexlen::UvcDescriptors::findExtensionUnit(bytes, unit.guid, unit.interfaceNumber);
        if (!found)
            std::abort(); // a listed unit must be found by its own GUID
        const auto text = unit.guid.toString();
        const auto back = vexlen::UvcGuid::parse(text);
        if (!back || *back != unit.guid)
            std::abort();
    }
    vexlen::UvcDescriptors::findExtensionUnit(bytes, vexlen::UvcGuid{}, interfaceNumber);
    const auto guid = vexlen::UvcGuid::parse(std::string(bytes.begin(), bytes.end()));
    if (guid && vexlen::UvcGuid::parse(guid->toString()) != guid)
        std::abort();
    return 0;
}
