/*
 * Pulls packets from an opened FFmpeg input on the calling thread and turns the pictures of one
 * stream into published frames. run() allocates the working packet and picture, then repeats
 * read(), which hands packets of the chosen stream to decodePacket(); that tries the JPEG decoder,
 * if there is one, and falls back to FFmpeg's. Both paths end in deliver(), which publishes into
 * the one Frame shared for the whole run. Step::Stop travels back up the calls to end the loop,
 * and failures are reported through the services before it is returned.
 */
#include "Camera/CaptureLoop.h"

#include "Camera/CameraLog.h"
#include "Camera/FfmpegLibraries.h"

#include <cerrno>

namespace {

constexpr uint32_t kReadTimeoutMs = 3000;
// Counted in idle waits of up to 5 ms, so a silent source is logged about every 5 seconds.
constexpr int kIdleReportCount = 1000;
// Consecutive failures: the 21st picture in a row without a buffer ends the run.
constexpr int kBufferFailuresAllowed = 20;

std::string errorText(int result)
{
    char text[64] = {};
    Ffmpeg().av_strerror(result, text, sizeof text);
    return text;
}

// Tries the average rate, then the stream's base rate, then the requested fps. A rate of
// 30000/1001 gives 1000000 * 1001 / 30000, rounded to 33367 us. With none of them known the result
// is 0, which turns drop counting off.
int64_t frameIntervalUs(const AVStream* stream, int fps)
{
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        return Ffmpeg().av_rescale(1000000, rate.den, rate.num);
    return fps > 0 ? 1000000 / fps : 0;
}

} // namespace

// The stream index must be valid here already, since the drop counter takes its interval from that
// stream. Input and codec are borrowed: the destructor doesn't free them.
CaptureLoop::CaptureLoop(AVFormatContext* input, AVCodecContext* codec, int streamIndex,
                         Settings settings, Services services)
    : m_input(input)
    , m_codec(codec)
    , m_streamIndex(streamIndex)
    , m_settings(settings)
    , m_services(std::move(services))
    , m_converter(settings.pixelFormat, settings.outputWidth, settings.outputHeight)
    , m_drops(frameIntervalUs(input->streams[streamIndex], settings.fps))
{
    m_converter.setBufferAllocator(settings.bufferAllocator);
    if (settings.fastJpeg && codec->codec_id == AV_CODEC_ID_MJPEG) {
        m_jpeg = std::make_unique<JpegDecoder>();
        // An unusable decoder is dropped at once, so later a null m_jpeg is all that selects the
        // FFmpeg path.
        if (!m_jpeg->isValid())
            m_jpeg.reset();
    }
}

CaptureLoop::~CaptureLoop()
{
    if (m_packet)
        Ffmpeg().av_packet_free(&m_packet);
    if (m_decoded)
        Ffmpeg().av_frame_free(&m_decoded);
}

void CaptureLoop::run()
{
    m_frame = std::make_shared<Frame>();
    m_packet = Ffmpeg().av_packet_alloc();
    m_decoded = Ffmpeg().av_frame_alloc();
    if (!m_packet || !m_decoded) {
        cameraLogError("Alloc packet or frame error");
        m_services.fail(CameraErrorCode::OpenFailed, "Alloc packet or frame error");
    } else {
        cameraLogInfo("start capture");
        while (read() == Step::Next) {
        }
    }
    {
        // Subscribers may keep the shared Frame after the run, but its planes point into buffers
        // that m_converter frees with this loop. Clearing them under the lock leaves no reader
        // with dangling pointers.
        std::lock_guard<std::mutex> lock(m_frame->mutex);
        m_frame->clear();
    }
    m_frame.reset();
}

CaptureLoop::Step CaptureLoop::read()
{
    // Restarted before each read, so the limit applies to a single wait and not to the whole run.
    m_services.interrupt->restart(kReadTimeoutMs);
    const int result = Ffmpeg().av_read_frame(m_input, m_packet);
    // The flag is checked after a successful read too, so a packet that arrives during a stop is
    // discarded. It is also checked before the error codes, so a read cut short by the stop isn't
    // reported as a failure.
    if (result < 0 || !running()) {
        Ffmpeg().av_packet_unref(m_packet);
        if (!running()) {
            cameraLogInfo("Capture thread exit!");
            cameraLogInfo("capture end");
            return Step::Stop;
        }
        if (result == AVERROR(EAGAIN)) {
            // A non-blocking input with nothing to give returns at once; without this wait the
            // loop would spin.
            m_services.idleWait(5);
            if (++m_idleCount > kIdleReportCount) {
                m_idleCount = 0;
                cameraLogInfo("av_read_frame timeout");
            }
            return Step::Next;
        }
        if (result == AVERROR_EXIT) {
            // The device stayed silent for a whole read period: capture goes on.
            cameraLogInfo("av_read_frame timeout");
            return Step::Next;
        }
        return failStop(CameraErrorCode::OpenFailed, "av_read_frame Error! " + errorText(result), false);
    }
    m_idleCount = 0;
    const AVStream* stream = m_input->streams[m_streamIndex];
    if (m_packet->stream_index == m_streamIndex) {
        // Some packets carry no presentation time; the decoding time then stands in for the gap
        // measurement.
        const int64_t timestamp = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
        if (timestamp != AV_NOPTS_VALUE)
            m_drops.onTimestamp(Ffmpeg().av_rescale_q(timestamp, stream->time_base, AV_TIME_BASE_Q),
                                DroppedFrameCounter::Clock::now());
    }
    if (auto line = m_drops.report(DroppedFrameCounter::Clock::now()))
        cameraLogInfo(*line);
    Step step = Step::Next;
    // Empty packets must not reach the decoder: FFmpeg takes one without data as the end of the
    // stream and then accepts no more input.
    if (m_packet->stream_index == m_streamIndex && m_packet->size > 0)
        step = decodePacket();
    Ffmpeg().av_packet_unref(m_packet);
    return step;
}

