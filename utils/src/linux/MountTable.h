#pragma once
#include <string>
#include <vector>

namespace HXUtilsLinux {

// One line of /proc/<pid>/mountinfo.
struct MountEntry {
    std::string device;     // "major:minor"
    std::string root;       // the mounted directory of the file system ("/" for all of it)
    std::string mountPoint; // unescaped
};

// Parses a mountinfo file; malformed lines are skipped. Empty when it cannot be read.
std::vector<MountEntry> readMountTable(const std::string& mountInfoPath);
// Undoes the octal escapes (\040 and the like) of mountinfo fields.
std::string unescapeMountField(const std::string& field);

} // namespace HXUtilsLinux
