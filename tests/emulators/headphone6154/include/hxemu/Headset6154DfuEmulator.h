#pragma once
// The 6154 headset in firmware-upgrade mode on its vendor HID collection, as the HID DFU
// library reaches it: it decodes the start, block and finish reports byte by byte, collects the
// image, checks it against the announced size and CRC-32 and answers with a status. Faults can
// be set to test the error paths.

#include <HidDfu/IDfuTransport.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace hxemu {

class Headset6154DfuEmulator : public HidDfu::IDfuTransport {
public:
    int Write(const uint8_t* data, std::size_t length) override;
    int Read(uint8_t* buffer, std::size_t length, int timeoutMs) override;

    std::vector<uint8_t> Image() const;
    int Blocks() const;
    bool Finished() const;

    // Faults.
    std::atomic<bool> refuseStart{false};
    std::atomic<int> silentAfterBlocks{-1};     // no answer to any request after this many blocks
    std::atomic<int> disconnectAfterBlocks{-1}; // the headset leaves after this many blocks
    std::atomic<int> offsetDelta{0};            // added to the echoed block offset
    std::atomic<bool> rejectImage{false};       // the verdict is a failure whatever arrived

private:
    void Answer(uint8_t opcode, std::vector<uint8_t> data);
    static uint32_t U32(const uint8_t* p);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<uint8_t>> m_answers;
    bool m_gone = false;
    uint32_t m_size = 0;
    uint32_t m_crc = 0;
    std::vector<uint8_t> m_image;
    int m_blocks = 0;
    bool m_finished = false;
};

} // namespace hxemu
