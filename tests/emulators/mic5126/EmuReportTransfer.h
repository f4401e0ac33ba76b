#pragma once
// A transport whose far end is an emulator function: every write is handed to the emulator,
// and the reports it answers are queued for read(). Stands in for an HID interface where the
// hidraw read side cannot be emulated; also serves as the zero-latency loopback of benchmarks.

#include <HXTransfer/IHXTransfer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace hxemu {

class EmuReportTransfer : public IHXTransfer {
public:
    using Device = std::function<std::vector<std::vector<uint8_t>>(const uint8_t*, size_t)>;

    explicit EmuReportTransfer(Device device) : m_device(std::move(device)) {}
    ~EmuReportTransfer() = default;

    bool open() override;
    void close() override;
    bool IsOpen() override;
    int write(uint8_t* data, int length) override;
    // One queued report (cut to length), waiting up to timeoutMs; 0 on timeout.
    int read(uint8_t* buffer, int length, int timeoutMs) override;

    // Makes open() fail.
    void setOpenFails(bool fails) { m_openFails = fails; }
    // Makes write() fail (returns -1).
    void setWriteFails(bool fails) { m_writeFails = fails; }
    // Queues bytes as if the device had sent them unasked.
    void inject(std::vector<uint8_t> report);
    int writes() const;
    std::vector<std::vector<uint8_t>> written() const;

private:
    Device m_device;
    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::vector<uint8_t>> m_reports;
    std::vector<std::vector<uint8_t>> m_written;
    bool m_open = false;
    bool m_openFails = false;
    bool m_writeFails = false;
};

} // namespace hxemu
