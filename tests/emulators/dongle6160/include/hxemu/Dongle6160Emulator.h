#pragma once
// Emulator of the USB Bluetooth dongle 6160 as seen through its HID interface: it decodes every
// 64-byte output report byte by byte (ids 0x55xx: commands, first byte 0x41: firmware data) and
// answers with 64-byte input reports laid out as the dongle sends them. It holds the dongle's
// state (addresses, pairing history, channels, audio forwarding, the SPP link, the firmware image
// being received) and the Bluetooth device connected to it, whose frames it carries both ways in
// 60-byte fragments. Faults can be switched on to test the error paths.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hxemu {

// A Bluetooth device behind the dongle (a headset or speakerphone emulator).
class Dongle6160Peer {
public:
    virtual ~Dongle6160Peer() = default;
    // One whole frame that the host sent over the SPP link, reassembled from its fragments.
    virtual void OnFrameFromHost(const std::vector<uint8_t>& frame) = 0;
};

// What the dongle knows of the connected Bluetooth device.
struct Dongle6160BtDevice {
    std::string name;
    std::vector<uint8_t> mac{0x10, 0x20, 0x30, 0x40, 0x50, 0x60}; // host order
    // The 16 UUID bytes of the device's SPP service; empty accepts any UUID.
    std::vector<uint8_t> sppUuid;
    uint8_t audioChannel = 1;
    uint8_t audioMode = 2; // 1 A2DP, 2 hands-free
};

class Dongle6160Emulator {
public:
    // Receives every input report the dongle sends (64 bytes each).
    using InputSink = std::function<void(const std::vector<uint8_t>&)>;

    Dongle6160Emulator();
    Dongle6160Emulator(const Dongle6160Emulator&) = delete;
    Dongle6160Emulator& operator=(const Dongle6160Emulator&) = delete;

    void SetInputSink(InputSink sink);
    // One output report written by the host. Returns the bytes taken (the report's size), or -1
    // once the dongle is unplugged.
    int HandleOutputReport(const std::vector<uint8_t>& report);

