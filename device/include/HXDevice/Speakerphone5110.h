#pragma once
// The 5110 speakerphone as one device over its HID part and its Bluetooth part. The HID part,
// when present, answers the identity questions.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IHXMutilTransferDevice.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BtDevice5110;
class HidDevice5110;

class HXDEVICE_EXPORT Speakerphone5110 : public IHXMutilTransferDevice {
public:
    Speakerphone5110();
    ~Speakerphone5110() override;

    std::string Name() override;
    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    std::string DeviceId() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    bool Connect() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;

    std::vector<HXDeviceType::TransferType> TransferTypes() override;
    std::vector<std::string> DeviceIds() override;
    // Takes a 5110 part in by its transport; other devices are ignored.
    void SetDevice(std::shared_ptr<IHXDevice> part) override;
    // Closes and drops the part of that transport.
    void RemoveDevice(HXDeviceType::TransferType type) override;
    virtual std::string MacAddressString();

    bool IsConnect();
    bool IsConnectByHID();

private:
    std::shared_ptr<BtDevice5110> BluetoothPart();

    std::shared_ptr<HidDevice5110> m_hidPart;
    std::shared_ptr<BtDevice5110> m_btPart;
    std::shared_ptr<IHXDevice> m_currentPart;
    std::mutex m_mutex;
};
