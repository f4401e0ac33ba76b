/*
 * Sends a firmware file to a device as numbered frames and waits for the device to confirm each
 * stage. transferFile() loads the whole file into m_fileData, announces it with a control frame,
 * and sends data only after a reply of kind 2. Frames go out in one pass through sendFrames(), or
 * in windows through sendFramesWindowed(), where the device's reply picks the next frame. Replies
 * pass through readReply(), which hands back a kind and a value, and waitForOne() polls it for the
 * later stages. m_isOtaing is checked between steps so that a stop takes effect during the loops.
 */
#include "legacy/LegacyFrame.h"
#include "legacy/OTACtrlLeagcy.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace HXOTA {

namespace {
// Full frames sent before the device is asked which frame it wants next.
constexpr uint32_t kWindowFrames = 2000;
constexpr uint8_t kFiller = 0xFF;

// Bytes 01 02 00 00 give 1 + 2 * 256 = 513. Each byte is widened before its shift, since a byte
// promoted to a signed int could overflow when shifted by 24.
uint32_t le32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

// Truncates towards zero: index 1999 of 2000 gives 99. The callers pass an index below whole, so
// whole is not zero here.
int percentOf(uint32_t index, uint32_t whole)
{
    return static_cast<int>(static_cast<float>(index) / static_cast<float>(whole) * 100.0f);
}
} // namespace

OTACtrlLeagcy::OTACtrlLeagcy(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlBase(std::move(writeFn), std::move(readFn))
{
}

OTACtrlLeagcy::~OTACtrlLeagcy() = default;

void OTACtrlLeagcy::setPacingPaused(bool paused)
{
    pausePacing(paused);
}

// The state is stored before finish() so that the result code is already in place when the run is
// closed. The total time is logged for successful runs only.
void OTACtrlLeagcy::endRun(int code, Clock::time_point started)
{
    m_state = code;
    if (code == kResultSuccess)
        logElapsed(started, "Total ");
    finish();
}

// The single-pass procedure: transfer, then the verify reply, then the install reply, then the
// restore wait. Each stage starts only when the one before it succeeded.
void OTACtrlLeagcy::run()
{
    const auto started = Clock::now();
    if (!transferFile(false)) {
        endRun(kResultFailure, started);
        return;
    }
    if (!waitVerifyResult(m_verifySec * 1000)) {
        log("File verification fail!");
        endRun(kResultFailure, started);
        return;
    }
    if (!waitInstallResult(m_installSec * 1000)) {
        log("Install fail!");
        endRun(kResultFailure, started);
        return;
    }
    // Both device replies have arrived by now, so cutting this wait short does not turn the result
    // into a failure.
    if (!waitWhileRunning(m_restoreSec * 1000))
        log("restore interrupt!");
    endRun(kResultSuccess, started);
}

bool OTACtrlLeagcy::transferFile(bool fromReply)
{
    uint32_t count = 0;
    int kind = 2;
    uint32_t value = 0;
    // The order matters: loadFile() supplies the count and the file size that the control frame
    // carries, and no data may go out before the kind-2 reply.
    if (!loadFile(count) || !sendControl(count) || !readReply(kind, value, 1000) || kind != 2)
        return false;
    setPacingPaused(true);
    // In the single-pass form the reply only gives permission to start, and its value is ignored.
    if (!sendFrames(fromReply ? value : 0)) {
        log("Send package error!");
        return false;
    }
    setPacingPaused(false);
    return true;
}

// Fills m_fileData and m_fileSize, which the frame senders index directly, and sets count to the
// number of data frames. Only the first entry of m_filePaths is read.
bool OTACtrlLeagcy::loadFile(uint32_t& count)
{
    if (m_filePaths.empty()) {
        log("Please set ota file!");
        return false;
    }
    const std::string& path = m_filePaths.begin()->second;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        log("Can not open %s", path.c_str());
        return false;
    }
    // Stays -1 when the seek fails, so the range check below refuses a failed seek, a failed ftell
    // and an empty file alike.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::rewind(file);
    // The upper bound keeps the cast to 32 bits from losing part of the size.
    if (size <= 0 || static_cast<unsigned long>(size) > 0xFFFFFFFFul) {
        log("ota file size %ld", size);
        log("read file error!");
        std::fclose(file);
        return false;
    }
    m_fileSize = static_cast<uint32_t>(size);
    log("ota file size %d", static_cast<int>(m_fileSize));
    // Rounds up to include a partial last frame: 10000 bytes in 4082-byte payloads give 14081 /
    // 4082 = 3.
    count = (m_fileSize + m_payloadSize - 1) / m_payloadSize;
    try {
        // The buffer of an earlier update is reused when it is large enough.
        m_fileData.resize(m_fileSize);
    } catch (const std::bad_alloc&) {
        log("allocate file buff fail!");
        std::fclose(file);
        return false;
    }
    size_t got = std::fread(m_fileData.data(), 1, m_fileSize, file);
    std::fclose(file);
    if (got != m_fileSize) {
        log("read file error!");
        return false;
    }
    noteActivity(); // the update moves on: reading a large file is no stall
    return true;
}

