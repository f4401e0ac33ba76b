/*
 * Paints the wheel parts from the rectangle or size given, with no state between calls. The three
 * Draw functions work on the caller's painter and save and restore it, so its pen, brush and hints
 * survive. The two pixmap functions paint into a new transparent picture for use in labels.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/WheelDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace WheelDrawing {

namespace {

const QColor kDisc(0x2B, 0x2B, 0x2B);
const QColor kRim(0x44, 0x44, 0x44);
const QColor kRimHover(0x5A, 0x5A, 0x5A);
const QColor kHub(0x22, 0x22, 0x22);
const QColor kArrow(0xBA, 0xBA, 0xBA);
const QColor kArrowHover(0xFF, 0xFF, 0xFF);
const QColor kStroke(0x12, 0x8F, 0xFF);

// The start angle (degrees, counter-clockwise from 3 o'clock) of a direction's quarter.
double QuarterStart(btnType type)
{
    switch (type) {
    case btn_up:
        return 45;
    case btn_left:
        return 135;
    case btn_down:
        return 225;
    default:
        return 315;
    }
}

} // namespace

void DrawDisc(QPainter& painter, const QRectF& area, bool hovered)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 1 px pen straddles the outline, so half a pixel of inset keeps the whole rim inside the
    // area.
    const QRectF disc = area.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(hovered ? kRimHover : kRim, 1.0));
    painter.setBrush(kDisc);
    painter.drawEllipse(disc);
    // The hub covers the inner 30 % of the disc.
    const double hub = disc.width() * 0.15;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHub);
    // This overload takes radii. A 76 px wheel has a 75 px disc here and so a hub radius of 11.25
    // px.
    painter.drawEllipse(disc.center(), hub, hub);
    painter.restore();
}

void DrawChevron(QPainter& painter, const QRectF& box, btnType type, bool hovered)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A chevron 5/14 deep and a full box wide, centred in the box.
    const double side = std::min(box.width(), box.height());
    const double half = side * 0.5;
    // A 14 px box gives a depth of 5.04. For up, centred at (38, 10.5), the line runs from (31,
    // 13.02) to the tip (38, 7.98) and back down to (45, 13.02).
    const double depth = side * 0.36;
    const QPointF c = box.center();
    QPainterPath path;
    switch (type) {
    case btn_up:
        path.moveTo(c.x() - half, c.y() + depth / 2);
        path.lineTo(c.x(), c.y() - depth / 2);
        path.lineTo(c.x() + half, c.y() + depth / 2);
        break;
    case btn_down:
        path.moveTo(c.x() - half, c.y() - depth / 2);
        path.lineTo(c.x(), c.y() + depth / 2);
        path.lineTo(c.x() + half, c.y() - depth / 2);
        break;
    case btn_left:
        path.moveTo(c.x() + depth / 2, c.y() - half);
        path.lineTo(c.x() - depth / 2, c.y());
        path.lineTo(c.x() + depth / 2, c.y() + half);
        break;
    default:
        path.moveTo(c.x() - depth / 2, c.y() - half);
        path.lineTo(c.x() + depth / 2, c.y());
        path.lineTo(c.x() - depth / 2, c.y() + half);
        break;
    }
    // The pen scales with the box, 2 px for a side of 14, and stays at 1.5 px for sides below 10.5
    // so that small chevrons remain visible.
    painter.setPen(QPen(hovered ? kArrowHover : kArrow, std::max(1.5, side / 7.0), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void DrawEdgeArc(QPainter& painter, const QRectF& area, btnType type)
{
    // Needed because QuarterStart would treat btn_all as right and draw that arc.
    if (type == btn_all)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kStroke, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, positive counter-clockwise: up starts at 720
    // and spans 1440. The 1.5 px inset leaves the 2 px pen half a pixel inside the area.
    painter.drawArc(area.adjusted(1.5, 1.5, -1.5, -1.5), int(QuarterStart(type) * 16), 90 * 16);
    painter.restore();
}

QPixmap ArrowPixmap(btnType type, const QSize& size, bool hovered)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The chevron takes the middle half of the label.
    const QRectF box(size.width() * 0.25, size.height() * 0.25, size.width() * 0.5, size.height() * 0.5);
    // A 25 px label gives a 12.5 px box with 6.25 px around it, room for the round pen ends that
    // reach past the box.
    DrawChevron(painter, box, type, hovered);
    return pixmap;
}

QPixmap StrokePixmap(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStroke);
    // The bar is a third of the shorter side and centred across it: a 72 x 12 picture gets a 4 px
    // bar starting at y = 4. The longer side sets its direction, and a square gets a horizontal
    // one.
    const double thickness = std::min(size.width(), size.height()) / 3.0;
    QRectF bar;
    if (size.width() >= size.height())
        bar = QRectF(0, (size.height() - thickness) / 2, size.width(), thickness);
    else
        bar = QRectF((size.width() - thickness) / 2, 0, thickness, size.height());
    painter.drawRoundedRect(bar, thickness / 2, thickness / 2);
    return pixmap;
}

} // namespace WheelDrawing
