/*
 * Holds the helpers and process-wide state that other parts of the application share: window
 * placement, serial port checks, versions and texts, request signing and settings. Strings live
 * either in members guarded by m_lock or in function statics guarded by StaticLock, and both are
 * copied out under their lock. The main window, the current device and the server address come
 * through CoreLinks, whose functions are checked for null before a call. Settings calls send two
 * secret keys to SecretStore and the other keys to INI files, while values of one camera go
 * through DeviceSettingsFile.
 */
#include "Common/CUtility.h"

#include "Common/CoreLinks.h"
#include "Common/DeploymentSettings.h"
#include "Common/DeviceSettingsFile.h"
#include "Common/SecretStore.h"
#include "Common/UserSettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QSerialPortInfo>
#include <QSettings>
#include <QThreadPool>
#include <QWidget>

#include <array>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace {

// A static inside a function is built on the first call, so it is ready whatever the order in
// which other static objects are made.
std::mutex& StaticLock()
{
    static std::mutex lock;
    return lock;
}

QString& RegionCache()
{
    static QString region;
    return region;
}

QString& CurrentDeviceSn()
{
    static QString sn;
    return sn;
}

QString& CurrentModelCode()
{
    static QString code;
    return code;
}

std::atomic<bool> g_appExiting{false};

// Takes the accessor so that the string is both reached and copied while the lock is held.
QString LockedRead(QString& (*which)())
{
    std::lock_guard<std::mutex> guard(StaticLock());
    return which();
}

void LockedWrite(QString& (*which)(), const QString& value)
{
    std::lock_guard<std::mutex> guard(StaticLock());
    which() = value;
}

// The one-byte scrambler key of the deployment settings (decimal or 0x hex).
quint8 ScramblerKey()
{
    bool ok = false;
    // Base 0 lets the prefix choose the number base: "26" and "0x1A" both give 26. Only the low
    // byte is kept, so 0x11A gives 26 as well.
    const uint key = DeploymentSettings::Value("Security/ScramblerKey").toUInt(&ok, 0);
    return ok ? quint8(key & 0xFF) : 0;
}

// Decides where a setting lives: these two names go to the Secret Service, the others stay in the
// INI file.
bool IsSecretKey(const QString& key)
{
    return key == QLatin1String("pcdata") || key == QLatin1String("pcToken");
}

QScreen* MainWindowScreen()
{
    const auto& mainWidget = CoreLinks::Get().mainWindowWidget;
    QWidget* window = mainWidget ? mainWidget() : nullptr;
    if (window && window->screen())
        return window->screen();
    // Used while there is no main window or it has no screen. This can be null too when no screen
    // is attached, which moveToScreenCenter checks.
    return QGuiApplication::primaryScreen();
}

// Every dotted part as an unsigned number; empty parts dropped, other texts count 0.
QList<qulonglong> VersionParts(const QString& version)
{
    QList<qulonglong> parts;
    // "1.2b.3" gives 1, 0, 3, because "2b" isn't a number. "1..4" gives 1, 4, so the parts after a
    // gap move up.
    for (const QString& part : version.split('.', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong number = part.toULongLong(&ok, 10);
        parts.append(ok ? number : 0);
    }
    return parts;
}

// Reads a secret; an older value still in the INI file moves to the Secret Service once and
// leaves the file whatever the outcome.
bool ReadSecret(const QString& path, const QString& key, QString& value)
{
    QString legacy;
    if (UserSettings::Contains(path, key) && UserSettings::ReadValue(path, key, legacy)) {
        const SecretStore::Result moved = SecretStore::Write(key, legacy);
        if (!UserSettings::RemoveValue(path, key))
            qWarning().noquote() << "user settings: could not remove the old secret" << key << "from" << path;
        qDebug().noquote() << "user settings: old secret" << key << "moved:"
                           << (moved == SecretStore::Result::Ok ? "yes" : "no");
        // The old value is returned even when the move failed, so the caller still gets it this
        // once.
        value = legacy;
        return true;
    }
    // Without a Secret Service nothing is remembered: the key reads as missing.
    return SecretStore::Read(key, value) != SecretStore::Result::Failed;
}

// Runs answer on the GUI thread after the current event, unless context has gone by then.
void AnswerLater(QObject* context, std::function<void()> answer)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is no event loop to post to, and answer is dropped.
    if (!application)
        return;
    const QPointer<QObject> guard(context);
    // guard is null both for a context that has gone and for one that was never given; this flag
    // tells them apart, so that a call without context still gets its answer.
    const bool withContext = context != nullptr;
    QMetaObject::invokeMethod(
        application,
        [guard, withContext, answer] {
            if (!withContext || guard)
                answer();
        },
        Qt::QueuedConnection);
}

