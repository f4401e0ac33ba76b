// The recording upload's two heavy parts, each against its anchor:
//  - the multipart MD5 of a 1 GiB file (FilePartReader, 5 MiB parts) against `md5sum` of the
//    same file (goal: at least 0.9 times md5sum's throughput); the file stays in the page cache,
//    so both measure reading and hashing;
//  - a transcription job's multipart upload of a 100 MiB file (20 parts of 5 MiB, with the state
//    saved after every part) to the fake cloud's storage over loopback TLS, against one bare
//    QNetworkAccessManager PUT of the same bytes to the same server (goal: at least 0.8 times
//    its throughput). The same bytes as 20 bare PUTs of 5 MiB on one manager show what the
//    part structure itself costs against this server.
// The ratios are printed, and the peak resident set before and after the upload runs (memory
// stays flat: one part in memory at a time).
#include "BackService/AsrBackService/AsrTranscribeTool.h"
#include "BackService/AsrBackService/FilePartReader.h"
#include "BackService/UserConfig.h"
#include "Common/CUtility.h"
#include "WebApi/AsrWebApi.h"

#include "FakeCloud.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kHashBytes = 1024 * kMiB;
constexpr qint64 kUploadBytes = 100 * kMiB;

hxtest::FakeCloud* g_cloud = nullptr;
QTemporaryDir* g_dir = nullptr;
AsrModels::AsrAudioInfo g_recording;
AsrModels::AsrTranscribeInfo g_state;
long g_rssBeforeKiB = 0;
long g_rssAfterKiB = 0;

long MaxRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString WriteFile(const QString& name, qint64 size)
{
    const QString path = g_dir->filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    QByteArray block(int(kMiB), '\0');
    for (qint64 written = 0; written < size; written += block.size()) {
        for (int i = 0; i < block.size(); i += 64)
            block[i] = char((written / kMiB + i) & 0xFF);
        out.write(block);
    }
    return path;
}

const QString& HashFile()
{
    static const QString path = WriteFile("hash.bin", kHashBytes);
    return path;
}

void BM_MultipartMd5(benchmark::State& state)
{
    const FilePartReader reader(HashFile(), 5 * kMiB);
    for (auto _ : state) {
        const QString md5 = reader.MultipartMd5Text();
        if (md5.isEmpty())
            state.SkipWithError("the multipart MD5 failed");
        benchmark::DoNotOptimize(md5);
    }
    state.SetBytesProcessed(state.iterations() * kHashBytes);
}

void BM_Md5sum(benchmark::State& state)
{
    const QString path = HashFile();
    for (auto _ : state) {
        QProcess md5sum;
        md5sum.start("md5sum", {path});
        if (!md5sum.waitForFinished(-1) || md5sum.exitCode() != 0)
            state.SkipWithError("md5sum failed");
        benchmark::DoNotOptimize(md5sum.readAllStandardOutput());
    }
    state.SetBytesProcessed(state.iterations() * kHashBytes);
}

bool PrepareUpload()
{
    g_cloud->Control({{"op", "asr.upload_config"}, {"part_size", 5}, {"size", 10}});
    g_recording.Id = "0C6B5D9A-1F2E-4A3B-8C7D-6E5F4A3B2C1D";
    g_recording.Name = "Bench";
    g_recording.DeviceProduct = "Parleo E22";
    g_recording.ZipPath = WriteFile("upload.zip", kUploadBytes);
    g_recording.MixPath = g_dir->filePath("Bench.wav");
    g_recording.AudioDuration = 600000;
    AsrTranscribeTool job(g_recording, QString("en-US"));
    if (job.InitTranscribe() != AsrModels::Success)
        return false;
    g_state = job.State();
    // Only the upload runs: completion, start and result count as done.
    g_state.Step3_CompleteUpload = 1;
    g_state.StepT1_AsyncStatus = 1;
    g_state.StepT2_AsrResultStatus = 2;
    return g_state.PartCount == 20;
}

