/*
 * Gathers three identifier texts, joins them and hashes the result. The singleton's constructor
 * does this once, and GetMachineCode() then returns the stored text. An identifier that can't be
 * read counts as empty, so a code always results.
 */
#include "Common/MachineCodeReader.h"

#include "Common/SystemRoot.h"

#include <QCryptographicHash>
#include <QFile>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

QString ReadTrimmed(const QString& absolutePath)
{
    QFile file(SystemRoot::Path(absolutePath));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.read(4096)).trimmed();
}

} // namespace

MachineCodeReader::MachineCodeReader() : m_machineCode(MachineCodeOf(ReadIdentifiers())) {}

MachineCodeReader* MachineCodeReader::GetInstance()
{
    static MachineCodeReader reader;
    return &reader;
}

QString MachineCodeReader::GetMachineCode()
{
    return GetInstance()->m_machineCode;
}

QString MachineCodeReader::ProcessorId()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return QString::asprintf("%08X%08X", edx, eax);
#endif
    return QString();
}

MachineCodeReader::Identifiers MachineCodeReader::ReadIdentifiers()
{
    Identifiers ids;
    ids.processorId = ProcessorId();
    QString machineId = ReadTrimmed(QStringLiteral("/etc/machine-id")).toUpper();
    // "00AB" becomes "AB"; the size check leaves a single "0" of an all-zero id.
    while (machineId.size() > 1 && machineId.startsWith('0'))
        machineId.remove(0, 1);
    ids.volumeSerial = machineId;
    const QString name = ReadTrimmed(QStringLiteral("/sys/class/dmi/id/board_name"));
    const QString serial = ReadTrimmed(QStringLiteral("/sys/class/dmi/id/board_serial"));
    // The kernel normally lets only root read board_serial; without it the board is the name
    // alone, with no trailing space.
    ids.board = (name.isEmpty() || serial.isEmpty()) ? name + serial : name + ' ' + serial;
    return ids;
}

QString MachineCodeReader::MachineCodeOf(const Identifiers& identifiers)
{
    // The order and the missing separators are part of the code: changing either changes it on
    // nearly every machine.
    const QByteArray text = (identifiers.processorId + identifiers.volumeSerial + identifiers.board).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper());
}
