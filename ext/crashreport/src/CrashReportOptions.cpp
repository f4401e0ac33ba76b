/*
 * Plain setters for the reporter's settings; only SetDsn checks what it is given.
 */
#include <HXCrashReport/CrashReportOptions.h>

#include <HXCrashReport/CrashDsn.h>

namespace HXCrashReport {

void CrashReportOptions::SetEnvironment(const std::string& environment) { m_environment = environment; }

bool CrashReportOptions::SetDsn(const std::string& dsn)
{
    // The parsed value is dropped and the text kept, since Init parses it again. A refused text
    // also clears a DSN set earlier.
    if (!CrashDsn::Parse(dsn)) {
        m_dsn.clear();
        return false;
    }
    m_dsn = dsn;
    return true;
}

void CrashReportOptions::SetRelease(const std::string& release) { m_release = release; }

void CrashReportOptions::SetAutoSessionTracking(bool enabled) { m_autoSessionTracking = enabled; }

void CrashReportOptions::SetDebug(bool enabled) { m_debug = enabled; }

void CrashReportOptions::SetDatabasePath(const std::string& path) { m_databasePath = path; }

} // namespace HXCrashReport
