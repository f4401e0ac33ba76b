#pragma once
// JSON string literals for the upload bodies.

#include <string>

namespace HXCrashReport::detail {

// The text as a quoted JSON string; bytes that are not UTF-8 become U+FFFD.
std::string JsonQuoted(const std::string& text);

} // namespace HXCrashReport::detail
