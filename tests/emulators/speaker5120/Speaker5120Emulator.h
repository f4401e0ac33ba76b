#pragma once
// The 5120 speakerphone on the far end of a pty pair: decodes the command frames the host
// writes, answers as the device would, and after its own identity frame sends one FF 09 frame
// per attached sub-unit. Firmware frames (08 EE ...) on the same line go to the update target
// when one is attached. Runs its own reader thread until destroyed.

#include "CommandFrames.h"

#include <hxemu/LegacyOtaDevice.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hxemu {

struct SubUnit {
    uint32_t deviceType = 0;
    std::string productCode;
    std::string version;   // digits as the device sends them, e.g. "001002010"
    std::string sn;
    std::vector<uint8_t> mac;
};

struct Speaker5120State {
    uint32_t deviceType = 10;
    std::string productCode = "A5120";
    std::string version = "002000007";
    // Reported instead once the attached update target holds a whole image (empty: no change).
    std::string versionAfterUpdate;
    std::string sn = "SP5120000042";
    std::vector<uint8_t> mac{0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    std::vector<SubUnit> subUnits{
        {11, "A5121", "001002010", "SUB0001", {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}},
        {11, "A5121", "001002011", "SUB0002", {0x11, 0x12, 0x13, 0x14, 0x15, 0x16}},
        {12, "A5122", "003000001", "SUB0003", {0x21, 0x22, 0x23, 0x24, 0x25, 0x26}},
    };
    bool sendSubUnitFrames = true;  // after the identity reply
    uint8_t slaveId = 7;
    uint32_t clock = 0;
    int pulses = 0;
    // Network configuration.
    uint32_t configTime = 0;        // reported by 0x43; 0 = not configured (item left out)
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
    std::vector<uint8_t> certificate;
    int certificatePackages = 0;
};

class Speaker5120Emulator {
public:
    explicit Speaker5120Emulator(int masterFd);
    ~Speaker5120Emulator();
    Speaker5120Emulator(const Speaker5120Emulator&) = delete;
    Speaker5120Emulator& operator=(const Speaker5120Emulator&) = delete;

    void setFault(Fault fault, bool persistent = false);
    // Replies are written in pieces: cut after each of these byte offsets, pausing pauseMs.
    void setSplit(std::vector<size_t> cuts, int pauseMs);
    // The next reply is sent only after delayMs (past the host's timeout: a late reply).
    void setNextReplyDelay(int delayMs);
    // Number of replies written so far.
    int repliesSent() const;
    // Replies to certificate package n (0-based) and later are left out.
    void setSilentFromPackage(int package);
    Speaker5120State state() const;
    void setState(const Speaker5120State& state);
    std::vector<HostFrame> requests() const;
    int badFrames() const;
    // The device's update side: the firmware frames the host writes on the line, answered by it.
    void attachUpdateTarget(std::shared_ptr<LegacyOtaDevice> target);

private:
    void run();
    // Splits what arrived into firmware frames for the update target and command bytes.
    void feed(const uint8_t* bytes, size_t count, std::vector<HostFrame>& frames);
    void forwardUpdateReplies();
    void onFrame(const HostFrame& frame);
    std::vector<uint8_t> answer(const HostFrame& frame);
    std::vector<uint8_t> identityPayload(const SubUnit& unit) const;
    void send(const std::vector<uint8_t>& bytes);

    int m_fd;
    int m_wakeFd = -1;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    HostFrameDecoder m_decoder;
    Speaker5120State m_state;
    std::vector<HostFrame> m_requests;
    FaultSetting m_fault;
    std::vector<size_t> m_cuts;
    int m_pauseMs = 0;
    int m_silentFromPackage = -1;
    int m_nextDelayMs = 0;
    int m_repliesSent = 0;
    std::shared_ptr<LegacyOtaDevice> m_updateTarget;
    std::vector<uint8_t> m_firmwareFrame;
    std::thread m_thread;
};

} // namespace hxemu
