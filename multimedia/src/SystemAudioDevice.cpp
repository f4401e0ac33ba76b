/*
 * Records from an audio input of the computer through QAudioInput. Start picks an input, checks
 * that it takes the capture format and lets QAudioInput write into m_stream, whose AudioRcv signal
 * is wrapped into an AudioDataReceived block. A non-null m_input marks a recording in place, so
 * Start refuses a second one and Stop does nothing without one. A timer polls for errors that
 * appear after the start and ends the recording on a real one.
 */
#include <HXMultimedia/SystemAudioDevice.h>

#include <HXMultimedia/SystemAudioDeviceStream.h>

#include <QAudioInput>
#include <QDebug>
#include <QTimer>

SystemAudioDevice::SystemAudioDevice(QObject* parent)
    : IHXAudioDevice(parent), m_stream(new SystemAudioDeviceStream(this)), m_errorTimer(new QTimer(this))
{
    connect(m_stream, &SystemAudioDeviceStream::AudioRcv, this, [this](const QByteArray& data) {
        AudioDataParam block;
        // One channel, matching the channel count in CaptureFormat.
        block.channel = 1;
        block.data = data;
        emit AudioDataReceived(block);
    });
    m_errorTimer->setInterval(kErrorCheckIntervalMs);
    connect(m_errorTimer, &QTimer::timeout, this, &SystemAudioDevice::CheckInputError);
}

SystemAudioDevice::~SystemAudioDevice()
{
    m_errorTimer->stop();
    Stop();
}

// 16000 samples of 2 bytes on one channel make 32000 bytes per second, so 10 ms of sound is 320
// bytes.
QAudioFormat SystemAudioDevice::CaptureFormat()
{
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec("audio/pcm");
    return format;
}

// Prefers a product input that is also the default, then the first product input, then the default
// of any name; -1 means there is nothing to use. If kProductName were "P", the names "Mic", "P a",
// "P b" would give 2 with default "P b" and 1 with default "Mic". Without the two P names, default
// "Mic" gives kUseDefaultInput.
int SystemAudioDevice::ChooseInput(const QStringList& inputNames, const QString& defaultInputName)
{
    int first = -1;
    for (int i = 0; i < inputNames.size(); ++i) {
        if (!inputNames[i].contains(QLatin1String(kProductName), Qt::CaseSensitive))
            continue;
        if (!defaultInputName.isEmpty() && inputNames[i] == defaultInputName)
            return i;
        if (first < 0)
            first = i;
    }
    if (first >= 0)
        return first;
    return defaultInputName.isEmpty() ? -1 : kUseDefaultInput;
}

bool SystemAudioDevice::FindInput(QAudioDeviceInfo& chosen) const
{
    const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    const QAudioDeviceInfo defaultInput = QAudioDeviceInfo::defaultInputDevice();
    QStringList names;
    for (const QAudioDeviceInfo& input : inputs) {
        qDebug() << input.deviceName() << input.realm();
        names << input.deviceName();
    }
    const int index = ChooseInput(names, defaultInput.isNull() ? QString() : defaultInput.deviceName());
    // kUseDefaultInput is a marker and not a position in the list, so it is handled before any
    // indexing. When nothing is found, chosen stays untouched.
    if (index == kUseDefaultInput)
        chosen = defaultInput;
    else if (index >= 0)
        chosen = inputs[index];
    return index != -1;
}

StartRecordingErrorCode SystemAudioDevice::Start(AudioDeviceRecordingMode mode)
{
    if (!SupportedRecordingModes().contains(mode))
        return StartRecordingErrorCode::StartFailed;
    if (m_input)
        return StartRecordingErrorCode::StartFailed;
    // Stop closes the stream, so a later recording has to open it again before the input writes
    // into it.
    if (!m_stream->isOpen())
        m_stream->open(QIODevice::WriteOnly);

    QAudioDeviceInfo chosen;
    if (!FindInput(chosen)) {
        qDebug() << "SystemAudioDevice::Start: no audio input";
        return StartRecordingErrorCode::StartFailed;
    }
    const QAudioFormat format = CaptureFormat();
    // Checked up front so that an input which can't deliver this exact format is refused; nothing
    // downstream here resamples or converts.
    if (!chosen.isFormatSupported(format)) {
        qDebug() << "SystemAudioDevice::Start: the input" << chosen.deviceName() << "does not take 16 kHz mono PCM";
        return StartRecordingErrorCode::StartFailed;
    }
    m_device = chosen;
    m_input = new QAudioInput(m_device, format, this);
    // Connected before the start so that its own change to the active state is reported.
    connect(m_input, &QAudioInput::stateChanged, this, &SystemAudioDevice::OnInputStateChanged);
    m_input->start(m_stream);
    if (m_input->error() != QAudio::NoError) {
        qDebug() << "SystemAudioDevice::Start: the input failed to start:" << m_input->error();
        return StartRecordingErrorCode::StartFailed;
    }
    m_errorTimer->start();
    return StartRecordingErrorCode::StartSucceeded;
}

void SystemAudioDevice::OnInputStateChanged(QAudio::State state)
{
    qDebug() << "QAudioInput State--------------------" << state;
    switch (state) {
    case QAudio::ActiveState:
        emit StateChanged(AudioDeviceState::Active);
        break;
    case QAudio::SuspendedState:
        emit StateChanged(AudioDeviceState::Suspended);
        break;
    case QAudio::StoppedState:
        emit StateChanged(AudioDeviceState::Stopped);
        break;
    // Other states, such as idle, send no signal, so listeners keep the last state reported.
    default:
        break;
    }
}

void SystemAudioDevice::CheckInputError()
{
    // Stop leaves the timer running, so a tick may find no input.
    if (!m_input)
        return;
    const QAudio::Error error = m_input->error();
    // An underrun is not treated as fatal and the recording goes on; other errors end it.
    if (error == QAudio::NoError || error == QAudio::UnderrunError)
        return;
    qDebug() << "---------------------------AudioInputError:" << error;
    m_errorTimer->stop();
    Stop();
}

bool SystemAudioDevice::Stop()
{
    if (!m_input)
        return true;
    qDebug() << "Stop AudioInput------------------------------------------------------------";
    qDebug() << "---------------------------AudioInputError:" << m_input->error();
    // Closed first, so that data arriving while the input winds down is no longer forwarded.
    m_stream->close();
    m_input->suspend();
    m_input->stop();
    // Deferred deletion, since Stop may be reached from a slot run by this input's own
    // stateChanged signal, where deleting it at once would pull it from under its caller.
    m_input->deleteLater();
    m_input = nullptr;
    return true;
}

bool SystemAudioDevice::Pause()
{
    if (m_input)
        m_input->suspend();
    return true;
}

QString SystemAudioDevice::Name()
{
    return {};
}

QString SystemAudioDevice::ProductCode()
{
    return {};
}

QByteArray SystemAudioDevice::MacAddress()
{
    return {};
}

QString SystemAudioDevice::SN()
{
    return {};
}

bool SystemAudioDevice::MicrophoneState()
{
    return false;
}

bool SystemAudioDevice::MicrophoneAvailable()
{
    return false;
}

QList<AudioDeviceRecordingMode> SystemAudioDevice::SupportedRecordingModes()
{
    return {AudioDeviceRecordingMode::SystemInputRecording};
}

// Any audio input counts here, whether or not its name contains kProductName.
bool SystemAudioDevice::Connected()
{
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioInput).isEmpty();
}

bool SystemAudioDevice::IsUpdating()
{
    return false;
}
