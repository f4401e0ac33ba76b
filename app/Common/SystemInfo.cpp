/*
 * Answers each question by reading small text files under the system root and picking fields out
 * of them. The helpers turn a missing file or key into an empty text or 0, so the getters need no
 * error paths of their own. The getters that keep their answer read first and take m_lock only to
 * store and copy it. Graphics adapters take the longest path: each card folder is named through
 * its product file, the PCI id list or its driver.
 */
#include "Common/SystemInfo.h"

#include "Common/SystemRoot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr double kBytesPerGiB = 1024.0 * 1024.0 * 1024.0;

QByteArray ReadAll(const QString& absolutePath)
{
    QFile file(SystemRoot::Path(absolutePath));
    // A file that can't be opened gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ReadTrimmed(const QString& absolutePath)
{
    return QString::fromUtf8(ReadAll(absolutePath)).trimmed();
}

// The value of "key : value" lines (/proc/cpuinfo, /proc/meminfo); the first line wins.
QString FieldOf(const QByteArray& text, const QString& key)
{
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const int colon = line.indexOf(':');
        // The whole key must match once trimmed, so "model" does not find "model name". Lines
        // without a colon, or with nothing before it, are skipped.
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

// A value of os-release: shell-like, optionally quoted, with backslash escapes.
QString OsReleaseValue(const QByteArray& text, const QString& key)
{
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Including the '=' keeps a key from matching a longer one that begins with it.
        if (!line.startsWith(key + '='))
            continue;
        QString value = line.mid(key.size() + 1);
        // Only a matching pair of quotes is removed; the size check keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        QString out;
        for (int i = 0; i < value.size(); ++i) {
            // A backslash is dropped and the character after it kept, so \" gives a plain quote.
            // One at the very end has nothing to escape and stays.
            if (value[i] == '\\' && i + 1 < value.size())
                ++i;
            out.append(value[i]);
        }
        return out;
    }
    return QString();
}

QByteArray OsRelease()
{
    const QByteArray etc = ReadAll(QStringLiteral("/etc/os-release"));
    return etc.isEmpty() ? ReadAll(QStringLiteral("/usr/lib/os-release")) : etc;
}

// The device name of pci.ids for "vvvv" and "dddd" (lower-case hex); empty when unknown.
QString PciName(const QString& vendor, const QString& device)
{
    QByteArray ids = ReadAll(QStringLiteral("/usr/share/misc/pci.ids"));
    if (ids.isEmpty())
        ids = ReadAll(QStringLiteral("/usr/share/hwdata/pci.ids"));
    bool inVendor = false;
    for (const QByteArray& line : ids.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Indentation carries the structure of pci.ids: vendors start at the margin, devices after
        // one tab, subsystems after two. Each line at the margin opens or closes the wanted
        // vendor, since device ids repeat between vendors.
        if (line[0] != '\t') {
            inVendor = line.startsWith(vendor.toLatin1() + ' ');
            continue;
        }
        if (inVendor && line.size() > 1 && line[1] != '\t' && line.mid(1).startsWith(device.toLatin1() + ' '))
            return QString::fromUtf8(line.mid(1 + device.size())).trimmed();
    }
    return QString();
}

QString HexId(const QString& text)
{
    QString id = text.trimmed().toLower();
    // sysfs writes "0x10de" where pci.ids has "10de".
    if (id.startsWith(QLatin1String("0x")))
        id = id.mid(2);
    return id;
}

QString AdapterName(const QString& deviceFolder)
{
    const QString product = ReadTrimmed(deviceFolder + "/product_name");
    if (!product.isEmpty())
        return product;
    const QString vendor = HexId(ReadTrimmed(deviceFolder + "/vendor"));
    const QString device = HexId(ReadTrimmed(deviceFolder + "/device"));
    const QString known = PciName(vendor, device);
    if (!known.isEmpty())
        return known;
    // uevent holds KEY=value lines; swapping '=' for ':' lets FieldOf() read them. The result
    // looks like "i915 [8086:3e92]", and without a driver the trim removes the leading space.
    const QString driver = FieldOf(ReadAll(deviceFolder + "/uevent").replace('=', ':'), QStringLiteral("DRIVER"));
    return QStringLiteral("%1 [%2:%3]").arg(driver, vendor, device).trimmed();
}

double GiB(const QString& deviceFolder, const char* file)
{
    // A missing file reads as empty text and so as 0; 8589934592 bytes give 8.0.
    return ReadTrimmed(deviceFolder + '/' + QLatin1String(file)).toDouble() / kBytesPerGiB;
}

} // namespace

