/*
 * Holds what devices have in common: an id, USB parent information, a map of peers and an
 * observable state. The peer map is guarded by a mutex and the state is atomic. The network and
 * time operations return false until a subclass implements them.
 */
#include <HXDevice/IHXDevice.h>

#if defined(HXDEVICE_HAVE_DEVICEINTERFACE)
#include <HXDeviceInterface/HXDeviceInterface.h>
#endif

IHXDevice::IHXDevice() = default;

IHXDevice::~IHXDevice() = default;

std::string IHXDevice::DeviceId()
{
    return m_deviceId;
}

void IHXDevice::SetDeviceId(std::string id)
{
    m_deviceId = std::move(id);
}

bool IHXDevice::Connect()
{
    return true;
}

// Returns a copy, so the caller can go through it without the lock; its shared pointers keep the
// peers alive even if they are removed meanwhile.
std::map<std::string, std::shared_ptr<IHXDevice>> IHXDevice::PeerDevice()
{
    std::lock_guard<std::mutex> lock(m_peerMutex);
    return m_peerDevices;
}

int IHXDevice::PeerDeviceNum()
{
    std::lock_guard<std::mutex> lock(m_peerMutex);
    return static_cast<int>(m_peerDevices.size());
}

// A key that already exists gets the new device in place of the old.
void IHXDevice::AddPeerDevice(std::string key, std::shared_ptr<IHXDevice> device)
{
    std::lock_guard<std::mutex> lock(m_peerMutex);
    m_peerDevices[std::move(key)] = std::move(device);
}

// An unknown key is ignored.
void IHXDevice::RemovePeerDevice(std::string key)
{
    std::shared_ptr<IHXDevice> released;
    {
        std::lock_guard<std::mutex> lock(m_peerMutex);
        auto it = m_peerDevices.find(key);
        if (it == m_peerDevices.end())
            return;
        released = std::move(it->second);
        m_peerDevices.erase(it);
    }
    // The peer may be destroyed here, outside the lock.
}

bool IHXDevice::configServer(std::string, short, std::string, std::string)
{
    return false;
}

bool IHXDevice::configCertification(unsigned char*, short)
{
    return false;
}

bool IHXDevice::getNetworkConfigInfo(unsigned int&)
{
    return false;
}

bool IHXDevice::synchTime(unsigned long)
{
    return false;
}

void IHXDevice::setDebugInfoEnable(bool on)
{
#if defined(HXDEVICE_HAVE_DEVICEINTERFACE)
    if (m_deviceInterface)
        m_deviceInterface->setDebugInfoEnable(on);
#else
    (void)on;
#endif
}

hxrx::observable<IHXDevice::DeviceState> IHXDevice::DeviceStateChangedObservable() const
{
    return m_stateSubject.get_observable();
}

IHXDevice::DeviceState IHXDevice::GetDeviceState() const
{
    return static_cast<DeviceState>(m_deviceState.load());
}

void IHXDevice::SetDeviceState(DeviceState state)
{
    // The exchange stores and compares in one step, so setting the same state again sends no
    // event, and of two threads setting the same new state only one notifies.
    if (m_deviceState.exchange(state) == state)
        return;
    m_stateSubject.on_next(state);
}

std::string IHXDevice::GetUsbParentInfo() const
{
    return m_usbParentInfo;
}

void IHXDevice::SetUsbParentInfo(std::string info)
{
    m_usbParentInfo = std::move(info);
}
