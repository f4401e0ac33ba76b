/*
 * Turns a firmware URL into a local file path and decides whether the file there is the announced
 * package. Names are checked when they are cut from the URL, and a refused one travels on as an
 * empty path, which the presence check treats as a missing file. Both file checks compare the size
 * first, when one was announced, and hash the file only if that passes.
 */
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"

#include "Controls/FileDownloadControl.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cctype>

QString FirmwarePackage::FileNameFromUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return QString();
    // The segment is cut from the encoded path, so an encoded "/" stays inside it.
    const QString encodedPath = parsed.path(QUrl::FullyEncoded);
    // Without any "/" lastIndexOf gives -1, so the cut starts at 0 and takes the whole path; a
    // path ending in "/" leaves an empty segment.
    const QString segment = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = QUrl::fromPercentEncoding(segment.toLatin1());
    // Tested after decoding, because "..%2Fa.bin" turns into "../a.bin" only then and would lead
    // out of the folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return QString();
    return name;
}

QString FirmwarePackage::PathInFolder(const QString& folder, const QString& url)
{
    const QString name = FileNameFromUrl(url);
    if (name.isEmpty() || folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + name;
}

QString FirmwarePackage::UrlForLog(const QString& url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    return parsed.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

bool FirmwarePackage::Md5Matches(const QString& actual, const QString& expected)
{
    // Two empty texts compare as equal, so without the first test a missing digest would match a
    // missing announcement.
    return !actual.isEmpty() && actual.compare(expected, Qt::CaseInsensitive) == 0;
}

bool FirmwarePackage::IsMd5Text(const QString& md5)
{
    if (md5.size() != 32)
        return false;
    // Non-ASCII characters are refused before isxdigit, whose argument has to fit an unsigned
    // char.
    for (const QChar c : md5)
        if (c.unicode() > 0x7F || !std::isxdigit(static_cast<unsigned char>(c.toLatin1())))
            return false;
    return true;
}

bool FirmwarePackage::IsPresentAndIntact(const std::shared_ptr<HXLog::HXLogger>& logger) const
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        HXLOG_INFO(logger, "file not exist:{}", path.toStdString());
        return false;
    }
    // Comparing sizes needs no read of the content, so a truncated file is turned down without
    // being hashed.
    if (sizeBytes > 0 && file.size() != sizeBytes) {
        HXLOG_INFO(logger, "bin need download binFilePath:{}", path.toStdString());
        return false;
    }
    const QString localMd5 = FileDownloadControl::FileMd5(path);
    if (!Md5Matches(localMd5, md5)) {
        HXLOG_INFO(logger, "bin need download binFilePath:{}", path.toStdString());
        return false;
    }
    HXLOG_INFO(logger, "Check Bin file lmd5:{} newmd5:{}", localMd5.toStdString(), md5.toStdString());
    return true;
}

bool FirmwarePackage::Verify(const std::shared_ptr<HXLog::HXLogger>& logger) const
{
    const QFileInfo file(path);
    if (sizeBytes > 0 && file.size() != sizeBytes) {
        HXLOG_INFO(logger, "size error lsize:{} newsize: {}", file.size(), sizeBytes);
        return false;
    }
    const QString localMd5 = FileDownloadControl::FileMd5(path);
    if (!Md5Matches(localMd5, md5)) {
        HXLOG_INFO(logger, "md5 error lmd5:{} newmd5: {}", localMd5.toStdString(), md5.toStdString());
        return false;
    }
    HXLOG_INFO(logger, "md5 check passed: {}", localMd5.toStdString());
    return true;
}
