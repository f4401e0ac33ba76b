#pragma once
// Base of the device objects reached over one USB HID interface. The subclasses open and close
// the transport.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IHXDevice.h>

#include <cstdint>
#include <memory>
#include <string>

class HXHidApiEx;

class HXDEVICE_EXPORT IHXHidDevice : public IHXDevice {
public:
    explicit IHXHidDevice(std::shared_ptr<HXHidApiEx> hid);
    ~IHXHidDevice() override;

    // The transport's product string; empty without a transport.
    std::string Name() override;
    HXDeviceType::TransferType TransferType() override;
    // The transport's device path, upper-cased; empty without a transport.
    std::string DeviceId() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;

    uint16_t Vid();
    uint16_t Pid();
    std::string SerialNumber();
    std::string Manualfactor();
    std::string UsbParentInfo();

protected:
    std::shared_ptr<HXHidApiEx> HidApi() const;

private:
    std::shared_ptr<HXHidApiEx> m_hid;
};
