/*
 * Plays the dongle's side of the HID protocol. A host report enters through HandleOutputReport,
 * which logs it and passes it by its first byte to the command or firmware path; these change the
 * state and collect replies in a list. The work happens under m_mutex, while the replies go to the
 * sink after it is released, under m_sendMutex, and completed frames reach the peer last. The
 * setters and the fault switches change the same state between reports, so a test can steer the
 * next answer.
 */
#include <hxemu/Dongle6160Emulator.h>

#include <algorithm>

namespace hxemu {

namespace {

// The sizes depend on each other: 64 bytes are a 2-byte id and 62 of payload, a Bluetooth fragment
// spends 2 payload bytes on its counts and keeps 60, and a firmware packet has one marker byte
// before its 63.
constexpr size_t kReportSize = 64;
constexpr size_t kPayloadSize = 62;
constexpr size_t kFragmentData = 60;
constexpr size_t kPacketData = 63;

} // namespace

Dongle6160Emulator::Dongle6160Emulator() = default;

// Takes the send lock, so the sink is not swapped in the middle of a batch. The sink itself runs
// under that lock and must not call this.
void Dongle6160Emulator::SetInputSink(InputSink sink)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    m_sink = std::move(sink);
}

// Writes the id high byte first, fills the rest with zeros and cuts a payload at 62 bytes.
Dongle6160Emulator::Report Dongle6160Emulator::MakeReport(uint16_t id, const std::vector<uint8_t>& payload)
{
    Report r(kReportSize, 0);
    r[0] = static_cast<uint8_t>(id >> 8);
    r[1] = static_cast<uint8_t>(id & 0xFF);
    for (size_t i = 0; i < payload.size() && i < kPayloadSize; ++i)
        r[2 + i] = payload[i];
    return r;
}

std::vector<uint8_t> Dongle6160Emulator::Reversed(const std::vector<uint8_t>& bytes)
{
    return std::vector<uint8_t>(bytes.rbegin(), bytes.rend());
}

// Addresses are kept in host order and travel backwards: 60 50 40 30 20 10 in the payload becomes
// 10 20 30 40 50 60. The payload must hold six bytes from the given position.
std::vector<uint8_t> Dongle6160Emulator::Unreversed(const Payload& p, size_t from)
{
    std::vector<uint8_t> mac;
    for (size_t i = 0; i < 6; ++i)
        mac.push_back(p[from + 5 - i]);
    return mac;
}

// Call without m_mutex, so that the sink may use the emulator's getters. Holding m_sendMutex for
// the whole batch keeps its reports together when several threads send; for the same reason the
// sink must not send through the emulator. Without a sink the reports are dropped.
void Dongle6160Emulator::Send(const std::vector<Report>& reports)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (!m_sink)
        return;
    for (const auto& r : reports)
        m_sink(r);
}

int Dongle6160Emulator::HandleOutputReport(const std::vector<uint8_t>& report)
{
    std::vector<Report> out;
    std::vector<std::vector<uint8_t>> toPeer;
    Dongle6160Peer* peer = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_unplugged)
            return -1;
        // Logged before the size check, so reports of a wrong length also show up in Received.
        m_received.push_back(report);
        // A report that is not exactly one 64-byte report is not understood by the dongle.
        if (report.size() != kReportSize)
            return static_cast<int>(report.size());
        if (report[0] == 0x41) {
            HandleUpgradeData(report, out);
        } else if (report[0] == 0x55) {
            const uint16_t id = static_cast<uint16_t>(report[0] << 8 | report[1]);
            const Payload p(report.begin() + 2, report.end());
            // Remembering the count shows afterwards whether this report completed a frame, which
            // is then copied for the peer.
            const size_t framesBefore = m_framesFromHost.size();
            if (m_disconnectOn.count(id)) {
                // Works once: the id is disarmed here, and the next command with it is handled
                // normally.
                m_disconnectOn.erase(id);
                DropDevice(true, out);
            } else {
                Handle(id, p, out);
            }
            if (m_framesFromHost.size() > framesBefore && m_peer) {
                toPeer.assign(m_framesFromHost.begin() + framesBefore, m_framesFromHost.end());
                peer = m_peer;
            }
        }
    }
    // Replies go first, so the host sees the acknowledgement of a frame before anything the peer
    // answers to it. No lock is held around the peer call, which lets the peer send frames back
    // from inside it. The peer is not owned and must outlive the call.
    Send(out);
    for (const auto& frame : toPeer)
        peer->OnFrameFromHost(frame);
    // A packet that triggers the unplugging is still reported as taken; the next report gets -1.
    return static_cast<int>(report.size());
}

