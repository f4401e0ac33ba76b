#pragma once
// What the camera-module library prints while it installs a package. Every text it hands to the
// print callback (a format and its arguments) makes one log line; three of the lines tell how the
// upgrade ended.
#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <string>

namespace HXOTA {

class XuflashOutput {
public:
    // A longer text is cut to kLineBytes - 1 bytes.
    static constexpr size_t kLineBytes = 512;

    // The line one print call makes (up to its first NUL character).
    static std::string Line(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

    // Forgets the lines read so far.
    void clear();
    // Notes what a line says about the end of the upgrade.
    void read(const char* line);
    // The library reported the package upgrade complete, and neither an error nor a time-out.
    bool succeeded() const;

private:
    // The print callback may come from another thread than the one that asks the result.
    std::atomic<bool> m_sawComplete{false};
    std::atomic<bool> m_sawError{false};
};

} // namespace HXOTA
