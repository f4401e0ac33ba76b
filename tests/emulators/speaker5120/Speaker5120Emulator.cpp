/*
 * Answers a host's command frames on one descriptor, with faults, delays and splits that a test
 * can set while it runs. A reader thread polls, hands what it read to feed(), and passes each
 * decoded command frame to onFrame(), which builds the payload with answer(), shapes the reply and
 * writes it through send(). Replies of an attached update target are written by the same thread,
 * so they never land inside a command reply. The state shared with the test's thread is guarded by
 * m_mutex, which is released before a reply is delayed or written.
 */
#include "Speaker5120Emulator.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace hxemu {

// The wake descriptor must exist before the thread starts, because run() polls it from its first
// round. masterFd stays the caller's: the destructor does not close it.
Speaker5120Emulator::Speaker5120Emulator(int masterFd) : m_fd(masterFd)
{
    m_wakeFd = eventfd(0, EFD_CLOEXEC);
    m_thread = std::thread([this] { run(); });
}

// The order matters: the flag is set before the wake-up so that the woken thread sees it, and
// m_wakeFd is closed only after the join, since the thread may still be polling it. A reply being
// delayed is waited for.
Speaker5120Emulator::~Speaker5120Emulator()
{
    m_stop = true;
    uint64_t one = 1;
    // A wake-up that fails leaves the thread to its next poll time-out.
    if (::write(m_wakeFd, &one, sizeof one) < 0) {
    }
    m_thread.join();
    ::close(m_wakeFd);
}

// Each received command frame takes from this setting once, even one that setSilentFromPackage()
// then leaves unanswered.
void Speaker5120Emulator::setFault(Fault fault, bool persistent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = {fault, persistent};
}

// The cuts stay in force for later replies until they are set again.
void Speaker5120Emulator::setSplit(std::vector<size_t> cuts, int pauseMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cuts = std::move(cuts);
    m_pauseMs = pauseMs;
}

// Used up by the next reply that is really sent; a frame left without a reply does not consume it.
void Speaker5120Emulator::setNextReplyDelay(int delayMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextDelayMs = delayMs;
}

// Counts one per answered command frame, however many pieces or sub-unit frames it took. Replies
// of the update target are not counted.
int Speaker5120Emulator::repliesSent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_repliesSent;
}

void Speaker5120Emulator::setSilentFromPackage(int package)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silentFromPackage = package;
}

Speaker5120State Speaker5120Emulator::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

// Replaces everything, counters and stored certificate included. To change one field, start from
// state(); what a frame changes between the two calls is overwritten.
void Speaker5120Emulator::setState(const Speaker5120State& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = state;
}

// Frames are recorded before faults and silence apply, so unanswered ones are listed too.
std::vector<HostFrame> Speaker5120Emulator::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void Speaker5120Emulator::attachUpdateTarget(std::shared_ptr<LegacyOtaDevice> target)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_updateTarget = std::move(target);
}

// The caller holds m_mutex. A firmware frame may be spread over several reads, as m_firmwareFrame
// keeps the beginning between calls.
void Speaker5120Emulator::feed(const uint8_t* bytes, size_t count, std::vector<HostFrame>& frames)
{
    // Firmware frames: 08 EE 00 00 00 07, command, length (16-bit little-endian, whole frame).
    static const uint8_t kHead[] = {0x08, 0xEE, 0x00, 0x00, 0x00, 0x07};
    const auto onFrame = [&](const HostFrame& frame) { frames.push_back(frame); };
    for (size_t i = 0; i < count; ++i) {
        const uint8_t b = bytes[i];
        if (!m_firmwareFrame.empty()) {
            m_firmwareFrame.push_back(b);
            const size_t size = m_firmwareFrame.size();
            // The first six bytes must match the head one by one. At the first difference the
            // bytes gathered so far are dropped and do not reach the command decoder.
            if (size <= sizeof kHead && b != kHead[size - 1]) {
                m_firmwareFrame.clear();
                continue;
            }
            // Both length bytes are there from nine bytes on. With 0C 00 in them, the frame is
            // passed on when its twelfth byte arrives.
            if (size >= 9 && size == static_cast<size_t>(m_firmwareFrame[7] | (m_firmwareFrame[8] << 8))) {
                m_updateTarget->write(m_firmwareFrame.data(), static_cast<int>(size));
                m_firmwareFrame.clear();
            }
            continue;
        }
        // 0x08 may also occur inside a command frame, so it opens a firmware frame only while the
        // decoder is idle.
        if (m_updateTarget && b == kHead[0] && m_decoder.idle()) {
            m_firmwareFrame.assign(1, b);
            continue;
        }
        // Fed one byte at a time so that idle() is up to date when the next byte is judged.
        m_decoder.feed(&b, 1, onFrame);
    }
}

