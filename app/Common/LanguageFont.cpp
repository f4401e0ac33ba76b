/*
 * Loads fonts from resources, picks an installed family for Japanese and Chinese text, and
 * registers substitutes for two requested family names. InstallSubstitutions() accepts what
 * CjkFamily() returns, including the empty text that means no such font was found. The font
 * database needs the GUI application object, so create that first.
 */
#include "Common/LanguageFont.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <algorithm>

namespace LanguageFont {
namespace {

QByteArray FontBytes(const QString& resourcePath)
{
    // A resource lives as long as the program: the database may keep a pointer into it.
    const QResource resource(resourcePath);
    // Only uncompressed data can be used in place without a copy. A compressed resource goes
    // through QFile below, which unpacks it into an array of its own.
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
    // Data that is no usable font gives the id -1, for which the family list is empty, so the
    // caller gets an empty name.
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(bytes));
    return families.isEmpty() ? QString() : families.first();
}

QString CjkFamily()
{
    const QFontDatabase database;
    if (database.families().contains(QLatin1String(kCjkFamily), Qt::CaseInsensitive))
        return QString::fromLatin1(kCjkFamily);
    QStringList japanese = database.families(QFontDatabase::Japanese);
    const QStringList chinese = database.families(QFontDatabase::SimplifiedChinese);
    // A collection's Japanese face first.
    std::stable_partition(japanese.begin(), japanese.end(),
                          [](const QString& family) { return family.endsWith(QLatin1String(" JP")); });
    QString chosen;
    // A family that covers both scripts wins, so one font can serve both languages. Failing that,
    // the first Japanese family is taken, then the first Chinese one.
    for (const QString& family : japanese) {
        if (chinese.contains(family)) {
            chosen = family;
            break;
        }
    }
    if (chosen.isEmpty() && !japanese.isEmpty())
        chosen = japanese.first();
    if (chosen.isEmpty() && !chinese.isEmpty())
        chosen = chinese.first();
    if (chosen.isEmpty())
        qWarning().noquote() << "font:" << kCjkFamily << "is not installed and no CJK font is: Japanese and Chinese texts show without their glyphs";
    else
        qInfo().noquote() << "font:" << kCjkFamily << "is not installed: CJK texts use" << chosen;
    return chosen;
}

void InstallSubstitutions(const QString& cjkFamily)
{
    QStringList japanese{QStringLiteral("Noto Sans CJK JP")};
    QStringList chinese{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP")};
    // The Chinese list holds both built-in names, so testing it alone keeps either from being
    // added twice.
    if (!cjkFamily.isEmpty() && !chinese.contains(cjkFamily, Qt::CaseInsensitive)) {
        japanese << cjkFamily;
        chinese << cjkFamily;
    }
    // Substitutes are tried in list order when the requested family is not installed, so the
    // chosen family comes last.
    QFont::insertSubstitutions(QStringLiteral("Noto Sans JP"), japanese);
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"), chinese);
}

} // namespace LanguageFont
