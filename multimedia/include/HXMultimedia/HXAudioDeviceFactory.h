#pragma once
// The audio source of a device object: a combined dongle source for the USB Bluetooth dongle,
// nothing for any other device.

#include <HXMultimedia/HXMultimediaExport.h>
#include <HXMultimedia/IHXAudioDeviceFactory.h>

class HXMULTIMEDIA_EXPORT HXAudioDeviceFactory : public IHXAudioDeviceFactory {
public:
    HXAudioDeviceFactory();
    ~HXAudioDeviceFactory() override;
    std::shared_ptr<IHXAudioDevice> Create(std::shared_ptr<IHXDevice> device) override;
};