bool OTACtrlLeagcy::sendControl(uint32_t count)
{
    uint16_t field = LegacyFrame::versionField(m_curVersion);
    auto frame = LegacyFrame::buildControl(m_payloadSize, m_fileSize, count, field);
    log("current version: %s; iBt: %d", m_curVersion.c_str(), field);
    log("sendOTAControl");
    logHex(frame.data(), static_cast<int>(frame.size()));
    // A short write counts as a failure: all 26 bytes must have been taken.
    return writeData(frame.data(), static_cast<int>(frame.size())) == LegacyFrame::kControlFrameSize;
}

// Returns true only when the transport took the whole frame. A failed allocation is reported in
// the same way as a failed write, so the caller's policy covers both. m_frame is kept between
// calls, so its storage can serve the next frame.
bool OTACtrlLeagcy::sendFrame(uint32_t index, const uint8_t* bytes, uint32_t count)
{
    try {
        LegacyFrame::buildDataInto(m_frame, index, bytes, count);
    } catch (const std::bad_alloc&) {
        log("malloc error");
        return false;
    }
    int total = static_cast<int>(m_frame.size());
    int written = writeData(m_frame.data(), total);
    log("frame index: %d %d", static_cast<int>(index), written);
    return written == total;
}

bool OTACtrlLeagcy::sendFrames(uint32_t start)
{
    // whole counts the full frames and rest the bytes left over: 10000 bytes in 4082-byte payloads
    // give 2 and 1836. As frames are numbered from 0, the partial frame has the index whole.
    const uint32_t whole = m_fileSize / m_payloadSize;
    const uint32_t rest = m_fileSize % m_payloadSize;
    log("Frame count: %d", static_cast<int>(whole));
    log("Frame byte size: %d", static_cast<int>(m_payloadSize + LegacyFrame::kDataOverhead));
    log("Last frame size: %d", static_cast<int>(rest));
    for (uint32_t index = start; index < whole; ++index) {
        framePause(m_framePauseUs);
        if (!sendFrame(index, m_fileData.data() + static_cast<size_t>(index) * m_payloadSize, m_payloadSize))
            return false;
        // A stopped transfer ends here and sends nothing more.
        if (!m_isOtaing)
            return false;
        reportStepProgress(percentOf(index, whole), m_transferShare);
    }
    if (rest > 0)
        return sendLastFrame(whole, rest, false);
    return true;
}

// Callers make sure that rest is above zero. With full set, the tail is copied over a buffer of
// filler: 40 remaining bytes in a 498-byte payload are followed by 458 bytes of FF.
bool OTACtrlLeagcy::sendLastFrame(uint32_t whole, uint32_t rest, bool full)
{
    framePause(m_framePauseUs);
    const uint8_t* tail = m_fileData.data() + static_cast<size_t>(whole) * m_payloadSize;
    if (!full)
        return sendFrame(whole, tail, rest);
    std::vector<uint8_t> padded(m_payloadSize, kFiller);
    std::memcpy(padded.data(), tail, rest);
    return sendFrame(whole, padded.data(), m_payloadSize);
}

std::chrono::duration<double, std::milli> OTACtrlLeagcy::transferLimit(const WindowPolicy& policy) const
{
    // The transfer is made of frame pauses: its limit shrinks only as far as they do.
    const OTATiming t = timing();
    // The larger scale wins: a limit of 60 seconds with timeScale 0.1 and pauseScale 0.5 becomes
    // 30000 ms.
    const double scale = t.timeScale > t.pauseScale ? t.timeScale : t.pauseScale;
    return std::chrono::duration<double, std::milli>(policy.limitSec * 1000.0 * scale);
}

