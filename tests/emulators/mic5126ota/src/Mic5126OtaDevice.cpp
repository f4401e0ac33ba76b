/*
 * Plays the unit's side of an update: write() checks one 64-byte report, onFrame() routes it to
 * the Secure DFU, ATS2835 or UI handling, and the answers are queued with a due time for read() to
 * fetch. The handlers run inside write() with the mutex held, so they must not lock it again. An
 * accepted core or ATS2835 request has to come before the data for that target. Malformed input
 * goes into the error list, while write() still returns the length it was given.
 */
#include <hxemu/Mic5126OtaDevice.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace hxemu {

namespace {
// Bitwise reflected CRC-32 that can be continued: previous is the finished CRC of the bytes
// before, or 0 at the start. The first inversion undoes the last one of the earlier call, so
// feeding data in pieces gives the same result as all at once. With n of 0 it returns previous.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t previous)
{
    uint32_t crc = ~previous;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}
void le32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t get32(const uint8_t* p)
{
    // The top byte is widened before the shift because a value from 0x80 up would not fit a signed
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
constexpr uint32_t kAtsWord = 0x2835A55Au;
} // namespace

Mic5126OtaDevice::Mic5126OtaDevice(Config config) : m_config(std::move(config)) {}

// The payload may hold at most 58 bytes, since the checksum goes to index 5 + size and 63 is the
// last index.
std::vector<uint8_t> Mic5126OtaDevice::frame(uint8_t command, uint8_t type, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> f(64, 0);
    f[0] = 0x03;
    f[1] = 0x0A;
    f[2] = static_cast<uint8_t>(payload.size());
    f[3] = type;
    f[4] = command;
    std::copy(payload.begin(), payload.end(), f.begin() + 5);
    uint8_t x = 0;
    // The report id is left out of the checksum. Command 0x0D, type 0x03 and payload 00 cover 0A
    // 01 03 0D 00, which gives 0x05.
    for (size_t i = 1; i < 5 + payload.size(); ++i)
        x ^= f[i];
    f[5 + payload.size()] = x;
    return f;
}

void Mic5126OtaDevice::error(const std::string& text)
{
    m_errors.push_back(text);
}

void Mic5126OtaDevice::queue(uint8_t command, uint8_t type, const std::vector<uint8_t>& payload, int delayMs)
{
    if (m_muted)
        return;
    // Numbers all replies from 1, whatever their kind and including the dropped one, so a
    // dropReply or corruptReply of 0 matches none. Replies of a muted unit are not numbered.
    ++m_repliesQueued;
    if (m_repliesQueued == m_config.dropReply)
        return;
    auto f = frame(command, type, payload);
    if (m_repliesQueued == m_config.corruptReply)
        f[5 + payload.size()] ^= 0x33;
    // Replies stay in the order they were queued, so a delayed one also holds back those behind
    // it.
    m_replies.emplace_back(Clock::now() + std::chrono::milliseconds(delayMs), std::move(f));
    m_ready.notify_all();
}

int Mic5126OtaDevice::write(const uint8_t* d, int n)
{
    // Sleeps before taking the lock, so a slow write does not block read().
    if (m_config.writeDelayUs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(m_config.writeDelayUs));
    std::lock_guard<std::mutex> lock(m_mutex);
    // Malformed reports count too. With silentAfterWrites at 3, the fourth write is the first
    // without an answer, while replies queued earlier can still be read.
    ++m_writes;
    // A unit that has gone quiet still takes reports but answers none.
    if (m_config.silentAfterWrites >= 0 && m_writes > m_config.silentAfterWrites)
        m_muted = true;
    if (n != 64) {
        error("report of " + std::to_string(n) + " bytes");
        return n;
    }
    if (d[0] != 0x03 || d[1] != 0x0A) {
        error("bad report id or start");
        return n;
    }
    const int len = d[2];
    // 64 bytes less 5 of header and 1 of checksum leave 58. The limit also keeps the checksum
    // index below inside the report.
    if (len > 58) {
        error("payload length " + std::to_string(len));
        return n;
    }
    uint8_t x = 0;
    for (int i = 1; i < 5 + len; ++i)
        x ^= d[i];
    if (x != d[5 + len]) {
        error("checksum of command " + std::to_string(d[4]));
        return n;
    }
    // Non-zero padding is recorded, but unlike the failures above it does not stop the frame from
    // being handled.
    for (int i = 6 + len; i < 64; ++i) {
        if (d[i] != 0) {
            error("bytes after the checksum");
            break;
        }
    }
    onFrame(d[3], d[4], std::vector<uint8_t>(d + 5, d + 5 + len));
    return n;
}

void Mic5126OtaDevice::onFrame(uint8_t type, uint8_t command, const std::vector<uint8_t>& payload)
{
    if (type == 0xFF) {
        ++m_errorNotices;
        return;
    }
    if (type == 0x06 && command == 0x06) {
        // SLIP packets form a byte stream, so one may span several frames and one frame may hold
        // parts of two.
        for (uint8_t b : payload)
            onSlipByte(b);
        return;
    }
    if (type == 0x06 && command == 0x07) {
        onAtsData(payload);
        return;
    }
    if (type == 0x06 && command == 0x08) {
        onAtsAnswer(payload);
        return;
    }
    if (type != 0x02) {
        error("frame type " + std::to_string(type) + " for command " + std::to_string(command));
        return;
    }
    switch (command) {
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x0A:
    case 0x0D: onRequest(command, payload); break;
    case 0x0B: onUiControl(payload); break;
    case 0x0C:
        m_uiFile.insert(m_uiFile.end(), payload.begin(), payload.end());
        // Continues from the previous chunk until onUiControl() resets it, so it covers the bytes
        // since the last check and not the whole file.
        m_uiCrc = crc32(payload.data(), payload.size(), m_uiCrc);
        break;
    default: error("unknown command " + std::to_string(command));
    }
}

void Mic5126OtaDevice::onRequest(uint8_t command, const std::vector<uint8_t>& payload)
{
    m_requests.push_back(command);
    if (command == 0x05)
        return; // cancel: nothing to answer
    if (command == 0x0D) {
        queue(0x0D, 0x03, {0x00});
        return;
    }
    // With refuseTimes at 2, the first two such requests are refused and the third is accepted. A
    // refusal returns before any transfer state is reset.
    if (command == m_config.refuseCommand && (m_config.refuseTimes == 0 || m_refusals < m_config.refuseTimes)) {
        ++m_refusals;
        queue(command, 0x03, {0x01});
        return;
    }
    if (command == 0x0A) {
        m_uiVersionsAsked.emplace_back(payload.begin(), payload.end());
        std::vector<uint8_t> reply = {0x00};
        // After one complete package the unit has a UI again.
        std::string version = m_uiVersionsAsked.size() > 1 && m_config.uiVersion == "000" ? "001" : m_config.uiVersion;
        reply.insert(reply.end(), version.begin(), version.end());
        queue(0x0A, 0x03, reply);
        return;
    }
    // Queued ahead of the first range request, so the host reads the acceptance first.
    queue(command, 0x03, {0x00});
    if (command == 0x02 || command == 0x03) {
        // Commands 0x02 and 0x03 select core 0 and 1. Images are keyed by core * 10 + type, so
        // core 1 with type 2 is 12. Both types are erased, so a repeated request starts from
        // nothing.
        m_dfuCore = command - 0x02;
        m_dfuImages.erase(m_dfuCore * 10 + 1);
        m_dfuImages.erase(m_dfuCore * 10 + 2);
        m_slipPacket.clear();
        m_slipEscape = false;
    } else {
        m_atsActive = true;
        m_atsDone = false;
        m_atsRange = 0;
        m_atsRepeated = false;
        // An empty list becomes one range over the whole image, so askAtsRange() has an entry to
        // index.
        m_ranges = m_config.atsRanges;
        if (m_ranges.empty())
            m_ranges.emplace_back(0, m_config.atsImageSize);
        // Sized in advance, so ranges can be filled in any order and gaps stay zero.
        m_atsImage.assign(m_config.atsImageSize, 0);
        askAtsRange();
    }
}

// ---- Secure DFU ----

void Mic5126OtaDevice::onSlipByte(uint8_t b)
{
    // The flag is a member because a frame may end between the escape byte and the one after it.
    if (m_slipEscape) {
        m_slipEscape = false;
        if (b == 0xDC)
            m_slipPacket.push_back(0xC0);
        else if (b == 0xDD)
            m_slipPacket.push_back(0xDB);
        else
            error("bad SLIP escape");
        return;
    }
    if (b == 0xDB) {
        m_slipEscape = true;
        return;
    }
    if (b != 0xC0) {
        m_slipPacket.push_back(b);
        return;
    }
    // Doubled or leading delimiters give empty packets. Skipping them ensures that onDfuPacket()
    // finds an opcode at p[0].
    if (!m_slipPacket.empty())
        onDfuPacket(m_slipPacket);
    m_slipPacket.clear();
}

// Escapes the response and sends it as a single frame, so the result must fit in 58 bytes. The
// longest one, the 11-byte CRC answer, reaches 20 with all eight size and CRC bytes escaped and
// the delimiter added.
void Mic5126OtaDevice::dfuRespond(const std::vector<uint8_t>& response)
{
    std::vector<uint8_t> slip;
    for (uint8_t b : response) {
        if (b == 0xC0) {
            slip.push_back(0xDB);
            slip.push_back(0xDC);
        } else if (b == 0xDB) {
            slip.push_back(0xDB);
            slip.push_back(0xDD);
        } else {
            slip.push_back(b);
        }
    }
    slip.push_back(0xC0);
    queue(0x06, 0x06, slip);
}

void Mic5126OtaDevice::onDfuPacket(const std::vector<uint8_t>& p)
{
    if (m_dfuCore < 0) {
        error("Secure DFU packet before an accepted core request");
        return;
    }
    const uint8_t op = p[0];
    // The executed bytes for this core and the type of the object created last. A create changes
    // that type only after this lookup, so it applies from the next packet.
    auto& done = m_dfuImages[m_dfuCore * 10 + m_object.type];
    switch (op) {
    case 0x02:
        if (p.size() != 3)
            error("PRN packet size");
        dfuRespond({0x60, 0x02, 0x01});
        break;
    case 0x07: dfuRespond({0x60, 0x07, 0x01, 0xF4, 0x00}); break;
    case 0x01:
        if (p.size() != 6 || (p[1] != 1 && p[1] != 2)) {
            error("create packet");
            return;
        }
        // Replacing the object drops data that was not executed, so a failed object can be created
        // and sent again.
        m_object = Object{{}, get32(&p[2]), p[1]};
        m_createdSizes.push_back(m_object.size);
        dfuRespond({0x60, 0x01, 0x01});
        break;
    case 0x08:
        m_object.data.insert(m_object.data.end(), p.begin() + 1, p.end());
        if (m_object.data.size() > m_object.size)
            error("object data beyond its size");
        break;
    case 0x03: {
        // Objects are numbered by CRC requests, not by creates, so asking twice for one object
        // moves the number on by two.
        ++m_objects;
        // Size and CRC cover the executed data of this type plus the current object: 4096 bytes
        // executed and 100 pending are reported as 4196.
        std::vector<uint8_t> all = done;
        all.insert(all.end(), m_object.data.begin(), m_object.data.end());
        uint32_t crc = crc32(all.data(), all.size(), 0);
        if (m_objects == m_config.badCrcObject)
            crc ^= 0x5A5A;
        std::vector<uint8_t> r = {0x60, 0x03, 0x01};
        le32(r, static_cast<uint32_t>(all.size()));
        le32(r, crc);
        dfuRespond(r);
        break;
    }
    case 0x04:
        if (m_object.data.size() != m_object.size)
            error("execute of an incomplete object");
        // The number does not move here, so another execute without a new CRC request fails again.
        if (m_objects == m_config.failedExecuteObject) {
            dfuRespond({0x60, 0x04, 0x0A}); // operation failed: the object stays unexecuted
            break;
        }
        done.insert(done.end(), m_object.data.begin(), m_object.data.end());
        // Cleared so that a later CRC request does not count these bytes twice.
        m_object.data.clear();
        dfuRespond({0x60, 0x04, 0x01});
        break;
    default: error("unknown DFU opcode " + std::to_string(op));
    }
}

// ---- ATS2835 ----

void Mic5126OtaDevice::askAtsRange()
{
    const auto& range = m_ranges[m_atsRange];
    // Emptied on each request, so a repeated range is collected from its first byte.
    m_atsRangeData.clear();
    std::vector<uint8_t> info = {0x01};
    le32(info, kAtsWord);
    le32(info, range.first);
    le32(info, range.second);
    queue(0x07, 0x03, info);
}

void Mic5126OtaDevice::onAtsData(const std::vector<uint8_t>& payload)
{
    if (!m_atsActive) {
        error("ATS2835 data without a request");
        return;
    }
    m_atsRangeData.insert(m_atsRangeData.end(), payload.begin(), payload.end());
    const auto& range = m_ranges[m_atsRange];
    if (m_atsRangeData.size() > range.second)
        error("ATS2835 data beyond the range asked for");
    // The query goes out when the size matches exactly: a range of 130 bytes sent as 58, 58 and 14
    // triggers it on the third frame. Data that jumps past the size gets no query.
    if (m_atsRangeData.size() == range.second)
        queue(0x08, 0x03, {0x01}); // status query
}

void Mic5126OtaDevice::onAtsAnswer(const std::vector<uint8_t>& p)
{
    const auto& range = m_ranges[m_atsRange];
    // The first 13 bytes must repeat the range request as askAtsRange() sent it. The last 4 carry
    // the host's CRC.
    if (p.size() != 17 || p[0] != 0x01 || get32(&p[1]) != kAtsWord || get32(&p[5]) != range.first ||
        get32(&p[9]) != range.second) {
        error("status answer does not echo the range");
        return;
    }
    const uint32_t crc = crc32(m_atsRangeData.data(), m_atsRangeData.size(), 0);
    if (get32(&p[13]) != crc) {
        // Result 0 reports the mismatch, where 1 means success. The range index does not move and
        // the range is not asked for again.
        std::vector<uint8_t> report = {0x02};
        le32(report, 0);
        queue(0x08, 0x03, report);
        return;
    }
    // A range reaching past the image is not stored, yet the sequence goes on as if it were.
    if (range.first + m_atsRangeData.size() <= m_atsImage.size())
        std::copy(m_atsRangeData.begin(), m_atsRangeData.end(), m_atsImage.begin() + range.first);
    // The flag limits this to one repeat. The index stays, so the second copy overwrites the
    // first.
    if (static_cast<int>(m_atsRange) == m_config.atsRepeatRange && !m_atsRepeated) {
        m_atsRepeated = true;
        askAtsRange(); // the same range once more
        return;
    }
    if (++m_atsRange < m_ranges.size()) {
        askAtsRange();
        return;
    }
    m_atsDone = true;
    // From here on, further data is recorded as an error until another 0x04 request is accepted.
    m_atsActive = false;
    std::vector<uint8_t> report = {0x02};
    le32(report, 1);
    queue(0x08, 0x03, report);
}

// ---- UI ----

void Mic5126OtaDevice::onUiControl(const std::vector<uint8_t>& p)
{
    if (p.empty()) {
        error("UI control without sub-command");
        return;
    }
    switch (p[0]) {
    case 0x02:
        m_uiName.assign(p.begin() + 1, p.end());
        m_uiFile.clear();
        m_uiCrc = 0;
        queue(0x0B, 0x03, {0x02, 0x00});
        break;
    case 0x05: {
        std::vector<uint8_t> r = {0x05, 0x00};
        // Reading the CRC does not reset it, so a repeated query gives the same value until more
        // data or a 0x06 arrives.
        le32(r, m_uiCrc);
        queue(0x0B, 0x03, r);
        break;
    }
    case 0x06:
        ++m_uiChecks;
        // Starts the next checked section at 0, while the file itself keeps growing.
        m_uiCrc = 0;
        queue(0x0B, 0x03, {0x06, 0x00});
        break;
    case 0x0E:
        // Completion needs a second byte of 0, but the reply is the same either way. The flag is
        // set at once, even when the reply is delayed.
        m_uiCompleted = p.size() >= 2 && p[1] == 0;
        queue(0x0B, 0x03, {0x0E, 0x00}, m_config.uiCompleteDelayMs);
        break;
    default: error("unknown UI sub-command");
    }
}

int Mic5126OtaDevice::read(uint8_t* buffer, int capacity, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Tested before the deadline, so a timeout of 0 still returns a reply that is due.
        if (!m_replies.empty() && m_replies.front().first <= Clock::now())
            break;
        if (Clock::now() >= deadline)
            return 0;
        // Sleeps until the deadline or the first reply's due time, whichever is sooner: with a 500
        // ms timeout and a reply due in 200 ms, it wakes after 200. The loop then tests again,
        // which also covers spurious wakeups.
        auto wakeAt = deadline;
        if (!m_replies.empty())
            wakeAt = std::min(wakeAt, m_replies.front().first);
        m_ready.wait_until(lock, wakeAt);
    }
    auto f = std::move(m_replies.front().second);
    m_replies.pop_front();
    // A smaller buffer gets only the start of the report, and the rest is discarded with it.
    int n = std::min(capacity, static_cast<int>(f.size()));
    std::memcpy(buffer, f.data(), static_cast<size_t>(n));
    return n;
}

