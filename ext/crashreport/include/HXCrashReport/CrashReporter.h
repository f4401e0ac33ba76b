#pragma once
// The process's crash reporter. Init installs handlers of the fatal signals (SIGSEGV, SIGBUS,
// SIGILL, SIGFPE, SIGABRT) that write a report into the database folder, mark the open session
// crashed and hand the signal on to the handler installed before (the default one ends the
// process with the signal). Reports left by earlier runs are found by Init and posted by
// SendPendingReports. One reporter per process; every call is thread-safe.

#include <HXCrashReport/CrashReportOptions.h>
#include <HXCrashReport/HXCrashReportExport.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace HXCrashReport {

// Init results.
constexpr int kInitOk = 0;
constexpr int kInitNoDatabase = 1;   // no database path, or the folder can't be made or written
constexpr int kInitNoHandlers = 2;   // the signal handlers could not be installed

// How the run before this one ended, as its session record says.
enum class SessionStatus {
    None,      // no session record was left
    Exited,    // EndSession or Close ran
    Crashed,   // a fatal signal wrote a report
    Abnormal,  // the process ended without either (killed, power lost)
};

// Fields of the user record, in order ("id", "ip_address", ...). Keys are letters, digits and
// '_'; fields whose key names a password, token or secret are never stored.
using UserRecord = std::vector<std::pair<std::string, std::string>>;

// One report as an HTTP request.
struct UploadRequest {
    std::string method;                                        // "POST"
    std::string url;                                           // CrashDsn::StoreUrl
    std::vector<std::pair<std::string, std::string>> headers;  // in sending order
    std::string body;                                          // JSON, UTF-8
    std::string eventId;                                       // the report's event id
};

// Posts one request; true when the service accepted it (an HTTP 2xx answer).
using ReportSender = std::function<bool(const UploadRequest& request)>;

struct SendSummary {
    int accepted = 0;   // posted and removed
    int refused = 0;    // posted, not accepted: kept for the next start
    int invalid = 0;    // not a readable report: renamed to "<name>.invalid", never posted
    int unsent = 0;     // kept without posting: no valid DSN
};

// Creates the database folder, reads what earlier runs left (sessions, reports), installs the
// handlers and, with automatic session tracking, starts a session. A second Init closes the
// first. kInitOk or one of the failures above; after a failure nothing is installed.
HXCRASHREPORT_EXPORT int Init(const CrashReportOptions& options);
// Replaces the user record carried by the reports written from now on. Ignored before Init.
HXCRASHREPORT_EXPORT void SetUser(const UserRecord& user);
// Starts a session (ending an open one first): its record says "ok" until EndSession marks it
// "exited" or a fatal signal marks it "crashed".
HXCRASHREPORT_EXPORT void StartSession();
HXCRASHREPORT_EXPORT void EndSession();
// Ends an open session, restores the signal handlers found at Init and forgets the options.
HXCRASHREPORT_EXPORT void Close();

// The reports found by Init (paths), not yet handled by SendPendingReports.
HXCRASHREPORT_EXPORT std::vector<std::string> PendingReports();
// Posts each report found by Init once, through the sender, on the caller's thread (it may be
// slow: run it off the GUI thread); removes those accepted. Without a valid DSN nothing is
// posted and the reports stay pending.
HXCRASHREPORT_EXPORT SendSummary SendPendingReports(const ReportSender& sender);
// How the previous run ended (read by Init; None before Init).
HXCRASHREPORT_EXPORT SessionStatus PreviousSessionStatus();

} // namespace HXCrashReport