SystemInfo* SystemInfo::GetInstance()
{
    static SystemInfo info;
    return &info;
}

QString SystemInfo::getCpuName()
{
    const QString name = FieldOf(ReadAll(QStringLiteral("/proc/cpuinfo")), QStringLiteral("model name"));
    QMutexLocker locker(&m_lock);
    m_cpuName = name;
    return m_cpuName;
}

QString SystemInfo::getProductName()
{
    const QByteArray release = OsRelease();
    QString name = OsReleaseValue(release, QStringLiteral("PRETTY_NAME"));
    if (name.isEmpty())
        name = OsReleaseValue(release, QStringLiteral("NAME"));
    QMutexLocker locker(&m_lock);
    m_productName = name;
    return m_productName;
}

QString SystemInfo::getSystemVersion()
{
    // getProductName() locks m_lock itself and the mutex is not recursive, so it must be called
    // before the lock is taken here.
    const QString version = QStringLiteral("%1 %2 bit").arg(getProductName()).arg(QT_POINTER_SIZE * 8);
    QMutexLocker locker(&m_lock);
    m_systemVersion = version;
    return m_systemVersion;
}

QString SystemInfo::getGpuNames()
{
    const QString drm = QStringLiteral("/sys/class/drm");
    QStringList cards = QDir(SystemRoot::Path(drm)).entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System);
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    // "card*" also finds connectors such as "card0-DP-1"; only the adapters themselves are kept.
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [](const QString& name) { return !cardName.match(name).hasMatch(); }),
                cards.end());
    // Compared as numbers after the four letters of "card", so card10 follows card2.
    std::sort(cards.begin(), cards.end(), [](const QString& a, const QString& b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    });
    QString names;
    int index = 0;
    for (const QString& card : cards) {
        const QString device = drm + '/' + card + "/device";
        const QString name = AdapterName(device);
        const double video = GiB(device, "mem_info_vram_total");
        // The index counts listed adapters and need not equal the card number: a lone card1 is
        // logged as [0].
        qDebug().noquote() << QStringLiteral("Adapter: [%1] %2").arg(index++).arg(name);
        qDebug().noquote() << QString::asprintf("Dedicated Video Memory: %.2f GB", video);
        qDebug().noquote() << QString::asprintf("Dedicated System Memory: %.2f GB", 0.0);
        qDebug().noquote() << QString::asprintf("Shared System Memory: %.2f GB", GiB(device, "mem_info_gtt_total"));
        // An adapter whose driver offers no mem_info_vram_total reads as 0, so it is logged but
        // left out of the answer.
        if (video > 0)
            names += (names.isEmpty() ? QString() : QStringLiteral(" / ")) + name;
    }
    QMutexLocker locker(&m_lock);
    m_gpuNames = names;
    return m_gpuNames;
}

QString SystemInfo::getTotalMemory()
{
    // "MemTotal:       16314216 kB"
    const QString total = FieldOf(ReadAll(QStringLiteral("/proc/meminfo")), QStringLiteral("MemTotal"));
    bool ok = false;
    // With the line missing, value(0) is an empty text and ok turns false. 16314216 kB gives
    // "15.56 GB".
    const double kiB = total.split(' ', Qt::SkipEmptyParts).value(0).toDouble(&ok);
    return ok ? QString::asprintf("%.2f GB", kiB * 1024.0 / kBytesPerGiB) : QString();
}
