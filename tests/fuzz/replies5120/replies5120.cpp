// The 5120 speakerphone over its serial stream: every request is answered with a well-framed
// reply whose payload comes from the input, followed by raw bytes from the input (the frames the
// speakerphone sends for its sub-units, or noise). Input: per request, one length byte and that
// many payload bytes, then one length byte and that many raw bytes. The identity is read, then
// the sub-units are collected: at most four, none without a serial number or with the
// speakerphone's own.
#include <HXDeviceInterface/HXDeviceInterface5120.h>
#include <HXProtocol/HXProtocol.h>
#include <HXTransfer/IHXTransfer.h>

#include "FuzzInput.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace {

// A serial stream that answers each host frame at once; a read with nothing queued fails
// instead of waiting.
class ScriptedStream final : public IHXTransfer {
public:
    explicit ScriptedStream(hxfuzz::Input& input) : m_input(input), m_device(HXProtocol::Device, {}) {}
    bool open() override { return m_open = true; }
    void close() override { m_open = false; }
    bool IsOpen() override { return m_open; }
    int write(uint8_t* data, int length) override
    {
        // FF 08 function slave flags cmd(2) length(2) ...
        if (length >= 7 && data[0] == 0xFF && data[1] == 0x08)
            reply(static_cast<unsigned short>(data[5] | (data[6] << 8)), data[2]);
        return length;
    }
    int read(uint8_t* buffer, int length, int) override
    {
        if (m_stream.empty() || length <= 0)
            return -1;
        const int n = std::min(length, static_cast<int>(m_stream.size()));
        std::copy(m_stream.begin(), m_stream.begin() + n, buffer);
        m_stream.erase(m_stream.begin(), m_stream.begin() + n);
        return n;
    }

private:
    void reply(unsigned short cmd, unsigned char function)
    {
        if (!m_input.size())
            return;
        size_t count = m_input.byte();
        const uint8_t* payload = m_input.take(count);
        m_device.setFunctionType(function);
        std::vector<unsigned char> frame(count + 16);
        const int size = m_device.assembleData(static_cast<unsigned short>(cmd | 0x800), payload,
                                               static_cast<int>(count), frame.data(),
                                               static_cast<int>(frame.size()), 0);
        m_stream.insert(m_stream.end(), frame.begin(), frame.begin() + std::max(0, size));
        size_t raw = m_input.byte();
        const uint8_t* bytes = m_input.take(raw);
        m_stream.insert(m_stream.end(), bytes, bytes + raw);
    }

    hxfuzz::Input& m_input;
    HXProtocol m_device;
    std::deque<uint8_t> m_stream;
    bool m_open = false;
};

class Speaker final : public HXDeviceInterface5120 {
public:
    explicit Speaker(std::shared_ptr<IHXTransfer> transfer)
        : HXDeviceInterface5120(0x4B5D, 0x5120, "Speaker 5120", "/dev/null-5120", [](std::string) {})
    {
        m_transfer = std::move(transfer);
    }
    // The serial number read from the speakerphone (getSN names a placeholder when none was).
    const std::string& readSerialNumber() const { return m_sn; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    auto stream = std::make_shared<ScriptedStream>(input);
    Speaker speaker(stream);
    speaker.open();
    for (int round = 0; round < 2; ++round) {
        const int count = speaker.readSubDeviceInfo();
        const HXDeviceInterface5120::SubDeviceMap units = speaker.getSubDeviceList();
        if (count != static_cast<int>(units.size()) || units.size() > HXDeviceInterface5120::kMaxSubDevices)
            std::abort();
        for (const auto& unit : units) {
            if (unit.first.empty() || unit.first != unit.second.sn || unit.first == speaker.readSerialNumber())
                std::abort();
        }
    }
    return 0;
}
