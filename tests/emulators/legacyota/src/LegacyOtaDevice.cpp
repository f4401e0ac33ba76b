/*
 * Plays the receiving end of a firmware transfer. write() takes one whole frame, checks its
 * envelope and passes it to onControl() or onData(), which rebuild the image and queue timed
 * replies; read() hands those replies out once they are due. A control frame must come first,
 * because it sets the payload size and frame count that data frames are checked against. Bad input
 * is recorded as error text instead of being reported to the writer. One mutex covers the transfer
 * state and the reply queue, so writing and reading may run on different threads.
 */
#include <hxemu/LegacyOtaDevice.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace hxemu {

namespace {
uint32_t le16(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}
// Combines two 16-bit halves, low half first: bytes 10 27 00 00 give 0x2710, which is 10000.
uint32_t le32(const uint8_t* p)
{
    return le16(p) | (le16(p + 2) << 16);
}
uint8_t sum8(const uint8_t* p, int n)
{
    unsigned s = 0;
    for (int i = 0; i < n; ++i)
        s += p[i];
    return static_cast<uint8_t>(s);
}
} // namespace

LegacyOtaDevice::LegacyOtaDevice(Config config) : m_config(config)
{
    // A specific model overrides the flow and window the caller put in the config; with Generic
    // the caller's values stand.
    switch (m_config.model) {
    case Model::Generic:
        break;
    case Model::Webcam:
        m_config.flow = Flow::SinglePass;
        m_config.windowFrames = 1000;
        break;
    default:
        m_config.flow = Flow::Windowed;
        m_config.windowFrames = 2000;
        break;
    }
}

