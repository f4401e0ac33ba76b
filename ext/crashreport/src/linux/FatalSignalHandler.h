#pragma once
// The handlers of the fatal signals. Everything a handler writes is prepared beforehand; the
// handler itself uses only async-signal-safe calls (open, write, read, fsync, rename, close,
// sigaction, raise, clock_gettime) and backtrace(), whose first call (at install) loads the
// unwinder so that later calls neither load libraries nor allocate.

#include <string>

namespace HXCrashReport::detail {

// What a crash writes besides what it learns at the time.
struct PreparedCrash {
    std::string reportHead;      // the head lines of the report
    std::string sessionCrashed;  // the session record marked crashed; empty when no session runs
    std::string sessionPath;     // where that record goes
};

// Installs the handlers (saving those found) and an alternate signal stack for the calling
// thread. The report goes to reportPath, written aside first. False when a handler could not
// be installed; nothing stays installed then.
bool InstallFatalSignalHandlers(const std::string& reportPath, bool debug);
// Hands the handler new texts; later crashes write these. False when a text does not fit.
bool PublishPreparedCrash(const PreparedCrash& prepared);
// Restores the handlers found at install where ours are still in place, and the calling
// thread's alternate stack when it is the installing thread.
void UninstallFatalSignalHandlers();

} // namespace HXCrashReport::detail
