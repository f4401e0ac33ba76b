/*
 * Fetches the camera's firmware log over the serial link on a background task. readLog starts the
 * task, which opens the port, sends the start request and then watches the progress fields between
 * sleeps. Meanwhile handleDataReceived cuts the incoming bytes into frames, and handleFrame
 * updates those fields and appends the text pieces. The text buffer is shared by both sides under
 * m_bufferMutex; the port is released before the caller gets the text.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraLogReader.h>

#include <HXUtils/Common.h>

#include <new>

using HXCamera::CameraSerialLink;

namespace {

// Lowest byte first: 01 02 00 00 gives 0x0201, or 513. Each byte is widened before the shift, so a
// high top byte cannot run into the sign bit of an int. Four readable bytes are required.
uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t le16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

CameraLogReader::CameraLogReader(int vid, int pid, std::shared_ptr<HXLog::HXLogger> logger)
    : m_logger(logger), m_link(logger, this)
{
    m_link.setIds(static_cast<uint16_t>(vid), static_cast<uint16_t>(pid));
}

// The stop flag ends a port search at its next attempt. The sleeps are not cut short, so the wait
// can last until the running step is done. The port is dropped only afterwards, since the task
// uses it.
CameraLogReader::~CameraLogReader()
{
    m_stop = true;
    if (m_task.valid())
        m_task.wait();
    m_link.drop();
}

void CameraLogReader::setLocationPath(const std::string& locationPath)
{
    m_link.setLocationPath(locationPath);
}

void CameraLogReader::readLog(Callback callback)
{
    // A zero wait only asks whether the previous task has ended. While it runs, the new request is
    // answered with status 1 on the calling thread.
    if (m_task.valid() && m_task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (callback)
            callback(1, nullptr);
        return;
    }
    m_task = std::async(std::launch::async, [this, callback] {
        const int status = readProcedure();
        HXLOG_INFO(m_logger, status == 0 ? "reading the firmware log succeeded" : "reading the firmware log failed");
        m_link.release();
        HXLOG_INFO(m_logger, "returning the log result");
        if (!callback)
            return;
        // The port is released: no delivery changes the text while the callback runs.
        std::lock_guard<std::mutex> lock(m_bufferMutex);
        // The pointer leads into m_buffer, so it is valid only during the callback; the next read
        // frees that memory. It is null if no piece arrived.
        callback(status, m_havePiece ? m_buffer.data() : nullptr);
    });
}

void CameraLogReader::resetBuffer()
{
    std::lock_guard<std::mutex> lock(m_bufferMutex);
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<char>().swap(m_buffer);
    m_havePiece = false;
    m_truncated = false;
}

int CameraLogReader::sendRequest(uint32_t command, const uint8_t* payload, size_t length)
{
    const auto frame = CameraSerialLink::buildFrame(command, payload, length);
    const int written = m_link.write(frame);
    HXLOG_INFO(m_logger, "written: {}", Common::BytesToStr(frame.data(), static_cast<unsigned>(frame.size())));
    return written > 0 ? written : -1;
}

int CameraLogReader::readProcedure()
{
    HXLOG_INFO(m_logger, "reading the firmware log starts");
    // Everything left from an earlier read goes before the port opens: text, a half-received frame
    // and the progress values. Otherwise an old log size could pass for a new announcement.
    resetBuffer();
    m_link.clearCache();
    m_state = 0, m_frameSize = 0, m_logSize = 0, m_frameCount = 0, m_frameQuantityAtOnce = 0;
    m_link.drop();

    HXLOG_INFO(m_logger, "waiting for the camera's CDC port to load");
    m_link.sleep(std::chrono::milliseconds(1000));
    if (m_link.findAndOpen(m_stop) != CameraSerialLink::SearchResult::Opened)
        return 1;
    HXLOG_INFO(m_logger, "CDC port opened");

    // -1 means that no piece has come yet. It is set before the request because answers can arrive
    // as soon as the request is written.
    m_pieceIndex = -1;
    if (sendRequest(kStartUpload, nullptr, 0) <= 0) {
        HXLOG_ERROR(m_logger, "starting the firmware-log read failed");
        return 1;
    }
    HXLOG_INFO(m_logger, "log read starts");
    m_link.sleep(std::chrono::milliseconds(3000));
    // The status frame had the three seconds above to arrive. A log size still at 0 means that
    // there is nothing to wait for.
    if (m_logSize <= 0) {
        HXLOG_ERROR(m_logger, "reading the firmware log failed: no log announced");
        return 1;
    }
    if (m_pieceIndex != -1) {
        int32_t seen;
        // Waits in steps of two seconds until the index reaches the frame count, the state is no
        // longer 0, or a step brings no new piece. Going from 5 to 9 in one step continues the
        // loop; 9 and still 9 ends it.
        do {
            if (m_pieceIndex >= m_frameCount || m_state != 0)
                break;
            seen = m_pieceIndex;
            m_link.sleep(std::chrono::milliseconds(2000));
        } while (m_pieceIndex != seen);
    }
    HXLOG_INFO(m_logger, "log read complete, reading ends");
    const uint8_t end = 0x01;
    // Sent however the wait ended. Its result is not checked, since the text received so far is
    // kept either way.
    sendRequest(kEndUpload, &end, 1);

    std::lock_guard<std::mutex> lock(m_bufferMutex);
    if (!m_havePiece)
        return 1;
    const std::string separator = "\n\n" + std::string(54, '=') + "\n\n";
    HXLOG_INFO(m_logger, "{}firmware log follows:\n{}{}", separator, m_buffer.data(), separator);
    if (m_truncated)
        HXLOG_WARN(m_logger, "the firmware log was cut short: no memory for more");
    return 0;
}

void CameraLogReader::appendPiece(const uint8_t* data, size_t length)
{
    std::lock_guard<std::mutex> lock(m_bufferMutex);
    const size_t used = m_buffer.empty() ? 0 : m_buffer.size() - 1; // without the zero
    // After a failed allocation later pieces are dropped too, so the text ends early rather than
    // having a gap in the middle.
    if (m_truncated)
        return;
    try {
        // Room is reserved in whole steps of kGrowStep, so that not every piece moves the buffer.
        // The margin covers the closing zero.
        if (m_buffer.capacity() < used + length + 9) {
            size_t capacity = m_buffer.capacity();
            while (capacity < used + length + 9)
                capacity += kGrowStep;
            m_buffer.reserve(capacity);
        }
        if (m_buffer.empty())
            m_buffer.push_back('\0');
        // Inserting ahead of the zero keeps the buffer a valid C string after each piece: "ab"
        // followed by "cd" becomes "abcd" with one zero at the end.
        m_buffer.insert(m_buffer.end() - 1, data, data + length);
        m_havePiece = true;
    } catch (const std::bad_alloc&) {
        // What arrived so far stays; the rest is reported as missing.
        m_truncated = true;
        HXLOG_ERROR(m_logger, "memory allocation for the firmware log failed");
    }
}

void CameraLogReader::handleFrame(const std::vector<uint8_t>& frame)
{
    if (!CameraSerialLink::isValidReply(frame)) {
        HXLOG_WARN(m_logger, "data is malformed");
        return;
    }
    const size_t length = frame[7] | (size_t(frame[8]) << 8);
    // The length counts the whole frame. A smaller one would make the unsigned subtraction below
    // wrap round to a huge payload length.
    if (length < CameraSerialLink::kMinimumFrame)
        return;
    const uint8_t* payload = frame.data() + CameraSerialLink::kHeaderLength;
    const size_t payloadLength = length - CameraSerialLink::kMinimumFrame;
    switch (CameraSerialLink::commandOf(frame)) {
    case kStatus:
        // The fields read below take 1 + 2 + 4 + 4 + 2 = 13 bytes.
        if (payloadLength < 13)
            return;
        m_state = payload[0];
        m_frameSize = le16(payload + 1);
        m_logSize = static_cast<int32_t>(le32(payload + 3));
        m_frameCount = static_cast<int32_t>(le32(payload + 7));
        m_frameQuantityAtOnce = le16(payload + 11);
        HXLOG_INFO(m_logger, "upload status index:{} frameSize:{} logSize:{} frameCount:{} frameQuantityAtOnce:{}",
                   m_state.load(), m_frameSize.load(), m_logSize.load(), m_frameCount.load(),
                   m_frameQuantityAtOnce.load());
        break;
    case kPiece: {
        if (payloadLength < 4)
            return;
        const int32_t index = static_cast<int32_t>(le32(payload));
        HXLOG_INFO(m_logger, "log piece {}", index);
        appendPiece(payload + 4, payloadLength - 4);
        // Set after the text is appended, so that when readProcedure sees an index, the text of
        // that piece is already in the buffer.
        m_pieceIndex = index;
        break;
    }
    default:
        break;
    }
}

// One delivery can hold several frames or only part of one; split keeps the unfinished rest for
// the next call.
void CameraLogReader::handleDataReceived(const std::vector<uint8_t>& data)
{
    for (const auto& frame : m_link.split(data))
        handleFrame(frame);
}
#endif
