#pragma once
// The report file: UTF-8 text, one "name value" field a line. Init pre-formats the head (the
// fields known before a crash); the signal handler appends the rest and a closing "end" line.

#include <HXCrashReport/CrashReporter.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HXCrashReport::detail {

constexpr const char* kReportFirstLine = "helmix-crash-report 1";
constexpr const char* kReportSuffix = ".crash";
constexpr size_t kMaxValueBytes = 512;
constexpr size_t kMaxUserFields = 16;

struct ReportHead {
    std::string eventId;
    std::string release;
    std::string environment;
    std::string os;
    UserRecord user;
    std::string sessionId;
};

// One executable mapping of the crashed process, as /proc/self/maps gave it.
struct ModuleMapping {
    uint64_t start = 0;
    uint64_t end = 0;
    uint64_t fileOffset = 0;
    std::string path;
};

struct CrashReportRecord {
    ReportHead head;
    int64_t timeSeconds = 0;
    int signalNumber = 0;
    std::string signalName;
    int signalCode = 0;
    uint64_t faultAddress = 0;
    std::vector<uint64_t> frames;   // innermost first
    std::vector<ModuleMapping> modules;
};

// The user fields kept: keys of letters, digits and '_' that name no password, token or secret,
// the last of a repeated key, at most kMaxUserFields.
UserRecord FilterUser(const UserRecord& user);
// A value on one line: '\' '\n' '\r' escaped, cut to kMaxValueBytes on a character boundary.
std::string EscapeValue(const std::string& value);
std::string UnescapeValue(const std::string& value);
// The head lines, each ending in '\n'.
std::string FormatHead(const ReportHead& head);
// The record of a complete report; empty when the first or last line is missing or a required
// field (event_id, time, signal) is absent or malformed.
std::optional<CrashReportRecord> ParseReport(const std::string& text);

} // namespace HXCrashReport::detail
