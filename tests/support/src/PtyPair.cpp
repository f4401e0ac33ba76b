/*
 * Opens a pseudo terminal pair so that a test can play the device on the master end while the code
 * under test opens the slave by name. The master is non-blocking, and the read and write methods
 * wait with poll between attempts. The object keeps a slave descriptor of its own, which holds the
 * line open between users and lets waitSlaveInput see what is still unread.
 */
#include <hxtest/PtyPair.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace hxtest {

PtyPair::PtyPair()
{
    char name[256] = {};
    int slave = -1;
    struct termios tio {};
    // Raw mode turns off echo and newline translation, so binary frames cross unchanged and the
    // master does not read back its own writes.
    cfmakeraw(&tio);
    if (openpty(&m_master, &slave, name, &tio, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    m_slaveName = name;
    // On Linux a master read fails with EIO once the last slave descriptor is closed; this one
    // prevents that until closeSlaveKeeper is called.
    m_slaveKeeper = slave;
    int flags = fcntl(m_master, F_GETFL);
    fcntl(m_master, F_SETFL, flags | O_NONBLOCK);
}

PtyPair::~PtyPair()
{
    closeSlaveKeeper();
    closeMaster();
}

void PtyPair::closeSlaveKeeper()
{
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    // The -1 makes a second call harmless: the destructor may follow an explicit close, and by
    // then the number could belong to another file.
    m_slaveKeeper = -1;
}

void PtyPair::closeMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

bool PtyPair::writeMaster(const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // The pty buffer is full or a signal came in: wait up to 100 ms for room, then try the
        // rest again from the done offset.
        struct pollfd p {m_master, POLLOUT, 0};
        ::poll(&p, 1, 100);
    }
    return true;
}

std::vector<uint8_t> PtyPair::readMaster(int timeoutMs, int quietMs)
{
    std::vector<uint8_t> out;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0)
            break;
        // Until the first byte arrives the whole remaining time may pass; after that a gap of
        // quietMs ends the read. With a timeout of 1000 and a quiet time of 50, a lone burst at
        // 200 ms returns at about 250 ms. The deadline still caps a steady stream.
        int wait = out.empty() ? static_cast<int>(left) : std::min<int>(quietMs, static_cast<int>(left));
        struct pollfd p {m_master, POLLIN, 0};
        int r = ::poll(&p, 1, wait);
        if (r <= 0) {
            if (!out.empty())
                break;
            continue;
        }
        uint8_t buf[4096];
        ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

std::vector<uint8_t> PtyPair::readMasterExactly(size_t n, int timeoutMs)
{
    std::vector<uint8_t> out;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < n) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0)
            break;
        struct pollfd p {m_master, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        uint8_t buf[4096];
        // Asks for no more than is missing, so later bytes stay queued for the next read: for n =
        // 6000 the first read takes at most 4096. On a timeout the caller gets the shorter result.
        ssize_t r = ::read(m_master, buf, std::min(sizeof buf, n - out.size()));
        if (r <= 0)
            break;
        out.insert(out.end(), buf, buf + r);
    }
    return out;
}

bool PtyPair::waitSlaveInput(size_t n, int timeoutMs)
{
    if (m_slaveKeeper < 0)
        return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int queued = 0;
        // FIONREAD counts the bytes queued for the slave without consuming them, so the real
        // reader still gets them. The check comes before the deadline test, so a zero timeout
        // still looks once.
        if (::ioctl(m_slaveKeeper, FIONREAD, &queued) == 0 && queued >= 0 && static_cast<size_t>(queued) >= n)
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace hxtest
