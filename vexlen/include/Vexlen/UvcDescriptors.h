#pragma once
// Extension units in USB descriptors: the unit id of an extension unit is found by its GUID in
// the video-control interfaces of the configuration descriptors.
#include <Vexlen/VexlenExport.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexlen {

// A GUID as the UVC descriptors store it (guidExtensionCode): the first three groups
// little-endian, the last two in text order.
struct VEXLEN_EXPORT UvcGuid {
    std::array<uint8_t, 16> bytes{};

    // "{08805FF6-13FF-F485-2F7F-D5294BCA845C}" (braces optional, any case); nullopt when malformed.
    static std::optional<UvcGuid> parse(const std::string& text);
    // Upper-case text with braces.
    std::string toString() const;
    bool operator==(const UvcGuid& other) const { return bytes == other.bytes; }
    bool operator!=(const UvcGuid& other) const { return bytes != other.bytes; }
};

struct VEXLEN_EXPORT ExtensionUnitInfo {
    uint8_t unitId = 0;
    int interfaceNumber = -1;     // the video-control interface that holds the unit
    UvcGuid guid;
    uint8_t numControls = 0;
};

class VEXLEN_EXPORT UvcDescriptors {
public:
    // Every extension unit of every video-control interface, in descriptor order. A descriptor
    // that runs past the end or has a length below 2 ends the walk; what came before is kept.
    static std::vector<ExtensionUnitInfo> extensionUnits(const uint8_t* data, size_t size);
    static std::vector<ExtensionUnitInfo> extensionUnits(const std::vector<uint8_t>& bytes)
    {
        return extensionUnits(bytes.data(), bytes.size());
    }
    // The unit id of the extension unit with this GUID; with interfaceNumber >= 0 only units of
    // that video-control interface count.
    static std::optional<uint8_t> findExtensionUnit(const std::vector<uint8_t>& bytes,
                                                    const UvcGuid& guid,
                                                    int interfaceNumber = -1);
};

} // namespace vexlen