// Runs under m_mutex. The caller has checked the report size, so p holds 62 bytes and the fixed
// indices below are valid.
void Dongle6160Emulator::Handle(uint16_t id, const Payload& p, std::vector<Report>& out)
{
    // Silencing skips the command's effect as well as its reply. 0x5561 is let through because its
    // fragments must still be gathered; its handler drops the acknowledgement itself. A silent
    // restart is still counted but leaves update mode and the SPP link as they are.
    if (m_silent.count(id) && id != 0x5561) {
        if (id == 0x5552)
            ++m_rebootCount;
        return;
    }
    switch (id) {
    case 0x5541: // own address
        out.push_back(MakeReport(0x5541, Reversed(m_mac)));
        break;
    case 0x5542: // set own address; answered with the address notification
        m_mac = Unreversed(p, 0);
        out.push_back(MakeReport(0x5541, Reversed(m_mac)));
        break;
    case 0x5543: { // clear pairing history: payload 00 00 00 00 00 FF
        const bool valid = p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0 && p[4] == 0 && p[5] == 0xFF;
        if (valid)
            m_history.clear();
        out.push_back(MakeReport(0x5543, {static_cast<uint8_t>(valid ? 1 : 0)}));
        break;
    }
    case 0x5550: { // pairing history entry by index
        const size_t index = p[0];
        // The all-FF address stays in place when the index lies past the end, which also covers an
        // empty history.
        std::vector<uint8_t> mac(6, 0xFF);
        if (index < m_history.size())
            mac = Reversed(m_history[index]);
        out.push_back(MakeReport(0x5550, mac));
        break;
    }
    case 0x5552: // restart: no reply; update mode ends
        ++m_rebootCount;
        m_upgradeMode = false;
        m_sppUp = false;
        break;
    case 0x5553:
        out.push_back(MakeReport(0x5553, Reversed(m_partMac)));
        break;
    case 0x5554:
        m_partMac = Unreversed(p, 0);
        out.push_back(MakeReport(0x5554, {1}));
        break;
    case 0x5555: // enter update mode; answered as 0x5502
        // Recorded before the refusal, so a test can see the byte of a refused request too.
        m_upgradeModeByte = p[0];
        if (m_refuseUpgrade) {
            out.push_back(MakeReport(0x5502, {0}));
            break;
        }
        // Each entry starts with an empty image and a zero count, so a second attempt is judged on
        // its own packets.
        m_upgradeMode = true;
        m_receivedImage.clear();
        m_packets = 0;
        out.push_back(MakeReport(0x5502, {1}));
        break;
    case 0x5557: // audio forwarding on (01) or off (00)
        // Any other value leaves forwarding unchanged and is answered with 0.
        if (p[0] == 1 || p[0] == 0) {
            m_forwarding = p[0] == 1;
            out.push_back(MakeReport(0x5557, {1}));
        } else {
            out.push_back(MakeReport(0x5557, {0}));
        }
        break;
    case 0x5559:
        out.push_back(MakeReport(0x5559, {static_cast<uint8_t>(m_device ? 1 : 0)}));
        break;
    case 0x555A:
        // The device answers only to index 1; any other index, or no device, gives the all-FF
        // address.
        out.push_back(MakeReport(0x555A, m_device && p[0] == 1 ? Reversed(m_device->mac)
                                                               : std::vector<uint8_t>(6, 0xFF)));
        break;
    case 0x555B: {
        std::vector<uint8_t> name;
        if (m_device && p[0] == 1)
            name.assign(m_device->name.begin(), m_device->name.end());
        out.push_back(MakeReport(0x555B, name));
        break;
    }
    case 0x555C:
        HandleSwitchChannel(p, out);
        break;
    case 0x555E:
        // Only the request 00 03 is answered; other selectors get no reply.
        if (p[0] == 0x00 && p[1] == 0x03)
            out.push_back(MakeReport(0x555E, {m_version[0], m_version[1], m_version[2], m_version[3]}));
        break;
    case 0x555F:
        if (m_device)
            out.push_back(MakeReport(0x555F, {m_device->audioChannel, m_device->audioMode}));
        else
            out.push_back(MakeReport(0x555F, {0, 0}));
        break;
    case 0x5561:
        HandleBluetoothFragment(p, out);
        break;
    case 0x5563: { // SPP service UUID: 01 00 followed by 16 bytes
        if (p[0] != 0x01 || p[1] != 0x00) {
            out.push_back(MakeReport(0x5563, {0}));
            break;
        }
        // Stored even if the device turns it down, because the later switch to channel 2 compares
        // against it.
        m_sppUuid.assign(p.begin() + 2, p.begin() + 18);
        const bool match = m_device && !m_refuseSpp &&
                           (m_device->sppUuid.empty() || m_device->sppUuid == m_sppUuid);
        out.push_back(MakeReport(0x5563, {static_cast<uint8_t>(match ? 1 : 0)}));
        break;
    }
    case 0x5564: // drop the SPP link
        if (p[0] != 0x00)
            break;
        // Reports whether the link was up, so the reply has to be built before the flag is
        // cleared.
        out.push_back(MakeReport(0x5564, {static_cast<uint8_t>(m_sppUp ? 1 : 0)}));
        m_sppUp = false;
        break;
    default:
        break; // unknown commands are not answered
    }
}

