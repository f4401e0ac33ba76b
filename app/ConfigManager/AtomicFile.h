#pragma once
// Writes a whole file so that readers see either the old content or the new one: the bytes go
// to a new file beside the target, are flushed to disk and renamed over the target. Every write
// is checked to its last byte (a short write, as under a full disk or a file-size limit, fails
// instead of leaving a cut file; QSaveFile reports such a write as success).

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// True when the target holds the bytes. On failure the target is untouched, nothing is left
// beside it and the error text says why. The folder must exist. A new file gets mode 0600, a
// replaced one keeps its mode; a symbolic link keeps pointing at the replaced file.
bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace AtomicFile
