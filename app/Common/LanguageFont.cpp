#include "Common/LanguageFont.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace LanguageFont {
namespace {

QByteArray FontBytes(const QString& resourcePath)
{
    // A resource lives as long as the program: the database may keep a pointer into it.
    const QResource resource(resourcePath);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size()));
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

QString LoadApplicationFont(const QString& resourcePath)
{
    const QByteArray bytes = FontBytes(resourcePath);
    if (bytes.isEmpty())
        return QString();
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(bytes));
    return families.isEmpty() ? QString() : families.first();
}

QString EnsureCjkFont(const QString& resourcePath)
{
    // Registering the copy again would read its 19.5 MB of tables for glyphs the system has.
    if (QFontDatabase().families().contains(QLatin1String(kCjkFamily), Qt::CaseInsensitive))
        return QString();
    return LoadApplicationFont(resourcePath);
}

void InstallSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Noto Sans JP"), {QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"),
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP")});
}

} // namespace LanguageFont
