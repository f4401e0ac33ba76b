/*
 * Formats each printed text into one bounded line and keeps two sticky flags for the result: an
 * error line outweighs a completion line, whichever came first.
 */
#include "camera5248/XuflashOutput.h"

#include <cstdio>
#include <cstring>

namespace HXOTA {

std::string XuflashOutput::Line(const char* format, va_list args)
{
    char line[kLineBytes];
    line[0] = '\0';
    std::vsnprintf(line, sizeof line, format, args);
    return line;
}

void XuflashOutput::clear()
{
    m_sawComplete = false;
    m_sawError = false;
}

void XuflashOutput::read(const char* line)
{
    // The match is exact, trailing newline included.
    if (std::strcmp(line, "PKG Upgrade Complete!\n") == 0)
        m_sawComplete = true;
    else if (std::strcmp(line, "Upgrade error!\n") == 0 || std::strcmp(line, "Upgrade Timout!\n") == 0)
        m_sawError = true;
}

bool XuflashOutput::succeeded() const
{
    return m_sawComplete && !m_sawError;
}

} // namespace HXOTA
