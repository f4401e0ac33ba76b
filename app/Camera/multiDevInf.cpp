/*
 * Keeps a table of device models, filled once from constant rows, and tracks which one is selected
 * and which are attached. A refresh gathers counts from cameras, serial ports and HID interfaces
 * into local arrays, merges them into the table under m_recordLock, and sends signals and events
 * after releasing it. The selection is an atomic index, and choosing a model also passes its model
 * code on to CUtility. HID handles and records have a lock of their own, m_hidLock, and hold
 * nothing useful until openHidDevices has run.
 */
#include "Camera/multiDevInf.h"

#include "Camera/CameraDeviceList.h"
#include "Camera/CameraLinks.h"
#include "Camera/DeviceText.h"
#include "Common/CUtility.h"

#include <HXTransfer/HXHidApi.h>
#include <HXTransfer/HidApiEx.h>

#include <QDebug>

#include <chrono>
#include <mutex>

namespace {

constexpr int kVendorId = 0x4B5D;
constexpr uint16_t kPid5110 = 0x5110;
constexpr uint16_t kPid5114 = 0x5114;
constexpr uint16_t kPid5116 = 0x5116;
constexpr uint16_t kTelephonyPage = 0x000B;
constexpr uint16_t kConsumerPage = 0x000C;
constexpr int kEventDeviceUseTime = 300;
constexpr int kEventConnectSuccess = 100;

// The USB id is held twice: the serial port scan compares the number usbPid, while the camera scan
// searches device names for pidText.
struct CatalogueRow {
    const char* fullName;
    const char* shortName;
    const char* pidText;
    const char* vidText;
    const char* modelCode;
    int usbPid;
    int recoveryPid;
};

// Entries 1 to 15, in enum_deviceInf order.
const CatalogueRow kRows[] = {
    {"Tolvar Parleo V31", "Parleo V31", "5230", "4b5d", "A5230", 0x5230, 0x0019},
    {"Tolvar Parleo V33", "Parleo V33", "5232", "4b5d", "A5232", 0x5232, 0x0019},
    {"Tolvar Parleo V21", "Tolvar Parleo V21", "5240", "4b5d", "A5240", 0x5240, 0x0019},
    {"Tolvar Parleo V24", "Tolvar Parleo V24", "5238", "4b5d", "A5238", 0x5238, 0x0019},
    {"Tolvar Parleo R14", "Parleo R14", "5110", "4b5d", "A5110", 0x5110, 0x0019},
    {"Helmix L70 Video Bar", "Tolvar Parleo L70", "5244", "4b5d", "A5244", 0x5244, 0x0019},
    {"Tolvar Parleo R16", "Parleo R16", "5114", "4b5d", "A5114", 0x5114, 0x0019},
    {"Tolvar Parleo R12", "Parleo R12", "5116", "4b5d", "A5116", 0x5116, 0x0019},
    {"Tolvar Parleo E77", "Parleo E77", "6160", "4b5d", "A6150", 0x6160, 0x0019},
    {"Tolvar Parleo E55", "Parleo E55", "6160", "4b5d", "A6152", 0x6160, 0x0019},
    {"Helmix E33 Mono Headset", "E33 Mono Headset", "6154", "4B5D", "A6154", 0x6154, 0x6154},
    {"Helmix W40", "Helmix W40", "5126", "4b5d", "A5126", 0x5126, 0x0019},
    {"Helmix R18", "Helmix R18", "5120", "4b5d", "A5120", 0x5120, 0x0019},
    {"Helmix L50 Conference Bar", "Helmix L50 Conference Bar", "5248", "4b5d", "A5248", 0x5248, 0x0019},
    {"Helmix V35 Webcam", "Helmix V35 Webcam", "5236", "4b5d", "A5236", 0x5236, 0x0019},
};
// Changing kEntryCount without adding a row, or the reverse, stops the build: 15 rows against 16
// entries less the empty entry 0.
static_assert(sizeof kRows / sizeof kRows[0] == multiDevInf::kEntryCount - 1, "one row per entry");

bool inRange(int type)
{
    return type >= 1 && type < multiDevInf::kEntryCount;
}

// Steady time doesn't follow changes of the system clock, so the difference of two readings can't
// turn negative.
qint64 steadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The types whose selection starts the camera frame's camera.
bool startsCameraFrame(int type)
{
    return type == DEVICE_5230 || type == DEVICE_5232 || type == DEVICE_5240 || type == DEVICE_5238 ||
           type == DEVICE_5244;
}

// Owns the list from hid_enumerate and frees it at the end of its scope, so strings in the nodes
// must be copied before then. Copying is deleted because two owners would free one list twice.
struct Enumeration {
    // Product 0: every product of the maker.
    explicit Enumeration(uint16_t productId) : head(HXHid::hid_enumerate(kVendorId, productId)) {}
    ~Enumeration() { HXHid::hid_free_enumeration(head); }
    int count(uint16_t productId, uint16_t usagePage) const
    {
        int found = 0;
        for (const HXHid::hid_device_info* d = head; d; d = d->next) {
            // The product is compared again because head may hold all products of the vendor. The
            // usage page then picks one interface, since one device can list several.
            if (d->vendor_id == kVendorId && d->product_id == productId && d->usage_page == usagePage)
                ++found;
        }
        return found;
    }
    Enumeration(const Enumeration&) = delete;
    Enumeration& operator=(const Enumeration&) = delete;
    HXHid::hid_device_info* head;
};

} // namespace

