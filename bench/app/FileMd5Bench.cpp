// The MD5 of a 64 MiB firmware package through FileDownloadControl::FileMd5 (blocks of 4096
// bytes) against QCryptographicHash reading the same open file by itself (goal: at most 1.5
// times). The file stays in the page cache, so both measure reading and hashing, not the disk.

#include "Controls/FileDownloadControl.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr qint64 kPackageBytes = 64 * 1024 * 1024;

const QString& PackagePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath("package.bin");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return QString();
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 31 + 7) & 0xFF);
        for (qint64 written = 0; written < kPackageBytes; written += block.size())
            out.write(block);
        return file;
    }();
    return path;
}

void BM_FileMd5(benchmark::State& state)
{
    const QString path = PackagePath();
    for (auto _ : state) {
        const QString md5 = FileDownloadControl::FileMd5(path);
        if (md5.size() != 32)
            state.SkipWithError("no digest");
        benchmark::DoNotOptimize(md5);
    }
    state.SetBytesProcessed(state.iterations() * kPackageBytes);
}
BENCHMARK(BM_FileMd5)->Unit(benchmark::kMillisecond);

void BM_QtHashOfTheOpenFile(benchmark::State& state)
{
    const QString path = PackagePath();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open");
            break;
        }
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(&file);
        const QString md5 = QString::fromLatin1(hash.result().toHex());
        benchmark::DoNotOptimize(md5);
    }
    state.SetBytesProcessed(state.iterations() * kPackageBytes);
}
BENCHMARK(BM_QtHashOfTheOpenFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
