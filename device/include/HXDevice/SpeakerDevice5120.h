#pragma once
// The 5120 speakerphone with detachable sub-units, over its serial port. Identity, settings and
// network configuration go to its command interface; the firmware update runs on the update
// engine, marked as an update of a device with sub-units.
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IDeviceFirmwareUpdate.h>
#include <HXDevice/IHXDevice.h>
#include <HXDevice/OTAFlowDevice.h>
#include <HXLogger/HXLogger.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class HXDeviceInterface5120;

class HXDEVICE_EXPORT SpeakerDevice5120 : public IHXDevice, public IDeviceFirmwareUpdate, public OTAFlowDevice {
public:
    SpeakerDevice5120(uint16_t vid, uint16_t pid, std::string portName, std::string secondName,
                      std::shared_ptr<HXLog::HXLogger> logger);
    ~SpeakerDevice5120() override;

    std::string Name() override;
    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    bool Connect() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;
    bool configServer(std::string address, short port, std::string user, std::string password) override;
    bool configCertification(unsigned char* data, short length) override;
    bool getNetworkConfigInfo(unsigned int& out) override;
    bool synchTime(unsigned long time) override;
    void setDebugInfoEnable(bool on) override;
    // Sub-unit serial number -> firmware version. Mode 1 asks once; any other mode reads the
    // reports the speakerphone sends.
    virtual std::map<std::string, std::string> GetSubDeviceVersions(int mode);

    // Asks the speakerphone for its version again (after an update) and keeps what it says, which
    // FirmwareVersion returns from then on; empty when it does not answer. Blocks for the request.
    std::string ReadFirmwareVersion();

    // context: address of a std::string holding the target version.
    void Update(std::string packagePath, void* context,
                std::function<void(HXFirmwareUpdateErrorCode, std::string)> resultCallback,
                std::function<void(int)> progressCallback) override;
    using IDeviceFirmwareUpdate::Update;
    HXDeviceStatus DeviceStatus() override;
    void Finish() override;
    std::vector<std::string> BatteryOver20Pct() override;
    bool RestoreDevice() override;
    HXDevicePreUpgradeStatus GetPreUpgradeStatus() override;

    void OTACompleted(bool success) override;
    int OnWriteCallBack(unsigned char* data, int length) override;
    int OnReadCallBack(unsigned char* data, int length, int timeoutMs) override;

    // The pause before the second read of sub-unit reports (500 ms; tests may shorten it).
    void setSubUnitRetryPause(std::chrono::milliseconds pause) { m_retryPause = pause; }

private:
    std::unique_ptr<HXDeviceInterface5120> m_interface;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::chrono::milliseconds m_retryPause{500};
};
