#pragma once
#include <string>

namespace HXUtilsLinux {

// Writes bytes to a new file beside path, flushes it to disk and renames it over path, so that
// readers see either the old or the new content. A file already at path keeps its mode; a
// symbolic link at path is replaced by the file, its target left alone. False on any failure,
// with the temporary file removed and path untouched.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace HXUtilsLinux
