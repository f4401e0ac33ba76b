#pragma once
// One converted picture of a capture run, shared by the capture engine and its subscribers.
// Self-contained on purpose: readers (renderers, copies into images) need nothing of FFmpeg.

#include <cstdint>
#include <mutex>

// Plane layout of a Frame, and the pixel format a capture is asked for.
enum FramePixelFormat : int {
    FramePixelRGB24 = 0,   // packed RGB, 3 bytes per pixel, rows top to bottom
    FramePixelRGBA = 1,    // packed RGBA, 4 bytes per pixel
    FramePixelYUV420P = 2, // planar YUV 4:2:0
    FramePixelYUV422P = 3, // planar YUV 4:2:2
    FramePixelYUV444P = 4, // planar YUV 4:4:4
    FramePixelSource = 7,  // any other value: follow the source (resolved to 2, 3 or 4)
};

// The planes point into the engine's conversion buffer, not into a copy: read or copy them only
// while holding `mutex`; they change with the next picture and are cleared when the run ends.
// Rows are packed: the line stride of plane i is size[i] / height, except for layout 2, whose
// chroma sizes are stride x height / 2.
struct Frame {
    int width = 0;
    int height = 0;
    uint8_t* plane[3] = {nullptr, nullptr, nullptr};
    int size[3] = {0, 0, 0}; // bytes; 0 for a plane the layout does not use
    int layout = 0;          // a resolved FramePixelFormat, 0 to 4
    std::mutex mutex;

    // Zeroes the picture fields; the caller holds `mutex`.
    void clear()
    {
        width = 0;
        height = 0;
        for (int i = 0; i < 3; ++i) {
            plane[i] = nullptr;
            size[i] = 0;
        }
    }
};
