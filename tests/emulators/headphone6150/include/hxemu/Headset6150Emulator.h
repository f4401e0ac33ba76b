#pragma once
// The dongle headset 6150 on the far side of the dongle's SPP link. It keeps the headset's
// settings, equaliser, noise-cancelling mode and information record, echoes every setter, and
// builds its unsolicited notifications. Replies follow the headset's numbering: 0x10000 + C,
// but 0x1010000 + C for the commands 0x189-0x18B, 0x197 and 0x199-0x19B.

#include <hxemu/BtSpeakerEmulator.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hxemu {

class Headset6150Emulator : public BtSpeakerEmulator {
public:
    Headset6150Emulator();

    static uint32_t ReplyIdOf(uint32_t command);

    // State.
    void SetSetting(uint32_t getterCommand, uint8_t value); // 0x191-0x19B
    uint8_t Setting(uint32_t getterCommand) const;
    void SetIdentity(std::string firmwareVersion, std::string serialNumber, std::vector<uint8_t> payloadMac);
    void SetBattery(uint8_t level, uint8_t charging);
    void SetNoiseByte(uint8_t raw); // P[46] of the information record
    void SetMicMute(uint8_t muted);
    void SetColor(uint8_t color);
    void SetEqualizer(uint16_t index, std::vector<uint8_t> bands);
    uint16_t EqIndex() const;
    std::vector<uint8_t> EqBands() const;
    void SetUsageStatistics(std::vector<uint8_t> bytes);
    std::vector<uint8_t> InfoPayload() const; // as the headset sends it

    // Notification frames.
    std::vector<uint8_t> BatteryNotification(uint8_t level) const;
    std::vector<uint8_t> ChargeNotification(uint8_t charging) const;
    std::vector<uint8_t> NoiseModeNotification(uint8_t mode) const;
    std::vector<uint8_t> MicMuteNotification(uint8_t muted) const;

    // Faults.
    std::atomic<int> infoPayloadSize{51};  // bytes of the information payload sent
    std::atomic<int> echoDelta{0};         // added to every setter's echo byte
    std::atomic<int> eqEchoDelta{0};       // added to the echoed equaliser index
    std::atomic<int> eqReplySize{2};       // bytes of the equaliser reply
    std::atomic<bool> emptyValueReplies{false}; // single-value replies without payload
    std::atomic<int> ignoreInfoRequests{0};     // information requests left unanswered, counted down

protected:
    std::vector<std::vector<uint8_t>> Answer(const BtCommand& command) override;

private:
    std::vector<uint8_t> ValueReply(uint32_t command, uint8_t value) const;

    mutable std::mutex m_mutex;
    std::map<uint32_t, uint8_t> m_settings;
    std::string m_firmwareVersion = "1.2.3";
    std::string m_serialNumber = "6150SN0000000001";
    std::vector<uint8_t> m_payloadMac{0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
    uint8_t m_battery = 80;
    uint8_t m_charging = 0;
    uint8_t m_noiseByte = 0x01;
    uint8_t m_micMute = 0;
    uint8_t m_color = 0;
    uint16_t m_eqIndex = 0;
    std::vector<uint8_t> m_eqBands = std::vector<uint8_t>(8, 0);
    std::vector<uint8_t> m_usage{0xAA, 0xBB, 0xCC};
};

} // namespace hxemu
