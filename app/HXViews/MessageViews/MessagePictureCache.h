#pragma once
// The cache of message pictures. A picture is fetched only from an https address whose file name
// ends in a known picture suffix; it is stored under the decimal message id and that suffix, and
// only after the whole body arrived and decoded as a picture of that kind within the size
// limits (deployment settings "Messages/PictureMaxBytes" and "Messages/PictureMaxSide"). A
// cached file whose MD5 the server's ETag still names is kept without downloading it again.
// Blocking: call it on a worker thread.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace HXLog {
class HXLogger;
}
class HttpClient;

class MessagePictureCache {
public:
    MessagePictureCache(HttpClient& client, std::shared_ptr<HXLog::HXLogger> logger);

    // The local path of the picture, cached in the folder (made when missing); empty when the
    // address is refused or the picture could not be fetched or checked. A failed download
    // leaves an earlier cached file as it was.
    QString Fetch(const QString& url, const QString& folder, qint64 messageId);

    // The lower-case suffix of the address's file name when it is one of png, jpg, jpeg, gif,
    // webp, bmp; empty otherwise.
    static QString PictureSuffix(const QString& url);
    // The bytes decode as a picture of the suffix's kind within the limits.
    static bool IsPicture(const QByteArray& bytes, const QString& suffix);
    // The file's picture when it passes the same check; a null image otherwise.
    static QImage LoadChecked(const QString& path);
    static qint64 MaxBytes();
    static int MaxSide();
    // The address as it may be logged: no query, fragment or user information.
    static QString LoggedUrl(const QString& url);
    // The text with the query and fragment of every address in it left out.
    static QString LoggedText(const QString& text);

private:
    bool IsCurrent(const QString& url, const QString& path);

    HttpClient& m_client;
    std::shared_ptr<HXLog::HXLogger> m_logger;
};
