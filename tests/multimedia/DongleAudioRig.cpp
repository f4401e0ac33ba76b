/*
 * Puts counters and a refusal switch between a dongle object and its emulator, and ties an audio
 * source's signals to collectors. Reports the dongle writes pass through a handler that counts
 * forwarding commands and either answers them itself or hands them to the emulator. Audio travels
 * the other way and is counted on delivery, which lets SendAudio hold back a fast sender. The
 * handler and the audio subscription both use the rig's members, so teardown detaches them while
 * those members still exist.
 */
#include "DongleAudioRig.h"

#include <HXTransfer/HXHidApiEx.h>

#include <stdexcept>

namespace mmtest {

void SignalLog::Attach(IHXAudioDevice* device, bool direct)
{
    const Qt::ConnectionType type = direct ? Qt::DirectConnection : Qt::AutoConnection;
    // All logs share this receiver, which belongs to the thread of the first Attach. With
    // AutoConnection a signal emitted in another thread is queued to that thread and needs its
    // event loop to run. The lambdas hold this, so a log has to outlive the signals of the device
    // it is attached to.
    static QObject context;
    QObject::connect(device, &IHXAudioDevice::AudioDataReceived, &context, [this](AudioDataParam p) { audio.Add(p); }, type);
    QObject::connect(device, &IHXAudioDevice::DeviceConnectedChanged, &context,
                     [this](ConnectStateParam p) { connections.Add(p); }, type);
    QObject::connect(device, &IHXAudioDevice::StateChanged, &context, [this](AudioDeviceState s) { states.Add(s); }, type);
    QObject::connect(device, &IHXAudioDevice::MicrophoneStateChanged, &context, [this](bool on) { microphone.Add(on); },
                     type);
    QObject::connect(device, &IHXAudioDevice::MicrophoneAvailableChanged, &context,
                     [this](bool on) { microphoneAvailable.Add(on); }, type);
}

DongleAudioRig::DongleAudioRig()
{
    // Between the HID node and the emulator: counts the forwarding commands and refuses some,
    // answering 0x5557 with 00 as the dongle does for a value it does not take.
    m_rig.Device().SetWriteHandler([this](const hxemu::FakeHidDevice::Report& report) {
        if (report.size() >= 3 && report[0] == 0x55 && report[1] == 0x57) {
            const bool on = report[2] == 1;
            // Counted before the refusal is decided, so refused commands are in the totals. Any
            // value other than 1 counts as off.
            ++(on ? m_onCommands : m_offCommands);
            std::atomic<int>& refuse = on ? m_refuseOn : m_refuseOff;
            if (refuse.load() > 0) {
                --refuse;
                std::vector<uint8_t> reply(64, 0);
                reply[0] = 0x55;
                reply[1] = 0x57;
                m_rig.Device().PushInputReport(reply);
                // The emulator never sees a refused command, so its own state stays as it was.
                return;
            }
        }
        m_rig.Emulator().HandleOutputReport(report);
    });
    dongle = Dongle6160::Create(m_rig.OpenCommandCollection(), factory, nullptr);
    if (!dongle)
        throw std::runtime_error("the emulated dongle cannot be created");
    dongle->SetSleeper([](unsigned int) {});
    m_audioCount = dongle->AudioDataEventObservable().subscribe([this](const DongleTypes::EVTAudioDataParam&) {
        {
            std::lock_guard<std::mutex> lock(m_audioMutex);
            ++m_audioReceived;
        }
        m_audioDelivered.notify_all();
    });
    if (!dongle->Open())
        throw std::runtime_error("the emulated dongle cannot be opened");
}

DongleAudioRig::~DongleAudioRig()
{
    m_audioCount.unsubscribe();
    if (dongle)
        dongle->Close();
    dongle.reset();
    // The handler uses counters that are destroyed before m_rig, so it has to be removed here. It
    // goes last so that anything Close() writes still passes through it.
    m_rig.Device().SetWriteHandler(nullptr);
}

std::shared_ptr<FakeHeadset> DongleAudioRig::ConnectHeadset()
{
    hxemu::Dongle6160BtDevice device;
    device.name = "Parleo E33";
    device.mac = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    Collector<bool> published;
    // Subscribed before the connect so that the event cannot be missed, and unsubscribed before
    // the local collector goes away.
    auto s = dongle->ConnectDeviceChangedObservable().subscribe([&](const BtDeviceChangedEvent& e) {
        if (e.type == HXType::Connected)
            published.Add(true);
    });
    Emulator().ConnectDevice(device, nullptr, true);
    published.WaitForCount(1);
    s.unsubscribe();
    return factory->Last();
}

bool DongleAudioRig::SendAudio(uint8_t channel, const std::vector<uint8_t>& frame)
{
    if (!Emulator().SendAudioData(0x01, channel, frame))
        return false;
    std::unique_lock<std::mutex> lock(m_audioMutex);
    ++m_audioSent;
    // With 17 frames sent and none received the call blocks until one delivery brings the
    // difference down to 16. Counting the frame as sent before comparing keeps the unsigned
    // difference from wrapping when the frame has already been delivered. False here means that
    // the backlog did not shrink within 5 seconds.
    return m_audioDelivered.wait_for(lock, std::chrono::seconds(5), [this] { return m_audioSent - m_audioReceived <= 16; });
}

void DongleAudioRig::RefuseForwarding(bool on, int count)
{
    (on ? m_refuseOn : m_refuseOff).store(count);
}

void DongleAudioRig::Unplug()
{
    m_rig.Unplug();
    dongle->Close();
}

int DongleAudioRig::ForwardingCommands(bool on) const
{
    return (on ? m_onCommands : m_offCommands).load();
}

} // namespace mmtest
