#include "Common/ProcessLister.h"

#include "Common/SystemRoot.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "VmRSS:	    1234 kB" gives 1234; 0 for kernel threads, which have none.
qint64 ResidentKiB(const QByteArray& status)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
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
    const QString proc = SystemRoot::Path(QStringLiteral("/proc"));
    std::vector<qint64> ids;
    for (const QString& entry : QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 id = entry.toLongLong(&ok);
        if (ok && id > 0)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    QString text = QStringLiteral("%1 %2 %3\n").arg(QStringLiteral("Image Name"), -25).arg(QStringLiteral("PID"), 8)
                       .arg(QStringLiteral("Mem Usage"), 12);
    text += QString(25, '=') + ' ' + QString(8, '=') + ' ' + QString(12, '=') + '\n';
    for (qint64 id : ids) {
        const QString folder = proc + '/' + QString::number(id);
        const QString name = QString::fromUtf8(ReadAll(folder + "/comm")).trimmed();
        if (name.isEmpty())
            continue; // gone meanwhile
        const QString memory = Grouped(ResidentKiB(ReadAll(folder + "/status"))) + " K";
        text += QStringLiteral("%1 %2 %3\n").arg(name, -25).arg(id, 8).arg(memory, 12);
    }
    return text;
}
