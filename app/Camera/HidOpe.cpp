/*
 * Talks to one HID handle under a single mutex. The lock is taken by the public calls or, for both
 * getters, by cachedOrRead; the steps below it (readSerialNumber or readVersion, then exchange,
 * then request) run with it held and must not take it again, as std::mutex is not recursive. A
 * read therefore holds up close, isOpen and setTiming until its tries end. Cached texts survive
 * close, so getSN and getVersion can still answer afterwards.
 */
#include "Camera/HidOpe.h"

#include "Camera/DeviceText.h"

#include <HXTransfer/HXHidApi.h>

#include <QDebug>

#include <chrono>
#include <thread>

namespace {

constexpr uint8_t kReportId = 0x04;
constexpr uint8_t kSwitchToSerial = 0x02;
constexpr uint8_t kReadVersion = 0x03;
constexpr uint8_t kReadSerial = 0x04;
constexpr uint8_t kFrame = 0x02;
constexpr int kSerialBytes = 16;
constexpr unsigned kReadBufferBytes = 64;

} // namespace

HidOpe::HidOpe() = default;

HidOpe::HidOpe(std::shared_ptr<HXHidApi> handle, std::wstring serialNumber, std::wstring product,
               std::wstring manufacturer)
    : m_serialNumber(std::move(serialNumber)), m_product(std::move(product)),
      m_manufacturer(std::move(manufacturer)), m_hdevice(std::move(handle))
{
}

HidOpe::~HidOpe()
{
    close();
}

void HidOpe::setTiming(int reportTimeoutMs, int retryPauseMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reportTimeoutMs = reportTimeoutMs;
    m_retryPauseMs = retryPauseMs;
}

bool HidOpe::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hdevice && m_hdevice->IsOpen();
}

void HidOpe::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_hdevice && m_hdevice->IsOpen()) {
        m_hdevice->Close();
        qDebug().noquote() << "hid_close.......";
    }
    // Later calls find a null handle and fail, and a second close does nothing.
    m_hdevice.reset();
}

QString HidOpe::getSN()
{
    return cachedOrRead(m_cachedSn, &HidOpe::readSerialNumber);
}

QString HidOpe::getVersion()
{
    return cachedOrRead(m_cachedVersion, &HidOpe::readVersion);
}

QString HidOpe::cachedOrRead(QString& cache, bool (HidOpe::*read)(QString&))
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!cache.isEmpty())
        return cache;
    if (!m_hdevice || !m_hdevice->IsOpen()) {
        qDebug().noquote() << "GetVersion m_hdevice " << "none";
        return QString();
    }
    // A try fails as a whole: the next one sends the command again and reads from the first
    // report.
    for (int attempt = 0; attempt < kTries; ++attempt) {
        QString text;
        if ((this->*read)(text)) {
            cache = text;
            return cache;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(m_retryPauseMs));
    }
    return QString();
}

bool HidOpe::switchToSerialMode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_hdevice || !m_hdevice->IsOpen())
        return false;
    const uint8_t report[2] = {kReportId, kSwitchToSerial};
    return m_hdevice->Write(report, sizeof report) > 0;
}

bool HidOpe::request(uint8_t command)
{
    uint8_t drain[kReadBufferBytes];
    // Reports left from an earlier, broken-off exchange would be counted as the first ones of this
    // answer, so they are read away, waiting 1 ms for each, until none comes.
    while (m_hdevice->Read(drain, sizeof drain, 1) > 0) {
    }
    const uint8_t report[2] = {kReportId, command};
    return m_hdevice->Write(report, sizeof report) > 0;
}

bool HidOpe::exchange(uint8_t command, uint8_t* data, int dataBytes, const char* name)
{
    const QString prefix = QString::fromLatin1(name);
    if (!m_hdevice || !m_hdevice->IsOpen()) {
        qDebug().noquote() << prefix + " m_hdevice " << "none";
        return false;
    }
    if (!request(command)) {
        qDebug().noquote() << prefix + " hid_write failed";
        return false;
    }
    // For the 16 serial bytes that is 18 reports: 1 and 18 are frames, and 2 to 17 fill data[0] to
    // data[15].
    const int reports = dataBytes + 2;
    for (int index = 1; index <= reports; ++index) {
        uint8_t buffer[kReadBufferBytes] = {};
        const int read = m_hdevice->Read(buffer, sizeof buffer, m_reportTimeoutMs);
        // A time-out or error leaves no second byte to use; data may by then be partly filled, so
        // callers use it only on true.
        if (read < 2) {
            qDebug().noquote() << prefix + " USB读取失败:" << index << read;
            return false;
        }
        qDebug().noquote() << prefix + " data0:" << index << int(buffer[0]);
        qDebug().noquote() << prefix + " data1:" << index << int(buffer[1]);
        const bool frame = index == 1 || index == reports;
        if (frame && buffer[0] != kFrame)
            return false;
        if (!frame)
            data[index - 2] = buffer[1];
    }
    return true;
}

bool HidOpe::readSerialNumber(QString& serial)
{
    uint8_t bytes[kSerialBytes] = {};
    if (!exchange(kReadSerial, bytes, kSerialBytes, "GetSNCode"))
        return false;
    serial = DeviceText::fromBytes(bytes, sizeof bytes);
    return true;
}

bool HidOpe::readVersion(QString& version)
{
    uint8_t bytes[4] = {};
    if (!exchange(kReadVersion, bytes, sizeof bytes, "GetVersion"))
        return false;
    // Low byte first: 02 00 0C 00 gives 2 and 12, so "2.12".
    const int major = bytes[0] | bytes[1] << 8;
    const int minor = bytes[2] | bytes[3] << 8;
    // A zero half counts as a failed read, so it is not cached and cachedOrRead tries again.
    if (major == 0 || minor == 0)
        return false;
    version = QStringLiteral("%1.%2").arg(major).arg(minor);
    return true;
}
