#pragma once
// One emulated hidraw node: input reports queued by the test or an emulator, written reports
// recorded and handed to a write handler, feature and input reports answered from a table,
// and a disconnect that makes every later operation fail as a removed device does.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace hxemu {

class FakeHidDevice {
public:
    using Report = std::vector<uint8_t>;
    // Called on the writer's thread with each written report (report id first). An emulator
    // answers by calling PushInputReport, from the handler or later.
    using WriteHandler = std::function<void(const Report&)>;
    // True for a report whose write is to fail with -1 (a device that refuses that report).
    using WriteRefuser = std::function<bool(const Report&)>;

    // An input report as the node delivers it: a non-zero report id is the first byte. As on
    // hidraw, a report pushed while no handle of the node is open is lost.
    void PushInputReport(const Report& report);
    void SetWriteHandler(WriteHandler handler);
    // Answers of GetFeatureReport / GetInputReport by report id (the answer starts with the id).
    void SetFeatureReport(uint8_t reportId, const Report& report);
    void SetInputReport(uint8_t reportId, const Report& report);
    // Writes fail with -1 while set (a device that refuses reports).
    void SetWriteFails(bool fails);
    // Writes of the reports it refuses fail with -1; asked on the writer's thread.
    void SetWriteRefuser(WriteRefuser refuser);
    // Whether handles opened later can have a waiting read woken (as a hidraw node read with a
    // wake descriptor can); true unless set.
    void SetWakeable(bool wakeable);
    bool Wakeable() const;
    // Removes the device: pending and later reads, writes and requests return -1.
    void Disconnect();
    bool Disconnected() const;

    std::vector<Report> Writes() const;
    // Waits until at least n reports were written; false on timeout.
    bool WaitForWrites(size_t n, int timeoutMs) const;
    size_t PendingInputReports() const;
    // The timeouts of the last kKeptReadTimeouts reads asked of the device, oldest first.
    std::vector<int> ReadTimeouts() const;
    static constexpr size_t kKeptReadTimeouts = 64;
    int OpenCount() const;
    int OpenHandles() const;

    // One handle's wake: Wake ends the Read waiting with it, or else its next Read, with 0.
    struct ReadWake {
        bool pending = false;  // guarded by the device's lock
    };

    // The seam side, used by the bus's handles.
    int Read(uint8_t* buffer, size_t length, int timeoutMs, ReadWake* wake = nullptr);
    void Wake(ReadWake& wake);
    int Write(const uint8_t* data, size_t length);
    int GetFeatureReport(uint8_t* buffer, size_t length);
    int GetInputReport(uint8_t* buffer, size_t length);
    void HandleOpened();
    void HandleClosed();

private:
    int Answer(const std::map<uint8_t, Report>& table, uint8_t* buffer, size_t length);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<Report> m_input;
    std::vector<Report> m_writes;
    std::map<uint8_t, Report> m_features;
    std::map<uint8_t, Report> m_inputReports;
    WriteHandler m_writeHandler;
    WriteRefuser m_writeRefuser;
    std::deque<int> m_readTimeouts;
    bool m_wakeable = true;
    bool m_writeFails = false;
    bool m_disconnected = false;
    int m_openCount = 0;
    int m_openHandles = 0;
};

} // namespace hxemu
