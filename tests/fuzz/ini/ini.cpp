// The INI reader: any file reads without a crash or a hang, and the model it gives writes out.
// (The format has no escapes, so a read-back need not match: a key may hold "[...]".)
#include <HXUtils/RWIniFile.h>

#include "FuzzFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = hxfuzz::writeFile("in.ini", data, size);
    RWIniFile ini;
    if (ini.ReadINI(path) != 1)
        std::abort();
    SubNode node;
    for (const char* section : {"", "General", "Device"}) {
        node.clear();
        if (ini.GetAllNodeFromSection(section, node) != ini.SectionIsInFile(section))
            std::abort();
        for (const auto& pair : node)
            if (ini.GetValue(section, pair.first) != pair.second)
                std::abort();
    }
    ini.WriteINI(hxfuzz::scratchDir() + "/copy.ini");
    return 0;
}
