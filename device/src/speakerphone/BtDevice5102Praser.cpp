/*
 * Turns the bytes of a 5102 message into the type its receiver expects: an info record, a mute
 * byte, or the raw bytes for other messages.
 */
#include <HXDevice/BtDevice5102Praser.h>

#include <algorithm>

namespace {

// The text in bytes [offset, offset + length), ending at its first zero byte.
std::string TextField(const std::vector<uint8_t>& bytes, std::size_t offset, std::size_t length)
{
    // Does no range check; the caller must know that the bytes are there.
    auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    auto end = begin + static_cast<std::ptrdiff_t>(length);
    return std::string(begin, std::find(begin, end, uint8_t{0}));
}

} // namespace

void BtDevice5102Praser::Decode(std::vector<uint8_t> payload,
                                HardwareType::DeviceMessage<Event5102Speakerphone>& message) const
{
    switch (message.id) {
    case Event5102Speakerphone::SpeakerphoneInfo: {
        BtDevice5102Info info;
        // The version takes bytes 0 to 4 and the serial number bytes 5 to 20, hence 21. A shorter
        // payload still yields a record, with both texts left as constructed.
        if (payload.size() >= 21) {
            info.firmwareVersion = TextField(payload, 0, 5);
            info.serialNumber = TextField(payload, 5, 16);
        }
        message.payload = info;
        break;
    }
    case Event5102Speakerphone::MicrophoneMute:
        if (!payload.empty()) {
            message.payload = payload[0];
            // Marks the message as an event, the kind BtDevice5102::OnDeviceEvent handles.
            message.isEvent = true;
        } else {
            message.payload = std::move(payload);
        }
        break;
    default:
        message.payload = std::move(payload);
        break;
    }
}
