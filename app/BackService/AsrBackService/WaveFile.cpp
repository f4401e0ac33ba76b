/*
 * Writes PCM behind a WAV header that is kept in step with the data. Create writes the header and
 * tries to map it; AppendPcm then writes samples, has WriteSizes update the two size fields and
 * lets SyncIfDue flush them now and then; Finalise rewrites the header, syncs and closes.
 * m_dataBytes drives all of this: it gives the sizes and the point to cut back to after a failed
 * write. The private helpers take no lock and expect the caller to hold m_mutex, which is not
 * recursive.
 */
#include "BackService/AsrBackService/WaveFile.h"

#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr qint64 kSilencePieceBytes = 1048576;
// The RIFF size (data + 36) must fit in 32 bits.
constexpr qint64 kMaxDataBytes = 0xFFFFFFFFLL - 36;

// Writes the low byte first, as RIFF requires, whatever the byte order of the machine: 32000
// (0x7D00) becomes 00 7D 00 00.
void PutU32(char* at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}

void PutU16(char* at, quint16 value)
{
    at[0] = char(value & 0xFF);
    at[1] = char(value >> 8);
}

} // namespace

WaveFile::WaveFile(int bitsPerSample, int channels, int sampleRate)
    : m_bitsPerSample(bitsPerSample), m_channels(channels), m_sampleRate(sampleRate)
{
}

// Has to happen here: the base class destructor would close the file but knows nothing of the
// mapping or the sizes.
WaveFile::~WaveFile()
{
    if (isOpen())
        Finalise();
}

// dataBytes must be at most 0xFFFFFFFF - 36, or the RIFF size wraps; callers clamp it first. For
// 16 bits, one channel and 16000 Hz the byte rate is 32000 and the block size 2.
QByteArray WaveFile::Header(quint32 dataBytes, int bitsPerSample, int channels, int sampleRate)
{
    char at[kHeaderBytes] = {};
    memcpy(at, "RIFF", 4);
    PutU32(at + 4, dataBytes + 36);
    memcpy(at + 8, "WAVE", 4);
    memcpy(at + 12, "fmt ", 4);
    PutU32(at + 16, 16);
    PutU16(at + 20, 1);
    PutU16(at + 22, quint16(channels));
    PutU32(at + 24, quint32(sampleRate));
    PutU32(at + 28, quint32(channels * bitsPerSample * sampleRate / 8));
    PutU16(at + 32, quint16(channels * bitsPerSample / 8));
    PutU16(at + 34, quint16(bitsPerSample));
    memcpy(at + 36, "data", 4);
    PutU32(at + 40, dataBytes);
    return QByteArray(at, kHeaderBytes);
}

