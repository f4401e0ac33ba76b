// Recording a channel in 240-byte blocks (7.5 ms of 16 kHz 16-bit mono) through WaveFile, whose
// header follows every block, against plain appends of the same blocks to an unbuffered file
// without any header update (goal: at most 1.5 times). Both write every block to the file at once,
// as a recording must to survive a killed program; syncs are left out of both (interval off).

#include "BackService/AsrBackService/WaveFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kBlockBytes = 240;
constexpr int kBlocks = 20000;

const QByteArray& Block()
{
    static const QByteArray block = [] {
        QByteArray pcm(kBlockBytes, '\0');
        for (int i = 0; i < pcm.size(); ++i)
            pcm[i] = char((i * 37 + 11) & 0xFF);
        return pcm;
    }();
    return block;
}

void BM_WaveFileAppendWithHeader(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray& block = Block();
    for (auto _ : state) {
        WaveFile file(16, 1, 16000);
        file.SetSyncIntervalMs(24 * 3600 * 1000);
        if (!file.Create(folder.filePath("U1"))) {
            state.SkipWithError("cannot create");
            break;
        }
        for (int i = 0; i < kBlocks; ++i)
            file.AppendPcm(block);
        state.PauseTiming();
        file.close();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kBlocks * kBlockBytes);
}
BENCHMARK(BM_WaveFileAppendWithHeader)->Unit(benchmark::kMillisecond);

void BM_PlainUnbufferedAppend(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray& block = Block();
    for (auto _ : state) {
        QFile file(folder.filePath("plain"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            state.SkipWithError("cannot create");
            break;
        }
        file.write(QByteArray(44, '\0'));
        for (int i = 0; i < kBlocks; ++i)
            file.write(block);
        state.PauseTiming();
        file.close();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kBlocks * kBlockBytes);
}
BENCHMARK(BM_PlainUnbufferedAppend)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
