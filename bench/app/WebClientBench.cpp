// A typed GET of the web client (headers, client, JSON reading into a response model) round trip
// to the fake cloud over loopback TLS, against a bare QNetworkAccessManager GET of the same URL.
// Both make a manager per call, as the client does; the reused-manager GET shows what a kept
// connection would save. Goal: the typed GET at most 1.2 times the bare one.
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
#include <memory>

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
