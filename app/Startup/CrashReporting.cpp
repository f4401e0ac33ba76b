/*
 * Sets up the crash reporter for this run and delivers the reports that earlier runs left behind.
 * Start picks the DSN by the environment compiled into the build, initialises the reporter and
 * opens a session, which Stop later closes. SendPendingReports works on a pool thread and passes
 * Post to the reporter as its transport, so each report travels through one shared web client.
 */
#include "Startup/CrashReporting.h"

#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "Common/MachineCodeReader.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/HttpClient.h"
#include "WebApi/WebApiInstances.h"
#include "WebApi/WebTimeouts.h"

#include <HXCrashReport/CrashReporter.h>

#include <QDebug>
#include <QtConcurrentRun>

#ifndef HX_BUILD_ENVIRONMENT
// Applies when the build defines no environment. A value that DsnKey does not know leaves the
// reporter without a DSN and a release name.
#define HX_BUILD_ENVIRONMENT "MP"
#endif

namespace CrashReporting {
namespace {

QString DsnKey(const QString& environment)
{
    if (environment == QLatin1String("CI"))
        return QStringLiteral("CrashReport/DsnCi");
    if (environment == QLatin1String("BETA"))
        return QStringLiteral("CrashReport/DsnBeta");
    if (environment == QLatin1String("MP"))
        return QStringLiteral("CrashReport/DsnMp");
    return QString();
}

// The client of the reports' posts: made once and never freed, like the web APIs' clients, so
// that the exit's abort can always reach it.
HttpClient& Client()
{
    // C++ runs this initialiser once even if several threads arrive together, so the first post
    // may build the client on a pool thread.
    static HttpClient* client = [] {
        auto* made = new HttpClient;
        WebApiInstances::Keep(*made);
        return made;
    }();
    return *client;
}

bool Post(const HXCrashReport::UploadRequest& request)
{
    HttpHeaderMap headers;
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromStdString(name), QString::fromStdString(value));
    const HttpResult result = Client().Post(QString::fromStdString(request.url), headers,
                                            QByteArray::fromStdString(request.body),
                                            WebTimeouts::RequestMs());
    // Only a 2xx status counts as delivered: 200 and 299 do, 302 and 404 do not.
    return result.code >= 200 && result.code < 300;
}

} // namespace

QString BuildEnvironment()
{
    return QStringLiteral(HX_BUILD_ENVIRONMENT);
}

QString ReleaseName(const QString& environment)
{
    return QStringLiteral("helmix-%1@%2").arg(environment.toLower(), QString::fromLatin1(CUtility::kAppVersion));
}

int Start()
{
    HXCrashReport::CrashReportOptions options;
    options.SetEnvironment("Linux");
    const QString environment = BuildEnvironment();
    const QString dsnKey = DsnKey(environment);
    if (!dsnKey.isEmpty()) {
        options.SetDsn(DeploymentSettings::Value(dsnKey).toStdString());
        options.SetRelease(ReleaseName(environment).toStdString());
    }
    options.SetAutoSessionTracking(false);
    options.SetDebug(true);
    // Resolved now, before the command line is read: the data override does not move it.
    options.SetDatabasePath(DataPath::GetCrashDumpPath().toStdString());
    // The user record and the session follow Init because they belong to the initialised reporter.
    // The result changes none of these steps; it is logged and handed to the caller.
    const int result = HXCrashReport::Init(options);
    HXCrashReport::SetUser({{"ip_address", "{{auto}}"},
                            {"id", MachineCodeReader::GetMachineCode().toStdString()}});
    qDebug() << "sentry init" << result;
    HXCrashReport::StartSession();
    return result;
}

QFuture<void> SendPendingReports()
{
    // The job captures nothing, so it does not depend on the caller's objects, and dropping the
    // returned future does not cancel it. With no reports pending it ends before a client is made
    // or a summary logged.
    return QtConcurrent::run([] {
        if (HXCrashReport::PendingReports().empty())
            return;
        const HXCrashReport::SendSummary summary = HXCrashReport::SendPendingReports(Post);
        qInfo().noquote() << QStringLiteral("crash reports: %1 sent, %2 refused, %3 invalid, %4 unsent")
                                 .arg(summary.accepted).arg(summary.refused).arg(summary.invalid).arg(summary.unsent);
    });
}

void Stop()
{
    // The session is ended while the reporter is still open; closing comes last.
    HXCrashReport::EndSession();
    HXCrashReport::Close();
}

} // namespace CrashReporting
