#include "Common/ProcessLister.h"

#include "Common/SystemRoot.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A few hundred small /proc files are read at every start: plain system calls, without the
// file engine's checks around each.
QByteArray ReadAll(const QByteArray& path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<int>(count));
    ::close(fd);
    return bytes;
}

std::vector<qint64> ProcessIds(const QByteArray& proc)
{
    std::vector<qint64> ids;
    DIR* folder = ::opendir(proc.constData());
    if (!folder)
        return ids;
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long long id = std::strtoll(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && id > 0)
            ids.push_back(id);
    }
    ::closedir(folder);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The value of "Key:\t..." in a status file, empty without one.
QByteArray StatusValue(const QByteArray& status, const char* key)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<int>(qstrlen(key))).trimmed();
    }
    return QByteArray();
}

// "VmRSS:	    1234 kB" gives 1234; 0 for kernel threads, which have none.
qint64 ResidentKiB(const QByteArray& status)
{
    return StatusValue(status, "VmRSS:").split(' ').value(0).toLongLong();
}

// "1,234,567"
QString Grouped(qint64 number)
{
    QString digits = QString::number(number);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, ',');
    return digits;
}

} // namespace

ProcessLister* ProcessLister::GetInstance()
{
    static ProcessLister lister;
    return &lister;
}

QString ProcessLister::GetProcessList() const
{
    const QByteArray proc = QFile::encodeName(SystemRoot::Path(QStringLiteral("/proc")));
    const std::vector<qint64> ids = ProcessIds(proc);
    QString text = QStringLiteral("%1 %2 %3\n").arg(QStringLiteral("Image Name"), -25).arg(QStringLiteral("PID"), 8)
                       .arg(QStringLiteral("Mem Usage"), 12);
    text += QString(25, '=') + ' ' + QString(8, '=') + ' ' + QString(12, '=') + '\n';
    for (qint64 id : ids) {
        const QByteArray folder = proc + '/' + QByteArray::number(id);
        // The status file names the process too: one file per process where it does.
        const QByteArray status = ReadAll(folder + "/status");
        QString name = QString::fromUtf8(StatusValue(status, "Name:"));
        if (name.isEmpty())
            name = QString::fromUtf8(ReadAll(folder + "/comm")).trimmed();
        if (name.isEmpty())
            continue; // gone meanwhile
        const QString memory = Grouped(ResidentKiB(status)) + " K";
        text += QStringLiteral("%1 %2 %3\n").arg(name, -25).arg(id, 8).arg(memory, 12);
    }
    return text;
}
