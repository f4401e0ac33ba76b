#pragma once
// The 5236 camera in its log-reading or update mode, as a CDC port: the emulator holds the
// master side of a pty, decodes the host's legacy frames byte by byte (08 EE 00, command
// big-endian, length little-endian, payload, additive checksum) and answers with 09 FF 00
// frames built from the layouts of the log upload and the serial firmware update. Frames with a
// wrong checksum or layout are counted and not answered.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hxemu {

class Camera5236SerialEmulator {
public:
    struct HostFrame {
        uint32_t command;
        std::vector<uint8_t> payload;
    };

    struct Script {
        // Log upload: the log text is cut into pieces of pieceSize bytes.
        std::string log = "boot ok\nsensor ok\n";
        size_t pieceSize = 8;
        bool answerLogStart = true;
        bool announceEmptyLog = false;
        int piecesToSend = -1;      // -1: all
        uint8_t uploadState = 0;
        // Update.
        bool answerStart = true;
        int verification = 1;       // -1: never sent
        int installError = -1;      // -1: none
        int installResult = 1;      // -1: never sent
        int transferErrors = 0;     // 0x10704 reports sent after the start command
        int requestFirstIndex = 0;
        // Resend request: after this packet the camera asks for resendFrom once (-1: none).
        int resendAfter = -1;
        int resendFrom = 0;
    };

    explicit Camera5236SerialEmulator(int masterFd);
    ~Camera5236SerialEmulator();

    void setScript(const Script& script);
    std::vector<HostFrame> frames() const;
    int badFrames() const;
    std::vector<uint8_t> image() const;
    uint32_t announcedSize() const;
    uint32_t announcedPackets() const;
    // Frames the camera sends, built by the layout (tests of the splitter use it too).
    static std::vector<uint8_t> reply(uint32_t command, const std::vector<uint8_t>& payload);
    void send(const std::vector<uint8_t>& bytes);
    // Waits until a host frame of that command has arrived (false after timeoutMs).
    bool waitFor(uint32_t command, int timeoutMs);

private:
    void run();
    void feed(uint8_t byte);
    void handle(const HostFrame& frame);
    void onLogStart();
    void onStart(const std::vector<uint8_t>& p);
    void onPacket(const std::vector<uint8_t>& p);
    void finishUpdate();

    int m_fd;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    Script m_script;
    std::vector<uint8_t> m_rx;
    std::vector<HostFrame> m_frames;
    int m_bad = 0;
    std::vector<uint8_t> m_image;
    uint32_t m_size = 0;
    uint32_t m_packets = 0;
    bool m_resent = false;
    std::thread m_thread;
};

} // namespace hxemu
