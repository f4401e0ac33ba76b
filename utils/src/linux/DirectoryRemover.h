#pragma once
#include <string>

namespace HXUtilsLinux {

// Removes the directory at path and everything below it. Symbolic links inside the tree are
// unlinked, never followed; a path that is itself a symbolic link is refused.
bool removeTree(const std::string& path);

} // namespace HXUtilsLinux
