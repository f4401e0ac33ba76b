/*
 * Decodes the 5110 info answer into version and serial number and passes other messages on as raw
 * bytes.
 */
#include <HXDevice/BtDevice5110Praser.h>

#include <algorithm>

void BtDevice5110Praser::Decode(std::vector<uint8_t> payload,
                                HardwareType::DeviceMessage<Event5110Speakerphone>& message) const
{
    if (message.id != Event5110Speakerphone::SpeakerphoneInfo) {
        message.payload = std::move(payload);
        return;
    }
    BtDevice5110Info info;
    // The last byte used is 28; a shorter answer yields a record without these two fields filled.
    if (payload.size() >= 29) {
        // Low byte first: bytes 3, 0, 2, 1 give 3 and 2 + 256 = 258, so the version reads "3.258".
        const unsigned major = payload[9] | (payload[10] << 8);
        const unsigned minor = payload[11] | (payload[12] << 8);
        info.firmwareVersion = std::to_string(major) + "." + std::to_string(minor);
        auto begin = payload.begin() + 13;
        auto end = payload.begin() + 29;
        info.serialNumber.assign(begin, std::find(begin, end, uint8_t{0}));
    }
    message.payload = info;
}
