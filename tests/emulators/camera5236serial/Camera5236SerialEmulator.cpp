/*
 * Plays the camera end of a serial link on a background thread: the thread polls the descriptor,
 * feeds bytes one by one to a parser, logs a frame whose checksum matches, wakes waiters and then
 * dispatches it by command to the log upload or the update. The answers follow a script that tests
 * may replace while the thread runs, so each handler copies it under the mutex and sends with the
 * mutex released. The mutex guards the script, the frame log and the update state, while the
 * half-received bytes belong to the thread alone. An update runs as start, packets, then a closing
 * sequence.
 */
#include "Camera5236SerialEmulator.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace hxemu {

namespace {

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void le32To(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

} // namespace

Camera5236SerialEmulator::Camera5236SerialEmulator(int masterFd) : m_fd(masterFd)
{
    // Started in the constructor body, when the members that run() uses are already initialised.
    m_thread = std::thread([this] { run(); });
}

Camera5236SerialEmulator::~Camera5236SerialEmulator()
{
    // An idle thread sees the flag within one 10 ms poll. The join must finish before the members
    // are destroyed, and the descriptor stays open for its owner.
    m_stop = true;
    m_thread.join();
}

void Camera5236SerialEmulator::setScript(const Script& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script = script;
}

std::vector<Camera5236SerialEmulator::HostFrame> Camera5236SerialEmulator::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

int Camera5236SerialEmulator::badFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bad;
}

std::vector<uint8_t> Camera5236SerialEmulator::image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}

uint32_t Camera5236SerialEmulator::announcedSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

uint32_t Camera5236SerialEmulator::announcedPackets() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packets;
}

bool Camera5236SerialEmulator::waitFor(uint32_t command, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate searches the whole log, so a frame that came before the call counts, and a
    // second wait for the same command returns at once.
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::any_of(m_frames.begin(), m_frames.end(), [&](const HostFrame& f) { return f.command == command; });
    });
}

std::vector<uint8_t> Camera5236SerialEmulator::reply(uint32_t command, const std::vector<uint8_t>& payload)
{
    // Nine header bytes plus the checksum make the 10, so the length field counts the whole frame:
    // a one-byte payload gives 11, sent as 0B 00.
    const size_t total = payload.size() + 10;
    std::vector<uint8_t> f = {0x09, 0xFF, 0x00, uint8_t(command >> 24), uint8_t(command >> 16), uint8_t(command >> 8),
                              uint8_t(command), uint8_t(total & 0xFF), uint8_t(total >> 8)};
    f.reserve(total);
    f.insert(f.end(), payload.begin(), payload.end());
    unsigned sum = 0;
    for (uint8_t b : f)
        sum += b;
    f.push_back(static_cast<uint8_t>(sum));
    return f;
}

void Camera5236SerialEmulator::send(const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from where it stopped; an
        // error drops the rest.
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

void Camera5236SerialEmulator::run()
{
    uint8_t buffer[4096];
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        for (ssize_t i = 0; i < n; ++i)
            feed(buffer[i]);
    }
}

void Camera5236SerialEmulator::feed(uint8_t byte)
{
    static const uint8_t lead[3] = {0x08, 0xEE, 0x00};
    // Resynchronise on the lead bytes.
    if (m_rx.size() < 3 && byte != lead[m_rx.size()]) {
        m_rx.clear();
        // The byte that broke the match may itself open a frame: for 08 08 EE 00 the first 08 is
        // dropped and the second one kept.
        if (byte != lead[0])
            return;
    }
    m_rx.push_back(byte);
    if (m_rx.size() < 9)
        return;
    // The length covers everything from the lead bytes to the checksum, so a value below 10 cannot
    // describe a frame.
    const size_t length = m_rx[7] | (size_t(m_rx[8]) << 8);
    if (length < 10) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_bad;
        m_rx.clear();
        return;
    }
    if (m_rx.size() < length)
        return;
    unsigned sum = 0;
    for (size_t i = 0; i + 1 < length; ++i)
        sum += m_rx[i];
    HostFrame frame;
    frame.command = (uint32_t(m_rx[3]) << 24) | (uint32_t(m_rx[4]) << 16) | (uint32_t(m_rx[5]) << 8) | m_rx[6];
    frame.payload.assign(m_rx.begin() + 9, m_rx.begin() + static_cast<long>(length - 1));
    const bool good = static_cast<uint8_t>(sum) == m_rx[length - 1];
    // Cleared for good and bad frames alike, so the next byte starts a new frame.
    m_rx.clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!good) {
            ++m_bad;
            return;
        }
        m_frames.push_back(frame);
    }
    // Waiters wake before the frame is handled, so waitFor() can return before the answers have
    // been sent.
    m_cv.notify_all();
    handle(frame);
}

