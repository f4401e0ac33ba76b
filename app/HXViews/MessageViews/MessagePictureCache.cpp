/*
 * Turns a picture address into a local file that has been decoded once. Fetch checks the address,
 * asks the server whether the file on disk is still current, and otherwise downloads to memory,
 * decodes, and only then writes the file. LoadChecked sends a file through the same Decode, so the
 * size and format rules hold on reading too. The object keeps just a client reference and a
 * logger, the cached state being the files themselves, so the client must outlive it.
 */
#include "HXViews/MessageViews/MessagePictureCache.h"

#include "BackService/AsrBackService/FileMd5.h"
#include "Common/CheckedPicture.h"
#include "Common/DeploymentSettings.h"
#include "ConfigManager/AtomicFile.h"
#include "WebApi/HttpClient.h"

#include <HXLogger/HXLogger.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr qint64 kDefaultMaxBytes = 10 * 1024 * 1024;
constexpr int kDefaultMaxSide = 4096;

// The image format name Qt reports for a file suffix.
QByteArray FormatOfSuffix(const QString& suffix)
{
    // Among the suffixes PictureSuffix accepts, this is the one that differs from its format name;
    // the others pass through unchanged.
    if (suffix == QLatin1String("jpg"))
        return QByteArrayLiteral("jpeg");
    return suffix.toLatin1();
}

QImage Decode(QIODevice* device, const QString& suffix)
{
    // Only the format named by the suffix is handed over, so the content has to agree with the
    // file name.
    return CheckedPicture::Decode(device, MessagePictureCache::MaxSide(), {FormatOfSuffix(suffix)});
}

} // namespace

MessagePictureCache::MessagePictureCache(HttpClient& client, std::shared_ptr<HXLog::HXLogger> logger)
    : m_client(client), m_logger(std::move(logger))
{
}

qint64 MessagePictureCache::MaxBytes()
{
    bool ok = false;
    const qint64 value = DeploymentSettings::Value(QStringLiteral("Messages/PictureMaxBytes")).toLongLong(&ok);
    // A setting that is no number, or is zero or negative, gives the default, 10485760 bytes; a
    // bad value cannot switch the limit off.
    return ok && value > 0 ? value : kDefaultMaxBytes;
}

int MessagePictureCache::MaxSide()
{
    bool ok = false;
    const int value = DeploymentSettings::Value(QStringLiteral("Messages/PictureMaxSide")).toInt(&ok);
    return ok && value > 0 ? value : kDefaultMaxSide;
}

QString MessagePictureCache::LoggedUrl(const QString& url)
{
    return QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

QString MessagePictureCache::LoggedText(const QString& text)
{
    // The group keeps scheme, host and path up to the first "?" or "#"; the rest, up to the next
    // white space, is dropped. An address ending in "a.png?k=1" is logged ending in "a.png".
    static const QRegularExpression query(QStringLiteral("([a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#]*)[?#]\\S*"));
    QString logged = text;
    return logged.replace(query, QStringLiteral("\\1"));
}

QString MessagePictureCache::PictureSuffix(const QString& url)
{
    static const QStringList known{"png", "jpg", "jpeg", "gif", "webp", "bmp"};
    // The path of a QUrl holds no query, so a dot or slash after the "?" cannot influence the
    // suffix. A file name "a.b.JPG" gives "jpg".
    const QString fileName = QUrl(url).path().section(QLatin1Char('/'), -1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString suffix = fileName.mid(dot + 1).toLower();
    return known.contains(suffix) ? suffix : QString();
}

bool MessagePictureCache::IsPicture(const QByteArray& bytes, const QString& suffix)
{
    if (bytes.isEmpty() || bytes.size() > MaxBytes() || suffix.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return !Decode(&buffer, suffix).isNull();
}

QImage MessagePictureCache::LoadChecked(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QFile file(path);
    // QFile::size works on the unopened file, so an oversized one is refused before reading. A
    // missing file has size 0 and fails at open.
    if (path.isEmpty() || file.size() > MaxBytes() || !file.open(QIODevice::ReadOnly))
        return QImage();
    return Decode(&file, suffix);
}

bool MessagePictureCache::IsCurrent(const QString& url, const QString& path)
{
    const QString md5 = GetFileMd5(path);
    if (md5.isEmpty())
        return false;
    const HttpHeadResult head = m_client.Head(url);
    // An ETag usually stands in quotes and may carry a weak mark, so the MD5 is searched for
    // inside it. A failed HEAD counts as not current and leads to a new download.
    return head.code == 200 && head.ETag().contains(md5);
}

QString MessagePictureCache::Fetch(const QString& url, const QString& folder, qint64 messageId)
{
    if (url.isEmpty())
        return QString();
    const QUrl address(url);
    const QString suffix = PictureSuffix(url);
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty() ||
        suffix.isEmpty()) {
        HXLOG_WARN(m_logger, "消息图片地址被拒绝：{0}", LoggedUrl(url).toStdString());
        return QString();
    }
    QDir().mkpath(folder);
    // The name comes from the message id and a known suffix, so id 42 with "png" gives "42.png";
    // no other part of the remote address enters the path.
    const QString path = QDir(folder).filePath(QString::number(messageId) + QLatin1Char('.') + suffix);
    if (QFileInfo::exists(path) && IsCurrent(url, path))
        return path;

    // The body goes to memory first: the cached file changes only once the whole picture came
    // and passed the check.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const qint64 maxBytes = MaxBytes();
    bool tooLarge = false;
    const HttpResult result = m_client.Download(url, &buffer, [&](qint64 done, qint64 total) {
        // Testing total refuses a body by its announced size, while done catches one that outgrows
        // the limit without announcing it.
        tooLarge = done > maxBytes || total > maxBytes;
        return !tooLarge;
    });
    buffer.close();
    if (result.code != 200 || tooLarge) {
        const QString reason = tooLarge ? QStringLiteral("larger than %1 bytes").arg(maxBytes)
                                        : QStringLiteral("%1 %2").arg(result.code).arg(LoggedText(result.message));
        HXLOG_ERROR(m_logger, "下载{0}图片失败，原因：{1}", LoggedUrl(url).toStdString(), reason.toStdString());
        // Empty even when an older cached file exists: that file stays on disk, but its path is
        // not handed out.
        return QString();
    }
    if (!IsPicture(buffer.data(), suffix)) {
        HXLOG_ERROR(m_logger, "下载{0}图片失败，原因：{1}", LoggedUrl(url).toStdString(),
                    std::string("not a ") + suffix.toStdString() + " picture within the limits");
        return QString();
    }
    QString error;
    if (!AtomicFile::Write(path, buffer.data(), &error)) {
        HXLOG_ERROR(m_logger, "无法打开文件{0}，下载失败 ({1})", path.toStdString(), error.toStdString());
        return QString();
    }
    return path;
}
