#pragma once
// Nine-patch stretching (".9.png"): guide pixels in row 0 and column 0 mark, with alpha 128 or
// more, the runs that stretch; the other runs keep their size. The last row and column (the
// content-area guides) are neither read nor drawn.

#include <QImage>
#include <QPixmap>
#include <QVector>

struct NinePatchSegment {
    bool stretchable = false;
    // In content coordinates: the image column (or row) minus 1.
    int start = 0;
    int length = 0;
};

// One destination run [begin, end) of a segment.
struct NinePatchSpan {
    int begin = 0;
    int end = 0;
};

// The runs of the horizontal guides (row 0) or the vertical ones (column 0); empty for an image
// of 2 pixels or less in either direction.
QVector<NinePatchSegment> NinePatchSegments(const QImage& image, Qt::Orientation orientation);

// Where each segment lands in a target of targetLength pixels, for an image of imageLength
// pixels in that direction: fixed runs keep their length, stretchable ones share the rest with
// the fractions carried on, and the last segment always reaches the target's edge.
QVector<NinePatchSpan> NinePatchSpans(const QVector<NinePatchSegment>& segments, int imageLength,
                                      int targetLength);

// The image stretched to width x height; null when the image has 2 pixels or less in either
// direction or the target has a side of 0 or less.
QPixmap RenderNinePatch(const QImage& image, int width, int height);

// As RenderNinePatch; a target smaller than the image is rendered at the image's size (in that
// direction) and scaled down into it.
QPixmap NinePatchPixmap(const QImage& image, int width, int height);
