#pragma once
#include <string>

namespace hxdi {

// Loads xuflash from an absolute path, calls its `upgrade` once and unloads it again.
class XuflashRunner {
public:
    enum class Result { Ran, NoLibrary, NoFunction };
    using PrintCallback = int (*)(const char*, ...);

    static Result run(const std::string& libraryPath, int type, const char* first,
                      const char* second, PrintCallback print);
    // fileName in the folder of the shared object that holds `address`; empty when unknown.
    static std::string besideLibraryOf(const void* address, const char* fileName);
};

} // namespace hxdi
