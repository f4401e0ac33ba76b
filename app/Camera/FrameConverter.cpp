/*
 * Converts decoded pictures into the requested layout, using two buffers that swap roles.
 * convert() resolves the target, takes the hidden buffer from backBuffer() and fills it by a copy
 * or the scaler; publish() then swaps the buffers and points the Frame at the filled one.
 * publish() must therefore follow a successful fill. The converter owns both buffers, so a Frame's
 * planes are valid no longer than the converter.
 */
#include "Camera/FrameConverter.h"

#include "Camera/CameraLog.h"
#include "Camera/FfmpegLibraries.h"

// A fixed size counts only when both sides are positive: 1280 x 0 is stored as 0 x 0 and means the
// decoded size.
FrameConverter::FrameConverter(int pixelFormat, int outputWidth, int outputHeight)
    : m_pixelFormat(pixelFormat)
    , m_outputWidth(outputWidth > 0 && outputHeight > 0 ? outputWidth : 0)
    , m_outputHeight(outputWidth > 0 && outputHeight > 0 ? outputHeight : 0)
{
}

FrameConverter::~FrameConverter()
{
    // Only what was made: FFmpeg stays unloaded for a converter that never converted.
    for (AVFrame*& buffer : m_buffers) {
        if (buffer)
            Ffmpeg().av_frame_free(&buffer);
    }
    if (m_scaler)
        Ffmpeg().sws_freeContext(m_scaler);
}

FrameConverter::Target FrameConverter::resolve(int pixelFormat, int sourceFormat)
{
    const auto source = static_cast<AVPixelFormat>(sourceFormat);
    int layout = pixelFormat;
    // A value outside 0 to 4 follows the source. 4:2:0 and 4:4:4 keep their chroma layout, and
    // other formats, packed YUYV or RGB among them, become 4:2:2.
    if (layout < FramePixelRGB24 || layout > FramePixelYUV444P) {
        if (source == AV_PIX_FMT_YUV420P || source == AV_PIX_FMT_YUVJ420P)
            layout = FramePixelYUV420P;
        else if (source == AV_PIX_FMT_YUV444P || source == AV_PIX_FMT_YUVJ444P)
            layout = FramePixelYUV444P;
        else
            layout = FramePixelYUV422P;
    }
    switch (layout) {
    case FramePixelRGB24:
        return {layout, AV_PIX_FMT_RGB24};
    case FramePixelRGBA:
        return {layout, AV_PIX_FMT_RGBA};
    case FramePixelYUV420P:
        // The J formats are the full-range variants. Keeping the source's variant lets convert()
        // copy the picture without scaling it.
        return {layout, source == AV_PIX_FMT_YUVJ420P ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P};
    case FramePixelYUV422P:
        return {layout, source == AV_PIX_FMT_YUVJ422P ? AV_PIX_FMT_YUVJ422P : AV_PIX_FMT_YUV422P};
    default:
        return {layout, source == AV_PIX_FMT_YUVJ444P ? AV_PIX_FMT_YUVJ444P : AV_PIX_FMT_YUV444P};
    }
}

void FrameConverter::outputSize(int decodedWidth, int decodedHeight, int* width, int* height) const
{
    *width = m_outputWidth ? m_outputWidth : decodedWidth;
    *height = m_outputHeight ? m_outputHeight : decodedHeight;
}

AVFrame* FrameConverter::backBuffer(const Target& target, int width, int height)
{
    // A reference to the array slot, so freeing and allocating below update m_buffers itself. With
    // m_front starting at 1, buffer 0 is filled first.
    AVFrame*& back = m_buffers[1 - m_front];
    if (back && back->width == width && back->height == height && back->format == target.format)
        return back;
    Ffmpeg().av_frame_free(&back);
    // Each of the two buffers is reallocated after a change; comparing with the last logged values
    // logs that change once.
    if (width != m_loggedWidth || height != m_loggedHeight || target.format != m_loggedFormat) {
        cameraLogInfo("realloc frame");
        cameraLogInfoFormat("out format:%d", target.format);
        cameraLogInfoFormat("out width x height:%dx%d", width, height);
        m_loggedWidth = width;
        m_loggedHeight = height;
        m_loggedFormat = target.format;
    }
    back = Ffmpeg().av_frame_alloc();
    if (!back)
        return nullptr;
    back->width = width;
    back->height = height;
    back->format = target.format;
    // Alignment 1: rows are packed, so a plane's size is its stride times its height.
    if ((m_allocate ? m_allocate(back) : Ffmpeg().av_frame_get_buffer(back, 1)) < 0) {
        cameraLogError("Could not allocate the video frame data");
        // This also sets the slot to null. A picture left with its size and format but no data
        // would pass the match at the top on the next call.
        Ffmpeg().av_frame_free(&back);
        return nullptr;
    }
    return back;
}

FrameConverter::Result FrameConverter::convert(const AVFrame* decoded)
{
    const Target target = resolve(m_pixelFormat, decoded->format);
    int width = 0;
    int height = 0;
    outputSize(decoded->width, decoded->height, &width, &height);
    AVFrame* back = backBuffer(target, width, height);
    if (!back)
        return Result::NoBuffer;
    // The scaler is needed only when format or size differ.
    if (decoded->format == target.format && decoded->width == width && decoded->height == height)
        return Ffmpeg().av_frame_copy(back, decoded) < 0 ? Result::CopyFailed : Result::Done;
    // The picture's own size: after a size change the stream's size may not have caught up.
    m_scaler = Ffmpeg().sws_getCachedContext(m_scaler, decoded->width, decoded->height,
                                    static_cast<AVPixelFormat>(decoded->format), width, height,
                                    static_cast<AVPixelFormat>(target.format), SWS_FAST_BILINEAR,
                                    nullptr, nullptr, nullptr);
    if (!m_scaler)
        return Result::NoScaler;
    const int rows = Ffmpeg().sws_scale(m_scaler, decoded->data, decoded->linesize, 0, decoded->height,
                               back->data, back->linesize);
    return rows < 0 ? Result::ScaleFailed : Result::Done;
}

void FrameConverter::publish(Frame& frame, const Target& target)
{
    // Covers the swap and the field updates, so a reader sees one whole picture. The former front
    // buffer is the next to be overwritten, which is why readers can't use the planes after
    // unlocking.
    std::lock_guard<std::mutex> lock(frame.mutex);
    m_front = 1 - m_front;
    const AVFrame* front = m_buffers[m_front];
    frame.layout = target.layout;
    frame.width = front->width;
    frame.height = front->height;
    // Relies on the enum order: the planar layouts start at FramePixelYUV420P.
    const bool planar = target.layout >= FramePixelYUV420P;
    // Rounded up for odd heights: 1081 rows have 541 chroma rows.
    const int chromaHeight =
        target.layout == FramePixelYUV420P ? (front->height + 1) >> 1 : front->height;
    for (int i = 0; i < 3; ++i) {
        const bool used = i == 0 || planar;
        frame.plane[i] = used ? front->data[i] : nullptr;
        // For 1920x1080 in 4:2:0 with packed rows this gives 1920 * 1080 = 2073600 bytes, then 960
        // * 540 = 518400 for each chroma plane.
        frame.size[i] = used ? front->linesize[i] * (i == 0 ? front->height : chromaHeight) : 0;
    }
}
