#pragma once
// The program's update checker. It is set up once, in the order an update framework expects:
//   SetLang, Init, SetAppDetails, SetDsaPubPem, the five Set...Callback calls;
// then for each check SetAppcastUrl and CheckUpdateWithUi; Cleanup (or the destructor) at exit.
//
// A check reads the appcast feed (https only) and offers the newest item whose "sparkle:version"
// is newer than the application's version (and than a version the user skipped). The user
// installs it, skips that version or puts it off. Install downloads the package into a private
// folder (mode 0700), checks its length and its DSA signature with the key of SetDsaPubPem, and
// only then hands it to the desktop (the package manager's installer) and asks for a shutdown.
// Any failure deletes the download.
//
// Exactly one callback ends every check that CheckUpdateWithUi started, always later from the
// event loop, never from inside CheckUpdateWithUi:
//   did not find  no newer version (after the "up to date" notice is shown)
//   cancelled     "Remind me later", the offer window closed, or Cancel while checking,
//                 downloading or verifying
//   shutdown      the verified package was handed to the desktop: the application should quit
//   error         no feed, a bad feed, a failed download, a bad signature, or set-up missing
//   skipped       "Skip this version" (remembered, not offered again)
// Cleanup ends a running check without a callback. Every call and every callback is on the
// thread the updater was made on (the GUI thread).

#include <HXAppUpdate/HXAppUpdateExport.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace AppUpdate {

class NoticeDialog;
class PackageVerifier;
class UpdateSession;
enum class SessionOutcome;

using Callback = std::function<void()>;
// true when candidate is newer than current.
using VersionRule = std::function<bool(const QString& current, const QString& candidate)>;
// Opens a file or https address with the desktop; false when nothing could open it.
using DesktopOpener = std::function<bool(const QUrl& url)>;

struct AppUpdaterOptions {
    // The file that remembers the skipped version; empty: "AppUpdate.ini" in the application's
    // configuration folder (QStandardPaths::AppConfigLocation).
    QString settingsFilePath;
    // Where the private package folder is made; empty: the system's temporary folder. A handed
    // over package stays there for the installer.
    QString downloadParentPath;
    // A feed or package transfer ends after this long without data.
    std::chrono::milliseconds stallTimeout{20000};
    // Empty: IsVersionNewer (VersionRule.h).
    VersionRule isVersionNewer;
    // Empty: QDesktopServices::openUrl.
    DesktopOpener openWithDesktop;
    qint64 maxFeedBytes = 8 * 1024 * 1024;
    // Largest package accepted when the feed gives no length.
    qint64 maxPackageBytes = 4LL * 1024 * 1024 * 1024;
};

class HXAPPUPDATE_EXPORT AppUpdater : public QObject {
    Q_OBJECT
public:
    explicit AppUpdater(AppUpdaterOptions options = {}, QObject* parent = nullptr);
    ~AppUpdater() override;

    AppUpdater(const AppUpdater&) = delete;
    AppUpdater& operator=(const AppUpdater&) = delete;

    // A language code such as "en-US": the locale of the windows' figures and the feed
    // request's Accept-Language. The texts themselves follow the application's translators.
    void SetLang(const QString& languageCode);
    void Init();
    // appName appears in the windows; appVersion is the version compared with the feed's.
    void SetAppDetails(const QString& companyName, const QString& appName, const QString& appVersion);
    // A DSA public key in PEM form; false (and no key) when the text is not one.
    bool SetDsaPubPem(const QByteArray& pem);
    // The feed's address (UTF-8 text); false when it is not an https address, which a check
    // then refuses.
    bool SetAppcastUrl(const QString& url);
    // Starts a check with the windows; while one runs, brings its window to the front instead.
    void CheckUpdateWithUi();
    // Ends a running check silently, closes the windows and forgets Init.
    void Cleanup();

    void SetDidNotFindUpdateCallback(Callback callback);
    void SetUpdateCancelledCallback(Callback callback);
    void SetShutdownRequestCallback(Callback callback);
    void SetErrorCallback(Callback callback);
    void SetUpdateSkippedCallback(Callback callback);

    bool IsInitialised() const { return m_initialised; }
    bool IsChecking() const { return m_session != nullptr; }
    // The version "Skip this version" remembered; empty when none.
    QString SkippedVersion() const;

private:
    void OnSessionFinished(SessionOutcome outcome, const QString& heading, const QString& message);
    QString SetUpError() const;

    AppUpdaterOptions m_options;
    QString m_language;
    QString m_companyName;
    QString m_appName;
    QString m_appVersion;
    QUrl m_feedUrl;
    std::unique_ptr<PackageVerifier> m_verifier;
    bool m_initialised = false;
    Callback m_didNotFind;
    Callback m_cancelled;
    Callback m_shutdown;
    Callback m_error;
    Callback m_skipped;
    UpdateSession* m_session = nullptr;
    QPointer<NoticeDialog> m_notice;
};

} // namespace AppUpdate
