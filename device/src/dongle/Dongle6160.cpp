/*
 * Drives a Bluetooth dongle through a protocol core that sends commands and hands notifications to
 * OnDeviceEvent(). Open() starts a background task that brings up the SPP link, with a UUID chosen
 * by the device's name, and creates the device object; a connect notification starts the same
 * task, a disconnect drops the device. Device frames leave through Write() and come back through a
 * frame assembler. While m_updating is set, Write() and the queries sent to the dongle are
 * refused; m_stop ends the task when Close() runs. Separate mutexes guard the device and task, the
 * receive buffer and the cached texts.
 */
#include <HXDevice/Dongle6160.h>

#include <HXDevice/Dongle6160HIDTransfer.h>
#include <HXDevice/DongleCore.h>
#include <HXDevice/DongleFirmwareUpdater.h>
#include <HXDevice/DongleNameTables.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/SyncErrorCode.h>
#include <HXTransfer/HXHidApiEx.h>
#include <HXUtils/Common.h>

#include "DongleFrameAssembler.h"

#include <chrono>
#include <fstream>
#include <thread>

using Cmd = DongleTypes::Cmd6150Dongle;
using Event = DongleTypes::Event6150Dongle;

namespace {

constexpr const char* kOldestUuidFirmware = "1.5.0"; // takes no SPP UUID from the host
constexpr const char* kKeepSppFirmware = "1.5.1";    // keeps a hands-free link across closing

// "0A FF 10 " for the log lines.
std::string HexText(const std::vector<uint8_t>& bytes)
{
    return Common::BytesToStr(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

} // namespace

std::shared_ptr<Dongle6160> Dongle6160::Create(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<IBtDeviceFactory> factory,
                                               std::shared_ptr<HXLog::HXLogger> logger)
{
    auto transfer = Dongle6160HIDTransfer::Create(hid);
    if (!transfer) {
        HXLOG_ERROR(logger, "Dongle6160::Create: the dongle's second HID collection cannot be opened");
        return {};
    }
    std::shared_ptr<Dongle6160> dongle(new Dongle6160(std::move(hid), std::move(transfer), std::move(factory),
                                                      std::move(logger)));
    // CreateBtDevice() needs an owning pointer to derive the device's link to the dongle from. It
    // is kept weak, so the dongle does not keep itself alive.
    dongle->m_self = dongle;
    return dongle;
}

// Registers itself with the core as a plain pointer, which is why the destructor must take the
// registration back before the object goes.
Dongle6160::Dongle6160(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<Dongle6160HIDTransfer> transfer,
                       std::shared_ptr<IBtDeviceFactory> factory, std::shared_ptr<HXLog::HXLogger> logger)
    : IDongle(std::move(hid)),
      m_factory(std::move(factory)),
      m_receiveBuffer(std::make_unique<DongleFrameAssembler>()),
      m_core(std::make_shared<DongleCore>(transfer, logger)),
      m_logger(std::move(logger)),
      m_transfer(std::move(transfer))
{
    m_core->SetSubscriber(this);
}

Dongle6160::~Dongle6160()
{
    Close();
    // No notification may reach a dongle being destroyed, and no child-device task may outlive it.
    m_core->SetSubscriber(nullptr);
    // Close() above returns at once for a dongle that is not open, so the core and the task are
    // seen to here in that case too.
    m_core->Close();
    WaitChildTask();
}

void Dongle6160::SetSleeper(Sleeper sleeper)
{
    m_core->SetSleeper(std::move(sleeper));
}

// The protocol core holds the one sleeper of the dongle.
void Dongle6160::Pause(unsigned int ms)
{
    m_core->Pause(ms);
}

// --- identity ------------------------------------------------------------------------------------

std::string Dongle6160::Name()
{
    return "Bluetooth Dongle";
}

std::string Dongle6160::ProductCode()
{
    return "Dongle-A6150";
}

HXDeviceType::DeviceType Dongle6160::DeviceType()
{
    return HXDeviceType::Dongle6160;
}

std::string Dongle6160::SN()
{
    return SerialNumber();
}

std::shared_ptr<IHXDevice> Dongle6160::ParentDevice()
{
    return {};
}

std::vector<std::shared_ptr<IHXDevice>> Dongle6160::ChildrenDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_childrenDevice)
        return {};
    return {m_childrenDevice};
}

void Dongle6160::SetChildrenDevice(std::shared_ptr<IHXDevice> device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_childrenDevice = std::move(device);
}

// Reads the current device and connects nothing. The result is empty until ChildDeviceTask() has
// stored a device, and again after a disconnect or Close().
std::shared_ptr<IBtDevice> Dongle6160::ConnectDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_btDevice;
}

bool Dongle6160::IsOpen()
{
    return m_open.load();
}

bool Dongle6160::IsConnectedSPP()
{
    return m_sppConnected.load();
}

