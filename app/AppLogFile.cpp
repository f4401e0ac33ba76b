/*
 * Builds the log's path and reads or shortens a log file to its last bytes. Trimming reads the
 * tail first and only then hands it to the atomic writer as the file's whole new content.
 */
#include "AppLogFile.h"

#include "ConfigManager/AtomicFile.h"
#include "ConfigManager/DataPath.h"

#include <QFile>
#include <QFileInfo>

QString GetAppLogFilePath()
{
    return DataPath::GetLogsPath() + QStringLiteral("/Helmix.log");
}

namespace AppLogFile {

bool ReadTail(const QString& path, qint64 tailBytes, ReadMode mode, QByteArray& tail)
{
    tail.clear();
    QFile file(path);
    QIODevice::OpenMode openMode = QIODevice::ReadOnly;
    if (mode == ReadMode::Text)
        openMode |= QIODevice::Text;
    if (!file.open(openMode))
        return false;
    const qint64 size = file.size();
    // A file no longer than tailBytes is read from its start; with 1000 bytes and a tail of 300,
    // reading starts at byte 700, possibly inside a line.
    if (size > tailBytes && !file.seek(size - tailBytes))
        return false;
    tail = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool TrimToTail(const QString& path, qint64 limitBytes, qint64 keepBytes, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= limitBytes)
        return false;
    QByteArray tail;
    if (!ReadTail(path, keepBytes, ReadMode::Text, tail)) {
        if (error)
            *error = QStringLiteral("can't read %1").arg(path);
        return false;
    }
    return AtomicFile::Write(path, tail, error);
}

} // namespace AppLogFile
