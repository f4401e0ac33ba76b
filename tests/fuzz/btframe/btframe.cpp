// The Bluetooth frame parser and the codecs of the devices behind the dongle (5102, 5110, 6150,
// 6154): any bytes parse or are refused, and each codec's decoders take any payload.
#include <HXDevice/BtDevice5102Praser.h>
#include <HXDevice/BtDevice5110Praser.h>
#include <HXDevice/BtDevice6150Praser.h>
#include <HXDevice/BtDevice6154Praser.h>
#include <HXDevice/BtFrame.h>

#include <cstdlib>
#include <vector>

namespace {

template <typename Praser, typename Event>
void parseWith(const std::vector<uint8_t>& frame)
{
    Praser praser;
    HardwareType::DeviceMessage<Event> message;
    praser.Parse(frame, message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> frame(data, data + size);
    uint32_t id = 0;
    std::vector<uint8_t> payload;
    if (BtFrame::Parse(frame, id, payload) && payload.size() + BtFrame::MinFrameSize != frame.size())
        std::abort();
    parseWith<BtDevice5102Praser, Event5102Speakerphone>(frame);
    parseWith<BtDevice5110Praser, Event5110Speakerphone>(frame);
    parseWith<BtDevice6150Praser, Event6150Headphone>(frame);
    parseWith<BtDevice6154Praser, BtDevice6154Types::ResponseCmd>(frame);
    // The decoders of the records, on the raw bytes as a payload.
    if (frame.size() >= BtDevice6150Praser::kInfoMinPayload)
        BtDevice6150Praser::DecodeInfo(frame);
    for (uint8_t byte : payload) {
        BtDevice6150Praser::DecodeMode(byte);
        BtDevice6150Praser::DecodeModeFlags(byte);
    }
    BtDevice6154Praser::DecodePartnerList(frame);
    BtDevice6154Praser::DecodePartnerChange(frame);
    return 0;
}
