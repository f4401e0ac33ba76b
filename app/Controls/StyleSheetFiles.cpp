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
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) < 0;
    });
    QString text;
    for (const QFileInfo& file : files) {
        const QString suffix = file.suffix().toUpper();
        if (suffix == QLatin1String("CSS") || suffix == QLatin1String("QSS"))
            text += ReadFileText(file.filePath());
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

QString LoadStyleSheetsFromDir(const QString& directory)
{
    if (!directory.startsWith(QLatin1Char(':')))
        return JoinSheets(directory);
    const QString key = QDir::cleanPath(directory);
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
