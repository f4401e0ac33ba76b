#pragma once
// The USB Bluetooth dongle as the rest of the system sees it: the byte transport of the
// Bluetooth frames of its connected device, a HID device, and its observables.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXType.h>
#include <HXDevice/IHXHidDevice.h>
#include <HXRx/Subject.h>
#include <HXTransfer/IHXTransfer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IBtDevice;

struct BtDeviceChangedEvent {
    HXType::ConnectEventType type = HXType::Connected; // 0 connected, 1 disconnected
    std::shared_ptr<IBtDevice> device;
};

struct BtDeviceConnectFailedEvent {
    int sppNotConnected = 0; // 1 when the SPP link was not up
    std::string name;        // Bluetooth name of the device
    std::string productCode; // derived from the name
};

class HXDEVICE_EXPORT IDongle : public IHXTransfer, public IHXHidDevice {
public:
    explicit IDongle(std::shared_ptr<HXHidApiEx> hid);
    ~IDongle() override;

    // The dongle carries frames only while its SPP link is up; there is nothing to open.
    bool OpenTransfer() override;
    // The dongle's HID product name.
    std::string Name() override;

    virtual int ConnectBtDeviceCount() = 0;
    virtual std::string ConnectBtName() = 0;
    virtual std::vector<uint8_t> ConnectBtMacAddress() = 0;
    virtual bool Reboot() = 0;
    virtual bool IsConnectedSPP() = 0;
    virtual std::shared_ptr<IBtDevice> ConnectDevice() = 0;
    virtual bool MicrophoneAvailable() = 0;
    virtual std::vector<uint8_t> MacAddress() = 0;
    virtual bool IsCrashed();
    virtual std::vector<uint8_t> CurrentConnectSPPUUID() = 0;

    hxrx::observable<bool> MicrophoneAvailableChangedObservable() const;
    hxrx::observable<BtDeviceChangedEvent> ConnectDeviceChangedObservable() const;
    hxrx::observable<BtDeviceConnectFailedEvent> BtDeviceConnectFailedObservable() const;

protected:
    hxrx::subscriber<bool> MicrophoneAvailableSubscriber() const;
    hxrx::subscriber<BtDeviceChangedEvent> ConnectDeviceChangedSubscriber() const;
    hxrx::subscriber<BtDeviceConnectFailedEvent> BtDeviceConnectFailedSubscriber() const;

private:
    hxrx::subject<bool> m_microphoneAvailable;
    hxrx::subject<BtDeviceChangedEvent> m_connectDeviceChanged;
    hxrx::subject<BtDeviceConnectFailedEvent> m_connectFailed;
};
