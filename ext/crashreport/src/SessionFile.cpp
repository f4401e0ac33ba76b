/*
 * Turns session records into text and back, tells from a record how its session ended or whether
 * its process may still run, and holds the small file and random helpers. ParseSession reads what
 * FormatSession writes, and StatusOf and IsLive judge the parsed record. IsLive needs the stored
 * boot id in the exact form CurrentBootId returns.
 */
#include "SessionFile.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

namespace HXCrashReport::detail {

std::string FormatSession(const SessionRecord& record)
{
    std::ostringstream out;
    out << kSessionFirstLine << "\n"
        << "sid " << record.id << "\n"
        << "pid " << record.processId << "\n"
        << "boot " << record.bootId << "\n"
        << "started " << record.startedSeconds << "\n"
        << "status " << record.status << "\n";
    return out.str();
}

// The named lines may come in any order: unknown names are skipped and the last of a repeated name
// wins. A pid that is no number becomes 0, which IsLive rejects. Without a sid or a status there
// is no record.
std::optional<SessionRecord> ParseSession(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kSessionFirstLine)
        return std::nullopt;
    SessionRecord record;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        // Only the first space separates, so a value keeps its own spaces; a line without a space
        // is all name with an empty value.
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (name == "sid")
            record.id = value;
        else if (name == "pid")
            record.processId = std::strtoll(value.c_str(), nullptr, 10);
        else if (name == "boot")
            record.bootId = value;
        else if (name == "started")
            record.startedSeconds = std::strtoll(value.c_str(), nullptr, 10);
        else if (name == "status")
            record.status = value;
    }
    if (record.id.empty() || record.status.empty())
        return std::nullopt;
    return record;
}

SessionStatus StatusOf(const SessionRecord& record)
{
    if (record.status == "exited")
        return SessionStatus::Exited;
    if (record.status == "crashed")
        return SessionStatus::Crashed;
    // "ok" ends up here, and so does a status word that is not known.
    return SessionStatus::Abnormal;
}

bool IsLive(const SessionRecord& record)
{
    if (record.status != "ok" || record.processId <= 0)
        return false;
    if (record.bootId.empty() || record.bootId != CurrentBootId())
        return false;
    // The check below would succeed for the own pid every time, so such a record would look live
    // for as long as this process runs.
    if (record.processId == static_cast<int64_t>(::getpid()))
        return false;
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists but
    // may not be signalled by this user.
    return ::kill(static_cast<pid_t>(record.processId), 0) == 0 || errno == EPERM;
}

std::string CurrentBootId()
{
    std::string id = ReadFile("/proc/sys/kernel/random/boot_id");
    // A line break left on the id would keep it from matching the one ParseSession reads back.
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

std::string RandomHex(size_t bytes)
{
    static const char kHex[] = "0123456789abcdef";
    std::string raw(bytes, '\0');
    size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = ::getrandom(raw.data() + filled, bytes - filled, 0);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                continue;
            break;
        }
        filled += static_cast<size_t>(got);
    }
    // Fills whatever getrandom() did not deliver, so the result has 2 digits per requested byte
    // even then.
    if (filled < bytes) {
        std::mt19937_64 fallback(static_cast<uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()) ^ static_cast<uint64_t>(::getpid()));
        for (size_t i = filled; i < bytes; ++i)
            raw[i] = static_cast<char>(fallback());
    }
    std::string hex;
    for (const char c : raw) {
        hex += kHex[(static_cast<unsigned char>(c) >> 4) & 0x0F];
        hex += kHex[static_cast<unsigned char>(c) & 0x0F];
    }
    return hex;
}

bool WriteFileAtomically(const std::string& path, const std::string& text)
{
    const std::string part = path + ".part";
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    size_t written = 0;
    bool ok = true;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    // Synced before the rename, so that the path does not come to name data still unwritten. The
    // calls stand left of && so that they run even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(part.c_str(), path.c_str()) != 0) {
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace HXCrashReport::detail
