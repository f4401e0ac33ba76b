/*
 * Answers extension-unit queries from memory, with query() as the entry point for host traffic. A
 * write to selector 5 chooses a state and resets the transfer; selector 6 then carries packets,
 * where reads drain a queue filled in advance and writes go to the receiver that belongs to the
 * state. A refused packet still returns 0 from the query, and its reason waits in the error status
 * that selector 4 reads. The public methods take the one mutex, and the private helpers count on
 * it being held.
 */
#include <hxemu/CameraModuleEmulator.h>

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace hxemu {

namespace {

constexpr uint8_t kSetCur = 0x01, kGetCur = 0x81, kGetLen = 0x85, kGetInfo = 0x86;
// Packet header: a type byte, then offset, total and payload length as little-endian 32-bit
// values, 1 + 3 * 4 = 13 bytes.
constexpr size_t kHeader = 13;
// A file record holds the name in bytes 0 to 127, the size at 128 and the MD5 digest at 132; the
// receiving side ignores the bytes after that.
constexpr size_t kFileRecordBytes = 165;
// Error-status codes the module raises.
constexpr uint8_t kVerify = 7, kState = 16, kCheckData = 19, kSize = 20;

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
void put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void putText(std::vector<uint8_t>& bytes, size_t offset, const std::string& text, size_t capacity)
{
    // Stops one byte short of the field, so the text stays terminated as long as the caller has
    // zero-filled the buffer.
    std::memcpy(&bytes[offset], text.data(), std::min(text.size(), capacity - 1));
}

uint32_t crcOf(const std::vector<uint8_t>& bytes)
{
    return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::vector<uint8_t> md5Of(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> digest(16);
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

} // namespace

CameraModuleEmulator::CameraModuleEmulator() = default;

void CameraModuleEmulator::setIdentity(const Identity& identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_identity = identity;
}

CameraModuleEmulator::Identity CameraModuleEmulator::identity() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_identity;
}

void CameraModuleEmulator::setFaults(const Faults& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults = faults;
}

void CameraModuleEmulator::stopAnswering()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = true;
}

void CameraModuleEmulator::addFile(const std::string& name, const std::vector<uint8_t>& contents)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files[name] = contents;
}

std::vector<uint8_t> CameraModuleEmulator::receivedFile(uint8_t stateCode, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_received.find({stateCode, name});
    return it == m_received.end() ? std::vector<uint8_t>() : it->second;
}

bool CameraModuleEmulator::hasReceived(uint8_t stateCode, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received.count({stateCode, name}) != 0;
}

std::vector<uint8_t> CameraModuleEmulator::statesWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_statesWritten;
}

std::vector<uint32_t> CameraModuleEmulator::dataPacketLengths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dataPacketLengths;
}

unsigned CameraModuleEmulator::restarts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_restarts;
}

bool CameraModuleEmulator::logRequested() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_logRequested;
}

unsigned CameraModuleEmulator::queries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queries;
}

bool CameraModuleEmulator::takeAbsence()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each true answer uses up one absence: with the default of 2, the calls after a restart give
    // true, true, false.
    if (m_absentListings == 0)
        return false;
    --m_absentListings;
    return true;
}

uint16_t CameraModuleEmulator::controlLength(uint8_t selector) const
{
    // A length of 0 marks a selector as not there, which query() answers with EPIPE. Only the data
    // channel's length can be changed by a fault.
    switch (selector) {
    case 1: return 3;
    case 2: return 5;
    case 3: return 6;
    case 4: return 1;
    case 5: return 5;
    case 6: return m_faults.channelLength;
    case 7: return 14;
    default: return 0;
    }
}

