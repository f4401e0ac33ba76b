#pragma once
// Command interface of the 5120 speakerphone with detachable sub-units, over its USB serial
// port at 1,500,000 baud. Besides the base commands it collects the identity frames the
// speakerphone sends for its sub-units (frames starting FF 09), keyed by serial number.

#include <HXDeviceInterface/HXDeviceInterface.h>

#include <map>
#include <mutex>
#include <string>

class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5120 : public HXDeviceInterface {
public:
    using SubDeviceMap = std::map<std::string, HXDeviceBaseInfo>;
    static constexpr size_t kMaxSubDevices = 4;

    HXDeviceInterface5120(unsigned short vid, unsigned short pid, std::string deviceName,
                          std::string portName, LogCallBack logCallBack);
    ~HXDeviceInterface5120() override;

    bool getDeviceInfo(DeviceType& type, std::string& productCode, std::string& firmwareVersion,
                       std::string& sn, std::string& mac) override;
    // Rebuilds the sub-unit map from the bytes left over by the last reply and what arrives in
    // six reads of 100 ms; returns the number of entries.
    int readSubDeviceInfo();
    SubDeviceMap getSubDeviceList();
    // Asks the device for its identity again and keeps the firmware version it reports; false
    // (the kept version unchanged) when it does not answer.
    bool refreshFirmwareVersion();
    std::string getFirmwareVersion() override;

private:
    void parseDeviceInfo(const unsigned char* data, int length, DeviceType& type, std::string& productCode,
                         std::string& firmwareVersion, std::string& sn, std::string& mac);

    SubDeviceMap m_subDevices;
    // The kept version may be read while a refresh replaces it.
    std::mutex m_versionMutex;
};
