#pragma once
// One opened HID interface of a speakerphone: its USB strings and the requests that read its
// serial number and firmware version (two-byte reports of id 0x04, answered by two-byte input
// reports between 0x02 frame reports). Reads block the calling thread (a worker's) for at most
// the report time-out per report; successful reads are cached.

#include <QString>

#include <memory>
#include <mutex>
#include <string>

class HXHidApi;

class HidOpe {
public:
    // An object without a handle: every read fails.
    HidOpe();
    HidOpe(std::shared_ptr<HXHidApi> handle, std::wstring serialNumber, std::wstring product,
           std::wstring manufacturer);
    ~HidOpe();
    HidOpe(const HidOpe&) = delete;
    HidOpe& operator=(const HidOpe&) = delete;

    // The cached serial number, or up to six reads; empty when all failed.
    QString getSN();
    // "major.minor", cached, or up to six reads; empty when all failed.
    QString getVersion();
    // Writes [0x04, 0x02]: the speakerphone switches to its serial update mode.
    bool switchToSerialMode();

    bool isOpen() const;
    void close();

    const std::wstring& serialNumber() const { return m_serialNumber; }
    const std::wstring& product() const { return m_product; }
    const std::wstring& manufacturer() const { return m_manufacturer; }

    // Per-report wait (3000 ms) and the pause after a failed try (100 ms); tests shorten them.
    void setTiming(int reportTimeoutMs, int retryPauseMs);

private:
    static constexpr int kTries = 6;

    bool readSerialNumber(QString& serial);
    bool readVersion(QString& version);
    // Drains pending input reports, then writes [0x04, command].
    bool request(uint8_t command);
    // Requests `command`, then reads a frame report, dataBytes data reports (one byte each, in
    // the second byte) and a closing frame report. Logged under `name`.
    bool exchange(uint8_t command, uint8_t* data, int dataBytes, const char* name);
    QString cachedOrRead(QString& cache, bool (HidOpe::*read)(QString&));

    std::wstring m_serialNumber;
    std::wstring m_product;
    std::wstring m_manufacturer;
    std::shared_ptr<HXHidApi> m_hdevice;
    QString m_cachedSn;
    QString m_cachedVersion;
    int m_reportTimeoutMs = 3000;
    int m_retryPauseMs = 100;
    mutable std::mutex m_mutex; // one request at a time on the handle
};
