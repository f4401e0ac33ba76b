#include "Common/UserSettings.h"

#include "Common/InputLimits.h"
#include "ConfigManager/DataPath.h"

#include <QDebug>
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

// QSettings reads the whole file: one over the limit is left alone.
bool TooLarge(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= InputLimits::ConfigFileBytes())
        return false;
    qWarning().noquote() << "settings file" << path << "is larger than" << InputLimits::ConfigFileBytes()
                         << "bytes, not read";
    return true;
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
    if (TooLarge(path))
        return false;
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
    if (TooLarge(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    // The file as it is when it already holds the value: no rewrite (and disk flush) at every start.
    // A missing key reads as empty, so an empty value for it changes nothing either.
    const QVariant stored = settings.value(GroupKey(key));
    const bool same = stored.type() == QVariant::String ? stored.toString() == value
                                                        : !stored.isValid() && value.isEmpty();
    if (same && settings.status() == QSettings::NoError)
        return true;
    settings.setValue(GroupKey(key), value);
    return Sync(settings);
}

bool Contains(const QString& path, const QString& key)
{
    if (!QFileInfo::exists(path) || TooLarge(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    return settings.contains(GroupKey(key));
}

bool RemoveValue(const QString& path, const QString& key)
{
    if (TooLarge(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.remove(GroupKey(key));
    return Sync(settings);
}

} // namespace UserSettings