void Camera5236SerialEmulator::handle(const HostFrame& frame)
{
    switch (frame.command) {
    case 0x801:
        if (frame.payload.empty())
            onLogStart();
        break;
    case 0x701:
        onStart(frame.payload);
        break;
    case 0x703:
        onPacket(frame.payload);
        break;
    default:
        break;
    }
}

void Camera5236SerialEmulator::onLogStart()
{
    Script s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        s = m_script;
    }
    if (!s.answerLogStart)
        return;
    // Rounds up: the default 18-byte log in pieces of 8 gives (18 + 7) / 8 = 3 pieces of 8, 8 and
    // 2 bytes.
    const uint32_t pieces = static_cast<uint32_t>((s.log.size() + s.pieceSize - 1) / s.pieceSize);
    std::vector<uint8_t> status = {s.uploadState, uint8_t(s.pieceSize), uint8_t(s.pieceSize >> 8)};
    // Only the announced byte count becomes 0; the piece count and the pieces themselves stay as
    // they are.
    le32To(status, s.announceEmptyLog ? 0 : static_cast<uint32_t>(s.log.size()));
    le32To(status, pieces);
    status.push_back(1);
    status.push_back(0);
    send(reply(0x10802, status));
    const uint32_t count = s.piecesToSend < 0 ? pieces : std::min<uint32_t>(pieces, s.piecesToSend);
    for (uint32_t i = 0; i < count; ++i) {
        std::vector<uint8_t> payload;
        le32To(payload, i);
        const size_t from = i * s.pieceSize;
        const size_t to = std::min(s.log.size(), from + s.pieceSize);
        payload.insert(payload.end(), s.log.begin() + static_cast<long>(from), s.log.begin() + static_cast<long>(to));
        send(reply(0x10803, payload));
    }
}

void Camera5236SerialEmulator::onStart(const std::vector<uint8_t>& p)
{
    Script s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        s = m_script;
        // A rejected start command counts as a bad frame and leaves the state of an earlier update
        // untouched.
        if (p.size() != 16 || p[0] != 0x00 || p[1] != 0x05 || (p[2] | (p[3] << 8)) != 498 ||
            (p[14] | (p[15] << 8)) != 2000) {
            ++m_bad;
            return;
        }
        m_size = le32(p.data() + 4);
        m_packets = le32(p.data() + 8);
        // Sized in whole packets, so the image can be longer than the announced size: 3 packets
        // give 1494 bytes.
        m_image.assign(size_t(m_packets) * 498, 0);
        m_resent = false;
    }
    if (!s.answerStart)
        return;
    std::vector<uint8_t> index;
    le32To(index, static_cast<uint32_t>(s.requestFirstIndex));
    send(reply(0x10702, index));
    for (int i = 0; i < s.transferErrors; ++i)
        send(reply(0x10704, {}));
    // Nothing to receive: the camera checks what it has at once.
    if (static_cast<uint32_t>(s.requestFirstIndex) >= m_packets)
        finishUpdate();
}

void Camera5236SerialEmulator::onPacket(const std::vector<uint8_t>& p)
{
    // A packet is a 4-byte index followed by 498 bytes of image.
    if (p.size() != 502) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_bad;
        return;
    }
    const uint32_t index = le32(p.data());
    Script s;
    bool resend = false;
    uint32_t packets;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        s = m_script;
        packets = m_packets;
        if (index < m_packets)
            std::copy(p.begin() + 4, p.end(), m_image.begin() + static_cast<long>(size_t(index) * 498));
        // Happens once per update, since m_resent is reset only by a start command. The early
        // return below also skips the closing sequence if this was the last packet.
        if (s.resendAfter >= 0 && index == static_cast<uint32_t>(s.resendAfter) && !m_resent) {
            m_resent = true;
            resend = true;
        }
    }
    std::vector<uint8_t> next;
    if (resend) {
        le32To(next, static_cast<uint32_t>(s.resendFrom));
        send(reply(0x10702, next));
        return;
    }
    // After each 2000 packets the camera asks for the next index: packet 1999 is answered with
    // 2000, unless it was the last.
    if (index % 2000 == 1999 && index + 1 < packets) {
        le32To(next, index + 1);
        send(reply(0x10702, next));
    }
    if (index + 1 == packets)
        finishUpdate();
}

void Camera5236SerialEmulator::finishUpdate()
{
    Script s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        s = m_script;
    }
    if (s.verification >= 0)
        send(reply(0x10705, {static_cast<uint8_t>(s.verification)}));
    // A verdict of 0 ends the update here, while -1 sends no verdict but still goes on to the
    // install messages.
    if (s.verification == 0)
        return;
    send(reply(0x10706, {0xFF, 50}));
    // A configured install error takes the place of the result, so the two are not sent together.
    if (s.installError >= 0)
        send(reply(0x10706, {static_cast<uint8_t>(s.installError), 7}));
    else if (s.installResult >= 0)
        send(reply(0x10707, {static_cast<uint8_t>(s.installResult)}));
}

} // namespace hxemu
