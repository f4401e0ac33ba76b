/*
 * Decodes command frames from output reports, applies them to a stored state and returns the
 * replies cut into input reports. handleOutputReport() first waits out a configured delay, then
 * feeds the decoder, whose callback logs each frame, has answer() build the payload and passes it
 * through faultyReply(). One mutex covers the delay and its counters, the other the decoder,
 * state, request log and fault. This split lets requestCount() and releaseAnswers() work while an
 * answer is held.
 */
#include "Mic5126Emulator.h"

namespace hxemu {

namespace {

// Takes the query mask from the first 4-byte item tagged 0xA3. Unreadable items or no such item
// give 0, for which the query methods add no items.
uint32_t maskOf(const HostFrame& frame)
{
    std::vector<EmuItem> items;
    if (!readItems(frame.payload, 0, items))
        return 0;
    for (const auto& item : items)
        if (item.tag == 0xA3 && item.value.size() == 4)
            return static_cast<uint32_t>(littleEndian(item.value));
    return 0;
}

} // namespace

void Mic5126Emulator::setFault(Fault fault, bool persistent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = {fault, persistent};
}

Mic5126State Mic5126Emulator::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

void Mic5126Emulator::setState(const Mic5126State& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = state;
}

std::vector<HostFrame> Mic5126Emulator::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void Mic5126Emulator::clearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

int Mic5126Emulator::badFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_decoder.badFrames();
}

void Mic5126Emulator::setAnswerDelay(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_delayMutex);
    m_delay = delay;
}

void Mic5126Emulator::releaseAnswers()
{
    {
        std::lock_guard<std::mutex> lock(m_delayMutex);
        // Changed under the mutex, so that a waiter cannot test the old count and then miss the
        // notification.
        ++m_releaseCount;
    }
    m_released.notify_all();
}

size_t Mic5126Emulator::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_delayMutex);
    return m_decoded;
}

