#pragma once
// The microphone audio of the headset connected to the USB Bluetooth dongle: switches the
// dongle's audio forwarding on and off, decodes its mSBC frames (channels 0 and 1) into PCM,
// hides damaged frames, and publishes the headset's connection and microphone changes.
// Signals are emitted on the dongle's threads.

#include <HXMultimedia/HXMultimediaExport.h>
#include <HXMultimedia/IHXAudioDevice.h>
#include <HXMultimedia/MsbcDecoder.h>

#include <HXDevice/DongleTypes.h>
#include <HXRx/Subject.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class Dongle6160;
struct BtDeviceChangedEvent;
class IBtDevice;

class HXMULTIMEDIA_EXPORT DongleAudioDevice : public IHXAudioDevice {
    Q_OBJECT
public:
    static constexpr int kFramesDroppedAtStart = 40;
    static constexpr int kStartAttempts = 3;
    static constexpr unsigned int kStartRetryWaitMs = 10;
    static constexpr unsigned int kStopRetryWaitMs = 100;

    explicit DongleAudioDevice(std::shared_ptr<Dongle6160> dongle, QObject* parent = nullptr);
    ~DongleAudioDevice() override;

    // Switches to another dongle (or to none); capture on the previous one stops.
    void SetDongle(std::shared_ptr<Dongle6160> dongle);
    // Set while a recording runs through any source; mirrored to the dongle.
    void SetRecordingState(bool recording);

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

private slots:
    void OnAudioRecv(DongleTypes::EVTAudioDataParam param);

private:
    // The decoder of one channel and the last frame it decoded well.
    struct Channel {
        std::mutex mutex;
        MsbcDecoder decoder;
        std::vector<uint8_t> lastGoodFrame;
    };

    std::shared_ptr<Dongle6160> CurrentDongle() const;
    void OnConnectionChanged(const BtDeviceChangedEvent& event);
    void SubscribeHeadset(const std::shared_ptr<IBtDevice>& device);
    void UnsubscribeAll();
    bool TakeDroppedFrame();
    QByteArray Produce(Channel& channel, const std::vector<uint8_t>& frame);

    mutable std::mutex m_dongleMutex;
    std::shared_ptr<Dongle6160> m_dongle;

    std::mutex m_subscriptionMutex; // both lists
    std::vector<hxrx::subscription> m_dongleSubscriptions;
    std::vector<hxrx::subscription> m_headsetSubscriptions;

    std::array<Channel, 2> m_channels;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_recording{false};
    std::atomic<int> m_framesToDrop{kFramesDroppedAtStart};
};
