/*
 * Runs one update check as a chain of events. Start() fetches the feed into m_feed,
 * OnFeedFetched() picks a version, Offer() asks the user, and an Install answer leads through the
 * download and a signature check on the thread pool to OpenPackage(). m_item carries the chosen
 * version through the later steps, and m_fetch serves first the feed and then the package.
 * Whichever step ends the check calls Finish(), directly or through Fail(); it acts once, stops
 * the work, cleans up and calls the handler last.
 */
#include "UpdateSession.h"

#include "HttpsFetch.h"
#include "OfferDialog.h"
#include "ProgressDialog.h"
#include "SkippedVersionStore.h"
#include "UpdateLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrentRun>
#include <QFutureWatcher>

#include <utility>

namespace AppUpdate {
namespace {

// The package's file name from its address, reduced to characters safe in any file system.
QString SafeFileName(const QUrl& url)
{
    // For example, "My App (2).dmg" becomes "MyApp2.dmg". The test against 128 is needed because
    // isLetterOrNumber() also accepts letters and digits beyond ASCII.
    QString safe;
    for (const QChar c : url.fileName()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            safe.append(c);
        else if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('+'))
            safe.append(c);
    }
    // Leading dots would hide the file on Unix. A name made only of dots ends up empty and gets
    // the fallback name.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    safe.truncate(120);
    return safe.isEmpty() ? QStringLiteral("update-package") : safe;
}

// "pt-BR" is looked up as "pt_BR". QLocale turns a name it does not know into the C locale, so
// that result, like an empty language, falls back to the default locale.
QLocale LocaleOf(QString language)
{
    const QLocale locale(language.replace(QLatin1Char('-'), QLatin1Char('_')));
    return language.isEmpty() || locale.language() == QLocale::C ? QLocale() : locale;
}

} // namespace

// m_locale reads m_setup, not the moved-from setup, and so needs m_setup declared before it in the
// class.
UpdateSession::UpdateSession(SessionSetup setup, FinishHandler onFinished, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_onFinished(std::move(onFinished))
    , m_locale(LocaleOf(m_setup.language))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    connect(&m_verifyWatcher, &QFutureWatcher<PackageVerifier::Result>::finished, this,
            &UpdateSession::OnVerified);
}

// Destroying an unfinished session cancels it without calling the handler. The dialogs have no
// parent, so they are deleted here; a QPointer to one already gone is null, which delete accepts.
UpdateSession::~UpdateSession()
{
    StopWork();
    m_fetch.reset();
    DiscardDownload();
    delete m_offer.data();
    delete m_progress.data();
}

void UpdateSession::Start()
{
    if (!m_setup.setUpError.isEmpty()) {
        const QString reason = m_setup.setUpError;
        // Deferred to the event loop so that the handler does not run inside Start(); with this as
        // context, the call is dropped if the session is destroyed first.
        QTimer::singleShot(0, this, [this, reason] {
            Fail(QStringLiteral("check refused: %1").arg(reason),
                 tr("The update check is not set up. Please try again later."));
        });
        return;
    }
    qCInfo(lcAppUpdate) << "checking" << m_setup.feedUrl.toDisplayString() << "for a version newer than"
                        << m_setup.appVersion;
    m_progress = new ProgressDialog(m_setup.appName, m_locale);
    m_progress->setLocale(m_locale);
    connect(m_progress, &ProgressDialog::cancelRequested, this, [this] {
        qCInfo(lcAppUpdate) << "cancelled by the user";
        Finish(SessionOutcome::Cancelled);
    });
    m_progress->show();

    m_feed.open(QIODevice::WriteOnly);
    m_fetch = std::make_unique<HttpsFetch>(m_network.get(), m_setup.options.stallTimeout);
    connect(m_fetch.get(), &HttpsFetch::finished, this, &UpdateSession::OnFeedFetched);
    m_fetch->Start(m_setup.feedUrl, UserAgent(), m_setup.language.toLatin1(), &m_feed,
                   m_setup.options.maxFeedBytes);
}

