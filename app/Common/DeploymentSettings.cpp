/*
 * Looks up deployment values by name in a table parsed from one INI file. Value() locks the one
 * shared State, works out which path applies at that moment, and reads the file again only when
 * that path differs from the loaded one or SetFilePath() has cleared the loaded flag. Edits to a
 * file that is already loaded therefore stay unseen until then. SetFilePath() and FilePath() take
 * the same lock, while Parse() touches no shared state and needs none.
 */
#include "Common/DeploymentSettings.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <mutex>

#include <unistd.h>

#ifndef HX_DEPLOYMENT_INSTALL_PATH
#define HX_DEPLOYMENT_INSTALL_PATH "/usr/share/helmix/deployment.ini"
#endif

namespace DeploymentSettings {
namespace {

struct State {
    std::mutex lock;
    QString explicitPath;
    QString loadedPath;
    bool loaded = false;
    QHash<QString, QString> values;
};

State& Shared()
{
    static State state;
    return state;
}

QString ExecutableFolder()
{
    // Read before any Qt application object exists (the crash reporter needs its settings first).
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return QString();
    // readlink() writes no terminating zero, so the text is built from the returned length.
    return QFileInfo(QString::fromLocal8Bit(buffer, int(length))).absolutePath();
}

QString SearchPath(const QString& explicitPath)
{
    if (!explicitPath.isEmpty())
        return explicitPath;
    const QString fromEnvironment = qEnvironmentVariable("HELMIX_DEPLOYMENT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString folder = ExecutableFolder();
    if (!folder.isEmpty()) {
        const QString beside = folder + "/../share/helmix/deployment.ini";
        if (QFileInfo(beside).isFile())
            return QFileInfo(beside).canonicalFilePath();
    }
    return QStringLiteral(HX_DEPLOYMENT_INSTALL_PATH);
}

QString Unquote(const QString& value)
{
    // A single quote character both starts and ends with a quote; the length check keeps such a
    // value as it is.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

// Caller holds state.lock.
void LoadIfNeeded(State& state)
{
    const QString path = SearchPath(state.explicitPath);
    if (state.loaded && path == state.loadedPath)
        return;
    // Set before the file is opened, so an unreadable file is tried and warned about once per
    // path, not on each lookup. The table stays empty and callers get their fallbacks.
    state.loaded = true;
    state.loadedPath = path;
    state.values.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "deployment settings: cannot read" << path << ":" << file.errorString();
        return;
    }
    state.values = Parse(file.readAll());
}

} // namespace

QHash<QString, QString> Parse(const QByteArray& bytes)
{
    QHash<QString, QString> values;
    QString group;
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // The first '=' splits the line, so under [Net] the line Key = "a=b" gives Net/Key with
        // the value a=b. A line without '=' or with nothing before it is skipped.
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString name = group.isEmpty() ? key : group + '/' + key;
        // Trimmed before the quotes come off, so spaces inside the quotes survive.
        values.insert(name, Unquote(line.mid(equals + 1).trimmed()));
    }
    return values;
}

QString Value(const QString& key, const QString& fallback)
{
    State& state = Shared();
    std::lock_guard<std::mutex> guard(state.lock);
    LoadIfNeeded(state);
    const auto found = state.values.constFind(key);
    // A key that is present with an empty value returns the empty text, not the fallback.
    return found == state.values.constEnd() ? fallback : found.value();
}

void SetFilePath(const QString& path)
{
    State& state = Shared();
    std::lock_guard<std::mutex> guard(state.lock);
    state.explicitPath = path;
    state.loaded = false;
}

QString FilePath()
{
    State& state = Shared();
    std::lock_guard<std::mutex> guard(state.lock);
    return SearchPath(state.explicitPath);
}

} // namespace DeploymentSettings
