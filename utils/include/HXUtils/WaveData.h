#pragma once
#include <HXUtils/HXUtilsExport.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A WAV recording: its format, its sample data, and the program's own "maxi" (peak value) and
// "mark" (markers) chunks behind the data. Computes waveform amplitudes and summaries and
// exports byte ranges of the samples as new WAV files. Messages go to the log callback and to
// standard output. Nothing is thrown.
class HXUTILS_EXPORT WaveData {
public:
    using LogCallback = std::function<void(const char*)>;
    using ProgressCallback = std::function<bool(int)>;

    static constexpr int NoPeakValue = 0x7FFFFFFF;

    WaveData(const char* path, LogCallback log);
    // Stops and waits for a running asynchronous read, then closes the file.
    ~WaveData();
    WaveData(const WaveData&) = delete;
    WaveData& operator=(const WaveData&) = delete;

    std::string getFilePath() const { return m_path; }
    unsigned int getDataLength() const { return m_dataLength; }
    unsigned int getSampleNum() const { return m_sampleNum; }
    int getBitPerSample() const { return m_bitsPerSample; }
    int getBytePerSample() const { return m_bytesPerSample; }
    int getChannelNum() const { return m_channels; }
    int getSampleRate() const { return static_cast<int>(m_sampleRate); }
    int getTransferRate() const { return static_cast<int>(m_byteRate); }
    unsigned int getDurationMsec() const { return m_durationMs; }
    unsigned int getDurationSec() const { return m_durationSec; }
    int getMaxiValue() const { return m_maxiValue; }
    const std::vector<int>& getMarkList() const { return m_marks; }
    int getRecordInterval() const { return m_recordInterval; }
    int getSampleBuffSize() const;
    // The asynchronous reader's waveform, or nullptr until it has finished.
    const int* getSampleBuff() const;
    // True once the asynchronous reader has finished (its waveform may be empty).
    bool isSampleBuffReady() const { return m_ready; }
    bool existError() const { return m_error; }

    int caculateSampleNum(unsigned int beginMs, unsigned int endMs) const;
    // Peak-to-peak amplitude of seconds [index × count, index × count + count) of the first
    // channel, scaled to height; 0 on failure or outside the data.
    int readSampleMaxRange(int index, int count, int height);
    // readSampleMaxRange(second, 1, height) of count seconds from first on, in one pass over the
    // file: sink(second, value) for each, in order. The seconds given (fewer when a read fails or
    // the data ends).
    int readSecondsMaxRange(int first, int count, int height, const std::function<void(int, int)>& sink);
    // 1 done, -1 not possible, -2 copy failed, -3 cancelled by progress.
    int exportWavePart(const char* path, int begBytePos, int endBytePos,
                       ProgressCallback progress);
    // Peak-to-peak of each bucket of samplesPerBucket frames into out[0, count); scaled to
    // height against the overall range when height is not 0. count on success, 0 on failure.
    int readSampleData(int* out, int count, int samplesPerBucket, int height);
    // Computes the waveform (one value per interval seconds) on a thread of its own.
    void readSampleAsynch(int interval, int height);

private:
    struct Chunk {
        uint64_t position = 0; // of the id
        uint32_t size = 0;
    };

    void report(const char* logText, const char* consoleText) const;
    void parse();
    void reject(const char* logText, const char* consoleText);
    bool parseFormat(const uint8_t* riff);
    bool readFormat(const uint8_t* riff, Chunk& format, uint8_t* fields);
    bool formatIsValid() const;
    bool findChunk(uint64_t from, const char* id, Chunk& chunk) const;
    bool readAt(uint64_t offset, void* buffer, size_t bytes) const;
    void readMaxiAndMarks(uint64_t from);
    void closeFile();
    // A peak-to-peak span scaled to height against the recording's stated maximum.
    int scaledSpan(int64_t span, int height) const;
    unsigned frameSize() const { return static_cast<unsigned>(m_blockAlign); }
    void runAsynchronousRead(int interval, int height);
    int copySamples(int outFd, uint64_t begin, uint64_t bytes, const ProgressCallback& progress,
                    uint64_t& copied);

    std::string m_path;
    LogCallback m_log;
    int m_fd = -1;
    bool m_error = false;

    uint8_t m_header[36] = {};
    uint64_t m_fileLength = 0;
    uint64_t m_dataStart = 0;
    uint32_t m_dataLength = 0;
    uint32_t m_sampleNum = 0;
    int m_formatTag = 0;
    int m_channels = 0;
    uint32_t m_sampleRate = 0;
    uint32_t m_byteRate = 0;
    int m_blockAlign = 0;
    int m_bitsPerSample = 0;
    int m_bytesPerSample = 0;
    unsigned int m_durationMs = 0;
    unsigned int m_durationSec = 0;
    int m_maxiValue = NoPeakValue;
    std::vector<int> m_marks;

    mutable std::mutex m_fileMutex;
    // The read block of the scans made under m_fileMutex, kept between them.
    std::vector<uint8_t> m_scanBlock;
    std::vector<int> m_sampleBuffer;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_cancel{false};
    int m_recordInterval = 0;
    std::mutex m_asyncMutex;
    std::thread m_asyncThread;
};