// A first byte other than 1 only asks for the current channel. With 1 the second byte names the
// wanted channel. The reply carries the channel in force afterwards, which is how the host learns
// of a refusal: asking for 2 on channel 1 without a device answers 1.
void Dongle6160Emulator::HandleSwitchChannel(const Payload& p, std::vector<Report>& out)
{
    if (p[0] != 0x01) {
        out.push_back(MakeReport(0x555C, {static_cast<uint8_t>(m_channel)}));
        return;
    }
    const int wanted = p[1];
    if (wanted == 2) {
        // The SPP channel comes up only towards a connected device that takes the UUID set
        // before (firmware 1.5.0 takes no UUID from the host).
        const bool oldFirmware = m_version[0] == 0 && m_version[1] == 1 && m_version[2] == 5 && m_version[3] == 0;
        // A device with its own UUID needs a matching 0x5563 before this command; until one
        // arrives m_sppUuid is empty and cannot match.
        const bool uuidOk = m_device && (m_device->sppUuid.empty() || oldFirmware ||
                                         m_device->sppUuid == m_sppUuid);
        if (m_device && uuidOk && !m_refuseSpp) {
            m_channel = 2;
            m_sppUp = true;
        }
    } else {
        // Other channels are taken without a check, and leaving for one of them ends the SPP link.
        m_channel = wanted;
        m_sppUp = false;
    }
    out.push_back(MakeReport(0x555C, {static_cast<uint8_t>(m_channel)}));
}

// Byte 0 says how many fragments follow, byte 1 how many data bytes count here. A 130-byte frame
// arrives as 60, 60 and 10 bytes with the counts 2, 1 and 0. Only a count of 0 closes the frame;
// the order of the counts is not checked.
void Dongle6160Emulator::HandleBluetoothFragment(const Payload& p, std::vector<Report>& out)
{
    m_fragmentsFromHost.push_back(p);
    const size_t remaining = p[0];
    // The length comes from the host, so it is capped to stay inside the payload: 200 is read as
    // 60.
    const size_t length = std::min<size_t>(p[1], kFragmentData);
    m_frameBuffer.insert(m_frameBuffer.end(), p.begin() + 2, p.begin() + 2 + length);
    if (remaining != 0)
        return;
    std::vector<uint8_t> frame;
    // Empties the buffer even if the frame cannot be delivered, so its bytes do not leak into the
    // next one.
    frame.swap(m_frameBuffer);
    bool delivered = false;
    if (m_device && m_sppUp) {
        m_framesFromHost.push_back(frame);
        delivered = true;
    }
    // Checked after the frame is stored, so the peer still receives a frame whose acknowledgement
    // is withheld.
    if (m_silent.count(0x5561))
        return;
    // The configured value applies to delivered frames only; without a device or an SPP link the
    // answer is 0.
    const uint8_t ack = delivered ? m_ackValue : 0;
    out.push_back(MakeReport(0x5561, {ack}));
}

