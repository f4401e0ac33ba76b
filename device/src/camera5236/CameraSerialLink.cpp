/*
 * Finds the camera's serial port, opens it and turns bytes into frames and back. findAndOpen must
 * succeed before write can send anything; received bytes go from the port to the registered
 * handler, which passes them to split. An in-process frame writer can take the place of the port,
 * and the port lister and the sleep function can be replaced as well. split keeps an incomplete
 * frame in m_cache between deliveries, so clearCache is needed before a new conversation.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraSerialLink.h>

#include <HXUtils/Common.h>

#include <HXTransfer/HXSerialPortApiEx.h>

#include <cstdio>
#include <thread>

namespace HXCamera {

namespace {

std::string hex(const uint8_t* data, size_t length)
{
    return Common::BytesToStr(data, static_cast<unsigned>(length));
}

std::vector<ListedSerialPort> enumeratePorts(uint16_t vid, uint16_t pid)
{
    std::vector<ListedSerialPort> out;
    for (const auto& port : HXSerialPortApiEx::enumerate(vid, pid))
        out.push_back({port, port->vid(), port->pid(), port->locationPath()});
    return out;
}

} // namespace

// Keeps the low eight bits of the sum: 0xF0 + 0x20 = 0x110 gives 0x10.
uint8_t CameraSerialLink::checksum(const uint8_t* data, size_t length)
{
    unsigned sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum += data[i];
    return static_cast<uint8_t>(sum & 0xFF);
}

// Puts nine bytes before the payload and the checksum after it. The length field counts the whole
// frame, so kMinimumFrame has to stay equal to the size of a frame without payload.
CameraSerialLink::Bytes CameraSerialLink::buildFrame(uint32_t command, const uint8_t* payload, size_t length)
{
    const size_t total = length + kMinimumFrame;
    Bytes frame;
    frame.reserve(total);
    frame.push_back(0x08);
    frame.push_back(0xEE);
    frame.push_back(0x00);
    // The command goes out highest byte first: 0x01020304 becomes 01 02 03 04. The length after it
    // goes lowest byte first, so a total of 300 (0x012C) becomes 2C 01.
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.push_back(static_cast<uint8_t>(command >> shift));
    frame.push_back(static_cast<uint8_t>(total & 0xFF));
    frame.push_back(static_cast<uint8_t>((total >> 8) & 0xFF));
    if (length)
        frame.insert(frame.end(), payload, payload + length);
    // Added last, as it covers every byte before it, the length field included.
    frame.push_back(checksum(frame.data(), frame.size()));
    return frame;
}

// Reads the command back in the byte order that buildFrame writes. A frame too short to hold one
// gives 0.
uint32_t CameraSerialLink::commandOf(const Bytes& frame)
{
    if (frame.size() < 7)
        return 0;
    return (uint32_t(frame[3]) << 24) | (uint32_t(frame[4]) << 16) | (uint32_t(frame[5]) << 8) | frame[6];
}

// Replies start with 09 FF, while the requests of buildFrame start with 08 EE. The frame may be
// longer than its length field says, but not shorter.
bool CameraSerialLink::isValidReply(const Bytes& frame)
{
    if (frame.size() < kMinimumFrame || frame[0] != 0x09 || frame[1] != 0xFF)
        return false;
    const size_t length = frame[7] | (size_t(frame[8]) << 8);
    return frame.size() >= length;
}

// The handler is kept as a plain pointer and must outlive the link. CameraLogReader meets this by
// passing itself and owning the link as a member.
CameraSerialLink::CameraSerialLink(std::shared_ptr<HXLog::HXLogger> logger, IDataReceivedEventHandler1* handler)
    : m_logger(std::move(logger)), m_handler(handler), m_lister(enumeratePorts),
      m_sleep([](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); })
{
}

CameraSerialLink::~CameraSerialLink()
{
    if (m_port)
        release();
}

void CameraSerialLink::setIds(uint16_t vid, uint16_t pid)
{
    m_vid = vid;
    m_pid = pid;
}

void CameraSerialLink::setLocationPath(const std::string& locationPath)
{
    m_locationPath = locationPath;
}

std::string CameraSerialLink::locationPath() const
{
    return m_locationPath;
}

void CameraSerialLink::setPortLister(PortLister lister)
{
    // An empty lister brings back the real port enumeration, whereas an empty sleep function
    // leaves the current one in place.
    m_lister = lister ? std::move(lister) : PortLister(enumeratePorts);
}

void CameraSerialLink::setSleepFunction(SleepFunction sleep)
{
    if (sleep)
        m_sleep = std::move(sleep);
}

void CameraSerialLink::sleep(std::chrono::milliseconds duration)
{
    m_sleep(duration);
}

void CameraSerialLink::setFrameWriter(FrameWriter writer)
{
    m_writer = std::move(writer);
    // A new writer is not open yet: write sends nothing through it until findAndOpen has run.
    m_writerOpen = false;
}

// Makes up to kSearchAttempts tries with a one-second sleep before each, which gives the port time
// to appear. The stop flag is looked at only before that sleep, so a stop takes effect at the next
// attempt.
CameraSerialLink::SearchResult CameraSerialLink::findAndOpen(const std::atomic<bool>& stop)
{
    for (int attempt = 1; attempt <= kSearchAttempts; ++attempt) {
        if (stop)
            return SearchResult::Stopped;
        sleep(std::chrono::milliseconds(1000));
        // With a writer set, no port is listed and no handler is registered, so replies have to be
        // given to the handler by other means.
        if (m_writer) {
            HXLOG_INFO(m_logger, "in-process port opened");
            m_writerOpen = true;
            return SearchResult::Opened;
        }
        const auto ports = m_lister(m_vid, m_pid);
        HXLOG_INFO(m_logger, "CDC port search attempt {}", attempt);
        for (const auto& p : ports)
            HXLOG_INFO(m_logger, "port vid:{:04X} pid:{:04X} name:{} locationPath:{}", p.vid, p.pid,
                       p.port ? p.port->path() : std::string(), p.locationPath);
        for (const auto& p : ports) {
            // The ids alone cannot tell two cameras of the same model apart, so the location path
            // has to match exactly.
            if (!p.port || p.locationPath != m_locationPath)
                continue;
            HXLOG_INFO(m_logger, "CDC port found: {} at {}", p.port->path(), p.locationPath);
            m_port = p.port;
            HXLOG_INFO(m_logger, "opening CDC port {}", m_port->path());
            // A matching port that does not open ends the search without another attempt. It is
            // let go here so that m_port is set only for a port that was opened.
            if (!m_port->open()) {
                m_port.reset();
                HXLOG_ERROR(m_logger, "the CDC port cannot be opened");
                return SearchResult::OpenFailed;
            }
            m_port->startReceive();
            m_port->addDataReceivedEventHandler(m_handler);
            return SearchResult::Opened;
        }
    }
    HXLOG_ERROR(m_logger, "the CDC port was not found");
    return SearchResult::NotFound;
}

void CameraSerialLink::release()
{
    m_writerOpen = false;
    if (!m_port)
        return;
    HXLOG_INFO(m_logger, "closing CDC port {}", m_port->path());
    // The handler is taken off before the port closes and while m_port still holds it.
    m_port->removeDataReceivedEventHandler(m_handler);
    m_port->close();
    HXLOG_INFO(m_logger, "CDC port closed");
    m_port.reset();
}

// Does the same as release but without log lines; with no port it only clears the writer flag.
void CameraSerialLink::drop()
{
    m_writerOpen = false;
    if (m_port) {
        m_port->removeDataReceivedEventHandler(m_handler);
        m_port->close();
    }
    m_port.reset();
}

int CameraSerialLink::write(const Bytes& frame)
{
    // The flag is set only in findAndOpen with a writer present, and setFrameWriter clears it, so
    // m_writer is not empty here.
    if (m_writerOpen) {
        const int written = m_writer(frame);
        return written > 0 ? written : -1;
    }
    if (!m_port || !m_port->isOpen())
        return -1;
    const int written = m_port->write(frame.data(), static_cast<unsigned>(frame.size()), kWriteTimeoutMs);
    // A write of zero bytes counts as a failure, so callers see either a positive count or -1.
    return written > 0 ? written : -1;
}

bool CameraSerialLink::portError()
{
    return m_port && m_port->existError();
}

void CameraSerialLink::clearCache()
{
    m_cache.clear();
}

// Cuts the cached rest plus the new bytes into frames. With 25 bytes holding frames of length 12
// and 20, the first frame is returned and the remaining 13 bytes are cached until 7 more arrive.
std::vector<CameraSerialLink::Bytes> CameraSerialLink::split(const std::vector<uint8_t>& received)
{
    HXLOG_INFO(m_logger, "received: {}", hex(received.data(), received.size()));
    HXLOG_INFO(m_logger, "splitting starts");
    Bytes work;
    // The swap takes over the cached rest and leaves the cache empty, so old bytes are not used
    // twice; the new bytes go behind them.
    work.swap(m_cache);
    work.insert(work.end(), received.begin(), received.end());
    std::vector<Bytes> frames;
    size_t pos = 0;
    while (pos < work.size()) {
        size_t start = pos;
        bool found = false;
        // Looks for the next reply header, which skips stray bytes before it. The bound i + 2
        // keeps the three-byte comparison inside the data.
        for (size_t i = pos; i + 2 < work.size(); ++i) {
            if (work[i] == 0x09 && work[i + 1] == 0xFF && work[i + 2] == 0x00) {
                start = i;
                found = true;
                break;
            }
        }
        if (!found)
            start = pos;
        const size_t rest = work.size() - start;
        // Too short to contain the length field and checksum, so the length cannot be read yet.
        if (rest < kMinimumFrame) {
            m_cache.assign(work.begin() + static_cast<long>(start), work.end());
            HXLOG_WARN(m_logger, "data is malformed, cached: {}", hex(m_cache.data(), m_cache.size()));
            break;
        }
        const size_t length = work[start + 7] | (size_t(work[start + 8]) << 8);
        // A length of 0 would leave pos at this frame and repeat the loop forever, so the
        // remaining bytes are given up.
        if (length == 0) {
            HXLOG_WARN(m_logger, "data is malformed (frame length 0), dropped");
            break;
        }
        if (rest < length) {
            m_cache.assign(work.begin() + static_cast<long>(start), work.end());
            HXLOG_INFO(m_logger, "unprocessed bytes cached: {}", hex(m_cache.data(), m_cache.size()));
            break;
        }
        frames.emplace_back(work.begin() + static_cast<long>(start),
                            work.begin() + static_cast<long>(start + length));
        // Continues right behind the frame, since several can arrive in one delivery.
        pos = start + length;
    }
    HXLOG_INFO(m_logger, "splitting complete");
    for (size_t i = 0; i < frames.size(); ++i)
        HXLOG_INFO(m_logger, "frame {} ({} bytes): {}", i, frames[i].size(), hex(frames[i].data(), frames[i].size()));
    return frames;
}

} // namespace HXCamera
#endif
