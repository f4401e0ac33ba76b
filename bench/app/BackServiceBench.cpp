// The CPU time of 50 started, idle background services over 2 s against that of 50 bare threads
// that wake every 100 ms for the same time (goal: at most 1.2 times). The time each benchmark
// reports is the services' process CPU time of the window; the counter ratio compares the two.
#include "BackService/BackServiceBase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 50;
constexpr auto kWindow = std::chrono::seconds(2);

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A service that only ticks: its first step (a new service has a trigger pending) returns at
// once, and its interval outlasts the window.
class IdleService : public BackServiceBase {
public:
    IdleService() { SetInterval(3600); }
    ~IdleService() override { StopAndWait(); }

protected:
    bool DoService() override { return true; }
};

// Starts the threads, lets their first tick pass, measures the process CPU time of the window
// and stops them again: starting and stopping happen once, idling is what a service does for
// hours. Milliseconds of CPU time.
template <typename Start, typename Stop>
double MeasureWindow(Start&& start, Stop&& stop)
{
    start();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const double before = ProcessCpuSeconds();
    std::this_thread::sleep_for(kWindow);
    const double cpu = ProcessCpuSeconds() - before;
    stop();
    return cpu * 1000.0;
}

double BareThreadsWindow()
{
    std::atomic<bool> stopping{false};
    std::vector<std::thread> threads;
    return MeasureWindow(
        [&] {
            for (int i = 0; i < kThreads; ++i)
                threads.emplace_back([&stopping] {
                    while (!stopping)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                });
        },
        [&] {
            stopping = true;
            for (std::thread& thread : threads)
                thread.join();
        });
}

double IdleServicesWindow()
{
    std::vector<std::unique_ptr<IdleService>> services;
    return MeasureWindow(
        [&] {
            for (int i = 0; i < kThreads; ++i) {
                services.push_back(std::make_unique<IdleService>());
                services.back()->Start();
            }
        },
        [&] { services.clear(); });
}

// Each repetition measures both windows one after the other, so that a change of the machine's
// load touches both; the reported time is the services' CPU time, the counter ratio the services'
// over the bare threads'.
void BM_IdleServicesAgainstBareThreads(benchmark::State& state)
{
    for (auto _ : state) {
        const double bareMs = BareThreadsWindow();
        const double servicesMs = IdleServicesWindow();
        state.SetIterationTime(servicesMs / 1000.0);
        state.counters["bare_threads_cpu_ms"] = bareMs;
        state.counters["services_cpu_ms"] = servicesMs;
        state.counters["ratio"] = servicesMs / bareMs;
    }
}
BENCHMARK(BM_IdleServicesAgainstBareThreads)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