bool WaveFile::Create(const QString& path)
{
    {
        // The lock covers this scope only, because WriteWaveHeaderPlaceholder takes the same mutex
        // and would otherwise deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        Unmap();
        if (isOpen())
            close();
        setFileName(path);
        m_dataBytes = 0;
        m_partSample.clear();
        // Read and write: a shared mapping of the header needs both.
        if (!open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
            return false;
        m_lastSync = std::chrono::steady_clock::now();
    }
    // The header has to be in the file before it is mapped: touching a mapped page that lies
    // wholly past the end of the file raises SIGBUS.
    if (!WriteWaveHeaderPlaceholder())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The header's page, shared with the file: a size update is a store, not a write call.
    void* mapped = ::mmap(nullptr, kHeaderBytes, PROT_READ | PROT_WRITE, MAP_SHARED, handle(), 0);
    // A failed mapping is no error; WriteSizes then uses pwrite.
    m_header = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
    return true;
}

void WaveFile::Unmap()
{
    if (m_header) {
        ::munmap(m_header, kHeaderBytes);
        m_header = nullptr;
    }
}

bool WaveFile::WriteWaveHeaderPlaceholder()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!isOpen())
        return false;
    const QByteArray header =
        Header(quint32(qMin(m_dataBytes, kMaxDataBytes)), m_bitsPerSample, m_channels, m_sampleRate);
    if (::pwrite(handle(), header.constData(), size_t(header.size()), 0) != header.size()) {
        setErrorString(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // pwrite does not move the file position. On a new file it is still 0 and must go behind the
    // header, or the first samples would overwrite it; later it is past 44 and is left at the end
    // of the data.
    if (pos() < kHeaderBytes && !seek(kHeaderBytes))
        return false;
    return true;
}

bool WaveFile::WriteWhole(const char* data, qint64 size)
{
    // A single write may take only part of the data, so the rest is offered again until nothing is
    // left or a write fails.
    while (size > 0) {
        const qint64 written = write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool WaveFile::WriteSizes()
{
    const quint32 dataBytes = quint32(qMin(m_dataBytes, kMaxDataBytes));
    if (m_header) {
        PutU32(m_header + 4, dataBytes + 36);
        PutU32(m_header + 40, dataBytes);
        return true;
    }
    char sizes[kHeaderBytes - 4];
    const QByteArray header = Header(dataBytes, m_bitsPerSample, m_channels, m_sampleRate);
    // Bytes 4 to 43: the RIFF size, the unchanging format and the data size in one write.
    memcpy(sizes, header.constData() + 4, sizeof(sizes));
    // Written at offset 4 without moving the position, so the next block still goes to the end of
    // the data.
    if (::pwrite(handle(), sizes, sizeof(sizes), 4) != qint64(sizeof(sizes))) {
        setErrorString(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

void WaveFile::SyncIfDue(bool force)
{
    const auto now = std::chrono::steady_clock::now();
    // m_lastSync starts at the opening of the file, so with the default interval the first sync
    // comes with the first block appended 1000 ms or more after that.
    if (!force && now - m_lastSync < m_syncInterval)
        return;
    m_lastSync = now;
    ::fdatasync(handle());
}

bool WaveFile::AppendPcm(const QByteArray& pcm)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!isOpen())
        return false;
    const int align = qMax(1, BlockAlign());
    // Most blocks are whole samples: write them as they come, without a copy.
    QByteArray joined;
    // data may come to point into joined, which is therefore declared outside the branch and lives
    // until the write is done.
    const char* data = pcm.constData();
    qint64 size = pcm.size();
    if (!m_partSample.isEmpty()) {
        joined = m_partSample + pcm;
        data = joined.constData();
        size = joined.size();
    }
    // With 2-byte samples, one byte held back and a block of 1024, size is 1025: 1024 bytes are
    // written and one waits for the next block.
    const qint64 whole = qMin<qint64>(size / align * align, kMaxDataBytes - m_dataBytes);
    const qint64 rest = size - whole;
    // Past the largest size a header can describe, the rest is dropped.
    if (rest > 0 && rest < align)
        m_partSample = QByteArray(data + whole, int(rest));
    else
        m_partSample.clear();
    if (whole <= 0)
        return true;
    if (!WriteWhole(data, whole)) {
        // A block written in part is cut off again, so that the header still describes the data.
        const QString why = errorString();
        // m_dataBytes has not grown yet, so it still marks the end of the last complete block.
        if (::ftruncate(handle(), kHeaderBytes + m_dataBytes) == 0)
            seek(kHeaderBytes + m_dataBytes);
        // Put back because the seek above can replace the text of the failed write.
        setErrorString(why);
        return false;
    }
    // Counted only once the data is written, and the sizes follow after that: a process killed in
    // between leaves a header that covers less than the file holds, never more.
    m_dataBytes += whole;
    if (!WriteSizes())
        return false;
    SyncIfDue(false);
    return true;
}

// Rounds down to whole samples, so 5 bytes at 2 per sample become 4. 2621440 bytes go out as two
// pieces of 1048576 and one of 524288. The lock is taken for each piece, not for the whole run, so
// another thread's block can fall between two pieces.
bool WaveFile::AppendSilence(qint64 bytes)
{
    const int align = qMax(1, BlockAlign());
    bytes = bytes / align * align;
    const QByteArray piece(int(qMin(bytes, kSilencePieceBytes)), '\0');
    while (bytes > 0) {
        const qint64 now = qMin<qint64>(bytes, piece.size());
        if (!AppendPcm(now == piece.size() ? piece : piece.left(int(now))))
            return false;
        bytes -= now;
    }
    return true;
}

bool WaveFile::Finalise()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!isOpen())
        return false;
    // A part sample still waiting has no next block to complete it and is dropped.
    m_partSample.clear();
    bool written = WriteSizes();
    Unmap();
    // The whole header once more through the file, whichever way the sizes went before.
    const QByteArray header =
        Header(quint32(qMin(m_dataBytes, kMaxDataBytes)), m_bitsPerSample, m_channels, m_sampleRate);
    // The pwrite stands before "&& written", so that it runs even when WriteSizes has failed.
    written = ::pwrite(handle(), header.constData(), size_t(header.size()), 0) == header.size() && written;
    // Must come before close(), which gives up the descriptor that fdatasync needs.
    SyncIfDue(true);
    close();
    return written;
}

qint64 WaveFile::DataBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dataBytes;
}

void WaveFile::SetSyncIntervalMs(int intervalMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative interval counts as 0, which syncs after every block.
    m_syncInterval = std::chrono::milliseconds(qMax(0, intervalMs));
}
