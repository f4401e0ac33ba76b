/*
 * Answers a device's identity queries from its HID handle. Without a handle, strings come back
 * empty and ids as 0.
 */
#include <HXDevice/IHXHidDevice.h>

#include <HXTransfer/HXHidApiEx.h>

#include <cctype>

IHXHidDevice::IHXHidDevice(std::shared_ptr<HXHidApiEx> hid) : m_hid(std::move(hid)) {}

IHXHidDevice::~IHXHidDevice()
{
    // Gives up only this object's share; a caller that got the handle from HidApi() keeps it
    // alive.
    m_hid.reset();
}

std::string IHXHidDevice::Name()
{
    return m_hid ? m_hid->Product() : std::string();
}

HXDeviceType::TransferType IHXHidDevice::TransferType()
{
    return HXDeviceType::UsbHid;
}

// The id is the HID path in upper case: "/dev/hidraw0" becomes "/DEV/HIDRAW0".
std::string IHXHidDevice::DeviceId()
{
    if (!m_hid)
        return std::string();
    std::string id = m_hid->Path();
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

std::shared_ptr<IHXDevice> IHXHidDevice::ParentDevice()
{
    return nullptr;
}

uint16_t IHXHidDevice::Vid()
{
    return m_hid ? m_hid->Vid() : 0;
}

uint16_t IHXHidDevice::Pid()
{
    return m_hid ? m_hid->Pid() : 0;
}

std::string IHXHidDevice::SerialNumber()
{
    return m_hid ? m_hid->SerialNumber() : std::string();
}

std::string IHXHidDevice::Manualfactor()
{
    return m_hid ? m_hid->Manufacturer() : std::string();
}

std::string IHXHidDevice::UsbParentInfo()
{
    return m_hid ? m_hid->UsbParentInfo() : std::string();
}

std::shared_ptr<HXHidApiEx> IHXHidDevice::HidApi() const
{
    return m_hid;
}
