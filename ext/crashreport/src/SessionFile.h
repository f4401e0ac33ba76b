#pragma once
// Session records: one file "<session id>.session" in the database folder per session, so that
// two processes sharing the folder (a second start) keep apart. Text lines "name value".

#include <HXCrashReport/CrashReporter.h>

#include <cstdint>
#include <optional>
#include <string>

namespace HXCrashReport::detail {

constexpr const char* kSessionFirstLine = "helmix-crash-session 1";
constexpr const char* kSessionSuffix = ".session";

struct SessionRecord {
    std::string id;
    int64_t processId = 0;
    std::string bootId;
    int64_t startedSeconds = 0;
    std::string status;   // "ok", "exited" or "crashed"
};

std::string FormatSession(const SessionRecord& record);
std::optional<SessionRecord> ParseSession(const std::string& text);
// How a finished session ended; "ok" means it never ended.
SessionStatus StatusOf(const SessionRecord& record);
// True while the process that wrote the record may still run it (same boot, process alive).
bool IsLive(const SessionRecord& record);

// This boot's id (/proc/sys/kernel/random/boot_id), empty when unreadable.
std::string CurrentBootId();
// Random lower-case hex digits (2 per byte) from the kernel's generator.
std::string RandomHex(size_t bytes);
// Writes the file aside ("<path>.part", mode 0600) and renames it over the path.
bool WriteFileAtomically(const std::string& path, const std::string& text);
// The whole file; empty when unreadable.
std::string ReadFile(const std::string& path);

} // namespace HXCrashReport::detail
