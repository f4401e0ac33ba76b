#pragma once
// One connected device and the upgrade running on it.

#include <HidDfu/IDfuTransport.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace HidDfu {

class DfuSession {
public:
    explicit DfuSession(std::unique_ptr<IDfuTransport> transport);
    ~DfuSession();

    // False (with the reason in error) when an upgrade already runs.
    bool Start(std::vector<uint8_t> image, std::string& error);
    int Progress() const { return m_progress.load(); }
    int Result() const { return m_result.load(); }
    std::string Error() const;
    // Tells a running upgrade to stop and waits for its thread.
    void Stop();

private:
    void Run(std::vector<uint8_t> image);
    bool Exchange(uint8_t opcode, const std::vector<uint8_t>& data, std::vector<uint8_t>& answer);
    void Fail(const std::string& error);

    std::unique_ptr<IDfuTransport> m_transport;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_progress{0};
    std::atomic<int> m_result;
    mutable std::mutex m_errorMutex;
    std::string m_error;
};

} // namespace HidDfu
