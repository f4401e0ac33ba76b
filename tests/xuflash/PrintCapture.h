/*
 * The callback appends each formatted message to one process-wide list under a mutex, and the
 * readers work on a copy taken under the same lock. The list outlives single tests, so it must be
 * cleared before a run whose output is checked.
 */
#pragma once
// Collects what the library prints: one fragment per callback call, formatted.
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace xftest {

inline std::mutex& printMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Callers must hold printMutex() for as long as they use the returned reference.
inline std::vector<std::string>& fragments()
{
    static std::vector<std::string> list;
    return list;
}

inline int capturePrint(const char* format, ...)
{
    // vsnprintf bounds and terminates the text, so a message longer than 4095 characters is cut.
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(printMutex());
    fragments().push_back(buffer);
    return 0;
}

inline std::vector<std::string> printed()
{
    std::lock_guard<std::mutex> lock(printMutex());
    return fragments();
}

inline std::string printedText()
{
    std::string text;
    for (const auto& fragment : printed())
        text += fragment;
    return text;
}

inline bool wasPrinted(const std::string& fragment)
{
    for (const auto& f : printed())
        if (f == fragment)
            return true;
    return false;
}

inline void clearPrinted()
{
    std::lock_guard<std::mutex> lock(printMutex());
    fragments().clear();
}

} // namespace xftest
