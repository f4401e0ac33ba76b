#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hxtest {

// A pseudo-terminal pair in raw mode. The code under test opens slaveName(); the test (or an
// emulator) talks through the master descriptor.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    int masterFd() const { return m_master; }
    const std::string& slaveName() const { return m_slaveName; }
    // Keep a slave descriptor open so that the master does not see EIO before the code under
    // test opens the slave; released by closeSlaveKeeper().
    void closeSlaveKeeper();
    // Closes the master: the slave side then reads EOF/EIO, as when a USB serial device vanishes.
    void closeMaster();

    bool writeMaster(const std::vector<uint8_t>& bytes);
    // Reads what is available within timeoutMs (returns as soon as something arrived and the
    // line stays quiet for quietMs).
    std::vector<uint8_t> readMaster(int timeoutMs, int quietMs = 20);
    // Reads exactly n bytes or until timeoutMs passes.
    std::vector<uint8_t> readMasterExactly(size_t n, int timeoutMs);
    // Waits until the slave side's input queue holds at least n bytes (what the master wrote has
    // been delivered to the line, where a flush on the slave reaches it). Needs the keeper.
    bool waitSlaveInput(size_t n, int timeoutMs);

private:
    int m_master = -1;
    int m_slaveKeeper = -1;
    std::string m_slaveName;
};

} // namespace hxtest
