#pragma once
// The 5126 wireless-microphone receiver (or a transmitter) as its HID command channel answers:
// output reports in (report id first), input reports of 64 bytes out. Keeps the unit's settings
// so that a setting can be read back, and records every request it decoded.

#include "CommandFrames.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hxemu {

struct Mic5126State {
    // Audio items, tags 0xA1 + k of command 0x21.
    uint8_t soundMode = 1;
    uint8_t safeMode = 0;
    uint8_t noiseMode = 2;
    std::array<std::array<uint8_t, 6>, 3> noiseData{{{1, 2, 3, 4, 5, 1}, {0xFA, 0xFB, 0, 5, 6, 2}, {6, 5, 4, 3, 2, 0}}};
    uint8_t micGain = 0xF6;        // -10
    uint8_t micState = 1;
    uint8_t recordState = 0;
    uint8_t recordOverride = 1;
    uint8_t lighting = 1;
    // Receiver items of command 0x23.
    uint8_t language = 2;
    uint16_t offTime = 180;
    uint8_t buttonFunction = 1;
    uint8_t battery = 87;
    uint8_t subDeviceType = 0;
    std::vector<std::array<uint8_t, 6>> partners{{1, 0x11, 0x22, 0x33, 0x44, 0x55}, {2, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE}};
    uint8_t pairResult = 3;
    // Identity (command 0x29 with function type 1).
    uint32_t deviceType = 8;
    std::string productCode = "A5126";
    std::string version = "001004012";
    std::string sn = "RX5126000123";
    std::vector<uint8_t> mac{0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    uint8_t slaveId = 5;
    uint32_t clock = 0;
    bool restored = false;
    bool adfu = false;
    bool connected = false;
    std::vector<uint8_t> lastSetPayload;  // payload of the last setting command
    uint16_t lastSetCmd = 0;
};

class Mic5126Emulator {
public:
    static constexpr uint8_t kReportId = 3;
    static constexpr size_t kReportSize = 64;

    // One output report from the host; returns the input reports the unit sends back.
    std::vector<std::vector<uint8_t>> handleOutputReport(const uint8_t* data, size_t length);

    void setFault(Fault fault, bool persistent = false);
    // Answers late: each request waits up to delay (or until released) before it is answered, on
    // the thread that sent it. Zero answers at once again.
    void setAnswerDelay(std::chrono::milliseconds delay);
    void releaseAnswers();
    // Output reports received so far (also while their answer is held).
    size_t requestCount() const;
    Mic5126State state() const;
    void setState(const Mic5126State& state);
    std::vector<HostFrame> requests() const;
    void clearRequests();
    int badFrames() const;

private:
    std::vector<uint8_t> answer(const HostFrame& frame);
    std::vector<uint8_t> audioQuery(uint32_t mask);
    std::vector<uint8_t> receiverQuery(uint32_t mask);
    std::vector<uint8_t> setting(const HostFrame& frame);
    std::vector<std::vector<uint8_t>> toReports(const std::vector<uint8_t>& frame) const;

    mutable std::mutex m_mutex;
    HostFrameDecoder m_decoder;
    Mic5126State m_state;
    std::vector<HostFrame> m_requests;
    FaultSetting m_fault;
    mutable std::mutex m_delayMutex;
    std::condition_variable m_released;
    std::chrono::milliseconds m_delay{0};
    int m_releaseCount = 0;
    size_t m_decoded = 0;
};

} // namespace hxemu
