#pragma once
// Hands out the audio source of a device object, or nothing for a device without one.

#include <memory>

class IHXAudioDevice;
class IHXDevice;

class IHXAudioDeviceFactory {
public:
    virtual std::shared_ptr<IHXAudioDevice> Create(std::shared_ptr<IHXDevice> device) = 0;
    virtual ~IHXAudioDeviceFactory() = default;
};