// No crash state is kept: the answer follows the core's last result, so it changes as soon as that
// result does.
bool Dongle6160::IsCrashed()
{
    return m_core->LastResult() == SyncDeviceError;
}

std::vector<uint8_t> Dongle6160::CurrentConnectSPPUUID()
{
    // m_sppUuid is not cleared when the link goes down, so the flag decides whether the stored
    // value still counts.
    if (!m_sppConnected.load())
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sppUuid;
}

// Sends up to two requests to the dongle, the second only when a device is connected. During a
// firmware update the count comes back as 0, so the answer is false.
bool Dongle6160::MicrophoneAvailable()
{
    return ConnectBtDeviceCount() > 0 && GetBTAudioChannel().mode == 2;
}

// The order of the tests is the priority: closed beats updating, updating beats recording. An open
// dongle that is both updating and recording reports 3, not 2.
HXDeviceStatus Dongle6160::DeviceStatus()
{
    if (!IsOpen())
        return static_cast<HXDeviceStatus>(1);
    if (m_updating.load())
        return static_cast<HXDeviceStatus>(3);
    if (m_recording.load())
        return static_cast<HXDeviceStatus>(2);
    return static_cast<HXDeviceStatus>(0);
}

hxrx::observable<DongleTypes::EVTAudioDataParam> Dongle6160::AudioDataEventObservable() const
{
    return m_audioData.get_observable();
}

hxrx::observable<DongleTypes::EVTBTAudioChannelParam> Dongle6160::AudioChannelEventObservable() const
{
    return m_audioChannel.get_observable();
}

// --- open and close ------------------------------------------------------------------------------

bool Dongle6160::Open()
{
    // An open dongle counts as success, and no second child task is started for it.
    if (m_open.load()) {
        HXLOG_INFO(m_logger, "Dongle6160::Open: the dongle is already open");
        return true;
    }
    if (m_closing.load()) {
        HXLOG_WARN(m_logger, "Dongle6160::Open: the dongle is being closed");
        return false;
    }
    if (!m_core->Open()) {
        HXLOG_ERROR(m_logger, "Dongle6160::Open: the dongle cannot be opened");
        return false;
    }
    HXLOG_INFO(m_logger, "Dongle6160::Open: dongle opened");
    OnoffTransRec(false);
    // Both flags must be set before the call below: StartCreateBtDeviceThread() starts nothing
    // while m_open is false or m_stop is true, and m_stop is still true from an earlier Close().
    m_open.store(true);
    m_stop.store(false);
    StartCreateBtDeviceThread();
    return true;
}

// Returns true for a dongle that is not open, and false when another thread is already closing it.
// The exchange on m_closing lets one caller through, so the steps below do not run twice at once.
// The dongle is still asked questions on the way down, which is why the core is closed near the
// end.
bool Dongle6160::Close()
{
    if (!m_open.load())
        return true;
    if (m_closing.exchange(true)) {
        HXLOG_WARN(m_logger, "Dongle6160::Close: the dongle is being closed");
        return false;
    }
    HXLOG_INFO(m_logger, "Dongle6160::Close: closing the dongle");
    // m_stop is set first so that the task leaves at its next check. The task has to be over
    // before m_btDevice is taken below, otherwise it could store a new device in a closed dongle.
    m_stop.store(true);
    WaitChildTask();

    // A closed dongle lets go of its connected device and of that device's composite: each holds
    // the dongle as its transport, and a dongle unplugged with a device connected kept the
    // whole graph (dongle, device, composite, handlers, HID handle) alive for good.
    std::shared_ptr<IBtDevice> device;
    std::shared_ptr<IHXDevice> child;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        device = std::move(m_btDevice);
        m_btDevice.reset();
        child = std::move(m_childrenDevice);
        m_childrenDevice.reset();
    }
    if (device) {
        // Runs outside m_mutex, so the device and the subscribers can call methods that lock it,
        // such as ConnectDevice().
        device->Close();
        ConnectDeviceChangedSubscriber().on_next(BtDeviceChangedEvent{HXType::Disconnected, device});
    }

    const DongleTypes::EVTBTAudioChannelParam channel = GetBTAudioChannel();
    const std::string version = FirmwareVersion();
    // The link stays up only in mode 2 with firmware 1.5.1 or a version that could not be read. So
    // 1.5.0 drops it in either mode, 1.5.1 drops it in mode 1, and 1.5.1 in mode 2 keeps it and
    // leaves m_sppConnected as it was.
    if ((!version.empty() && version != kKeepSppFirmware) || channel.mode != 2) {
        // With a timeout of 1 the answer is hardly waited for, and the result is ignored.
        DisconnectSPP(1);
        // The link was asked down; without this the next Open would take it for up.
        m_sppConnected.store(false);
    }
    OnoffTransRec(false);
    const bool closed = m_core->Close();
    {
        // The start of a frame left over from this session must not be joined to the first bytes
        // of the next one.
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_receiveBuffer->Clear();
    }
    // m_open falls before m_closing. The other way round there would be a moment when the dongle
    // looks open and not closing, and a second Close() would run the whole sequence again.
    m_open.store(false);
    m_closing.store(false);
    HXLOG_INFO(m_logger, "Dongle6160::Close: dongle closed");
    return closed;
}

