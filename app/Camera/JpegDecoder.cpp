/*
 * Decodes in one of two ways, chosen for each picture from its header. When the DCT-scaled size
 * equals the converter's output size and the target is the source's own planes or RGB,
 * libjpeg-turbo writes into the converter's back buffer; otherwise decodeScaled decodes to a
 * scratch frame of source planes and the converter finishes the job. The TurboJPEG handle and the
 * scratch frame are reused between pictures without a lock, so one decoder serves one thread at a
 * time.
 */
#include "Camera/JpegDecoder.h"

#include "Camera/FfmpegLibraries.h"
#include "Camera/FrameConverter.h"

#include <turbojpeg.h>

namespace {

// The full-range (J) formats, since JPEG's YCbCr uses 0 to 255. AV_PIX_FMT_NONE makes decode
// refuse the picture.
int sourceFormatOf(int subsampling)
{
    switch (subsampling) {
    case TJSAMP_444:
        return AV_PIX_FMT_YUVJ444P;
    case TJSAMP_422:
        return AV_PIX_FMT_YUVJ422P;
    case TJSAMP_420:
        return AV_PIX_FMT_YUVJ420P;
    default:
        return AV_PIX_FMT_NONE;
    }
}

// The smallest DCT scaling that still covers the output size (none when it would enlarge).
// Only the halving steps: libjpeg-turbo's other factors run plain C transforms that cost more
// than they save.
void scaledSize(int width, int height, int outputWidth, int outputHeight, int* scaledWidth,
                int* scaledHeight)
{
    *scaledWidth = width;
    *scaledHeight = height;
    // 1920x1080 for an output of 640x360: 1/2 gives 960x540 and is kept, 1/4 gives 480x270 and
    // ends the loop. TJSCALED rounds up, as the decoder does.
    for (int denominator = 2; denominator <= 8; denominator *= 2) {
        const tjscalingfactor factor = {1, denominator};
        const int w = TJSCALED(width, factor);
        const int h = TJSCALED(height, factor);
        if (w < outputWidth || h < outputHeight)
            break;
        *scaledWidth = w;
        *scaledHeight = h;
    }
}

bool decodedWell(tjhandle handle, int result)
{
    // A warning means libjpeg-turbo went on and filled the picture despite damaged data; such a
    // picture is accepted rather than refused.
    return result == 0 || tjGetErrorCode(handle) == TJERR_WARNING;
}

} // namespace

JpegDecoder::JpegDecoder() : m_handle(tjInitDecompress()) {}

JpegDecoder::~JpegDecoder()
{
    if (m_handle)
        tjDestroy(m_handle);
    if (m_scratch)
        Ffmpeg().av_frame_free(&m_scratch);
}

JpegDecoder::Result JpegDecoder::decode(const uint8_t* data, int sizeBytes, FrameConverter& converter,
                                        int* layout, int* format)
{
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (!m_handle || sizeBytes <= 0
        || tjDecompressHeader3(m_handle, data, static_cast<unsigned long>(sizeBytes), &width,
                               &height, &subsampling, &colorspace) != 0)
        return Result::Refused;
    // Set before the checks below, so width() and height() also hold for a picture refused for its
    // sampling or colour space.
    m_width = width;
    m_height = height;
    const int sourceFormat = sourceFormatOf(subsampling);
    if (sourceFormat == AV_PIX_FMT_NONE || colorspace != TJCS_YCbCr)
        return Result::Refused;
    const FrameConverter::Target target = FrameConverter::resolve(converter.pixelFormat(), sourceFormat);
    int outputWidth = 0;
    int outputHeight = 0;
    converter.outputSize(width, height, &outputWidth, &outputHeight);
    int scaledWidth = 0;
    int scaledHeight = 0;
    scaledSize(width, height, outputWidth, outputHeight, &scaledWidth, &scaledHeight);
    // TurboJPEG can only hit sizes its scaling steps give, so the output must match exactly to
    // skip the converter.
    const bool direct = scaledWidth == outputWidth && scaledHeight == outputHeight
        && (target.format == sourceFormat || target.layout == FramePixelRGB24
            || target.layout == FramePixelRGBA);
    if (!direct)
        return decodeScaled(data, sizeBytes, sourceFormat, scaledWidth, scaledHeight, converter,
                            layout, format);
    AVFrame* back = converter.backBuffer(target, outputWidth, outputHeight);
    if (!back)
        return Result::NoBuffer;
    auto* handle = static_cast<tjhandle>(m_handle);
    int result = 0;
    if (target.format == sourceFormat) {
        // The output size equals a scaled size here, so TurboJPEG picks that factor by itself from
        // the width and height.
        result = tjDecompressToYUVPlanes(handle, data, static_cast<unsigned long>(sizeBytes),
                                         back->data, outputWidth, back->linesize, outputHeight, 0);
    } else {
        const int pixel = target.layout == FramePixelRGB24 ? TJPF_RGB : TJPF_RGBA;
        // Replicated chroma, as FFmpeg's own conversion of a decoded picture does it.
        result = tjDecompress2(handle, data, static_cast<unsigned long>(sizeBytes), back->data[0],
                               outputWidth, back->linesize[0], outputHeight, pixel,
                               TJFLAG_FASTUPSAMPLE);
    }
    if (!decodedWell(handle, result))
        return Result::Refused;
    *layout = target.layout;
    *format = target.format;
    return Result::Decoded;
}

JpegDecoder::Result JpegDecoder::decodeScaled(const uint8_t* data, int sizeBytes, int sourceFormat,
                                              int width, int height, FrameConverter& converter,
                                              int* layout, int* format)
{
    // Kept while pictures stay alike; a new size or sampling needs a new buffer.
    if (!m_scratch || m_scratch->width != width || m_scratch->height != height
        || m_scratch->format != sourceFormat) {
        // av_frame_free accepts null and resets the pointer, so a failure below leaves no stale
        // frame behind.
        Ffmpeg().av_frame_free(&m_scratch);
        m_scratch = Ffmpeg().av_frame_alloc();
        if (!m_scratch)
            return Result::NoBuffer;
        // av_frame_get_buffer sizes the planes from these three fields, so they come first.
        m_scratch->width = width;
        m_scratch->height = height;
        m_scratch->format = sourceFormat;
        if (Ffmpeg().av_frame_get_buffer(m_scratch, 0) < 0) {
            Ffmpeg().av_frame_free(&m_scratch);
            return Result::NoBuffer;
        }
    }
    auto* handle = static_cast<tjhandle>(m_handle);
    const int result = tjDecompressToYUVPlanes(handle, data, static_cast<unsigned long>(sizeBytes),
                                               m_scratch->data, width, m_scratch->linesize, height, 0);
    if (!decodedWell(handle, result))
        return Result::Refused;
    switch (converter.convert(m_scratch)) {
    case FrameConverter::Result::Done:
        break;
    case FrameConverter::Result::NoBuffer:
        return Result::NoBuffer;
    default:
        return Result::Refused;
    }
    // The same inputs as in decode give the same target, which the caller learns through layout
    // and format.
    const FrameConverter::Target target = FrameConverter::resolve(converter.pixelFormat(), sourceFormat);
    *layout = target.layout;
    *format = target.format;
    return Result::Decoded;
}
