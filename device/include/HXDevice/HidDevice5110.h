#pragma once
// The speakerphone 5110 on its USB HID interface, in event mode: each exchange writes one
// output report and reads a fixed number of input reports.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IHXHidDevice.h>
#include <HXLogger/HXLogger.h>

#include <memory>
#include <string>
#include <vector>

class HXDEVICE_EXPORT HidDevice5110 : public IHXHidDevice {
public:
    static constexpr int DefaultReadTimeoutMs = 3000;
    static constexpr int DefaultRetryPauseMs = 100;
    static constexpr int Attempts = 6;

    HidDevice5110(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<HXLog::HXLogger> logger);
    ~HidDevice5110() override;

    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    // Up to six attempts; cached after the first success.
    std::string FirmwareVersion() override;
    std::string SN() override;
    // Opens the transport in event mode.
    bool Open() override;
    bool Close() override;
    bool Connect() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;

    // Switches the speakerphone to its serial (CDC) mode; no answer is read.
    bool ToCDC();
    // The battery level (0-255); -1 and false when the answer was not framed; false and level
    // untouched when a read failed.
    bool GetBatteryLevel(int& level);

    // The timeout of each report read and the pause between attempts.
    void SetExchangeTiming(int readTimeoutMs, int retryPauseMs);

private:
    bool GetVersion(int& major, int& minor);
    bool GetSNCode(std::string& sn);
    // Writes 04 <command...> and reads count reports (each padded to 2 bytes).
    bool Exchange(const std::vector<uint8_t>& request, bool drain, int count, std::vector<std::vector<uint8_t>>& reports);

    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::string m_serialNumber;
    std::string m_firmwareVersion;
    int m_readTimeoutMs = DefaultReadTimeoutMs;
    int m_retryPauseMs = DefaultRetryPauseMs;
};
