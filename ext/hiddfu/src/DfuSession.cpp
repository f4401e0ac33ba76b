/*
 * Sends a firmware image to one device on a worker thread and publishes progress and result
 * through atomics. Start() launches Run(), which passes the start request, the blocks and the
 * finish request through Exchange() one at a time, each sent only after the one before was
 * answered. The first failure is recorded by Fail() and ends the run. Stop() sets a flag that
 * Exchange() watches and then joins the thread, which the destructor does too, so the worker does
 * not outlive the transport.
 */
#include "DfuSession.h"

#include "DfuCrc32.h"

#include <HidDfu/HidDfu.h>

#include <chrono>

namespace HidDfu {

namespace {

// Appends the low byte first: 56 becomes 38 00 00 00 in hex.
void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The caller makes sure that four bytes are present from at onwards.
uint32_t GetU32(const std::vector<uint8_t>& in, std::size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | in[at + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

DfuSession::DfuSession(std::unique_ptr<IDfuTransport> transport)
    : m_transport(std::move(transport)), m_result(kResultNone)
{
}

DfuSession::~DfuSession()
{
    Stop();
}

bool DfuSession::Start(std::vector<uint8_t> image, std::string& error)
{
    if (m_result.load() == kResultRunning) {
        error = "an upgrade is already running";
        return false;
    }
    // A finished worker is still joinable, and assigning over a joinable std::thread terminates
    // the program. Joining before the resets also keeps its last progress store from overwriting
    // the 0 below.
    if (m_worker.joinable())
        m_worker.join();
    m_stop.store(false);
    m_progress.store(0);
    m_result.store(kResultRunning);
    m_worker = std::thread([this, image = std::move(image)]() mutable { Run(std::move(image)); });
    return true;
}

std::string DfuSession::Error() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_error;
}

void DfuSession::Stop()
{
    m_stop.store(true);
    if (m_worker.joinable())
        m_worker.join();
}

void DfuSession::Fail(const std::string& error)
{
    {
        // The text is stored before the result, and the result before progress 100, so a poller
        // that sees the upgrade finished finds its outcome in place.
        std::lock_guard<std::mutex> lock(m_errorMutex);
        m_error = error;
    }
    m_result.store(-1);
    m_progress.store(100);
}

// Writes one request and waits for the answer of its opcode (other reports are skipped).
bool DfuSession::Exchange(uint8_t opcode, const std::vector<uint8_t>& data, std::vector<uint8_t>& answer)
{
    std::vector<uint8_t> report(kReportSize, 0);
    report[0] = kDfuReportId;
    report[1] = opcode;
    // The largest request, a full block, has 4 + 1 + 56 = 61 data bytes and ends at index 62, so
    // it fits the report; unused bytes stay 0.
    for (std::size_t i = 0; i < data.size() && i + 2 < report.size(); ++i)
        report[2 + i] = data[i];
    if (m_transport->Write(report.data(), report.size()) != kReportSize) {
        Fail("write of request " + std::to_string(opcode) + " failed: device disconnected");
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyTimeoutMs);
    std::vector<uint8_t> buffer(kReportSize, 0);
    while (!m_stop.load()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // Reads wait 100 ms at most, so a stop is noticed soon, and no longer than the time left,
        // so skipped reports do not extend the deadline.
        const int read = m_transport->Read(buffer.data(), buffer.size(), static_cast<int>(std::min<long long>(left.count(), 100)));
        if (read < 0) {
            Fail("read of answer " + std::to_string(opcode) + " failed: device disconnected");
            return false;
        }
        // Three bytes are report id, opcode and status, which guarantees that answer[0] exists
        // below.
        if (read >= 3 && buffer[0] == kDfuReportId && buffer[1] == opcode) {
            answer.assign(buffer.begin() + 2, buffer.begin() + read);
            if (answer[0] != 0) {
                Fail("request " + std::to_string(opcode) + " refused with status " + std::to_string(answer[0]));
                return false;
            }
            return true;
        }
    }
    Fail(m_stop.load() ? "upgrade stopped" : "no answer to request " + std::to_string(opcode));
    return false;
}

void DfuSession::Run(std::vector<uint8_t> image)
{
    std::vector<uint8_t> start;
    PutU32(start, static_cast<uint32_t>(image.size()));
    PutU32(start, Crc32(image.data(), image.size()));
    std::vector<uint8_t> answer;
    if (!Exchange(0x01, start, answer))
        return;
    for (std::size_t offset = 0; offset < image.size(); offset += kBlockSize) {
        const std::size_t length = std::min<std::size_t>(kBlockSize, image.size() - offset);
        std::vector<uint8_t> block;
        PutU32(block, static_cast<uint32_t>(offset));
        block.push_back(static_cast<uint8_t>(length));
        block.insert(block.end(), image.begin() + static_cast<std::ptrdiff_t>(offset),
                     image.begin() + static_cast<std::ptrdiff_t>(offset + length));
        if (!Exchange(0x02, block, answer))
            return;
        // The echoed offset fills answer bytes 1 to 4 after the status, so the size is checked
        // before GetU32() reads them.
        if (answer.size() < 5 || GetU32(answer, 1) != offset) {
            Fail("block at " + std::to_string(offset) + " acknowledged for another offset");
            return;
        }
        // Blocks reach 99 at most, leaving 100 for the end of the run. An image of 100 bytes goes
        // as 56 and 44 bytes and shows 56 * 99 / 100 = 55, then 99.
        m_progress.store(static_cast<int>((offset + length) * 99 / image.size()));
    }
    if (!Exchange(0x03, {}, answer))
        return;
    m_result.store(0);
    m_progress.store(100);
}

} // namespace HidDfu
