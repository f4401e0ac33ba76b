// One request/response through the framing library and a loopback emulator that answers at
// once. Our overhead per request = RequestResponse - LoopbackOnly (the emulator and the
// loopback transport alone, fed a prebuilt frame).
#include "EmuReportTransfer.h"
#include "Mic5126Emulator.h"

#include <HXDeviceInterface/HXDeviceInterface5126.h>
#include <HXProtocol/HXProtocol.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The transfer's callback captures this and calls the emulator, so a Loopback must stay where it
// was built; the emulator is declared first and therefore outlives the Loopback's own hold on the
// transfer.
struct Loopback {
    hxemu::Mic5126Emulator emulator;
    std::shared_ptr<hxemu::EmuReportTransfer> transfer = std::make_shared<hxemu::EmuReportTransfer>(
        [this](const uint8_t* data, size_t length) { return emulator.handleOutputReport(data, length); });
    Loopback() { transfer->open(); }
};

// Each pass is a full getMicGain call, so building the request, the loopback trip and decoding the
// answer are all timed.
void RequestResponse(benchmark::State& state)
{
    Loopback loop;
    HXDeviceInterface5126 mic(loop.transfer, 3, nullptr);
    short gain = 0;
    for (auto _ : state) {
        if (!mic.getMicGain(gain))
            state.SkipWithError("request failed");
        benchmark::DoNotOptimize(gain);
    }
    loop.transfer->close();
}
BENCHMARK(RequestResponse);

void LoopbackOnly(benchmark::State& state)
{
    Loopback loop;
    HXProtocol protocol(0, nullptr);
    protocol.setReportID(3, true);
    protocol.setFunctionType(4);
    uint8_t payload[] = {0xA3, 0x04, 0x40, 0x00, 0x00, 0x00};
    uint8_t frame[64];
    // Assembled once outside the loop, so the timed part holds only the write and the read, which
    // is what makes the subtraction from RequestResponse meaningful.
    int size = protocol.assembleData(0x21, payload, sizeof payload, frame, sizeof frame, 0);
    uint8_t reply[128];
    for (auto _ : state) {
        loop.transfer->write(frame, size);
        benchmark::DoNotOptimize(loop.transfer->read(reply, sizeof reply, 500));
    }
    loop.transfer->close();
}
BENCHMARK(LoopbackOnly);

// Times the framing alone, in both directions, with no transfer or emulator in the loop.
void FrameAssembleAndParse(benchmark::State& state)
{
    HXProtocol host(0, nullptr);
    host.setReportID(3, true);
    uint8_t payload[] = {0xA3, 0x04, 0x40, 0x00, 0x00, 0x00};
    uint8_t frame[64];
    std::vector<uint8_t> reply = hxemu::deviceFrame(0x821, 4, 0, {0x00, 0xA7, 0x01, 0xF6});
    // The report ID goes in front of the frame and matches the one set on host; zeros then fill
    // the report up to the 64 bytes handed to parseData.
    reply.insert(reply.begin(), 3);
    reply.resize(64, 0);
    uint8_t out[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.assembleData(0x21, payload, sizeof payload, frame, sizeof frame, 0));
        // The same host parses the same report in every pass, so its leftovers are dropped before
        // each parse.
        host.discardRemaining();
        unsigned short cmd = 0;
        unsigned char extra = 0;
        benchmark::DoNotOptimize(host.parseData(cmd, extra, reply.data(), 64, out, 64));
    }
}
BENCHMARK(FrameAssembleAndParse);

} // namespace

BENCHMARK_MAIN();