std::vector<std::vector<uint8_t>> Mic5126Emulator::handleOutputReport(const uint8_t* data, size_t length)
{
    {
        std::unique_lock<std::mutex> delay(m_delayMutex);
        // Counted before the wait and before the report id is checked, so rejected reports count
        // too.
        ++m_decoded;
        if (m_delay.count() > 0) {
            // The count on entry is the reference, so a release frees only the requests already
            // waiting. Comparing counts also keeps a spurious wakeup from ending the delay.
            const int release = m_releaseCount;
            m_released.wait_for(delay, m_delay, [&] { return m_releaseCount != release; });
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::vector<uint8_t>> reports;
    if (length == 0 || data[0] != kReportId)
        return reports;
    m_decoder.feed(data + 1, length - 1, [&](const HostFrame& frame) {
        m_requests.push_back(frame);
        std::vector<uint8_t> payload = answer(frame);
        // The reply command is the request's with 0x800 set: 0x21 is answered as 0x821. answer()
        // has already run, so a setting takes effect even when the fault leaves no reply.
        std::vector<uint8_t> reply = faultyReply(m_fault.take(), static_cast<uint16_t>(frame.cmd | 0x800),
                                                 frame.functionType, m_state.slaveId, std::move(payload));
        if (reply.empty())
            return;
        for (auto& report : toReports(reply))
            reports.push_back(std::move(report));
    });
    return reports;
}

std::vector<std::vector<uint8_t>> Mic5126Emulator::toReports(const std::vector<uint8_t>& frame) const
{
    // Input reports of 64 bytes: report id, then up to 63 frame bytes, zero padded.
    std::vector<std::vector<uint8_t>> reports;
    // Each step takes 63 bytes because the id fills the first: a 100-byte frame gives one full
    // report and one with 37 frame bytes and 26 zeros.
    for (size_t offset = 0; offset < frame.size(); offset += kReportSize - 1) {
        std::vector<uint8_t> report(kReportSize, 0);
        report[0] = kReportId;
        size_t chunk = std::min(kReportSize - 1, frame.size() - offset);
        std::copy(frame.begin() + static_cast<long>(offset), frame.begin() + static_cast<long>(offset + chunk),
                  report.begin() + 1);
        reports.push_back(report);
    }
    return reports;
}

// Answers mask bit k under tag 0xA1 + k, for bits 0 to 10: mask 0x41 returns soundMode as 0xA1 and
// micGain as 0xA7. Higher bits are ignored. m_mutex must be held, as it is under
// handleOutputReport().
std::vector<uint8_t> Mic5126Emulator::audioQuery(uint32_t mask)
{
    ReplyBuilder reply;
    const uint8_t values[] = {m_state.soundMode, m_state.safeMode, m_state.noiseMode};
    for (int k = 0; k < 3; ++k)
        if (mask & (1u << k))
            reply.u8(static_cast<uint8_t>(0xA1 + k), values[k]);
    for (int mode = 0; mode < 3; ++mode)
        if (mask & (0x008u << mode))
            reply.item(static_cast<uint8_t>(0xA4 + mode),
                       std::vector<uint8_t>(m_state.noiseData[mode].begin(), m_state.noiseData[mode].end()));
    const uint8_t more[] = {m_state.micGain, m_state.micState, m_state.recordState, m_state.recordOverride,
                            m_state.lighting};
    for (int k = 0; k < 5; ++k)
        if (mask & (0x040u << k))
            reply.u8(static_cast<uint8_t>(0xA7 + k), more[k]);
    return reply.bytes();
}

std::vector<uint8_t> Mic5126Emulator::receiverQuery(uint32_t mask)
{
    ReplyBuilder reply;
    if (mask & 0x1)
        reply.u8(0xA1, m_state.language);
    if (mask & 0x2)
        reply.le(0xA2, m_state.offTime, 2);
    return reply.bytes();
}

// Stores the items of a setting command and answers 0, or 2 when they cannot be read. Command and
// payload are recorded before parsing, so a refused setting still shows in the state. Commands
// without a branch here, such as 0x2C, are recorded and acknowledged without changing any other
// field.
std::vector<uint8_t> Mic5126Emulator::setting(const HostFrame& frame)
{
    m_state.lastSetCmd = frame.cmd;
    m_state.lastSetPayload = frame.payload;
    std::vector<EmuItem> items;
    if (!readItems(frame.payload, 0, items))
        return {2};
    for (const auto& item : items) {
        const uint8_t v = item.value.empty() ? 0 : item.value[0];
        if (frame.cmd == 0x22) {
            // Tags are two higher than in the query reply: micGain is set with 0xA9 and read back
            // as 0xA7.
            switch (item.tag) {
            case 0xA3: m_state.soundMode = v; break;
            case 0xA4: m_state.safeMode = v; break;
            case 0xA5: m_state.noiseMode = v; break;
            case 0xA6: case 0xA7: case 0xA8:
                // The size check keeps the copy inside the 6-byte array. Other sizes are skipped
                // but still acknowledged with 0.
                if (item.value.size() == 6)
                    std::copy(item.value.begin(), item.value.end(), m_state.noiseData[item.tag - 0xA6].begin());
                break;
            case 0xA9: m_state.micGain = v; break;
            case 0xAA: m_state.micState = v; break;
            case 0xAB: m_state.recordState = v; break;
            case 0xAC: m_state.recordOverride = v; break;
            default: break;
            }
        } else if (frame.cmd == 0x24) {
            if (item.tag == 0xA3)
                m_state.language = v;
            else if (item.tag == 0xA4)
                m_state.offTime = static_cast<uint16_t>(littleEndian(item.value));
        } else if (frame.cmd == 0x2B && item.tag == 0xA3 && item.value.size() == 1) {
            m_state.buttonFunction = v;
        }
    }
    return {0};
}

// Picks the reply payload by command, with m_mutex held by the caller. The function type matters
// only for 0x26 and 0x29, which act differently when it is 1.
std::vector<uint8_t> Mic5126Emulator::answer(const HostFrame& frame)
{
    const bool link = frame.functionType == 1;
    switch (frame.cmd) {
    case 0x01:
        m_state.connected = true;
        return ReplyBuilder().u8(0xA1, m_state.slaveId).bytes();
    case 0x02:
        m_state.connected = false;
        return {0};
    case 0x21:
        return audioQuery(maskOf(frame));
    case 0x23:
        return receiverQuery(maskOf(frame));
    case 0x22: case 0x24: case 0x2B: case 0x2C: case 0x2D: case 0x2E: case 0x2F:
        return setting(frame);
    case 0x25: {
        std::vector<EmuItem> items;
        // The first item is used whatever its tag, as long as it holds 4 bytes. Otherwise the
        // clock keeps its value.
        if (!readItems(frame.payload, 0, items) || items.empty() || items[0].value.size() != 4)
            return {2};
        m_state.clock = static_cast<uint32_t>(littleEndian(items[0].value));
        return {0};
    }
    case 0x26:
        if (link)
            return {0}; // keep-alive
        {
            std::vector<EmuItem> items;
            // Here the tag must match as well as the size, unlike for the clock in 0x25.
            if (!readItems(frame.payload, 0, items) || items.empty() || items[0].tag != 0xA3 || items[0].value.size() != 5)
                return {2};
            return ReplyBuilder().u8(0xA1, m_state.pairResult).bytes();
        }
    case 0x27:
        m_state.restored = true;
        return {0};
    case 0x28: {
        ReplyBuilder reply;
        reply.u8(0xA1, m_state.subDeviceType).u8(0xA2, static_cast<uint8_t>(m_state.partners.size()));
        // Partners take the tags after the count, so the two default ones are sent as 0xA3 and
        // 0xA4.
        for (size_t i = 0; i < m_state.partners.size(); ++i)
            reply.item(static_cast<uint8_t>(0xA3 + i),
                       std::vector<uint8_t>(m_state.partners[i].begin(), m_state.partners[i].end()));
        return reply.bytes();
    }
    case 0x29:
        if (!link)
            return ReplyBuilder().u8(0xA1, m_state.battery).bytes();
        return ReplyBuilder()
            .le(0xA1, m_state.deviceType, 4)
            .text(0xA2, m_state.productCode)
            .text(0xA3, m_state.version)
            .text(0xA4, m_state.sn)
            .item(0xA5, m_state.mac)
            .bytes();
    case 0x2A:
        if (frame.payload.empty())
            return ReplyBuilder().u8(0xA1, m_state.buttonFunction).bytes();
        // setting() has no branch for 0x2A, so the bands are kept only as the last payload and the
        // button function stays as it was.
        return setting(frame); // equaliser bands
    case 0x30:
        m_state.adfu = true;
        return {0};
    default:
        return {0x7F}; // unknown command
    }
}

} // namespace hxemu