QByteArray UpdateSession::UserAgent() const
{
    return QStringLiteral("%1/%2").arg(m_setup.appName, m_setup.appVersion).toUtf8();
}

void UpdateSession::Raise()
{
    // Offer() hides the progress window and an answer hides the offer, so the visible one is the
    // current step. Nothing is raised when neither is shown.
    QWidget* window = m_offer && m_offer->isVisible() ? static_cast<QWidget*>(m_offer.data())
                                                       : static_cast<QWidget*>(m_progress.data());
    if (window && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

void UpdateSession::OnFeedFetched(bool ok, const QString& error)
{
    const QString userText = tr("An error occurred in retrieving update information. Please try again later.");
    if (!ok) {
        Fail(QStringLiteral("feed: %1").arg(error), userText);
        return;
    }
    QVector<AppcastItem> items;
    QString parseError;
    if (!AppcastFeed::Parse(m_feed.data(), m_setup.feedUrl, &items, &parseError)) {
        Fail(QStringLiteral("feed: %1").arg(parseError), userText);
        return;
    }
    const QString skipped = SkippedVersionStore(m_setup.options.settingsFilePath).Load();
    const int newest = AppcastFeed::NewestNewer(items, m_setup.appVersion, skipped,
                                                m_setup.options.isVersionNewer);
    qCInfo(lcAppUpdate) << "feed items:" << items.size() << "skipped version:" << skipped
                        << "offer:" << (newest >= 0 ? items[newest].version : QStringLiteral("none"));
    if (newest < 0) {
        Finish(SessionOutcome::NoUpdate, tr("You're up to date!"),
               tr("%1 %2 is currently the newest version available.")
                   .arg(m_setup.appName, m_setup.appVersion));
        return;
    }
    Offer(items[newest]);
}

// item belongs to a local list in OnFeedFetched(), so it is copied into m_item for the steps that
// run after that list is gone.
void UpdateSession::Offer(const AppcastItem& item)
{
    m_item = item;
    m_progress->hide();
    // Filled by position: the first four fields are all QString, so a swapped pair would still
    // compile.
    OfferDialog::Offer offer{m_setup.appName, m_setup.appVersion, item.displayVersion,
                             item.notesHtml, item.notesUrl};
    m_offer = new OfferDialog(offer);
    m_offer->setLocale(m_locale);
    connect(m_offer, &OfferDialog::installRequested, this, &UpdateSession::OnInstall);
    connect(m_offer, &OfferDialog::laterRequested, this, [this] { Finish(SessionOutcome::Cancelled); });
    connect(m_offer, &OfferDialog::skipRequested, this, [this] {
        // Stores version, which a later check hands to NewestNewer(), not the displayVersion shown
        // in the window. A failed save is only logged; the session still ends as Skipped.
        if (!SkippedVersionStore(m_setup.options.settingsFilePath).Save(m_item.version))
            qCWarning(lcAppUpdate) << "the skipped version" << m_item.version << "was not remembered";
        Finish(SessionOutcome::Skipped);
    });
    connect(m_offer, &OfferDialog::notesLinkActivated, this, &UpdateSession::OpenNotesLink);
    m_offer->show();
    m_offer->raise();
    m_offer->activateWindow();
}

// Turns away an address that is not https or a signature that cannot be decoded before anything is
// downloaded. The decoded bytes are thrown away; Verify() decodes again and makes the actual
// check.
void UpdateSession::OnInstall()
{
    const QString unsignedText = tr("The update is not signed correctly and was not installed.");
    if (!HttpsFetch::IsHttps(m_item.packageUrl)) {
        Fail(QStringLiteral("package address is not https: %1").arg(m_item.packageUrl.toDisplayString()),
             tr("The update could not be downloaded. Please try again later."));
        return;
    }
    QByteArray der;
    if (m_item.dsaSignature.isEmpty() || !PackageVerifier::DecodeSignature(m_item.dsaSignature, &der)) {
        Fail(QStringLiteral("version %1: %2").arg(m_item.version,
                 m_item.dsaSignature.isEmpty() ? QStringLiteral("no signature") : QStringLiteral("malformed signature")),
             unsignedText);
        return;
    }
    StartDownload();
}

void UpdateSession::StartDownload()
{
    const QString userText = tr("The update could not be downloaded. Please try again later.");
    QString parent = m_setup.options.downloadParentPath;
    QDir().mkpath(parent);
    // QTemporaryDir replaces XXXXXX with random characters, giving this download a folder of its
    // own. It does not create missing parents, hence mkpath() above.
    m_folder = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/helmix-update-XXXXXX"));
    if (!m_folder->isValid()) {
        Fail(QStringLiteral("download folder: %1").arg(m_folder->errorString()), userText);
        return;
    }
    QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_package = std::make_unique<QFile>(m_folder->filePath(SafeFileName(m_item.packageUrl)));
    // NewOnly makes open() fail if the name already exists instead of writing into that file.
    if (!m_package->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Fail(QStringLiteral("download file: %1").arg(m_package->errorString()), userText);
        return;
    }
    qCInfo(lcAppUpdate) << "downloading" << m_item.packageUrl.toDisplayString() << "to" << m_package->fileName();
    m_progress->ShowDownloading(0, m_item.lengthBytes);
    m_progress->show();
    m_progress->raise();

    // Replacing m_fetch deletes the feed transfer at once, which works because this runs from the
    // Install click and not from that transfer's own signal.
    m_fetch = std::make_unique<HttpsFetch>(m_network.get(), m_setup.options.stallTimeout);
    connect(m_fetch.get(), &HttpsFetch::finished, this, &UpdateSession::OnDownloadFinished);
    connect(m_fetch.get(), &HttpsFetch::progress, this, [this](qint64 received, qint64 total) {
        m_progress->ShowDownloading(received, m_item.lengthBytes > 0 ? m_item.lengthBytes : total);
    });
    // An announced length of 5,000,000 bytes is also the limit; without one, the general
    // maxPackageBytes applies.
    const qint64 limit = m_item.lengthBytes > 0 ? m_item.lengthBytes : m_setup.options.maxPackageBytes;
    m_fetch->Start(m_item.packageUrl, UserAgent(), m_setup.language.toLatin1(), m_package.get(), limit);
}

void UpdateSession::OnDownloadFinished(bool ok, const QString& error)
{
    const qint64 received = m_fetch->ReceivedBytes();
    // flush() writes out buffered data so that a failed write, for example on a full disk, is
    // noticed here. The file is then closed because Verify() opens it again by its path.
    const bool flushed = m_package->flush();
    m_package->close();
    const QString userText = tr("The update could not be downloaded. Please try again later.");
    if (!ok) {
        Fail(QStringLiteral("download: %1").arg(error), userText);
    } else if (!flushed) {
        Fail(QStringLiteral("download: write: %1").arg(m_package->errorString()), userText);
    } else if (m_item.lengthBytes > 0 && received != m_item.lengthBytes) {
        Fail(QStringLiteral("download: %1 bytes, the feed announced %2").arg(received).arg(m_item.lengthBytes),
             userText);
    } else {
        StartVerify();
    }
}

void UpdateSession::StartVerify()
{
    m_progress->ShowVerifying();
    // Shared with the task, so the flag stays valid if the session goes first. StopWork() sets it
    // and HashFile() reads it between blocks.
    m_cancelVerify = std::make_shared<std::atomic_bool>(false);
    const PackageVerifier verifier = m_setup.verifier;
    const QString path = m_package->fileName();
    const QByteArray signature = m_item.dsaSignature;
    const qint64 length = m_item.lengthBytes;
    const std::shared_ptr<std::atomic_bool> cancel = m_cancelVerify;
    // The hash runs on the pool; the task keeps its own copies, so it may outlive the session.
    m_verifyWatcher.setFuture(QtConcurrent::run([verifier, path, signature, length, cancel] {
        return verifier.Verify(path, signature, length, cancel.get());
    }));
}

// The watcher delivers this in the session's thread once the task has ended. The log names the
// exact result, while the user sees one text for every failure.
void UpdateSession::OnVerified()
{
    if (m_finished)
        return;
    const PackageVerifier::Result result = m_verifyWatcher.result();
    if (result != PackageVerifier::Result::Valid) {
        Fail(QStringLiteral("version %1: package check: %2")
                 .arg(m_item.version, QLatin1String(PackageVerifier::ResultName(result))),
             tr("The update is not signed correctly and was not installed."));
        return;
    }
    OpenPackage();
}

void UpdateSession::OpenPackage()
{
    const QString path = m_package->fileName();
    qCInfo(lcAppUpdate) << "package verified; opening" << path;
    if (!m_setup.options.openWithDesktop(QUrl::fromLocalFile(path))) {
        Fail(QStringLiteral("the desktop could not open %1").arg(path),
             tr("The update was downloaded but no installer could open it."));
        return;
    }
    // Set after the desktop accepted the file and before Finish(), which reads it to decide
    // whether the package stays. If opening failed, Fail() has the download deleted.
    m_handedOver = true;
    Finish(SessionOutcome::Installed);
}

void UpdateSession::OpenNotesLink(const QUrl& url)
{
    if (!HttpsFetch::IsHttps(url)) {
        qCWarning(lcAppUpdate) << "release notes link ignored, not https:" << url.toDisplayString();
        return;
    }
    m_setup.options.openWithDesktop(url);
}

void UpdateSession::Fail(const QString& logText, const QString& userText)
{
    qCWarning(lcAppUpdate).noquote() << logText;
    Finish(SessionOutcome::Error, tr("Update error"), userText);
}

void UpdateSession::Finish(SessionOutcome outcome, const QString& heading, const QString& message)
{
    if (m_finished)
        return;
    // Set first, so a call that comes back here while transfers and windows are being closed
    // returns at once.
    m_finished = true;
    // The transfer has to stop before DiscardDownload() destroys m_package, which was given to it
    // as its target.
    StopWork();
    // After a hand-over, auto-remove is switched off; otherwise destroying m_folder with the
    // session would delete the package the desktop was asked to open.
    if (!m_handedOver)
        DiscardDownload();
    else if (m_folder)
        m_folder->setAutoRemove(false);
    for (QWidget* window : {static_cast<QWidget*>(m_offer.data()), static_cast<QWidget*>(m_progress.data())}) {
        if (window) {
            window->hide();
            // Finish() may run inside a signal of one of these dialogs, such as cancelRequested,
            // so they are deleted later from the event loop.
            window->deleteLater();
        }
    }
    // The handler is moved out and called last; no member is used here after it returns.
    FinishHandler handler = std::move(m_onFinished);
    if (handler)
        handler(outcome, heading, message);
}

// Runs in Finish() and again in the destructor, when m_fetch is already null. Connections are cut
// before Abort() so that a stopped transfer cannot report back as a failed one.
void UpdateSession::StopWork()
{
    if (m_cancelVerify)
        m_cancelVerify->store(true);
    m_verifyWatcher.disconnect(this);
    if (m_fetch) {
        // May run inside the transfer's own signal: delete it from the event loop.
        m_fetch->disconnect(this);
        m_fetch->Abort();
        m_fetch.release()->deleteLater();
    }
}

// Does nothing after a hand-over or when no download was started. The file is closed before it is
// removed because Windows normally refuses to delete an open file.
void UpdateSession::DiscardDownload()
{
    if (m_handedOver)
        return;
    if (m_package) {
        m_package->close();
        m_package->remove();
        m_package.reset();
    }
    if (m_folder) {
        m_folder->remove();
        m_folder.reset();
    }
}

} // namespace AppUpdate
