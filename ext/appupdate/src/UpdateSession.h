#pragma once
// One check, from the feed to the hand-over of a verified package. It owns its windows, its
// transfers and the private download folder; finishing (or destruction) closes and deletes them,
// except for a package that was handed to the desktop.

#include "AppcastFeed.h"
#include "HXAppUpdate/AppUpdater.h"
#include "HXAppUpdate/PackageVerifier.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QLocale>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QTemporaryDir;

namespace AppUpdate {

class HttpsFetch;
class OfferDialog;
class ProgressDialog;

enum class SessionOutcome { NoUpdate, Cancelled, Installed, Error, Skipped };

struct SessionSetup {
    QString appName;
    QString appVersion;
    QString language;
    QUrl feedUrl;
    PackageVerifier verifier;
    AppUpdaterOptions options; // defaults filled in
    QString setUpError;        // set: the check fails at once with it
};

class UpdateSession : public QObject {
    Q_OBJECT
public:
    // heading and message: the notice to show (empty for none).
    using FinishHandler =
        std::function<void(SessionOutcome outcome, const QString& heading, const QString& message)>;

    UpdateSession(SessionSetup setup, FinishHandler onFinished, QObject* parent = nullptr);
    ~UpdateSession() override;

    void Start();
    void Raise();

private:
    void OnFeedFetched(bool ok, const QString& error);
    void Offer(const AppcastItem& item);
    void OnInstall();
    void StartDownload();
    void OnDownloadFinished(bool ok, const QString& error);
    void StartVerify();
    void OnVerified();
    void OpenPackage();
    void OpenNotesLink(const QUrl& url);
    void Fail(const QString& logText, const QString& userText);
    void Finish(SessionOutcome outcome, const QString& heading = {}, const QString& message = {});
    void StopWork();
    void DiscardDownload();
    QByteArray UserAgent() const;

    SessionSetup m_setup;
    FinishHandler m_onFinished;
    QLocale m_locale;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<HttpsFetch> m_fetch;
    QBuffer m_feed;
    AppcastItem m_item;
    QPointer<ProgressDialog> m_progress;
    QPointer<OfferDialog> m_offer;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QFile> m_package;
    QFutureWatcher<PackageVerifier::Result> m_verifyWatcher;
    std::shared_ptr<std::atomic_bool> m_cancelVerify;
    bool m_handedOver = false;
    bool m_finished = false;
};

} // namespace AppUpdate
