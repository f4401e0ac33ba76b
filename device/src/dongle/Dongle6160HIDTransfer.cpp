/*
 * Presents two HID collections of one dongle as a single transfer. Writes are routed by their
 * first byte, commands to the first collection and firmware data to the second, and reports from
 * both end in OnDataReceived(). When both paths are the same, one transport serves both routes and
 * gets one handler.
 */
#include <HXDevice/Dongle6160HIDTransfer.h>

#include <HXTransfer/HXHidApiEx.h>
#include <HXUtils/Common.h>

#include <chrono>
#include <thread>

namespace {

constexpr uint8_t kCommandReport = 0x55;  // 'U': every dongle command id
constexpr uint8_t kFirmwareReport = 0x41; // 'A': firmware data

} // namespace

// Derives the path from its text alone: "&col03" becomes "&col04" and "&0002#{" becomes "&0003#{".
// A path with neither part stays the same, which Create() takes as a single shared collection.
std::string Dongle6160HIDTransfer::SecondCollectionPath(const std::string& firstPath)
{
    std::string path = Common::ReplaceString(firstPath, "&col03", "&col04");
    return Common::ReplaceString(path, "&0002#{", "&0003#{");
}

std::shared_ptr<Dongle6160HIDTransfer> Dongle6160HIDTransfer::Create(std::shared_ptr<HXHidApiEx> first)
{
    return Create(std::move(first),
                  [](const std::string& path) { return HXHidApiEx::Create(path.c_str()); },
                  [](unsigned int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
}

std::shared_ptr<Dongle6160HIDTransfer> Dongle6160HIDTransfer::Create(std::shared_ptr<HXHidApiEx> first,
                                                                     const Opener& opener, const Sleeper& sleeper)
{
    if (!first)
        return {};
    const std::string firstPath = first->Path();
    const std::string secondPath = SecondCollectionPath(firstPath);
    // The same path names the same collection: opening it again would deliver every report a
    // second time, so the first transport serves both routes.
    if (secondPath == firstPath)
        return std::make_shared<Dongle6160HIDTransfer>(first, first);
    std::shared_ptr<HXHidApiEx> second;
    // A failed opening is retried after a pause, up to kOpenAttempts times. Without an opener each
    // attempt fails and the result is empty.
    for (int attempt = 0; attempt < kOpenAttempts && !second; ++attempt) {
        second = opener ? opener(secondPath) : nullptr;
        if (!second && sleeper)
            sleeper(kOpenRetryMs);
    }
    if (!second)
        return {};
    return std::make_shared<Dongle6160HIDTransfer>(std::move(first), std::move(second));
}

// Each collection gets its own handler so that the source of a report is known. They are
// registered as plain pointers, and the destructor removes them under the same conditions.
Dongle6160HIDTransfer::Dongle6160HIDTransfer(std::shared_ptr<HXHidApiEx> first, std::shared_ptr<HXHidApiEx> second)
    : m_first(std::move(first)), m_second(std::move(second))
{
    if (m_first)
        m_first->AddDataReceivedEventHandler(this);
    if (m_second && m_second != m_first)
        m_second->AddDataReceivedEventHandler(&m_secondHandler);
}

Dongle6160HIDTransfer::~Dongle6160HIDTransfer()
{
    if (m_first)
        m_first->RemoveDataReceivedEventHandler(this);
    if (m_second && m_second != m_first)
        m_second->RemoveDataReceivedEventHandler(&m_secondHandler);
}

bool Dongle6160HIDTransfer::BothSucceed(const std::function<bool(HXHidApiEx&)>& operation)
{
    // Both transports are always asked, even when the first one fails.
    const bool first = m_first ? operation(*m_first) : false;
    // A shared transport is asked once; a second call would open or close it twice.
    if (m_second == m_first)
        return first;
    const bool second = m_second ? operation(*m_second) : false;
    return first && second;
}

bool Dongle6160HIDTransfer::OpenTransfer()
{
    return BothSucceed([](HXHidApiEx& t) { return t.OpenTransfer(); });
}

bool Dongle6160HIDTransfer::CloseTransfer()
{
    return BothSucceed([](HXHidApiEx& t) { return t.CloseTransfer(); });
}

bool Dongle6160HIDTransfer::IsOpen()
{
    return BothSucceed([](HXHidApiEx& t) { return t.IsOpen(); });
}

HXHidApiEx* Dongle6160HIDTransfer::Route(const std::vector<uint8_t>& data) const
{
    if (data.empty())
        return nullptr;
    if (data[0] == kCommandReport)
        return m_first.get();
    if (data[0] == kFirmwareReport)
        return m_second.get();
    return nullptr;
}

int Dongle6160HIDTransfer::Write(const std::vector<uint8_t>& data)
{
    // A frame that is empty or starts with neither report id has no route and gives 0.
    HXHidApiEx* transport = Route(data);
    return transport ? transport->Write(data) : 0;
}

int Dongle6160HIDTransfer::Read(std::vector<uint8_t>& data)
{
    if (data.empty())
        return 0;
    // The first byte of the buffer is an input that selects the collection. Unlike in Route(), any
    // value other than the firmware id goes to the first one.
    HXHidApiEx* transport = data[0] == kFirmwareReport ? m_second.get() : m_first.get();
    return transport ? transport->Read(data) : 0;
}

void Dongle6160HIDTransfer::HandleDataReceived(const std::vector<uint8_t>& data)
{
    // Firmware data reports belong to the second collection; a copy seen on the first one's
    // shared handle is not delivered a second time.
    if (m_second != m_first && !data.empty() && data[0] == kFirmwareReport)
        return;
    OnDataReceived(data);
}

void Dongle6160HIDTransfer::SecondCollectionHandler::HandleDataReceived(const std::vector<uint8_t>& data)
{
    // The second collection delivers firmware reports only, the counterpart of the filter above,
    // so a report seen on both handles arrives once.
    if (!data.empty() && data[0] == kFirmwareReport)
        m_owner.OnDataReceived(data);
}
