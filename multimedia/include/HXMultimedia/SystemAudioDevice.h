#pragma once
// Capture from a system audio input through Qt Multimedia: the input whose name carries the
// maker's audio product name, else the system's default input. 16 kHz mono 16-bit PCM is
// published on channel 1. Everything runs on the object's thread.

#include <HXMultimedia/HXMultimediaExport.h>
#include <HXMultimedia/IHXAudioDevice.h>

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QStringList>

class QAudioInput;
class QTimer;
class SystemAudioDeviceStream;

class HXMULTIMEDIA_EXPORT SystemAudioDevice : public IHXAudioDevice {
    Q_OBJECT
public:
    static constexpr const char* kProductName = "Tolvar Tonelink";
    static constexpr int kErrorCheckIntervalMs = 1000;
    static constexpr int kUseDefaultInput = -2;

    explicit SystemAudioDevice(QObject* parent = nullptr);
    ~SystemAudioDevice() override;

    QString Name() override;
    QString ProductCode() override;
    QByteArray MacAddress() override;
    QString SN() override;
    StartRecordingErrorCode Start(AudioDeviceRecordingMode mode) override;
    bool Stop() override;
    bool Pause() override;
    bool MicrophoneState() override;
    bool MicrophoneAvailable() override;
    QList<AudioDeviceRecordingMode> SupportedRecordingModes() override;
    bool Connected() override;
    bool IsUpdating() override;

    // 16000 Hz, one channel, 16-bit signed little-endian PCM.
    static QAudioFormat CaptureFormat();
    // Which of the listed inputs to capture from: among those whose name contains the product
    // name (case-sensitive), the one that is the default input, else the first; with none such,
    // kUseDefaultInput when there is a default input, else -1.
    static int ChooseInput(const QStringList& inputNames, const QString& defaultInputName);

private:
    void OnInputStateChanged(QAudio::State state);
    void CheckInputError();
    bool FindInput(QAudioDeviceInfo& chosen) const;

    SystemAudioDeviceStream* m_stream = nullptr;
    QAudioInput* m_input = nullptr;
    QTimer* m_errorTimer = nullptr;
    QAudioDeviceInfo m_device;
};
