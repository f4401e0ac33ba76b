// A typed GET of the web client (headers, client, JSON reading into a response model) round trip
// to the fake cloud over loopback TLS, against bare QNetworkAccessManager GETs of the same URL:
// one through a new manager per call (a new connection and TLS handshake each), one through a
// manager kept for the run. The client keeps a manager per thread, so its calls reuse their
// connection. Goal: the typed GET at most 1.5 times the reused-manager GET; both ratios printed.
#include "WebApi/Models/BaseHttpResponse.h"
#include "WebApi/WebBase.h"

#include "Common/CUtility.h"
#include "FakeCloud.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

hxtest::FakeCloud* g_cloud = nullptr;

QString Url()
{
    return g_cloud->Url("app", "/v1/bench/info");
}

QByteArray BareGet(QNetworkAccessManager& manager)
{
    QNetworkRequest request{QUrl(Url())};
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

void BM_BareGetNewManager(benchmark::State& state)
{
    for (auto _ : state) {
        QNetworkAccessManager manager;
        benchmark::DoNotOptimize(BareGet(manager));
    }
}

void BM_BareGetReusedManager(benchmark::State& state)
{
    QNetworkAccessManager manager;
    for (auto _ : state)
        benchmark::DoNotOptimize(BareGet(manager));
}

void BM_TypedGet(benchmark::State& state)
{
    WebBase api;
    api.SetBaseUrl(g_cloud->Url("app", "/v1"));
    for (auto _ : state) {
        const BaseHttpResponse response =
            api.TypedGet<BaseHttpResponse>(api.BaseUrl() + "/bench/info", api.Headers(), 15000);
        if (response.res_code != 1)
            state.SkipWithError("the typed GET failed");
        benchmark::DoNotOptimize(response.res_code);
    }
}

BENCHMARK(BM_BareGetNewManager)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_TypedGet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_BareGetReusedManager)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The console output, and each benchmark's time per call kept for the ratios.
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

    void PrintRatios() const
    {
        const auto typed = m_ms.find("BM_TypedGet");
        const auto reused = m_ms.find("BM_BareGetReusedManager");
        const auto fresh = m_ms.find("BM_BareGetNewManager");
        if (typed == m_ms.end())
            return;
        if (reused != m_ms.end() && reused->second > 0)
            std::printf("typed GET / reused-manager GET: %.2f\n", typed->second / reused->second);
        if (fresh != m_ms.end() && fresh->second > 0)
            std::printf("typed GET / new-manager GET: %.2f\n", typed->second / fresh->second);
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    hxtest::FakeCloud::Options options;
    options.hosts = QStringList{"app"};
    hxtest::FakeCloud cloud(options);
    if (!cloud.IsReady()) {
        std::fprintf(stderr, "fake cloud: %s\n", qPrintable(cloud.Error()));
        return 1;
    }
    cloud.Script(QJsonObject{{"path", "/v1/bench/info"},
                             {"json", QJsonObject{{"res_code", 1}, {"message", "ok"}}}});
    g_cloud = &cloud;
    CUtility::setRegionAbbr("US"); // as after start-up: the region is known

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
