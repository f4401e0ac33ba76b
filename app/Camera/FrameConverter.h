#pragma once

#include "Camera/Frame.h"

#include <functional>

struct AVFrame;
struct SwsContext;

// Turns decoded pictures into the requested Frame layout. Two conversion pictures alternate:
// the next picture is written into the one no reader can see, and publish() makes it current
// under the frame's lock, so readers never wait for a decode or a conversion. The scaler is
// kept while the source and target stay the same.
class FrameConverter {
public:
    struct Target {
        int layout; // resolved FramePixelFormat, 0 to 4
        int format; // AVPixelFormat of the conversion picture
    };
    enum class Result { Done, NoBuffer, NoScaler, ScaleFailed, CopyFailed };

    // outputWidth/outputHeight 0: deliver at the decoded size.
    FrameConverter(int pixelFormat, int outputWidth, int outputHeight);
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // The layout and FFmpeg format that a picture of sourceFormat (AVPixelFormat) converts to.
    static Target resolve(int pixelFormat, int sourceFormat);

    // Allocates a conversion picture's buffer (FFmpeg's result code); tests inject failures.
    using BufferAllocator = std::function<int(AVFrame* picture)>;
    void setBufferAllocator(BufferAllocator allocator) { m_allocate = std::move(allocator); }

    int pixelFormat() const { return m_pixelFormat; }
    // The size at which a picture decoded at width x height is delivered.
    void outputSize(int decodedWidth, int decodedHeight, int* width, int* height) const;

    // The hidden conversion picture, (re)allocated for target at width x height; null when its
    // buffer can't be allocated.
    AVFrame* backBuffer(const Target& target, int width, int height);
    // Converts (or, for the same format and size, copies) a decoded picture into backBuffer.
    Result convert(const AVFrame* decoded);
    // The back buffer becomes the current picture of `frame`.
    void publish(Frame& frame, const Target& target);

private:
    int m_pixelFormat;
    int m_outputWidth;
    int m_outputHeight;
    AVFrame* m_buffers[2] = {nullptr, nullptr};
    int m_front = 1; // the buffer readers see; the other one is written
    SwsContext* m_scaler = nullptr;
    BufferAllocator m_allocate;
    int m_loggedWidth = 0;
    int m_loggedHeight = 0;
    int m_loggedFormat = -1;
};