// Takes the future out under m_mutex but waits without it: the task locks m_mutex itself, so
// waiting with the lock held would deadlock. The future is invalid when no task was started or
// when an earlier call has already collected it; then there is nothing to wait for.
void Dongle6160::WaitChildTask()
{
    std::future<void> task;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        task = std::move(m_childTask);
    }
    if (!task.valid())
        return;
    try {
        // get() rethrows what the task threw. It is swallowed so that Close() and the destructor
        // can carry on with their remaining steps.
        task.get();
    } catch (...) {
    }
}

// --- the child device ----------------------------------------------------------------------------

void Dongle6160::StartCreateBtDeviceThread()
{
    // The checks and the launch share one hold of m_mutex. Close() sets m_closing before
    // WaitChildTask() takes the same mutex, so it either prevents the launch or finds the future
    // of the task just launched.
    std::lock_guard<std::mutex> lock(m_mutex);
    // A notification that arrives while or after the dongle closes starts nothing.
    if (m_stop.load() || !m_open.load() || m_closing.load())
        return;
    // A connection reported while the task runs may come after its last look: it runs once more.
    if (m_childRunning) {
        m_childAgain = true;
        return;
    }
    m_childRunning = true;
    m_childAgain = false;
    // Replacing a future from std::async waits for its task to end. That cannot deadlock on
    // m_mutex here, because m_childRunning is false only once the earlier task has released the
    // mutex for the last time.
    m_childTask = std::async(std::launch::async, [this] {
        for (;;) {
            ChildDeviceTask();
            std::lock_guard<std::mutex> again(m_mutex);
            // Looking at m_childAgain and clearing m_childRunning happen under one lock. A request
            // therefore either sees the task running and gets another round, or sees it finished
            // and starts a new one; none is lost in between.
            if (!m_childAgain || m_stop.load()) {
                m_childRunning = false;
                return;
            }
            m_childAgain = false;
        }
    });
}

// Splits the wait into kConnectWaitSteps short pauses so that a stop is noticed after one step
// instead of after the whole wait. False means the dongle is closing and the caller must give up.
bool Dongle6160::WaitBeforeAttempt()
{
    for (int step = 0; step < kConnectWaitSteps; ++step) {
        if (m_stop.load())
            return false;
        Pause(kConnectWaitStepMs);
    }
    return !m_stop.load();
}

void Dongle6160::ChildDeviceTask()
{
    // The first attempt is preceded by the same wait as the later ones; a Close() during it ends
    // the task before anything is sent to the dongle.
    if (!WaitBeforeAttempt())
        return;
    for (int attempt = 1; attempt <= kConnectAttempts; ++attempt) {
        HXLOG_INFO(m_logger, "Dongle6160: preparing the connection to the Bluetooth device, attempt {}", attempt);
        // The result of ConnectSPP() is not needed here: on failure m_sppConnected stays false,
        // the creation below is skipped and the round counts as failed.
        if (!m_sppConnected.load())
            ConnectSPP();
        // A device from an earlier run is kept, so a repeated connect report neither creates a
        // second device nor sends a second Connected event.
        if (m_sppConnected.load() && !ConnectDevice()) {
            std::shared_ptr<IBtDevice> device = CreateBtDevice();
            if (device) {
                {
                    // Stored before the event goes out, so a subscriber that calls ConnectDevice()
                    // gets the new device.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_btDevice = device;
                }
                ConnectDeviceChangedSubscriber().on_next(BtDeviceChangedEvent{HXType::Connected, device});
            }
        }
        // Reads the member again instead of trusting the step above: a disconnect notification may
        // have taken the device away meanwhile, and then this round has failed.
        if (ConnectDevice()) {
            HXLOG_INFO(m_logger, "Dongle6160: the Bluetooth device is connected");
            return;
        }
        HXLOG_WARN(m_logger, "Dongle6160: connecting the Bluetooth device failed, attempt {}", attempt);
        if (attempt == kConnectAttempts) {
            const std::string name = ConnectBtName();
            // The failure is reported once, after the last attempt, and only when the device's
            // name is known. sppNotConnected is 1 when the link itself is down and 0 when the link
            // is up but no device came of it.
            if (!name.empty()) {
                BtDeviceConnectFailedEvent failed;
                failed.sppNotConnected = IsConnectedSPP() ? 0 : 1;
                failed.name = name;
                failed.productCode = GetProductCodeByName(name);
                BtDeviceConnectFailedSubscriber().on_next(failed);
            }
            return;
        }
        if (!WaitBeforeAttempt())
            return;
    }
}

