#pragma once
// Records and enumerations carried by the audio sources' signals and operations.

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One block of 16 kHz mono 16-bit signed little-endian PCM.
struct AudioDataParam {
    int channel = -1; // the dongle delivers channels 0 and 1; the system input uses 1
    QByteArray data;
};

// The headset behind a source connected (0) or disconnected (1).
struct ConnectStateParam {
    int state = 0;
    QByteArray mac; // 6 bytes
    QString name;
};

enum class AudioDeviceState : int {
    Active = 0,    // capturing
    Suspended = 1, // the headset went away while recording, or the input was suspended
    Stopped = 2,
};

enum class AudioDeviceRecordingMode : int {
    DongleRecording = 0,      // the headset's microphone audio carried by the dongle
    SystemInputRecording = 1, // a system audio input
};

enum class StartRecordingErrorCode : int {
    StartSucceeded = 0,
    StartFailed = 1,
    DongleUpdating = 2,
};

Q_DECLARE_METATYPE(AudioDataParam)
Q_DECLARE_METATYPE(ConnectStateParam)
Q_DECLARE_METATYPE(AudioDeviceState)
Q_DECLARE_METATYPE(AudioDeviceRecordingMode)
