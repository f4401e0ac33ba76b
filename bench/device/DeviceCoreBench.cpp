// Requests per second through one device core (a 5102 speakerphone object) over the loopback
// dongle, from 1 and from 8 threads. Threaded: replies come back from the dongle's own delivery
// thread, as from the real dongle's event task. Inline: replies are delivered on the writer's
// thread, so only the core's own cost remains.

#include <HXDevice/BtDevice5102.h>
#include <hxemu/LoopbackDongle.h>
#include <hxemu/Speaker5102Emulator.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

struct Bench {
    explicit Bench(hxemu::LoopbackDongle::Delivery delivery)
        : speaker(std::make_shared<hxemu::Speaker5102Emulator>("1.0.2", "BENCH00000000001")),
          dongle(std::make_shared<hxemu::LoopbackDongle>(speaker, delivery)),
          device(std::make_shared<BtDevice5102>(dongle, "A5102", nullptr))
    {
        device->Open();
    }
    std::shared_ptr<hxemu::Speaker5102Emulator> speaker;
    std::shared_ptr<hxemu::LoopbackDongle> dongle;
    std::shared_ptr<BtDevice5102> device;
};

Bench& Shared(hxemu::LoopbackDongle::Delivery delivery)
{
    static Bench threaded(hxemu::LoopbackDongle::Delivery::Threaded);
    static Bench inlineBench(hxemu::LoopbackDongle::Delivery::Inline);
    return delivery == hxemu::LoopbackDongle::Delivery::Threaded ? threaded : inlineBench;
}

void Run(benchmark::State& state, hxemu::LoopbackDongle::Delivery delivery)
{
    Bench& bench = Shared(delivery);
    int64_t failures = 0;
    for (auto _ : state) {
        bool on = false;
        if (!bench.device->GetMicrophoneState(on))
            ++failures;
        benchmark::DoNotOptimize(on);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = static_cast<double>(failures);
}

void BM_RequestThreadedLink(benchmark::State& state)
{
    Run(state, hxemu::LoopbackDongle::Delivery::Threaded);
}

void BM_RequestInlineLink(benchmark::State& state)
{
    Run(state, hxemu::LoopbackDongle::Delivery::Inline);
}

} // namespace

BENCHMARK(BM_RequestThreadedLink)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime();
BENCHMARK(BM_RequestInlineLink)->Threads(1)->Threads(8)->UseRealTime();

BENCHMARK_MAIN();