bool WriteSecret(const QString& path, const QString& key, const QString& value)
{
    // The INI copy goes first, or ReadSecret would find it on the next read and write it over the
    // newer secret.
    if (UserSettings::Contains(path, key))
        UserSettings::RemoveValue(path, key);
    // An empty value deletes the secret. Removal accepts any result but Failed, while a write must
    // give Ok.
    if (value.isEmpty())
        return SecretStore::Remove(key) != SecretStore::Result::Failed;
    return SecretStore::Write(key, value) == SecretStore::Result::Ok;
}

// These spellings, "horiFilp" included, are the names in the device file. After a change here,
// values stored under the old name would read as missing and get their default.
const std::array<const char*, 16> kCameraParamKeys = {
    "resolutionW", "resolutionH", "fps",        "brightness",  "sharpness",  "contrast",
    "saturation",  "whiteBalance", "autoWhiteBalance", "focusValue", "autoFocus", "horiFilp",
    "degreeIndex", "modeIndex",   "lightTemp",  "brighteningMode"};

// The record's field for each key of kCameraParamKeys (contrast before saturation).
std::array<int CameraParamRecord::*, 16> CameraParamFields()
{
    // Position links the two tables: index 7 is "whiteBalance" in both. All members are int, so
    // the compiler can't notice two that are swapped.
    return {&CameraParamRecord::resolutionW,  &CameraParamRecord::resolutionH,
            &CameraParamRecord::fps,          &CameraParamRecord::brightness,
            &CameraParamRecord::sharpness,    &CameraParamRecord::contrast,
            &CameraParamRecord::saturation,   &CameraParamRecord::whiteBalance,
            &CameraParamRecord::autoWhiteBalance, &CameraParamRecord::focusValue,
            &CameraParamRecord::autoFocus,    &CameraParamRecord::horiFilp,
            &CameraParamRecord::degreeIndex,  &CameraParamRecord::modeIndex,
            &CameraParamRecord::lightTemp,    &CameraParamRecord::brighteningMode};
}

// The automatic modes start switched on; keys not named here, such as "brightness", start at 0.
int CameraParamDefault(const QString& key)
{
    if (key == QLatin1String("whiteBalance"))
        return 4500;
    if (key == QLatin1String("autoWhiteBalance") || key == QLatin1String("autoFocus"))
        return 1;
    if (key == QLatin1String("focusValue"))
        return 350;
    return 0;
}

} // namespace

CUtility* CUtility::GetInstance()
{
    // The language makes this initialisation run once even when several threads call first.
    static CUtility* const instance = new CUtility();
    return instance;
}

// Made before main, while no other thread exists.
static CUtility* const g_utilityAtStart = CUtility::GetInstance();

// The member comes in by reference, so its text is copied under m_lock and not by the caller
// before the lock is taken.
QString CUtility::get(const QString& member) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return member;
}

void CUtility::set(QString& member, const QString& value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    member = value;
}

QString CUtility::deviceSn() const { return get(m_deviceSn); }
void CUtility::setDeviceSn(const QString& sn) { set(m_deviceSn, sn); }
QString CUtility::deviceVersion() const { return get(m_deviceVersion); }
void CUtility::setDeviceVersion(const QString& version) { set(m_deviceVersion, version); }
QString CUtility::otaVersion() const { return get(m_otaVersion); }
void CUtility::setOtaVersion(const QString& version) { set(m_otaVersion, version); }
QString CUtility::mediaFileLocation() const { return get(m_mediaFileLocation); }
void CUtility::setMediaFileLocation(const QString& folder) { set(m_mediaFileLocation, folder); }
QString CUtility::cameraName() const { return get(m_cameraName); }
void CUtility::setCameraName(const QString& name) { set(m_cameraName, name); }
QString CUtility::dumpFilePath() const { return get(m_dumpFilePath); }
void CUtility::setDumpFilePath(const QString& path) { set(m_dumpFilePath, path); }
QString CUtility::deviceLogPath() const { return get(m_deviceLogPath); }
void CUtility::setDeviceLogPath(const QString& path) { set(m_deviceLogPath, path); }

