#include "UpdaterRig.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace hxtest {

UpdaterRig::UpdaterRig(TestPki& keys, std::chrono::milliseconds stallTimeout)
    : pki(keys)
    , server(keys.ServerCertificate(), keys.ServerKey())
{
    // The server must be listening before SetUp asks it for the feed's URL, which contains the
    // port.
    m_ready = m_folder.isValid() && server.Start();
    AppUpdate::AppUpdaterOptions options;
    options.settingsFilePath = SettingsFile();
    options.downloadParentPath = DownloadFolder();
    options.stallTimeout = stallTimeout;
    // The file is read at the moment of opening, so its content can be checked even if it is
    // removed later. openSucceeds is looked up at each call, so a test can change it after
    // construction.
    options.openWithDesktop = [this](const QUrl& url) {
        opened.append(url);
        events.append(QStringLiteral("open"));
        QFile file(url.toLocalFile());
        openedContent = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return openSucceeds;
    };
    updater = std::make_unique<AppUpdate::AppUpdater>(options);
}

void UpdaterRig::SetUp(int keyIndex)
{
    updater->SetLang(QStringLiteral("en-US"));
    updater->Init();
    updater->SetAppDetails(QStringLiteral("Helmix Ltd"), QStringLiteral("Helmix"), QLatin1String(kCurrentVersion));
    // An index other than the one that signed the package gives the updater a key that does not
    // match.
    updater->SetDsaPubPem(pki.SigningPublicPem(keyIndex));
    updater->SetDidNotFindUpdateCallback([this] { events.append(QStringLiteral("didNotFind")); });
    updater->SetUpdateCancelledCallback([this] { events.append(QStringLiteral("cancelled")); });
    updater->SetShutdownRequestCallback([this] { events.append(QStringLiteral("shutdown")); });
    updater->SetErrorCallback([this] { events.append(QStringLiteral("error")); });
    updater->SetUpdateSkippedCallback([this] { events.append(QStringLiteral("skipped")); });
    updater->SetAppcastUrl(server.Url(QLatin1String(kFeedPath)).toString());
}

void UpdaterRig::ServeFeed(const QVector<AppcastEntry>& entries)
{
    TestHttpsServer::Reply reply;
    reply.body = BuildAppcast(entries);
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/rss+xml")));
    // Routing the same path again replaces the reply, so a later call changes the feed for the
    // next check.
    server.Route(kFeedPath, reply);
}

QUrl UpdaterRig::ServePackage(const QByteArray& path, const QByteArray& body, TestHttpsServer::Reply reply)
{
    // Only the body is replaced; the caller's status, sendBytes and end remain, which allows a cut
    // or stalled download.
    reply.body = body;
    server.Route(path, reply);
    return server.Url(QString::fromLatin1(path));
}

AppcastEntry UpdaterRig::SignedEntry(const QString& version, const QUrl& url, const QByteArray& body, int keyIndex)
{
    AppcastEntry entry;
    entry.version = version;
    entry.url = url.toString();
    // Length and signature come from the body passed here. Serving other bytes at the URL makes a
    // mismatch.
    entry.lengthBytes = body.size();
    entry.signature = pki.Sign(body, keyIndex);
    return entry;
}

QStringList UpdaterRig::Leftovers() const
{
    QStringList left;
    // Hidden entries, subfolders and their contents count too, so an empty list means that nothing
    // was left behind.
    QDirIterator it(DownloadFolder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left.append(it.next());
    return left;
}

QWidget* VisibleWindow(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    }
    return nullptr;
}

bool ClickButton(const QString& windowName, const QString& buttonName)
{
    QWidget* window = VisibleWindow(windowName);
    auto* button = window ? window->findChild<QPushButton*>(buttonName) : nullptr;
    // False covers a window not shown, a button not found and a disabled button, so a caller can
    // try again until the click succeeds.
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace hxtest
