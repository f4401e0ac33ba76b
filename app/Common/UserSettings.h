#pragma once
// INI settings files of the application-data folder (such as "user.ini") through QSettings,
// one open-read-close or open-write-close per call: every key lives in the group "config",
// every value is text. QSettings writes the file aside and renames it. A file larger than
// InputLimits::ConfigFileBytes() is neither read nor written: reads give empty and false,
// writes false, and the file stays as it is.

#include <QString>

namespace UserSettings {

// The file's path in the application-data root ("./user.ini" and "user.ini" name one file);
// the root is created when missing.
QString FilePath(const QString& file);
// The value of "config/<key>"; empty when missing. False when the file exists but cannot be read.
bool ReadValue(const QString& path, const QString& key, QString& value);
// Stores the value; false when the file could not be written (the old file then stays). A value
// the file already holds, or an empty one for a missing key, leaves the file as it is.
bool WriteValue(const QString& path, const QString& key, const QString& value);
// True when the key is present in the file.
bool Contains(const QString& path, const QString& key);
// Removes the key; false when the file could not be written.
bool RemoveValue(const QString& path, const QString& key);

} // namespace UserSettings
