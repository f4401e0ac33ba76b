// The help page's camera-log parser over a recorded 4 MiB reply stream in 512-byte chunks,
// handed over in read units as the serial reader does, at the default log level. The anchor is
// the line itself: 1,500,000 baud moves 150 kB/s, so the parser keeps up when it runs faster;
// the goal is at least 20 times the line rate ("line_rate_x" below).

#include "UI/Help/OtaLogParser.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cstdint>

namespace {

constexpr int kChunk = 512;
constexpr uint32_t kPackets = (4u << 20) / kChunk;
constexpr double kLineBytesPerSecond = 150000.0;

QByteArray Frame(uint8_t command, const QByteArray& payload)
{
    const int length = payload.size() + 10;
    QByteArray frame;
    frame.append(char(0x09)).append(char(0xFF)).append(char(0x00)).append(char(0x00)).append(char(0x01));
    frame.append(char(0x08)).append(char(command)).append(char(length & 0xFF)).append(char(length >> 8));
    frame.append(payload);
    unsigned sum = 0;
    for (char byte : frame)
        sum += uint8_t(byte);
    frame.append(char(sum));
    return frame;
}

QByteArray Le32(uint32_t x)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(x >> (8 * i));
    return bytes;
}

const QByteArray& RecordedStream()
{
    static const QByteArray stream = [] {
        QByteArray header(1, '\0');
        header.append(char(kChunk & 0xFF)).append(char(kChunk >> 8));
        header.append(Le32(kPackets * kChunk)).append(Le32(kPackets)).append(char(1)).append(char(0));
        QByteArray all = Frame(0x02, header);
        for (uint32_t i = 0; i < kPackets; ++i) {
            QByteArray data = Le32(i);
            data.append(QByteArray(kChunk, char('a' + i % 26)));
            all.append(Frame(0x03, data));
        }
        return all;
    }();
    return stream;
}

void BM_ParseRecordedLog(benchmark::State& state)
{
    const QByteArray& stream = RecordedStream();
    for (auto _ : state) {
        OtaLogParser parser(false, qint64(64) << 20);
        int offset = 0;
        while (parser.state() == OtaLogParser::State::Reading && stream.size() - offset >= parser.readUnit()) {
            const int unit = parser.readUnit();
            parser.feedUnit(stream.constData() + offset, unit);
            offset += unit;
        }
        if (parser.state() != OtaLogParser::State::Finished) {
            state.SkipWithError("the recorded log did not parse");
            break;
        }
        auto block = parser.takeBlock();
        benchmark::DoNotOptimize(block.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    // Seconds the line needs for the stream, per second the parser needs: the speed multiple.
    state.counters["line_rate_x"] = benchmark::Counter(double(stream.size()) / kLineBytesPerSecond,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ParseRecordedLog)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