// Builds and opens a device, then requires a serial number from it before handing it over. A
// device that opens but gives an empty serial number in five reads is closed and counts as a
// failure, which ChildDeviceTask() answers with its next attempt. Storing and announcing the
// device is left to the caller.
std::shared_ptr<IBtDevice> Dongle6160::CreateBtDevice()
{
    if (!m_factory)
        return {};
    // The factory receives a weak pointer, so the call itself hands over no ownership of the
    // dongle.
    std::shared_ptr<IBtDevice> device = m_factory->Create(std::weak_ptr<IDongle>(m_self.lock()));
    if (!device)
        return {};
    if (!device->Open()) {
        HXLOG_ERROR(m_logger, "Dongle6160::CreateBtDevice: the Bluetooth device cannot be opened");
        device->Close();
        return {};
    }
    for (int read = 1; read <= 5; ++read) {
        HXLOG_INFO(m_logger, "Dongle6160::CreateBtDevice: reading the serial number, attempt {}", read);
        const std::string sn = device->SN();
        HXLOG_INFO(m_logger, "Dongle6160::CreateBtDevice: serial number \"{}\"", sn);
        if (!sn.empty())
            return device;
    }
    device->Close();
    return {};
}

// --- notifications -------------------------------------------------------------------------------

void Dongle6160::OnDeviceEvent(const HardwareType::DeviceEvent<Event>& event)
{
    // The pointer form of any_cast gives null when the payload holds another type, so such an
    // event is passed over instead of throwing.
    switch (event.id) {
    case Event::ConnectStateChanged:
        if (auto record = std::any_cast<DongleTypes::EVTBTConnectStateParam>(&event.payload))
            OnConnectStateChangedEvent(*record);
        break;
    case Event::AudioData:
        if (auto record = std::any_cast<DongleTypes::EVTAudioDataParam>(&event.payload)) {
            if (m_audioData.has_observers())
                m_audioData.on_next(*record);
        }
        break;
    case Event::AudioChannel:
        if (auto record = std::any_cast<DongleTypes::EVTBTAudioChannelParam>(&event.payload))
            OnAudioChannelEvent(*record);
        break;
    case Event::BluetoothData:
        if (auto payload = std::any_cast<std::vector<uint8_t>>(&event.payload))
            OnBluetoothData(*payload);
        break;
    default:
        break;
    }
}

// A frame may be spread over several payloads. The assembler collects them and Append() returns
// true once `frame` holds one to deliver; until then the payload is just kept.
void Dongle6160::OnBluetoothData(const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> frame;
    bool overflowed = false;
    bool complete;
    {
        // The lock covers the assembler only. Delivery happens after its release, so a receiver
        // may cause m_receiveBuffer to be cleared without blocking on itself.
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        complete = m_receiveBuffer->Append(payload, frame, overflowed);
    }
    if (overflowed)
        HXLOG_ERROR(m_logger, "Dongle6160: a Bluetooth frame longer than {} bytes was dropped",
                    DongleFrameAssembler::kMaxFrameBytes);
    if (complete)
        OnDataReceived(frame);
}

void Dongle6160::OnConnectStateChangedEvent(const DongleTypes::EVTBTConnectStateParam& record)
{
    // 0 is the connected state here; any other value is treated as a disconnect.
    if (record.state == 0) {
        HXLOG_INFO(m_logger, "btdevice connected name:{0},mac:{1}", record.name, HexText(record.mac));
        StartCreateBtDeviceThread();
        return;
    }
    HXLOG_INFO(m_logger, "btdevice disconnected name:{0},mac:{1}", record.name, HexText(record.mac));
    {
        // The cached name belongs to the device that left. If it stayed, ConnectBtName() would
        // return it for the next device and ConnectSPP() would choose the UUID by the wrong name.
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_deviceName.clear();
    }
    std::shared_ptr<IBtDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        device = std::move(m_btDevice);
        m_btDevice.reset();
    }
    {
        // The rest of a broken-off frame would otherwise be put in front of the next device's
        // first bytes.
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_receiveBuffer->Clear();
    }
    // Without a device no Connected event is outstanding, so the flag is lowered and the
    // subscribers hear nothing.
    if (!device) {
        m_sppConnected.store(false);
        return;
    }
    MicrophoneAvailableSubscriber().on_next(false);
    // Lowered before the Disconnected event, so a subscriber that asks IsConnectedSPP() while
    // handling it gets false.
    m_sppConnected.store(false);
    ConnectDeviceChangedSubscriber().on_next(BtDeviceChangedEvent{HXType::Disconnected, device});
}