int multiDevInf::countHidInterfaces(uint16_t productId, uint16_t usagePage)
{
    ::hid_init();
    // The temporary lives until the end of this statement, so the list still exists while count
    // walks it.
    return Enumeration(productId).count(productId, usagePage);
}

namespace {

std::wstring wide(const wchar_t* text)
{
    // Building a std::wstring from a null pointer is undefined, so a missing text becomes an empty
    // string.
    return text ? std::wstring(text) : std::wstring();
}

// Opens the interface by its path through the transport's HID opener; null when it can't be.
std::shared_ptr<HXHidApi> openInterface(const char* path)
{
    std::shared_ptr<HXHidApi> hid = HXHidApi::Create(path);
    if (!hid || !hid->Open())
        return nullptr;
    return hid;
}

} // namespace

multiDevInf* multiDevInf::GetInstance()
{
    // The mutex covers the check and the creation, so two threads calling at once get the same
    // object. A plain pointer holds it, so process exit doesn't run its destructor.
    static std::mutex creation;
    static multiDevInf* instance = nullptr;
    std::lock_guard<std::mutex> lock(creation);
    if (!instance)
        instance = new multiDevInf();
    return instance;
}

multiDevInf::multiDevInf() : m_nowMs(steadyNowMs)
{
    // A queued connection can carry the type of s_deviceTypeSwitch only when it is registered
    // under this name.
    qRegisterMetaType<enum_deviceInf>("enum_deviceInf");
    m_records[0].type = DEVICE_NONE;
    for (int type = 1; type < kEntryCount; ++type) {
        // Entry 0 has no row, so type 5 reads kRows[4], the R14 with product id 0x5110.
        const CatalogueRow& row = kRows[type - 1];
        stDeviceInf& record = m_records[type];
        record.valid = true;
        record.type = static_cast<enum_deviceInf>(type);
        record.fullName = QString::fromUtf8(row.fullName);
        record.shortName = QString::fromUtf8(row.shortName);
        record.pidText = QString::fromLatin1(row.pidText);
        record.vidText = QString::fromLatin1(row.vidText);
        record.modelCode = QString::fromLatin1(row.modelCode);
        record.usbVid = kVendorId;
        record.usbPid = row.usbPid;
        record.recoveryPid = row.recoveryPid;
    }
}

multiDevInf::~multiDevInf()
{
    closeHidDevices();
}

void multiDevInf::setClock(std::function<qint64()> nowMs)
{
    // A null function brings the steady clock back, so m_nowMs can be called without a check.
    m_nowMs = nowMs ? std::move(nowMs) : std::function<qint64()>(steadyNowMs);
}

