/*
 * Checks the readers of machine identity, processor, adapters, memory and processes against small
 * fake /proc, /sys and /etc trees. init makes a new empty root for each data row and hands it to
 * SystemRoot, put() fills in the files a case needs, and a file left out stands for one that can't
 * be read. Log text goes through a message handler into a shared list, which TakeLog empties as it
 * returns it. The processor ID is the exception: it comes from the running processor, so it is
 * compared with the real /proc/cpuinfo or fed into the expected hash.
 */
#include "Common/LogSystemInformation.h"
#include "Common/MachineCodeReader.h"
#include "Common/ProcessLister.h"
#include "Common/SystemInfo.h"
#include "Common/SystemRoot.h"

#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

// Machine code, system information and the process list over a prepared system root.
namespace {

QMutex g_logLock;
QStringList g_log;

void Capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker locker(&g_logLock);
    g_log.append(text);
}

// Swapping under the lock empties the shared list, so each call returns just the lines logged
// since the previous one. init uses it to discard leftovers.
QStringList TakeLog()
{
    QMutexLocker locker(&g_logLock);
    QStringList lines;
    lines.swap(g_log);
    return lines;
}

// Computes the expected machine code independently of the reader: 16 hash bytes become 32
// upper-case hex digits.
QString Md5Upper(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

class SystemInfoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void processorIdIsTheLeafOneSignature();
    void machineCodeComposition_data();
    void machineCodeComposition();
    void machineCodeIsStableAndUpperCase();
    void cpuNameFromCpuinfo();
    void systemVersionFromOsRelease_data();
    void systemVersionFromOsRelease();
    void adaptersWithVideoMemoryAreListed();
    void adapterNames_data();
    void adapterNames();
    void totalMemory();
    void processListFromProc();
    void headerGivesTotalMemoryAndNoCommandLines();

private:
    void put(const QString& path, const QByteArray& content);
    // Root of the current case, without a trailing slash, since the paths given to put() begin
    // with one.
    QString m_root;
    QTemporaryDir m_dir;
};

// Creates the missing parent folders first, because QFile does not. The file closes on return, so
// the reader under test finds the complete content.
void SystemInfoTest::put(const QString& path, const QByteArray& content)
{
    const QString full = m_root + path;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void SystemInfoTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qInstallMessageHandler(Capture);
}

void SystemInfoTest::init()
{
    // The count lives on between calls, so rows use folders 1, 2, 3 and so on, and no file of one
    // row shows up in the next.
    static int serial = 0;
    m_root = m_dir.filePath(QString::number(++serial));
    QDir().mkpath(m_root);
    SystemRoot::Set(m_root);
    TakeLog();
}

void SystemInfoTest::cleanupTestCase()
{
    SystemRoot::Set(QString());
    qInstallMessageHandler(nullptr);
}

