#pragma once
// Base of the composite devices that hold one part per transport.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IHXDevice.h>
#include <HXRx/Subject.h>

#include <memory>
#include <string>
#include <vector>

class HXDEVICE_EXPORT IHXMutilTransferDevice : public IHXDevice {
public:
    struct TransferChangedEvent {
        bool added = false; // false when the transport was removed
        HXDeviceType::TransferType type = HXDeviceType::NoTransfer;
    };

    IHXMutilTransferDevice();
    ~IHXMutilTransferDevice() override;

    // The transports of the parts present.
    virtual std::vector<HXDeviceType::TransferType> TransferTypes() = 0;
    // The device ids of the parts present.
    virtual std::vector<std::string> DeviceIds() = 0;
    virtual void SetDevice(std::shared_ptr<IHXDevice> part) = 0;
    virtual void RemoveDevice(HXDeviceType::TransferType type) = 0;

    hxrx::observable<TransferChangedEvent> TransferChangedObservable() const;

protected:
    hxrx::subscriber<TransferChangedEvent> TransferChangedSubscriber() const;

private:
    hxrx::subject<TransferChangedEvent> m_transferChanged;
};
