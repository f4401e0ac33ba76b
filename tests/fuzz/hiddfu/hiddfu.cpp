// The HID firmware-upgrade session against a headset whose answers are the fuzz input, either
// driven directly or through the library's functions by the 6154 headset's update.
// Input: two bytes (low, high) pick the image size (0 to 16383; bit 15 of the first run sends
// the whole input through the headset's update) and one byte its contents; then every read
// of the session takes one control byte: 0 a time-out, 1 the headset gone, 2 the right answer
// to the last request, 3 a time-out after which the next write fails, 4 and more a report of
// that many bytes (at most 64) taken from the input. When the input is used up the headset is
// gone, so every input ends. What is left after the first upgrade drives a second one.
#include "DfuSession.h"

#include <HXDevice/HidDevice6154.h>
#include <HXDevice/IHidDfu.h>
#include <HidDfu/HidDfu.h>
#include <HidDfu/IDfuTransport.h>

#include <FuzzFiles.h>
#include <FuzzInput.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint32_t Crc32(const std::vector<uint8_t>& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// The headset: checks every request against the image and answers from the input. Called
// only from the session's thread, which it checks through the session or the library.
class FuzzHeadset : public HidDfu::IDfuTransport {
public:
    explicit FuzzHeadset(hxfuzz::Input& input) : m_input(input) {}

    void Attach(const HidDfu::DfuSession* session)
    {
        m_result = [session] { return session->Result(); };
        m_progressOf = [session] { return session->Progress(); };
    }
    void AttachLibrary()
    {
        m_result = [] { return hidDfuGetResult(); };
        m_progressOf = [] { return static_cast<int>(hidDfuGetProgress()); };
    }
    // A new upgrade of this image begins.
    void Begin(const std::vector<uint8_t>& image)
    {
        m_image = image;
        m_progress = 0;
        m_requests = 0;
        m_started = m_finishSent = m_finishAccepted = m_failNextWrite = false;
        m_lastOpcode = 0;
        m_lastOffset = 0;
        m_sent = 0;
    }

    int Write(const uint8_t* data, std::size_t length) override
    {
        Check(length == HidDfu::kReportSize && data[0] == HidDfu::kDfuReportId);
        CheckRunning();
        const uint8_t opcode = data[1];
        const uint8_t* p = data + 2;
        if (opcode == 0x01) {
            Check(m_requests == 0 && U32(p) == m_image.size() && U32(p + 4) == Crc32(m_image));
        } else if (opcode == 0x02) {
            const uint32_t offset = U32(p);
            const size_t count = p[4];
            Check(m_started && offset == m_sent && count >= 1 && count <= HidDfu::kBlockSize);
            Check(offset + count <= m_image.size() && std::memcmp(p + 5, m_image.data() + offset, count) == 0);
            Check(std::all_of(p + 5 + count, data + length, [](uint8_t byte) { return byte == 0; }));
            m_lastOffset = offset;
            m_sent += count;
        } else if (opcode == 0x03) {
            Check(m_started && m_sent == m_image.size());
            m_finishSent = true;
        } else {
            std::abort(); // no such request
        }
        m_lastOpcode = opcode;
        ++m_requests;
        if (m_failNextWrite) {
            m_failNextWrite = false;
            return -1;
        }
        return static_cast<int>(length);
    }

    int Read(uint8_t* buffer, std::size_t length, int timeoutMs) override
    {
        Check(length == HidDfu::kReportSize && timeoutMs >= 0 && timeoutMs <= HidDfu::kReplyTimeoutMs);
        CheckRunning();
        if (m_input.size() == 0)
            return -1;
        const uint8_t control = m_input.byte();
        switch (control) {
        case 0:
            return 0;
        case 1:
            return -1;
        case 2:
            return RightAnswer(buffer);
        case 3:
            m_failNextWrite = true;
            return 0;
        default: {
            size_t count = std::min<size_t>(control, length);
            const uint8_t* bytes = m_input.take(count);
            std::memcpy(buffer, bytes, count);
            Taken(buffer, count);
            return static_cast<int>(count);
        }
        }
    }

    bool FinishSent() const { return m_finishSent; }
    // The headset's last answer said yes to the finished image.
    bool FinishAccepted() const { return m_finishAccepted; }
    size_t Sent() const { return m_sent; }

private:
    int RightAnswer(uint8_t* buffer)
    {
        std::memset(buffer, 0, HidDfu::kReportSize);
        buffer[0] = HidDfu::kDfuReportId;
        buffer[1] = m_lastOpcode;
        for (int i = 0; i < 4; ++i)
            buffer[3 + i] = static_cast<uint8_t>(m_lastOffset >> (8 * i));
        Taken(buffer, HidDfu::kReportSize);
        return HidDfu::kReportSize;
    }
    // Notes an answer that says yes to the start or to the finished image.
    void Taken(const uint8_t* buffer, size_t count)
    {
        if (count < 3 || buffer[0] != HidDfu::kDfuReportId || buffer[1] != m_lastOpcode || buffer[2] != 0)
            return;
        if (m_lastOpcode == 0x01)
            m_started = true;
        else if (m_lastOpcode == 0x03)
            m_finishAccepted = true;
    }
    // The session reports a run under way, and its progress never goes back nor reaches 100.
    void CheckRunning()
    {
        Check(m_result && m_result() == HidDfu::kResultRunning);
        const int progress = m_progressOf();
        Check(progress >= m_progress && progress <= 99);
        m_progress = progress;
    }

