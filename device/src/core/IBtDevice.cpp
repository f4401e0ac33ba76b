/*
 * Represents a Bluetooth device reached through a dongle, which it holds only weakly, so it never
 * keeps the dongle alive. Queries lock that pointer and fall back to a default when the dongle is
 * gone. Name, id and MAC address are cached under one mutex and stay available afterwards.
 */
#include <HXDevice/IBtDevice.h>

#include <HXDevice/IDongle.h>

#include <cctype>
#include <cstdio>

IBtDevice::IBtDevice(std::weak_ptr<IDongle> dongle, std::string productCode)
    : m_dongle(std::move(dongle)), m_productCode(std::move(productCode))
{
    if (auto alive = m_dongle.lock()) {
        // The lambda holds the subscriber and not this, so it never touches the device itself.
        hxrx::subscriber<bool> forward = MicrophoneAvailableChangedSubscriber();
        m_dongleSubscription = alive->MicrophoneAvailableChangedObservable().subscribe(
            [forward](const bool& available) { forward.on_next(available); });
    }
    // Fills the id and name caches while the dongle is likely still there. The qualified call
    // makes plain that no subclass override runs during construction.
    IBtDevice::DeviceId();
}

IBtDevice::~IBtDevice()
{
    m_dongleSubscription.unsubscribe();
}

// The mutex is released while the dongle is asked, so two threads may both ask; the second check
// lets the first stored name win. An empty name is not cached and is asked for again next time.
std::string IBtDevice::Name()
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (!m_nameCache.empty())
            return m_nameCache;
    }
    auto dongle = m_dongle.lock();
    if (!dongle)
        return std::string();
    std::string name = dongle->ConnectBtName();
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_nameCache.empty())
        m_nameCache = name;
    return m_nameCache;
}

std::string IBtDevice::ProductCode()
{
    return m_productCode;
}

std::string IBtDevice::DeviceId()
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (!m_deviceIdCache.empty())
            return m_deviceIdCache;
    }
    std::string id;
    if (auto dongle = m_dongle.lock())
        id = dongle->DeviceId() + "_" + IBtDevice::Name();
    else
        id = IBtDevice::Name();
    // Dongle id "ab1" and name "Buds" give "AB1_BUDS".
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_deviceIdCache.empty())
        m_deviceIdCache = id;
    return m_deviceIdCache;
}

std::shared_ptr<IHXDevice> IBtDevice::ParentDevice()
{
    std::shared_ptr<IDongle> dongle = m_dongle.lock();
    return std::static_pointer_cast<IHXHidDevice>(dongle);
}

std::vector<std::shared_ptr<IHXDevice>> IBtDevice::ChildrenDevice()
{
    return {};
}

// The link must be up and the dongle's current device must be this very object; an equal name or
// address is not enough.
bool IBtDevice::IsConnected()
{
    auto dongle = m_dongle.lock();
    return dongle && dongle->IsConnectedSPP() && dongle->ConnectDevice().get() == this;
}

std::vector<uint8_t> IBtDevice::MacAddress()
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (!m_macCache.empty())
            return m_macCache;
    }
    auto dongle = m_dongle.lock();
    if (!dongle)
        return {};
    std::vector<uint8_t> mac = dongle->ConnectBtMacAddress();
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_macCache.empty())
        m_macCache = mac;
    return m_macCache;
}

std::string IBtDevice::MacAddressString()
{
    std::string text;
    char digits[4];
    // Bytes 0A and FF become "0A:FF"; no address gives an empty string.
    for (uint8_t byte : MacAddress()) {
        if (!text.empty())
            text += ':';
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(byte));
        text += digits;
    }
    return text;
}

bool IBtDevice::MicrophoneAvailable()
{
    auto dongle = m_dongle.lock();
    return dongle ? dongle->MicrophoneAvailable() : false;
}

// A dongle that no longer exists counts as crashed.
bool IBtDevice::IsDongleCrashed()
{
    auto dongle = m_dongle.lock();
    return dongle ? dongle->IsCrashed() : true;
}

std::shared_ptr<IDongle> IBtDevice::Dongle() const
{
    return m_dongle.lock();
}
