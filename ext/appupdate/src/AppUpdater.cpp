/*
 * Keeps the update checker's settings and runs at most one check at a time. CheckUpdateWithUi
 * gathers the settings into a SessionSetup and starts an UpdateSession, which reports back through
 * OnSessionFinished; that lets go of the session, shows a notice when there is text for one and
 * calls the callback that belongs to the outcome. m_session is set from the start of a check until
 * its outcome or Cleanup, and it decides whether a new request starts a check or raises the
 * running one.
 */
#include "HXAppUpdate/AppUpdater.h"

#include "HXAppUpdate/PackageVerifier.h"
#include "HXAppUpdate/VersionRule.h"
#include "HttpsFetch.h"
#include "NoticeDialog.h"
#include "SkippedVersionStore.h"
#include "UpdateLog.h"
#include "UpdateSession.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

#include <utility>

namespace AppUpdate {
namespace {

// Fills empty options once, at construction, so that code using m_options finds both paths filled
// in and both functions callable.
AppUpdaterOptions WithDefaults(AppUpdaterOptions options)
{
    if (options.settingsFilePath.isEmpty()) {
        options.settingsFilePath =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/AppUpdate.ini");
    }
    if (options.downloadParentPath.isEmpty())
        options.downloadParentPath = QDir::tempPath();
    if (!options.isVersionNewer)
        options.isVersionNewer = IsVersionNewer;
    if (!options.openWithDesktop)
        options.openWithDesktop = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return options;
}

} // namespace

AppUpdater::AppUpdater(AppUpdaterOptions options, QObject* parent)
    : QObject(parent)
    , m_options(WithDefaults(std::move(options)))
    , m_verifier(std::make_unique<PackageVerifier>())
{
}

AppUpdater::~AppUpdater()
{
    Cleanup();
}

void AppUpdater::SetLang(const QString& languageCode)
{
    m_language = languageCode;
}

void AppUpdater::Init()
{
    m_initialised = true;
}

void AppUpdater::SetAppDetails(const QString& companyName, const QString& appName, const QString& appVersion)
{
    m_companyName = companyName;
    m_appName = appName;
    m_appVersion = appVersion;
}

bool AppUpdater::SetDsaPubPem(const QByteArray& pem)
{
    // The verifier is replaced even when the text holds no key, so a failed call also drops a
    // valid key set earlier.
    m_verifier = std::make_unique<PackageVerifier>(pem);
    if (!m_verifier->HasKey())
        qCWarning(lcAppUpdate) << "the update-signing key is not a DSA public key; no update can be installed";
    return m_verifier->HasKey();
}

bool AppUpdater::SetAppcastUrl(const QString& url)
{
    // Strict mode makes a malformed address invalid instead of repairing it. A refused address is
    // stored too and replaces an earlier good one, so SetUpError reports it at the next check.
    m_feedUrl = QUrl(url, QUrl::StrictMode);
    if (!HttpsFetch::IsHttps(m_feedUrl)) {
        qCWarning(lcAppUpdate) << "feed address refused, not https:" << url;
        return false;
    }
    return true;
}

// Gives the first thing missing as text, or an empty string when a check can go ahead.
QString AppUpdater::SetUpError() const
{
    if (!m_initialised)
        return QStringLiteral("not initialised");
    if (m_appVersion.isEmpty())
        return QStringLiteral("no application version");
    if (!m_verifier->HasKey())
        return QStringLiteral("no update-signing key");
    if (!HttpsFetch::IsHttps(m_feedUrl))
        return QStringLiteral("the feed address is missing or not https");
    return {};
}

void AppUpdater::CheckUpdateWithUi()
{
    if (m_session) {
        m_session->Raise();
        return;
    }
    // The notice of the previous check deletes itself on closing, and the QPointer then becomes
    // null by itself.
    if (m_notice)
        m_notice->close();
    // A set-up error is passed along instead of ending the call here, so it leaves by the same way
    // as other outcomes, through OnSessionFinished.
    SessionSetup setup{m_appName, m_appVersion, m_language, m_feedUrl, *m_verifier, m_options, SetUpError()};
    m_session = new UpdateSession(std::move(setup),
                                  [this](SessionOutcome outcome, const QString& heading, const QString& message) {
                                      OnSessionFinished(outcome, heading, message);
                                  });
    m_session->Start();
}

void AppUpdater::OnSessionFinished(SessionOutcome outcome, const QString& heading, const QString& message)
{
    // The session calls this from its own handlers: it is deleted from the event loop.
    m_session->deleteLater();
    // Cleared before the callback runs, so the callback can start a new check; with the old
    // pointer still set, CheckUpdateWithUi would only raise the session that has just ended.
    m_session = nullptr;
    if (!message.isEmpty()) {
        m_notice = new NoticeDialog(outcome == SessionOutcome::Error ? NoticeDialog::Kind::Error
                                                                     : NoticeDialog::Kind::UpToDate,
                                    heading, message);
        m_notice->show();
    }
    // A local copy, because the callback may delete this updater or set a new callback, and either
    // would destroy the member function object while it runs.
    Callback callback;
    switch (outcome) {
    case SessionOutcome::NoUpdate: callback = m_didNotFind; break;
    case SessionOutcome::Cancelled: callback = m_cancelled; break;
    case SessionOutcome::Installed: callback = m_shutdown; break;
    case SessionOutcome::Error: callback = m_error; break;
    case SessionOutcome::Skipped: callback = m_skipped; break;
    }
    // Last: the callback may delete this updater.
    if (callback)
        callback();
}

void AppUpdater::Cleanup()
{
    // Null pointers are fine for delete, so Cleanup can run twice, as it does when the destructor
    // follows an explicit call. m_notice needs no reset, being a QPointer.
    delete m_session;
    m_session = nullptr;
    delete m_notice.data();
    m_initialised = false;
}

void AppUpdater::SetDidNotFindUpdateCallback(Callback callback) { m_didNotFind = std::move(callback); }
void AppUpdater::SetUpdateCancelledCallback(Callback callback) { m_cancelled = std::move(callback); }
void AppUpdater::SetShutdownRequestCallback(Callback callback) { m_shutdown = std::move(callback); }
void AppUpdater::SetErrorCallback(Callback callback) { m_error = std::move(callback); }
void AppUpdater::SetUpdateSkippedCallback(Callback callback) { m_skipped = std::move(callback); }

QString AppUpdater::SkippedVersion() const
{
    return SkippedVersionStore(m_options.settingsFilePath).Load();
}

} // namespace AppUpdate