CaptureLoop::Step CaptureLoop::decodePacket()
{
    // Only a refused picture falls through to FFmpeg, with the same packet. A missing buffer
    // doesn't, because that path needs the same conversion buffer.
    if (m_jpeg) {
        int layout = 0;
        int format = 0;
        switch (m_jpeg->decode(m_packet->data, m_packet->size, m_converter, &layout, &format)) {
        case JpegDecoder::Result::Decoded:
            noteSize(m_jpeg->width(), m_jpeg->height());
            deliver(layout, format);
            return Step::Next;
        case JpegDecoder::Result::NoBuffer:
            return onNoBuffer();
        case JpegDecoder::Result::Refused:
            break;
        }
    }
    return decodeWithFfmpeg();
}

CaptureLoop::Step CaptureLoop::decodeWithFfmpeg()
{
    int result = Ffmpeg().avcodec_send_packet(m_codec, m_packet);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
        return Step::Next;
    if (result < 0)
        return failStop(CameraErrorCode::OpenFailed, "avcodec_send_packet Error!" + errorText(result), true);
    // One packet can yield no picture or several, so the decoder is emptied until it asks for more
    // input. That leaves room for the next packet.
    for (;;) {
        result = Ffmpeg().avcodec_receive_frame(m_codec, m_decoded);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return Step::Next;
        if (result < 0)
            return failStop(CameraErrorCode::OpenFailed,
                            "avcodec_receive_frame Error!" + errorText(result), false);
        const Step step = convertAndDeliver(m_decoded);
        // Released before the step is looked at, so a stop doesn't keep the picture's buffers
        // referenced.
        Ffmpeg().av_frame_unref(m_decoded);
        if (step == Step::Stop)
            return step;
    }
}

CaptureLoop::Step CaptureLoop::convertAndDeliver(const AVFrame* decoded)
{
    noteSize(decoded->width, decoded->height);
    switch (m_converter.convert(decoded)) {
    case FrameConverter::Result::Done:
        break;
    case FrameConverter::Result::NoBuffer:
        return onNoBuffer();
    case FrameConverter::Result::CopyFailed:
        cameraLogError("av_frame_copy Error!");
        return failStop(CameraErrorCode::OpenFailed, std::string(), true);
    case FrameConverter::Result::NoScaler:
        return failStop(CameraErrorCode::OpenFailed, "sws_getContext Error!", true);
    case FrameConverter::Result::ScaleFailed:
        return failStop(CameraErrorCode::OpenFailed, "sws_scale Error!", true);
    }
    // Same inputs as in convert(), so the layout published is the one the buffer was filled with.
    const FrameConverter::Target target = FrameConverter::resolve(m_settings.pixelFormat, decoded->format);
    deliver(target.layout, target.format);
    return Step::Next;
}

// Skips the picture while failures are few, so a brief memory shortage doesn't end the capture.
// deliver() resets the count.
CaptureLoop::Step CaptureLoop::onNoBuffer()
{
    if (++m_bufferFailures <= kBufferFailuresAllowed)
        return Step::Next;
    m_bufferFailures = 0;
    m_services.fail(CameraErrorCode::OutOfMemory, std::string());
    cameraLogInfo("capture end");
    return Step::Stop;
}

void CaptureLoop::noteSize(int width, int height)
{
    // A zero m_width marks the first picture, which is no change of size.
    if (m_width && (width != m_width || height != m_height))
        cameraLogInfoFormat("Resolution changed!,current width:%d,height:%d", m_width, m_height);
    m_width = width;
    m_height = height;
}

void CaptureLoop::deliver(int layout, int format)
{
    m_bufferFailures = 0;
    m_converter.publish(*m_frame, {layout, format});
    m_services.deliver(m_frame);
}

// The error flag only picks the log level. Empty text means the caller has logged the cause
// itself.
CaptureLoop::Step CaptureLoop::failStop(CameraErrorCode code, const std::string& text, bool error)
{
    if (!text.empty()) {
        if (error)
            cameraLogError(text);
        else
            cameraLogInfo(text);
    }
    m_services.fail(code, text);
    cameraLogInfo("capture end");
    return Step::Stop;
}
