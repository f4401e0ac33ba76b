/*
 * Builds and parses frames of header, payload and a one-byte sum, optionally preceded by a report
 * ID that the sum does not cover. Both assembleData overloads write straight into a buffer and
 * touch no parser state. Received bytes gather in m_pending across parseData calls until a frame
 * is complete; remainingData, discardRemaining and missingBytes work on that same buffer. One
 * parseData call hands out at most one frame, so a read holding several is drained by calling
 * again with inLength 0.
 */
#include <HXProtocol/HXProtocol.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kHeaderBytes = 9; // sync .. payload length
constexpr size_t kTraceBytes = 96;

// Sum of the bytes modulo 256: 0xF0 and 0x20 add up to 0x110 and give 0x10.
unsigned char checksum(const unsigned char* bytes, size_t count)
{
    unsigned sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return static_cast<unsigned char>(sum & 0xFF);
}

std::string hex(const unsigned char* bytes, size_t count)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    size_t shown = std::min(count, kTraceBytes);
    text.reserve(shown * 3 + 8);
    for (size_t i = 0; i < shown; ++i) {
        if (i)
            text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    if (shown < count)
        text += " ...";
    return text;
}

} // namespace

HXProtocol::HXProtocol(ProtocolType type, LogCallBack logCallBack)
    : m_type(type), m_log(std::move(logCallBack))
{
}

HXProtocol::HXProtocol(int type, LogCallBack logCallBack)
    : HXProtocol(type == Device ? Device : Host, std::move(logCallBack))
{
}

void HXProtocol::setLogCallBack(LogCallBack logCallBack) { m_log = std::move(logCallBack); }
void HXProtocol::setDebugInfoEnable(bool enable) { m_debug = enable; }
void HXProtocol::addSecretCommand(unsigned short cmd) { m_secretCommands.insert(cmd); }

void HXProtocol::setReportID(char id, bool enabled)
{
    m_reportId = static_cast<unsigned char>(id);
    m_reportIdEnabled = enabled;
}

void HXProtocol::setSlaveID(char id) { m_slaveId = static_cast<unsigned char>(id); }
void HXProtocol::setFunctionType(FunctionType type) { m_functionType = static_cast<unsigned char>(type); }
void HXProtocol::setFunctionType(int type) { m_functionType = static_cast<unsigned char>(type); }

int HXProtocol::getProtocolHeadSize() const { return kFrameOverhead + (m_reportIdEnabled ? 1 : 0); }

// The opposite of what writeHeader puts into byte 1, so findSync passes over frames of this side's
// own direction, such as an echo.
unsigned char HXProtocol::expectedDirection() const
{
    return m_type == Host ? kDeviceToHost : kHostToDevice;
}

// Writes exactly kHeaderBytes bytes. Command and length go low byte first: a length of 300 becomes
// 0x2C, 0x01.
void HXProtocol::writeHeader(unsigned char* out, unsigned short cmd, int length, unsigned char flags) const
{
    out[0] = kSync;
    out[1] = m_type == Host ? kHostToDevice : kDeviceToHost;
    out[2] = m_functionType;
    out[3] = m_slaveId;
    out[4] = flags;
    out[5] = static_cast<unsigned char>(cmd & 0xFF);
    out[6] = static_cast<unsigned char>(cmd >> 8);
    out[7] = static_cast<unsigned char>(length & 0xFF);
    out[8] = static_cast<unsigned char>((length >> 8) & 0xFF);
}

void HXProtocol::trace(const char* what, unsigned short cmd, const unsigned char* frame, int length) const
{
    if (!m_debug || !m_log)
        return;
    char head[64];
    std::snprintf(head, sizeof head, "%s cmd 0x%04X, %d bytes: ", what, cmd, length);
    // Bit 0x800 is ignored in the lookup, so registering 0x0012 also withholds the bytes of
    // 0x0812.
    if (m_secretCommands.count(static_cast<unsigned short>(cmd & ~0x800)))
        m_log(std::string(head) + "(payload withheld)");
    else
        m_log(std::string(head) + hex(frame, static_cast<size_t>(length)));
}

int HXProtocol::assembleData(unsigned short cmd, const unsigned char* data, int length,
                             unsigned char* out, int outLength, char flag)
{
    const int size = length + getProtocolHeadSize();
    if (!out || length < 0 || length > kMaxPayload || (length > 0 && !data) || outLength < size)
        return kInvalidArgument;
    unsigned char* frame = out;
    if (m_reportIdEnabled)
        *frame++ = m_reportId;
    // frame points past the report ID here, so header offsets and sum are the same with and
    // without one. The flag's top bit is cleared; only the splitting overload adds kMoreFlag.
    writeHeader(frame, cmd, length, static_cast<unsigned char>(flag) & 0x7F);
    if (length > 0)
        std::memcpy(frame + kHeaderBytes, data, static_cast<size_t>(length));
    frame[kHeaderBytes + length] = checksum(frame, static_cast<size_t>(kHeaderBytes + length));
    trace("send", cmd, out, size);
    return size;
}

