// Loading and saving the connected-device configuration with 1,000 devices, against a plain
// QJsonDocument parse and write of the same bytes. The goal: LoadConfig plus SaveConfig take at
// most 1.5 times the plain round trip.
//
//   BM_ConfigManagerLoadAndSave   LoadConfig + SaveConfig of the file
//   BM_JsonDocumentReadAndWrite   read the file, parse, serialise compact, write it back the
//                                 same way (aside and renamed, flushed to disk)
//   BM_JsonDocumentInMemory       parse and serialise the bytes only (no file)
#include "ConfigManager/AtomicFile.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/ConnnectedDeviceInfoConfig.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace {

constexpr int Devices = 1000;

struct Fixture {
    Fixture()
    {
        // The manager's log lines are formatted but go nowhere.
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::null_sink_mt>()));
        path = dir.filePath("ConnectedDeviceInfoConfig.json");
        ConfigManager<ConnnectedDeviceInfoConfig, 0> manager(path);
        manager.UpdateConfig([](ConnnectedDeviceInfoConfig& config) {
            config.lastDeviceSN = "SN000999";
            config.lastDeviceFirwareVersion = "1.2.3";
            config.lastProductCode = "A5236";
            config.lastLoginUserId = "1234567";
            for (int i = 0; i < Devices; ++i) {
                HXDeviceInfo info;
                info.Name = QString("Helmix Camera %1").arg(i);
                info.ProductCode = "A5236";
                info.SN = QString("SN%1").arg(i, 6, 10, QChar('0'));
                info.Mac = QString("00:11:22:33:%1:%2").arg(i / 256, 2, 16, QChar('0')).arg(i % 256, 2, 16, QChar('0'));
                info.FWVersion = "1.2.3";
                config.ConnectDeviceInfos.push_back(info);
            }
        });
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
    QTemporaryDir dir{QDir::tempPath() + "/hx-bench-XXXXXX"};
    QString path;
    QByteArray bytes;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_ConfigManagerLoadAndSave(benchmark::State& state)
{
    Fixture& fixture = Shared();
    ConfigManager<ConnnectedDeviceInfoConfig, 0> manager(fixture.path);
    for (auto _ : state) {
        if (!manager.LoadConfig() || !manager.SaveConfig())
            state.SkipWithError("load or save failed");
        benchmark::DoNotOptimize(manager.GetConfig()->ConnectDeviceInfos.size());
    }
    state.SetBytesProcessed(state.iterations() * fixture.bytes.size());
}
BENCHMARK(BM_ConfigManagerLoadAndSave)->Unit(benchmark::kMicrosecond);

void BM_JsonDocumentReadAndWrite(benchmark::State& state)
{
    Fixture& fixture = Shared();
    const QString path = fixture.dir.filePath("plain.json");
    AtomicFile::Write(path, fixture.bytes);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        file.close();
        if (!AtomicFile::Write(path, document.toJson(QJsonDocument::Compact)))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * fixture.bytes.size());
}
BENCHMARK(BM_JsonDocumentReadAndWrite)->Unit(benchmark::kMicrosecond);

void BM_JsonDocumentInMemory(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(fixture.bytes);
        benchmark::DoNotOptimize(document.toJson(QJsonDocument::Compact).size());
    }
    state.SetBytesProcessed(state.iterations() * fixture.bytes.size());
}
BENCHMARK(BM_JsonDocumentInMemory)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
