// The tagged-item replies of the command interfaces (base commands and the wireless
// microphone's command set): every request is answered with a well-framed reply whose payload
// comes from the input (one length byte, then that many bytes). The first byte picks which
// getter starts, so that each one is reached with fresh input.
#include <HXDeviceInterface/HXDeviceInterface5126.h>
#include <HXProtocol/HXProtocol.h>
#include <HXTransfer/IHXTransfer.h>

#include "FuzzInput.h"

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace {

// Runs the getters of one Mic against a transfer that plays the device. A request passed to
// write() becomes a device-side frame in reply(), which is cut into reports and queued, and later
// read() calls hand those out in order. The replies and the choice of the first getter draw on the
// same input, so the bytes spent on answers also decide how many getters run. Nothing the getters
// return is compared with anything, so a run fails only by crashing.
constexpr unsigned char kReportId = 3;

// Answers each host frame at once; a read with nothing queued fails instead of waiting.
class ScriptedTransfer final : public IHXTransfer {
public:
    explicit ScriptedTransfer(hxfuzz::Input& input) : m_input(input), m_device(HXProtocol::Device, {})
    {
        m_device.setFunctionType(HXProtocol::Tagged);
    }
    bool open() override { return m_open = true; }
    void close() override { m_open = false; }
    bool IsOpen() override { return m_open; }
    // The command is little-endian at bytes 6 and 7, so 34 02 reads as 0x0234. A report without
    // the frame-start bytes, such as the continuation of a long frame, gets no reply but still
    // counts as fully written.
    int write(uint8_t* data, int length) override
    {
        // [report id] FF 08 function slave flags cmd(2) length(2) ...: one reply per frame start.
        if (length >= 8 && data[0] == kReportId && data[1] == 0xFF && data[2] == 0x08)
            reply(static_cast<unsigned short>(data[6] | (data[7] << 8)), data[3]);
        return length;
    }
    // Hands out one queued report per call. If length is shorter than the report, the rest is
    // dropped, since the report has already left the queue.
    int read(uint8_t* buffer, int length, int) override
    {
        if (m_reports.empty())
            return -1;
        const std::vector<uint8_t> report = std::move(m_reports.front());
        m_reports.pop_front();
        const int n = std::min(length, static_cast<int>(report.size()));
        std::memcpy(buffer, report.data(), static_cast<size_t>(n));
        return n;
    }

private:
    void reply(unsigned short cmd, unsigned char function)
    {
        // With the input used up nothing is queued, so a read that finds the queue empty returns
        // -1.
        if (!m_input.size())
            return;
        size_t count = m_input.byte();
        const uint8_t* payload = m_input.take(count);
        // The reply carries the function byte of the request it answers, so it is set anew for
        // every frame.
        m_device.setFunctionType(function);
        // Leaves 16 bytes for the framing around the payload.
        std::vector<unsigned char> frame(count + 16);
        // Setting bit 0x800 turns the request's command into the reply's, for example 0x0234 into
        // 0x0A34.
        const int size = m_device.assembleData(static_cast<unsigned short>(cmd | 0x800), payload,
                                               static_cast<int>(count), frame.data(),
                                               static_cast<int>(frame.size()), 0);
        // A report is the id byte plus 63 frame bytes. A 100-byte frame gives two reports, with 63
        // and 37 bytes, and the second keeps zeros behind its data. A size of zero or less queues
        // nothing.
        for (int at = 0; at < size; at += 63) {
            std::vector<uint8_t> report(64, 0);
            report[0] = kReportId;
            std::memcpy(report.data() + 1, frame.data() + at, static_cast<size_t>(std::min(63, size - at)));
            m_reports.push_back(std::move(report));
        }
    }

    hxfuzz::Input& m_input;
    HXProtocol m_device;
    std::deque<std::vector<uint8_t>> m_reports;
    bool m_open = false;
};

using Mic = HXDeviceInterface5126;

// Takes 0 to 8, where 8 falls to the default branch. Branches with several calls use up one
// scripted reply after another.
void getter(Mic& mic, int which)
{
    switch (which) {
    case 0: {
        HXDeviceInterface::DeviceType type = 0;
        std::string code, version, sn, mac;
        mic.getDeviceInfo(type, code, version, sn, mac);
        break;
    }
    case 1: {
        std::vector<HXDeviceBaseInfo> subDevices;
        mic.getSubDeviceInfo(&subDevices);
        break;
    }
    case 2: {
        unsigned int value = 0;
        mic.getNetworkConfigInfo(value);
        break;
    }
    case 3: {
        Mic::SoundModeType sound;
        Mic::AudioFuncState safe, micState, record;
        Mic::NoiseModes noise;
        unsigned char gain = 0;
        mic.getAudioInfo(sound, safe, noise, gain, micState, record);
        break;
    }
    case 4: {
        unsigned char p1, p2, p3, p4, p5;
        Mic::LowCutFreqType lowCut;
        mic.getNoiseModeData(Mic::NoiseLow, p1, p2, p3, p4, p5, lowCut);
        break;
    }
    case 5: {
        Mic::DeviceLanguage language;
        unsigned char offTime = 0;
        unsigned short offTime16 = 0;
        mic.getMonitorInfo(language, offTime);
        mic.getMonitorOffTime(offTime16);
        mic.getLanguage(language);
        break;
    }
    case 6: {
        Mic::SubDeviceType type;
        int count = 0;
        std::vector<int> indexes;
        std::vector<std::string> ids;
        mic.getSubDevInfo(type, count, indexes, ids);
        break;
    }
    case 7: {
        unsigned char level = 0;
        short gain = 0;
        Mic::DevButtonFuncType function;
        bool on = false;
        mic.getBatteryInfo(level);
        mic.getMicGain(gain);
        mic.getDevButtonFunction(function);
        mic.getLightingState(on);
        mic.getInfo(0x10, 0xFFFFFFFF, 0x01);
        break;
    }
    default:
        mic.pairDevices("ABCDE1");
        mic.connect();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Declared before the transfer, which keeps a reference to it and must not outlive it.
    hxfuzz::Input input(data, size);
    const int first = input.byte() % 9;
    auto transfer = std::make_shared<ScriptedTransfer>(input);
    {
        Mic mic(transfer, kReportId, [](std::string) {});
        mic.open();
        // Goes round the nine choices at most once: a first of 7 runs 7, 8, 0 and on to 6, unless
        // the input runs out earlier.
        for (int i = 0; i < 9 && input.size(); ++i)
            getter(mic, (first + i) % 9);
    }
    return 0;
}
