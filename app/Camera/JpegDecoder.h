#pragma once

#include <cstdint>

class FrameConverter;
struct AVFrame;

// Decodes Motion-JPEG pictures with libjpeg-turbo, straight into the converter's back buffer
// where the target allows it (the source's own YUV planes, or RGB with replicated chroma), with
// DCT scaling toward a smaller output size. Pictures it can't take (grey, 4:4:0 or 4:1:1
// sampling, damaged headers) are refused and go to FFmpeg's decoder instead.
class JpegDecoder {
public:
    enum class Result { Decoded, Refused, NoBuffer };

    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    bool isValid() const { return m_handle != nullptr; }
    // Size of the last picture whose header was read.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // On Decoded, *layout and *format describe the back buffer.
    Result decode(const uint8_t* data, int sizeBytes, FrameConverter& converter, int* layout, int* format);

private:
    Result decodeScaled(const uint8_t* data, int sizeBytes, int sourceFormat, int width, int height,
                        FrameConverter& converter, int* layout, int* format);

    void* m_handle = nullptr;
    int m_width = 0;
    int m_height = 0;
    AVFrame* m_scratch = nullptr;
};