void multiDevInf::setDeviceType(int type)
{
    setDeviceType(static_cast<enum_deviceInf>(type));
}

// The previous selection is reported before the new one is stored. When s_deviceTypeSwitch fires,
// getDeviceType already gives the new type, but the model code in CUtility and "user.ini" is still
// the previous one; directly connected slots must not read it there.
void multiDevInf::setDeviceType(enum_deviceInf requested)
{
    CUtility::GetInstance()->setDeviceSn(QString());
    const int previous = m_currentType.load();
    const qint64 now = m_nowMs();
    // Nothing is reported for the first selection or after DEVICE_NONE, since m_selectedAtMs is
    // then -1.
    if (inRange(previous) && m_selectedAtMs >= 0) {
        // Whole seconds, cut down: 5999 ms gives 5.
        const qint64 seconds = (now - m_selectedAtMs) / 1000;
        CameraLinks::TrackEvent(kEventDeviceUseTime, 1, QString::number(seconds));
    }
    const int type = inRange(requested) ? int(requested) : int(DEVICE_NONE);
    m_currentType = type;
    QString modelCode;
    if (type == DEVICE_NONE) {
        qDebug().noquote() << "enum_deviceInf out of range....";
        m_selectedAtMs = -1;
    } else {
        qDebug().noquote() << "setDeviceType :" << type;
        emit s_deviceTypeSwitch(static_cast<enum_deviceInf>(type));
        modelCode = getDeviceInf(static_cast<enum_deviceInf>(type)).modelCode;
        m_selectedAtMs = now;
    }
    // For DEVICE_NONE modelCode is still empty, so the stored "productId" is overwritten with an
    // empty text.
    CUtility::setCurrentDeviceSn(modelCode);
    CUtility::setCurrentModelCode(modelCode);
    CUtility::writeUserValue(QStringLiteral("user.ini"), QStringLiteral("productId"), modelCode);
    // Emitted last, so that a slot finds the new model code already stored.
    if (startsCameraFrame(type))
        emit s_setDeviceType();
}

stDeviceInf multiDevInf::getDeviceInf(enum_deviceInf type) const
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    // The copy is made under the lock, so callers hold no reference into the table. A type outside
    // 0 to 15 gets entry 0, whose valid flag is false.
    return type >= 0 && type < kEntryCount ? m_records[type] : m_records[0];
}

stDeviceInf multiDevInf::getCurrentDeviceInf() const
{
    return getDeviceInf(getDeviceType());
}

QString multiDevInf::getDeviceName() const { return getCurrentDeviceInf().fullName; }
QString multiDevInf::getPidString() const { return getCurrentDeviceInf().pidText; }
QString multiDevInf::getVidString() const { return getCurrentDeviceInf().vidText; }
QString multiDevInf::getModelCode() const { return getCurrentDeviceInf().modelCode; }
int multiDevInf::getPid() const { return getCurrentDeviceInf().usbPid; }
int multiDevInf::getRecoveryPid() const { return getCurrentDeviceInf().recoveryPid; }

bool multiDevInf::isOnline(enum_deviceInf type) const
{
    return getDeviceInf(type).online;
}

// The flag set here lasts for DEVICE_6150 and DEVICE_6152; for the other types from 1 up, the next
// refreshOnlineDevices overwrites it.
void multiDevInf::setOnline(enum_deviceInf type, bool online)
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    if (type >= 0 && type < kEntryCount)
        m_records[type].online = online;
}

int multiDevInf::getOnlineCount() const
{
    std::lock_guard<std::mutex> lock(m_recordLock);
    int count = 0;
    for (const stDeviceInf& record : m_records)
        count += record.online ? 1 : 0;
    return count;
}

bool multiDevInf::isCurrentOnline() const
{
    // The ports are scanned only when the flag is false. That scan can also set the device serial
    // number and version in CUtility, so this query may change state.
    return getCurrentDeviceInf().online || CUtility::checkIsRecovery();
}

