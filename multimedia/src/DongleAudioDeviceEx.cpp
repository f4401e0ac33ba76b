/*
 * Presents a dongle and the computer's own audio input as one recording device. Signals of both
 * sources are re-emitted as this object's own, so a listener need not know which one is recording.
 * The recording mode picks the source to start, while stopping and pausing go to both; identity,
 * connection and microphone queries are answered from the dongle source alone. Starting or
 * stopping the system input from another thread is handed to this object's thread, which therefore
 * needs a running event loop.
 */
#include <HXMultimedia/DongleAudioDeviceEx.h>

#include <HXMultimedia/DongleAudioDevice.h>
#include <HXMultimedia/SystemAudioDevice.h>

#include <QThread>

DongleAudioDeviceEx::DongleAudioDeviceEx(std::shared_ptr<Dongle6160> dongle, QObject* parent)
    : IHXAudioDevice(parent),
      m_dongleSource(new DongleAudioDevice(std::move(dongle), this)),
      m_systemSource(new SystemAudioDevice(this))
{
    Relay(m_dongleSource);
    Relay(m_systemSource);
}

DongleAudioDeviceEx::~DongleAudioDeviceEx()
{
    // The dongle source ends its subscriptions before the relays go, so nothing is emitted
    // into a half-destroyed object.
    delete m_dongleSource;
    m_dongleSource = nullptr;
    delete m_systemSource;
    m_systemSource = nullptr;
}

// A source signal emitted on a thread other than this object's is queued, which relies on the
// parameter types registered in the IHXAudioDevice constructor.
void DongleAudioDeviceEx::Relay(IHXAudioDevice* source)
{
    connect(source, &IHXAudioDevice::AudioDataReceived, this, &IHXAudioDevice::AudioDataReceived);
    connect(source, &IHXAudioDevice::DeviceConnectedChanged, this, &IHXAudioDevice::DeviceConnectedChanged);
    connect(source, &IHXAudioDevice::StateChanged, this, &IHXAudioDevice::StateChanged);
    connect(source, &IHXAudioDevice::MicrophoneStateChanged, this, &IHXAudioDevice::MicrophoneStateChanged);
    connect(source, &IHXAudioDevice::MicrophoneAvailableChanged, this, &IHXAudioDevice::MicrophoneAvailableChanged);
}

void DongleAudioDeviceEx::SetDongle(std::shared_ptr<Dongle6160> dongle)
{
    m_dongleSource->SetDongle(std::move(dongle));
}

StartRecordingErrorCode DongleAudioDeviceEx::Start(AudioDeviceRecordingMode mode)
{
    if (!SupportedRecordingModes().contains(mode))
        return StartRecordingErrorCode::StartFailed;
    // Tested before the mode is looked at, so a dongle update blocks system input recording as
    // well.
    if (m_dongleSource->IsUpdating())
        return StartRecordingErrorCode::DongleUpdating;
    StartRecordingErrorCode result = StartRecordingErrorCode::StartFailed;
    if (mode != AudioDeviceRecordingMode::SystemInputRecording) {
        result = m_dongleSource->Start(mode);
    } else if (QThread::currentThread() == thread()) {
        result = m_systemSource->Start(mode);
    } else {
        // The system input belongs to this object's thread.
        QMetaObject::invokeMethod(
            this, [this, mode, &result] { result = m_systemSource->Start(mode); }, Qt::BlockingQueuedConnection);
    }
    // The dongle is told about a recording only once a source has really started, whichever source
    // that is.
    if (result == StartRecordingErrorCode::StartSucceeded)
        m_dongleSource->SetRecordingState(true);
    return result;
}

bool DongleAudioDeviceEx::Stop()
{
    m_dongleSource->SetRecordingState(false);
    if (QThread::currentThread() == thread())
        m_systemSource->Stop();
    else
        QMetaObject::invokeMethod(m_systemSource, [source = m_systemSource] { source->Stop(); }, Qt::QueuedConnection);
    m_dongleSource->Stop();
    return true;
}

bool DongleAudioDeviceEx::Pause()
{
    m_dongleSource->Pause();
    m_systemSource->Pause();
    return true;
}

QList<AudioDeviceRecordingMode> DongleAudioDeviceEx::SupportedRecordingModes()
{
    return {AudioDeviceRecordingMode::SystemInputRecording, AudioDeviceRecordingMode::DongleRecording};
}

QString DongleAudioDeviceEx::Name()
{
    return m_dongleSource->Name();
}

QString DongleAudioDeviceEx::ProductCode()
{
    return m_dongleSource->ProductCode();
}

QByteArray DongleAudioDeviceEx::MacAddress()
{
    return m_dongleSource->MacAddress();
}

QString DongleAudioDeviceEx::SN()
{
    return m_dongleSource->SN();
}

bool DongleAudioDeviceEx::MicrophoneState()
{
    return m_dongleSource->MicrophoneState();
}

bool DongleAudioDeviceEx::MicrophoneAvailable()
{
    return m_dongleSource->MicrophoneAvailable();
}

// Tells only about the dongle; a system input may be present while this is false.
bool DongleAudioDeviceEx::Connected()
{
    return m_dongleSource->Connected();
}

bool DongleAudioDeviceEx::IsUpdating()
{
    return m_dongleSource->IsUpdating();
}