void Dongle6160::OnAudioChannelEvent(const DongleTypes::EVTBTAudioChannelParam& record)
{
    if (record.mode == 2) {
        HXLOG_INFO(m_logger, "AudioChannel changed, mode:{}", "HPF");
        MicrophoneAvailableSubscriber().on_next(true);
    } else if (record.mode == 1) {
        HXLOG_INFO(m_logger, "AudioChannel changed, mode:{}", "A2DP");
        MicrophoneAvailableSubscriber().on_next(false);
    } else {
        HXLOG_INFO(m_logger, "AudioChannel changed, mode:{}", "UNKNOW");
        // Leaves before the notification below, so observers of the audio channel see modes 1 and
        // 2 only.
        return;
    }
    if (m_audioChannel.has_observers())
        m_audioChannel.on_next(record);
}

// --- the Bluetooth device's frames ---------------------------------------------------------------

int Dongle6160::Write(const std::vector<uint8_t>& frame)
{
    // The result is all or nothing: the full frame size once the core reports success, and 0 when
    // an update runs, the SPP link is down or the core fails.
    HXLOG_DEBUG(m_logger, "Dongle6160::Write: writing {} bytes to the Bluetooth device", frame.size());
    if (IsUpdatingAndLogError("Dongle6160::Write"))
        return 0;
    if (!m_sppConnected.load()) {
        HXLOG_WARN(m_logger, "Dongle6160::Write: writing to the Bluetooth device is not allowed without the SPP link");
        return 0;
    }
    const int result = m_core->WriteBluetoothData(frame);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "WriteDataToBluetooth failed: {}", SyncErrorCodeName(result));
        return 0;
    }
    return static_cast<int>(frame.size());
}

// --- SPP link ------------------------------------------------------------------------------------

bool Dongle6160::ApplySppUuid(const std::vector<uint8_t>& uuid)
{
    // No UUID to apply leaves the link alone and reports its present state.
    if (uuid.empty())
        return m_sppConnected.load();
    // Firmware 1.5.0 skips this step. A version that could not be read is empty, differs from it
    // too, and so the UUID is sent. The result is not looked at, because the channel switch below
    // decides whether the link is up.
    if (FirmwareVersion() != kOldestUuidFirmware) {
        SetConnectSPPUUID(uuid);
        Pause(200);
    }
    const bool up = SwBTChannel(2);
    m_sppConnected.store(up);
    if (up) {
        // The UUID is remembered only for a link that came up. After a failure the former value
        // stays, hidden by the lowered flag in CurrentConnectSPPUUID().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sppUuid = uuid;
    }
    return up;
}

// Looks up the UUID by the connected device's name and applies it, with a second UUID for one
// family of names. Both tries leave their outcome in m_sppConnected, which is what the last line
// returns.
bool Dongle6160::ConnectSPP()
{
    if (IsUpdatingAndLogError("Dongle6160::ConnectSPP"))
        return false;
    const std::string name = ConnectBtName();
    if (ApplySppUuid(GetSppUuidByName(name)))
        return true;
    // The text may stand anywhere in the name, so a prefix or suffix does not matter. The name
    // does not tell the two variants apart, hence the second UUID is tried only after the first
    // has failed.
    if (name.find("Parleo E77") != std::string::npos) {
        Pause(100);
        HXLOG_WARN(m_logger, "Dongle6160::ConnectSPP: the SPP link of the 6150 failed, trying the B variant's");
        ApplySppUuid(UuidStringToBytes(kSppUuid6150B));
    }
    return m_sppConnected.load();
}

// The payload is 0x01, 0x00 and then the UUID bytes in the order given, so a UUID of 16 bytes
// makes 18. False covers three cases: an update is running, the request failed, or the dongle
// answered 0.
bool Dongle6160::SetConnectSPPUUID(const std::vector<uint8_t>& uuid)
{
    HXLOG_INFO(m_logger, "Dongle6160::SetConnectSPPUUID: {}", HexText(uuid));
    if (IsUpdatingAndLogError("Dongle6160::SetConnectSPPUUID"))
        return false;
    std::vector<uint8_t> payload;
    payload.reserve(2 + uuid.size());
    payload.push_back(0x01);
    payload.push_back(0x00);
    payload.insert(payload.end(), uuid.begin(), uuid.end());
    int connected = 0;
    const int result = m_core->Request(Cmd::SetConnectSPPUUID, payload, Event::SetConnectSPPUUID, connected,
                                       kSppUuidTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "Dongle6160::SetConnectSPPUUID failed: {}", SyncErrorCodeName(result));
        return false;
    }
    HXLOG_INFO(m_logger, "Dongle6160::SetConnectSPPUUID: SPP connection {}", connected != 0 ? "succeeded" : "failed");
    return connected != 0;
}

// --- firmware update -----------------------------------------------------------------------------

