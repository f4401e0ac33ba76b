/*
 * Queries a 5110 speakerphone over USB HID. A request is one written report, and the answer comes
 * back as a series of reports with one data byte each, enclosed by a frame report at either end.
 * Exchange does the writing and collecting; the Get methods check the frame and assemble the value
 * in a single try. FirmwareVersion and SN add repeated tries and keep the value once it is read.
 */
#include <HXDevice/HidDevice5110.h>

#include <HXTransfer/HXHidApiEx.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr uint8_t ReportId = 0x04;
constexpr uint8_t FrameMark = 2;
constexpr uint8_t CmdToCdc = 0x02;
constexpr uint8_t CmdVersion = 0x03;
constexpr uint8_t CmdSerialNumber = 0x04;
constexpr uint8_t CmdBattery = 0x05;
constexpr int SerialLength = 16;

// Needs a report that is not empty, which Exchange ensures for the reports it returns.
bool IsFrame(const std::vector<uint8_t>& report)
{
    return report[0] == FrameMark;
}

} // namespace

HidDevice5110::HidDevice5110(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<HXLog::HXLogger> logger)
    : IHXHidDevice(std::move(hid)), m_logger(std::move(logger))
{
}

HidDevice5110::~HidDevice5110() = default;

std::string HidDevice5110::ProductCode()
{
    return "A5110";
}

HXDeviceType::TransferType HidDevice5110::TransferType()
{
    return HXDeviceType::UsbHid;
}

HXDeviceType::DeviceType HidDevice5110::DeviceType()
{
    return HXDeviceType::Speakerphone5110;
}

bool HidDevice5110::Open()
{
    auto hid = HidApi();
    return hid ? hid->OpenTransferEx(1) : false;
}

bool HidDevice5110::Close()
{
    auto hid = HidApi();
    return hid ? hid->CloseTransfer() : false;
}

bool HidDevice5110::Connect()
{
    return true;
}

std::shared_ptr<IHXDevice> HidDevice5110::ParentDevice()
{
    return nullptr;
}

std::vector<std::shared_ptr<IHXDevice>> HidDevice5110::ChildrenDevice()
{
    return {};
}

// The read timeout applies to each single report, not to the whole answer; the pause follows each
// failed try in FirmwareVersion and SN.
void HidDevice5110::SetExchangeTiming(int readTimeoutMs, int retryPauseMs)
{
    m_readTimeoutMs = readTimeoutMs;
    m_retryPauseMs = retryPauseMs;
}

// Succeeds only if count reports arrive, each within the timeout. The HID object is used without a
// test, so callers check HidApi() first. After a failed read, reports may hold part of an answer.
bool HidDevice5110::Exchange(const std::vector<uint8_t>& request, bool drain, int count,
                             std::vector<std::vector<uint8_t>>& reports)
{
    auto hid = HidApi();
    // Throws away reports still waiting, which would otherwise be counted as the start of this
    // answer.
    if (drain)
        hid->ClearEvent();
    if (hid->Write(request) <= 0)
        return false;
    reports.clear();
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> report;
        if (hid->ReadEvent(report, m_readTimeoutMs) <= 0 || report.empty())
            return false;
        // Callers read the bytes at 0 and 1 without a check; a missing second byte counts as 0.
        if (report.size() < 2)
            report.resize(2, 0);
        reports.push_back(std::move(report));
    }
    return true;
}

bool HidDevice5110::GetVersion(int& major, int& minor)
{
    if (!HidApi())
        return false;
    try {
        std::vector<std::vector<uint8_t>> reports;
        if (!Exchange({ReportId, CmdVersion}, true, 6, reports)) {
            HXLOG_INFO(m_logger, "GetVersion USB读取失败");
            return false;
        }
        // Six reports: frame, major low and high byte, minor low and high byte, frame.
        if (!IsFrame(reports[0]) || !IsFrame(reports[5]))
            return false;
        // With the data bytes 1, 0, 4, 1 the numbers are 1 and 4 + 256 = 260.
        const int majorNumber = reports[1][1] | (reports[2][1] << 8);
        const int minorNumber = reports[3][1] | (reports[4][1] << 8);
        // A zero in either number counts as a failed read, and the caller's values stay unchanged.
        if (majorNumber == 0 || minorNumber == 0)
            return false;
        major = majorNumber;
        minor = minorNumber;
        return true;
    } catch (const std::exception& e) {
        HXLOG_ERROR(m_logger, "GetVersion: {}", e.what());
        return false;
    }
}