// The ID is 16 hex digits, EDX first and EAX last. The test unpacks EAX and compares the parts
// with the kernel's. For 000906EA the base family is 6, the model is E with the extended 9 above
// it, so 0x9E or 158, and the stepping is A or 10.
void SystemInfoTest::processorIdIsTheLeafOneSignature()
{
#if defined(__x86_64__) || defined(__i386__)
    const QString id = MachineCodeReader::ProcessorId();
    QVERIFY2(QRegularExpression("^[0-9A-F]{16}$").match(id).hasMatch(), qPrintable(id));
    // The low eight digits are EAX: family, model and stepping as the kernel reports them.
    const uint eax = id.mid(8).toUInt(nullptr, 16);
    const uint baseFamily = (eax >> 8) & 0xF;
    // The extended family in bits 20 to 27 counts only when the base family is 0xF, and it is
    // added, not shifted in.
    const uint family = baseFamily == 0xF ? baseFamily + ((eax >> 20) & 0xFF) : baseFamily;
    uint model = (eax >> 4) & 0xF;
    // The extended model in bits 16 to 19 becomes the high digit of the model, for base families 6
    // and 0xF only.
    if (baseFamily == 0x6 || baseFamily == 0xF)
        model |= ((eax >> 16) & 0xF) << 4;
    // Opened directly rather than below the prepared root, as the ID describes the real processor.
    QFile cpuinfo("/proc/cpuinfo");
    QVERIFY(cpuinfo.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(cpuinfo.readAll());
    // The anchors and the colon keep "model" from matching the "model name" line. A missing field
    // gives 0xFFFFFFFF, which no family, model or stepping computed above can equal, so the
    // comparison fails.
    auto field = [&](const QString& key) {
        const QRegularExpressionMatch m = QRegularExpression("^" + key + "\\s*: (\\d+)$",
                                                             QRegularExpression::MultilineOption).match(text);
        return m.hasMatch() ? m.captured(1).toUInt() : 0xFFFFFFFFu;
    };
    QCOMPARE(family, field("cpu family"));
    QCOMPARE(model, field("model"));
    QCOMPARE(eax & 0xF, field("stepping"));
    // EDX bit 0: the floating-point unit every x86 processor has.
    QVERIFY(id.left(8).toUInt(nullptr, 16) & 1u);
#else
    QCOMPARE(MachineCodeReader::ProcessorId(), QString());
#endif
}

// A default QByteArray is null and means that the file is not created at all.
void SystemInfoTest::machineCodeComposition_data()
{
    QTest::addColumn<QByteArray>("machineId");
    QTest::addColumn<QByteArray>("boardName");
    QTest::addColumn<QByteArray>("boardSerial");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("board");
    // The volume is the machine ID in upper case without its newline and leading zeros, so 0a1b...
    // becomes A1B.... Board name and serial are trimmed and joined by one space.
    QTest::newRow("all readable") << QByteArray("0a1b2c3d4e5f60718293a4b5c6d7e8f9\n") << QByteArray("B450M PRO\n")
                                  << QByteArray(" SN123 \n") << "A1B2C3D4E5F60718293A4B5C6D7E8F9" << "B450M PRO SN123";
    // With no serial the board is the name alone, with no space left at its end.
    QTest::newRow("serial unreadable") << QByteArray("ffee\n") << QByteArray("X570\n") << QByteArray()
                                       << "FFEE" << "X570";
    // Stripping zeros stops at the last digit: 0000 gives 0, which stays distinct from the empty
    // result of an unreadable ID.
    QTest::newRow("only zeros keep one") << QByteArray("0000") << QByteArray() << QByteArray() << "0" << "";
    QTest::newRow("nothing readable") << QByteArray() << QByteArray() << QByteArray() << "" << "";
}

void SystemInfoTest::machineCodeComposition()
{
    QFETCH(QByteArray, machineId);
    QFETCH(QByteArray, boardName);
    QFETCH(QByteArray, boardSerial);
    QFETCH(QString, volume);
    QFETCH(QString, board);
    if (!machineId.isNull())
        put("/etc/machine-id", machineId);
    if (!boardName.isNull())
        put("/sys/class/dmi/id/board_name", boardName);
    if (!boardSerial.isNull())
        put("/sys/class/dmi/id/board_serial", boardSerial);
    const MachineCodeReader::Identifiers ids = MachineCodeReader::ReadIdentifiers();
    QCOMPARE(ids.volumeSerial, volume);
    QCOMPARE(ids.board, board);
    QCOMPARE(ids.processorId, MachineCodeReader::ProcessorId());
    // The hash input is processor ID, volume and board in this order with nothing between them.
    // Changing the order or adding a separator would give every machine a new code.
    QCOMPARE(MachineCodeReader::MachineCodeOf(ids), Md5Upper((ids.processorId + volume + board).toLatin1()));
}

void SystemInfoTest::machineCodeIsStableAndUpperCase()
{
    // Fixed identifiers pin the composition whatever processor runs the test.
    QCOMPARE(MachineCodeReader::MachineCodeOf({"BFEBFBFF000906EA", "1A2B", "B450M SN1"}),
             Md5Upper("BFEBFBFF000906EA1A2BB450M SN1"));
    // The root is empty here, so volume and board add nothing, yet the code still has its full 32
    // digits.
    const QString code = MachineCodeReader::GetMachineCode();
    QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(code).hasMatch());
    QCOMPARE(MachineCodeReader::GetInstance()->GetMachineCode(), code);
}

void SystemInfoTest::cpuNameFromCpuinfo()
{
    // No cpuinfo exists yet, so the name is empty. The same instance must find the file written
    // next, so it may not hold on to the empty answer.
    QCOMPARE(SystemInfo::GetInstance()->getCpuName(), QString());
    // Every logical processor has its own block in cpuinfo; the first model name wins and "second"
    // is ignored.
    put("/proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-9700 CPU @ "
                         "3.00GHz\n\nprocessor\t: 1\nmodel name\t: second\n");
    QCOMPARE(SystemInfo::GetInstance()->getCpuName(), QString("Intel(R) Core(TM) i7-9700 CPU @ 3.00GHz"));
}

