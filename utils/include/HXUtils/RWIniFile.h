#pragma once
#include <HXUtils/HXUtilsExport.h>

#include <map>
#include <string>

// The key/value pairs of one INI section, in ascending byte order of the keys.
using SubNode = std::map<std::string, std::string>;

// In-memory model of an INI file: sections of key/value pairs, in ascending byte order.
// No comments, escapes, quoting or line continuation. Not thread-safe.
class HXUTILS_EXPORT RWIniFile {
public:
    RWIniFile() = default;
    RWIniFile(const RWIniFile&) = default;
    RWIniFile& operator=(const RWIniFile&) = default;
    ~RWIniFile() = default;

    // 1 when the file opened (whatever it holds), 0 otherwise. Adds the file's sections that the
    // model does not hold yet; keys and values lose the spaces around them, not inner ones.
    int ReadINI(const std::string& path);
    // Writes the whole model atomically (aside, then renamed over path): 1 on success, -1 when
    // the file could not be written completely (the old file is then left as it was).
    int WriteINI(const std::string& path);

    std::string GetValue(const std::string& section, const std::string& key) const;
    unsigned int SetValue(const std::string& section, const std::string& key,
                          const std::string& value);
    void SetSection(const std::string& section, const SubNode& node);
    bool GetAllNodeFromSection(const std::string& section, SubNode& out) const;
    bool SectionIsInFile(const std::string& section) const;
    void Clear();
    unsigned int GetSize() const;
    void Travel() const {}
    // The same sections with the same keys and values.
    bool operator==(const RWIniFile& other) const { return m_sections == other.m_sections; }
    bool operator!=(const RWIniFile& other) const { return !(*this == other); }

private:
    std::map<std::string, SubNode> m_sections;
};
