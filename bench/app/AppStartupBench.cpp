// AppStartup::Init followed by LogSystemInformation, on a private home with a log to cut, the
// three configuration files and a prepared system tree, against reading the log's last MiB and
// parsing the three files directly (goal: at most 3 times). Run with a 1 MiB log (nothing to
// cut), a 3 MiB and a 100 MiB one: the start-up must not grow with the log.
#include "Startup/AppLogFile.h"
#include "Startup/AppStartup.h"
#include "AppUpdate/SparkDeal.h"

#include "Common/LogSystemInformation.h"
#include "Common/SystemRoot.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTranslator>

#include <spdlog/spdlog.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Qt messages go to the log, as in the program.
void ToLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (auto logger = spdlog::default_logger())
        logger->info("{}", text.toStdString());
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray LogLines(qint64 sizeBytes)
{
    QByteArray bytes;
    int line = 0;
    while (bytes.size() < sizeBytes)
        bytes += "[2026-12-17 04:40:10.123] [HXBootloader] [info] [main.cpp:42] line " + QByteArray::number(line++) + "\n";
    bytes.truncate(static_cast<int>(sizeBytes));
    return bytes;
}

// A log of sizeBytes whose last MiB holds text; the rest is a hole, so that making it is cheap.
void MakeLog(qint64 sizeBytes)
{
    static const QByteArray tail = LogLines(kMiB);
    QFile file(GetAppLogFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.resize(sizeBytes - tail.size());
    file.seek(sizeBytes - tail.size());
    file.write(tail);
}

void MakeSystemTree(const QString& root)
{
    WriteFile(root + "/proc/cpuinfo", "processor\t: 0\nmodel name\t: Example CPU @ 2.40GHz\n");
    WriteFile(root + "/proc/meminfo", "MemTotal:       16314216 kB\n");
    WriteFile(root + "/etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n");
    WriteFile(root + "/etc/machine-id", "0f1e2d3c4b5a69788796a5b4c3d2e1f0\n");
    WriteFile(root + "/sys/class/dmi/id/board_name", "Example Board\n");
    WriteFile(root + "/sys/class/dmi/id/board_serial", "BS-0042\n");
    for (int card = 0; card < 2; ++card) {
        const QString device = root + QStringLiteral("/sys/class/drm/card%1/device").arg(card);
        WriteFile(device + "/product_name", "Example Graphics " + QByteArray::number(card) + "\n");
        WriteFile(device + "/vendor", "0x1002\n");
        WriteFile(device + "/device", "0x73bf\n");
        WriteFile(device + "/uevent", "DRIVER=amdgpu\n");
        WriteFile(device + "/mem_info_vram_total", card == 0 ? "8589934592\n" : "0\n");
        WriteFile(device + "/mem_info_gtt_total", "4294967296\n");
    }
    for (int pid = 1; pid <= 120; ++pid) {
        const QString folder = root + QStringLiteral("/proc/%1").arg(pid);
        WriteFile(folder + "/comm", "process" + QByteArray::number(pid) + "\n");
        WriteFile(folder + "/status", "Name:\tprocess\nVmRSS:\t   12345 kB\n");
    }
}

void MakeConfigurationFiles()
{
    const QString configs = DataPath::GetConfigsPath();
    WriteFile(configs + "/NormalConfig.json",
              R"({"DontShowAsrLicense":true,"RecordingPath":"/home/user/Documents/Helmix/Recording",)"
              R"("AppUsegeTime":3600,"ShowFirmwareUpdateMessageBoxHistory":{"A5230":"3.1.7","A6150":"1.2.0"},)"
              R"("Language":"de-DE"})");
    WriteFile(configs + "/DebugConfig.json", R"({"IsDebug":false,"AppEnvironment":"MP"})");
    QByteArray devices = R"({"lastDeviceSN":"SN-5230-0042","lastProductCode":"A5230","ConnectDeviceInfos":[)";
    for (int i = 0; i < 20; ++i) {
        devices += (i ? "," : "") + QByteArray(R"({"Name":"Parleo E33","ProductCode":"A5230","SN":"SN-)") +
                   QByteArray::number(i) + R"(","Mac":"00:11:22:33:44:55","FWVersion":"3.1.7"})";
    }
    WriteFile(configs + "/ConnectedDeviceInfoConfig.json", devices + "]}");
}

void ForgetRun()
{
    SparkDeal::DeleteInstance();
    spdlog::drop_all();
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
        delete translator;
}

void BM_StartUp(benchmark::State& state)
{
    const qint64 logBytes = state.range(0) * kMiB;
    for (auto _ : state) {
        state.PauseTiming();
        MakeLog(logBytes);
        state.ResumeTiming();
        {
            AppStartup startup;
            startup.Init();
            LogSystemInformation();
        }
        state.PauseTiming();
        ForgetRun();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Arg(1)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ReadLogTailAndParseFiles(benchmark::State& state)
{
    const qint64 logBytes = state.range(0) * kMiB;
    const QString configs = DataPath::GetConfigsPath();
    for (auto _ : state) {
        state.PauseTiming();
        MakeLog(logBytes);
        state.ResumeTiming();
        QFile log(GetAppLogFilePath());
        log.open(QIODevice::ReadOnly);
        log.seek(log.size() - kMiB);
        benchmark::DoNotOptimize(log.readAll());
        for (const char* name : {"/NormalConfig.json", "/DebugConfig.json", "/ConnectedDeviceInfoConfig.json"}) {
            QFile file(configs + name);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(QJsonDocument::fromJson(file.readAll()));
        }
    }
}
BENCHMARK(BM_ReadLogTailAndParseFiles)->Arg(1)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("HELMIX_DEPLOYMENT", HX_DEPLOYMENT_SETTINGS);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Helmix");
    qInstallMessageHandler(ToLog);
    MakeSystemTree(home.path() + "/root");
    SystemRoot::Set(home.path() + "/root");
    MakeConfigurationFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