void BM_JobMultipartUpload(benchmark::State& state)
{
    g_rssBeforeKiB = MaxRssKiB();
    for (auto _ : state) {
        AsrTranscribeTool job(g_recording, g_state);
        job.ClearStop();
        if (job.Transcribe() != AsrModels::Success)
            state.SkipWithError("the upload failed");
    }
    g_rssAfterKiB = MaxRssKiB();
    state.SetBytesProcessed(state.iterations() * kUploadBytes);
}

void BM_BarePut(benchmark::State& state)
{
    QFile file(g_recording.ZipPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QNetworkAccessManager manager;
    for (auto _ : state) {
        QNetworkRequest request{QUrl(g_cloud->Url("storage", "/bench/upload.zip"))};
        request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        QNetworkReply* reply = manager.put(request, bytes);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            state.SkipWithError("the bare PUT failed");
        delete reply;
    }
    state.SetBytesProcessed(state.iterations() * kUploadBytes);
}

// The same bytes as 20 bare PUTs of 5 MiB on one manager: what the parts cost by themselves.
void BM_BarePartPuts(benchmark::State& state)
{
    QFile file(g_recording.ZipPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QNetworkAccessManager manager;
    for (auto _ : state) {
        for (int part = 0; part < 20; ++part) {
            QNetworkRequest request{QUrl(g_cloud->Url("storage", "/bench/part" + QString::number(part)))};
            request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
            QNetworkReply* reply = manager.put(request, bytes.mid(int(part * 5 * kMiB), int(5 * kMiB)));
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            if (reply->error() != QNetworkReply::NoError)
                state.SkipWithError("a bare part PUT failed");
            delete reply;
        }
    }
    state.SetBytesProcessed(state.iterations() * kUploadBytes);
}

BENCHMARK(BM_MultipartMd5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Md5sum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_JobMultipartUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_BarePut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_BarePartPuts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            m_ms[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Throughput ratio = anchor time / measured time.
    void PrintRatio(const char* label, const char* measured, const char* anchor) const
    {
        const auto m = m_ms.find(measured);
        const auto a = m_ms.find(anchor);
        if (m != m_ms.end() && a != m_ms.end() && m->second > 0)
            std::printf("%s: %.2f\n", label, a->second / m->second);
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    hxtest::FakeCloud::Options options;
    options.hosts = QStringList{"app", "storage"};
    hxtest::FakeCloud cloud(options);
    if (!cloud.IsReady()) {
        std::fprintf(stderr, "fake cloud: %s\n", qPrintable(cloud.Error()));
        return 1;
    }
    g_cloud = &cloud;
    CUtility::setRegionAbbr("US");
    LoginUserInfo user;
    user.UserId = "bench";
    user.Email = "bench@example.com";
    user.Token = "bench-token";
    UserConfig::SetCurrentUser(user);
    AsrWebApi::GetInstance()->SetBaseUrl(cloud.Url("app", "/v1"));
    AsrWebApi::GetInstance()->SetUserToken(user.Token);
    AsrTranscribeTool::Waits waits;
    waits.pollMs = 0;
    AsrTranscribeTool::SetWaits(waits);
    if (!PrepareUpload()) {
        std::fprintf(stderr, "preparing the upload failed\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("multipart MD5 throughput / md5sum throughput", "BM_MultipartMd5", "BM_Md5sum");
    reporter.PrintRatio("job multipart upload throughput / bare PUT throughput", "BM_JobMultipartUpload",
                        "BM_BarePut");
    reporter.PrintRatio("job multipart upload throughput / 20 bare part PUTs throughput",
                        "BM_JobMultipartUpload", "BM_BarePartPuts");
    std::printf("peak resident set during the uploads: %ld KiB before, %ld KiB after\n", g_rssBeforeKiB,
                g_rssAfterKiB);
    benchmark::Shutdown();
    return 0;
}
