#pragma once
// Naming and measuring the files of a recording.

#include <QString>

#include <mutex>

// A new random UUID as 36 upper-case characters (8-4-4-4-12, hyphens, no braces).
QString CreateUpperUuid();

// The path itself when nothing exists there; else the first free "<base> (<i>).<suffix>" in the
// same folder for i = 1 ... 32767 (base: the file name up to its first dot; suffix: the rest,
// without the dot when there is none); empty when all are taken.
QString MakeUniqueFilePath(const QString& path);

// Moves a file that exists but could not be read aside, to "<path>.unreadable" (or
// "<path>.unreadable-<n>" when that is taken), so that the next save does not replace what it
// held; the new name, or empty when it could not be moved.
QString KeepUnreadableFile(const QString& path);

// Held while a stored recording's files change their names (and the recordings list with them)
// and while a file is written under a recording's current name, so that no file is written
// under a name that is going.
std::mutex& RecordingNamesLock();

// Milliseconds in whole seconds of the PCM behind a 44-byte header in a file of sizeBytes;
// 0 for a file of no more than its header or a format of no bytes per second.
qint64 GetWaveDuration(qint64 sizeBytes, int sampleRate, int bitsPerSample, int channels);
