/*
 * Maps a device id to an INI file and reads or changes one group of it through the device
 * library's own INI classes. Write() checks its pairs first, then holds the file's lock across
 * reading, setting and writing, so writers that take the same lock cannot lose each other's
 * changes. Read() fills a map in one pass.
 */
#include "Common/DeviceSettingsFile.h"

#include "ConfigManager/DataPath.h"

#include <HXDevice/CameraConfigFile.h>
#include <HXUtils/ConfigFileLock.h>
#include <HXUtils/RWIniFile.h>

#include <QDebug>
#include <QFile>

namespace DeviceSettingsFile {
namespace {

const char* const kGroup = "config";

std::string Native(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The bracket test covers key and value joined, since they share a line: key "a[" with value "b]"
// is refused, though neither has both brackets.
bool Storable(const QString& key, const QString& value)
{
    const QString line = key + '=' + value;
    if (key.trimmed().isEmpty() || key.contains('=') || line.contains('\n') || line.contains('\r'))
        return false;
    // The reader takes any line with '[' and ']' for a section line.
    return !(line.contains('[') && line.contains(']'));
}

} // namespace

QString PathFor(const QString& id)
{
    const QString name = QString::fromStdString(HXCamera::CameraConfigFile::safeName(Native(id)));
    return DataPath::GetAppDataPath() + QStringLiteral("/datainfo_") + name + QStringLiteral(".ini");
}

bool Read(const QString& id, Values& values)
{
    // Cleared first, so a failed read leaves no pairs of an earlier device in the caller's map.
    values.clear();
    const std::string path = Native(PathFor(id));
    RWIniFile file;
    // Writers rename a complete file into place, so a read needs no lock.
    if (file.ReadINI(path) != 1)
        return !QFile::exists(QString::fromStdString(path));
    SubNode node;
    // A file without the group gives no pairs and still counts as read.
    if (file.GetAllNodeFromSection(kGroup, node)) {
        for (const auto& pair : node)
            values.insert(QString::fromStdString(pair.first), QString::fromStdString(pair.second));
    }
    return true;
}

bool Write(const QString& id, const QList<QPair<QString, QString>>& values)
{
    for (const auto& pair : values) {
        if (!Storable(pair.first, pair.second)) {
            qWarning().noquote() << "datainfo: refused key" << pair.first
                                 << "(its key or value cannot be stored in the file)";
            return false;
        }
    }
    const std::string path = Native(PathFor(id));
    ConfigFileLock lock(path);
    if (!lock.locked()) {
        qWarning().noquote() << "datainfo: cannot lock" << QString::fromStdString(path);
        return false;
    }
    RWIniFile file;
    file.ReadINI(path);
    // Keys and values are stored trimmed, so spaces at their ends do not come back from Read().
    for (const auto& pair : values)
        file.SetValue(kGroup, Native(pair.first.trimmed()), Native(pair.second.trimmed()));
    if (file.WriteINI(path) != 1) {
        qWarning().noquote() << "datainfo: cannot write" << QString::fromStdString(path);
        return false;
    }
    return true;
}

} // namespace DeviceSettingsFile
