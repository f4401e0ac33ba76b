// Names the program builds from server text. The first byte picks the rule, the rest is the text:
// 0 a URL path segment (WebBase::PathSegment), 1 a firmware package's file name from its URL
// (FirmwarePackage), 2 the user manual's file name from a product code. A safe name never holds
// "/" or NUL and is never "." or ".."; joined to its folder or base path it stays inside it.
#include "BackService/DownloadUserManualService.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"
#include "WebApi/WebBase.h"

#include "FuzzQt.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

const QString kFolder = QStringLiteral("/home/user/.local/share/Helmix/Firmware");

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Inside the folder: one level below it, and the name as its last part.
bool StaysInFolder(const QString& name)
{
    const QString path = kFolder + QLatin1Char('/') + name;
    return QDir::cleanPath(path) == path && QFileInfo(path).absolutePath() == kFolder &&
           QFileInfo(path).fileName() == name;
}

// Percent-decoded as a server decodes it, NUL characters included.
QString Decoded(const QString& segment)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(segment.toLatin1());
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

void Segment(const QString& text)
{
    const QString segment = WebBase::PathSegment(text);
    if (!IsPlainName(segment) && !text.isEmpty())
        std::abort();
    if (segment.contains(QLatin1Char('?')) || segment.contains(QLatin1Char('#')))
        std::abort();
    // The request as it goes out: the segment between two fixed ones, and neither it nor its
    // decoded form a dot segment that a server would remove along with the one before it.
    const QString base = QStringLiteral("https://api.example.com/v1/device/");
    const QUrl url(base + segment + QStringLiteral("/firmware"), QUrl::TolerantMode);
    const QStringList parts = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    if (!url.isValid() || url.host() != QLatin1String("api.example.com") || url.hasQuery() ||
        url.hasFragment() || parts.size() != 5 || parts[1] != QLatin1String("v1") ||
        parts[2] != QLatin1String("device") || parts[4] != QLatin1String("firmware"))
        std::abort();
    for (const QString& form : {parts[3], Decoded(parts[3])}) {
        if (form == QLatin1String(".") || form == QLatin1String(".."))
            std::abort();
    }
    // Other than a segment of dots, the server decodes the text that was given.
    if (!text.isEmpty() && text.count(QLatin1Char('.')) != text.size() &&
        Decoded(parts[3]) != text)
        std::abort();
}

void PackageName(const QString& url)
{
    const QString name = FirmwarePackage::FileNameFromUrl(url);
    const QString path = FirmwarePackage::PathInFolder(kFolder, url);
    if (name.isEmpty()) {
        if (!path.isEmpty())
            std::abort();
        return;
    }
    if (!IsPlainName(name) || !StaysInFolder(name) || path != kFolder + QLatin1Char('/') + name)
        std::abort();
}

void ManualName(const QString& productCode)
{
    DownloadUserManualService service;
    service.SetProductCode(productCode);
    const QString name = service.GetFileName();
    if (name.isEmpty())
        return;
    // "UM_" + letters, digits, "-" and "_" + "_en_US.pdf" (the default language).
    const QString prefix = QStringLiteral("UM_");
    const QString suffix = QStringLiteral("_en_US.pdf");
    if (!name.startsWith(prefix) || !name.endsWith(suffix) || !StaysInFolder(name))
        std::abort();
    const QString code = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (code != productCode || code.isEmpty())
        std::abort();
    for (const QChar c : code) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                             c == QLatin1Char('_');
        if (!allowed)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    const QString text = hxfuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: Segment(text); break;
    case 1: PackageName(text); break;
    default: ManualName(text); break;
    }
    return 0;
}
