/*
 * Sends commands and raw reports to the dongle and hands the replies back in the caller's type, on
 * top of the shared engine in m_core. A request runs through TypedRequest, which checks the
 * payload size, lets the engine send the command and wait for the expected event, and has
 * TakeReply unpack the std::any that comes back. Writes without a paired reply go out through Send
 * or WriteReport, and WaitEvent collects what the dongle says later. m_requestMutex admits one
 * typed request at a time; the plain writes and waits do not take it. m_lastResult keeps the
 * outcome of requests and of Send.
 */
#include <HXDevice/DongleCore.h>

#include <HXDevice/DonglePraser.h>
#include <HXDevice/SyncErrorCode.h>
#include <HXDevice/TransferSyncCore.h>
#include <HXTransfer/IHXTransfer.h>

#include "DongleFrameAssembler.h"

#include <chrono>
#include <thread>

using Cmd = DongleTypes::Cmd6150Dongle;
using Event = DongleTypes::Event6150Dongle;

// The engine with its reply-table operations open to the dongle's core.
class DongleSyncCore : public TransferSyncCore<Cmd, Event> {
public:
    using TransferSyncCore<Cmd, Event>::TransferSyncCore;
    using SyncCore<Cmd, Event>::ResetEvent;
    using SyncCore<Cmd, Event>::WaitEvent;
};

DongleCore::DongleCore(std::shared_ptr<IHXTransfer> transfer, std::shared_ptr<HXLog::HXLogger> logger)
    : m_core(std::make_shared<DongleSyncCore>(std::make_shared<DonglePraser>(), std::move(transfer), logger)),
      m_logger(std::move(logger))
{
}

DongleCore::~DongleCore()
{
    // Detached before closing, so that nothing the engine delivers during shutdown reaches the
    // subscriber.
    m_core->SetSubscriber(nullptr);
    m_core->Close();
}

bool DongleCore::Open()
{
    return m_core->Open();
}

bool DongleCore::Close()
{
    return m_core->Close();
}

void DongleCore::SetSubscriber(IDeviceEventSubscriber<Event>* subscriber)
{
    m_core->SetSubscriber(subscriber);
}

void DongleCore::SetSleeper(Sleeper sleeper)
{
    std::lock_guard<std::mutex> lock(m_sleeperMutex);
    m_sleeper = std::move(sleeper);
}

