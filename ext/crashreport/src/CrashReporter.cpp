/*
 * Keeps the state of the one reporter and drives its life: Init, sessions, the user record,
 * sending and Close. The public functions take the reporter's mutex and work on it through helpers
 * that expect the lock to be held; the mutex is not recursive, so those helpers must not call back
 * into the public functions. Whatever a crash would have to write is formatted ahead of time by
 * Publish, which therefore has to follow each change of the head or the session. Reports from
 * earlier runs go from the folder into the pending list at Init and leave it in
 * SendPendingReports.
 */
#include <HXCrashReport/CrashReporter.h>

#include "ReportFile.h"
#include "SessionFile.h"
#include "UploadRequestBuilder.h"
#include "linux/FatalSignalHandler.h"

#include <HXCrashReport/CrashDsn.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>

#include <sys/utsname.h>
#include <unistd.h>

namespace HXCrashReport {
namespace {

using namespace detail;
namespace fs = std::filesystem;

// Guarded by lock. A session is open only while initialised is true, and its file path is built
// from database, so database must outlive the session.
struct Reporter {
    std::mutex lock;
    bool initialised = false;
    bool debug = false;
    std::string database;
    std::optional<CrashDsn> dsn;
    ReportHead head;
    std::optional<SessionRecord> session;
    std::vector<std::string> pending;
    SessionStatus previous = SessionStatus::None;
};

// The process has one set of signal handlers, so one reporter.
Reporter& Shared()
{
    static Reporter reporter;
    return reporter;
}

void Debug(bool enabled, const std::string& text)
{
    if (enabled)
        std::fprintf(stderr, "[crashreport] %s\n", text.c_str());
}

std::string OsDescription()
{
    struct utsname name {};
    if (::uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

bool MakeFolder(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories also returns false when the folder already exists, so its result says
    // little and the folder itself is tested. Creating files in it needs both write and search
    // permission.
    return fs::is_directory(path, error) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test keeps the subtraction from wrapping below zero on a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Directory order is unspecified, so the paths are sorted. A folder that can't be read gives an
// empty list instead of an exception. Matching the end of the name leaves out reports set aside as
// "<name>.crash.invalid".
std::vector<fs::path> FilesEndingIn(const std::string& folder, const std::string& suffix)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && EndsWith(it->path().filename().string(), suffix))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads and removes the records of sessions that have ended; a live process's one stays.
SessionStatus ConsumeFinishedSessions(const std::string& folder)
{
    std::optional<SessionRecord> latest;
    for (const fs::path& file : FilesEndingIn(folder, kSessionSuffix)) {
        const std::optional<SessionRecord> record = ParseSession(ReadFile(file.string()));
        if (record && IsLive(*record))
            continue;
        // The latest start wins whatever the file order: of records started at 100 and 200, the
        // second decides the status. On a tie the later file name wins. Unreadable records don't
        // count, but they are removed below with the finished ones.
        if (record && (!latest || record->startedSeconds >= latest->startedSeconds))
            latest = record;
        std::error_code error;
        fs::remove(file, error);
    }
    return latest ? StatusOf(*latest) : SessionStatus::None;
}

std::string SessionPath(const Reporter& r) { return r.database + "/" + r.session->id + kSessionSuffix; }

// Formats the head and, for an open session, a copy of its record already marked "crashed", so the
// text exists before a signal arrives. The session in memory keeps its own status. Without a
// session, both session fields stay empty.
void Publish(Reporter& r)
{
    PreparedCrash prepared;
    prepared.reportHead = FormatHead(r.head);
    if (r.session) {
        SessionRecord crashed = *r.session;
        crashed.status = "crashed";
        prepared.sessionCrashed = FormatSession(crashed);
        prepared.sessionPath = SessionPath(r);
    }
    if (!PublishPreparedCrash(prepared))
        Debug(r.debug, "report fields too long; a crash keeps the previous ones");
}

void EndSessionLocked(Reporter& r)
{
    if (!r.session)
        return;
    r.session->status = "exited";
    // Must come before the reset below, because SessionPath reads the id from the open session.
    if (!WriteFileAtomically(SessionPath(r), FormatSession(*r.session)))
        Debug(r.debug, "session record not written: " + SessionPath(r));
    r.session.reset();
    r.head.sessionId.clear();
    Publish(r);
}

void StartSessionLocked(Reporter& r)
{
    // Ends the old session first, so its record gets "exited" before the new one takes its place.
    EndSessionLocked(r);
    SessionRecord record;
    record.id = RandomHex(16);
    record.processId = static_cast<int64_t>(::getpid());
    record.bootId = CurrentBootId();
    record.startedSeconds = static_cast<int64_t>(std::time(nullptr));
    record.status = "ok";
    r.session = record;
    r.head.sessionId = record.id;
    if (!WriteFileAtomically(SessionPath(r), FormatSession(record)))
        Debug(r.debug, "session record not written: " + SessionPath(r));
    Publish(r);
}

// Does nothing unless initialised, so it can be repeated. The session has to end before the
// database path is cleared, as its record is written there.
void CloseLocked(Reporter& r)
{
    if (!r.initialised)
        return;
    EndSessionLocked(r);
    UninstallFatalSignalHandlers();
    Debug(r.debug, "closed");
    r.initialised = false;
    r.debug = false;
    r.database.clear();
    r.dsn.reset();
    r.head = ReportHead();
    r.pending.clear();
    r.previous = SessionStatus::None;
}

// An empty sender or one that throws counts as a refusal. An exception let through would end the
// loop in SendPendingReports, whose remaining reports have already left the pending list.
bool PostOne(const ReportSender& sender, const UploadRequest& request)
{
    if (!sender)
        return false;
    try {
        return sender(request);
    } catch (...) {
        return false;
    }
}

} // namespace

int Init(const CrashReportOptions& options)
{
    Reporter& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    CloseLocked(r);
    r.debug = options.Debug();
    const std::string database = options.DatabasePath();
    if (database.empty() || !MakeFolder(database)) {
        Debug(r.debug, "no usable database folder: " + database);
        r.debug = false;
        return kInitNoDatabase;
    }
    // The head is in place before the handlers are: a crash from now on writes a whole report.
    r.head.eventId = RandomHex(16);
    // The event id set above also names the report file, and ParseReport accepts only an id of 32
    // lower-case hex digits.
    r.head.release = options.Release();
    r.head.environment = options.Environment();
    r.head.os = OsDescription();
    Publish(r);
    if (!InstallFatalSignalHandlers(database + "/" + r.head.eventId + kReportSuffix, r.debug)) {
        Debug(r.debug, "signal handlers not installed");
        r.head = ReportHead();
        r.debug = false;
        return kInitNoHandlers;
    }
    r.initialised = true;
    r.database = database;
    r.dsn = CrashDsn::Parse(options.Dsn());
    // Old records are read before a new session adds its own file. The database path has to be set
    // by the time StartSessionLocked runs.
    r.previous = ConsumeFinishedSessions(database);
    for (const fs::path& report : FilesEndingIn(database, kReportSuffix))
        r.pending.push_back(report.string());
    if (options.AutoSessionTracking())
        StartSessionLocked(r);
    Debug(r.debug, "database " + database + ", " + std::to_string(r.pending.size()) + " report(s) pending"
                       + (r.dsn ? "" : ", no DSN: reports are kept, not sent"));
    return kInitOk;
}

void SetUser(const UserRecord& user)
{
    Reporter& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    if (!r.initialised)
        return;
    r.head.user = FilterUser(user);
    Publish(r);
}

void StartSession()
{
    Reporter& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    if (r.initialised)
        StartSessionLocked(r);
}

void EndSession()
{
    Reporter& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    // Needs no check of initialised: without an open session the call returns at once.
    EndSessionLocked(r);
}

void Close()
{
    Reporter& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    CloseLocked(r);
}

std::vector<std::string> PendingReports()
{
    Reporter& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.pending;
}

SessionStatus PreviousSessionStatus()
{
    Reporter& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.previous;
}

SendSummary SendPendingReports(const ReportSender& sender)
{
    SendSummary summary;
    std::vector<std::string> reports;
    std::optional<CrashDsn> dsn;
    bool debug = false;
    {
        Reporter& r = Shared();
        std::lock_guard<std::mutex> guard(r.lock);
        // Returns before the list is touched, so the same reports are counted again by the next
        // call.
        if (!r.dsn) {
            summary.unsent = static_cast<int>(r.pending.size());
            return summary;
        }
        // Taking the whole list under the lock means a second caller finds it empty and does not
        // post the same reports. The lock is then released, so a slow sender does not block the
        // other calls. Refused reports are not put back; their files wait for the next Init.
        reports.swap(r.pending);
        dsn = r.dsn;
        debug = r.debug;
    }
    for (const std::string& path : reports) {
        const std::optional<CrashReportRecord> record = ParseReport(ReadFile(path));
        std::error_code error;
        if (!record) {
            // The new name no longer ends in ".crash", so later runs don't pick the file up again.
            fs::rename(path, path + ".invalid", error);
            Debug(debug, "not a readable report, set aside: " + path);
            ++summary.invalid;
            continue;
        }
        if (PostOne(sender, BuildUploadRequest(*dsn, *record))) {
            fs::remove(path, error);
            Debug(debug, "report " + record->head.eventId + " accepted");
            ++summary.accepted;
        } else {
            Debug(debug, "report " + record->head.eventId + " not accepted, kept");
            ++summary.refused;
        }
    }
    return summary;
}

} // namespace HXCrashReport