void Dongle6160Emulator::HandleUpgradeData(const Report& report, std::vector<Report>& out)
{
    // Firmware data outside update mode is dropped without a reply, though it stays in the report
    // log.
    if (!m_upgradeMode)
        return;
    m_receivedImage.insert(m_receivedImage.end(), report.begin() + 1, report.begin() + 1 + kPacketData);
    ++m_packets;
    // The count is at least 1 here, so the default of 0 never matches.
    if (m_loadWarningPacket == m_packets)
        out.push_back(MakeReport(0x5560, {255}));
    // Negative means off. The test follows the counting, so 0 and 1 both unplug at the first
    // packet. Returning here suppresses the verdict, while a load warning queued for the same
    // packet is still sent.
    if (m_unplugAfterPackets >= 0 && m_packets >= m_unplugAfterPackets) {
        m_unplugged = true;
        return;
    }
    // Rounds up to whole packets: 100 bytes need (100 + 62) / 63 = 2. Testing for equality sends
    // the verdict once, not again for surplus packets. An empty image needs 0 and gets none.
    const size_t needed = (m_expectedImage.size() + kPacketData - 1) / kPacketData;
    if (needed > 0 && static_cast<size_t>(m_packets) == needed)
        AppendVerdict(out);
}

void Dongle6160Emulator::AppendVerdict(std::vector<Report>& out)
{
    if (m_silentVerdict)
        return;
    bool ok;
    // A forced verdict wins without looking at the data.
    if (m_verdict) {
        ok = *m_verdict;
    } else {
        std::vector<uint8_t> padded = m_expectedImage;
        // The host's packets are always full, so the expected image is zero-filled to the same
        // size: 100 bytes become 126.
        padded.resize(((padded.size() + kPacketData - 1) / kPacketData) * kPacketData, 0);
        ok = padded == m_receivedImage;
    }
    out.push_back(MakeReport(0x5501, {static_cast<uint8_t>(ok ? 1 : 0)}));
}

// Splits a frame in the layout that HandleBluetoothFragment reads: 130 bytes give three reports
// counting 2, 1, 0. An empty frame still yields one report of length 0, so the host sees a frame
// end. The remaining count is a single byte, which fits frames of up to 256 fragments, or 15360
// bytes.
std::vector<Dongle6160Emulator::Report> Dongle6160Emulator::FragmentsOf(const std::vector<uint8_t>& frame) const
{
    std::vector<Report> reports;
    const size_t count = frame.empty() ? 1 : (frame.size() + kFragmentData - 1) / kFragmentData;
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = i * kFragmentData;
        const size_t length = std::min(kFragmentData, frame.size() - std::min(frame.size(), offset));
        std::vector<uint8_t> payload(kPayloadSize, 0);
        payload[0] = static_cast<uint8_t>(count - i - 1);
        payload[1] = static_cast<uint8_t>(length);
        std::copy(frame.begin() + offset, frame.begin() + offset + length, payload.begin() + 2);
        reports.push_back(MakeReport(0x5562, payload));
    }
    return reports;
}

// Payload: the state, six address bytes in wire order, then the name, cut to the 55 bytes left. It
// reads m_device, so the device must be set when this is called.
Dongle6160Emulator::Report Dongle6160Emulator::ConnectStateReport(uint8_t state) const
{
    std::vector<uint8_t> payload(kPayloadSize, 0);
    payload[0] = state;
    if (m_device) {
        const auto mac = Reversed(m_device->mac);
        std::copy(mac.begin(), mac.end(), payload.begin() + 1);
        const size_t n = std::min(m_device->name.size(), kPayloadSize - 7);
        std::copy(m_device->name.begin(), m_device->name.begin() + n, payload.begin() + 7);
    }
    return MakeReport(0x5542, payload);
}

void Dongle6160Emulator::DropDevice(bool notify, std::vector<Report>& out)
{
    // Built before the reset, since the report names the device that leaves. Without a device
    // nothing is announced.
    if (notify && m_device)
        out.push_back(ConnectStateReport(1));
    m_device.reset();
    m_peer = nullptr;
    m_sppUp = false;
    m_channel = 1;
    // Discards a half-received frame, which would otherwise become the start of the next device's
    // first frame.
    m_frameBuffer.clear();
}