void SystemInfoTest::systemVersionFromOsRelease_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("product");
    QTest::newRow("quoted pretty name") << "/etc/os-release"
                                        << QByteArray("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                                                      "(bookworm)\"\n")
                                        << "Debian GNU/Linux 12 (bookworm)";
    // Backslash escapes are undone inside single quotes too: the file text \"B\" gives "B", and a
    // doubled backslash gives one.
    QTest::newRow("escapes and single quotes") << "/etc/os-release" << QByteArray("PRETTY_NAME='A \\\"B\\\" \\\\ C'\n")
                                               << "A \"B\" \\ C";
    QTest::newRow("name when no pretty name") << "/etc/os-release" << QByteArray("NAME=Fedora\n") << "Fedora";
    // The copy under /usr/lib is read here because the row creates none in /etc.
    QTest::newRow("usr lib fallback") << "/usr/lib/os-release" << QByteArray("PRETTY_NAME=\"Ubuntu 24.04\"\n")
                                      << "Ubuntu 24.04";
    QTest::newRow("none") << QString() << QByteArray() << "";
}

void SystemInfoTest::systemVersionFromOsRelease()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, product);
    if (!file.isEmpty())
        put(file, content);
    QCOMPARE(SystemInfo::GetInstance()->getProductName(), product);
    // The suffix is the pointer size in bits, 64 for eight-byte pointers. With no os-release the
    // product is empty and the version is just the suffix with its leading space.
    QCOMPARE(SystemInfo::GetInstance()->getSystemVersion(), product + QString(" %1 bit").arg(QT_POINTER_SIZE * 8));
}

// Every adapter is logged, but only those with video memory make it into the joined names. The
// three cards cover a named one, one without video memory and one with a two-digit number.
void SystemInfoTest::adaptersWithVideoMemoryAreListed()
{
    put("/sys/class/drm/card0/device/product_name", "Radeon RX 6800\n");
    // 17163091968 bytes divided by 1024 three times is 15.984, logged as 15.98 GB. The gtt total
    // is the shared memory, exactly 8 GB.
    put("/sys/class/drm/card0/device/mem_info_vram_total", "17163091968\n");
    put("/sys/class/drm/card0/device/mem_info_gtt_total", "8589934592\n");
    put("/sys/class/drm/card0-DP-1/status", "connected\n"); // a connector, not an adapter
    put("/sys/class/drm/card1/device/vendor", "0x1af4\n");  // virtio: no video memory
    put("/sys/class/drm/card1/device/device", "0x1050\n");
    put("/sys/class/drm/card1/device/uevent", "DRIVER=virtio-pci\nPCI_ID=1AF4:1050\n");
    put("/sys/class/drm/card10/device/product_name", "Second GPU\n");
    put("/sys/class/drm/card10/device/mem_info_vram_total", "1073741824\n");
    SystemInfo* info = SystemInfo::GetInstance();
    QCOMPARE(info->getGpuNames(), QString("Radeon RX 6800 / Second GPU"));
    const QStringList log = TakeLog();
    QCOMPARE(log.value(0), QString("Adapter: [0] Radeon RX 6800"));
    QCOMPARE(log.value(1), QString("Dedicated Video Memory: 15.98 GB"));
    QCOMPARE(log.value(2), QString("Dedicated System Memory: 0.00 GB"));
    QCOMPARE(log.value(3), QString("Shared System Memory: 8.00 GB"));
    // Without a product name the driver and the vendor and device numbers form the name, in lower
    // case and without 0x.
    QCOMPARE(log.value(4), QString("Adapter: [1] virtio-pci [1af4:1050]"));
    QCOMPARE(log.value(5), QString("Dedicated Video Memory: 0.00 GB"));
    // The index is the position in the list, so card10 is number 2. Four lines per adapter put its
    // first line at 8 and make 12 lines in all.
    QCOMPARE(log.value(8), QString("Adapter: [2] Second GPU"));
    QCOMPARE(log.size(), 12);
    // A second call gives the same names (one adapter listed once).
    QCOMPARE(info->getGpuNames(), QString("Radeon RX 6800 / Second GPU"));
}

void SystemInfoTest::adapterNames_data()
{
    QTest::addColumn<QByteArray>("pciIds");
    QTest::addColumn<QString>("expected");
    // In pci.ids a vendor starts at the margin, its devices follow one tab and subsystems two
    // tabs. The 73bf below 8086 checks that the device is looked up under its own vendor, 1002.
    QTest::newRow("from pci.ids") << QByteArray("# comment\n1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
                                                "\t73bf  Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]\n"
                                                "\t\t1002 0e3a  subsystem line\n8086  Intel Corporation\n"
                                                "\t73bf  wrong vendor\n")
                                  << "Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]";
    // The vendor is listed but the device is not, which gives the same fallback name as having no
    // pci.ids.
    QTest::newRow("unknown device") << QByteArray("1002  AMD\n\t1234  Other\n") << "amdgpu [1002:73bf]";
    QTest::newRow("no pci.ids") << QByteArray() << "amdgpu [1002:73bf]";
}