// --- windows ---

void CUtility::moveToScreenCenter(QWidget* widget)
{
    QScreen* screen = widget ? MainWindowScreen() : nullptr;
    if (!screen)
        return;
    // The available area leaves out panels and has its own offset. On a screen that starts at x
    // 1920 and is 1920 wide, a widget of 800 goes to 1920 + 560 = 2480.
    const QRect area = screen->availableGeometry();
    widget->move(area.x() + (area.width() - widget->width()) / 2,
                 area.y() + (area.height() - widget->height()) / 2);
}

void CUtility::moveToParentCenter(QWidget* widget, QWidget* parent)
{
    if (!widget || !parent)
        return;
    // Global coordinates suit a window of its own; move() on a child widget would take them
    // relative to its parent.
    const QPoint corner = parent->mapToGlobal(QPoint(0, 0));
    // A widget wider than the parent gets a negative offset and sticks out equally on both sides:
    // (400 - 600) / 2 is -100.
    const int x = corner.x() + (parent->width() - widget->width()) / 2;
    const int y = corner.y() + (parent->height() - widget->height()) / 2;
    qDebug() << "[move]"
             << "globalx:" << x << "globaly:" << y << "pPWidw:" << parent->width()
             << "pPWidh:" << parent->height() << "pWidw:" << widget->width()
             << "pWidh:" << widget->height();
    widget->move(x, y);
}

void CUtility::moveToParentCenterLower(QWidget* widget, QWidget* parent)
{
    if (!widget || !parent)
        return;
    const QPoint corner = parent->mapToGlobal(QPoint(0, 0));
    widget->move(corner.x() + (parent->width() - widget->width()) / 2,
                 corner.y() + (parent->height() - widget->height()) / 2 + 50);
}

QWidget* CUtility::getTopWindow()
{
    const CoreLinks::Links& links = CoreLinks::Get();
    QWidget* main = links.mainWindowWidget ? links.mainWindowWidget() : nullptr;
    // A hidden main window doesn't count. The device selection widget is then returned whether it
    // is visible or not, and null when its link isn't set.
    if (main && main->isVisible())
        return main;
    return links.deviceSelectionWidget ? links.deviceSelectionWidget() : nullptr;
}

// --- devices ---

int CUtility::serialPortVendorId()
{
    bool ok = false;
    const uint id = DeploymentSettings::Value("SerialPorts/VendorId").trimmed().toUInt(&ok, 0);
    // 0, a number above 0xFFFF or a text that isn't a number falls back to the default id.
    return ok && id > 0 && id <= 0xFFFF ? int(id) : kDefaultSerialVendorId;
}

// The overload for a port passes -1 for an identifier it lacks, and that is refused here. A wanted
// id of 0 or less means none, so a caller with a single id can pass 0 for the other.
bool CUtility::isMakerSerialPort(int vendorId, int productId, int wantedProductId, int otherProductId)
{
    if (vendorId < 0 || productId < 0 || vendorId != serialPortVendorId())
        return false;
    return (wantedProductId > 0 && productId == wantedProductId) ||
           (otherProductId > 0 && productId == otherProductId);
}

bool CUtility::isMakerSerialPort(const QSerialPortInfo& port, int wantedProductId, int otherProductId)
{
    return isMakerSerialPort(port.hasVendorIdentifier() ? int(port.vendorIdentifier()) : -1,
                             port.hasProductIdentifier() ? int(port.productIdentifier()) : -1, wantedProductId,
                             otherProductId);
}