HXFirmwareUpdateErrorCode Dongle6160::Update(const char* fileName, void* context, std::function<void(int)> progress)
{
    // std::ios::ate puts the position at the end, so that tellg() below gives the file size. A
    // null name is replaced because a stream must not be opened with a null pointer; the next test
    // rejects it on its own.
    std::ifstream file(fileName ? fileName : "", std::ios::binary | std::ios::ate);
    if (!fileName || !file) {
        HXLOG_ERROR(m_logger, "Dongle6160::Update: the firmware file cannot be opened");
        return HXFirmwareUpdateFileOpenFailed;
    }
    const std::streamoff size = file.tellg();
    std::vector<uint8_t> image;
    // An empty file, or a size of -1 from a failed tellg(), skips the reading and passes an empty
    // image on to the updater.
    if (size > 0) {
        try {
            image.resize(static_cast<size_t>(size));
        } catch (const std::exception&) {
            HXLOG_ERROR(m_logger, "Dongle6160::Update: no memory for a firmware file of {} bytes",
                        static_cast<long long>(size));
            return HXFirmwareUpdateSystemError;
        }
        // The stream still stands at the end from opening; without going back the read would find
        // nothing.
        file.seekg(0);
        if (!file.read(reinterpret_cast<char*>(image.data()), size)) {
            HXLOG_ERROR(m_logger, "Dongle6160::Update: the firmware file cannot be read");
            return HXFirmwareUpdateFileOpenFailed;
        }
    }
    // Hot-plug events are held back while the update runs and released on every way out.
    SetDeviceState(IHXDevice::Upgrading);
    const int result = UpdateDongle(image, 0, 1, kUpdateTimeoutMs, std::move(progress));
    // The restart is sent only after a successful update, and its own result does not change the
    // code returned to the caller.
    if (result == DongleFirmwareUpdater::kSucceeded)
        Reboot();
    SetDeviceState(IHXDevice::Normal);
    return DongleFirmwareUpdater::ToErrorCode(result);
}

// Sets m_updating for the whole run, which makes the other requests refuse. The updater is not
// hindered by that, since it works on the core directly and not through the methods that check the
// flag.
int Dongle6160::UpdateDongle(const std::vector<uint8_t>& image, int mode, unsigned int intervalMs,
                             unsigned int timeoutMs, std::function<void(int)> progress)
{
    // A second update would interleave its packets with the first one's.
    if (m_updating.exchange(true)) {
        HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: an update is already running");
        return SyncNotActive;
    }
    HXLOG_INFO(m_logger, "Dongle6160::UpdateDongle: the dongle update is about to begin");
    // The first callback tells the updater whether it may go on: it turns false once Close()
    // begins. The second makes its pauses use the dongle's own sleeper.
    DongleFirmwareUpdater updater(
        *m_core, m_logger, [this] { return !m_closing.load() && m_open.load(); },
        [this](unsigned int ms) { Pause(ms); });
    const int result = updater.Run(image, mode, intervalMs, timeoutMs, progress);
    // Cleared whatever the result was; otherwise later requests and updates would stay refused.
    m_updating.store(false);
    return result;
}

// --- queries and settings ------------------------------------------------------------------------

bool Dongle6160::IsUpdatingAndLogError(const char* operation)
{
    // True means the caller must refuse. Each caller then returns its own empty value, such as 0,
    // false or an empty list.
    if (!m_updating.load())
        return false;
    HXLOG_WARN(m_logger, "{}: a firmware update is in progress, the request is refused", operation);
    return true;
}

// Sends one command, waits for its reply event and reduces the result code to true or false after
// logging it. `out` counts only when the result is true. m_updating is not looked at here, so a
// caller has to ask IsUpdatingAndLogError() beforehand.
template <typename T>
bool Dongle6160::Ask(const char* operation, Cmd command, const std::vector<uint8_t>& payload, Event reply, T& out,
                     unsigned int timeoutMs)
{
    const int result = m_core->Request(command, payload, reply, out, timeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "{} failed: {}", operation, SyncErrorCodeName(result));
        return false;
    }
    return true;
}

namespace {

// An address needs six bytes, at least one of them other than 0xFF. FF FF FF FF FF FF is refused,
// while FF FF FF FF FF 01 passes.
bool IsValidAddress(const std::vector<uint8_t>& address)
{
    if (address.size() != 6)
        return false;
    for (uint8_t b : address) {
        if (b != 0xFF)
            return true;
    }
    return false;
}

// The address setters send the last byte first: 01 02 03 04 05 06 goes out as 06 05 04 03 02 01.
std::vector<uint8_t> Reversed(const std::vector<uint8_t>& bytes)
{
    return std::vector<uint8_t>(bytes.rbegin(), bytes.rend());
}

} // namespace

// Shared path of the three address queries. An empty result stands for a refusal during an update,
// a failed request or an address that IsValidAddress() rejects; only the log tells them apart.
std::vector<uint8_t> Dongle6160::ReadAddress(const char* operation, Cmd command, const std::vector<uint8_t>& payload,
                                             Event reply)
{
    HXLOG_INFO(m_logger, "{}", operation);
    if (IsUpdatingAndLogError(operation))
        return {};
    std::vector<uint8_t> address;
    if (!Ask(operation, command, payload, reply, address))
        return {};
    if (!IsValidAddress(address)) {
        HXLOG_WARN(m_logger, "{}: the address read is not valid", operation);
        return {};
    }
    HXLOG_INFO(m_logger, "{}: {}", operation, HexText(address));
    return address;
}

