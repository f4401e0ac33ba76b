/*
 * Calls the `upgrade` function of a shared library chosen at run time, and works out the path of a
 * file that lies beside an already loaded library. Both functions are static and keep nothing
 * between calls.
 */
#include "XuflashRunner.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>

namespace hxdi {

XuflashRunner::Result XuflashRunner::run(const std::string& libraryPath, int type,
                                         const char* first, const char* second, PrintCallback print)
{
    using Upgrade = const char* (*)(int, const char*, const char*, PrintCallback);
    // Only an absolute path: a bare name would be looked up on the search path.
    if (libraryPath.empty() || libraryPath.front() != '/')
        return Result::NoLibrary;
    void* handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return Result::NoLibrary;
    auto upgrade = reinterpret_cast<Upgrade>(dlsym(handle, "upgrade"));
    if (!upgrade) {
        dlclose(handle);
        return Result::NoFunction;
    }
    // The returned text is dropped, so Ran says that `upgrade` was called, not how it ended.
    upgrade(type, first, second, print);
    dlclose(handle);
    return Result::Ran;
}

std::string XuflashRunner::besideLibraryOf(const void* address, const char* fileName)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved))
        return {};
    // The path is cut after its last slash, symbolic links already resolved: /opt/a/libx.so and
    // tool.bin give /opt/a/tool.bin.
    std::string path = resolved;
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return path.substr(0, slash + 1) + fileName;
}

} // namespace hxdi
