/*
 * Builds an audio device for a Dongle6160 and returns null for a null device, another device type
 * or a failed cast.
 */
#include <HXMultimedia/HXAudioDeviceFactory.h>

#include <HXMultimedia/DongleAudioDeviceEx.h>

#include <HXDevice/Dongle6160.h>
#include <HXDevice/HXDeviceType.h>

HXAudioDeviceFactory::HXAudioDeviceFactory() = default;
HXAudioDeviceFactory::~HXAudioDeviceFactory() = default;

std::shared_ptr<IHXAudioDevice> HXAudioDeviceFactory::Create(std::shared_ptr<IHXDevice> device)
{
    if (!device || device->DeviceType() != HXDeviceType::Dongle6160)
        return nullptr;
    std::shared_ptr<Dongle6160> dongle = std::dynamic_pointer_cast<Dongle6160>(device);
    if (!dongle)
        return nullptr;
    // No QObject parent, because a parent would delete an object that the shared pointer already
    // owns.
    return std::make_shared<DongleAudioDeviceEx>(dongle, nullptr);
}