// --- state -------------------------------------------------------------------------------------

void Dongle6160Emulator::SetMacAddress(const std::vector<uint8_t>& mac)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mac = mac;
}

std::vector<uint8_t> Dongle6160Emulator::MacAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mac;
}

void Dongle6160Emulator::SetPartMacAddress(const std::vector<uint8_t>& mac)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_partMac = mac;
}

std::vector<uint8_t> Dongle6160Emulator::PartMacAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_partMac;
}

void Dongle6160Emulator::SetHistory(const std::vector<std::vector<uint8_t>>& history)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_history = history;
}

std::vector<std::vector<uint8_t>> Dongle6160Emulator::History() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_history;
}

void Dongle6160Emulator::SetFirmwareVersion(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_version[0] = b0;
    m_version[1] = b1;
    m_version[2] = b2;
    m_version[3] = b3;
}

int Dongle6160Emulator::Channel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_channel;
}

bool Dongle6160Emulator::AudioForwarding() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_forwarding;
}

bool Dongle6160Emulator::SppLinkUp() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sppUp;
}

std::vector<uint8_t> Dongle6160Emulator::SppUuid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sppUuid;
}

int Dongle6160Emulator::RebootCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rebootCount;
}

// --- the Bluetooth device ----------------------------------------------------------------------

void Dongle6160Emulator::ConnectDevice(const Dongle6160BtDevice& device, Dongle6160Peer* peer, bool notify)
{
    std::vector<Report> out;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Replaces a device already connected without announcing that it left. The peer pointer is
        // borrowed and must stay valid until the device is dropped or replaced.
        m_device = device;
        m_peer = peer;
        m_sppUp = false;
        m_frameBuffer.clear();
        // Has to follow the assignment above, because the report takes the address and name from
        // m_device.
        if (notify)
            out.push_back(ConnectStateReport(0));
    }
    Send(out);
}

void Dongle6160Emulator::DisconnectDevice(bool notify)
{
    std::vector<Report> out;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        DropDevice(notify, out);
    }
    Send(out);
}

bool Dongle6160Emulator::DeviceConnected() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_device.has_value();
}

void Dongle6160Emulator::SendFrameToHost(const std::vector<uint8_t>& frame)
{
    std::vector<Report> out;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Neither a device nor an SPP link is required, so a test can also send frames the host
        // does not expect.
        out = FragmentsOf(frame);
    }
    Send(out);
}

void Dongle6160Emulator::SendBluetoothFragment(uint8_t remaining, uint8_t length, const std::vector<uint8_t>& data)
{
    // The count and length go out exactly as given, even if they disagree with the data; this
    // allows malformed fragments. Data past 60 bytes is cut.
    std::vector<uint8_t> payload(kPayloadSize, 0);
    payload[0] = remaining;
    payload[1] = length;
    for (size_t i = 0; i < data.size() && i < kFragmentData; ++i)
        payload[2 + i] = data[i];
    Send({MakeReport(0x5562, payload)});
}

std::vector<std::vector<uint8_t>> Dongle6160Emulator::FramesFromHost() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_framesFromHost;
}

std::vector<std::vector<uint8_t>> Dongle6160Emulator::FragmentsFromHost() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fragmentsFromHost;
}

void Dongle6160Emulator::SetAudioChannel(uint8_t channel, uint8_t mode, bool notify)
{
    std::vector<Report> out;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Without a device the values are not kept, yet the notification still carries them.
        if (m_device) {
            m_device->audioChannel = channel;
            m_device->audioMode = mode;
        }
        if (notify)
            out.push_back(MakeReport(0x555F, {channel, mode}));
    }
    Send(out);
}

bool Dongle6160Emulator::SendAudioData(uint8_t headerByte, uint8_t channel, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> payload(kPayloadSize, 0);
    payload[0] = headerByte;
    payload[1] = channel;
    // Audio data is cut at 57 bytes, so the last three payload bytes stay zero.
    for (size_t i = 0; i < data.size() && i < 57; ++i)
        payload[2 + i] = data[i];
    {
        // The lock covers only the check and is released before sending, as Send requires.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_forwarding)
            return false;
    }
    Send({MakeReport(0x5556, payload)});
    return true;
}