namespace {

// A serial port list read ahead on the thread pool, with the time it was read.
struct PortScan {
    QList<QSerialPortInfo> ports;
    std::chrono::steady_clock::time_point readAt;
};

// An older list could lack a port plugged in since, so the ports are then read again.
constexpr std::chrono::seconds kPortScanFreshFor(2);

std::mutex& PortScanLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_future<PortScan>& PendingPortScan()
{
    static std::shared_future<PortScan> scan;
    return scan;
}

// The ports read ahead when the list is fresh, else read now.
QList<QSerialPortInfo> TakeSerialPorts()
{
    std::shared_future<PortScan> scan;
    {
        std::lock_guard<std::mutex> guard(PortScanLock());
        // Taking the future out empties the slot, so a list read ahead serves one call and the
        // next call reads anew.
        scan = std::move(PendingPortScan());
        PendingPortScan() = std::shared_future<PortScan>();
    }
    if (scan.valid()) {
        // get() waits for a scan that is still running. The lock is already released, so
        // prefetchSerialPorts can go on meanwhile.
        const PortScan& read = scan.get();
        if (std::chrono::steady_clock::now() - read.readAt < kPortScanFreshFor)
            return read.ports;
    }
    return QSerialPortInfo::availablePorts();
}

} // namespace

void CUtility::prefetchSerialPorts()
{
    // A promise can't be copied, but a lambda kept in a std::function must be; the shared pointer
    // makes it copyable.
    auto promise = std::make_shared<std::promise<PortScan>>();
    {
        std::lock_guard<std::mutex> guard(PortScanLock());
        // Stored before the job starts, so that TakeSerialPorts can wait for this scan from now
        // on. A future not yet taken is replaced, and its scan ends unused.
        PendingPortScan() = promise->get_future().share();
    }
    QThreadPool::globalInstance()->start([promise] {
        PortScan scan;
        scan.ports = QSerialPortInfo::availablePorts();
        // Taken when the scan has ended, so the freshness limit counts from a complete list and
        // not from the request.
        scan.readAt = std::chrono::steady_clock::now();
        promise->set_value(std::move(scan));
    });
}

// Looks for a port with the recovery id or the current device's own product id, so true alone
// doesn't tell which of them matched. A match can also replace the stored serial number and
// version.
bool CUtility::checkIsRecovery()
{
    const CoreLinks::Links& links = CoreLinks::Get();
    const int catalogueProductId = links.currentDeviceProductId ? links.currentDeviceProductId() : 0;
    const QList<QSerialPortInfo> ports = TakeSerialPorts();
    qDebug().noquote() << QString::asprintf("[checkIsRecovery] count : %d", int(ports.size()));
    // Points into ports, so the list must outlive it and the loop variable must stay a reference;
    // a copy would be gone after its loop pass.
    const QSerialPortInfo* found = nullptr;
    for (const QSerialPortInfo& port : ports) {
        const int productId = port.hasProductIdentifier() ? int(port.productIdentifier()) : -1;
        qDebug().noquote() << QString::asprintf("[checkIsRecovery] PID : %d", productId);
        qDebug().noquote() << "[checkIsRecovery] SN : " + port.serialNumber();
        if (isMakerSerialPort(port, kRecoveryProductId, catalogueProductId)) {
            found = &port;
            break;
        }
    }
    if (!found) {
        qDebug().noquote() << "[checkIsRecovery] false";
        return false;
    }
    qDebug().noquote() << "[checkIsRecovery] true";
    const int type = links.currentDeviceType ? links.currentDeviceType() : 0;
    // Type 5 keeps the serial number and version it already has.
    if (type != 5) {
        CUtility* utility = GetInstance();
        utility->setDeviceSn(found->serialNumber());
        qDebug().noquote() << "CUtility::GetInstance():" << found->serialNumber();
        utility->setDeviceVersion(QStringLiteral("1.00"));
    }
    return true;
}

bool CUtility::isSerialPortPresent(int productId, int otherProductId)
{
    // Unlike checkIsRecovery, this reads the ports now, ignores the list read ahead and stores
    // nothing.
    const QSet<int> present = serialPortProductIds();
    return present.contains(productId) || present.contains(otherProductId);
}

