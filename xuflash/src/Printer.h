#pragma once
#include <cstdio>

namespace xuflash {

using PrintFunction = int (*)(const char* format, ...);

// Hands every text to the print callback as a format with its arguments; without a callback
// the text goes to the standard output.
class Printer {
public:
    explicit Printer(PrintFunction function = nullptr) : m_function(function) {}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    template <typename... Args>
    void operator()(const char* format, Args... args) const
    {
        if (m_function)
            m_function(format, args...);
        else
            std::printf(format, args...);
    }
#pragma GCC diagnostic pop

private:
    PrintFunction m_function;
};

} // namespace xuflash
