// TrackEvent's cost to its caller (catalogue look-up, value text, the three log lines, the record
// taken and handed to the event post thread) against QJsonDocument::toJson of the same record.
// Goal: at most 2 times. The event-log host is a closed local port, so posts fail at once on the
// post thread and the caller never waits on the network. Qt messages are dropped, as the log would
// take them in the program. Runs on a private home.
#include "WebApi/EventPostThread.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

const QVariantMap kMapValue{{"launch", "normal"}, {"resolution", "1920x1080"}};

// Waits until the post thread has sent every event; called before the timed loops.
void Drain()
{
    while (EventPostThread::Instance().InFlight() > 0) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

void BM_RecordToJson(benchmark::State& state)
{
    HXEventTrackCommon tracker(true);
    const QJsonObject record = tracker.BuildEventRecord(
        "VIDEO_MODULE", "APP_VIDEO_OUTPUT_CLICK", 0, HXEventTrackCommon::ValueText("lossless"));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(record).toJson());
}

void BM_TrackEvent(benchmark::State& state)
{
    Drain();
    for (auto _ : state)
        TrackEvent(HXEventTrackType::APP_VIDEO_OUTPUT_CLICK, 0, QStringLiteral("lossless"));
}

void BM_RecordToJsonMapValue(benchmark::State& state)
{
    HXEventTrackCommon tracker(true);
    const QJsonObject record = tracker.BuildEventRecord("USER_USE_INFO", "USER_USE_LAUNCH", 1,
                                                        HXEventTrackCommon::ValueText(kMapValue));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(record).toJson());
}

void BM_TrackEventMapValue(benchmark::State& state)
{
    Drain();
    for (auto _ : state)
        TrackEvent(HXEventTrackType::USER_USE_LAUNCH, 1, kMapValue);
}

// A bounded number of events per run, so that the post thread's backlog stays small.
BENCHMARK(BM_RecordToJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackEvent)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(3);
BENCHMARK(BM_RecordToJsonMapValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackEventMapValue)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(3);

// The shipped settings with every event-log host on a closed local port.
bool WriteSettings(const QString& path)
{
    QFile shipped(QStringLiteral(HX_DEPLOYMENT_SETTINGS));
    QFile copy(path);
    if (!shipped.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return false;
    for (QByteArray line : shipped.readAll().split('\n')) {
        if (line.startsWith("EventLog"))
            line = line.left(line.indexOf('=') + 1) + "127.0.0.1:1";
        copy.write(line + '\n');
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(Quiet);
    const QString settings = home.filePath("deployment.ini");
    if (!WriteSettings(settings)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(settings));
        return 1;
    }
    DeploymentSettings::SetFilePath(settings);
    CUtility::setRegionAbbr("US"); // as after start-up: the region is known
    TrackEvent(HXEventTrackType::APP_VIDEO_OUTPUT_CLICK, 0, QStringLiteral("warm-up"));
    Drain();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Drain();
    EventPostThread::Instance().Shutdown();
    return 0;
}