// 0 also stands for a refused or failed request, so it does not prove that no device is connected.
int Dongle6160::ConnectBtDeviceCount()
{
    const char* operation = "Dongle6160::ConnectBtDeviceCount";
    HXLOG_INFO(m_logger, "{}", operation);
    if (IsUpdatingAndLogError(operation))
        return 0;
    int count = 0;
    if (!Ask(operation, Cmd::ConnectBtDeviceCount, {}, Event::ConnectBtDeviceCount, count))
        return 0;
    HXLOG_INFO(m_logger, "{}: {}", operation, count);
    return count;
}

// Asks the dongle once and then answers from the cache until a disconnect clears it. An empty name
// is not taken as cached, so the next call asks again. The mutex is not held during the request,
// so a disconnect notification need not wait for the reply to clear the name.
std::string Dongle6160::ConnectBtName()
{
    const char* operation = "Dongle6160::ConnectBtName";
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (!m_deviceName.empty())
            return m_deviceName;
    }
    HXLOG_INFO(m_logger, "{}", operation);
    if (IsUpdatingAndLogError(operation))
        return {};
    std::string name;
    if (!Ask(operation, Cmd::ConnectBtName, {0x01}, Event::ConnectBtName, name))
        return {};
    HXLOG_INFO(m_logger, "{}: {}", operation, name);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_deviceName = name;
    return name;
}

std::vector<uint8_t> Dongle6160::ConnectBtMacAddress()
{
    return ReadAddress("Dongle6160::ConnectBtMacAddress", Cmd::ConnectBtMacAddress, {0x01}, Event::ConnectBtMacAddress);
}

std::vector<uint8_t> Dongle6160::MacAddress()
{
    return ReadAddress("Dongle6160::MacAddress", Cmd::GetMacAddress, {}, Event::MacAddress);
}

std::vector<uint8_t> Dongle6160::GetPartMacAddress()
{
    return ReadAddress("Dongle6160::GetPartMacAddress", Cmd::GetPartMacAddress, {}, Event::PartMacAddress);
}

bool Dongle6160::SetPartMacAddress(const std::vector<uint8_t>& address)
{
    const char* operation = "Dongle6160::SetPartMacAddress";
    HXLOG_INFO(m_logger, "{}: {}", operation, HexText(address));
    if (IsUpdatingAndLogError(operation))
        return false;
    bool done = false;
    if (!Ask(operation, Cmd::SetPartMacAddress, Reversed(address), Event::SetPartMacAddress, done))
        return false;
    return done;
}

bool Dongle6160::SetDongleMacAddress(const std::vector<uint8_t>& address)
{
    const char* operation = "Dongle6160::SetDongleMacAddress";
    HXLOG_INFO(m_logger, "{}: {}", operation, HexText(address));
    if (IsUpdatingAndLogError(operation))
        return false;
    std::vector<uint8_t> now;
    // The dongle answers with the address it now has, and success means that this equals the
    // requested one. The comparison uses the caller's byte order, not the reversed order that was
    // sent.
    if (!Ask(operation, Cmd::SetMacAddress, Reversed(address), Event::MacAddress, now))
        return false;
    return now == address;
}

bool Dongle6160::ClearBtHistory()
{
    const char* operation = "Dongle6160::ClearBtHistory";
    HXLOG_INFO(m_logger, "{}", operation);
    if (IsUpdatingAndLogError(operation))
        return false;
    bool done = false;
    if (!Ask(operation, Cmd::ClearBtHistory, {0, 0, 0, 0, 0, 0xFF}, Event::ClearBtHistory, done))
        return false;
    return done;
}

// Asks for the slots 0 to 254 one at a time. A slot without a valid address is skipped and does
// not end the walk, so positions in the result are not slot numbers: addresses in slots 0 and 3
// give a list of two. The first failed request ends the walk and returns what was gathered so far.
std::vector<std::vector<uint8_t>> Dongle6160::BtHistory()
{
    const char* operation = "Dongle6160::BtHistory";
    HXLOG_INFO(m_logger, "{}", operation);
    std::vector<std::vector<uint8_t>> history;
    if (IsUpdatingAndLogError(operation))
        return history;
    for (int index = 0; index <= 254; ++index) {
        std::vector<uint8_t> address;
        const int result = m_core->Request(Cmd::GetBtHistory, {static_cast<uint8_t>(index)}, Event::BtHistory,
                                           address, kReplyTimeoutMs);
        if (result != SyncSuccess) {
            HXLOG_ERROR(m_logger, "{}: reading the paired addresses failed at index {}: {}", operation, index,
                        SyncErrorCodeName(result));
            return history;
        }
        if (IsValidAddress(address))
            history.push_back(std::move(address));
    }
    return history;
}

