#pragma once
// The MD5 of a whole file, read in pieces.

#include <QString>

// Lower-case hexadecimal; empty when the file cannot be opened or read.
QString GetFileMd5(const QString& path);