std::vector<uint8_t> LegacyOtaDevice::reply(uint8_t kind, uint32_t value)
{
    // The 14 is the length of the whole frame: 13 bytes here plus the checksum appended below. The
    // value goes out low byte first, so 2000 (0x7D0) becomes D0 07 00 00.
    std::vector<uint8_t> r = {0x09, 0xFF, 0x00, 0x00, 0x01, 0x07, kind, 14, 0x00,
                              static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    r.push_back(sum8(r.data(), static_cast<int>(r.size())));
    return r;
}

void LegacyOtaDevice::error(const std::string& text)
{
    m_errors.push_back(text);
}

// Reached from write() with m_mutex already held, so it must not lock again. Replies are queued in
// the order they should leave, because read() looks at the front entry alone.
void LegacyOtaDevice::queueReply(uint8_t kind, uint32_t value, int delayMs)
{
    // Counted before the drop test, so a dropped reply still uses up its number: with dropReply 2,
    // the next reply queued is number 3.
    ++m_repliesQueued;
    if (m_repliesQueued == m_config.faults.dropReply)
        return;
    std::vector<uint8_t> bytes;
    for (int i = 0; i < m_config.faults.noiseBytes; ++i)
        bytes.push_back(static_cast<uint8_t>(0x55 + i));
    auto r = reply(kind, value);
    // XOR with a nonzero constant changes the checksum whatever its value, so the reply cannot
    // stay valid by chance.
    if (m_repliesQueued == m_config.faults.corruptReply)
        r.back() ^= 0x5A;
    bytes.insert(bytes.end(), r.begin(), r.end());
    m_replies.push_back({Clock::now() + std::chrono::milliseconds(delayMs), std::move(bytes)});
    m_ready.notify_all();
}

// Returns n even for a malformed frame, as a link that accepted the bytes would; the problem shows
// up in errors(). A refused write is the one case that returns -1.
int LegacyOtaDevice::write(const uint8_t* f, int n)
{
    const bool looksData = n >= 7 && f[6] == 0x03;
    // Sleeps before taking the lock, so a reader can still collect replies while a slow write is
    // in progress.
    if (looksData && m_config.faults.writeDelayUs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(m_config.faults.writeDelayUs));
    std::lock_guard<std::mutex> lock(m_mutex);
    if (looksData) {
        ++m_dataWrites;
        const Faults& faults = m_config.faults;
        // refuseFromFrame counts writes from 0, and refused writes count too. With refuseFromFrame
        // 5 and refuseCount 2, the sixth and seventh data writes fail and the eighth goes through.
        if (faults.refuseFromFrame >= 0 && m_dataWrites > faults.refuseFromFrame &&
            (faults.refuseCount == 0 || m_refused < faults.refuseCount)) {
            ++m_refused;
            return -1;
        }
    }
    // The minimum of 10 bytes also guarantees that the command byte, the length field and the
    // checksum read below lie inside the frame.
    if (n < 10 || f[0] != 0x08 || f[1] != 0xEE || f[2] != 0x00 || f[3] != 0x00 || f[4] != 0x00 ||
        f[5] != 0x07) {
        error("bad head");
        return n;
    }
    if (static_cast<int>(le16(f + 7)) != n) {
        error("length field " + std::to_string(le16(f + 7)) + " for " + std::to_string(n) + " bytes");
        return n;
    }
    // The checksum covers every byte before it, header included, so the sum stops at n - 1.
    if (f[n - 1] != sum8(f, n - 1)) {
        error("checksum");
        return n;
    }
    if (f[6] == 0x01)
        onControl(f, n);
    else if (f[6] == 0x03)
        onData(f, n);
    else
        error("unknown command");
    return n;
}

// The control frame of a model of the program's serial update; false when it is refused or
// is an abandon frame (nothing more to do).
bool LegacyOtaDevice::modelControl(const uint8_t* f, int n)
{
    const bool webcam = m_config.model == Model::Webcam;
    const bool speakerphone = m_config.model == Model::Speakerphone;
    // Byte 9 is the mode. The value 01 is accepted from a speakerphone alone, which is why the
    // abandon test further down can check it without asking for the model again.
    const bool modeValid = f[9] == 0x00 || (speakerphone && f[9] == 0x01);
    // Layout of the 26 bytes: payload size at 11, file size at 13, frame count at 17, version at
    // 21, window at 23, checksum at 25. Models other than the speakerphone must leave the version
    // at 0.
    if (n != 26 || !modeValid || f[10] != (webcam ? 0x1F : 0x05) || le16(f + 11) != 498 ||
        le16(f + 23) != (webcam ? 1000 : 2000) || (!speakerphone && le16(f + 21) != 0)) {
        error("bad control frame");
        return false;
    }
    if (f[9] == 0x01 || (le32(f + 13) == 0 && le32(f + 17) == 0)) {
        ++m_abandons;
        return false;
    }
    return true;
}

void LegacyOtaDevice::onControl(const uint8_t* f, int n)
{
    // An abandon frame ends here too, so it leaves the announced sizes and the image received so
    // far as they were.
    if (m_config.model != Model::Generic && !modelControl(f, n))
        return;
    if (m_config.model == Model::Generic && (n != 26 || f[9] != 0x00 || f[10] != 0x05 || le16(f + 23) != 2000)) {
        error("bad control frame");
        return;
    }
    ++m_controlFrames;
    m_payload = le16(f + 11);
    m_fileSize = le32(f + 13);
    m_frames = le32(f + 17);
    m_version = static_cast<uint16_t>(le16(f + 21));
    // The frame count must be the file size divided by the payload, rounded up: 1000 bytes at 498
    // per frame give (1000 + 497) / 498 = 3. The zero test comes first to avoid dividing by zero.
    if (m_payload == 0 || m_frames != (m_fileSize + m_payload - 1) / m_payload) {
        error("control frame count does not match the size");
        return;
    }
    // The image is sized up front so that frames can be copied to their offsets in whatever order
    // they arrive.
    m_image.assign(m_fileSize, 0);
    m_have.assign(m_frames, false);
    // Without these marks completed() would report the skipped frames as missing. Their bytes in
    // the image stay zero.
    for (uint32_t i = 0; i < m_config.startIndex && i < m_frames; ++i)
        m_have[i] = true; // a resumed transfer: the device holds the frames before the start
    m_windowStart = m_config.startIndex;
    m_windowsDone = 0;
    m_complete = false;
    if (m_config.model != Model::Generic) {
        // A new announcement: what the device received starts afresh.
        m_order.clear();
        m_sizes.clear();
    }
    switch (m_config.model) {
    case Model::Generic:
    case Model::Webcam:
        break;
    default:
        // The acceptance goes out ahead of the start-frame reply; after a rejection the start
        // frame is not sent.
        queueReply(4, m_config.faults.rejectControl ? 0 : 1);
        if (m_config.faults.rejectControl)
            return;
        break;
    }
    queueReply(2, m_config.startIndex);
}

void LegacyOtaDevice::onData(const uint8_t* f, int n)
{
    // Counts frames that were stored, not writes, so refused or malformed ones do not bring the
    // silence closer. The write still succeeds for the host.
    if (m_config.faults.silentAfterFrames >= 0 &&
        static_cast<int>(m_order.size()) >= m_config.faults.silentAfterFrames)
        return;
    if (m_payload == 0) {
        error("data frame before the control frame");
        return;
    }
    const uint32_t index = le32(f + 9);
    // 14 bytes of each data frame are not payload: 13 in front of it, ending with the index, and
    // the checksum behind.
    const uint32_t size = static_cast<uint32_t>(n - 14);
    // For 1000 bytes at 498 per frame, whole is 2 and rest is 4: frames 0 and 1 are full, and
    // frame 2 holds the last 4 bytes.
    const uint32_t whole = m_fileSize / m_payload;
    const uint32_t rest = m_fileSize % m_payload;
    if (index >= m_frames) {
        error("frame index " + std::to_string(index) + " past the end");
        return;
    }
    const bool lastShort = index == whole && rest > 0;
    // A short last frame may arrive cut to the remaining bytes or at full payload size; other
    // frames must be full.
    if (size != m_payload && !(lastShort && size == rest)) {
        error("frame " + std::to_string(index) + " carries " + std::to_string(size) + " bytes");
        return;
    }
    m_order.push_back(index);
    m_sizes.push_back(size);
    const size_t offset = static_cast<size_t>(index) * m_payload;
    // The copy is limited to what is left of the file, so padding in a full-size last frame does
    // not run past the image. In the 1000-byte example frame 2 starts at 996 and 4 bytes are
    // copied.
    std::memcpy(m_image.data() + offset, f + 13, std::min<size_t>(size, m_fileSize - offset));
    m_have[index] = true;

    if (m_config.flow == Flow::SinglePass) {
        if (index == m_frames - 1)
            completed();
        return;
    }
    // Windows end at full frames. With 4500 full frames and a rest, starting at 0, frames 1999 and
    // 3999 close windows, frame 4499 gets no reply, and the short frame 4500 completes the
    // transfer. With no rest, frame 4499 completes it.
    const uint32_t end = std::min(m_windowStart + m_config.windowFrames, whole);
    if (index + 1 == end && end < whole)
        windowDone(end);
    else if ((index + 1 == end && end == whole && rest == 0) || lastShort)
        completed();
}

void LegacyOtaDevice::windowDone(uint32_t end)
{
    ++m_windowsDone;
    uint32_t next = end;
    // With window 2000, repeatAfterWindow 1 and repeatBack 100, the first window ends at 2000 but
    // the host is sent back to 1900. A distance reaching before the start becomes frame 0.
    if (m_windowsDone == m_config.faults.repeatAfterWindow)
        next = end > m_config.faults.repeatBack ? end - m_config.faults.repeatBack : 0;
    // The next window is measured from the frame asked for, so after going back to 1900 it closes
    // at 3900, not 4000.
    m_windowStart = next;
    if (m_config.model == Model::Camera5240 || m_config.model == Model::VideoBar5244)
        queueReply(5, 1);
    queueReply(2, next);
}

void LegacyOtaDevice::completed()
{
    // The last frame may arrive while earlier ones are still absent. Then no result is queued, and
    // the host gets no verify reply.
    if (!std::all_of(m_have.begin(), m_have.end(), [](bool b) { return b; })) {
        error("transfer ended with frames missing");
        return;
    }
    m_complete = true;
    const uint32_t verified = m_config.faults.failVerify ? 0 : 1;
    const int verifyAt = m_config.verifyDelayMs;
    // Both delays count from now, and the install delay is added to the verify delay: 100 and 50
    // ms give replies at 100 and 150 ms. That keeps due times in queue order.
    const int installAt = m_config.verifyDelayMs + m_config.installDelayMs;
    // The first code lands in the low byte, which is sent first: codes 3 and 2 make 0x0203, on the
    // wire 03 02 00 00.
    const uint32_t codes = m_config.faults.resultCode0 | (uint32_t(m_config.faults.resultCode1) << 8);
    switch (m_config.model) {
    case Model::Generic:
        break;
    case Model::Camera5240:
    case Model::VideoBar5244:
        queueReply(5, verified, verifyAt);
        queueReply(6, codes, installAt);
        return;
    case Model::Speakerphone:
        queueReply(5, 50, verifyAt);
        queueReply(5, 100, installAt);
        queueReply(6, m_config.faults.failInstall ? 0 : 1, installAt);
        return;
    case Model::Webcam:
        queueReply(5, verified, verifyAt);
        return;
    }
    // Reached by Generic alone, since the other models return above; here the flow decides which
    // replies close the transfer.
    switch (m_config.flow) {
    case Flow::SinglePass:
        queueReply(4, verified, verifyAt);
        queueReply(6, 1, installAt);
        break;
    case Flow::Windowed:
        queueReply(5, verified, verifyAt);
        break;
    case Flow::Windowed5236:
        queueReply(5, verified, verifyAt);
        queueReply(7, 1, installAt);
        break;
    }
}

// Returns one reply at most, or 0 when none falls due in time. A reply longer than capacity is cut
// and its remainder dropped.
int LegacyOtaDevice::read(uint8_t* buffer, int capacity, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Tested before the deadline, so a timeout of 0 still picks up a reply that is already
        // due.
        if (!m_replies.empty() && m_replies.front().due <= Clock::now())
            break;
        auto wakeAt = deadline;
        // Wakes at the earlier of the deadline and the front reply's due time; a delayed reply
        // gets no second notification when it matures.
        if (!m_replies.empty())
            wakeAt = std::min(wakeAt, m_replies.front().due);
        if (Clock::now() >= deadline)
            return 0;
        m_ready.wait_until(lock, wakeAt);
    }
    Pending p = std::move(m_replies.front());
    m_replies.pop_front();
    int n = std::min(capacity, static_cast<int>(p.bytes.size()));
    std::memcpy(buffer, p.bytes.data(), static_cast<size_t>(n));
    ++m_repliesSent;
    return n;
}

std::vector<uint8_t> LegacyOtaDevice::image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}
bool LegacyOtaDevice::transferComplete() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_complete;
}
int LegacyOtaDevice::controlFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_controlFrames;
}
int LegacyOtaDevice::abandonFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_abandons;
}
uint32_t LegacyOtaDevice::announcedPayload() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_payload;
}
uint32_t LegacyOtaDevice::announcedFileSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileSize;
}
uint32_t LegacyOtaDevice::announcedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}
uint16_t LegacyOtaDevice::announcedVersion() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_version;
}
std::vector<uint32_t> LegacyOtaDevice::frameOrder() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_order;
}
std::vector<uint32_t> LegacyOtaDevice::frameSizes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sizes;
}
std::vector<std::string> LegacyOtaDevice::errors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}
int LegacyOtaDevice::repliesSent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_repliesSent;
}

} // namespace hxemu
