/*
 * Stands in for an audio device: a test sets the atomics and identity, hands over blocks and
 * states to emit, and reads back what the code under test asked for. Counters and codes are
 * atomics and the identity strings sit behind one mutex, so both sides may run on different
 * threads. No call here starts a thread or a timer; signals leave only when the test calls Block
 * or State.
 */
#pragma once
// An audio source whose answers a test sets: the start code, the headset's identity (product
// code "A6150" unless set) and connection; it counts starts and stops (which may come from any
// thread) and emits the blocks and states the test gives it.

#include <HXMultimedia/IHXAudioDevice.h>

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

namespace asrtest {

class ScriptedAudioDevice : public IHXAudioDevice {
public:
    QString Name() override { return Locked(m_name); }
    QString ProductCode() override { return Locked(m_productCode); }
    QByteArray MacAddress() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mac;
    }
    QString SN() override { return Locked(m_sn); }
    StartRecordingErrorCode Start(AudioDeviceRecordingMode mode) override
    {
        // Counted before the answer is chosen, so a refused start counts as well.
        ++starts;
        lastMode = int(mode);
        return StartRecordingErrorCode(startCode.load());
    }
    bool Stop() override
    {
        ++stops;
        return true;
    }
    bool Pause() override { return true; }
    bool MicrophoneState() override { return true; }
    bool MicrophoneAvailable() override { return true; }
    QList<AudioDeviceRecordingMode> SupportedRecordingModes() override
    {
        return {AudioDeviceRecordingMode::DongleRecording, AudioDeviceRecordingMode::SystemInputRecording};
    }
    bool Connected() override { return connected.load(); }
    // Follows the start code: setting startCode to DongleUpdating changes both the result of Start
    // and this answer.
    bool IsUpdating() override { return startCode.load() == int(StartRecordingErrorCode::DongleUpdating); }

    void SetIdentity(const QString& name, const QString& sn, const QByteArray& mac)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_name = name;
        m_sn = sn;
        m_mac = mac;
    }
    void SetProductCode(const QString& productCode)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_productCode = productCode;
    }
    void Block(int channel, const QByteArray& pcm) { emit AudioDataReceived(AudioDataParam{channel, pcm}); }
    void State(AudioDeviceState state) { emit StateChanged(state); }

    std::atomic<int> startCode{0};
    std::atomic<bool> connected{true};
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    // Stays -1 until the first Start.
    std::atomic<int> lastMode{-1};

private:
    // Takes a reference, so the copy is made in here, while the lock is held.
    QString Locked(const QString& value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return value;
    }

    std::mutex m_mutex;
    QString m_name = "Parleo E33";
    QString m_productCode = "A6150";
    QString m_sn = "HS-SN-7";
    QByteArray m_mac = QByteArray::fromHex("0A1B2C3D4E5F");
};

} // namespace asrtest