namespace {

// "/sys/class/tty/" joined with a class link's target ("../../devices/..."), its ".." taken out.
std::string ResolvedClassLink(const char* target)
{
    // Starts from the folder that holds the link. For "../../devices/pci0/usb1/ttyUSB0" the two
    // ".." remove "tty" and "class", which gives "/sys/devices/pci0/usb1/ttyUSB0".
    std::vector<std::string> parts{"sys", "class", "tty"};
    if (target[0] == '/')
        parts.clear();
    std::string part;
    for (const char* c = target;; ++c) {
        // The closing zero ends a part just as a slash does; otherwise the last part would be
        // lost. Empty parts, as from "//", are dropped.
        if (*c == '/' || *c == '\0') {
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            part.clear();
            if (*c == '\0')
                break;
        } else {
            part += *c;
        }
    }
    std::string path;
    for (const std::string& p : parts)
        path += '/' + p;
    return path;
}

// Whether a device folder or one of its parents is a USB device (only those have an idVendor).
bool UnderUsbDevice(std::string path)
{
    static const std::string kDevices = "/sys/devices/";
    // 21 is the length of this prefix and must change with it.
    if (path.compare(0, 21, "/sys/devices/virtual/") == 0)
        return false; // consoles and pseudo terminals
    // Climbs one folder per pass, because idVendor lies in the USB device's folder, some levels
    // above the port's. The prefix check ends the climb at "/sys/devices" and ensures that rfind
    // finds a slash.
    while (path.size() > kDevices.size() && path.compare(0, kDevices.size(), kDevices) == 0) {
        if (::access((path + "/idVendor").c_str(), F_OK) == 0)
            return true;
        path.resize(path.rfind('/'));
    }
    return false;
}

// Whether any serial port sits on a USB device: only those carry a USB vendor id. Looking at the
// class folder costs a fraction of the full enumeration, which the camera check would otherwise
// run through every terminal of the system at each tick; a terminal's answer is kept while its
// link points at the same device folder, so a tick reads only the links.
bool AnyUsbSerialPort()
{
    static std::mutex lock;
    static std::map<std::string, std::pair<std::string, bool>> known; // name: link target, on USB
    // Held for the whole pass, since known is read during it and replaced at its end.
    std::lock_guard<std::mutex> guard(lock);
    DIR* folder = ::opendir("/sys/class/tty");
    if (!folder)
        return true; // no sysfs to ask: let the enumeration decide
    std::map<std::string, std::pair<std::string, bool>> seen;
    bool any = false;
    char target[4096];
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string name = entry->d_name;
        const ssize_t length = ::readlink(("/sys/class/tty/" + name).c_str(), target, sizeof(target) - 1);
        // The entry isn't a link or has gone since readdir returned it.
        if (length <= 0)
            continue;
        // readlink adds no closing zero, which is why one byte of the buffer was held back.
        target[length] = '\0';
        const auto cached = known.find(name);
        // The name alone isn't enough: "ttyUSB0" can come back on another device after replugging,
        // and its link then has another target.
        const bool onUsb = cached != known.end() && cached->second.first == target
                               ? cached->second.second
                               : UnderUsbDevice(ResolvedClassLink(target));
        seen.emplace(name, std::make_pair(std::string(target), onUsb));
        // The loop doesn't stop at the first USB port, because the swap below would then lose the
        // answers for entries not yet read.
        any = any || onUsb;
    }
    ::closedir(folder);
    // seen holds only the names met in this pass, so terminals that have gone leave the cache and
    // it can't grow without end.
    known.swap(seen);
    return any;
}

} // namespace

QSet<int> CUtility::serialPortProductIds()
{
    // Two units of one model give one id, so callers learn which models are present and not how
    // many.
    QSet<int> ids;
    if (!AnyUsbSerialPort())
        return ids;
    const int vendorId = serialPortVendorId();
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        if (port.hasVendorIdentifier() && int(port.vendorIdentifier()) == vendorId && port.hasProductIdentifier())
            ids.insert(int(port.productIdentifier()));
    return ids;
}

QString CUtility::getCurrentDeviceSn() { return LockedRead(CurrentDeviceSn); }
void CUtility::setCurrentDeviceSn(const QString& sn) { LockedWrite(CurrentDeviceSn, sn); }
QString CUtility::getCurrentModelCode() { return LockedRead(CurrentModelCode); }
void CUtility::setCurrentModelCode(const QString& code) { LockedWrite(CurrentModelCode, code); }

