#pragma once
// Settings of the crash reporter, filled in by the program before Init.

#include <HXCrashReport/HXCrashReportExport.h>

#include <string>

namespace HXCrashReport {

class HXCRASHREPORT_EXPORT CrashReportOptions {
public:
    // The environment name every report carries ("Linux").
    void SetEnvironment(const std::string& environment);
    // The ingest address: "https://<32 hex digit public key>@<host>[:port][/prefix]/<project id>".
    // false (and no DSN kept) when the text is not such an address; reports are then written
    // but never sent.
    bool SetDsn(const std::string& dsn);
    // The release name every report carries ("helmix-mp@2.5.9").
    void SetRelease(const std::string& release);
    // When on (the default), Init starts a session itself.
    void SetAutoSessionTracking(bool enabled);
    // Diagnostic lines on standard error, each starting with "[crashreport]".
    void SetDebug(bool enabled);
    // The folder that holds the reports and the session records; created when missing.
    void SetDatabasePath(const std::string& path);

    const std::string& Environment() const { return m_environment; }
    const std::string& Dsn() const { return m_dsn; }
    const std::string& Release() const { return m_release; }
    bool AutoSessionTracking() const { return m_autoSessionTracking; }
    bool Debug() const { return m_debug; }
    const std::string& DatabasePath() const { return m_databasePath; }

private:
    std::string m_environment;
    std::string m_dsn;
    std::string m_release;
    bool m_autoSessionTracking = true;
    bool m_debug = false;
    std::string m_databasePath;
};

} // namespace HXCrashReport
