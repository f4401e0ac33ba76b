/*
 * Resolves every folder path at call time from one of two roots and creates the folder before
 * returning it. A root is the stored override if there is one, else the platform's standard
 * location. Both override strings share one lock. A path fetched before a setter runs still points
 * to the old root, so set overrides before the first getter call.
 */
#include "ConfigManager/DataPath.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace DataPath {
namespace {

QMutex& OverrideLock()
{
    static QMutex lock;
    return lock;
}

QString& AppDataOverride()
{
    static QString path;
    return path;
}

QString& DocumentOverride()
{
    static QString path;
    return path;
}

QString Ensure(const QString& path)
{
    // mkpath also makes missing parents, so "/Resource/UserManual" needs one call. Its result is
    // not checked: the path comes back even when creation failed.
    if (!path.isEmpty() && !QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

QString Override(QString& (*which)())
{
    // Taking the accessor instead of a string reference keeps the read under the lock; the caller
    // gets a copy it can use after the unlock.
    QMutexLocker locker(&OverrideLock());
    return which();
}

void SetOverride(QString& (*which)(), const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    QMutexLocker locker(&OverrideLock());
    which() = path;
}

} // namespace

QString GetAppDataPath()
{
    QString root = Override(AppDataOverride);
    if (root.isEmpty())
        root = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return Ensure(root);
}

QString GetConfigsPath()
{
    return Ensure(GetAppDataPath() + "/Configs");
}

QString GetCrashDumpPath()
{
    return Ensure(GetAppDataPath() + "/CrashDump");
}

QString GetLogsPath()
{
    return Ensure(GetAppDataPath() + "/Logs");
}

QString GetUserManualPath()
{
    return Ensure(GetAppDataPath() + "/Resource/UserManual");
}

QString GetDocumentPath()
{
    QString root = Override(DocumentOverride);
    if (root.isEmpty())
        root = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Helmix";
    return Ensure(root);
}

QString GetTempPath()
{
    // QTemporaryDir makes its folder with mode 0700; it lives until the process ends.
    static QMutex lock;
    static std::unique_ptr<QTemporaryDir> dir;
    QMutexLocker locker(&lock);
    // A folder deleted during the run is replaced by one with a new name, so callers should ask
    // again instead of keeping the path.
    if (!dir || !dir->isValid() || !QFileInfo(dir->path()).isDir())
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/Helmix-XXXXXX");
    // Empty when no folder could be made.
    return dir->isValid() ? dir->path() : QString();
}

void SetAppDataPath(const QString& path)
{
    SetOverride(AppDataOverride, path);
}

void SetDocumentPath(const QString& path)
{
    SetOverride(DocumentOverride, path);
}

} // namespace DataPath
