// The frame renderer's per-frame work against one memcpy of the same frame, the physical limit
// of taking a picture over: SetFrame (goal: at most 1.3 times the copy) and GrayHistogram (goal:
// at most the copy), for 1920 x 1080 and 3840 x 2160 frames.

#include "Controls/OpenGLRgbRenderWidget1.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A frame whose first plane points into the pixels vector. The vector must neither be resized nor
// die while the frame is in use, and a copy of this struct would still share the first one's frame
// and buffer.
struct BenchFrame {
    BenchFrame(int width, int height) : pixels(size_t(width) * height * 3), frame(std::make_shared<Frame>())
    {
        // Bits 24 to 31 of the product scatter the byte values: 0, 158, 60 for the first three.
        // Writing them also touches the whole buffer before any timing.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t((i * 2654435761u) >> 24);
        frame->width = width;
        frame->height = height;
        frame->plane[0] = pixels.data();
        frame->size[0] = int(pixels.size());
        frame->layout = FramePixelRGB24;
    }
    std::vector<uint8_t> pixels;
    std::shared_ptr<Frame> frame;
};

void SetBytes(benchmark::State& state, const BenchFrame& source)
{
    // One whole frame counts per iteration, 6,220,800 bytes at 1920 x 1080, so the three
    // benchmarks' byte rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.pixels.size()));
    state.counters["width"] = source.frame->width;
}

void BM_Memcpy(benchmark::State& state)
{
    BenchFrame source(int(state.range(0)), int(state.range(1)));
    std::vector<uint8_t> target(source.pixels.size());
    for (auto _ : state) {
        // The lock is taken inside the loop, so its uncontended cost is part of the reference.
        std::lock_guard<std::mutex> lock(source.frame->mutex);
        std::memcpy(target.data(), source.frame->plane[0], source.pixels.size());
        benchmark::ClobberMemory();
    }
    SetBytes(state, source);
}

void BM_SetFrame(benchmark::State& state)
{
    BenchFrame source(int(state.range(0)), int(state.range(1)));
    OpenGLRgbRenderWidget1 renderer;
    // A first call outside the timing, so that the loop measures only repeated frames of an
    // unchanged size.
    renderer.SetFrame(source.frame);
    for (auto _ : state) {
        renderer.SetFrame(source.frame);
        benchmark::ClobberMemory();
    }
    SetBytes(state, source);
}

void BM_GrayHistogram(benchmark::State& state)
{
    BenchFrame source(int(state.range(0)), int(state.range(1)));
    OpenGLRgbRenderWidget1 renderer;
    // The histogram is asked of the renderer, not of the frame, so a frame has to be set first.
    renderer.SetFrame(source.frame);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.GrayHistogram());
    SetBytes(state, source);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    // Each pair arrives as range(0), the width, and range(1), the height.
    benchmark->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Memcpy)->Apply(Sizes);
BENCHMARK(BM_SetFrame)->Apply(Sizes);
BENCHMARK(BM_GrayHistogram)->Apply(Sizes);

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before QApplication is constructed, which picks the platform then. A platform
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The renderer's allocation lines would flood the output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Only debug messages are dropped; warnings and worse still reach stderr, apart from the
        // results on stdout.
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
