/*
 * Writes the head of a report and reads whole reports back. FormatHead filters the user fields and
 * escapes each value so that it stays on one line; ParseReport splits the text into lines, undoes
 * the escaping and passes each field to ParseField. The reader skips names it doesn't know and
 * malformed optional fields, but insists on the first line, the closing "end" and the required
 * fields.
 */
#include "ReportFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace HXCrashReport::detail {
namespace {

// Such a key holds no space or line break, so "user.<key>" stays one word and the first space on
// the line still ends the name.
bool IsFieldKey(const std::string& key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
}

// Looks for the words anywhere in the key and in any case, so "AccessToken" matches "token".
bool NamesSecret(const std::string& key)
{
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    for (const char* word : {"password", "passwd", "token", "secret"}) {
        if (lower.find(word) != std::string::npos)
            return true;
    }
    return false;
}

// Cuts at most kMaxValueBytes, never inside a UTF-8 sequence.
std::string Cut(const std::string& value)
{
    if (value.size() <= kMaxValueBytes)
        return value;
    size_t end = kMaxValueBytes;
    // value[end] is the first byte dropped. If it continues a sequence, the cut moves back to that
    // sequence's lead byte: a two-byte character at 511 and 512 is dropped whole, leaving 511
    // bytes.
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    return value.substr(0, end);
}

bool ParseHex(const std::string& text, uint64_t& out)
{
    std::string digits = text;
    if (digits.compare(0, 2, "0x") == 0)
        digits = digits.substr(2);
    // Sixteen digits are the most that fit in 64 bits. The digit test also refuses signs and
    // spaces, which strtoull would accept.
    if (digits.empty() || digits.size() > 16
        || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return false;
    out = std::strtoull(digits.c_str(), nullptr, 16);
    return true;
}

bool ParseInteger(const std::string& text, int64_t& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be used up, so "12a" fails. A number out of range is clamped by strtoll
    // and still accepted.
    return end && *end == '\0';
}

// "start-end perms offset dev inode path"
std::optional<ModuleMapping> ParseMapping(const std::string& line)
{
    std::istringstream in(line);
    std::string range, perms, offset, device, inode;
    if (!(in >> range >> perms >> offset >> device >> inode))
        return std::nullopt;
    std::string path;
    // The path is the rest of the line, since it may contain spaces. From "1000-2000 r-xp 400
    // 08:01 77 /opt/my app" come start 0x1000, end 0x2000, offset 0x400 and path "/opt/my app".
    // Mappings without a file path, such as "[vdso]", are refused below.
    std::getline(in, path);
    path.erase(0, path.find_first_not_of(' '));
    const size_t dash = range.find('-');
    ModuleMapping mapping;
    if (dash == std::string::npos || !ParseHex(range.substr(0, dash), mapping.start)
        || !ParseHex(range.substr(dash + 1), mapping.end) || !ParseHex(offset, mapping.fileOffset)
        || path.empty() || path.front() != '/')
        return std::nullopt;
    mapping.path = path;
    return mapping;
}

// "11 SIGSEGV" gives number 11 and name "SIGSEGV"; "11" alone is accepted with an empty name.
bool ParseSignal(const std::string& value, CrashReportRecord& record)
{
    const size_t space = value.find(' ');
    int64_t number = 0;
    if (!ParseInteger(value.substr(0, space), number) || number <= 0 || number > 64)
        return false;
    record.signalNumber = static_cast<int>(number);
    record.signalName = space == std::string::npos ? std::string() : value.substr(space + 1);
    return true;
}

// A repeated single field overwrites the earlier value, while user, frame and map lines add up in
// file order. A later malformed signal line sets hasSignal back to false.
void ParseField(const std::string& name, const std::string& value, CrashReportRecord& record,
                bool& hasTime, bool& hasSignal)
{
    int64_t number = 0;
    uint64_t address = 0;
    if (name == "event_id") {
        record.head.eventId = value;
    } else if (name == "release") {
        record.head.release = value;
    } else if (name == "environment") {
        record.head.environment = value;
    } else if (name == "os") {
        record.head.os = value;
    } else if (name == "session") {
        record.head.sessionId = value;
    } else if (name.compare(0, 5, "user.") == 0 && IsFieldKey(name.substr(5))) {
        record.head.user.emplace_back(name.substr(5), value);
    } else if (name == "time" && ParseInteger(value, number)) {
        record.timeSeconds = number;
        hasTime = true;
    } else if (name == "signal") {
        hasSignal = ParseSignal(value, record);
    } else if (name == "code" && ParseInteger(value, number)) {
        record.signalCode = static_cast<int>(number);
    } else if (name == "address" && ParseHex(value, address)) {
        record.faultAddress = address;
    } else if (name == "frame" && ParseHex(value, address)) {
        record.frames.push_back(address);
    } else if (name == "map") {
        if (auto mapping = ParseMapping(value))
            record.modules.push_back(*mapping);
    }
}

bool IsEventId(const std::string& id)
{
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f');
    });
}

} // namespace

UserRecord FilterUser(const UserRecord& user)
{
    UserRecord kept;
    for (const auto& field : user) {
        if (!IsFieldKey(field.first) || NamesSecret(field.first))
            continue;
        // A repeated key takes the new value but keeps its first position. The limit stops only
        // new keys, so a field already kept can still be updated when the list is full.
        const auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& f) { return f.first == field.first; });
        if (same != kept.end())
            same->second = field.second;
        else if (kept.size() < kMaxUserFields)
            kept.push_back(field);
    }
    return kept;
}

std::string EscapeValue(const std::string& value)
{
    std::string out;
    // The cut comes before the escaping, so the result can be longer than kMaxValueBytes: 512
    // backslashes become 1024 characters.
    for (const char c : Cut(value)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string UnescapeValue(const std::string& value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A lone backslash at the end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

std::string FormatHead(const ReportHead& head)
{
    std::string text = std::string(kReportFirstLine) + "\n";
    const auto line = [&](const std::string& name, const std::string& value) {
        text += name + " " + EscapeValue(value) + "\n";
    };
    line("event_id", head.eventId);
    line("release", head.release);
    line("environment", head.environment);
    line("os", head.os);
    for (const auto& [key, value] : FilterUser(head.user))
        line("user." + key, value);
    // With no open session the line is left out, and the reader's sessionId stays empty.
    if (!head.sessionId.empty())
        line("session", head.sessionId);
    return text;
}

std::optional<CrashReportRecord> ParseReport(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    // The "end" line is written last, so a report broken off midway lacks it and is refused. The
    // size test also makes sure the first and last line are two different lines.
    if (lines.size() < 2 || lines.front() != kReportFirstLine || lines.back() != "end")
        return std::nullopt;

    CrashReportRecord record;
    bool hasTime = false;
    bool hasSignal = false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::string raw = space == std::string::npos ? std::string() : line.substr(space + 1);
        // Only the first space separates, so "release a b" has the value "a b". Map lines stay raw
        // because their text was not escaped by EscapeValue; unescaping would turn "\012" in a
        // path into "012".
        ParseField(name, name == "map" ? raw : UnescapeValue(raw), record, hasTime, hasSignal);
    }
    if (!IsEventId(record.head.eventId) || !hasTime || !hasSignal)
        return std::nullopt;
    return record;
}

} // namespace HXCrashReport::detail
