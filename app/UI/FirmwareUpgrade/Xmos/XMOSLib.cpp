#include "UI/FirmwareUpgrade/Xmos/XMOSLib.h"
#include "UI/FirmwareUpgrade/Xmos/XmosAnswer.h"

#include <HXTransfer/HidApiEx.h>

#include <QDebug>
#include <QFile>
#include <QtConcurrentRun>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

namespace LegacyOta {

namespace {

constexpr int kReportBytes = XmosAnswer::kReportBytes;
constexpr uchar kReportId = 0x41;
constexpr int kMaxPayload = XmosAnswer::kMaxPayload;
constexpr int kChunkBytes = 32;
constexpr qint64 kImageAlignment = 256;
constexpr uchar kControlVersion = 0x10;

constexpr uchar kResourceControl = 0x00;
constexpr uchar kResourceFlash = 0x10;
constexpr uchar kCommandVersion = 0;
constexpr uchar kCommandAttach = 1;
constexpr uchar kCommandDetach = 2;
constexpr uchar kCommandReboot = 3;
constexpr uchar kCommandFirmwareVersion = 4;
constexpr uchar kCommandPrepare = 5;
constexpr uchar kCommandChunk = 8;
constexpr uchar kCommandImageSize = 9;

enum TaskState { kNothingYet = -1, kFailed = 0, kChunkWritten = 1, kDone = 2 };

// What every XMOSLib object and the upgrade task share.
struct Shared {
    // A connection check opens a handle, makes it the shared one (closing the one before) and
    // asks it; two checks at once (the dialog's worker and the window's thread) would ask a
    // handle the other had closed. One check, or check and use, at a time.
    std::recursive_mutex connection;
    std::mutex lock;                 // the two handles and the timing
    hid_device* handle = nullptr;    // the last successful connection
    hid_device* taskHandle = nullptr;
    XMOSLib::Timing timing;
    std::atomic<bool> connected{false};
    std::atomic<int> state{kNothingYet};
    std::atomic<qint64> total{0};
    std::atomic<qint64> sent{0};
    std::atomic<bool> stop{false};
};

Shared& shared()
{
    static Shared state;
    return state;
}

// Makes h the shared handle; the one it replaces is closed unless the running task writes
// through it (the task closes that one when it ends).
void replaceHandle(hid_device* h)
{
    Shared& s = shared();
    std::lock_guard<std::mutex> guard(s.lock);
    hid_device* previous = s.handle;
    s.handle = h;
    if (previous && previous != h && previous != s.taskHandle)
        hid_close(previous);
}

// An upgrade task holds the device: checks must not send it anything in between.
bool taskRunning()
{
    Shared& s = shared();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.taskHandle != nullptr;
}

bool writeCommand(hid_device* h, uchar resource, uchar command, const uchar* payload, int length)
{
    if (!h || length < 0 || length > kMaxPayload)
        return false;
    uchar report[kReportBytes] = {};
    report[0] = kReportId;
    report[1] = uchar(command & 0x7F);
    report[2] = resource;
    report[3] = uchar(length);
    if (length > 0)
        std::memcpy(report + 4, payload, size_t(length));
    return hid_write(h, report, kReportBytes) >= 0;
}

bool readCommand(hid_device* h, uchar resource, uchar command, int length, uchar* answer)
{
    if (!h || length <= 0 || length > kMaxPayload)
        return false;
    uchar report[kReportBytes] = {};
    report[0] = kReportId;
    report[1] = uchar(command | 0x80);
    report[2] = resource;
    report[3] = uchar(length);
    if (hid_write(h, report, kReportBytes) < 0)
        return false;
    uchar input[kReportBytes] = {};
    input[0] = kReportId;
    const int read = hid_get_input_report(h, input, kReportBytes);
    return XmosAnswer::Payload(input, read, length, answer);
}

bool writeByte(hid_device* h, uchar command)
{
    const uchar zero = 0;
    return writeCommand(h, kResourceFlash, command, &zero, 1);
}

void report(int state, qint64 total, qint64 sent)
{
    Shared& s = shared();
    s.total = total;
    s.sent = sent;
    s.state = state;
}

// Sleeps one erase step; false when a stop was asked for (checked before the sleep).
bool eraseStep(const XMOSLib::Timing& timing)
{
    if (shared().stop)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(timing.eraseStepMs));
    return true;
}

// How the task ended: its final report, or stopped (nothing more is reported).
struct Outcome {
    bool stopped = false;
    int state = kFailed;
    qint64 total = 0;
    qint64 sent = 0;
};

Outcome stopped()
{
    Outcome outcome;
    outcome.stopped = true;
    return outcome;
}

Outcome runUpgrade(const QString& path, hid_device* h, const XMOSLib::Timing& timing)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "[xmos] image" << path << "not opened:" << file.errorString();
        return {false, kFailed, 0, 0};
    }
    const qint64 size = file.size();
    if (size <= 0) {
        // Nothing to install: fail before the flash is touched.
        qDebug().noquote() << "[xmos] image" << path << "is empty";
        return {false, kFailed, 0, 0};
    }
    const qint64 padded = (size + kImageAlignment - 1) / kImageAlignment * kImageAlignment;
    const quint32 padded32 = quint32(padded);
    const uchar sizeBytes[4] = {uchar(padded32), uchar(padded32 >> 8), uchar(padded32 >> 16), uchar(padded32 >> 24)};
    if (!writeByte(h, kCommandAttach) || !writeCommand(h, kResourceFlash, kCommandImageSize, sizeBytes, 4) ||
        !writeByte(h, kCommandPrepare)) {
        qDebug().noquote() << "[xmos] attach, size or prepare refused";
        return {false, kFailed, padded, 0};
    }
    for (int step = 0; step < timing.eraseSteps; ++step)
        if (!eraseStep(timing))
            return stopped();
    qint64 sent = 0;
    while (sent < padded) {
        if (shared().stop)
            return stopped();
        uchar chunk[kChunkBytes] = {};
        file.read(reinterpret_cast<char*>(chunk), kChunkBytes);
        const int n = int(qMin<qint64>(kChunkBytes, padded - sent));
        if (!writeCommand(h, kResourceFlash, kCommandChunk, chunk, n)) {
            qDebug().noquote() << QString::asprintf("[xmos] chunk at %lld of %lld refused", sent, padded);
            return {false, kFailed, padded, sent};
        }
        sent += n;
        report(kChunkWritten, padded, sent);
    }
    if (!writeByte(h, kCommandDetach)) {
        qDebug().noquote() << "[xmos] detach refused";
        return {false, kFailed, padded, sent};
    }
    return {false, kDone, padded, padded};
}