// Sends up to 2000 full frames from next and stores the index after the last one sent in reached.
// On failure reached is left untouched.
bool OTACtrlLeagcy::sendWindow(uint32_t next, uint32_t whole, const WindowPolicy& policy, uint32_t& reached)
{
    const auto limit = transferLimit(policy);
    // A local copy, so every window starts with the full budget.
    int budget = policy.writeBudget;
    uint32_t index = next;
    while (index < whole && index < next + kWindowFrames) {
        framePause(m_framePauseUs);
        bool sent = sendFrame(index, m_fileData.data() + static_cast<size_t>(index) * m_payloadSize,
                              m_payloadSize);
        if (!sent) {
            if (policy.failedWrite == FailedWrite::EndTransfer)
                return false;
            // Counts down before the test: a budget of 100 allows 99 repeats, and the 100th
            // failure ends the transfer.
            if (policy.failedWrite == FailedWrite::RepeatWithinBudget && --budget <= 0) {
                log("sendOtaPackage error package return");
                return false;
            }
            // A transport that keeps refusing must not hold the update for ever.
            if (Clock::now() - m_transferBegun > limit) {
                log("sendOtaPackage timeout");
                return false;
            }
        }
        // Checked after failed writes as well, so a stop also breaks a run of repeats.
        if (!m_isOtaing)
            return false;
        // The index has not moved, so the next round sends the same frame again.
        if (!sent)
            continue;
        reportStepProgress(percentOf(index, whole), m_transferShare);
        ++index;
    }
    reached = index;
    return true;
}

// Alternates between sending a window and reading the index to go on from, until all full frames
// are out. The partial frame follows separately. The time limit is tested between windows and
// after failed writes, not after each good frame.
bool OTACtrlLeagcy::sendFramesWindowed(uint32_t start, const WindowPolicy& policy)
{
    const uint32_t whole = m_fileSize / m_payloadSize;
    const uint32_t rest = m_fileSize % m_payloadSize;
    log("Frame count: %d", static_cast<int>(whole));
    log("Frame byte size: %d", static_cast<int>(m_payloadSize + LegacyFrame::kDataOverhead));
    log("Last frame size: %d", static_cast<int>(rest));
    m_transferBegun = Clock::now();
    const auto limit = transferLimit(policy);
    uint32_t next = start;
    while (next != whole) {
        // An index past the last full frame would make sendWindow() skip its loop or read outside
        // m_fileData, so it is refused. Equal to whole is valid and means that only the partial
        // frame is left.
        if (next > whole) {
            log("invalid frame index %u of %u", next, whole);
            return false;
        }
        if (Clock::now() - m_transferBegun > limit) {
            log("sendOtaPackage timeout");
            return false;
        }
        uint32_t reached = next;
        if (!sendWindow(next, whole, policy, reached))
            return false;
        // No index reply is read after the window that reaches the last full frame.
        if (reached >= whole)
            break;
        int kind = 2;
        uint32_t value = 0;
        if (!readReply(kind, value, 1000) || kind != 2) {
            if (policy.indexLines)
                log("read current package index failed");
            return false;
        }
        if (policy.indexLines)
            log("current package index:%u", value);
        // The device may also name an earlier frame. If it answers 1500 after frames 0 to 1999,
        // the next window starts at 1500 and resends 500 frames.
        next = value;
    }
    if (rest > 0)
        return sendLastFrame(whole, rest, policy.fullLastFrame);
    return true;
}

// ---- replies ----

bool OTACtrlLeagcy::readReply(int& kind, uint32_t& value, int timeoutMs)
{
    // kind works in both directions. The scanning form searches for the kind passed in, the single
    // form ignores it, and both overwrite it when a reply is accepted. Callers therefore set it
    // before each call and compare it afterwards.
    return m_replyForm == ReplyForm::Single ? readSingle(kind, value, timeoutMs)
                                            : readScanning(kind, value, timeoutMs);
}

bool OTACtrlLeagcy::takeBody(const uint8_t* body, int n, int& kind, uint32_t& value)
{
    // parseReply() returns 0 for a refused frame, so the body must not be read in that case.
    if (n == 0) {
        log("Read data is invalid!");
        return false;
    }
    // The body begins at frame byte 2, so body[3] is frame byte 5 and body[4] is frame byte 6, the
    // one findReply() compares. The value lies in body[7] to body[10]; a 14-byte reply gives 14 -
    // 3 = 11 body bytes, just enough.
    if (body[3] != 0x07) {
        log("Invalid command!");
        return false;
    }
    kind = body[4];
    value = le32(body + 7);
    return true;
}

