#pragma once
// Base of the device objects reached through the dongle. The device holds the dongle weakly and
// answers its identity and connection from it.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IHXDevice.h>
#include <HXDevice/MicrophoneEventSubject.h>
#include <HXRx/Subject.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class IDongle;

class HXDEVICE_EXPORT IBtDevice : public IHXDevice, public MicrophoneEventSubject {
public:
    // Forwards the dongle's microphone availability and caches the device id.
    IBtDevice(std::weak_ptr<IDongle> dongle, std::string productCode);
    ~IBtDevice() override;

    // The Bluetooth name of the connected device, cached on first success.
    std::string Name() override;
    std::string ProductCode() override;
    // The dongle's device id, "_" and the name, upper-cased; without the dongle the name alone.
    // Fixed once computed.
    std::string DeviceId() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;

    virtual bool MicrophoneState() = 0;
    // The dongle is alive, its SPP link is up and this object is its connected device.
    virtual bool IsConnected();
    // The connected device's address, cached on first success; empty when unknown.
    virtual std::vector<uint8_t> MacAddress();
    // "0A:1B:2C:3D:4E:5F"; empty for an empty address.
    virtual std::string MacAddressString();
    virtual bool MicrophoneAvailable();

    // True when the dongle reports a failure or is gone.
    bool IsDongleCrashed();

protected:
    std::shared_ptr<IDongle> Dongle() const;

private:
    hxrx::subscription m_dongleSubscription;
    std::mutex m_cacheMutex; // the caches are read from several threads
    std::weak_ptr<IDongle> m_dongle;
    std::vector<uint8_t> m_macCache;
    std::string m_nameCache;
    std::string m_deviceIdCache;
    std::string m_productCode;
};
