#pragma once
// The 5110 speakerphone's HID side behind a fake hidraw node. Output reports start with report
// id 4 and the command byte: 03 version, 04 serial number, 05 battery, 02 switch to CDC. Answers
// are input reports: frame reports (id 2) around data reports (id 1, one answer byte in the
// second byte).

#include <hxemu/FakeHidDevice.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace hxemu {

class Hid5110Emulator {
public:
    Hid5110Emulator(std::shared_ptr<FakeHidDevice> node, uint16_t major, uint16_t minor, std::string serialNumber,
                    uint8_t batteryLevel);
    ~Hid5110Emulator();

    void SetVersion(uint16_t major, uint16_t minor);
    // Queues input reports nobody asked for (stale answers a request must drain first).
    void PushStaleReports(int count);

    std::atomic<bool> silent{false};
    std::atomic<bool> badLastFrame{false};     // last report of an answer is not a frame report
    std::atomic<int> answersBeforeGood{0};     // this many answers go silent first
    std::atomic<int> cdcSwitches{0};

private:
    void OnWrite(const FakeHidDevice::Report& report);
    void Answer(const std::vector<uint8_t>& data);

    std::shared_ptr<FakeHidDevice> m_node;
    std::mutex m_mutex;
    uint16_t m_major;
    uint16_t m_minor;
    std::string m_serialNumber;
    uint8_t m_batteryLevel;
};

} // namespace hxemu
