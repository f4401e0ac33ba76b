/*
 * Turns a dongle's event streams into Qt signals. SetDongle subscribes to audio, connection and
 * microphone events, and a connected headset adds its own subscription; the callbacks capture
 * this, so they must have ended before the object goes away. Audio gets through only between Start
 * and Stop, and then passes the start-up drop counter and its channel's decoder. One mutex guards
 * the dongle pointer and another the subscription lists; neither is held while the dongle is
 * called or a subscription is ended.
 */
#include <HXMultimedia/DongleAudioDevice.h>

#include <HXDevice/Dongle6160.h>
#include <HXDevice/IBtDevice.h>

#include <QDebug>

#include <chrono>
#include <thread>

namespace {

QByteArray ToByteArray(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

void Wait(unsigned int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

DongleAudioDevice::DongleAudioDevice(std::shared_ptr<Dongle6160> dongle, QObject* parent) : IHXAudioDevice(parent)
{
    SetDongle(std::move(dongle));
}

DongleAudioDevice::~DongleAudioDevice()
{
    // Waits for callbacks running on other threads and switches forwarding off while the members
    // they use still exist.
    SetDongle(nullptr);
}

// Callers work on the returned copy, which keeps the dongle alive even if SetDongle replaces it
// meanwhile.
std::shared_ptr<Dongle6160> DongleAudioDevice::CurrentDongle() const
{
    std::lock_guard<std::mutex> lock(m_dongleMutex);
    return m_dongle;
}

void DongleAudioDevice::UnsubscribeAll()
{
    // The dongle's subscriptions end first: once they have, no connection handler can add to
    // the headset list any more. unsubscribe waits for a running handler, so no lock is held.
    std::vector<hxrx::subscription> dongleSubscriptions;
    {
        // Only the swap is locked: a connection handler being waited for may need this mutex in
        // SubscribeHeadset, and holding it would deadlock.
        std::lock_guard<std::mutex> lock(m_subscriptionMutex);
        dongleSubscriptions.swap(m_dongleSubscriptions);
    }
    for (const auto& s : dongleSubscriptions)
        s.unsubscribe();
    std::vector<hxrx::subscription> headsetSubscriptions;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionMutex);
        headsetSubscriptions.swap(m_headsetSubscriptions);
    }
    for (const auto& s : headsetSubscriptions)
        s.unsubscribe();
}

// Setting the present dongle again changes nothing, so a running capture goes on. Otherwise the
// order matters: subscriptions end first so that no new callback starts during the change, and
// Stop precedes the replacement because it sends the off command to the current dongle.
void DongleAudioDevice::SetDongle(std::shared_ptr<Dongle6160> dongle)
{
    if (dongle == CurrentDongle())
        return;
    UnsubscribeAll();
    Stop();
    {
        std::lock_guard<std::mutex> lock(m_dongleMutex);
        m_dongle = dongle;
    }
    if (!dongle)
        return;

    std::vector<hxrx::subscription> subscriptions;
    subscriptions.push_back(dongle->AudioDataEventObservable().subscribe(
        [this](const DongleTypes::EVTAudioDataParam& param) { OnAudioRecv(param); }));
    subscriptions.push_back(dongle->ConnectDeviceChangedObservable().subscribe(
        [this](const BtDeviceChangedEvent& event) { OnConnectionChanged(event); }));
    // Asked only after the connection events are subscribed, so a headset arriving in between is
    // not missed.
    if (std::shared_ptr<IBtDevice> device = dongle->ConnectDevice())
        SubscribeHeadset(device);
    subscriptions.push_back(dongle->MicrophoneAvailableChangedObservable().subscribe(
        [this](const bool& available) { emit MicrophoneAvailableChanged(available); }));
    std::lock_guard<std::mutex> lock(m_subscriptionMutex);
    for (auto& s : subscriptions)
        m_dongleSubscriptions.push_back(std::move(s));
}

void DongleAudioDevice::SubscribeHeadset(const std::shared_ptr<IBtDevice>& device)
{
    hxrx::subscription s =
        device->MicrophoneStateChangledObservable().subscribe([this](const bool& on) { emit MicrophoneStateChanged(on); });
    std::lock_guard<std::mutex> lock(m_subscriptionMutex);
    m_headsetSubscriptions.push_back(std::move(s));
}

void DongleAudioDevice::SetRecordingState(bool recording)
{
    m_recording.store(recording);
    if (auto dongle = CurrentDongle())
        dongle->SetRecordingState(recording);
}

void DongleAudioDevice::OnConnectionChanged(const BtDeviceChangedEvent& event)
{
    ConnectStateParam param;
    param.state = static_cast<int>(event.type);
    if (event.device) {
        param.mac = ToByteArray(event.device->MacAddress());
        param.name = QString::fromStdString(event.device->Name());
    }
    emit DeviceConnectedChanged(param);

    const bool connected = event.type == HXType::Connected;
    // m_running stays as it is: a disconnect only reports the capture as suspended, and a
    // reconnect reports it active without a new Start.
    if (m_running.load() || m_recording.load())
        emit StateChanged(connected ? AudioDeviceState::Active : AudioDeviceState::Suspended);

    if (!event.device)
        return;
    if (connected) {
        SubscribeHeadset(event.device);
        return;
    }
    std::vector<hxrx::subscription> headsetSubscriptions;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionMutex);
        headsetSubscriptions.swap(m_headsetSubscriptions);
    }
    for (const auto& s : headsetSubscriptions)
        s.unsubscribe();
}

