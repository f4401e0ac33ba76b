/*
 * Keeps a log file small and hands out its end. ReadTail loads the last bytes of a file into
 * memory, and TrimToTail uses it in text mode, then gives the result to AtomicFile to put in the
 * log's place.
 */
#include "Startup/AppLogFile.h"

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
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // With a size of 10 and tailBytes of 4, reading starts at byte 6. The cut counts bytes, so the
    // tail may begin inside a line or a UTF-8 character.
    if (size > tailBytes && !file.seek(size - tailBytes))
        return false;
    tail = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (mode == ReadMode::Text) {
        // In place: a CR that ends a line goes (Qt's text mode does this byte by byte, slowly).
        char* out = tail.data();
        const char* end = tail.constData() + tail.size();
        // The write position never passes the read position, so one buffer is enough: "a\r\nb"
        // shrinks from 4 bytes to 3. A CR that is the very last byte stays, as nothing after it
        // can be looked at.
        for (const char* in = tail.constData(); in < end; ++in) {
            if (*in != '\r' || in + 1 == end || in[1] != '\n')
                *out++ = *in;
        }
        tail.truncate(static_cast<int>(out - tail.constData()));
    }
    return true;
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