int CameraModuleEmulator::query(uint8_t selector, uint8_t request, uint8_t* data, uint16_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counted before the silence check, so unanswered requests count too. With silentAfterQueries
    // at 3, requests 1 to 3 are answered and the fourth times out.
    ++m_queries;
    if (m_silent || (m_faults.silentAfterQueries >= 0 && long(m_queries) > m_faults.silentAfterQueries))
        return ETIMEDOUT;
    const uint16_t length = controlLength(selector);
    if (length == 0 || !data)
        return EPIPE;
    // GET_LEN and GET_INFO come before the size comparison because their answers are 2 and 1 bytes
    // long, whatever the control's own length.
    if (request == kGetLen) {
        if (size != 2)
            return EINVAL;
        put16(data, length);
        return 0;
    }
    if (request == kGetInfo) {
        if (size != 1)
            return EINVAL;
        data[0] = 0x03;
        return 0;
    }
    if (size != length)
        return EPIPE;   // a wrong length stalls the control pipe
    // From here on the buffer has exactly the control's length, which the fixed offsets in the
    // cases below rely on.
    const bool get = request == kGetCur, set = request == kSetCur;
    const Identity& id = m_identity;
    switch (selector) {
    case 1:
        if (!get) return EPIPE;
        put16(data, id.protocolVersion);
        data[2] = 0;
        return 0;
    case 2:
        if (!get) return EPIPE;
        put32(data, id.statusFlags);
        data[4] = id.currentSpeed;
        return 0;
    case 3:
        if (!set) return EPIPE;
        // This flag is what later lets receiveRequest() serve btl_log.tar.gz; other values are
        // accepted without effect.
        if (data[0] == 4)
            m_logRequested = true;
        return 0;
    case 4:
        if (!get) return EPIPE;
        data[0] = m_errorStatus;
        return 0;
    case 5:
        if (get) {
            std::memset(data, 0, 5);
            data[0] = m_state;
        } else if (set) {
            writeState(data[0]);
        } else {
            return EPIPE;
        }
        return 0;
    case 6:
        if (get)
            readData(data);
        else if (set)
            writeData(data);
        else
            return EPIPE;
        return 0;
    case 7: {
        if (!get) return EPIPE;
        std::memset(data, 0, 14);
        // Reported until a complete file in state 0x20 has started the flashing, and also when the
        // script is empty.
        FlashStep step{0x80, 10, 0, 0};
        if (m_flashing && !m_faults.flashScript.empty()) {
            // Each read moves one step on, and the last step repeats. The default script gives 50
            // of 100 on the first read and 100 of 100 on every later one.
            step = m_faults.flashScript[std::min(m_flashStep, m_faults.flashScript.size() - 1)];
            ++m_flashStep;
        }
        // Byte 0 stays zero, so the 32-bit values sit at unaligned offsets and are written byte by
        // byte.
        data[1] = step.status;
        put32(data + 2, step.intervalMs);
        put32(data + 6, step.written);
        put32(data + 10, step.total);
        return 0;
    }
    default:
        return EPIPE;
    }
}

std::vector<uint8_t> CameraModuleEmulator::recordBytes(uint8_t code) const
{
    const Identity& id = m_identity;
    std::vector<uint8_t> bytes;
    switch (code) {
    case 0x2A:
        bytes.assign(45, 0);
        put32(&bytes[0], id.chipId);
        put32(&bytes[12], id.flashBytes);
        break;
    case 0x2B:
        // Three 32-byte text fields fill bytes 0 to 95, and the soc bytes follow at 96.
        bytes.assign(111, 0);
        putText(bytes, 0, id.buildText, 32);
        putText(bytes, 32, id.model, 32);
        putText(bytes, 64, id.branch, 32);
        std::copy(id.soc, id.soc + 3, &bytes[96]);
        break;
    case 0x2C:
        bytes.assign(9, 0x11);
        break;
    case 0x2D:
        // The serial number takes bytes 8 to 135 and the product name 136 to 199, so the
        // single-byte fields start at 200.
        bytes.assign(213, 0);
        put16(&bytes[0], id.vendorId);
        put16(&bytes[2], id.productId);
        put16(&bytes[6], id.releaseNumber);
        putText(bytes, 8, id.serialNumber, 128);
        putText(bytes, 136, id.product, 64);
        bytes[200] = id.maxSpeed;
        bytes[202] = id.video ? 1 : 0;
        bytes[203] = id.audio ? 1 : 0;
        break;
    case 0x2E:
        bytes.assign(68, 0x2E);
        break;
    case 0x2F:
        bytes.assign(6, 0x2F);
        break;
    default:
        break;
    }
    return bytes;
}

std::vector<uint8_t> CameraModuleEmulator::packet(uint8_t type, uint32_t offset, uint32_t total,
                                                  const uint8_t* payload, uint32_t length) const
{
    // A read hands over the whole control, so each packet is zero-padded to the channel length.
    // The lower bound keeps the header writes inside the buffer.
    std::vector<uint8_t> wire(std::max<size_t>(m_faults.channelLength, kHeader), 0);
    length = std::min<uint32_t>(length, static_cast<uint32_t>(wire.size() - kHeader));
    wire[0] = type;
    put32(&wire[1], offset);
    put32(&wire[5], total);
    put32(&wire[9], length);
    if (length)
        std::memcpy(&wire[kHeader], payload, length);
    return wire;
}

void CameraModuleEmulator::queueChunks(uint8_t type, const std::vector<uint8_t>& bytes)
{
    // Without room for payload the loop below would never advance.
    if (m_faults.channelLength <= kHeader)
        return;
    // The default channel of 3085 bytes leaves 3072 for payload, so 7000 bytes go out as 3072,
    // 3072 and 856. Empty input queues nothing.
    const uint32_t capacity = m_faults.channelLength - kHeader;
    const uint32_t total = static_cast<uint32_t>(bytes.size());
    for (uint32_t offset = 0; offset < total;) {
        const uint32_t length = std::min(capacity, total - offset);
        m_outgoing.push_back(packet(type, offset, total, bytes.data() + offset, length));
        offset += length;
    }
}