bool HidDevice5110::GetSNCode(std::string& sn)
{
    if (!HidApi())
        return false;
    try {
        std::vector<std::vector<uint8_t>> reports;
        // Sixteen characters plus the frame report at each end make 18 reports.
        if (!Exchange({ReportId, CmdSerialNumber}, true, SerialLength + 2, reports)) {
            HXLOG_INFO(m_logger, "GetSN USB读取失败");
            sn.clear();
            return false;
        }
        // An answer without both frame reports is incomplete: try again rather than report an
        // empty serial number as read.
        if (!IsFrame(reports.front()) || !IsFrame(reports.back())) {
            sn.clear();
            return false;
        }
        sn.clear();
        // Zero bytes are copied as well, so the result is 16 characters long; SN() cuts it at the
        // first zero.
        for (int i = 1; i <= SerialLength; ++i)
            sn.push_back(static_cast<char>(reports[i][1]));
        return true;
    } catch (const std::exception& e) {
        HXLOG_ERROR(m_logger, "GetSN: {}", e.what());
        sn.clear();
        return false;
    }
}

bool HidDevice5110::GetBatteryLevel(int& level)
{
    if (!HidApi())
        return false;
    try {
        std::vector<std::vector<uint8_t>> reports;
        if (!Exchange({ReportId, CmdBattery, 0x00}, false, 3, reports))
            return false;
        if (!IsFrame(reports[0]) || !IsFrame(reports[2])) {
            // Only a broken frame sets -1; a failed exchange leaves the level alone, so the return
            // value has to be checked.
            level = -1;
            return false;
        }
        level = reports[1][1];
        return true;
    } catch (const std::exception& e) {
        HXLOG_ERROR(m_logger, "GetBatteryLevel: {}", e.what());
        return false;
    }
}

// True means that the report was written; no answer is awaited.
bool HidDevice5110::ToCDC()
{
    auto hid = HidApi();
    if (!hid)
        return false;
    const bool written = hid->Write({ReportId, CmdToCdc}) > 0;
    HXLOG_INFO(m_logger, "hid_write cdc... {}", written ? "true" : "false");
    return written;
}

std::string HidDevice5110::FirmwareVersion()
{
    HXLOG_INFO(m_logger, "准备获取固件版本");
    if (!m_firmwareVersion.empty())
        return m_firmwareVersion;
    // The calling thread waits through the tries and their pauses. If all of them fail, the field
    // stays empty and the next call starts over.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        int major = 0;
        int minor = 0;
        if (GetVersion(major, minor)) {
            m_firmwareVersion = std::to_string(major) + "." + std::to_string(minor);
            HXLOG_INFO(m_logger, "固件版本为：{}", m_firmwareVersion);
            break;
        }
        HXLOG_INFO(m_logger, "获取固件版本失败");
        std::this_thread::sleep_for(std::chrono::milliseconds(m_retryPauseMs));
    }
    return m_firmwareVersion;
}

std::string HidDevice5110::SN()
{
    HXLOG_INFO(m_logger, "准备获取SN号");
    if (!m_serialNumber.empty())
        return m_serialNumber;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string code;
        if (GetSNCode(code)) {
            // Without a zero byte, find gives npos and substr keeps all 16 characters. If the
            // first byte is zero the text is empty, so this loop ends but the next call asks
            // again.
            m_serialNumber = code.substr(0, code.find('\0'));
            HXLOG_INFO(m_logger, "SN为：{}", m_serialNumber);
            break;
        }
        HXLOG_INFO(m_logger, "获取SN号失败");
        std::this_thread::sleep_for(std::chrono::milliseconds(m_retryPauseMs));
    }
    return m_serialNumber;
}
