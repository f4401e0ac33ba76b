/*
 * Emulates the headset's firmware upgrade endpoint: Write interprets a 64-byte report and queues
 * an answer, and Read hands the answers out in order. An upgrade runs as a start with size and
 * checksum (0x01), blocks in sequence (0x02) and a final check (0x03). One mutex guards the image,
 * the counters and the queue, and m_changed wakes a waiting Read. The atomic switches make the
 * device refuse, fall silent or vanish at a chosen point.
 */
#include <hxemu/Headset6154DfuEmulator.h>

#include <chrono>

namespace hxemu {

namespace {

constexpr uint8_t kReportId = 0x61;

// The common reflected CRC-32: it starts from all ones, takes the low bit first and inverts the
// result. The ASCII digits 123456789 give 0xCBF43926.
uint32_t Crc32Of(const std::vector<uint8_t>& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

} // namespace

// Reads four bytes, lowest first: 38 00 00 00 in hex is 56. Widening before the shift keeps a top
// byte of 0x80 or more out of the sign bit of an int.
uint32_t Headset6154DfuEmulator::U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The caller must hold m_mutex. Data beyond the 62 bytes left after the id and opcode is dropped.
void Headset6154DfuEmulator::Answer(uint8_t opcode, std::vector<uint8_t> data)
{
    std::vector<uint8_t> report(64, 0);
    report[0] = kReportId;
    report[1] = opcode;
    for (size_t i = 0; i < data.size() && i < 62; ++i)
        report[2 + i] = data[i];
    m_answers.push_back(std::move(report));
    m_changed.notify_all();
}

int Headset6154DfuEmulator::Write(const uint8_t* data, std::size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_gone)
        return -1;
    if (length != 64 || data[0] != kReportId)
        return static_cast<int>(length); // not for the upgrade collection: ignored
    // The write still reports success, but nothing is processed, not even a new start, so the
    // block count stays where it is. A limit of 0 silences the device from the first report.
    const int silentAfter = silentAfterBlocks.load();
    if (silentAfter >= 0 && m_blocks >= silentAfter)
        return static_cast<int>(length);
    const uint8_t opcode = data[1];
    const uint8_t* p = data + 2;
    switch (opcode) {
    case 0x01:
        m_size = U32(p);
        m_crc = U32(p + 4);
        m_image.clear();
        m_blocks = 0;
        Answer(0x01, {static_cast<uint8_t>(refuseStart.load() ? 1 : 0)});
        break;
    case 0x02: {
        const uint32_t offset = U32(p);
        const uint8_t count = p[4];
        // Blocks must arrive without gaps or repeats: after one block of 56 bytes, only offset 56
        // is accepted. The limit of 56 also keeps the copy inside the report, as 2 + 5 + 56 = 63
        // bytes.
        const bool fits = count <= 56 && offset == m_image.size();
        if (fits)
            m_image.insert(m_image.end(), p + 5, p + 5 + count);
        // Refused blocks count too, so the silence and disconnect limits go by blocks received.
        ++m_blocks;
        const uint32_t echoed = offset + static_cast<uint32_t>(offsetDelta.load());
        Answer(0x02, {static_cast<uint8_t>(fits ? 0 : 2), static_cast<uint8_t>(echoed), static_cast<uint8_t>(echoed >> 8),
                      static_cast<uint8_t>(echoed >> 16), static_cast<uint8_t>(echoed >> 24)});
        if (disconnectAfterBlocks.load() >= 0 && m_blocks >= disconnectAfterBlocks.load()) {
            // Read tests m_gone before the queue, so the answer just queued for this block is
            // never delivered.
            m_gone = true;
            m_changed.notify_all();
        }
        break;
    }
    case 0x03: {
        const bool good = !rejectImage.load() && m_image.size() == m_size && Crc32Of(m_image) == m_crc;
        m_finished = good;
        Answer(0x03, {static_cast<uint8_t>(good ? 0 : 3)});
        break;
    }
    default:
        break;
    }
    return static_cast<int>(length);
}

int Headset6154DfuEmulator::Read(uint8_t* buffer, std::size_t length, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_gone || !m_answers.empty(); });
    if (m_gone)
        return -1;
    if (m_answers.empty())
        return 0;
    // The report leaves the queue whole; whatever does not fit the caller's buffer is lost.
    const std::vector<uint8_t> report = std::move(m_answers.front());
    m_answers.pop_front();
    const size_t n = std::min(length, report.size());
    std::copy(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(n), buffer);
    return static_cast<int>(n);
}

std::vector<uint8_t> Headset6154DfuEmulator::Image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}

int Headset6154DfuEmulator::Blocks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks;
}

bool Headset6154DfuEmulator::Finished() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finished;
}

} // namespace hxemu
