#pragma once
// The 6154 headset on its USB cable: 64-byte reports whose first two bytes are the 16-bit id
// (0x60xx; the first byte is the HID report id) followed by the payload, zero-filled. Every
// request is answered with a report of the same id.

#include <hxemu/Headset6154Model.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace hxemu {

class Headset6154HidEmulator {
public:
    using InputSink = std::function<void(const std::vector<uint8_t>&)>;

    explicit Headset6154HidEmulator(std::shared_ptr<Headset6154Model> model);

    void SetInputSink(InputSink sink);
    // One output report as written (report id first).
    void HandleOutputReport(const std::vector<uint8_t>& report);
    // A 64-byte input report of the id and payload.
    static std::vector<uint8_t> Report(uint16_t id, const std::vector<uint8_t>& payload);
    void Send(uint16_t id, const std::vector<uint8_t>& payload);

    std::vector<std::vector<uint8_t>> Received() const;
    Headset6154Model& Model() { return *m_model; }

    std::atomic<bool> silent{false};
    std::atomic<int> flagReply{-1}; // when >= 0, every flag reply carries this byte
    std::atomic<int> eqDelta{0};    // added to the echoed equaliser index

private:
    std::vector<uint8_t> Answer(uint16_t id, const std::vector<uint8_t>& payload);

    std::shared_ptr<Headset6154Model> m_model;
    mutable std::mutex m_mutex;
    InputSink m_sink;
    std::vector<std::vector<uint8_t>> m_received;
};

} // namespace hxemu
