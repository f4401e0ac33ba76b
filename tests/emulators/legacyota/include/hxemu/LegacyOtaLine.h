#pragma once
// A LegacyOtaDevice on the device end of a serial line (the master of a pseudo-terminal): a
// thread reads what the host writes, reassembles the 08 EE frames byte by byte (a bad head or
// length resynchronises on the next 08 EE 00), hands each frame to the device and writes the
// device's replies back, as a USB serial device would, with the line's own faults.

#include <hxemu/LegacyOtaDevice.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace hxemu {

class LegacyOtaLine {
public:
    struct Faults {
        bool splitReplies = false; // every reply goes out in two writes, a pause apart
        int splitPauseMs = 20;
        bool joinReplies = false;  // the replies due together go out in one write
    };

    LegacyOtaLine(int masterFd, LegacyOtaDevice& device);
    LegacyOtaLine(int masterFd, LegacyOtaDevice& device, Faults faults, bool recordFrames = true);
    ~LegacyOtaLine();
    LegacyOtaLine(const LegacyOtaLine&) = delete;
    LegacyOtaLine& operator=(const LegacyOtaLine&) = delete;

    // Every frame the host sent, as it arrived (when recording).
    std::vector<std::vector<uint8_t>> frames() const;
    std::vector<std::vector<uint8_t>> controlFrames() const;
    // Bytes that belonged to no frame.
    int strayBytes() const;
    // Writes bytes to the host as they are (a reply the test builds itself).
    void sendRaw(const std::vector<uint8_t>& bytes);

private:
    void run();
    void feed(const uint8_t* data, size_t length);
    void deliverReplies();
    void writeAll(const uint8_t* data, size_t length);

    int m_fd;
    LegacyOtaDevice& m_device;
    Faults m_faults;
    bool m_record;
    std::atomic<bool> m_stop{false};
    std::vector<uint8_t> m_rx;
    mutable std::mutex m_mutex; // m_frames, m_stray and the writes to the line
    std::vector<std::vector<uint8_t>> m_frames;
    int m_stray = 0;
    std::thread m_thread;
};

} // namespace hxemu
