#pragma once
// The channel files of the recording in progress: the uplink (channel 1) and, for a meeting, the
// downlink (channel 0), each a WaveFile playable at every moment. Blocks may arrive on any
// thread; appending, finishing and opening are serialised, so padding and the final headers never
// interleave with an append.

#include "BackService/AsrBackService/AsrRecordingMode.h"
#include "BackService/AsrBackService/WaveFile.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

class RecordingChannels {
public:
    enum class Append { Written, Ignored, Failed };

    struct Finish {
        // False when no recording was running (nothing else happened).
        bool wasRecording = false;
        // Neither channel held any audio: both files were removed.
        bool discarded = false;
        // Every padding and header write succeeded.
        bool complete = true;
    };

    RecordingChannels();
    ~RecordingChannels();
    RecordingChannels(const RecordingChannels&) = delete;
    RecordingChannels& operator=(const RecordingChannels&) = delete;

    // Opens the downlink file (meetings) and then the uplink file, each with its full header. When
    // one cannot be opened, any file already opened is closed and removed and error names the
    // file and the reason. Refused while a recording runs.
    bool Open(AsrModels::AsrRecordingMode mode, const QString& upPath, const QString& downPath, QString* error);
    // Never waits.
    bool IsRecording() const;
    // Channel 1 goes to the uplink, channel 0 to the downlink when it is open; anything else, and
    // every block while no recording runs, is ignored. Failed: the block could not be written
    // (error says why); the recording keeps running until it is finished.
    Append AppendBlock(int channel, const QByteArray& pcm, QString* error = nullptr);
    // Ends the recording: later blocks are ignored; a meeting's shorter channel (even one
    // without audio) is padded with silence to the longer one; both files get their final
    // headers and are closed. A recording without any audio is removed.
    Finish End();

    // The uplink file's size (header included), 0 before any recording. Never waits.
    qint64 UpFileBytes() const;
    AsrModels::AsrRecordingMode Mode() const;
    // How often the channel files are synced to the disk (see WaveFile).
    void SetSyncIntervalMs(int intervalMs);

private:
    mutable std::mutex m_mutex;
    WaveFile m_up{16, 1, 16000};
    WaveFile m_down{16, 1, 16000};
    // Read without the lock, so that a reader never waits for a write or a sync.
    std::atomic<bool> m_recording{false};
    std::atomic<int> m_mode{AsrModels::Meeting};
    std::atomic<qint64> m_upFileBytes{0};
};