void Dongle6160Emulator::SendReport(uint16_t id, const std::vector<uint8_t>& payload)
{
    Send({MakeReport(id, payload)});
}

// --- firmware update ---------------------------------------------------------------------------

bool Dongle6160Emulator::InUpgradeMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_upgradeMode;
}

int Dongle6160Emulator::UpgradeModeByte() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_upgradeModeByte;
}

void Dongle6160Emulator::SetExpectedImage(const std::vector<uint8_t>& image)
{
    // The needed packet count is worked out anew for each packet, so the image should be set
    // before the last one arrives. Packets already received are kept.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_expectedImage = image;
}

std::vector<uint8_t> Dongle6160Emulator::ReceivedImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_receivedImage;
}

int Dongle6160Emulator::PacketCount() const
{
    // Counts since update mode was last entered; a restart does not reset it.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packets;
}

void Dongle6160Emulator::SetLoadWarningAfterPacket(int packet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loadWarningPacket = packet;
}

void Dongle6160Emulator::SendUpgradeVerdict(bool succeeded)
{
    // Goes out at once, whatever update mode, the forced verdict or the silent-verdict switch say.
    Send({MakeReport(0x5501, {static_cast<uint8_t>(succeeded ? 1 : 0)})});
}

void Dongle6160Emulator::SendLoadWarning(uint8_t value)
{
    Send({MakeReport(0x5560, {value})});
}

// --- faults ------------------------------------------------------------------------------------

void Dongle6160Emulator::SetSilent(uint16_t commandId, bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (silent)
        m_silent.insert(commandId);
    else
        m_silent.erase(commandId);
}

void Dongle6160Emulator::SetBluetoothAckValue(uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ackValue = value;
}

void Dongle6160Emulator::SetRefuseRestart(bool refuse)
{
    // HandleOutputReport does not look at this flag. Whoever passes reports on must ask
    // RefusesReport first and fail the write itself.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseRestart = refuse;
}

bool Dongle6160Emulator::RefusesReport(const std::vector<uint8_t>& report) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The size is checked first because reports of any length may be passed in.
    return m_refuseRestart && report.size() >= 2 && report[0] == 0x55 && report[1] == 0x52;
}

void Dongle6160Emulator::SetRefuseSpp(bool refuse)
{
    // Affects later 0x5563 and 0x555C requests; a link that is already up stays up.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseSpp = refuse;
}

void Dongle6160Emulator::SetRefuseUpgradeMode(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseUpgrade = refuse;
}

void Dongle6160Emulator::SetUpgradeVerdict(std::optional<bool> verdict)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_verdict = verdict;
}

void Dongle6160Emulator::SetSilentVerdict(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silentVerdict = silent;
}

void Dongle6160Emulator::DisconnectDeviceOnCommand(uint16_t commandId)
{
    // The ids form a set, so arming the same one twice still disconnects only once.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_disconnectOn.insert(commandId);
}

void Dongle6160Emulator::UnplugAfterPackets(int packets)
{
    // Compared with the packets received since update mode began. If that many have already
    // arrived, the next packet unplugs the dongle.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unplugAfterPackets = packets;
}

void Dongle6160Emulator::Unplug()
{
    // Nothing in this class clears the flag again. It stops reports from the host only; the send
    // methods still reach the sink.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unplugged = true;
}

bool Dongle6160Emulator::Unplugged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unplugged;
}

std::vector<std::vector<uint8_t>> Dongle6160Emulator::Received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::vector<std::vector<uint8_t>> Dongle6160Emulator::ReceivedWithId(uint16_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::vector<uint8_t>> reports;
    for (const auto& r : m_received) {
        // The log may hold reports shorter than two bytes, which have no id to compare.
        if (r.size() >= 2 && static_cast<uint16_t>(r[0] << 8 | r[1]) == id)
            reports.push_back(r);
    }
    return reports;
}

void Dongle6160Emulator::ClearReceived()
{
    // Empties the report log only; the collected frames, fragments and firmware image remain.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

} // namespace hxemu