void DongleCore::Pause(unsigned int ms)
{
    Sleeper sleeper;
    {
        std::lock_guard<std::mutex> lock(m_sleeperMutex);
        // The sleeper is copied under the lock and called after its release. Holding the mutex
        // through the pause would block SetSleeper for that long, and would deadlock if the
        // sleeper itself called SetSleeper.
        sleeper = m_sleeper;
    }
    if (sleeper)
        sleeper(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {

// The reply as a T; SyncUnknown, out untouched, when it holds another type.
template <typename T>
int TakeReply(const std::any& reply, T& out)
{
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: a reply stored as int is not accepted for a bool.
    const T* value = std::any_cast<T>(&reply);
    if (!value)
        return SyncUnknown;
    out = *value;
    return SyncSuccess;
}

} // namespace

template <typename T>
int DongleCore::TypedRequest(Cmd command, const std::vector<uint8_t>& payload, Event expected, T& out,
                             unsigned int timeoutMs)
{
    // Held for the whole exchange, including the wait for the reply, so a second caller can be
    // kept here for as long as the first one's request lasts, before its own timeout starts.
    std::lock_guard<std::mutex> lock(m_requestMutex);
    // BuildReport answers an oversized payload with an empty report, so the size is settled here,
    // before the engine is involved.
    if (payload.size() > DonglePraser::kMaxPayload) {
        HXLOG_ERROR(m_logger, "dongle command 0x{:04X}: payload of {} bytes does not fit in one report",
                    static_cast<unsigned>(command), payload.size());
        m_lastResult.store(SyncArgumentInvalid);
        return SyncArgumentInvalid;
    }
    std::any reply;
    int result = m_core->Request({command, payload}, expected, reply, false, timeoutMs);
    // Records the outcome of the exchange itself. A reply of an unexpected type shows only in the
    // return value, as SyncUnknown from TakeReply.
    m_lastResult.store(result);
    if (result != SyncSuccess)
        return result;
    return TakeReply(reply, out);
}

int DongleCore::Request(Cmd command, const std::vector<uint8_t>& payload, Event expected, bool& out,
                        unsigned int timeoutMs)
{
    return TypedRequest(command, payload, expected, out, timeoutMs);
}

int DongleCore::Request(Cmd command, const std::vector<uint8_t>& payload, Event expected, int& out,
                        unsigned int timeoutMs)
{
    return TypedRequest(command, payload, expected, out, timeoutMs);
}

int DongleCore::Request(Cmd command, const std::vector<uint8_t>& payload, Event expected,
                        std::vector<uint8_t>& out, unsigned int timeoutMs)
{
    return TypedRequest(command, payload, expected, out, timeoutMs);
}

int DongleCore::Request(Cmd command, const std::vector<uint8_t>& payload, Event expected, std::string& out,
                        unsigned int timeoutMs)
{
    return TypedRequest(command, payload, expected, out, timeoutMs);
}

int DongleCore::Request(Cmd command, const std::vector<uint8_t>& payload, Event expected,
                        DongleTypes::EVTBTAudioChannelParam& out, unsigned int timeoutMs)
{
    return TypedRequest(command, payload, expected, out, timeoutMs);
}

// Builds and writes the report without waiting for an answer, and leaves m_lastResult to Send.
int DongleCore::Transmit(const std::vector<uint8_t>& payload, Cmd command)
{
    if (payload.size() > DonglePraser::kMaxPayload)
        return SyncArgumentInvalid;
    return m_core->Write(DonglePraser::BuildReport(static_cast<uint16_t>(command), payload));
}

int DongleCore::Send(Cmd command, const std::vector<uint8_t>& payload)
{
    const int result = Transmit(payload, command);
    m_lastResult.store(result);
    return result;
}

int DongleCore::WriteReport(const std::vector<uint8_t>& report)
{
    // The bytes go out exactly as given, with no command id put in front. The firmware updater
    // relies on this, since its packets have a layout of their own.
    return m_core->Write(report);
}

template <typename T>
int DongleCore::TypedWait(Event id, T& out, unsigned int timeoutMs)
{
    std::any reply;
    const int result = m_core->WaitEvent(reply, id, timeoutMs);
    if (result != SyncSuccess)
        return result;
    return TakeReply(reply, out);
}

int DongleCore::WaitEvent(Event id, bool& out, unsigned int timeoutMs)
{
    return TypedWait(id, out, timeoutMs);
}

int DongleCore::WaitEvent(Event id, int& out, unsigned int timeoutMs)
{
    return TypedWait(id, out, timeoutMs);
}

void DongleCore::ResetEvent(Event id)
{
    m_core->ResetEvent(id);
}

int DongleCore::WriteBluetoothData(const std::vector<uint8_t>& frame)
{
    if (frame.size() > kMaxBluetoothFrame) {
        HXLOG_ERROR(m_logger, "Bluetooth frame of {} bytes is longer than the dongle can carry", frame.size());
        return SyncArgumentInvalid;
    }
    // Cleared before the first fragment goes out. Clearing after the last one could throw away an
    // acknowledgement that had already arrived.
    ResetEvent(Event::WriteBluetoothAck);
    const auto fragments = DongleFrameAssembler::Split(frame);
    // A frame that fits in one fragment skips the pauses. Otherwise a pause follows each fragment,
    // the last included: 130 bytes make three fragments and three pauses before the wait for the
    // acknowledgement begins.
    const bool paced = fragments.size() > 1;
    for (const auto& payload : fragments) {
        const int result = Send(Cmd::WriteBluetoothData, payload);
        if (result != SyncSuccess)
            return result;
        if (paced)
            Pause(kFragmentIntervalMs);
    }
    int ack = 0;
    const int result = WaitEvent(Event::WriteBluetoothAck, ack, kBluetoothAckTimeoutMs);
    if (result != SyncSuccess)
        return result;
    // An acknowledgement that arrives in time can still be a refusal: only the value 1 counts as
    // success.
    return ack == 1 ? SyncSuccess : SyncWriteBluetoothFailed;
}

int DongleCore::EnterUpgradeMode(uint8_t mode, bool& entered)
{
    // The return value tells whether the exchange worked, entered whether the dongle agreed.
    // Callers have to check both.
    return Request(Cmd::EnterUpgradeMode, {mode}, Event::UpgradeModeEntered, entered, kUpgradeModeTimeoutMs);
}

bool DongleCore::IsLoadWarning()
{
    int value = 0;
    // Asks with a timeout of 0, so this serves as a poll between firmware packets. A wait that
    // yields nothing, a failed wait and a value other than 255 all read as no warning.
    return WaitEvent(Event::LoadWarning, value, 0) == SyncSuccess && value == 255;
}

int DongleCore::WaitUpgradeResult(unsigned int timeoutMs, bool& succeeded)
{
    return WaitEvent(Event::UpgradeResult, succeeded, timeoutMs);
}
