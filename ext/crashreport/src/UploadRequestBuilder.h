#pragma once
// The HTTP request that posts one report to the ingest service.

#include "ReportFile.h"

#include <HXCrashReport/CrashDsn.h>
#include <HXCrashReport/CrashReporter.h>

#include <string>

namespace HXCrashReport::detail {

constexpr const char* kClientName = "helmix-crashreport/1.0";

UploadRequest BuildUploadRequest(const CrashDsn& dsn, const CrashReportRecord& record);
// The JSON body alone.
std::string BuildReportBody(const CrashReportRecord& record);

} // namespace HXCrashReport::detail
