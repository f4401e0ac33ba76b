/*
 * Reads style sheets, strips what the parser does not need, and joins the sheets of a folder into
 * one text. Each file is compacted on its own before joining. Texts from resource folders are kept
 * in a process-wide table guarded by a mutex, while ordinary folders are read again on each call.
 * Resources registered later under a kept folder show up only after the table is cleared.
 */
#include "Controls/StyleSheetFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& CacheMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, QString>& Cache()
{
    static QHash<QString, QString> cache;
    return cache;
}

QString JoinSheets(const QString& directory)
{
    QDir dir(directory);
    QFileInfoList files = dir.entryInfoList(QDir::Files);
    // A stable sort keeps the directory listing's order for names that differ only in case.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) < 0;
    });
    QString text;
    for (const QFileInfo& file : files) {
        const QString suffix = file.suffix().toUpper();
        if (suffix == QLatin1String("CSS") || suffix == QLatin1String("QSS"))
            text += ReadStyleSheet(file.filePath());
    }
    // Kept for the program's life: without the room the appends left.
    text.squeeze();
    return text;
}

} // namespace

QString ReadFileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    return text;
}

// Makes one pass over the text. Whitespace and comments only set a flag; the next real character
// decides whether a single space is written. As spaces only replace something dropped, the result
// is never longer than the input.
QString CompactStyleSheet(const QString& sheet)
{
    const int n = sheet.size();
    QString out;
    out.reserve(n);
    int depth = 0;
    bool space = false;
    // Whitespace next to these means nothing; a colon counts only inside a rule's braces, as
    // "QWidget :hover" is not "QWidget:hover".
    const auto separates = [&depth](QChar c) {
        return c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char(';') || c == QLatin1Char(',')
            || c == QLatin1Char('>') || (depth > 0 && c == QLatin1Char(':'));
    };
    // Copies the quoted string starting at i as it stands; returns the index after it.
    const auto copyQuoted = [&](int i) {
        const QChar quote = sheet[i];
        out += sheet[i++];
        while (i < n) {
            const QChar c = sheet[i++];
            out += c;
            // The character after a backslash is copied unseen, so an escaped quote does not end
            // the string. An unclosed string runs to the end of the text.
            if (c == QLatin1Char('\\') && i < n)
                out += sheet[i++];
            else if (c == quote)
                break;
        }
        return i;
    };
    // Copies the parenthesised group starting at i (url(), gradients) as it stands.
    const auto copyGroup = [&](int i) {
        int nesting = 0;
        while (i < n) {
            const QChar c = sheet[i];
            // Quoted parts are copied whole, so a parenthesis inside quotes does not change the
            // nesting.
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                i = copyQuoted(i);
                continue;
            }
            out += c;
            ++i;
            if (c == QLatin1Char('('))
                ++nesting;
            else if (c == QLatin1Char(')') && --nesting == 0)
                break;
        }
        return i;
    };
    for (int i = 0; i < n;) {
        const QChar c = sheet[i];
        if (c == QLatin1Char('/') && i + 1 < n && sheet[i + 1] == QLatin1Char('*')) {
            const int end = sheet.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed comment drops the rest of the sheet.
            i = end < 0 ? n : end + 2;
            space = true;
            continue;
        }
        if (c.isSpace()) {
            space = true;
            ++i;
            continue;
        }
        // "QLabel { color : red; }" becomes "QLabel{color:red;}", while "QWidget :hover" keeps its
        // space because the depth is still 0. Leading whitespace is dropped by the empty check,
        // and trailing whitespace because no character follows to write it.
        if (space && !out.isEmpty() && !separates(out.back()) && !separates(c))
            out += QLatin1Char(' ');
        space = false;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = copyQuoted(i);
            continue;
        }
        if (c == QLatin1Char('(')) {
            i = copyGroup(i);
            continue;
        }
        // The depth changes only after the space decision above, and a stray closing brace cannot
        // take it below 0.
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && depth > 0)
            --depth;
        out += c;
        ++i;
    }
    out.squeeze();
    return out;
}

QString ReadStyleSheet(const QString& path)
{
    return CompactStyleSheet(ReadFileText(path));
}

QString LoadStyleSheetsFromDir(const QString& directory)
{
    if (!directory.startsWith(QLatin1Char(':')))
        return JoinSheets(directory);
    // Cleaning the path lets ":/a/" and ":/a" share one entry.
    const QString key = QDir::cleanPath(directory);
    // The lock is held while reading too, so two threads asking for the same folder do not both
    // load it. The mutex is not recursive: nothing called under it may lock it again.
    QMutexLocker lock(&CacheMutex());
    auto found = Cache().constFind(key);
    if (found != Cache().constEnd())
        return *found;
    const QString text = JoinSheets(directory);
    Cache().insert(key, text);
    return text;
}

void ClearStyleSheetCache()
{
    QMutexLocker lock(&CacheMutex());
    Cache().clear();
}
