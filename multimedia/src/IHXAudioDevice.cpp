/*
 * Common base of the audio devices: it registers the signal parameter types so they can travel
 * through queued connections between threads, and answers the optional state queries with false
 * unless a subclass overrides them.
 */
#include <HXMultimedia/IHXAudioDevice.h>

IHXAudioDevice::IHXAudioDevice(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<AudioDataParam>("AudioDataParam");
    qRegisterMetaType<ConnectStateParam>("ConnectStateParam");
    qRegisterMetaType<AudioDeviceState>("AudioDeviceState");
    qRegisterMetaType<AudioDeviceRecordingMode>("AudioDeviceRecordingMode");
}

IHXAudioDevice::~IHXAudioDevice() = default;

bool IHXAudioDevice::MicrophoneAvailable()
{
    return false;
}

bool IHXAudioDevice::Connected()
{
    return false;
}

bool IHXAudioDevice::IsUpdating()
{
    return false;
}
