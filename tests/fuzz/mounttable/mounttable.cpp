// The mount table: any file reads without a crash; every entry has a "major:minor" device, and
// its fields are never longer than the line they came from. Unescaping text without a
// backslash leaves it as it is.
#include "MountTable.h"

#include "FuzzFiles.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = hxfuzz::writeFile("mountinfo", data, size);
    for (const HXUtilsLinux::MountEntry& entry : HXUtilsLinux::readMountTable(path)) {
        if (entry.device.find(':') == std::string::npos || entry.root.size() > size || entry.mountPoint.size() > size)
            std::abort();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string unescaped = HXUtilsLinux::unescapeMountField(text);
    if (unescaped.size() > text.size() || (text.find('\\') == std::string::npos && unescaped != text))
        std::abort();
    return 0;
}
