// readUserValue against a bare QSettings read of the same key of the same user.ini (goal: at
// most 2 times). Runs on a private home; Qt messages are dropped in both, as the log would take
// them in the program.
#include "Common/CUtility.h"
#include "ConfigManager/DataPath.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QString UserIni()
{
    return DataPath::GetAppDataPath() + "/user.ini";
}

void BM_QSettingsRead(benchmark::State& state)
{
    const QString path = UserIni();
    for (auto _ : state) {
        QSettings settings(path, QSettings::IniFormat);
        QString value = settings.value("config/RegionAbbr").toString();
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_QSettingsRead);

void BM_ReadUserValue(benchmark::State& state)
{
    for (auto _ : state) {
        QString value;
        CUtility::readUserValue("user.ini", "RegionAbbr", value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadUserValue);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Helmix");
    qInstallMessageHandler(Quiet);
    // A user.ini of a program that has run a while: a score of keys.
    for (int i = 0; i < 20; ++i)
        CUtility::writeUserValue("user.ini", QString("key%1").arg(i), QString("value %1").arg(i));
    CUtility::writeUserValue("user.ini", "RegionAbbr", "JP");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
