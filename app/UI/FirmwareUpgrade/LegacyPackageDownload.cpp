/*
 * Writes a firmware package into the application-data folder while it arrives and checks the
 * finished file on a worker thread. start() opens the file and sends the request, onReadyRead()
 * appends each piece, and onFinished() closes the file before it emits finished(ok); abort() ends
 * on the same path. m_reply and m_file hold a single download, so the next start() belongs after
 * that signal. Verify() is a separate step for the closed file and uses no state of the object.
 */
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"

#include "ConfigManager/DataPath.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"
#include "WebApi/WebSecurity.h"

#include <HXLogger/HXLogger.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QtConcurrentRun>

// The manager is borrowed: it isn't deleted here and has to outlive the download.
LegacyPackageDownload::LegacyPackageDownload(QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
}

LegacyPackageDownload::~LegacyPackageDownload()
{
    if (m_reply) {
        // Without the disconnect, abort() would run onFinished() and emit finished from an object
        // that is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    delete m_file;
}

QString LegacyPackageDownload::LocalPathOf(const QUrl& url)
{
    if (url.isEmpty() || !url.isValid())
        return QString();
    // The encoded form keeps "%2F" apart from a real slash: "/fw/" counts as a folder and gives
    // index.html, "/fw%2F" does not.
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    const QString folder = DataPath::GetAppDataPath();
    if (encodedPath.isEmpty() || encodedPath.endsWith(QLatin1Char('/')))
        return folder + QStringLiteral("/index.html");
    const QString name = FirmwarePackage::FileNameFromUrl(url.toString(QUrl::FullyEncoded));
    if (name.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + name;
}

// Only Started is followed by finished(). The other results return before a request is sent, and
// the caller has to handle them itself.
LegacyPackageDownload::StartResult LegacyPackageDownload::start(const QUrl& url, bool removeExisting)
{
    if (url.isEmpty()) {
        qDebug().noquote() << "can't access ota http path";
        return StartResult::NoUrl;
    }
    const QString local = LocalPathOf(url);
    if (local.isEmpty()) {
        qDebug().noquote() << "refused package address" << FirmwarePackage::UrlForLog(url.toString());
        return StartResult::BadName;
    }
    qDebug().noquote() << "appLocalFileName:" << local;
    qDebug().noquote() << "file name : " << QFileInfo(local).fileName();
    if (removeExisting && QFile::exists(local))
        QFile::remove(local);
    delete m_file;
    m_file = new QFile(local);
    // Truncate empties a file left by an earlier download even if removeExisting is false, so old
    // bytes can't remain behind a shorter package.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "file open error";
        delete m_file;
        m_file = nullptr;
        return StartResult::FileOpen;
    }
    m_path = QFileInfo(local).absoluteFilePath();
    qDebug().noquote() << "start request" << FirmwarePackage::UrlForLog(url.toString());
    WebSecurity::TrustConfiguredCa();
    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    m_reply = m_manager->get(request);
    // Connecting after get() misses nothing, since the reply emits its signals later from the
    // event loop.
    connect(m_reply, &QNetworkReply::readyRead, this, &LegacyPackageDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &LegacyPackageDownload::progress);
    connect(m_reply, &QNetworkReply::errorOccurred, this,
            &LegacyPackageDownload::networkError);
    connect(m_reply, &QNetworkReply::finished, this, &LegacyPackageDownload::onFinished);
    return StartResult::Started;
}

void LegacyPackageDownload::abort()
{
    // The reply emits finished from within this call, so onFinished() has normally run and
    // reported false by the time it returns.
    if (m_reply)
        m_reply->abort();
}

void LegacyPackageDownload::onReadyRead()
{
    if (m_file && m_reply)
        m_file->write(m_reply->readAll());
}

void LegacyPackageDownload::onFinished()
{
    QNetworkReply* reply = m_reply;
    // Cleared before finished is emitted, so a handler that calls abort() touches no ended reply
    // and one that calls start() can set a new one.
    m_reply = nullptr;
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status < 400;
    qDebug().noquote() << "try to log error reply :" << reply->errorString();
    qDebug().noquote() << "----- : " << int(reply->error()) << "status" << status;
    if (ok && m_file)
        m_file->write(reply->readAll());
    if (m_file) {
        // Closing writes out what is still buffered; a receiver of finished can then measure and
        // hash the whole file.
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
    reply->deleteLater();
    if (ok)
        qDebug().noquote() << "finish download";
    emit finished(ok);
}

QString LegacyPackageDownload::loggedAbsolutePath() const
{
    const QFileInfo file(m_path);
    qDebug().noquote() << "path 1 : " << file.absolutePath();
    qDebug().noquote() << "path 2 : " << file.filePath();
    qDebug().noquote() << "path 3 : " << file.absoluteFilePath();
    return file.absoluteFilePath();
}

void LegacyPackageDownload::LogSizes(const QString& path, qint64 announcedBytes)
{
    qDebug().noquote() << "ota file size: " << QFileInfo(path).size();
    qDebug().noquote() << "ota server size:" << announcedBytes;
}

void LegacyPackageDownload::Verify(QObject* receiver, const QString& path, qint64 sizeBytes, const QString& md5,
                                   std::function<void(bool)> done)
{
    // As a child of receiver the watcher goes with it, and done is then not called. Otherwise done
    // runs in the receiver's thread.
    auto* watcher = new QFutureWatcher<bool>(receiver);
    QPointer<QObject> guard(receiver);
    connect(watcher, &QFutureWatcher<bool>::finished, receiver, [watcher, guard, done] {
        const bool ok = watcher->result();
        watcher->deleteLater();
        if (guard)
            done(ok);
    });
    // Set after the connect, so that the end of a very short check isn't missed. The worker
    // captures copies, because the references passed in may be gone before it runs.
    watcher->setFuture(QtConcurrent::run([path, sizeBytes, md5]() -> bool {
        const qint64 fileSize = QFileInfo(path).size();
        qDebug().noquote() << "check file size" << fileSize << sizeBytes;
        // The size is compared before the costlier MD5: 3000000 bytes on disk against 3145728
        // announced fail right here. The test for existence matters when 0 is announced, since a
        // missing file also has size 0.
        if (!QFileInfo::exists(path) || fileSize != sizeBytes) {
            qDebug().noquote() << "file size error!";
            return false;
        }
        FirmwarePackage package;
        package.path = path;
        package.sizeBytes = sizeBytes;
        package.md5 = md5;
        static const auto logger = HXLog::CreateLogger("LegacyUpgrade");
        if (!package.Verify(logger)) {
            qDebug().noquote() << "file size error!" << "md5 differs";
            return false;
        }
        return true;
    }));
}
