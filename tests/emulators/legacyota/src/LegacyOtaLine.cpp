/*
 * Bridges a file descriptor and a LegacyOtaDevice with one background thread. The thread waits
 * briefly for input, cuts the byte stream into frames, passes them to the device, then writes out
 * whatever replies are due. Partial input stays in m_rx between reads and belongs to that thread,
 * while the mutex guards the recorded frames, the stray count and writes to the line. The
 * descriptor and the device are borrowed, so both must outlive this object.
 */
#include <hxemu/LegacyOtaLine.h>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace hxemu {

namespace {
constexpr uint8_t kLead[3] = {0x08, 0xEE, 0x00};
// Leaves room for a 498-byte payload, which makes a 512-byte frame. The limit stops a damaged
// length field from swallowing up to 65535 bytes of later frames.
constexpr size_t kMaxFrame = 600;
} // namespace

LegacyOtaLine::LegacyOtaLine(int masterFd, LegacyOtaDevice& device) : LegacyOtaLine(masterFd, device, Faults())
{
}

LegacyOtaLine::LegacyOtaLine(int masterFd, LegacyOtaDevice& device, Faults faults, bool recordFrames)
    : m_fd(masterFd), m_device(device), m_faults(faults), m_record(recordFrames)
{
    // Started in the body, once the members that run() uses have been initialised.
    m_thread = std::thread([this] { run(); });
}

LegacyOtaLine::~LegacyOtaLine()
{
    // The flag must be set before the join. The thread sees it after its short poll, and
    // writeAll() gives up on it too, so a blocked line does not hold up destruction.
    m_stop = true;
    m_thread.join();
}

std::vector<std::vector<uint8_t>> LegacyOtaLine::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::vector<std::vector<uint8_t>> LegacyOtaLine::controlFrames() const
{
    std::vector<std::vector<uint8_t>> control;
    // frames() takes the lock and returns a copy, so this method must not lock the mutex itself.
    // Without recording the result is empty.
    for (auto& frame : frames())
        if (frame.size() > 6 && frame[6] == 0x01)
            control.push_back(frame);
    return control;
}

int LegacyOtaLine::strayBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stray;
}

void LegacyOtaLine::sendRaw(const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    writeAll(bytes.data(), bytes.size());
}

// The caller holds m_mutex, which keeps one message from being mixed into another. Short writes
// are continued; an error other than EAGAIN or EINTR drops the rest.
void LegacyOtaLine::writeAll(const uint8_t* data, size_t length)
{
    size_t done = 0;
    while (done < length && !m_stop) {
        const ssize_t n = ::write(m_fd, data + done, length - done);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        pollfd p{m_fd, POLLOUT, 0};
        ::poll(&p, 1, 10);
    }
}

void LegacyOtaLine::run()
{
    std::vector<uint8_t> buffer(65536);
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        // The 2 ms limit lets delayed replies go out even when the host sends nothing.
        if (::poll(&p, 1, 2) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
            if (n > 0)
                feed(buffer.data(), size_t(n));
        }
        deliverReplies();
    }
}

void LegacyOtaLine::feed(const uint8_t* data, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const uint8_t byte = data[i];
        if (m_rx.size() < 3 && byte != kLead[m_rx.size()]) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A mismatch discards the partial lead, but a byte 08 may itself begin a frame. For 08
            // EE 08 EE 00 the first two bytes are stray and the third starts the new lead.
            m_stray += int(m_rx.size()) + (byte == kLead[0] ? 0 : 1);
            m_rx.clear();
            if (byte != kLead[0])
                continue;
        }
        m_rx.push_back(byte);
        // Nine bytes are needed before the length field at 7 and 8 can be read.
        if (m_rx.size() < 9)
            continue;
        const size_t total = m_rx[7] | (size_t(m_rx[8]) << 8);
        if (total < 10 || total > kMaxFrame) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stray += int(m_rx.size());
            m_rx.clear();
            continue;
        }
        if (m_rx.size() < total)
            continue;
        // Recorded before the device sees it, so frames the device refuses or finds faulty are
        // kept as well.
        if (m_record) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.push_back(m_rx);
        }
        // Called without the lock, because the device may sleep here to imitate a slow link.
        m_device.write(m_rx.data(), int(m_rx.size()));
        m_rx.clear();
    }
}

void LegacyOtaLine::deliverReplies()
{
    std::vector<uint8_t> joined;
    uint8_t reply[1024];
    for (;;) {
        const int n = m_device.read(reply, sizeof reply, 0);
        if (n <= 0)
            break;
        // Joining takes precedence: when both faults are set, the replies are not split.
        if (m_faults.joinReplies) {
            joined.insert(joined.end(), reply, reply + n);
            continue;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        // The lock stays held through the pause, so sendRaw() cannot slip bytes between the
        // halves. A 14-byte reply goes out as 7 and 7.
        if (m_faults.splitReplies && n > 1) {
            const int half = n / 2;
            writeAll(reply, size_t(half));
            std::this_thread::sleep_for(std::chrono::milliseconds(m_faults.splitPauseMs));
            writeAll(reply + half, size_t(n - half));
        } else {
            writeAll(reply, size_t(n));
        }
    }
    if (!joined.empty()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        writeAll(joined.data(), joined.size());
    }
}

} // namespace hxemu
