/*
 * Keeps one skipped version in a small INI-like file. Load() scans the file for the key inside its
 * section, while Save() replaces the whole file, so anything else stored in it is lost.
 */
#include "SkippedVersionStore.h"

#include "UpdateLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace AppUpdate {
namespace {
const QLatin1String kSection("[AppUpdate]");
const QLatin1String kKey("SkippedVersion=");
constexpr qint64 kMaxFileBytes = 64 * 1024;
} // namespace

SkippedVersionStore::SkippedVersionStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString SkippedVersionStore::Load() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inSection = false;
    QString skipped;
    const QStringList lines = QString::fromUtf8(file.read(kMaxFileBytes)).split(QLatin1Char('\n'));
    // A later matching line overrides an earlier one, and any other section header switches
    // matching off.
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inSection = line == kSection;
        else if (inSection && line.startsWith(kKey))
            skipped = line.mid(kKey.size()).trimmed();
    }
    return skipped;
}

bool SkippedVersionStore::Save(const QString& version) const
{
    // QSaveFile does not create folders; if this fails, open() below reports it.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcAppUpdate) << "skipped version: cannot write" << m_filePath << file.errorString();
        return false;
    }
    QString safe = version;
    // Without line breaks the version cannot add lines that Load() would read as a section or key.
    safe.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    file.write(QString(kSection + QLatin1Char('\n') + kKey + safe + QLatin1Char('\n')).toUtf8());
    // commit() also fails if the write() before it did, so this one check covers both.
    if (!file.commit()) {
        qCWarning(lcAppUpdate) << "skipped version: cannot write" << m_filePath << file.errorString();
        return false;
    }
    return true;
}

} // namespace AppUpdate