// Takes one from the drop counter if any is left. A failed exchange reloads left, so concurrent
// callers cannot push the counter below zero. Both channels share it: 40 frames of 7.5 ms are 300
// ms of one channel, or 150 ms each when two alternate.
bool DongleAudioDevice::TakeDroppedFrame()
{
    int left = m_framesToDrop.load();
    while (left > 0) {
        if (m_framesToDrop.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

// frame must hold kFrameBytes bytes, which OnAudioRecv checks; the result is 240 bytes whether or
// not the frame decodes. The lock keeps Start from resetting the decoder in the middle of a frame.
// A failed decode leaves pcm undefined, which is why it is filled with zeros again.
QByteArray DongleAudioDevice::Produce(Channel& channel, const std::vector<uint8_t>& frame)
{
    QByteArray pcm(static_cast<int>(MsbcDecoder::kPcmBytes), '\0');
    auto* out = reinterpret_cast<uint8_t*>(pcm.data());
    std::lock_guard<std::mutex> lock(channel.mutex);
    // A frame that does not decode is damaged as much as one without its sync byte.
    if (frame[0] == MsbcDecoder::kSyncByte && channel.decoder.DecodeFrame(frame.data(), out) > 0) {
        channel.lastGoodFrame = frame;
        return pcm;
    }
    // The previous good frame stands in for a damaged one; silence before there is one.
    if (channel.lastGoodFrame.empty() || channel.decoder.DecodeFrame(channel.lastGoodFrame.data(), out) <= 0)
        pcm.fill('\0');
    return pcm;
}

void DongleAudioDevice::OnAudioRecv(DongleTypes::EVTAudioDataParam param)
{
    if (!m_running.load())
        return;
    // Counted before the size check, so a block of the wrong length uses up a drop too.
    if (TakeDroppedFrame())
        return;
    if (param.data.size() != MsbcDecoder::kFrameBytes)
        return;
    AudioDataParam block;
    block.channel = param.channel;
    if (param.channel == 0 || param.channel == 1)
        block.data = Produce(m_channels[static_cast<size_t>(param.channel)], param.data);
    emit AudioDataReceived(block);
}

// When already running, reports success without a second command or signal. Otherwise it blocks
// the caller for up to three attempts, with 10 ms after each failed one.
StartRecordingErrorCode DongleAudioDevice::Start(AudioDeviceRecordingMode mode)
{
    if (!SupportedRecordingModes().contains(mode))
        return StartRecordingErrorCode::StartFailed;
    if (m_running.load())
        return StartRecordingErrorCode::StartSucceeded;
    std::shared_ptr<Dongle6160> dongle = CurrentDongle();
    if (!dongle)
        return StartRecordingErrorCode::StartFailed;
    if (dongle->IsUpdating())
        return StartRecordingErrorCode::DongleUpdating;

    // Prepared while m_running is still false, so frames arriving before the switch has succeeded
    // are ignored and use up no drops.
    m_framesToDrop.store(kFramesDroppedAtStart);
    for (Channel& channel : m_channels) {
        std::lock_guard<std::mutex> lock(channel.mutex);
        channel.decoder.Reset();
    }
    bool on = false;
    for (int attempt = 0; attempt < kStartAttempts && !on; ++attempt) {
        on = dongle->OnoffTransRec(true);
        if (!on)
            Wait(kStartRetryWaitMs);
    }
    if (!on) {
        qWarning() << "DongleAudioDevice::Start: the dongle did not switch its audio forwarding on";
        return StartRecordingErrorCode::StartFailed;
    }
    m_running.store(true);
    emit StateChanged(AudioDeviceState::Active);
    return StartRecordingErrorCode::StartSucceeded;
}

// Not running counts as success and sends nothing. A refused off command is tried once more after
// 100 ms and that result is not looked at: clearing m_running makes OnAudioRecv ignore whatever
// still arrives.
bool DongleAudioDevice::Stop()
{
    if (!m_running.load())
        return true;
    std::shared_ptr<Dongle6160> dongle = CurrentDongle();
    if (!dongle)
        return false;
    if (!dongle->OnoffTransRec(false)) {
        Wait(kStopRetryWaitMs);
        dongle->OnoffTransRec(false);
    }
    m_running.store(false);
    emit StateChanged(AudioDeviceState::Stopped);
    return true;
}

// Keeps nothing for a resume: receivers see Stopped, and going on takes a Start with its dropped
// frames.
bool DongleAudioDevice::Pause()
{
    return Stop();
}

QString DongleAudioDevice::Name()
{
    auto dongle = CurrentDongle();
    return dongle ? QString::fromStdString(dongle->ConnectBtName()) : QString();
}

QString DongleAudioDevice::ProductCode()
{
    auto dongle = CurrentDongle();
    auto device = dongle ? dongle->ConnectDevice() : nullptr;
    return device ? QString::fromStdString(device->ProductCode()) : QString();
}

QByteArray DongleAudioDevice::MacAddress()
{
    auto dongle = CurrentDongle();
    auto device = dongle ? dongle->ConnectDevice() : nullptr;
    return device ? ToByteArray(device->MacAddress()) : QByteArray();
}

QString DongleAudioDevice::SN()
{
    auto dongle = CurrentDongle();
    auto device = dongle ? dongle->ConnectDevice() : nullptr;
    return device ? QString::fromStdString(device->SN()) : QString();
}

bool DongleAudioDevice::MicrophoneState()
{
    auto dongle = CurrentDongle();
    auto device = dongle ? dongle->ConnectDevice() : nullptr;
    // Without a headset the microphone counts as on, whereas MicrophoneAvailable gives false
    // without a dongle.
    return device ? device->MicrophoneState() : true;
}

bool DongleAudioDevice::MicrophoneAvailable()
{
    auto dongle = CurrentDongle();
    return dongle ? dongle->MicrophoneAvailable() : false;
}

QList<AudioDeviceRecordingMode> DongleAudioDevice::SupportedRecordingModes()
{
    return {AudioDeviceRecordingMode::DongleRecording};
}

bool DongleAudioDevice::Connected()
{
    auto dongle = CurrentDongle();
    return dongle ? dongle->IsConnectedSPP() : false;
}

bool DongleAudioDevice::IsUpdating()
{
    auto dongle = CurrentDongle();
    return dongle ? dongle->IsUpdating() : false;
}
