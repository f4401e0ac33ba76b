#include "Common/UserSettings.h"

#include "ConfigManager/DataPath.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace UserSettings {
namespace {

QString GroupKey(const QString& key)
{
    return QStringLiteral("config/") + key;
}

bool Sync(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

QString FilePath(const QString& file)
{
    return QDir::cleanPath(DataPath::GetAppDataPath() + '/' + file);
}

bool ReadValue(const QString& path, const QString& key, QString& value)
{
    value.clear();
    QSettings settings(path, QSettings::IniFormat);
    const QVariant stored = settings.value(GroupKey(key));
    // A hand-written value with commas reads as a list.
    if (stored.type() == QVariant::StringList)
        value = stored.toStringList().join(',');
    else
        value = stored.toString();
    return settings.status() != QSettings::AccessError;
}

bool WriteValue(const QString& path, const QString& key, const QString& value)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(GroupKey(key), value);
    return Sync(settings);
}

bool Contains(const QString& path, const QString& key)
{
    if (!QFileInfo::exists(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    return settings.contains(GroupKey(key));
}

bool RemoveValue(const QString& path, const QString& key)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.remove(GroupKey(key));
    return Sync(settings);
}

} // namespace UserSettings
