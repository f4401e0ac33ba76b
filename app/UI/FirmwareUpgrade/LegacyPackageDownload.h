#pragma once
// One package download of a legacy dialog into the application-data folder, and the check of
// the file against the size and MD5 the check reply announced. The file's name is the URL's
// last path segment when that is a plain file name, "index.html" when the segment is empty;
// any other URL is refused. The check reads the file on the thread pool and answers on the
// receiver's thread; an answer whose receiver is gone is dropped.

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QFile;
class QNetworkAccessManager;

class LegacyPackageDownload : public QObject {
    Q_OBJECT
public:
    enum class StartResult { Started, NoUrl, BadName, FileOpen };

    LegacyPackageDownload(QNetworkAccessManager* manager, QObject* parent);
    ~LegacyPackageDownload() override;

    // The local path of a URL in the application-data folder; empty when refused.
    static QString LocalPathOf(const QUrl& url);

    // removeExisting: delete a file of that name first (else it is truncated).
    StartResult start(const QUrl& url, bool removeExisting);
    void abort();
    bool isRunning() const { return m_reply != nullptr; }
    // The absolute path of the last download's file.
    QString path() const { return m_path; }
    // The same, logged in its three forms (folder, as given, absolute).
    QString loggedAbsolutePath() const;
    // Logs the size of the file at path beside the size the check announced.
    static void LogSizes(const QString& path, qint64 announcedBytes);

    // Calls done(true) on receiver's thread when the file at path has exactly sizeBytes bytes
    // and the MD5 md5; done(false) otherwise (also for a missing MD5).
    static void Verify(QObject* receiver, const QString& path, qint64 sizeBytes, const QString& md5,
                       std::function<void(bool)> done);

signals:
    void progress(qint64 received, qint64 total);
    void networkError(QNetworkReply::NetworkError code);
    // The reply ended: ok when it ended without error (the file is closed then).
    void finished(bool ok);

private:
    void onReadyRead();
    void onFinished();

    QNetworkAccessManager* m_manager;
    QPointer<QNetworkReply> m_reply;
    QFile* m_file = nullptr;
    QString m_path;
};
