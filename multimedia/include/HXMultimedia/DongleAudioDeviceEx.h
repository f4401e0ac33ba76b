#pragma once
// The audio source of a dongle: the headset's audio over the dongle and the system audio input
// behind one device, chosen by the recording mode. Every signal reaches receivers on the
// thread this object lives on. Start and Stop may be called from any thread: the dongle is
// driven from the caller's thread, the system input always on this object's thread (a start
// from elsewhere waits for it there, a stop is queued to it).

#include <HXMultimedia/HXMultimediaExport.h>
#include <HXMultimedia/IHXAudioDevice.h>

#include <memory>

class Dongle6160;
class DongleAudioDevice;
class SystemAudioDevice;

class HXMULTIMEDIA_EXPORT DongleAudioDeviceEx : public IHXAudioDevice {
    Q_OBJECT
public:
    explicit DongleAudioDeviceEx(std::shared_ptr<Dongle6160> dongle, QObject* parent = nullptr);
    ~DongleAudioDeviceEx() override;

    void SetDongle(std::shared_ptr<Dongle6160> dongle);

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

    DongleAudioDevice* DongleSource() const { return m_dongleSource; }
    SystemAudioDevice* SystemSource() const { return m_systemSource; }

private:
    void Relay(IHXAudioDevice* source);

    DongleAudioDevice* m_dongleSource = nullptr;
    SystemAudioDevice* m_systemSource = nullptr;
};