std::vector<uint8_t> Mic5126OtaDevice::dfuImage(int core, int objectType) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // find() adds no entry for an unknown key, which operator[] would do and a const method
    // cannot.
    auto it = m_dfuImages.find(core * 10 + objectType);
    return it == m_dfuImages.end() ? std::vector<uint8_t>{} : it->second;
}
// Like the getters below, it returns a copy made under the lock, so the result stays stable while
// another thread keeps writing.
std::vector<uint32_t> Mic5126OtaDevice::createdObjectSizes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_createdSizes;
}
std::vector<uint8_t> Mic5126OtaDevice::atsImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_atsImage;
}
bool Mic5126OtaDevice::atsDone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_atsDone;
}
std::vector<uint8_t> Mic5126OtaDevice::uiFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uiFile;
}
std::string Mic5126OtaDevice::uiName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uiName;
}
int Mic5126OtaDevice::uiCrcChecks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uiChecks;
}
bool Mic5126OtaDevice::uiCompleted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uiCompleted;
}
std::vector<int> Mic5126OtaDevice::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}
std::vector<std::string> Mic5126OtaDevice::uiVersionsAsked() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uiVersionsAsked;
}
int Mic5126OtaDevice::errorNotices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errorNotices;
}
std::vector<std::string> Mic5126OtaDevice::errors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

} // namespace hxemu