// --- texts ---

bool CUtility::isVersionNewer(const QString& current, const QString& candidate)
{
    const QList<qulonglong> have = VersionParts(current);
    const QList<qulonglong> offered = VersionParts(candidate);
    const int common = int(qMin(have.size(), offered.size()));
    // The first differing part decides, compared as a number: "1.10" is newer than "1.9", because
    // 10 is greater than 9.
    for (int i = 0; i < common; ++i) {
        if (have[i] != offered[i])
            return offered[i] > have[i];
    }
    // With the common parts equal, further parts of the candidate count only when they aren't 0:
    // against "1.2", "1.2.1" is newer and "1.2.0" isn't. Further parts of current lead to false.
    for (int i = common; i < offered.size(); ++i) {
        if (offered[i] != 0)
            return true;
    }
    return false;
}

// XOR with the same byte undoes itself, so one method both scrambles and restores: with key 0x20,
// "A" (0x41) becomes "a" (0x61) and back. Characters above 0xFF are taken as 0 and can't be
// restored.
QString CUtility::xorText(const QString& text)
{
    const quint8 key = ScramblerKey();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const quint8 code = c.unicode() > 0xFF ? 0 : quint8(c.unicode());
        out.append(QChar::fromLatin1(char(code ^ key)));
    }
    return out;
}

// Base64 comes first, so that xorText sees only ASCII and no character of the text is lost.
QString CUtility::encryptText(const QString& text)
{
    // The local 8-bit encoding is UTF-8.
    return xorText(QString::fromLatin1(text.toUtf8().toBase64()));
}

QString CUtility::decryptText(const QString& text)
{
    // Undoes the steps of encryptText in reverse order. fromBase64 skips characters outside its
    // alphabet, so a text not made by encryptText gives a wrong result and no error.
    return QString::fromUtf8(QByteArray::fromBase64(xorText(text).toUtf8()));
}

QString CUtility::makeDots(int count)
{
    return count > 0 ? QString(count, '.') : QString();
}

QString CUtility::getScaledImageName(const QString& name, qreal devicePixelRatio)
{
    const int png = name.indexOf(QLatin1String(".png"));
    if (png < 0)
        return name + QStringLiteral("@3x.png");
    if (devicePixelRatio >= 1.0)
        return name.left(png) + QStringLiteral("@3x.png");
    return name;
}

// --- region and country ---

QString CUtility::getRegionAbbr()
{
    // Three sources are tried in turn: this cache, then "user.ini", then the system locale.
    QString region = LockedRead(RegionCache);
    if (!region.isEmpty())
        return region;
    readUserValue(QStringLiteral("user.ini"), QStringLiteral("RegionAbbr"), region);
    if (region.isEmpty()) {
        // "en_US" gives "US"; a locale without a country ("C") gives nothing, and the user picks.
        region = QLocale::system().name().mid(3);
    }
    // An empty result isn't cached, so the next call looks again.
    if (!region.isEmpty())
        LockedWrite(RegionCache, region);
    return region;
}

void CUtility::setRegionAbbr(const QString& abbr)
{
    // Only the cache changes, not "user.ini"; getRegionAbbr returns this value before it looks at
    // the file. An empty abbr makes it search again.
    LockedWrite(RegionCache, abbr);
}

