#pragma once
// The application log "Helmix.log" in the logs folder: its path, reading its tail and cutting it
// down to its tail at start-up.

#include <QByteArray>
#include <QString>

// The logs folder followed by "/Helmix.log": the log the start-up upload and the help page send.
QString GetAppLogFilePath();

namespace AppLogFile {

enum class ReadMode {
    Bytes, // the bytes as they are
    Text,  // CR LF pairs read as LF
};

// The bytes from (size - tailBytes) to the end (the whole file when it is smaller). False when
// the file can't be opened or read.
bool ReadTail(const QString& path, qint64 tailBytes, ReadMode mode, QByteArray& tail);

// A log larger than limitBytes is replaced by its last keepBytes (read as text). The tail is
// written beside the log and renamed over it, so a failed write keeps the old log. True when the
// log was cut; false when it was small enough, missing, or could not be read or replaced (error
// says which).
bool TrimToTail(const QString& path, qint64 limitBytes, qint64 keepBytes, QString* error = nullptr);

} // namespace AppLogFile