    hxfuzz::Input& m_input;
    std::vector<uint8_t> m_image;
    std::function<int()> m_result;
    std::function<int()> m_progressOf;
    int m_progress = 0;
    int m_requests = 0;
    bool m_started = false;
    bool m_finishSent = false;
    bool m_finishAccepted = false;
    bool m_failNextWrite = false;
    uint8_t m_lastOpcode = 0;
    uint32_t m_lastOffset = 0;
    size_t m_sent = 0;
};

// Runs one upgrade to its end and checks how it ended.
void Upgrade(HidDfu::DfuSession& session, FuzzHeadset& headset, const std::vector<uint8_t>& image)
{
    std::string error;
    headset.Begin(image);
    Check(session.Start(image, error));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The session's last step is progress 100, after its result.
    while (session.Progress() != 100) {
        Check(std::chrono::steady_clock::now() < deadline); // a session that never ends
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    Check(session.Result() != HidDfu::kResultRunning);
    Check((session.Result() == 0) == headset.FinishAccepted());
    if (session.Result() == 0) {
        Check(headset.FinishSent() && headset.Sent() == image.size());
    } else {
        Check(session.Result() == -1 && !session.Error().empty());
    }
}

// The library's transport: a handle on the target's headset.
class Forwarder : public HidDfu::IDfuTransport {
public:
    explicit Forwarder(FuzzHeadset& headset) : m_headset(headset) {}
    int Write(const uint8_t* data, std::size_t length) override { return m_headset.Write(data, length); }
    int Read(uint8_t* buffer, std::size_t length, int timeoutMs) override
    {
        return m_headset.Read(buffer, length, timeoutMs);
    }

private:
    FuzzHeadset& m_headset;
};


// One update of the headset from a firmware file holding the image; it succeeds exactly when
// the headset said yes to the image, with progress rising to 100.
void Update(HidDevice6154& device, FuzzHeadset& headset, const std::vector<uint8_t>& image)
{
    headset.Begin(image);
    const std::string file = hxfuzz::writeFile("firmware.bin", image.data(), image.size());
    std::vector<int> progress;
    const HXFirmwareUpdateErrorCode result = device.Update(file.c_str(), nullptr, [&](int p) { progress.push_back(p); });
    Check((result == HXFirmwareUpdateSuccess) == headset.FinishAccepted());
    Check(result == HXFirmwareUpdateSuccess || result == HXFirmwareUpdateFailed);
    Check(std::is_sorted(progress.begin(), progress.end()));
    Check(std::all_of(progress.begin(), progress.end(), [](int p) { return p >= 0 && p <= 100; }));
    if (result == HXFirmwareUpdateSuccess)
        Check(!progress.empty() && progress.back() == 100);
    Check(!device.IsUpdating() && device.GetDeviceState() == IHXDevice::Normal);
}

// The size and contents of the next image; false when the input is used up.
bool NextImage(hxfuzz::Input& input, bool first, std::vector<uint8_t>& image, bool& throughDevice)
{
    if (!first && input.size() == 0)
        return false;
    const size_t low = input.byte(); // two statements: a fixed order of the bytes
    const size_t high = input.byte();
    if (first)
        throughDevice = (high & 0x80) != 0;
    image.assign((low | high << 8) & 0x3FFF, 0);
    const uint8_t seed = input.byte();
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 131 + seed);
    return true;
}

void ThroughDevice(hxfuzz::Input& input, FuzzHeadset& headset, std::vector<uint8_t> image)
{
    headset.AttachLibrary();
    HidDfu::SetTransportOpener([&headset](uint16_t, uint16_t, uint16_t, int, int& count) {
        count = 1;
        return std::unique_ptr<HidDfu::IDfuTransport>(new Forwarder(headset));
    });
    HidDevice6154 device(nullptr, nullptr);
    device.SetHidDfu(IHidDfu::Library());
    device.SetSleeper([](unsigned int) { std::this_thread::sleep_for(std::chrono::microseconds(20)); });
    device.SetMaxProgressPolls(std::numeric_limits<int>::max());
    bool unused = false;
    for (int run = 0; run < 2 && (run == 0 || NextImage(input, false, image, unused)); ++run)
        Update(device, headset, image);
    HidDfu::SetTransportOpener(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    auto owned = std::make_unique<FuzzHeadset>(input);
    FuzzHeadset& headset = *owned;
    std::vector<uint8_t> image;
    bool throughDevice = false;
    NextImage(input, true, image, throughDevice);
    if (throughDevice) {
        ThroughDevice(input, headset, std::move(image));
        return 0;
    }
    HidDfu::DfuSession session(std::move(owned));
    headset.Attach(&session);
    // A second upgrade on the same session once the first has ended.
    bool unused = false;
    for (int run = 0; run < 2 && (run == 0 || NextImage(input, false, image, unused)); ++run)
        Upgrade(session, headset, image);
    session.Stop();
    return 0;
}
