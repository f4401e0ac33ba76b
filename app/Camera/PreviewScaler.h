#pragma once
// Turns the capture engine's current picture into a preview image of a requested size (aspect
// ratio kept) in one conversion: colour conversion and scaling together, with the scaler kept
// while the source and target stay the same.

#include <QImage>
#include <QSize>

struct Frame;
struct SwsContext;

class PreviewScaler {
public:
    PreviewScaler() = default;
    ~PreviewScaler();
    PreviewScaler(const PreviewScaler&) = delete;
    PreviewScaler& operator=(const PreviewScaler&) = delete;

    // The frame's picture (read under its lock) scaled into target as 24-bit RGB; null when the
    // frame holds no picture or the target is empty. fullRange: the YUV planes use the full
    // 0-255 range (decoded Motion-JPEG).
    QImage scale(Frame& frame, const QSize& target, bool fullRange);

    // The size a width x height picture gets inside target.
    static QSize fittedSize(int width, int height, const QSize& target);

private:
    SwsContext* m_scaler = nullptr;
    int m_rangeSet = -1; // the source range the scaler was told, -1 for none
};
