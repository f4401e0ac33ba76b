/*
 * Keeps INI sections in memory as nested sorted maps, which ReadINI fills, WriteINI turns back
 * into text, and the other methods query or change. A change reaches the disk only through
 * WriteINI. Reading does not replace: a section already in the model keeps its content, so a
 * reload needs Clear() first.
 */
#include <HXUtils/RWIniFile.h>

#include "linux/AtomicFileWriter.h"

#include <fstream>
#include <vector>

namespace {

std::string trimSpaces(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The section named by a line holding '[' and ']': the text between the first '[' and the
// first ']' after it; a line whose only ']' stands before its '[' names the empty section.
std::string sectionName(const std::string& line)
{
    // For "]x[" the search starts behind the '[' and finds nothing, so the name is empty.
    const size_t open = line.find('[');
    const size_t close = line.find(']', open + 1);
    if (close == std::string::npos)
        return {};
    return line.substr(open + 1, close - open - 1);
}

} // namespace

int RWIniFile::ReadINI(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return 0;
    // Collected apart from the model, so a section split over several places in the file is
    // joined, while one the model already holds is skipped whole.
    std::map<std::string, SubNode> read;
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find('[') != std::string::npos && line.find(']') != std::string::npos)
            section = sectionName(line);
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = trimSpaces(line.substr(0, equals));
        const std::string value = trimSpaces(line.substr(equals + 1));
        // Pairs before the first section, and pairs with an empty key or value, are dropped.
        if (section.empty() || key.empty() || value.empty())
            continue;
        read[section].emplace(key, value); // the first value of a key wins
    }
    for (auto& entry : read)
        m_sections.emplace(entry.first, std::move(entry.second)); // existing sections stay
    return 1;
}

int RWIniFile::WriteINI(const std::string& path)
{
    std::string text;
    for (const auto& section : m_sections) {
        text += "[" + section.first + "]\n";
        for (const auto& pair : section.second)
            text += pair.first + "=" + pair.second + "\n";
    }
    return HXUtilsLinux::writeFileAtomically(path, text) ? 1 : -1;
}

// A missing section or key gives the same empty text as an empty value, and the lookup creates
// nothing.
std::string RWIniFile::GetValue(const std::string& section, const std::string& key) const
{
    const auto found = m_sections.find(section);
    if (found == m_sections.end())
        return {};
    const auto value = found->second.find(key);
    return value == found->second.end() ? std::string() : value->second;
}

unsigned int RWIniFile::SetValue(const std::string& section, const std::string& key,
                                 const std::string& value)
{
    // Creates a missing section or key. The result is the number of sections, not of keys.
    m_sections[section][key] = value;
    return GetSize();
}

void RWIniFile::SetSection(const std::string& section, const SubNode& node)
{
    m_sections[section] = node;
}

bool RWIniFile::GetAllNodeFromSection(const std::string& section, SubNode& out) const
{
    const auto found = m_sections.find(section);
    if (found == m_sections.end())
        return false;
    // out is replaced, not merged, and stays untouched when the section is missing.
    out = found->second;
    return true;
}

bool RWIniFile::SectionIsInFile(const std::string& section) const
{
    return m_sections.count(section) != 0;
}

void RWIniFile::Clear() { m_sections.clear(); }

unsigned int RWIniFile::GetSize() const { return static_cast<unsigned int>(m_sections.size()); }
