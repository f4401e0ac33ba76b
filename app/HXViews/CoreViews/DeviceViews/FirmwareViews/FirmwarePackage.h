#pragma once
// A firmware package on its way from the cloud to a device: where it is kept, how its address
// is logged, and whether a file is the package the cloud announced.

#include <HXLogger/HXLogger.h>

#include <QString>

#include <memory>

struct FirmwarePackage {
    QString url;
    // Hexadecimal MD5 as the cloud gave it (either case).
    QString md5;
    // Bytes announced by the cloud; 0 or less when it gave none.
    qint64 sizeBytes = 0;
    // The local file; empty when the URL names no plain file.
    QString path;

    // The URL's last path segment, percent-decoded, when that is a plain file name (not empty, no
    // "/", no NUL, not "." or ".."); otherwise empty.
    static QString FileNameFromUrl(const QString& url);
    // The file in the folder named by the URL, or empty (see FileNameFromUrl).
    static QString PathInFolder(const QString& folder, const QString& url);
    // The URL without query, fragment or user info: what a log line may carry.
    static QString UrlForLog(const QString& url);
    // MD5 texts compare without regard to case; an empty one matches nothing.
    static bool Md5Matches(const QString& actual, const QString& expected);
    // 32 hexadecimal digits (either case): an MD5 a package can be checked against.
    static bool IsMd5Text(const QString& md5);

    // True when the file exists, has the announced size (when one was announced) and its MD5
    // matches. Reads the whole file: never on the GUI thread.
    bool IsPresentAndIntact(const std::shared_ptr<HXLog::HXLogger>& logger) const;
    // The same check on a file just downloaded; logs what differs.
    bool Verify(const std::shared_ptr<HXLog::HXLogger>& logger) const;
};
