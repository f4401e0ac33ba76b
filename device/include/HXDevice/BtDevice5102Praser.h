#pragma once
#include <HXDevice/BtFrame.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Speakerphone5102Types.h>

// Codec of the 5102: information replies become a BtDevice5102Info, the mute byte a uint8_t
// that is both a reply and an event; other ids stay byte vectors.
class HXDEVICE_EXPORT BtDevice5102Praser : public BtFramePraser<Cmd5102Speakerphone, Event5102Speakerphone> {
protected:
    void Decode(std::vector<uint8_t> payload,
                HardwareType::DeviceMessage<Event5102Speakerphone>& message) const override;
};
