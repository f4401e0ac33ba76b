#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace hxemu {

// One unit of the wireless microphone set in update mode, over 64-byte HID reports (report id 3):
// SIMC frames with their XOR checksum; the nRF5340 cores take Secure DFU objects in SLIP (create,
// write, CRC, execute); the ATS2835 asks for byte ranges and checks their CRC; the UI resources
// arrive in 58-byte frames with CRC checks. Every frame is decoded byte by byte and checked.
class Mic5126OtaDevice {
public:
    using Clock = std::chrono::steady_clock;

    struct Config {
        std::string uiVersion = "012";          // the unit's UI version; "000" asks for the complete package
        std::vector<std::pair<uint32_t, uint32_t>> atsRanges; // ranges the ATS2835 asks for; empty: whole image
        uint32_t atsImageSize = 0;              // size of the ATS2835 image the unit expects
        int refuseCommand = 0;                  // this upgrade request (0x02..0x04, 0x0A) is refused
        int refuseTimes = 0;                    // how often (0: always)
        int dropReply = 0;                      // the nth reply is never sent
        int corruptReply = 0;                   // the nth reply has a wrong checksum
        int silentAfterWrites = -1;             // after this many writes the unit answers nothing
        int writeDelayUs = 0;                   // every write takes this long (a slow link)
        uint32_t dfuCrcXor = 0;                 // a wrong CRC in the nth-object CRC response
        int badCrcObject = 0;
        int failedExecuteObject = 0;            // the execute of this object (1-based) answers "operation failed"
        int uiCompleteDelayMs = 0;              // installing the UI before the reply to 0x0E
        int atsRepeatRange = -1;                // this range is asked for again once
    };

    explicit Mic5126OtaDevice(Config config);

    int write(const uint8_t* data, int length);
    int read(uint8_t* buffer, int capacity, int timeoutMs);

    // What the unit received.
    std::vector<uint8_t> dfuImage(int core, int objectType) const; // executed objects only
    std::vector<uint32_t> createdObjectSizes() const;
    std::vector<uint8_t> atsImage() const;
    bool atsDone() const;
    std::vector<uint8_t> uiFile() const;
    std::string uiName() const;
    int uiCrcChecks() const;
    bool uiCompleted() const;
    std::vector<int> requests() const;      // upgrade request commands in order (0x02..0x05, 0x0A, 0x0D)
    std::vector<std::string> uiVersionsAsked() const;
    int errorNotices() const;
    std::vector<std::string> errors() const;

    // A SIMC report from its fields, as the unit sends it.
    static std::vector<uint8_t> frame(uint8_t command, uint8_t type, const std::vector<uint8_t>& payload);

private:
    struct Object {
        std::vector<uint8_t> data;
        uint32_t size = 0;
        uint8_t type = 0;
    };
    void onFrame(uint8_t type, uint8_t command, const std::vector<uint8_t>& payload);
    void onRequest(uint8_t command, const std::vector<uint8_t>& payload);
    void onSlipByte(uint8_t byte);
    void onDfuPacket(const std::vector<uint8_t>& packet);
    void onAtsData(const std::vector<uint8_t>& payload);
    void onAtsAnswer(const std::vector<uint8_t>& payload);
    void onUiControl(const std::vector<uint8_t>& payload);
    void askAtsRange();
    void queue(uint8_t command, uint8_t type, const std::vector<uint8_t>& payload, int delayMs = 0);
    void dfuRespond(const std::vector<uint8_t>& response);
    void error(const std::string& text);

    Config m_config;
    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::pair<Clock::time_point, std::vector<uint8_t>>> m_replies;
    int m_repliesQueued = 0;
    int m_writes = 0;
    int m_refusals = 0;
    bool m_muted = false;

    std::vector<int> m_requests;
    std::vector<std::string> m_uiVersionsAsked;
    std::vector<std::string> m_errors;
    int m_errorNotices = 0;

    // Secure DFU
    int m_dfuCore = -1;
    std::vector<uint8_t> m_slipPacket;
    bool m_slipEscape = false;
    Object m_object;
    int m_objects = 0;
    std::vector<uint32_t> m_createdSizes;
    std::map<int, std::vector<uint8_t>> m_dfuImages; // core * 10 + type -> executed bytes

    // ATS2835
    bool m_atsActive = false;
    size_t m_atsRange = 0;
    std::vector<std::pair<uint32_t, uint32_t>> m_ranges;
    std::vector<uint8_t> m_atsRangeData;
    std::vector<uint8_t> m_atsImage;
    bool m_atsRepeated = false;
    bool m_atsDone = false;

    // UI
    std::string m_uiName;
    std::vector<uint8_t> m_uiFile;
    uint32_t m_uiCrc = 0;
    int m_uiChecks = 0;
    bool m_uiCompleted = false;
};

} // namespace hxemu