void CameraModuleEmulator::writeState(uint8_t code)
{
    m_statesWritten.push_back(code);
    m_state = code;
    // Any state write abandons the transfer in progress, in both directions, and expects a new
    // record first.
    m_outgoing.clear();
    m_phase = Phase::Record;
    m_record.clear();
    m_data.clear();
    if (code == 0x00) {
        // The error status is cleared only here, so an error stays readable until the host writes
        // state 0 or a later error replaces it.
        m_errorStatus = 0;
        m_phase = Phase::Idle;
    } else if (code == 0x02) {
        restart();
    } else if (code >= 0x2A && code <= 0x2F) {
        const auto bytes = recordBytes(code);
        uint8_t info[8];
        // Signed 64-bit arithmetic lets the change be negative: a 45-byte record with -5 is
        // announced as 40, while the bytes sent stay the same.
        put32(info, static_cast<uint32_t>(int64_t(bytes.size()) + m_faults.recordLengthChange));
        // Flipping one bit guarantees that the stated CRC differs from the real one.
        put32(info + 4, crcOf(bytes) ^ (m_faults.corruptRecordCrc ? 0x00010000u : 0u));
        // The info packet has its own total of 8; the record follows as a separate run with
        // offsets starting again at 0.
        m_outgoing.push_back(packet(1, 0, 8, info, 8));
        queueChunks(1, bytes);
    }
}

void CameraModuleEmulator::restart()
{
    ++m_restarts;
    m_absentListings = m_faults.absentListingsAfterRestart;
    // Overrides the code that writeState() has just stored, so the host reads state 0 after a
    // restart. Received files and the identity are kept.
    m_state = 0;
    m_phase = Phase::Idle;
}

void CameraModuleEmulator::readData(uint8_t* data)
{
    std::vector<uint8_t> wire;
    // A "not ready" answer leaves the queue untouched, so no packet is lost.
    if (m_faults.alwaysNotReady || m_notReadyLeft > 0) {
        if (m_notReadyLeft > 0)
            --m_notReadyLeft;
        wire = packet(2, 0, 0, nullptr, 0);
    } else if (m_outgoing.empty()) {
        wire = packet(3, 0, 0, nullptr, 0);
    } else {
        wire = std::move(m_outgoing.front());
        m_outgoing.pop_front();
        // Reloaded once a packet has gone out, so the delay falls on the reads that follow it:
        // with 2, a packet is followed by two "not ready" answers and then the next one.
        m_notReadyLeft = m_faults.notReadyBeforeEachPacket;
    }
    std::memcpy(data, wire.data(), wire.size());
}

void CameraModuleEmulator::writeData(const uint8_t* data)
{
    const uint8_t type = data[0];
    const uint32_t offset = le32(data + 1), total = le32(data + 5), length = le32(data + 9);
    // The stated length is checked before the payload is used, because it comes from the host and
    // could reach past the buffer.
    if (m_faults.channelLength < kHeader || length > uint32_t(m_faults.channelLength - kHeader)) {
        m_errorStatus = kSize;
        return;
    }
    const uint8_t* payload = data + kHeader;
    if (m_state == 0x28)
        receiveSerialNumber(type, offset, total, payload, length);
    else if (m_state >= 0x20 && m_state <= 0x23)
        receiveFile(type, offset, total, payload, length);
    else if (m_state == 0x24)
        receiveRequest(type, offset, total, payload, length);
    else
        m_errorStatus = kState;
}

void CameraModuleEmulator::receiveSerialNumber(uint8_t type, uint32_t offset, uint32_t total,
                                               const uint8_t* payload, uint32_t length)
{
    if (m_phase == Phase::Record) {
        // One 8-byte packet must come first; of its payload only the CRC in the last four bytes is
        // used.
        if (type != 0 || offset != 0 || total != 8 || length != 8) {
            m_errorStatus = kState;
            return;
        }
        m_expectedCrc = le32(payload + 4);
        m_phase = Phase::Data;
        // The injected error only sets the status; the module still moves on and accepts the data.
        if (m_faults.errorOnRecordPacket)
            m_errorStatus = m_faults.errorOnRecordPacket;
        return;
    }
    // The offset must equal the number of bytes gathered so far, which refuses gaps, repeats and
    // packets out of order.
    if (type != 1 || total != 64 || offset != m_data.size() || offset + length > total) {
        m_errorStatus = kState;
        return;
    }
    m_data.insert(m_data.end(), payload, payload + length);
    if (m_data.size() < 64)
        return;
    if (crcOf(m_data) != m_expectedCrc) {
        m_errorStatus = kVerify;
        return;
    }
    // The bound of 64 covers a serial number that fills the field without a terminator.
    m_identity.serialNumber.assign(reinterpret_cast<const char*>(m_data.data()),
                                   strnlen(reinterpret_cast<const char*>(m_data.data()), 64));
    m_phase = Phase::Idle;
}

