// mSBC decoding, frames per second: our decoder against FFmpeg's sbc decoder on the same
// stream (a one-second 440 Hz tone encoded by libsbc's mSBC encoder).

#include <HXMultimedia/MsbcDecoder.h>

#include <benchmark/benchmark.h>
#include <sbc/sbc.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Frame = std::vector<uint8_t>;

// Times two decoders over one shared input, a 440 Hz tone encoded once into fixed-size frames on
// the first call and kept in a static for the rest of the process. Both benchmarks fetch that
// stream before their timed loops, so encoding stays out of the figures. Each then feeds one frame
// per iteration, starting again at the first after the last, and reports frames as items.
const std::vector<Frame>& Stream()
{
    static const std::vector<Frame> frames = [] {
        sbc_t encoder;
        sbc_init_msbc(&encoder, 0);
        encoder.endian = SBC_LE;
        std::vector<Frame> out;
        std::vector<int16_t> pcm(MsbcDecoder::kFrameSamples);
        // At mSBC's 120 samples a frame, 133 frames make 15960 samples, just under a second at 16
        // kHz.
        for (int f = 0; f < 133; ++f) {
            for (size_t i = 0; i < pcm.size(); ++i) {
                // The sample index runs on across frames, so the tone has no phase jump at a frame
                // boundary.
                const double t = static_cast<double>(f * pcm.size() + i) / 16000.0;
                pcm[i] = static_cast<int16_t>(12000.0 * std::sin(2.0 * M_PI * 440.0 * t));
            }
            Frame frame(MsbcDecoder::kFrameBytes);
            ssize_t written = 0;
            // libsbc takes the input length in bytes, hence two per sample.
            sbc_encode(&encoder, pcm.data(), pcm.size() * 2, frame.data(), frame.size(), &written);
            if (written != static_cast<ssize_t>(MsbcDecoder::kFrameBytes))
                std::abort();
            out.push_back(std::move(frame));
        }
        sbc_finish(&encoder);
        return out;
    }();
    return frames;
}

void BM_MsbcDecoder(benchmark::State& state)
{
    const std::vector<Frame>& frames = Stream();
    MsbcDecoder decoder;
    uint8_t pcm[MsbcDecoder::kPcmBytes];
    size_t next = 0;
    for (auto _ : state) {
        // A result of zero or less counts as a refused frame and ends the run.
        if (decoder.DecodeFrame(frames[next].data(), pcm) <= 0) {
            state.SkipWithError("frame refused");
            break;
        }
        benchmark::DoNotOptimize(pcm);
        next = (next + 1) % frames.size();
    }
    // One iteration is one frame, so the item rate reads as frames per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_MsbcDecoder);

void BM_FfmpegSbcDecoder(benchmark::State& state)
{
    const std::vector<Frame>& frames = Stream();
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_SBC);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    // A missing codec leaves the context null, so this one test covers a build without the
    // decoder, a failed allocation and a failed open.
    if (!context || avcodec_open2(context, codec, nullptr) < 0) {
        state.SkipWithError("no FFmpeg sbc decoder");
        return;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* decoded = av_frame_alloc();
    size_t next = 0;
    for (auto _ : state) {
        // The packet borrows the vector's bytes without a buffer reference, so freeing it later
        // leaves the stream intact.
        packet->data = const_cast<uint8_t*>(frames[next].data());
        packet->size = static_cast<int>(frames[next].size());
        // One packet must yield one frame here; receiving drops the previous frame's contents, so
        // the same AVFrame serves every iteration.
        if (avcodec_send_packet(context, packet) < 0 || avcodec_receive_frame(context, decoded) < 0) {
            state.SkipWithError("frame refused");
            break;
        }
        benchmark::DoNotOptimize(decoded->data[0]);
        next = (next + 1) % frames.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    av_frame_free(&decoded);
    av_packet_free(&packet);
    avcodec_free_context(&context);
}
BENCHMARK(BM_FfmpegSbcDecoder);

} // namespace

BENCHMARK_MAIN();