void upgradeTask(QString path, hid_device* h, XMOSLib::Timing timing)
{
    const Outcome outcome = runUpgrade(path, h, timing);
    {
        // The handle was kept open for this task; it goes now unless it is still the shared one.
        Shared& s = shared();
        std::lock_guard<std::mutex> guard(s.lock);
        if (h && h != s.handle)
            hid_close(h);
        if (s.taskHandle == h)
            s.taskHandle = nullptr;
    }
    // The end is reported once the device is free again, so a check after the result queries it.
    if (!outcome.stopped)
        report(outcome.state, outcome.total, outcome.sent);
}

} // namespace

XMOSLib::XMOSLib(int vendorId, int productId, int unused, QObject* parent)
    : QObject(parent), m_vendorId(vendorId & 0xFFFF), m_productId(productId & 0xFFFF), m_unused(unused)
{
    connect(&m_progressTimer, &QTimer::timeout, this, &XMOSLib::readProgress);
}

XMOSLib::~XMOSLib()
{
    // A running upgrade must not outlive its owner: it is told to stop and waited for, so it
    // writes to no device (and closes no handle) after this.
    if (m_task.isRunning()) {
        shared().stop = true;
        m_task.waitForFinished();
    }
}

void XMOSLib::setTiming(const Timing& timing)
{
    std::lock_guard<std::mutex> guard(shared().lock);
    shared().timing = timing;
}

