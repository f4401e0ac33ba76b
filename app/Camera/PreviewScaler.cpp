/*
 * Converts one frame to an RGB image with swscale while holding the frame's mutex, so that the
 * planes stay put during the read. It works out the fitted size, the plane pointers and the
 * strides, then fetches a scaler, tells it the source range if that changed, and converts. The
 * scaler and its range are members without a lock of their own, so one PreviewScaler belongs to
 * one thread at a time.
 */
#include "Camera/PreviewScaler.h"

#include "Camera/FfmpegLibraries.h"
#include "Camera/Frame.h"

#include <mutex>

namespace {

AVPixelFormat formatOf(int layout)
{
    switch (layout) {
    case FramePixelRGB24: return AV_PIX_FMT_RGB24;
    case FramePixelRGBA: return AV_PIX_FMT_RGBA;
    case FramePixelYUV420P: return AV_PIX_FMT_YUV420P;
    case FramePixelYUV422P: return AV_PIX_FMT_YUV422P;
    case FramePixelYUV444P: return AV_PIX_FMT_YUV444P;
    default: return AV_PIX_FMT_NONE;
    }
}

// Rows of plane i of a packed picture of the layout.
int planeRows(int layout, int plane, int height)
{
    // Only 4:2:0 halves the rows of its chroma planes, rounding up: 1079 rows give 540.
    return layout == FramePixelYUV420P && plane > 0 ? (height + 1) / 2 : height;
}

} // namespace

PreviewScaler::~PreviewScaler()
{
    if (m_scaler)
        Ffmpeg().sws_freeContext(m_scaler);
}

QSize PreviewScaler::fittedSize(int width, int height, const QSize& target)
{
    if (width <= 0 || height <= 0 || !target.isValid() || target.isEmpty())
        return QSize();
    // 1920x1080 into 400x400 gives 400x225. Integer division can bring a very flat picture to 0
    // rows (1000x2 into 100x100), so each side is raised to at least 1.
    QSize size = QSize(width, height).scaled(target, Qt::KeepAspectRatio);
    return size.expandedTo(QSize(1, 1));
}

QImage PreviewScaler::scale(Frame& frame, const QSize& target, bool fullRange)
{
    std::lock_guard<std::mutex> lock(frame.mutex);
    const AVPixelFormat source = formatOf(frame.layout);
    const QSize size = fittedSize(frame.width, frame.height, target);
    if (source == AV_PIX_FMT_NONE || size.isEmpty() || !frame.plane[0])
        return QImage();
    // Relies on the YUV layouts being numbered from FramePixelYUV420P up and the RGB ones below
    // it.
    const bool planar = frame.layout >= FramePixelYUV420P;
    const uint8_t* planes[4] = {nullptr, nullptr, nullptr, nullptr};
    int strides[4] = {0, 0, 0, 0};
    for (int i = 0; i < (planar ? 3 : 1); ++i) {
        const int rows = planeRows(frame.layout, i, frame.height);
        if (!frame.plane[i] || rows <= 0 || frame.size[i] <= 0)
            return QImage();
        planes[i] = frame.plane[i];
        // A 640x360 RGB24 plane of 691200 bytes gives 1920 bytes a row.
        strides[i] = frame.size[i] / rows;
    }
    // Down to half size the two-tap filter looks the same and costs half; below, the filter
    // widens with the ratio so that fine detail does not alias.
    const bool deep = size.width() * 2 < frame.width || size.height() * 2 < frame.height;
    SwsContext* scaler = Ffmpeg().sws_getCachedContext(m_scaler, frame.width, frame.height, source, size.width(),
                                              size.height(), AV_PIX_FMT_RGB24,
                                              deep ? SWS_BILINEAR : SWS_FAST_BILINEAR, nullptr, nullptr,
                                              nullptr);
    if (!scaler)
        return QImage();
    if (scaler != m_scaler)
        m_rangeSet = -1;
    m_scaler = scaler;
    const int range = planar && fullRange ? 1 : 0;
    if (planar && range != m_rangeSet) {
        const int* coefficients = Ffmpeg().sws_getCoefficients(SWS_CS_DEFAULT);
        // Output is full range; 0 is no brightness shift, and 1 << 16 is 1.0 for contrast and
        // saturation.
        Ffmpeg().sws_setColorspaceDetails(m_scaler, coefficients, range, coefficients, 1, 0, 1 << 16, 1 << 16);
        m_rangeSet = range;
    }
    QImage image(size, QImage::Format_RGB888);
    if (image.isNull())
        return QImage();
    uint8_t* destination[4] = {image.bits(), nullptr, nullptr, nullptr};
    // QImage pads rows to 4 bytes: 225 pixels take 676 bytes, not 675.
    const int destinationStrides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    if (Ffmpeg().sws_scale(m_scaler, planes, strides, 0, frame.height, destination, destinationStrides) <= 0)
        return QImage();
    return image;
}
