// The mSBC frame path of the dongle's audio: audio reports decoded by the dongle codec, then
// one decoder per channel keeping its state from frame to frame, a damaged frame replaced by
// the channel's last good one. Input: records of one control byte (bits 0-1 the channel byte of
// the report, bit 2 a fresh start of that channel, bits 3-7 the report's header byte) and the
// 57 frame bytes; a short last record is dropped like a report of the wrong size.
#include <HXDevice/DonglePraser.h>
#include <HXMultimedia/MsbcDecoder.h>

#include <sys/mman.h>
#include <unistd.h>

#include <any>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A buffer whose last byte is followed by a page without access, so that a read or write past
// its end faults even inside the uninstrumented codec library.
class GuardedBuffer {
public:
    explicit GuardedBuffer(size_t size) : m_size(size)
    {
        m_page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* base = mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED || mprotect(static_cast<uint8_t*>(base) + m_page, m_page, PROT_NONE) != 0)
            std::abort();
        m_base = static_cast<uint8_t*>(base);
    }
    ~GuardedBuffer() { munmap(m_base, 2 * m_page); }
    uint8_t* data() { return m_base + m_page - m_size; }

private:
    size_t m_size;
    size_t m_page = 0;
    uint8_t* m_base = nullptr;
};

GuardedBuffer& FrameBuffer()
{
    static GuardedBuffer buffer(MsbcDecoder::kFrameBytes);
    return buffer;
}

GuardedBuffer& PcmBuffer()
{
    static GuardedBuffer buffer(MsbcDecoder::kPcmBytes);
    return buffer;
}

// Decodes through the guarded buffers and checks what the decoder promises.
int Decode(MsbcDecoder& decoder, const std::vector<uint8_t>& frame, std::vector<uint8_t>& pcm)
{
    if (frame.size() != MsbcDecoder::kFrameBytes)
        std::abort();
    uint8_t* in = FrameBuffer().data();
    uint8_t* out = PcmBuffer().data();
    std::memcpy(in, frame.data(), frame.size());
    const int written = decoder.DecodeFrame(in, out);
    if (written != -1 && written != static_cast<int>(MsbcDecoder::kPcmBytes))
        std::abort();
    if (written > 0 && frame[0] != MsbcDecoder::kSyncByte)
        std::abort();
    if (std::memcmp(in, frame.data(), frame.size()) != 0) // the frame is read only
        std::abort();
    if (written > 0)
        pcm.assign(out, out + written);
    return written;
}

struct Channel {
    MsbcDecoder decoder;
    // Fed only the frames the channel's decoder took: a frame that does not decode must leave
    // the decoder as it was, so both give the same PCM for every frame that does.
    MsbcDecoder shadow;
    std::vector<uint8_t> lastGoodFrame;

    int DecodeChecked(const std::vector<uint8_t>& frame, std::vector<uint8_t>& pcm)
    {
        const int written = Decode(decoder, frame, pcm);
        if (written > 0) {
            std::vector<uint8_t> expected;
            if (Decode(shadow, frame, expected) <= 0 || expected != pcm)
                std::abort();
        }
        return written;
    }
};

// One block of PCM for a frame the way the audio source makes it: the frame's own decode, else
// the last good frame's, else silence.
std::vector<uint8_t> Produce(Channel& channel, const std::vector<uint8_t>& frame)
{
    std::vector<uint8_t> pcm(MsbcDecoder::kPcmBytes, 0);
    if (frame[0] == MsbcDecoder::kSyncByte && channel.DecodeChecked(frame, pcm) > 0) {
        channel.lastGoodFrame = frame;
        return pcm;
    }
    if (channel.lastGoodFrame.empty() || channel.DecodeChecked(channel.lastGoodFrame, pcm) <= 0)
        pcm.assign(MsbcDecoder::kPcmBytes, 0);
    return pcm;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kRecord = 1 + MsbcDecoder::kFrameBytes;
    std::array<Channel, 2> channels;
    DonglePraser praser;
    for (size_t at = 0; at + kRecord <= size; at += kRecord) {
        const uint8_t control = data[at];
        std::vector<uint8_t> payload{static_cast<uint8_t>(control >> 3), static_cast<uint8_t>(control & 3)};
        payload.reserve(2 + MsbcDecoder::kFrameBytes);
        payload.insert(payload.end(), data + at + 1, data + at + kRecord);
        HardwareType::DeviceMessage<DongleTypes::Event6150Dongle> message;
        if (!praser.Parse(DonglePraser::BuildReport(0x5556, payload), message) || !message.isEvent)
            std::abort();
        const auto* param = std::any_cast<DongleTypes::EVTAudioDataParam>(&message.payload);
        if (!param || param->channel != (control & 3) || param->data.size() != MsbcDecoder::kFrameBytes)
            std::abort();
        if (param->channel != 0 && param->channel != 1)
            continue;
        Channel& channel = channels[static_cast<size_t>(param->channel)];
        if (control & 4) { // a new start resets the decoders, the last good frame stays
            channel.decoder.Reset();
            channel.shadow.Reset();
        }
        if (Produce(channel, param->data).size() != MsbcDecoder::kPcmBytes)
            std::abort();
    }
    return 0;
}