XMOSLib::Timing XMOSLib::timing()
{
    std::lock_guard<std::mutex> guard(shared().lock);
    return shared().timing;
}

void XMOSLib::closeSharedConnection()
{
    std::lock_guard<std::recursive_mutex> checking(shared().connection);
    replaceHandle(nullptr);
    shared().connected = false;
}

bool XMOSLib::checkConnection()
{
    Shared& s = shared();
    std::lock_guard<std::recursive_mutex> checking(s.connection);
    if (hid_init() != 0)
        return false;
    HXHid::hid_device_info* list = HXHid::hid_enumerate(ushort(m_vendorId), ushort(m_productId));
    if (!list)
        return false;
    HXHid::hid_free_enumeration(list);
    hid_device* h = HXHid::hid_open2(ushort(m_vendorId), ushort(m_productId), kUsagePage);
    if (!h)
        return false;
    replaceHandle(h);
    uchar version = 0;
    if (!readCommand(h, kResourceControl, kCommandVersion, 1, &version)) {
        qDebug().noquote() << "[xmos] control version not read";
        return false;
    }
    if (version != kControlVersion) {
        qDebug().noquote() << QString::asprintf("[xmos] control version 0x%02x, 0x%02x expected", version,
                                                kControlVersion);
        return false;
    }
    s.connected = true;
    return true;
}

void XMOSLib::release() {}

bool XMOSLib::isConnected()
{
    // While the task writes the image, the device is connected through the task's handle; a
    // query between its chunks would go to a flash being written.
    if (taskRunning())
        return true;
    std::lock_guard<std::recursive_mutex> checking(shared().connection);
    shared().connected = false;
    checkConnection();
    return shared().connected;
}

QString XMOSLib::getVersion()
{
    m_version.clear();
    if (m_sending || taskRunning())
        return QString();
    std::lock_guard<std::recursive_mutex> checking(shared().connection);
    checkConnection();
    if (!shared().connected)
        return QString();
    uchar bytes[3] = {};
    bool read = false;
    {
        std::lock_guard<std::mutex> guard(shared().lock);
        read = readCommand(shared().handle, kResourceFlash, kCommandFirmwareVersion, 3, bytes);
    }
    if (read)
        m_version = QStringLiteral("%1.%2.%3").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]);
    release();
    return m_version;
}

void XMOSLib::setFilePath(QString path)
{
    m_path = path;
}

bool XMOSLib::startUpgrade()
{
    if (m_sending || taskRunning())
        return false;
    Shared& s = shared();
    std::lock_guard<std::recursive_mutex> checking(s.connection);
    s.connected = false;
    checkConnection();
    if (!s.connected)
        return false;
    if (m_path.isEmpty()) {
        release();
        return false;
    }
    m_sending = true;
    report(kNothingYet, 0, 0);
    const Timing taskTiming = timing();
    m_progressTimer.start(taskTiming.pollMs);
    s.stop = false;
    hid_device* h = nullptr;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.taskHandle = s.handle;
        h = s.handle;
    }
    m_task = QtConcurrent::run(upgradeTask, m_path, h, taskTiming);
    return true;
}

void XMOSLib::stopUpgrade()
{
    shared().stop = true;
}

void XMOSLib::reboot()
{
    std::lock_guard<std::mutex> guard(shared().lock);
    writeByte(shared().handle, kCommandReboot);
}

void XMOSLib::disconnect()
{
    release();
}

void XMOSLib::readProgress()
{
    Shared& s = shared();
    const int state = s.state;
    if (state == kNothingYet)
        return;
    const qint64 total = s.total;
    const qint64 sent = s.sent;
    emit installProgress(total > 0 ? int(std::trunc(double(sent) / double(total) * 100.0)) : 0);
    if (state == kChunkWritten)
        return;
    m_progressTimer.stop();
    m_sending = false;
    emit installRls(state == kDone);
    release();
}

} // namespace LegacyOta