void SystemInfoTest::adapterNames()
{
    QFETCH(QByteArray, pciIds);
    QFETCH(QString, expected);
    put("/sys/class/drm/card0/device/vendor", "0x1002\n");
    put("/sys/class/drm/card0/device/device", "0x73bf\n");
    put("/sys/class/drm/card0/device/uevent", "DRIVER=amdgpu\n");
    // An adapter without video memory would be left out of the names, whatever its name is.
    put("/sys/class/drm/card0/device/mem_info_vram_total", "1073741824\n");
    if (!pciIds.isEmpty())
        put("/usr/share/misc/pci.ids", pciIds);
    QCOMPARE(SystemInfo::GetInstance()->getGpuNames(), expected);
}

void SystemInfoTest::totalMemory()
{
    QCOMPARE(SystemInfo::GetInstance()->getTotalMemory(), QString());
    put("/proc/meminfo", "MemTotal:       16314216 kB\nMemFree:         1000 kB\n");
    // 16314216 kB divided by 1024 twice is 15.558, rounded to 15.56.
    QCOMPARE(SystemInfo::GetInstance()->getTotalMemory(), QString("15.56 GB"));
}

void SystemInfoTest::processListFromProc()
{
    put("/proc/1/comm", "systemd\n");
    put("/proc/1/status", "Name:\tsystemd\nVmRSS:\t   12345 kB\n");
    // The length is given because a plain literal would end at the NUL between the arguments: 10 +
    // 1 + 18 = 29 bytes. The list must take the name from comm, so "secret-app" appears nowhere in
    // the expected rows.
    put("/proc/1/cmdline", QByteArray("secret-app\0--password=hunter2", 29));
    // This process has no status file, so its memory shows as 0 K.
    put("/proc/20/comm", "kthreadd\n");
    put("/proc/3/comm", "Helmix\n");
    put("/proc/3/status", "VmRSS:\t  1234567 kB\n");
    // Folders whose names are not numbers are no processes and must not add rows.
    QDir().mkpath(m_root + "/proc/self");
    QDir().mkpath(m_root + "/proc/sys");
    const QStringList lines = ProcessLister::GetInstance()->GetProcessList().split('\n', Qt::SkipEmptyParts);
    // Two heading lines and three processes. Rows are ordered by PID as a number, 1, 3, 20;
    // ordered as text, 20 would come before 3.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QString("Image Name                     PID    Mem Usage"));
    QCOMPARE(lines[2], QString("systemd                          1     12,345 K"));
    QCOMPARE(lines[3], QString("Helmix                           3  1,234,567 K"));
    QCOMPARE(lines[4], QString("kthreadd                        20          0 K"));
}

void SystemInfoTest::headerGivesTotalMemoryAndNoCommandLines()
{
    put("/proc/meminfo", "MemTotal:       8388608 kB\n");
    put("/proc/1/comm", "systemd\n");
    put("/proc/1/cmdline", QByteArray("app\0--password=hunter2", 22));
    put("/sys/class/drm/card0/device/product_name", "GPU A\n");
    put("/sys/class/drm/card0/device/mem_info_vram_total", "2147483648\n");
    LogSystemInformation();
    const QStringList log = TakeLog();
    QCOMPARE(log.value(0), QString(96, '-'));
    // QDebug prints a QString in quotes, hence the escaped ones in the expected lines.
    QCOMPARE(log.value(1), QString("\"2.5.9\""));
    QVERIFY(log.contains("gpu: \"GPU A\""));
    QVERIFY(log.contains("Memory: \"8.00 GB\""));
    // The argument was written to cmdline above, so finding it here would mean that command lines
    // reach the log.
    QVERIFY(!log.join('\n').contains("hunter2"));
    // The adapter lines are written once, by the gpu line only.
    QCOMPARE(log.filter("Adapter: [0] GPU A").size(), 1);
    const QStringList machine = log.filter("machcode:");
    QCOMPARE(machine.size(), 1);
    // The root is still the same as when the header was logged, so the code computed now must
    // match the logged one.
    QVERIFY(machine[0].contains(MachineCodeReader::GetMachineCode()));
}

HX_QTEST_MAIN(SystemInfoTest)
#include "SystemInfoTest.moc"
