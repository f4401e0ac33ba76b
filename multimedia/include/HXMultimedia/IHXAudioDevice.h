#pragma once
// An audio source for recordings: PCM blocks, the recording state, the headset behind the source
// and its microphone, started in one of the recording modes.

#include <HXMultimedia/AudioDeviceTypes.h>
#include <HXMultimedia/HXMultimediaExport.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class HXMULTIMEDIA_EXPORT IHXAudioDevice : public QObject {
    Q_OBJECT
public:
    // Registers the parameter types for queued connections.
    explicit IHXAudioDevice(QObject* parent = nullptr);
    ~IHXAudioDevice() override;

    virtual QString Name() = 0;
    virtual QString ProductCode() = 0;
    virtual QByteArray MacAddress() = 0;
    virtual QString SN() = 0;
    virtual StartRecordingErrorCode Start(AudioDeviceRecordingMode mode) = 0;
    virtual bool Stop() = 0;
    virtual bool Pause() = 0;
    virtual bool MicrophoneState() = 0;
    virtual bool MicrophoneAvailable();
    virtual QList<AudioDeviceRecordingMode> SupportedRecordingModes() = 0;
    virtual bool Connected();
    virtual bool IsUpdating();

signals:
    void AudioDataReceived(AudioDataParam param);
    void DeviceConnectedChanged(ConnectStateParam param);
    void StateChanged(AudioDeviceState state);
    void MicrophoneStateChanged(bool on);
    void MicrophoneAvailableChanged(bool available);
};
