/*
 * Presents one speakerphone that can be reached over USB HID and Bluetooth at the same time as a
 * single device. SetDevice and RemoveDevice fill and clear one slot per transport and then choose
 * the current part: HID when present, otherwise Bluetooth, otherwise null. Name, serial number,
 * firmware version and the like are answered by that current part, while Open and Close go to both
 * slots. One non-recursive mutex guards the three pointers, so a method holding it must not call
 * another that locks it.
 */
#include <HXDevice/Speakerphone5110.h>

#include <HXDevice/BtDevice5110.h>
#include <HXDevice/HidDevice5110.h>

Speakerphone5110::Speakerphone5110() = default;

Speakerphone5110::~Speakerphone5110() = default;

std::string Speakerphone5110::Name()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentPart ? m_currentPart->Name() : std::string();
}

std::string Speakerphone5110::ProductCode()
{
    return "A5110";
}

HXDeviceType::TransferType Speakerphone5110::TransferType()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentPart ? m_currentPart->TransferType() : HXDeviceType::NoTransfer;
}

std::string Speakerphone5110::DeviceId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentPart ? m_currentPart->DeviceId() : std::string();
}

HXDeviceType::DeviceType Speakerphone5110::DeviceType()
{
    return HXDeviceType::Speakerphone5110;
}

std::string Speakerphone5110::FirmwareVersion()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentPart ? m_currentPart->FirmwareVersion() : std::string();
}

std::string Speakerphone5110::SN()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentPart ? m_currentPart->SN() : std::string();
}

bool Speakerphone5110::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The call stands left of || so that a HID success does not short-circuit the Bluetooth part.
    // With HID true and Bluetooth false the result is true; with no parts it is false.
    bool opened = false;
    if (m_hidPart)
        opened = m_hidPart->Open() || opened;
    if (m_btPart)
        opened = m_btPart->Open() || opened;
    return opened;
}

bool Speakerphone5110::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool closed = false;
    if (m_hidPart)
        closed = m_hidPart->Close() || closed;
    if (m_btPart)
        closed = m_btPart->Close() || closed;
    return closed;
}

// Succeeds even with no part attached; IsConnect tells whether there is one.
bool Speakerphone5110::Connect()
{
    return true;
}

std::shared_ptr<BtDevice5110> Speakerphone5110::BluetoothPart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_btPart;
}

// The pointer is copied under the lock; the part is asked without it.
std::shared_ptr<IHXDevice> Speakerphone5110::ParentDevice()
{
    auto bt = BluetoothPart();
    return bt ? bt->ParentDevice() : nullptr;
}

// Empty when only HID is attached. The copied pointer keeps the part alive if RemoveDevice clears
// the slot meanwhile.
std::string Speakerphone5110::MacAddressString()
{
    auto bt = BluetoothPart();
    return bt ? bt->MacAddressString() : std::string();
}

std::vector<std::shared_ptr<IHXDevice>> Speakerphone5110::ChildrenDevice()
{
    return {};
}

std::vector<HXDeviceType::TransferType> Speakerphone5110::TransferTypes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HXDeviceType::TransferType> types;
    if (m_hidPart)
        types.push_back(m_hidPart->TransferType());
    if (m_btPart)
        types.push_back(m_btPart->TransferType());
    return types;
}

// HID comes before Bluetooth, as in TransferTypes, so equal indexes match as long as the parts do
// not change between the two calls.
std::vector<std::string> Speakerphone5110::DeviceIds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    if (m_hidPart)
        ids.push_back(m_hidPart->DeviceId());
    if (m_btPart)
        ids.push_back(m_btPart->DeviceId());
    return ids;
}

void Speakerphone5110::SetDevice(std::shared_ptr<IHXDevice> part)
{
    if (!part || part->DeviceType() != HXDeviceType::Speakerphone5110)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const HXDeviceType::TransferType type = part->TransferType();
    if (type == HXDeviceType::UsbHid) {
        // A part whose class does not fit its transport is ignored and the slot keeps its previous
        // part.
        if (auto hid = std::dynamic_pointer_cast<HidDevice5110>(part))
            m_hidPart = hid;
    } else if (type == HXDeviceType::Bluetooth) {
        if (auto bt = std::dynamic_pointer_cast<BtDevice5110>(part))
            m_btPart = bt;
    }
    // The two pointer types have no common type, so both branches are converted to the interface
    // pointer.
    m_currentPart = m_hidPart ? std::shared_ptr<IHXDevice>(m_hidPart) : std::shared_ptr<IHXDevice>(m_btPart);
}

void Speakerphone5110::RemoveDevice(HXDeviceType::TransferType type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The part is closed before its slot is cleared, and the other transport, possibly null,
    // becomes current. Other transfer types change nothing.
    if (type == HXDeviceType::UsbHid) {
        if (m_hidPart)
            m_hidPart->Close();
        m_hidPart.reset();
        m_currentPart = m_btPart;
    } else if (type == HXDeviceType::Bluetooth) {
        if (m_btPart)
            m_btPart->Close();
        m_btPart.reset();
        m_currentPart = m_hidPart;
    }
}

bool Speakerphone5110::IsConnect()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hidPart || m_btPart;
}

bool Speakerphone5110::IsConnectByHID()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hidPart != nullptr;
}