    // --- Dongle state -------------------------------------------------------------------------
    void SetMacAddress(const std::vector<uint8_t>& mac);
    std::vector<uint8_t> MacAddress() const;
    void SetPartMacAddress(const std::vector<uint8_t>& mac);
    std::vector<uint8_t> PartMacAddress() const;
    // Paired addresses by history index; indices past the end answer FF FF FF FF FF FF.
    void SetHistory(const std::vector<std::vector<uint8_t>>& history);
    std::vector<std::vector<uint8_t>> History() const;
    void SetFirmwareVersion(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
    int Channel() const;
    bool AudioForwarding() const;
    bool SppLinkUp() const;
    std::vector<uint8_t> SppUuid() const; // the UUID last set by the host
    int RebootCount() const;

    // --- The Bluetooth device ----------------------------------------------------------------
    // Connects a device (notifies 0x5542 state 0 when notify); peer receives the host's frames.
    void ConnectDevice(const Dongle6160BtDevice& device, Dongle6160Peer* peer, bool notify = true);
    // The device leaves: the SPP link drops; notifies 0x5542 with state 1 when notify.
    void DisconnectDevice(bool notify = true);
    bool DeviceConnected() const;
    // Sends a frame from the device to the host as 0x5562 fragments.
    void SendFrameToHost(const std::vector<uint8_t>& frame);
    // Sends one raw 0x5562 report with the given remaining count, length byte and data.
    void SendBluetoothFragment(uint8_t remaining, uint8_t length, const std::vector<uint8_t>& data);
    // Frames received from the host (also handed to the peer), in order.
    std::vector<std::vector<uint8_t>> FramesFromHost() const;
    // Every 0x5561 payload received, in order (62 bytes each).
    std::vector<std::vector<uint8_t>> FragmentsFromHost() const;
    // Changes the audio channel; notifies 0x555F when notify.
    void SetAudioChannel(uint8_t channel, uint8_t mode, bool notify = true);
    // Sends a 0x5556 audio report; only while the host has forwarding on. False otherwise.
    bool SendAudioData(uint8_t headerByte, uint8_t channel, const std::vector<uint8_t>& data);
    // Sends any input report (id and payload) as it stands.
    void SendReport(uint16_t id, const std::vector<uint8_t>& payload);

    // --- Firmware update ----------------------------------------------------------------------
    bool InUpgradeMode() const;
    int UpgradeModeByte() const;
    // The image the dongle must receive; its verdict (0x5501) follows the last packet and says
    // whether the packets, zero-filled to whole packets, equal it. With an empty image no verdict
    // is sent by itself (SendUpgradeVerdict).
    void SetExpectedImage(const std::vector<uint8_t>& image);
    std::vector<uint8_t> ReceivedImage() const; // all 63-byte packets received, in order
    int PacketCount() const;
    // Sends a 0x5560 report with value 255 right after receiving packet number packet (1-based).
    void SetLoadWarningAfterPacket(int packet);
    // Sends the verdict 0x5501 now.
    void SendUpgradeVerdict(bool succeeded);
    // Sends a 0x5560 report with the given value.
    void SendLoadWarning(uint8_t value = 255);

    // --- Faults -------------------------------------------------------------------------------
    // Commands of this id get no reply (0x5561: no acknowledgement of a frame).
    void SetSilent(uint16_t commandId, bool silent = true);
    // Value of payload byte 0 in the 0x5561 acknowledgement (1 delivered).
    void SetBluetoothAckValue(uint8_t value);
    // The Bluetooth device refuses the SPP link: 0x5563 answers 0 and 0x555C(2) keeps channel 1.
    void SetRefuseSpp(bool refuse);
    // The dongle refuses update mode (0x5502 answers 0).
    void SetRefuseUpgradeMode(bool refuse);
    // Forces the verdict (otherwise the image comparison decides); nullopt: compare.
    void SetUpgradeVerdict(std::optional<bool> verdict);
    // No verdict is sent.
    void SetSilentVerdict(bool silent);
    // When this command id arrives, the Bluetooth device disconnects (0x5542 state 1) instead
    // of the dongle answering.
    void DisconnectDeviceOnCommand(uint16_t commandId);
    // The dongle refuses its restart: the write of 0x5552 fails (see RefusesReport).
    void SetRefuseRestart(bool refuse);
    // Whether the dongle refuses an output report, so that its write fails.
    bool RefusesReport(const std::vector<uint8_t>& report) const;
    // The dongle is unplugged after this many firmware packets: it takes no more reports.
    void UnplugAfterPackets(int packets);
    void Unplug();
    bool Unplugged() const;

    // Every output report received, in order (64 bytes each, as written).
    std::vector<std::vector<uint8_t>> Received() const;
    // Output reports received with this command id.
    std::vector<std::vector<uint8_t>> ReceivedWithId(uint16_t id) const;
    void ClearReceived();

private:
    using Report = std::vector<uint8_t>;
    using Payload = std::vector<uint8_t>; // the 62 bytes after the id

    void Handle(uint16_t id, const Payload& p, std::vector<Report>& out);
    void HandleBluetoothFragment(const Payload& p, std::vector<Report>& out);
    void HandleSwitchChannel(const Payload& p, std::vector<Report>& out);
    void HandleUpgradeData(const Report& report, std::vector<Report>& out);
    void AppendVerdict(std::vector<Report>& out);
    std::vector<Report> FragmentsOf(const std::vector<uint8_t>& frame) const;
    void DropDevice(bool notify, std::vector<Report>& out);
    Report ConnectStateReport(uint8_t state) const;

    static Report MakeReport(uint16_t id, const std::vector<uint8_t>& payload);
    static std::vector<uint8_t> Reversed(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Unreversed(const Payload& p, size_t from);
    void Send(const std::vector<Report>& reports);

    mutable std::mutex m_mutex;
    std::mutex m_sendMutex;
    InputSink m_sink;

    std::vector<uint8_t> m_mac{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    std::vector<uint8_t> m_partMac{0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6};
    std::vector<std::vector<uint8_t>> m_history;
    uint8_t m_version[4] = {0, 1, 6, 0};
    int m_channel = 1;
    bool m_forwarding = true;
    bool m_sppUp = false;
    std::vector<uint8_t> m_sppUuid;
    int m_rebootCount = 0;

    std::optional<Dongle6160BtDevice> m_device;
    Dongle6160Peer* m_peer = nullptr;
    std::vector<uint8_t> m_frameBuffer;
    std::vector<std::vector<uint8_t>> m_framesFromHost;
    std::vector<std::vector<uint8_t>> m_fragmentsFromHost;

    bool m_upgradeMode = false;
    int m_upgradeModeByte = -1;
    std::vector<uint8_t> m_expectedImage;
    std::vector<uint8_t> m_receivedImage;
    int m_packets = 0;
    int m_loadWarningPacket = 0;

    std::set<uint16_t> m_silent;
    uint8_t m_ackValue = 1;
    bool m_refuseSpp = false;
    bool m_refuseUpgrade = false;
    bool m_refuseRestart = false;
    std::optional<bool> m_verdict;
    bool m_silentVerdict = false;
    std::set<uint16_t> m_disconnectOn;
    int m_unplugAfterPackets = -1;
    bool m_unplugged = false;

    std::vector<Report> m_received;
};

} // namespace hxemu