void CameraModuleEmulator::receiveFile(uint8_t type, uint32_t offset, uint32_t total,
                                       const uint8_t* payload, uint32_t length)
{
    if (m_phase == Phase::Record) {
        // The record may arrive in several packets, each starting where the one before it ended.
        if (type != 0 || total != kFileRecordBytes || offset != m_record.size() ||
            offset + length > total) {
            m_errorStatus = kState;
            return;
        }
        m_record.insert(m_record.end(), payload, payload + length);
        if (m_faults.errorOnRecordPacket)
            m_errorStatus = m_faults.errorOnRecordPacket;
        if (m_record.size() < kFileRecordBytes)
            return;
        m_fileName.assign(reinterpret_cast<const char*>(m_record.data()),
                          strnlen(reinterpret_cast<const char*>(m_record.data()), 128));
        m_fileSize = le32(&m_record[128]);
        std::memcpy(m_fileMd5, &m_record[132], 16);
        m_phase = Phase::Data;
        m_dataPacketLengths.clear();
        // An empty file has no data packets to wait for, so it is completed, digest check
        // included, straight after its record.
        if (m_fileSize == 0)
            fileComplete();
        return;
    }
    // Checked against the size from the record, and summed in 64 bits so that a large offset
    // cannot wrap round and pass.
    if (m_phase != Phase::Data || type != 1 || total != m_fileSize || offset != m_data.size() ||
        uint64_t(offset) + length > total) {
        m_errorStatus = kState;
        return;
    }
    m_data.insert(m_data.end(), payload, payload + length);
    m_dataPacketLengths.push_back(length);
    if (m_data.size() == m_fileSize)
        fileComplete();
}

void CameraModuleEmulator::fileComplete()
{
    m_phase = Phase::Idle;
    // On a digest mismatch nothing is stored, and neither a restart nor flashing begins.
    if (std::memcmp(md5Of(m_data).data(), m_fileMd5, 16) != 0) {
        m_errorStatus = kCheckData;
        return;
    }
    // Must come before restart(), which resets m_state, the first half of the key.
    m_received[{m_state, m_fileName}] = m_data;
    if (m_state == 0x21) {
        restart();
    } else if (m_state == 0x20) {
        // Progress starts again from the first step for each file completed in state 0x20.
        m_flashing = true;
        m_flashStep = 0;
    }
}

void CameraModuleEmulator::receiveRequest(uint8_t type, uint32_t offset, uint32_t total,
                                          const uint8_t* payload, uint32_t length)
{
    if (m_phase != Phase::Record || type != 0 || total != kFileRecordBytes ||
        offset != m_record.size() || offset + length > total) {
        m_errorStatus = kState;
        return;
    }
    m_record.insert(m_record.end(), payload, payload + length);
    if (m_record.size() < kFileRecordBytes)
        return;
    m_phase = Phase::Idle;
    const std::string name(reinterpret_cast<const char*>(m_record.data()),
                           strnlen(reinterpret_cast<const char*>(m_record.data()), 128));
    auto it = m_files.find(name);
    // The log archive counts as missing until the host has asked for it through selector 3, even
    // if a test has added it.
    if (name == "btl_log.tar.gz" && !m_logRequested)
        it = m_files.end();
    if (it == m_files.end()) {
        // A missing file is reported by a packet of type 4 on the data channel, not through the
        // error status.
        m_outgoing.push_back(packet(4, 0, 0, nullptr, 0));
        return;
    }
    std::vector<uint8_t> contents = it->second;
    std::vector<uint8_t> record(kFileRecordBytes, 0);
    std::memcpy(record.data(), name.data(), std::min<size_t>(name.size(), 127));
    put32(&record[128], static_cast<uint32_t>(contents.size()));
    // Taken before the byte is corrupted below, so the damaged contents no longer match the digest
    // in the record.
    const auto digest = md5Of(contents);
    std::copy(digest.begin(), digest.end(), &record[132]);
    if (m_faults.corruptSentFile && !contents.empty())
        contents[contents.size() / 2] ^= 0x5A;
    // Record and contents are two runs, each with its own total and offsets from 0; an empty file
    // sends just the record.
    queueChunks(1, record);
    queueChunks(1, contents);
}

} // namespace hxemu
