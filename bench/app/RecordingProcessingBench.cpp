// A 60-minute meeting (two channels of 115,200,044 bytes): MixWaveFiles against
// "sox -m -v 1 a -v 1 b" (goal: at least as fast) and PackChannels against "zip -6 -j" of the
// same two files (goal: at most 1.2 times). The channels stay in the page cache, so both sides
// measure the work, not the disk.

#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/AsrBackService/RecordingProcessing.h"
#include "BackService/AsrBackService/WaveFile.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// One hour of 16-bit mono at 16 kHz: 3600 x 16000 x 2 = 115,200,000 bytes, the file size without
// its 44-byte header.
constexpr qint64 kChannelDataBytes = 115200044 - 44;

// The two channel paths lie inside root, so they are valid only as long as root, whose destructor
// deletes the folder.
struct Meeting {
    QTemporaryDir root;
    QString up;
    QString down;
};

// Speech-like channels: a slowly changing tone with noise, so that zip has real work.
Meeting& Channels()
{
    static Meeting meeting;
    // The initialiser of a static runs once, so the first benchmark to get here writes both files,
    // outside its timed loop, and later calls reuse them.
    static const bool made = [] {
        meeting.up = meeting.root.filePath("up");
        meeting.down = meeting.root.filePath("down");
        for (const QString& path : {meeting.up, meeting.down}) {
            WaveFile file(16, 1, 16000);
            if (!file.Create(path))
                return false;
            QByteArray block(1 << 20, '\0');
            // Different seeds give the channels different noise over the same tone.
            quint32 noise = path == meeting.up ? 1u : 7u;
            qint64 sample = 0;
            for (qint64 written = 0; written < kChannelDataBytes; written += block.size()) {
                for (int i = 0; i + 1 < block.size(); i += 2, ++sample) {
                    noise = noise * 1664525u + 1013904223u;
                    // A ramp of 200 samples (80 Hz) from -8000 to 7920, plus the generator's top
                    // six bits as noise from -32 to 31. The sum stays within -8032 to 7951, so it
                    // fits 16 bits without clipping.
                    const int value = int((sample % 200) * 80 - 8000) + int(noise >> 26) - 32;
                    // Little-endian, low byte first: -8000 is 0xE0C0 and is stored as C0 E0.
                    block[i] = char(value & 0xFF);
                    block[i + 1] = char((value >> 8) & 0xFF);
                }
                // The data is no multiple of the block: 109 full blocks leave 905,216 bytes, so
                // the 110th is cut to that length.
                file.AppendPcm(block.left(int(qMin<qint64>(block.size(), kChannelDataBytes - written))));
            }
            file.Finalise();
        }
        return true;
    }();
    (void)made;
    return meeting;
}

void BM_MixWaveFiles(benchmark::State& state)
{
    Meeting& meeting = Channels();
    const QString mix = meeting.root.filePath("mix.wav");
    for (auto _ : state) {
        // Opened anew in each iteration, so that every mix reads from the start of the files; the
        // opening is part of the measured time.
        QFile down(meeting.down);
        QFile up(meeting.up);
        if (!down.open(QIODevice::ReadOnly) || !up.open(QIODevice::ReadOnly) || MixWaveFiles(mix, down, up) != 0)
            state.SkipWithError("mix failed");
    }
}
BENCHMARK(BM_MixWaveFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoxMix(benchmark::State& state)
{
    Meeting& meeting = Channels();
    const QString mix = meeting.root.filePath("sox.wav");
    for (auto _ : state) {
        // The channel names have no extension to tell sox the format, hence "-t wav". The explicit
        // "-v 1" keeps sox from scaling each input down by the number of inputs.
        if (QProcess::execute("sox", {"-m", "-v", "1", "-t", "wav", meeting.up, "-v", "1", "-t", "wav", meeting.down,
                                      mix}) != 0)
            state.SkipWithError("sox failed");
    }
}
// The work happens in a child process, which this process's CPU time would miss, so wall time is
// used on both sides.
BENCHMARK(BM_SoxMix)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PackChannels(benchmark::State& state)
{
    Meeting& meeting = Channels();
    for (auto _ : state) {
        state.PauseTiming();
        AsrModels::AsrAudioInfo info;
        info.RecordingMode = AsrModels::Meeting;
        // PackChannels removes the channel files once packed: hand it hard links to them.
        info.UpPath = meeting.root.filePath("upLink");
        info.DownPath = meeting.root.filePath("downLink");
        // link() fails if the new name exists, so links left from an earlier iteration have to go
        // first.
        QFile::remove(info.UpPath);
        QFile::remove(info.DownPath);
        // A hard link is a second name for the same data: removing it leaves the original, and
        // nothing is copied. Both names must be on one file system, which the shared folder
        // ensures.
        if (::link(QFile::encodeName(meeting.up).constData(), QFile::encodeName(info.UpPath).constData()) != 0 ||
            ::link(QFile::encodeName(meeting.down).constData(), QFile::encodeName(info.DownPath).constData()) != 0) {
            state.SkipWithError("cannot link the channels");
            break;
        }
        info.ZipPath = meeting.root.filePath(CreateUpperUuid());
        state.ResumeTiming();
        QString error;
        if (!PackChannels(info, meeting.root.filePath(CreateUpperUuid()), &error))
            state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        // Deleted outside the timing, so that archives do not pile up in the folder.
        QFile::remove(info.ZipPath);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PackChannels)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Zip6(benchmark::State& state)
{
    Meeting& meeting = Channels();
    const QString zip = meeting.root.filePath("zip6.zip");
    for (auto _ : state) {
        // zip would update an existing archive instead of starting a new one.
        QFile::remove(zip);
        if (QProcess::execute("zip", {"-q", "-6", "-j", zip, meeting.up, meeting.down}) != 0)
            state.SkipWithError("zip failed");
    }
}
BENCHMARK(BM_Zip6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
