#pragma once
// The program's use of the crash reporter: its options from the deployment settings and the
// build's server environment, the machine code as the user, a session per run, and the reports
// earlier runs left, posted through the web client.

#include <QFuture>
#include <QString>

namespace CrashReporting {

// The build's server environment ("CI", "BETA" or "MP").
QString BuildEnvironment();
// "helmix-<environment in lower case>@<application version>".
QString ReleaseName(const QString& environment);

// Before any Qt object exists: the options (environment "Linux", the environment's DSN and
// release, no automatic session, diagnostic output, the crash-dump folder), Init, the user record
// (machine code), then a session. Returns Init's result.
int Start();
// Posts the reports found by Start on a thread of the global pool, once the application object
// exists; the web client's exit abort ends a waiting post.
QFuture<void> SendPendingReports();
// Ends the session and closes the reporter.
void Stop();

} // namespace CrashReporting
