#pragma once
// The group "config" of the per-device files "datainfo_" + id + ".ini" in the application-data
// folder, which the device library's camera settings share. Never through QSettings (its lock
// file would collide with the library's): the library's INI reader and writer under its lock on
// file + ".lock", written aside and renamed. The id is made safe for a file name as the library
// makes it.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace DeviceSettingsFile {

using Values = QMap<QString, QString>;

QString PathFor(const QString& id);
// The pairs of group "config"; a missing file gives none and true.
bool Read(const QString& id, Values& values);
// Sets the pairs in group "config" in one locked read-modify-write. False, writing nothing, when
// a key or value cannot be stored in the file's format (line breaks, '=' in a key, '[' with ']'
// on one line) or when the file could not be written.
bool Write(const QString& id, const QList<QPair<QString, QString>>& values);

} // namespace DeviceSettingsFile