// Success needs the dongle to name the very channel that was asked for; an answer with another
// channel counts as failure. ApplySppUuid() takes this result as the state of the SPP link.
bool Dongle6160::SwBTChannel(int channel)
{
    const char* operation = "Dongle6160::SwBTChannel";
    HXLOG_INFO(m_logger, "{}: {}", operation, channel);
    if (IsUpdatingAndLogError(operation))
        return false;
    int selected = -1;
    if (!Ask(operation, Cmd::SwBTChannel, {0x01, static_cast<uint8_t>(channel & 0xFF)}, Event::SwBTChannel, selected))
        return false;
    if (selected != channel) {
        HXLOG_WARN(m_logger, "{}: channel {} asked, the dongle selected {}", operation, channel, selected);
        return false;
    }
    return true;
}

// A refused or failed request gives a default-constructed record, which the caller cannot tell
// from an answer. The reply has the same event id as the notification that OnAudioChannelEvent()
// handles.
DongleTypes::EVTBTAudioChannelParam Dongle6160::GetBTAudioChannel()
{
    const char* operation = "Dongle6160::GetBTAudioChannel";
    HXLOG_INFO(m_logger, "{}", operation);
    DongleTypes::EVTBTAudioChannelParam channel;
    if (IsUpdatingAndLogError(operation))
        return {};
    if (!Ask(operation, Cmd::GetBTAudioChannel, {0x01}, Event::AudioChannel, channel))
        return {};
    return channel;
}

bool Dongle6160::OnoffTransRec(bool on)
{
    const char* operation = "Dongle6160::OnoffTransRec";
    HXLOG_INFO(m_logger, "{}: {}", operation, on ? "on" : "off");
    if (IsUpdatingAndLogError(operation))
        return false;
    int answer = 0;
    if (!Ask(operation, Cmd::OnoffTransRec, {static_cast<uint8_t>(on ? 1 : 0)}, Event::OnoffTransRec, answer))
        return false;
    // 1 is the dongle's confirmation for switching on as well as off; it does not repeat the
    // requested state.
    if (answer != 1) {
        HXLOG_WARN(m_logger, "{}: the dongle answered {}", operation, answer);
        return false;
    }
    return true;
}

// True only when the dongle answers 1. m_sppConnected is not touched, so a caller that wants the
// link to count as down has to lower it, as Close() does.
bool Dongle6160::DisconnectSPP(int timeoutMs)
{
    const char* operation = "Dongle6160::DisconnectSPP";
    HXLOG_INFO(m_logger, "{}", operation);
    if (IsUpdatingAndLogError(operation))
        return false;
    int answer = -1;
    // A negative timeout becomes 0, because the cast to unsigned would turn -1 into 4294967295, a
    // wait of weeks.
    if (!Ask(operation, Cmd::DisconnectSPP, {0x00}, Event::DisconnectSPP, answer,
             static_cast<unsigned int>(timeoutMs < 0 ? 0 : timeoutMs)))
        return false;
    if (answer == 1)
        return true;
    if (answer == 0)
        HXLOG_WARN(m_logger, "{}: the SPP link was not up", operation);
    else
        HXLOG_WARN(m_logger, "{}: unexpected answer {}", operation, answer);
    return false;
}

// Answers from the cache once a version has been read, even during an update. The text is compared
// with the version constants at the top, so its format must stay as it is. An empty result is not
// taken as cached and is asked for again.
std::string Dongle6160::FirmwareVersion()
{
    const char* operation = "Dongle6160::FirmwareVersion";
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (!m_firmwareVersion.empty()) {
            HXLOG_DEBUG(m_logger, "{}: {}", operation, m_firmwareVersion);
            return m_firmwareVersion;
        }
    }
    if (IsUpdatingAndLogError(operation))
        return {};
    std::vector<uint8_t> bytes;
    if (!Ask(operation, Cmd::FirmwareVersion, {0x00, 0x03}, Event::FirmwareVersion, bytes))
        return {};
    std::string version;
    // The first byte is put in front without a dot, and only when it is not 0: {0, 1, 5, 1} gives
    // "1.5.1" and {2, 1, 5, 1} gives "21.5.1". A reply of any other length leaves the version
    // empty.
    if (bytes.size() == 4) {
        if (bytes[0] != 0)
            version = std::to_string(bytes[0]);
        version += std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "." + std::to_string(bytes[3]);
    }
    HXLOG_INFO(m_logger, "{}: {}", operation, version);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_firmwareVersion = version;
    return version;
}

// Sends the command without waiting for a reply, so true means only that it was sent. There is no
// check of m_updating here.
bool Dongle6160::Reboot()
{
    const int result = m_core->Send(Cmd::Reboot, {});
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "Dongle6160::Reboot failed: {}", SyncErrorCodeName(result));
        return false;
    }
    HXLOG_INFO(m_logger, "Dongle6160::Reboot: restart sent");
    return true;
}