QMap<QString, QVariant> CUtility::getCountryList()
{
    QFile file(QStringLiteral(":/Resource/country.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QMap<QString, QVariant>();
    return parseCountryList(file.readAll());
}

QMap<QString, QVariant> CUtility::parseCountryList(QByteArray text)
{
    QMap<QString, QVariant> countries;
    // Turns each \" into a plain quote, since a text with its quotes escaped isn't valid JSON.
    text.replace("\\\"", "\"");
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject() || document.object().isEmpty())
        return countries;
    // Only the first member is used, whatever its name. A value that isn't an array gives an empty
    // list and so an empty map.
    const QJsonArray list = document.object().begin().value().toArray();
    for (const QJsonValue& entry : list) {
        const QVariantMap country = entry.toObject().toVariantMap();
        // The map sorts by the English name, and of two entries with the same name the later one
        // stays.
        countries.insert(country.value(QStringLiteral("english")).toString(), country);
    }
    return countries;
}

QString CUtility::readInstalledLanguage()
{
    const QString path =
        DeploymentSettings::Value(QStringLiteral("Paths/InstallSettings"), QStringLiteral("/etc/helmix/install.ini"));
    QString language;
    if (QFile::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        language = settings.value(QStringLiteral("Language")).toString();
    }
    qDebug().noquote() << "readRegValue languafe:" + language;
    // "en_US" becomes "en-US"; without the file the text stays empty.
    return language.replace('_', '-');
}

// --- requests ---

namespace {

std::mutex& RequestClockLock()
{
    static std::mutex lock;
    return lock;
}

std::function<qint64()>& RequestClock()
{
    static std::function<qint64()> clock;
    return clock;
}

} // namespace

void CUtility::setRequestClock(std::function<qint64()> clock)
{
    std::lock_guard<std::mutex> lock(RequestClockLock());
    RequestClock() = std::move(clock);
}

QString CUtility::getTimestamp()
{
    std::function<qint64()> clock;
    {
        std::lock_guard<std::mutex> lock(RequestClockLock());
        // Copied so that the clock runs outside the lock; a clock that called setRequestClock
        // would otherwise deadlock.
        clock = RequestClock();
    }
    return QString::number(clock ? clock() : QDateTime::currentSecsSinceEpoch());
}

// The token is the MD5 of the timestamp followed by the salt, as 32 lowercase hex digits.
QString CUtility::getSignToken(const QString& timestamp)
{
    const QString salt = DeploymentSettings::Value(QStringLiteral("Security/TokenSalt"));
    const QByteArray text = (timestamp + salt).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QString CUtility::getSignToken()
{
    // This timestamp isn't handed back, so a caller that also needs it takes one from getTimestamp
    // and uses the other overload.
    return getSignToken(getTimestamp());
}

QString CUtility::getApiBaseUrl()
{
    const auto& baseUrl = CoreLinks::Get().baseUrl;
    return baseUrl ? baseUrl(0) + QStringLiteral("/v1/") : QString();
}

QString CUtility::getUserAgent()
{
    return QStringLiteral("Helmix-WIN-%1").arg(QLatin1String(kAppVersion));
}

// --- application state ---

bool CUtility::isAppExiting() { return g_appExiting.load(); }
void CUtility::setAppExiting() { g_appExiting.store(true); }

bool CUtility::isTooFrequent(QObject* object, int ms)
{
    if (!object)
        return false;
    // The time of the last call is kept on the object itself, so each object has its own interval.
    // A missing property reads as 0, far in the past.
    const qint64 previous = object->property("tick").toLongLong();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Stored even when the call is too frequent, so the interval starts again: with ms 500, calls
    // 400 ms apart all return true after the first.
    object->setProperty("tick", now);
    return now - previous <= ms;
}

void CUtility::markStartTime()
{
    GetInstance()->m_startTimeSeconds.store(QDateTime::currentSecsSinceEpoch());
}

// --- settings files ---

bool CUtility::readUserValue(const QString& file, const QString& key, QString& value)
{
    qDebug().noquote() << "Read local file path : " + file + ", userKey :" + key;
    // Cleared before any check, so that a failed read doesn't leave the caller's old text in
    // value.
    value.clear();
    if (file.isEmpty() || key.isEmpty())
        return false;
    const QString path = UserSettings::FilePath(file);
    // Secrets return here, before the line below that logs the value.
    if (IsSecretKey(key))
        return ReadSecret(path, key, value);
    const bool ok = UserSettings::ReadValue(path, key, value);
    qDebug().noquote() << "read user value : " + value;
    return ok;
}

bool CUtility::writeUserValue(const QString& file, const QString& key, const QString& value)
{
    if (file.isEmpty() || key.isEmpty())
        return false;
    const QString path = UserSettings::FilePath(file);
    if (IsSecretKey(key))
        return WriteSecret(path, key, value);
    return UserSettings::WriteValue(path, key, value);
}

void CUtility::readUserSecret(const QString& file, const QString& key, QObject* context,
                              std::function<void(bool, const QString&)> done)
{
    const QString path = UserSettings::FilePath(file);
    QString legacy;
    if (!file.isEmpty() && IsSecretKey(key) && UserSettings::Contains(path, key) &&
        UserSettings::ReadValue(path, key, legacy)) {
        // An older value still in the INI file moves to the Secret Service once.
        writeUserSecret(file, key, legacy);
        // The answer is known already but still goes through the event loop, so done doesn't run
        // inside this call.
        AnswerLater(context, [done, legacy] {
            if (done)
                done(true, legacy);
        });
        return;
    }
    // An ordinary key is answered with false here, unlike in readUserValue, which reads it from
    // the INI file.
    if (file.isEmpty() || !IsSecretKey(key)) {
        AnswerLater(context, [done] {
            if (done)
                done(false, QString());
        });
        return;
    }
    // Without a Secret Service nothing is remembered: the key reads as missing.
    SecretStore::ReadAsync(key, context, [done](SecretStore::Result result, const QString& value) {
        if (done)
            done(result != SecretStore::Result::Failed, value);
    });
}

void CUtility::writeUserSecret(const QString& file, const QString& key, const QString& value)
{
    if (file.isEmpty() || !IsSecretKey(key))
        return;
    const QString path = UserSettings::FilePath(file);
    // A copy left in the INI file would win over the stored secret at the next read.
    if (UserSettings::Contains(path, key))
        UserSettings::RemoveValue(path, key);
    // The method returns nothing, so a failed store shows only in this warning, which names the
    // key and not its value.
    const auto logged = [key](SecretStore::Result result) {
        if (result == SecretStore::Result::Failed)
            qWarning().noquote() << "user settings: the secret" << key << "was not stored";
    };
    if (value.isEmpty())
        SecretStore::RemoveAsync(key, nullptr, logged);
    else
        SecretStore::WriteAsync(key, value, nullptr, logged);
}

bool CUtility::readDeviceValue(const QString& id, const QString& key, QString& value)
{
    value.clear();
    if (id.isEmpty() || key.isEmpty())
        return false;
    DeviceSettingsFile::Values values;
    if (!DeviceSettingsFile::Read(id, values))
        return false;
    // A key missing from the file gives an empty value and still true; false means an empty
    // argument or a failed read.
    value = values.value(key);
    return true;
}

bool CUtility::writeDeviceValue(const QString& id, const QString& key, const QString& value)
{
    if (id.isEmpty() || key.isEmpty())
        return false;
    return DeviceSettingsFile::Write(id, {{key, value}});
}

bool CUtility::readDeviceParams(const QString& id, CameraParamRecord& record)
{
    // On both early returns record keeps what the caller put in it, so defaults are filled in only
    // after a successful read.
    if (id.isEmpty() || !QFile::exists(DeviceSettingsFile::PathFor(id)))
        return false;
    DeviceSettingsFile::Values values;
    if (!DeviceSettingsFile::Read(id, values))
        return false;
    const auto fields = CameraParamFields();
    for (size_t i = 0; i < kCameraParamKeys.size(); ++i) {
        const QString key = QLatin1String(kCameraParamKeys[i]);
        const QString text = values.value(key);
        // A missing or empty "focusValue" gives 350, while a text that isn't a number, such as
        // "abc", gives 0 through toInt.
        record.*fields[i] = text.isEmpty() ? CameraParamDefault(key) : text.toInt();
    }
    qDebug() << "parm" << values.value(QStringLiteral("brightness"))
             << values.value(QStringLiteral("contrast")) << DeviceSettingsFile::PathFor(id);
    return true;
}

bool CUtility::writeDeviceParams(const QString& id, const CameraParamRecord& record)
{
    if (id.isEmpty())
        return false;
    // The same two tables serve readDeviceParams, so a value written under a key is read back into
    // the field it came from.
    const auto fields = CameraParamFields();
    QList<QPair<QString, QString>> values;
    for (size_t i = 0; i < kCameraParamKeys.size(); ++i)
        values.append({QLatin1String(kCameraParamKeys[i]), QString::number(record.*fields[i])});
    return DeviceSettingsFile::Write(id, values);
}
