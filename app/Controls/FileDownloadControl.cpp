/*
 * Streams a network reply into a QSaveFile and hashes the same bytes on the way, so the finished
 * file need not be read again. Start opens the file and wires the reply, onhttpReadyRead feeds
 * file and hash, and onhttpFinished commits or discards. m_failed limits a download to one failure
 * report until the next Start. The static FileMd5 functions share none of this state.
 */
#include "Controls/FileDownloadControl.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>

#include <algorithm>
#include <memory>

namespace {
constexpr qint64 kBlockBytes = 4096;
}

FileDownloadControl::FileDownloadControl(QObject* parent) : QObject(parent) {}

FileDownloadControl::~FileDownloadControl()
{
    // abort() emits finished, so onhttpFinished may run inside this call and take m_file; the
    // delete below then meets a null pointer. Otherwise it discards the uncommitted file.
    if (m_reply)
        m_reply->abort();
    delete m_file;
}

bool FileDownloadControl::Start(QNetworkAccessManager* manager, const QUrl& url, const QString& path,
                                const QString& expectedMd5)
{
    // A file left from an earlier Start goes uncommitted, which leaves its target as it was.
    delete m_file;
    m_file = new QSaveFile(path);
    // Opened before the request is sent: a target that cannot be written costs no transfer and is
    // told by the return value alone, without downstatus.
    if (!m_file->open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "download: cannot write" << path << m_file->errorString();
        delete m_file;
        m_file = nullptr;
        return false;
    }
    m_path = path;
    // toHex() yields lower-case digits, so "AB12" must become "ab12" to compare equal.
    m_expectedMd5 = expectedMd5.toLower();
    m_failed = false;
    m_hash.reset();
    m_reply = manager->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::errorOccurred, this, &FileDownloadControl::onhandleHttpError);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloadControl::onhttpFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownloadControl::onhttpReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloadControl::onProgressCallback);
    return true;
}

void FileDownloadControl::Fail()
{
    // One failure is reported once, whether the error or the end of the reply comes first.
    if (m_failed)
        return;
    m_failed = true;
    emit downstatus(Failed, 0, 0);
}

void FileDownloadControl::onhandleHttpError(QNetworkReply::NetworkError error)
{
    qDebug() << "onhandleHttpError" << error;
    Fail();
}

void FileDownloadControl::onhttpReadyRead()
{
    qDebug() << "onhttpReadyRead";
    if (!m_reply || !m_file)
        return;
    // File and hash must get the same bytes in the same order. A failed write is remembered by
    // QSaveFile and makes commit() fail later.
    const QByteArray bytes = m_reply->readAll();
    m_hash.addData(bytes);
    m_file->write(bytes);
}

void FileDownloadControl::onProgressCallback(qlonglong received, qlonglong total)
{
    // A failed transfer reports nothing more.
    if (m_failed)
        return;
    emit downstatus(Downloading, received, total);
}

void FileDownloadControl::onhttpFinished()
{
    qDebug() << "onhttpFinished";
    if (!m_reply)
        return;
    const bool transferFailed = m_reply->error() != QNetworkReply::NoError;
    // This slot runs inside the reply's own signal, so the reply may only be deleted later.
    m_reply->deleteLater();
    m_reply = nullptr;
    if (!m_file)
        return;
    // The file waits aside until it is checked; a partial or wrong file never replaces the target.
    std::unique_ptr<QSaveFile> file(m_file);
    m_file = nullptr;
    const QString md5 = QString::fromLatin1(m_hash.result().toHex());
    if (transferFailed || md5 != m_expectedMd5) {
        if (!transferFailed)
            qWarning().noquote() << "download: MD5" << md5 << "of" << m_path << "is not" << m_expectedMd5;
        file->cancelWriting();
        // Does nothing if onhandleHttpError has already reported this failure.
        Fail();
        return;
    }
    // Only here does the new content take the target's place.
    if (!file->commit()) {
        qWarning().noquote() << "download: cannot write" << m_path << file->errorString();
        Fail();
        return;
    }
    emit downstatus(Finished, 0, 0);
}

QString FileDownloadControl::FileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QString();
    return FileMd5(file);
}

// Reads from the file's current position, so it must stand at the start; further in, the data runs
// out early and the result is empty. The caller's file is closed on return.
QString FileDownloadControl::FileMd5(QFile& file)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const qint64 sizeBytes = file.size();
    qint64 remaining = sizeBytes;
    QByteArray block;
    while (remaining > 0) {
        // The last block is cut to what remains: 10000 bytes are read as 4096, 4096 and 1808.
        // Bytes appended after size() was taken are not hashed.
        block = file.read(std::min(kBlockBytes, remaining));
        // A file that shrinks or fails while it is read has no digest of its recorded size.
        if (block.isEmpty()) {
            qWarning().noquote() << "MD5: read ended" << remaining << "bytes before the size of" << file.fileName();
            file.close();
            return QString();
        }
        hash.addData(block);
        remaining -= block.size();
    }
    file.close();
    return QString::fromLatin1(hash.result().toHex());
}