// Splits the payload over several frames; limit counts a whole package, report ID and sum
// included. With room for 54 bytes, a payload of 120 gives chunks of 54, 54 and 12, the first two
// with kMoreFlag. Bad arguments give an empty list. Packages and their data are allocated with new
// and pass to the caller.
std::vector<PackageBuff*> HXProtocol::assembleData(unsigned short cmd, const unsigned char* data,
                                                   int length, char flag, int limit)
{
    std::vector<PackageBuff*> packages;
    const int room = limit - getProtocolHeadSize();
    if (room <= 0 || length < 0 || (length > 0 && !data))
        return packages;
    int offset = 0;
    // The test comes last so that a length of 0 still gives one frame with an empty payload.
    do {
        const int chunk = std::min(room, length - offset);
        const bool more = offset + chunk < length;
        auto* package = new PackageBuff;
        package->length = chunk + getProtocolHeadSize();
        package->data = new unsigned char[static_cast<size_t>(package->length)];
        unsigned char* frame = package->data;
        if (m_reportIdEnabled)
            *frame++ = m_reportId;
        unsigned char flags = static_cast<unsigned char>(flag) & 0x7F;
        if (more)
            flags |= kMoreFlag;
        writeHeader(frame, cmd, chunk, flags);
        if (chunk > 0)
            std::memcpy(frame + kHeaderBytes, data + offset, static_cast<size_t>(chunk));
        frame[kHeaderBytes + chunk] = checksum(frame, static_cast<size_t>(kHeaderBytes + chunk));
        trace("send", cmd, package->data, package->length);
        packages.push_back(package);
        offset += chunk;
    } while (offset < length);
    return packages;
}

// Matches the sync byte together with the direction byte, since the sync value alone may occur in
// other data. A sync in the last position is not reported, as its partner has not arrived.
int HXProtocol::findSync(size_t from) const
{
    const unsigned char direction = expectedDirection();
    for (size_t i = from; i + 1 < m_pending.size(); ++i)
        if (m_pending[i] == kSync && m_pending[i + 1] == direction)
            return static_cast<int>(i);
    return -1;
}

int HXProtocol::parseData(unsigned short& cmd, unsigned char& extra, const unsigned char* in,
                          int inLength, unsigned char* out, int outLength)
{
    if (inLength < 0 || (inLength > 0 && !in))
        return kInvalidArgument;
    if (inLength > 0) {
        const unsigned char* start = in;
        int count = inLength;
        // Checked once per call and only on the first byte, so each call should carry a single
        // read.
        if (m_reportIdEnabled && start[0] == m_reportId) {
            ++start;
            --count;
        }
        m_pending.insert(m_pending.end(), start, start + count);
    }
    int result = kIncomplete;
    for (;;) {
        int sync = findSync(0);
        if (sync < 0) {
            // Keep a trailing sync byte: its direction byte may come with the next read.
            bool keepLast = !m_pending.empty() && m_pending.back() == kSync;
            m_pending.erase(m_pending.begin(), m_pending.end() - (keepLast ? 1 : 0));
            return result;
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + sync);
        if (m_pending.size() < static_cast<size_t>(kHeaderBytes))
            return result;
        const int length = m_pending[7] | (m_pending[8] << 8);
        // Length bytes 0x2C, 0x01 give 300, hence a frame of 9 + 300 + 1 = 310 bytes.
        const size_t frameSize = static_cast<size_t>(kHeaderBytes + length + 1);
        if (m_pending.size() < frameSize)
            return result;
        const unsigned short frameCmd = static_cast<unsigned short>(m_pending[5] | (m_pending[6] << 8));
        if (checksum(m_pending.data(), frameSize - 1) != m_pending[frameSize - 1]) {
            trace("checksum error, dropped", frameCmd, m_pending.data(), static_cast<int>(frameSize));
            // Only the sync is dropped: a real frame may start inside the refused bytes.
            m_pending.erase(m_pending.begin());
            // Remembered rather than returned: a good frame found later in the buffer takes
            // precedence, otherwise the caller learns of the refusal.
            result = kBadChecksum;
            continue;
        }
        trace("recv", frameCmd, m_pending.data(), static_cast<int>(frameSize));
        cmd = frameCmd;
        extra = m_pending[4];
        // The frame is consumed below in every case, so after kTooLarge its payload cannot be
        // fetched again with a larger buffer.
        int payloadResult = length;
        if (length == 0)
            payloadResult = kEmptyPayload;
        else if (!out || length > outLength)
            payloadResult = kTooLarge;
        else
            std::memcpy(out, m_pending.data() + kHeaderBytes, static_cast<size_t>(length));
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(frameSize));
        return payloadResult;
    }
}

// Moves raw bytes out from the front, even half a frame. What is taken is lost to parseData, which
// then has to find the next sync.
int HXProtocol::remainingData(unsigned char* out, int max)
{
    if (!out || max <= 0)
        return 0;
    const int count = std::min(max, static_cast<int>(m_pending.size()));
    if (count == 0)
        return 0;
    std::memcpy(out, m_pending.data(), static_cast<size_t>(count));
    m_pending.erase(m_pending.begin(), m_pending.begin() + count);
    return count;
}

void HXProtocol::discardRemaining() { m_pending.clear(); }

// Bytes before the sync do not count. Without a sync a full header is asked for; 5 header bytes
// leave 4 missing; 12 bytes of a frame with a payload of 20 leave 30 - 12 = 18.
int HXProtocol::missingBytes() const
{
    int sync = findSync(0);
    if (sync < 0)
        return kHeaderBytes;
    const size_t have = m_pending.size() - static_cast<size_t>(sync);
    if (have < static_cast<size_t>(kHeaderBytes))
        return static_cast<int>(kHeaderBytes - have);
    const size_t length = m_pending[static_cast<size_t>(sync) + 7] | (m_pending[static_cast<size_t>(sync) + 8] << 8);
    const size_t frameSize = kHeaderBytes + length + 1;
    return have >= frameSize ? 0 : static_cast<int>(frameSize - have);
}
