#pragma once
// The ingest address of the crash-report service, parsed from its DSN text.

#include <HXCrashReport/HXCrashReportExport.h>

#include <optional>
#include <string>

namespace HXCrashReport {

class HXCRASHREPORT_EXPORT CrashDsn {
public:
    // "https://<public key>@<host>[:port][/prefix]/<project id>"; a "key:secret" user part is
    // accepted and its secret dropped. Empty for anything else (another scheme, a key that is not
    // 32 hex digits, a project id that is not a number, a query or fragment).
    static std::optional<CrashDsn> Parse(const std::string& text);

    const std::string& PublicKey() const { return m_publicKey; }
    // Host with its port, when the DSN names one.
    const std::string& Host() const { return m_host; }
    const std::string& ProjectId() const { return m_projectId; }
    // Where reports are posted: "https://<host>[:port][/prefix]/api/<project id>/store/".
    std::string StoreUrl() const;

private:
    std::string m_publicKey;
    std::string m_host;
    std::string m_pathPrefix;
    std::string m_projectId;
};

} // namespace HXCrashReport
