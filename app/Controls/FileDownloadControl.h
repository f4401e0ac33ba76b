#pragma once
// A file downloader that checks the finished file against an expected MD5, and the MD5 of a file
// as 32 lower-case hexadecimal digits, which the firmware pages use to verify packages.

#include <QCryptographicHash>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QNetworkAccessManager;
class QSaveFile;

class FileDownloadControl : public QObject {
    Q_OBJECT
public:
    enum DownloadStatus {
        Downloading = 1, // bytes arrive (received and total counts)
        Finished = 2,    // the finished file's MD5 equals the expected one
        Failed = 3,
    };
    Q_ENUM(DownloadStatus)

    explicit FileDownloadControl(QObject* parent = nullptr);
    ~FileDownloadControl() override;

    // Fetches the URL into the path. The file is written aside and replaces the path only when
    // the MD5 of what arrived equals the expected one (case ignored); status 2 then, 3 on any
    // failure (reported once). False when the target cannot be opened.
    bool Start(QNetworkAccessManager* manager, const QUrl& url, const QString& path, const QString& expectedMd5);

    // The MD5 of the file read in 4096-byte blocks; empty when the file cannot be opened or a
    // read ends before the size the file had when it was opened.
    static QString FileMd5(const QString& path);
    // The same for a file already open for reading.
    static QString FileMd5(QFile& file);

signals:
    void downstatus(FileDownloadControl::DownloadStatus status, qlonglong received, qlonglong total);

public slots:
    void onhandleHttpError(QNetworkReply::NetworkError error);
    void onhttpFinished();
    void onhttpReadyRead();
    void onProgressCallback(qlonglong received, qlonglong total);

private:
    void Fail();

    QPointer<QNetworkReply> m_reply;
    QSaveFile* m_file = nullptr;
    QString m_path;
    QString m_expectedMd5;
    QCryptographicHash m_hash{QCryptographicHash::Md5};
    bool m_failed = false;
};
