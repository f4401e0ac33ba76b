#pragma once
#include <HXDevice/BtFrame.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Speakerphone5110Types.h>

// Codec of the 5110 over Bluetooth: every message is a reply; information replies become a
// BtDevice5110Info, other ids stay byte vectors.
class HXDEVICE_EXPORT BtDevice5110Praser : public BtFramePraser<Cmd5110Speakerphone, Event5110Speakerphone> {
protected:
    void Decode(std::vector<uint8_t> payload,
                HardwareType::DeviceMessage<Event5110Speakerphone>& message) const override;
};