// The shared pointer is copied under the lock, which keeps the target alive while its replies are
// written without the lock.
void Speaker5120Emulator::forwardUpdateReplies()
{
    std::shared_ptr<LegacyOtaDevice> target;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        target = m_updateTarget;
    }
    if (!target)
        return;
    uint8_t reply[64];
    int n;
    while ((n = target->read(reply, sizeof reply, 0)) > 0)
        send(std::vector<uint8_t>(reply, reply + n));
}

int Speaker5120Emulator::badFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_decoder.badFrames();
}

void Speaker5120Emulator::run()
{
    uint8_t buffer[512];
    while (!m_stop) {
        struct pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        bool updating;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            updating = m_updateTarget != nullptr;
        }
        // The target's replies are fetched by polling, hence the short time-out once one is
        // attached. A target attached during a long wait may go unnoticed for up to a second.
        int r = ::poll(fds, 2, updating ? 5 : 1000);
        if (r < 0 && errno != EINTR)
            return;
        if (m_stop)
            return;
        forwardUpdateReplies();
        if (r <= 0 || !(fds[0].revents & POLLIN)) {
            // A hang-up makes poll return at once, so without the pause this loop would spin.
            if (fds[0].revents & (POLLHUP | POLLERR)) {
                // The slave side is not open yet (or was closed): wait a little.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            continue;
        }
        ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        // Frames are collected first and answered after the lock is released, because onFrame()
        // takes the same non-recursive mutex.
        std::vector<HostFrame> frames;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            feed(buffer, static_cast<size_t>(n), frames);
        }
        for (const auto& frame : frames)
            onFrame(frame);
    }
}

std::vector<uint8_t> Speaker5120Emulator::identityPayload(const SubUnit& unit) const
{
    return ReplyBuilder()
        .le(0xA1, unit.deviceType, 4)
        .text(0xA2, unit.productCode)
        .text(0xA3, unit.version)
        .text(0xA4, unit.sn)
        .item(0xA5, unit.mac)
        .bytes();
}

void Speaker5120Emulator::onFrame(const HostFrame& frame)
{
    std::vector<uint8_t> out;
    std::vector<size_t> cuts;
    int pauseMs = 0;
    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(frame);
        // Runs before fault and silence are applied, so a request takes effect even if its reply
        // is lost. A repeated 0x26 then counts a second pulse.
        std::vector<uint8_t> payload = answer(frame);
        const Fault fault = m_fault.take();
        // answer() has already counted this package. With the limit at 2, packages 0 and 1 bring
        // the count to 1 and 2 and are answered; the third makes it 3 and gets no reply.
        bool silent = frame.cmd == 0x41 && m_silentFromPackage >= 0 &&
                      m_state.certificatePackages > m_silentFromPackage;
        if (silent)
            return;
        // A reply carries the command with 0x800 added, so 0x29 is answered as 0x829. An empty
        // result means that nothing is sent.
        out = faultyReply(fault, static_cast<uint16_t>(frame.cmd | 0x800), frame.functionType, m_state.slaveId,
                          std::move(payload));
        if (out.empty())
            return;
        // Appended after the fault was applied, so only the device's own frame is affected by it,
        // while cuts and delay apply to the whole run of bytes.
        if (frame.cmd == 0x29 && frame.functionType == 1 && m_state.sendSubUnitFrames) {
            for (const auto& unit : m_state.subUnits) {
                auto sub = deviceFrame(0x829, 1, m_state.slaveId, identityPayload(unit));
                out.insert(out.end(), sub.begin(), sub.end());
            }
        }
        cuts = m_cuts;
        pauseMs = m_pauseMs;
        delayMs = m_nextDelayMs;
        m_nextDelayMs = 0;
    }
    if (delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    // Offsets that do not advance or reach the end are skipped: 20 bytes with cuts 5, 5, 12 and 30
    // go out as 5, 7 and 8 bytes.
    size_t from = 0;
    for (size_t cut : cuts) {
        if (cut <= from || cut >= out.size())
            continue;
        send(std::vector<uint8_t>(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(cut)));
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        from = cut;
    }
    send(std::vector<uint8_t>(out.begin() + static_cast<long>(from), out.end()));
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_repliesSent;
}