// Treats everything from one read as a single reply, so extra bytes around it make the length
// check fail.
bool OTACtrlLeagcy::readSingle(int& kind, uint32_t& value, int timeoutMs)
{
    log("Read cmd");
    uint8_t buffer[512] = {};
    int count = readData(buffer, sizeof buffer, timeoutMs);
    if (count <= 0)
        return false;
    logHex(buffer, count);
    uint8_t body[512] = {};
    int n = parseReply(buffer, count, body, sizeof body);
    if (n > 0) {
        log("Payload data");
        logHex(body, n);
    }
    return takeBody(body, n, kind, value);
}

bool OTACtrlLeagcy::readScanning(int& kind, uint32_t& value, int timeoutMs)
{
    if (m_logKindInRead)
        log("Read cmd:%d", kind);
    else
        log("Read cmd");
    uint8_t buffer[1024] = {};
    int count = readData(buffer, sizeof buffer, timeoutMs);
    if (count <= 0)
        return false;
    logHex(buffer, count);
    // The search looks only at the head and the kind. Length and checksum are tested by
    // parseReply() from that position, with count - at as the bytes still available.
    int at = LegacyFrame::findReply(buffer, count, static_cast<uint8_t>(kind));
    if (at < 0)
        return false;
    log("readPayload cmd");
    uint8_t body[512] = {};
    int n = parseReply(buffer + at, count - at, body, sizeof body);
    if (n > 0) {
        log("Payload data");
        logHex(body, n);
    }
    return takeBody(body, n, kind, value);
}

// Picks the parser that matches m_replyForm and turns its error into a log line. The result is the
// number of body bytes, or 0 for a refused reply.
int OTACtrlLeagcy::parseReply(const uint8_t* bytes, int count, uint8_t* body, int capacity)
{
    LegacyFrame::ReplyError error = LegacyFrame::ReplyError::None;
    int n = m_replyForm == ReplyForm::Single ? LegacyFrame::parseReply(bytes, count, body, capacity, &error)
                                             : LegacyFrame::parseReplyAt(bytes, count, body, capacity, &error);
    switch (error) {
    case LegacyFrame::ReplyError::Head: log("Response head error!"); break;
    case LegacyFrame::ReplyError::Length: log("Package Length error!"); break;
    case LegacyFrame::ReplyError::Checksum: log("CRC error!"); break;
    case LegacyFrame::ReplyError::None: break;
    }
    return n;
}

// ---- device waits ----

bool OTACtrlLeagcy::waitVerifyResult(int ms)
{
    return waitForOne(4, ms, "verication ", true);
}

bool OTACtrlLeagcy::waitInstallResult(int ms)
{
    // Polls without the 10 ms sleep that the other waits use.
    return waitForOne(6, ms, "verication2 ", false);
}

bool OTACtrlLeagcy::waitKindOne(int wanted, int seconds, const char* label)
{
    return waitForOne(wanted, seconds * 1000, label, true);
}

// Replies of another kind, or with a value other than 1, do not end the wait; polling goes on
// until the scaled limit passes or the update is stopped.
bool OTACtrlLeagcy::waitForOne(int wanted, int ms, const char* label, bool pauseFirst)
{
    const auto started = Clock::now();
    const auto limit = std::chrono::duration<double, std::milli>(scaledMs(ms));
    bool done = false;
    while (m_isOtaing) {
        if (pauseFirst)
            pauseMs(10);
        // Tested before the read, so a read begun just inside the limit can still finish after it
        // and count.
        if (Clock::now() - started > limit)
            break;
        // Reset in each round, because a reply of another kind may have replaced it.
        int kind = wanted;
        uint32_t value = 0;
        if (readReply(kind, value, 1000) && kind == wanted && value == 1) {
            done = true;
            break;
        }
    }
    logElapsed(started, label);
    return done;
}

// Unlike run(), this starts with a pause, begins at the frame named in the kind-2 reply, and waits
// for a single kind-5 confirmation in place of separate verify and install replies.
void OTACtrlLeagcy::runWindowed()
{
    const auto started = Clock::now();
    // A pause that reports false ends the update before anything is loaded or sent.
    if (!pauseMs(10000)) {
        endRun(kResultFailure, started);
        return;
    }
    log("start ota");
    if (!transferFile(true)) {
        endRun(kResultFailure, started);
        return;
    }
    log("start getInstallResult");
    if (!waitKindOne(5, m_installSec, "verication ")) {
        log("Process fail!");
        endRun(kResultFailure, started);
        return;
    }
    if (!waitWhileRunning(m_restoreSec * 1000))
        log("restore interrupt!");
    endRun(kResultSuccess, started);
}

} // namespace HXOTA