void multiDevInf::countCameras(Counts& counts, std::array<bool, kEntryCount>& seen) const
{
    const QList<CameraListEntry> cameras = CameraDeviceList::availableCameras();
    // The 5236 (15) is found by the device library, never by this scan.
    for (const CameraListEntry& camera : cameras) {
        for (int type = 1; type < DEVICE_5236; ++type) {
            const stDeviceInf record = getDeviceInf(static_cast<enum_deviceInf>(type));
            // Both parts must be in the name, in this letter case: entry 1 needs "pid_5230" and
            // "vid_4b5d".
            const bool byIds = camera.deviceName.contains(QLatin1String("pid_") + record.pidText) &&
                               camera.deviceName.contains(QLatin1String("vid_") + record.vidText);
            if (camera.description.contains(record.fullName) || byIds ||
                camera.description.contains(record.shortName)) {
                // The type loop goes on after a match, so one camera can count for several types,
                // such as two rows that share their ids. Each count is later compared only with
                // the same type's earlier count.
                ++counts[type];
                seen[type] = true;
            }
        }
    }
}

void multiDevInf::countSerialPorts(Counts& counts, std::array<bool, kEntryCount>& seen) const
{
    // One enumeration for all models: each takes several milliseconds.
    const QSet<int> present = CUtility::serialPortProductIds();
    for (int type = 1; type < kEntryCount; ++type) {
        const stDeviceInf record = getDeviceInf(static_cast<enum_deviceInf>(type));
        // present is a set of ids, so two units of one model add one. A port with the recovery id
        // 0x0019 matches all rows but entry 11, because that id doesn't tell the models apart.
        if (present.contains(record.usbPid) || present.contains(record.recoveryPid)) {
            ++counts[type];
            seen[type] = true;
        }
    }
}

void multiDevInf::countHid(Counts& counts, std::array<bool, kEntryCount>& seen)
{
    const struct {
        int type;
        uint16_t productId;
        uint16_t usagePage;
    } speakerphones[] = {{DEVICE_5110, kPid5110, kTelephonyPage},
                         {DEVICE_5114, kPid5114, kConsumerPage},
                         {DEVICE_5116, kPid5116, kTelephonyPage}};
    // One enumeration of the maker's interfaces serves the three models.
    ::hid_init();
    const Enumeration list(0);
    for (const auto& s : speakerphones) {
        const int count = list.count(s.productId, s.usagePage);
        // Assigned, not added: the HID count replaces what the earlier scans counted for these
        // types, while seen keeps what they found. Running countHid before the other scans would
        // give different totals.
        counts[s.type] = count;
        seen[s.type] = seen[s.type] || count > 0;
    }
}

void multiDevInf::refreshOnlineDevices(bool withSerialPorts)
{
    // Filled without m_recordLock, because the camera and serial scans take it themselves through
    // getDeviceInf, and a std::mutex can't be locked twice by one thread.
    Counts counts{};
    std::array<bool, kEntryCount> seen{};
    countCameras(counts, seen);
    if (withSerialPorts)
        countSerialPorts(counts, seen);
    countHid(counts, seen);

    const int current = getDeviceType();
    bool plugIn = false;
    int cameOnline = 0;
    {
        std::lock_guard<std::mutex> lock(m_recordLock);
        for (int type = 1; type < kEntryCount; ++type) {
            // connectedCount is still that of the last refresh here, so a second unit of a known
            // model also triggers: 2 against 1. This loop must come before the one that stores the
            // new counts.
            if (counts[type] > m_records[type].connectedCount && type != current) {
                plugIn = true;
                break;
            }
        }
        for (int type = 1; type < kEntryCount; ++type) {
            stDeviceInf& record = m_records[type];
            // The dongle headsets' flags change only through setOnline.
            if (type != DEVICE_6150 && type != DEVICE_6152) {
                // Only a step from offline to online adds an event; a second unit of a model
                // already online doesn't.
                if (!record.online && seen[type])
                    ++cameOnline;
                record.online = seen[type];
            }
            // Counts are kept for every type, so that a device seen once is announced once.
            record.connectedCount = counts[type];
        }
    }
    // Sent after the lock is released: a directly connected slot that calls getDeviceInf or
    // setOnline would deadlock under it.
    if (plugIn)
        emit s_devicePlugIn();
    for (int i = 0; i < cameOnline; ++i)
        CameraLinks::TrackEvent(kEventConnectSuccess, 1, QString());
}

