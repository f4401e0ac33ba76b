/*
 * Answers output reports written to the fake node by queuing input reports on it. The constructor
 * installs OnWrite as the node's write handler, and OnWrite picks the data bytes that Answer then
 * wraps in frame reports. The mutex guards the version, which SetVersion can change between
 * requests.
 */
#include <hxemu/Hid5110Emulator.h>

namespace hxemu {

namespace {
constexpr uint8_t FrameId = 2;
constexpr uint8_t DataId = 1;
} // namespace

Hid5110Emulator::Hid5110Emulator(std::shared_ptr<FakeHidDevice> node, uint16_t major, uint16_t minor,
                                 std::string serialNumber, uint8_t batteryLevel)
    : m_node(std::move(node)), m_major(major), m_minor(minor), m_serialNumber(std::move(serialNumber)),
      m_batteryLevel(batteryLevel)
{
    m_node->SetWriteHandler([this](const FakeHidDevice::Report& report) { OnWrite(report); });
}

Hid5110Emulator::~Hid5110Emulator()
{
    // The handler captures this, and the shared node may outlive the emulator.
    m_node->SetWriteHandler(nullptr);
}

void Hid5110Emulator::SetVersion(uint16_t major, uint16_t minor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_major = major;
    m_minor = minor;
}

void Hid5110Emulator::PushStaleReports(int count)
{
    for (int i = 0; i < count; ++i)
        m_node->PushInputReport({FrameId, 0xEE});
}

void Hid5110Emulator::Answer(const std::vector<uint8_t>& data)
{
    m_node->PushInputReport({FrameId, 0x00});
    for (uint8_t byte : data)
        m_node->PushInputReport({DataId, byte});
    // With badLastFrame set, the answer ends in one more data report holding 0.
    m_node->PushInputReport({badLastFrame.load() ? DataId : FrameId, 0x00});
}

void Hid5110Emulator::OnWrite(const FakeHidDevice::Report& report)
{
    if (report.size() < 2 || report[0] != 0x04)
        return;
    const uint8_t command = report[1];
    if (command == 0x02) {
        // Counted ahead of the knobs below, so a switch registers even when silent and uses up
        // none of answersBeforeGood.
        ++cdcSwitches;
        return;
    }
    if (silent.load())
        return;
    if (answersBeforeGood.load() > 0) {
        --answersBeforeGood;
        return;
    }
    std::vector<uint8_t> data;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (command) {
        case 0x03:
            // Low byte first: major 0x0102 goes out as 02 01.
            data = {uint8_t(m_major), uint8_t(m_major >> 8), uint8_t(m_minor), uint8_t(m_minor >> 8)};
            break;
        case 0x04:
            // Always 16 bytes: a shorter serial number is zero-padded, a longer one cut.
            data.assign(16, 0);
            for (size_t i = 0; i < m_serialNumber.size() && i < 16; ++i)
                data[i] = static_cast<uint8_t>(m_serialNumber[i]);
            break;
        case 0x05:
            data = {m_batteryLevel};
            break;
        default:
            return;
        }
    }
    Answer(data);
}

} // namespace hxemu