// Continues after partial writes and waits for room when the line is full. Any other error drops
// the rest of the bytes.
void Speaker5120Emulator::send(const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        struct pollfd p {m_fd, POLLOUT, 0};
        ::poll(&p, 1, 50);
    }
}

// Returns the payload only and may change m_state, so the caller holds m_mutex. A single byte 0
// accepts the request; 2 stands for items that do not fit, 3 for an unknown configuration tag,
// 0x7F for an unknown command.
std::vector<uint8_t> Speaker5120Emulator::answer(const HostFrame& frame)
{
    std::vector<EmuItem> items;
    switch (frame.cmd) {
    case 0x01:
        return ReplyBuilder().u8(0xA1, m_state.slaveId).bytes();
    case 0x02:
        return {0};
    case 0x26:
        ++m_state.pulses;
        return {0};
    case 0x25:
        if (!readItems(frame.payload, 0, items) || items.size() != 1 || items[0].tag != 0xA3 || items[0].value.size() != 4)
            return {2};
        m_state.clock = static_cast<uint32_t>(littleEndian(items[0].value));
        return {0};
    case 0x29: {
        // Evaluated at every query, so the new version shows up without a call to setState().
        const bool updated = !m_state.versionAfterUpdate.empty() && m_updateTarget && m_updateTarget->transferComplete();
        SubUnit self{m_state.deviceType, m_state.productCode, updated ? m_state.versionAfterUpdate : m_state.version,
                     m_state.sn, m_state.mac};
        return identityPayload(self);
    }
    case 0x42: {
        ReplyBuilder reply;
        reply.u8(0xA1, static_cast<uint8_t>(m_state.subUnits.size()));
        for (size_t k = 0; k < m_state.subUnits.size(); ++k) {
            const SubUnit& unit = m_state.subUnits[k];
            ReplyBuilder inner;
            inner.le(0x81, unit.deviceType, 4).text(0x82, unit.productCode).text(0x83, unit.version)
                .text(0x84, unit.sn).item(0x85, unit.mac);
            // The first byte of the builder's output precedes the items and is left out, as a
            // nested record holds items only.
            std::vector<uint8_t> record(inner.bytes().begin() + 1, inner.bytes().end());
            // Tags count up from 0xA2, so three sub-units get 0xA2, 0xA3 and 0xA4 after the count
            // in 0xA1.
            reply.item(static_cast<uint8_t>(0xA2 + k), record);
        }
        return reply.bytes();
    }
    case 0x40: {
        if (!readItems(frame.payload, 0, items))
            return {2};
        // Collected in locals first, so an unknown tag leaves the stored configuration as it was.
        // Items left out reset their fields to empty or 0.
        std::string host, user, password;
        uint32_t time = 0;
        uint16_t port = 0;
        for (const auto& item : items) {
            std::string text(item.value.begin(), item.value.end());
            switch (item.tag) {
            case 0xA1: time = static_cast<uint32_t>(littleEndian(item.value)); break;
            case 0xA3: host = text; break;
            case 0xA4: port = static_cast<uint16_t>(littleEndian(item.value)); break;
            case 0xA5: user = text; break;
            case 0xA6: password = text; break;
            default: return {3};
            }
        }
        m_state.host = host;
        m_state.port = port;
        m_state.user = user;
        m_state.password = password;
        m_state.configTime = time;
        return {0};
    }
    case 0x41:
        // Payloads are joined in order of arrival, and a package sent twice is stored and counted
        // twice.
        ++m_state.certificatePackages;
        m_state.certificate.insert(m_state.certificate.end(), frame.payload.begin(), frame.payload.end());
        return {0};
    case 0x43:
        if (m_state.configTime == 0)
            return {0};
        return ReplyBuilder().le(0xA1, m_state.configTime, 4).bytes();
    default:
        return {0x7F};
    }
}

} // namespace hxemu
