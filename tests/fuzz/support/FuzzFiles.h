#pragma once
// Files for fuzz targets whose parser reads from a path: one scratch folder per process.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>

namespace hxfuzz {

inline std::string& scratchPath()
{
    static std::string path;
    return path;
}

// Removes the scratch folder when the process ends.
inline void removeScratch()
{
    nftw(scratchPath().c_str(),
         [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }, 16,
         FTW_DEPTH | FTW_PHYS);
}

inline const std::string& scratchDir()
{
    static const std::string dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string base = (tmp && *tmp) ? tmp : "/tmp";
        std::string pattern = base + "/hx-fuzz-XXXXXX";
        if (!mkdtemp(&pattern[0]))
            std::abort();
        scratchPath() = pattern;
        std::atexit(removeScratch);
        return pattern;
    }();
    return dir;
}

// Writes the bytes to <scratch>/<name> and returns the path.
inline std::string writeFile(const char* name, const uint8_t* data, size_t size)
{
    std::string path = scratchDir() + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return path;
}

} // namespace hxfuzz
