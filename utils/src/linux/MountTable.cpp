/*
 * Reads mountinfo lines into device, root and mount point, splitting at white space before
 * unescaping, since a decoded space would split a field.
 */
#include "MountTable.h"

#include <fstream>
#include <sstream>

namespace HXUtilsLinux {

std::string unescapeMountField(const std::string& field)
{
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        // The test leaves room for three digits: \040 is read in base 8 as 32, a space, while a
        // backslash without three octal digits is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            bool octal = true;
            for (char c : digits)
                octal = octal && c >= '0' && c <= '7';
            if (octal) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<MountEntry> readMountTable(const std::string& mountInfoPath)
{
    std::vector<MountEntry> entries;
    std::ifstream in(mountInfoPath);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        // The first five fields are enough; the rest of the line is ignored.
        if (!(fields >> id >> parent >> device >> root >> mountPoint))
            continue;
        if (device.find(':') == std::string::npos)
            continue;
        entries.push_back({device, unescapeMountField(root), unescapeMountField(mountPoint)});
    }
    return entries;
}

} // namespace HXUtilsLinux
