/*
 * Turns the payload of a device info report into a DeviceInfo by reading fixed byte offsets;
 * HidDevice6154Praser::Parse calls it after taking off the two id bytes.
 */
#include <HXDevice/Headphone6154Types.h>

#include <algorithm>

namespace Headphone6154Types {

DeviceInfo DecodeDeviceInfo(const std::vector<uint8_t>& p)
{
    DeviceInfo info;
    // A short payload gives a default DeviceInfo; the highest offset read below is 44.
    if (p.size() < kDeviceInfoSize)
        return info;
    auto text = [&p](std::size_t from, std::size_t count) {
        auto begin = p.begin() + static_cast<std::ptrdiff_t>(from);
        auto end = begin + static_cast<std::ptrdiff_t>(count);
        // Text ends at the first zero byte, or fills the whole field if there is none.
        return std::string(begin, std::find(begin, end, uint8_t{0}));
    };
    info.BatteryLevel = p[0];
    info.ChargeStatus = p[1] != 0;
    // Low byte first: 0x02, 0x01 gives 0x0102.
    info.EqIndex = static_cast<uint16_t>(p[2] | (p[3] << 8));
    info.EqBands.assign(p.begin() + 4, p.begin() + 12);
    info.MuteVoicePrompt = p[12] != 0;
    info.PowerOnLight = p[13] != 0;
    info.MuteLight = p[14] != 0;
    info.BusyLight = p[15] != 0;
    info.MicrophoneState = p[16] != 0;
    info.FirmwareVersion = text(17, 5);
    info.SN = text(22, 16);
    info.Mac.assign(p.begin() + 38, p.begin() + 44);
    info.AutoPowerOff = p[44];
    return info;
}

} // namespace Headphone6154Types