void multiDevInf::openHidDevices()
{
    std::lock_guard<std::mutex> lock(m_hidLock);
    ::hid_init();
    {
        // The new set replaces the old one; handles nobody holds any more are closed.
        std::array<std::shared_ptr<HidOpe>, kHidSlots> opened;
        Enumeration list(kPid5110);
        int slot = 0;
        for (const HXHid::hid_device_info* d = list.head; d && slot < kHidSlots; d = d->next) {
            if (d->usage_page != kTelephonyPage || !d->path)
                continue;
            std::shared_ptr<HXHidApi> hid = openInterface(d->path);
            if (!hid)
                continue;
            // slot advances only on success, so open interfaces fill the array from 0 without
            // gaps, and getHidOpe finds the first one in slot 0.
            opened[slot++] = std::make_shared<HidOpe>(hid, wide(d->serial_number), wide(d->product_string),
                                                      wide(d->manufacturer_string));
        }
        // The swap comes after the scan, so the previous handles stay open while the new ones are
        // opened. They are released at the end of this block, before the other two models are
        // looked at.
        m_hid5110.swap(opened);
    }
    recordSpeakerphones(kPid5114, kConsumerPage, m_hid5114, m_hid5114Count);
    recordSpeakerphones(kPid5116, kTelephonyPage, m_hid5116, m_hid5116Count);
}

// The caller must hold m_hidLock, since the records and count written here are read by
// getSpeakerphoneHidSerial.
void multiDevInf::recordSpeakerphones(uint16_t productId, uint16_t usagePage,
                                      std::array<SpeakerphoneHidRecord, kHidSlots>& records, int& count)
{
    Enumeration list(productId);
    count = 0;
    for (const HXHid::hid_device_info* d = list.head; d && count < kHidSlots; d = d->next) {
        if (d->usage_page != usagePage || !d->path)
            continue;
        std::shared_ptr<HXHidApi> hid = openInterface(d->path);
        if (!hid)
            continue;
        // Opening was only a test: an interface that can't be opened gets no record.
        hid->Close();
        // Records from count upwards keep their old content, so readers must check count first.
        SpeakerphoneHidRecord& record = records[count++];
        record.serialNumber = wide(d->serial_number);
        record.product = wide(d->product_string);
        record.manufacturer = wide(d->manufacturer_string);
        record.path = d->path;
    }
}

void multiDevInf::closeHidDevices()
{
    std::lock_guard<std::mutex> lock(m_hidLock);
    for (std::shared_ptr<HidOpe>& slot : m_hid5110) {
        // The object is told to close before the reference is dropped; reset alone would leave it
        // as it is for callers that still hold it.
        if (slot)
            slot->close();
        slot.reset();
    }
}

std::shared_ptr<HidOpe> multiDevInf::getHidOpe()
{
    std::lock_guard<std::mutex> lock(m_hidLock);
    if (!m_hid5110[0]) {
        // The empty object stays in the slot, so later calls return the same one without logging
        // again, until openHidDevices or closeHidDevices replaces it.
        m_hid5110[0] = std::make_shared<HidOpe>();
        qDebug().noquote() << "getHidOpe failed....";
    }
    return m_hid5110[0];
}

QString multiDevInf::getSpeakerphoneHidSerial() const
{
    // Held while count and record are read together, as openHidDevices may be refilling them on
    // another thread. Before its first run both counts are 0.
    std::lock_guard<std::mutex> lock(m_hidLock);
    const int type = getDeviceType();
    if (type == DEVICE_5116 && m_hid5116Count > 0)
        return DeviceText::clean(QString::fromStdWString(m_hid5116[0].serialNumber));
    if (type == DEVICE_5114 && m_hid5114Count > 0)
        return DeviceText::clean(QString::fromStdWString(m_hid5114[0].serialNumber));
    return QString();
}
