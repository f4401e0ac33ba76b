// Zip extraction: any archive extracts or fails without a crash, and nothing lands outside the
// target folder.
#include <HXUtils/Common.h>

#include "FuzzFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

// Names in the folder besides "." and "..".
int entriesIn(const std::string& path)
{
    DIR* dir = opendir(path.c_str());
    if (!dir)
        std::abort();
    int count = 0;
    while (dirent* entry = readdir(dir))
        count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
    closedir(dir);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string zipPath = hxfuzz::writeFile("in.zip", data, size);
    const std::string outer = hxfuzz::scratchDir() + "/out";
    const std::string target = outer + "/target";
    Common::removeDir(outer);
    if (::mkdir(outer.c_str(), 0700) != 0 || ::mkdir(target.c_str(), 0700) != 0)
        std::abort();
    // Folders inside the archive must exist already; give the usual one.
    ::mkdir((target + "/dir").c_str(), 0700);
    Common::extractFile(zipPath.c_str(), target.c_str());
    if (entriesIn(outer) != 1 || entriesIn(hxfuzz::scratchDir()) != 2)
        std::abort(); // something was written beside the target folder
    Common::removeDir(outer);
    return 0;
}
