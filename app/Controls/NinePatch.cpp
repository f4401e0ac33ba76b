/*
 * Cuts an image into fixed and stretchable runs along both axes, maps each run to a span of the
 * target and draws every column and row pair as one cell. Segments and spans are parallel lists:
 * the span at an index belongs to the segment at that index. NinePatchPixmap adds the case of a
 * target smaller than the image.
 */
#include "Controls/NinePatch.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

bool IsMarked(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) >= 128;
}

double StretchFactor(const QVector<NinePatchSegment>& segments, int imageLength, int targetLength)
{
    int stretchable = 0;
    for (const NinePatchSegment& segment : segments)
        if (segment.stretchable)
            stretchable += segment.length;
    if (stretchable <= 0)
        return 0.0;
    // The content is imageLength - 2 long, so this divides what the fixed runs leave over by the
    // stretchable length. For an image of 12 with 4 stretchable and a target of 30 it is (30 - 12
    // + 2 + 4) / 4 = 6.
    return double(targetLength - imageLength + 2 + stretchable) / stretchable;
}

} // namespace

QVector<NinePatchSegment> NinePatchSegments(const QImage& image, Qt::Orientation orientation)
{
    QVector<NinePatchSegment> segments;
    if (image.width() <= 2 || image.height() <= 2)
        return segments;
    const bool horizontal = orientation == Qt::Horizontal;
    const int last = (horizontal ? image.width() : image.height()) - 2;
    int runStart = 1;
    bool runMark = horizontal ? IsMarked(image, 1, 0) : IsMarked(image, 0, 1);
    // The loop goes one step past the last content pixel, where the mark is forced to differ so
    // that the final run is appended too. With a width of 12 and marks at 4 to 7, the runs are 0
    // to 2 fixed, 3 to 6 stretchable and 7 to 9 fixed.
    for (int i = 2; i <= last + 1; ++i) {
        const bool closing = i > last;
        const bool mark = closing ? !runMark : (horizontal ? IsMarked(image, i, 0) : IsMarked(image, 0, i));
        if (mark == runMark)
            continue;
        segments.append(NinePatchSegment{runMark, runStart - 1, i - runStart});
        runStart = i;
        runMark = mark;
    }
    return segments;
}

QVector<NinePatchSpan> NinePatchSpans(const QVector<NinePatchSegment>& segments, int imageLength,
                                      int targetLength)
{
    QVector<NinePatchSpan> spans;
    const double factor = StretchFactor(segments, imageLength, targetLength);
    int begin = 0;
    double carry = 0.0;
    for (int i = 0; i < segments.size(); ++i) {
        const NinePatchSegment& segment = segments[i];
        int end = 0;
        if (i == segments.size() - 1) {
            end = targetLength;
        } else if (!segment.stretchable) {
            end = begin + segment.length;
        } else {
            const double value = segment.length * factor + carry;
            const double whole = std::floor(value);
            // The carry keeps rounding losses from adding up: two runs of length 1 at factor 2.5
            // become 2 and then 3 pixels.
            carry = value - whole;
            end = begin + int(whole);
        }
        spans.append(NinePatchSpan{begin, end});
        begin = end;
    }
    return spans;
}

QPixmap RenderNinePatch(const QImage& image, int width, int height)
{
    if (image.width() <= 2 || image.height() <= 2 || width <= 0 || height <= 0)
        return QPixmap();
    const QVector<NinePatchSegment> columns = NinePatchSegments(image, Qt::Horizontal);
    const QVector<NinePatchSegment> rows = NinePatchSegments(image, Qt::Vertical);
    const QVector<NinePatchSpan> columnSpans = NinePatchSpans(columns, image.width(), width);
    const QVector<NinePatchSpan> rowSpans = NinePatchSpans(rows, image.height(), height);

    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            // Adding 1 turns content coordinates back into image coordinates, past the guide row
            // and column.
            const QRectF source(columns[c].start + 1, rows[r].start + 1, columns[c].length,
                                rows[r].length);
            const QRectF target(QPointF(columnSpans[c].begin, rowSpans[r].begin),
                                QPointF(columnSpans[c].end, rowSpans[r].end));
            painter.drawImage(target, image, source);
        }
    }
    return pixmap;
}

QPixmap NinePatchPixmap(const QImage& image, int width, int height)
{
    if (width >= image.width() && height >= image.height())
        return RenderNinePatch(image, width, height);
    // Only the direction that is too small is raised: a 12 x 12 image for a 30 x 6 target is
    // rendered at 30 x 12 and then squeezed to 30 x 6.
    const QPixmap rendered =
        RenderNinePatch(image, std::max(width, image.width()), std::max(height, image.height()));
    if (rendered.isNull() || width <= 0 || height <= 0)
        return QPixmap();
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(0, 0, width, height), rendered, QRectF(rendered.rect()));
    return pixmap;
}
