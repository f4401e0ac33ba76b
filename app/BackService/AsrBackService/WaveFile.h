#pragma once
// A PCM WAV file written while recording, playable at every moment: the complete 44-byte header
// is written when the file is opened, and after every appended block the RIFF and data sizes in
// it are brought up to date (in whole samples), so that a killed program or a pulled device
// leaves a valid file covering every block written. The data reaches the disk about once a
// second. The header is mapped from the file, so that an update costs no write call; the page
// belongs to the file, so it survives a killed process as the data does. Every operation may be called from any thread; they are serialised.

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <mutex>

class WaveFile : public QFile {
public:
    static constexpr int kHeaderBytes = 44;

    WaveFile(int bitsPerSample, int channels, int sampleRate);
    // Finalises a file still open.
    ~WaveFile() override;

    // Opens the path truncated (read-write, for the mapping) and writes the header; false with the file's error
    // text in errorString() when it cannot be opened or written.
    bool Create(const QString& path);
    // Writes the complete header for the data written so far at the start of the open file;
    // false when the file is not open or the write fails.
    bool WriteWaveHeaderPlaceholder();
    // Appends the block's whole samples and updates the header; a trailing part sample waits
    // for the next block. False when the file is not open or a write fails; a block that failed
    // is not kept in part.
    bool AppendPcm(const QByteArray& pcm);
    // Appends that many zero bytes (whole samples), in pieces of at most 1 MiB.
    bool AppendSilence(qint64 bytes);
    // Writes the header, syncs and closes; false when the file was not open or a write failed.
    bool Finalise();

    // PCM bytes in the file.
    qint64 DataBytes() const;
    int BlockAlign() const { return m_channels * m_bitsPerSample / 8; }
    // How often appended data is synced to the disk (default 1000 ms; 0 after every block).
    void SetSyncIntervalMs(int intervalMs);

    // The header of a file with dataBytes of PCM.
    static QByteArray Header(quint32 dataBytes, int bitsPerSample, int channels, int sampleRate);

private:
    bool WriteSizes();
    bool WriteWhole(const char* data, qint64 size);
    void SyncIfDue(bool force);
    void Unmap();

    const int m_bitsPerSample;
    const int m_channels;
    const int m_sampleRate;
    mutable std::mutex m_mutex;
    qint64 m_dataBytes = 0;
    QByteArray m_partSample;
    // The header mapped from the file, or null when it could not be (then sizes go by pwrite).
    char* m_header = nullptr;
    std::chrono::milliseconds m_syncInterval{1000};
    std::chrono::steady_clock::time_point m_lastSync;
};
