// Makes the pictures of the solutions pages: line drawings of the devices, the workspaces and
// the desk with its hot-spot places, recoloured bootstrap icons, the coupon nine-patch and the
// frames of the click guide. Run through make-solution-pictures.sh.
//
// Usage: SolutionPictures <bootstrap-icons svg folder> <resources folder> <frames folder>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// Paints pictures with QPainter on transparent canvases and saves them as PNG, apart from one icon
// that is written as SVG. DrawDevice is the shared piece: it draws a device in a 100 x 100
// coordinate system, and the device pictures, hot-spot plates and workspace scenes place it at
// their own size and position. MakePictures holds the list of outputs with their sizes, and main
// checks the arguments before calling it. A failed picture sets the shared g_failed and the rest
// are still made, so the exit code covers the whole run.
const QColor kLine(0xD8, 0xD8, 0xD8);
const QColor kBody(0x3A, 0x3D, 0x42);
const QColor kDark(0x1F, 0x21, 0x24);
const QColor kAccent(0x12, 0x8F, 0xFF);
const QColor kDesk(0x5A, 0x4A, 0x3C);

// Kinds that share a case in DrawDevice differ there in their measures only, except that
// SmallWebcam also gets a privacy cover. A new kind needs its own case, or it is drawn as nothing.
enum class Kind { Webcam, WideWebcam, SmallWebcam, VideoBar, RoundSpeaker, SquareSpeaker, SmallSpeaker, OverEarHeadset, OnEarHeadset };

// Render hints belong to the painter, not to the image, so each function that opens a painter to
// draw shapes calls this before it draws.
void Begin(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// One device in the unit square scaled to `size`, centred on `centre` (unit coordinates).
void DrawDevice(QPainter& painter, Kind kind, double size, QPointF centre)
{
    // The transform, pen and brush set below would otherwise stay in force for the caller, which
    // may place several devices with the same painter.
    painter.save();
    // The centre is counted in multiples of the device's own size, so a caller divides the wanted
    // place by the device's share of the picture. In a 540 px picture, a device of 0.3 has size
    // 162, and a centre of 0.5 / 0.3 gives 270 - 81 = 189 as its left edge: it spans 189 to 351,
    // around the middle.
    painter.translate(centre.x() * size - size / 2, centre.y() * size - size / 2);
    // Comes after the translation, so that the offset above stays in picture pixels. From here on
    // the device is drawn in coordinates from 0 to 100, and pen widths scale too: 2.2 becomes 3.74
    // px in a 170 px picture.
    painter.scale(size / 100.0, size / 100.0);
    const QPen edge(kLine, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(edge);
    painter.setBrush(kBody);
    switch (kind) {
    case Kind::Webcam:
    case Kind::WideWebcam:
    case Kind::SmallWebcam: {
        // The body is centred on x = 50, so the 64 of a Webcam spans 18 to 82 and the 76 of a
        // WideWebcam spans 12 to 88.
        const double width = kind == Kind::WideWebcam ? 76 : (kind == Kind::Webcam ? 64 : 50);
        const double height = kind == Kind::SmallWebcam ? 26 : 30;
        const QRectF body(50 - width / 2, 30, width, height);
        // A corner radius of half the height turns both ends into half circles.
        painter.drawRoundedRect(body, height / 2, height / 2);
        painter.setBrush(kDark);
        // Lens and accent ring follow the body's height: at 30 their radii are 9.6 and 4.8.
        painter.drawEllipse(body.center(), height * 0.32, height * 0.32);
        painter.setPen(QPen(kAccent, 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(body.center(), height * 0.16, height * 0.16);
        painter.setPen(edge);
        painter.drawLine(QPointF(50, body.bottom()), QPointF(50, body.bottom() + 12));
        painter.drawLine(QPointF(36, body.bottom() + 12), QPointF(64, body.bottom() + 12));
        // Drawn after the lens and kept clear of it: the lens ends at 50 + 26 x 0.32 = 58.3, the
        // cover reaches from 61 to 67 and the body ends at 75.
        if (kind == Kind::SmallWebcam) {
            // The privacy cover beside the lens.
            painter.setBrush(kLine);
            painter.drawRoundedRect(QRectF(body.center().x() + 11, body.top() + 6, 6, height - 12), 2, 2);
        }
        break;
    }
    case Kind::VideoBar: {
        const QRectF body(8, 38, 84, 22);
        painter.drawRoundedRect(body, 9, 9);
        painter.setBrush(kDark);
        painter.drawEllipse(body.center(), 7, 7);
        painter.setPen(QPen(kAccent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(body.center(), 3, 3);
        // A point takes the shape of the pen's cap, so the round cap makes each one a dot as wide
        // as the pen.
        painter.setPen(QPen(kLine, 1.8, Qt::SolidLine, Qt::RoundCap));
        // Two speaker grilles mirrored about the lens: the columns lie 17, 22, 27 and 32 from the
        // middle, so at x = 67 to 82 on the right and 33 down to 18 on the left, with rows at y =
        // 43, 49 and 55.
        for (int side : {-1, 1})
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column)
                    painter.drawPoint(QPointF(50 + side * (17 + column * 5), 43 + row * 6));
        painter.setPen(edge);
        painter.drawLine(QPointF(50, 60), QPointF(50, 68));
        painter.drawLine(QPointF(38, 68), QPointF(62, 68));
        break;
    }
    case Kind::RoundSpeaker:
    case Kind::SmallSpeaker: {
        const double r = kind == Kind::RoundSpeaker ? 38 : 30;
        // The height is 0.6 of the width, which shows the round body at a slant; the dark top is
        // flatter and sits slightly higher.
        painter.drawEllipse(QPointF(50, 52), r, r * 0.6);
        painter.setBrush(kDark);
        painter.drawEllipse(QPointF(50, 50), r * 0.55, r * 0.3);
        painter.setPen(QPen(kAccent, 2.2));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 200 degrees and running for 140, the light covers the lower front edge, up
        // to 340 degrees.
        painter.drawArc(QRectF(50 - r * 0.82, 52 - r * 0.5, r * 1.64, r), 200 * 16, 140 * 16);
        painter.setPen(QPen(kLine, 3.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i)
            painter.drawPoint(QPointF(50 + i * r * 0.25, 50));
        break;
    }
    case Kind::SquareSpeaker: {
        const QRectF body(16, 28, 68, 46);
        painter.drawRoundedRect(body, 14, 14);
        painter.setBrush(kDark);
        // The inset is larger at the bottom: the panel ends at y = 60 and the body at 74, which
        // leaves a strip for the accent line at 67.
        painter.drawRoundedRect(body.adjusted(10, 8, -10, -14), 8, 8);
        painter.setPen(QPen(kAccent, 2.2));
        painter.drawLine(QPointF(30, 67), QPointF(70, 67));
        break;
    }
    case Kind::OverEarHeadset:
    case Kind::OnEarHeadset: {
        const double cup = kind == Kind::OverEarHeadset ? 15 : 12;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kLine, 5, Qt::SolidLine, Qt::RoundCap));
        // The headband runs from 10 to 170 degrees, the upper part of an ellipse whose sides lie
        // at x = 22 and 78. The ear cups are centred on the same two values, so the three must
        // move together.
        painter.drawArc(QRectF(22, 16, 56, 60), 10 * 16, 160 * 16);
        painter.setPen(edge);
        painter.setBrush(kBody);
        // Drawn after the headband, so that the cups cover its ends. With a cup of 15 the left one
        // spans x = 11.5 to 32.5 and y = 35 to 68, where the boom starts.
        painter.drawRoundedRect(QRectF(22 - cup * 0.7, 50 - cup, cup * 1.4, cup * 2.2), cup * 0.6, cup * 0.6);
        painter.drawRoundedRect(QRectF(78 - cup * 0.7, 50 - cup, cup * 1.4, cup * 2.2), cup * 0.6, cup * 0.6);
        // The microphone boom.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kLine, 2.4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath boom;
        boom.moveTo(22, 68);
        boom.quadTo(26, 86, 44, 86);
        painter.drawPath(boom);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAccent);
        // The dot reaches from x = 43 to 49 and so covers the end of the boom at 44.
        painter.drawEllipse(QPointF(46, 86), 3, 3);
        break;
    }
    }
    painter.restore();
}

QImage DevicePicture(Kind kind, int sizePx)
{
    // The device's size equals the canvas and its centre is the canvas's centre, so its 100 x 100
    // square fills the picture exactly.
    QImage image = Canvas(sizePx, sizePx);
    QPainter painter(&image);
    Begin(painter);
    DrawDevice(painter, kind, sizePx, QPointF(0.5, 0.5));
    return image;
}

// A hot-spot picture: the device on a round, lit plate.
QImage TypicalPicture(Kind kind, int sizePx)
{
    QImage image = Canvas(sizePx, sizePx);
    QPainter painter(&image);
    Begin(painter);
    // The light fades to full transparency at the radius where the ellipse ends, so the plate
    // shows no hard edge.
    QRadialGradient plate(QPointF(sizePx / 2.0, sizePx / 2.0), sizePx / 2.0);
    plate.setColorAt(0, QColor(0x12, 0x8F, 0xFF, 90));
    plate.setColorAt(0.8, QColor(0x12, 0x8F, 0xFF, 40));
    plate.setColorAt(1, QColor(0x12, 0x8F, 0xFF, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawEllipse(QRectF(0, 0, sizePx, sizePx));
    painter.setPen(QPen(QColor(255, 255, 255, 150), sizePx / 60.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(sizePx * 0.06, sizePx * 0.06, sizePx * 0.88, sizePx * 0.88));
    // Dividing by 0.85 cancels the device's scale and keeps it in the middle. At 300 px the device
    // is 255 px wide, its centre 0.5 / 0.85 x 255 = 150.
    DrawDevice(painter, kind, sizePx * 0.85, QPointF(0.5 / 0.85, 0.5 / 0.85));
    return image;
}

// A desk seen from the front: top, legs, a monitor and a lamp.
void DrawDesk(QPainter& painter, const QRectF& area, bool monitor)
{
    // Positions are fractions of the area, while corner radii and the glow's inset are fixed
    // pixels. The painter is not restored at the end, so a caller must set its own pen and brush
    // before it draws on.
    const double w = area.width();
    const double h = area.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDesk);
    painter.drawRoundedRect(QRectF(area.left() + w * 0.05, area.top() + h * 0.62, w * 0.9, h * 0.06), 6, 6);
    painter.setBrush(QColor(0x44, 0x3A, 0x30));
    painter.drawRect(QRectF(area.left() + w * 0.1, area.top() + h * 0.68, w * 0.03, h * 0.3));
    painter.drawRect(QRectF(area.left() + w * 0.87, area.top() + h * 0.68, w * 0.03, h * 0.3));
    if (!monitor)
        return;
    const QRectF screen(area.left() + w * 0.3, area.top() + h * 0.16, w * 0.4, h * 0.34);
    // The frame grows with the desk but is at least 2 px wide: 540 gives 2.7, and widths below 400
    // take the minimum.
    painter.setPen(QPen(kLine, std::max(2.0, w / 200)));
    painter.setBrush(kDark);
    painter.drawRoundedRect(screen, 8, 8);
    QLinearGradient glow(screen.topLeft(), screen.bottomRight());
    glow.setColorAt(0, QColor(0x12, 0x8F, 0xFF, 80));
    glow.setColorAt(1, QColor(0x12, 0x8F, 0xFF, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(screen.adjusted(6, 6, -6, -6), 4, 4);
    painter.setBrush(kLine);
    // The stand starts at the screen's lower edge, 0.16 + 0.34 = 0.5 of the height, and ends at
    // 0.6. The foot fills 0.6 to 0.62, where the desk top begins, so changing one of these
    // fractions opens a gap.
    painter.drawRect(QRectF(screen.center().x() - w * 0.01, screen.bottom(), w * 0.02, h * 0.1));
    painter.drawRoundedRect(QRectF(screen.center().x() - w * 0.07, area.top() + h * 0.6, w * 0.14, h * 0.02), 3, 3);
}

QImage WorkspacePicture(int which, int sizePx)
{
    // The value 0 gives the desk with a monitor, 1 the laptop on a table, and any other value the
    // outdoor scene. Later shapes cover earlier ones, so the background is painted first and the
    // devices last.
    QImage image = Canvas(sizePx, sizePx);
    QPainter painter(&image);
    Begin(painter);
    QLinearGradient sky(0, 0, 0, sizePx);
    sky.setColorAt(0, QColor(0x2E, 0x3A, 0x4C));
    sky.setColorAt(1, QColor(0x22, 0x26, 0x2E));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(0, 0, sizePx, sizePx), sizePx * 0.06, sizePx * 0.06);
    const QRectF area(0, 0, sizePx, sizePx);
    const double s = sizePx;
    if (which == 0) {
        DrawDesk(painter, area, true);
        // The camera's centre lies at 0.15 of the height, just above the screen's upper edge at
        // 0.16.
        DrawDevice(painter, Kind::VideoBar, s * 0.3, QPointF(0.5 / 0.3, 0.15 / 0.3));
        // The speaker's square starts at 0.56 - 0.1 = 0.46 and its body ends at 74 of 100, so at
        // 0.46 + 0.148 = 0.608, just above the desk top at 0.62.
        DrawDevice(painter, Kind::SquareSpeaker, s * 0.2, QPointF(0.25 / 0.2, 0.56 / 0.2));
        DrawDevice(painter, Kind::OverEarHeadset, s * 0.22, QPointF(0.76 / 0.22, 0.53 / 0.22));
    } else if (which == 1) {
        // A laptop on a small table, with a bag beside it.
        DrawDesk(painter, area, false);
        painter.setPen(QPen(kLine, s / 150));
        painter.setBrush(kDark);
        // The lid ends at 0.58, where the base begins, and the base ends at 0.62, the upper edge
        // of the table that DrawDesk has drawn.
        painter.drawRoundedRect(QRectF(s * 0.33, s * 0.34, s * 0.34, s * 0.24), 6, 6);
        painter.setBrush(kBody);
        painter.drawRoundedRect(QRectF(s * 0.28, s * 0.58, s * 0.44, s * 0.04), 4, 4);
        painter.setBrush(QColor(0x4A, 0x55, 0x66));
        painter.drawRoundedRect(QRectF(s * 0.74, s * 0.72, s * 0.16, s * 0.2), 10, 10);
        DrawDevice(painter, Kind::Webcam, s * 0.2, QPointF(0.5 / 0.2, 0.28 / 0.2));
        DrawDevice(painter, Kind::RoundSpeaker, s * 0.2, QPointF(0.18 / 0.2, 0.54 / 0.2));
        DrawDevice(painter, Kind::OverEarHeadset, s * 0.2, QPointF(0.82 / 0.2, 0.52 / 0.2));
    } else {
        // Outdoors: a sun, a tree and a bench.
        painter.setBrush(QColor(0xFF, 0xC8, 0x57));
        // The pen is still switched off from the background, so the shapes of this scene have no
        // outline.
        painter.drawEllipse(QPointF(s * 0.78, s * 0.2), s * 0.08, s * 0.08);
        painter.setBrush(QColor(0x3C, 0x7A, 0x4E));
        painter.drawEllipse(QPointF(s * 0.2, s * 0.42), s * 0.15, s * 0.17);
        painter.setBrush(QColor(0x5A, 0x44, 0x30));
        painter.drawRect(QRectF(s * 0.185, s * 0.55, s * 0.03, s * 0.35));
        painter.setBrush(QColor(0x2E, 0x4A, 0x36));
        // The ground is painted after the trunk, which runs down to 0.9, and so hides its foot.
        // The bench legs drawn next end at 0.88, on the ground's upper edge.
        painter.drawRect(QRectF(0, s * 0.88, s, s * 0.12));
        painter.setBrush(kDesk);
        painter.drawRoundedRect(QRectF(s * 0.4, s * 0.7, s * 0.5, s * 0.05), 5, 5);
        painter.drawRect(QRectF(s * 0.44, s * 0.75, s * 0.03, s * 0.13));
        painter.drawRect(QRectF(s * 0.83, s * 0.75, s * 0.03, s * 0.13));
        DrawDevice(painter, Kind::SmallWebcam, s * 0.2, QPointF(0.55 / 0.2, 0.58 / 0.2));
        DrawDevice(painter, Kind::SmallSpeaker, s * 0.18, QPointF(0.78 / 0.18, 0.64 / 0.18));
        DrawDevice(painter, Kind::OnEarHeadset, s * 0.2, QPointF(0.5 / 0.2, 0.35 / 0.2));
    }
    return image;
}

// The desk of the workspace page; the hot spots lie over the camera (top middle), the
// speakerphone (left) and the headset (right). Aspect 1.912568.
QImage DeskPicture(int widthPx)
{
    // The height follows from the width: 1400 gives 732.
    const int heightPx = static_cast<int>(std::lround(widthPx / 1.912568));
    QImage image = Canvas(widthPx, heightPx);
    QPainter painter(&image);
    Begin(painter);
    const double w = widthPx;
    const double h = heightPx;
    QRadialGradient room(QPointF(w * 0.5, h * 0.35), w * 0.6);
    room.setColorAt(0, QColor(0x3A, 0x44, 0x52));
    room.setColorAt(1, QColor(0x26, 0x28, 0x2C));
    painter.setPen(Qt::NoPen);
    painter.setBrush(room);
    painter.drawRoundedRect(QRectF(0, 0, w, h), h * 0.04, h * 0.04);
    // Desk top in perspective.
    QPainterPath top;
    // The front edge is wider than the back edge, 0.84 against 0.6 of the width, which gives the
    // perspective. The strip filled below it has the front edge's width and serves as the desk's
    // thickness.
    top.moveTo(w * 0.08, h * 0.92);
    top.lineTo(w * 0.2, h * 0.5);
    top.lineTo(w * 0.8, h * 0.5);
    top.lineTo(w * 0.92, h * 0.92);
    top.closeSubpath();
    QLinearGradient wood(0, h * 0.5, 0, h * 0.92);
    wood.setColorAt(0, QColor(0x6A, 0x57, 0x46));
    wood.setColorAt(1, QColor(0x4A, 0x3C, 0x30));
    painter.fillPath(top, wood);
    painter.fillRect(QRectF(w * 0.08, h * 0.92, w * 0.84, h * 0.03), QColor(0x3A, 0x2F, 0x26));
    // Monitor under the camera's place.
    const QRectF screen(w * 0.33, h * 0.17, w * 0.34, h * 0.3);
    painter.setPen(QPen(kLine, w / 400));
    painter.setBrush(kDark);
    painter.drawRoundedRect(screen, w / 120, w / 120);
    QLinearGradient glow(screen.topLeft(), screen.bottomRight());
    glow.setColorAt(0, QColor(0x12, 0x8F, 0xFF, 90));
    glow.setColorAt(1, QColor(0x12, 0x8F, 0xFF, 15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(screen.adjusted(w / 140, w / 140, -w / 140, -w / 140), w / 200, w / 200);
    painter.setBrush(kLine);
    // The stand runs from the screen's lower edge at 0.47 down to the foot at 0.54, which is past
    // the desk's back edge at 0.5, so the monitor stands on the desk.
    painter.drawRect(QRectF(w * 0.49, screen.bottom(), w * 0.02, h * 0.07));
    painter.drawRoundedRect(QRectF(w * 0.43, h * 0.54, w * 0.14, h * 0.02), 4, 4);
    // Keyboard and mouse.
    painter.setBrush(kBody);
    painter.drawRoundedRect(QRectF(w * 0.39, h * 0.66, w * 0.22, h * 0.07), 6, 6);
    painter.drawEllipse(QRectF(w * 0.63, h * 0.67, w * 0.03, h * 0.06));
    // A plant at the back left.
    painter.setBrush(QColor(0x3C, 0x7A, 0x4E));
    painter.drawEllipse(QPointF(w * 0.14, h * 0.32), w * 0.05, h * 0.12);
    painter.setBrush(QColor(0x55, 0x4A, 0x40));
    // The pot starts at 0.42, above the plant's lower end at 0.44, and is painted later so that it
    // covers that end.
    painter.drawRect(QRectF(w * 0.12, h * 0.42, w * 0.04, h * 0.08));
    return image;
}

// A ticket-like badge, the ends of the nine-patch fixed and its middle stretching.
QImage CouponNinePatch()
{
    // The size of the badge itself; the nine-patch is one pixel larger on each side. Black pixels
    // in its top row mark the columns that stretch, those in its left column the rows that
    // stretch.
    const int width = 60;
    const int height = 30;
    QImage content = Canvas(width, height);
    {
        // The inner block ends this painter before the finished badge is copied into the larger
        // image.
        QPainter painter(&content);
        Begin(painter);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 8, 8);
        QPainterPath notches;
        notches.addEllipse(QPointF(0, height / 2.0), 4, 4);
        notches.addEllipse(QPointF(width, height / 2.0), 4, 4);
        // The circles are centred on the left and right edges, so subtracting them cuts a half
        // circle of radius 4 out of each side.
        painter.fillPath(shape.subtracted(notches), QColor(0xEB, 0x4F, 0x00));
    }
    QImage image(width + 2, height + 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(1, 1, content);
    // Ended by hand, since the marks below are set on the image directly and no painter should be
    // active on it then.
    painter.end();
    // Content columns 14 to 45 stretch, marked at 15 to 46 because of the border. The outer 14 on
    // each side keep their shape, with the rounded corners and the notches inside them.
    for (int x = 14; x < width - 14; ++x)
        image.setPixel(x + 1, 0, qRgba(0, 0, 0, 255));
    // Content rows 10 to 19 stretch, which leaves the corners of radius 8 outside the range.
    for (int y = 10; y < height - 10; ++y)
        image.setPixel(0, y + 1, qRgba(0, 0, 0, 255));
    return image;
}

// One frame of the click guide: a white dot with a ring spreading out and fading.
QImage GuideFrame(int sizePx, double phase)
{
    QImage image = Canvas(sizePx, sizePx);
    QPainter painter(&image);
    Begin(painter);
    const QPointF centre(sizePx / 2.0, sizePx / 2.0);
    // The phase runs from 0 up to, but not including, 1. The ring's radius grows from 0.18 towards
    // 0.48 of the size while its opacity falls from 230 towards 0: at 72 px and phase 0.5 the
    // radius is 23.76 and the opacity 115.
    const double ring = sizePx * (0.18 + 0.3 * phase);
    painter.setPen(QPen(QColor(255, 255, 255, int(230 * (1.0 - phase))), sizePx / 14.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, ring, ring);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawEllipse(centre, sizePx * 0.14, sizePx * 0.14);
    painter.setBrush(kAccent);
    // Painted over the larger white dot, so that a white rim stays around the accent colour.
    painter.drawEllipse(centre, sizePx * 0.08, sizePx * 0.08);
    return image;
}

// A chevron of 32 x 7 (at 3x), pointing down or up.
QImage Chevron(bool down)
{
    QImage image = Canvas(96, 21);
    QPainter painter(&image);
    Begin(painter);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Image coordinates grow downwards, so the middle point at y = 17 makes the chevron point
    // down. The 4 px pen reaches from 2 to 19, inside the height of 21.
    const double top = down ? 4 : 17;
    const double bottom = down ? 17 : 4;
    painter.drawPolyline(QVector<QPointF>{{36, top}, {48, bottom}, {60, top}});
    return image;
}

void MakePictures(const QString& icons, const QString& out, const QString& framesDir)
{
    const QString folder = out + "/Images/Solution/";
    // The code becomes part of the file names, and two codes may share one drawing, as 5114 and
    // 5116 do. It is a plain char pointer, so the loop wraps it in a QByteArray to compare the
    // text and not the address.
    const struct {
        const char* code;
        Kind kind;
    } devices[] = {{"5244", Kind::VideoBar},     {"5230", Kind::Webcam},        {"5240", Kind::SmallWebcam},
                   {"5114", Kind::SquareSpeaker}, {"5110", Kind::RoundSpeaker}, {"5104", Kind::SmallSpeaker},
                   {"5116", Kind::SquareSpeaker}, {"6150", Kind::OverEarHeadset}, {"6152", Kind::OnEarHeadset}};
    for (const auto& device : devices) {
        SaveImage(DevicePicture(device.kind, 170), folder + "device" + device.code + ".png");
        // The typical devices of the workspaces; the 5116 and 6152 are never typical.
        if (QByteArray(device.code) != "5116" && QByteArray(device.code) != "6152")
            SaveImage(TypicalPicture(device.kind, 300), folder + "typical" + device.code + ".png");
    }
    SaveImage(WorkspacePicture(0, 540), folder + "DedicatedWorkspace.png");
    SaveImage(WorkspacePicture(1, 540), folder + "PopupWorkspace.png");
    SaveImage(WorkspacePicture(2, 540), folder + "AnyWhereWorkpace.png");
    SaveImage(DeskPicture(1400), folder + "SL_Workspace.png");
    SaveImage(CouponNinePatch(), folder + "coupon.png");
    SaveImage(Chevron(true), folder + "SL_Expend.png");
    SaveImage(Chevron(false), folder + "SL_Collapse.png");

    // The number given to RecolouredIcon does not set the size of a PNG: RenderIcon scales the
    // icon to its last argument and centres it in the canvas. An icon of 11 in a canvas of 16, as
    // for deleteDevice.png, starts at 2.5.
    SaveImage(RenderIcon(RecolouredIcon(icons, "link-45deg", "#36E754", 17), 51, 51), folder + "connection.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "x-lg", "#FFFFFF", 16), 16, 11), folder + "deleteDevice.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "play-circle-fill", "#FFFFFF", 32), 96, 96), folder + "playVideo.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "play-circle-fill", "#128FFF", 32), 96, 96),
              folder + "playVideoHover.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "play-circle-fill", "#69B8FF", 32), 96, 96),
              folder + "playVideoPressed.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "cart3", "#FFFFFF", 24), 72, 72), folder + "cart.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "plus-lg", "#BABABA", 16), 16, 12), folder + "plusSign.png");
    // Written as SVG without rendering, so here the 16 is the size that the file carries.
    WriteFile(folder + "back.svg", RecolouredIcon(icons, "arrow-left", "#FFFFFF", 16));

    QDir().mkpath(framesDir + "/SL_guide");
    // The phases are 0, 1/24 and so on up to 23/24. Phase 1, with its invisible ring, is left out,
    // so a loop goes from the faintest ring straight back to the first frame. The names are padded
    // to two digits, 00.png to 23.png, which keeps them in order when sorted.
    const int frames = 24;
    for (int i = 0; i < frames; ++i)
        SaveImage(GuideFrame(72, double(i) / frames),
                  QString("%1/SL_guide/%2.png").arg(framesDir).arg(i, 2, 10, QChar('0')));
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "SolutionPictures";
    // Must be set before QGuiApplication is built, which loads the platform plugin. It replaces a
    // value from the environment and lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: SolutionPictures <bootstrap svg folder> <resources folder> <frames folder>\n");
        return 2;
    }
    MakePictures(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    // 0 means that no failure was reported, 1 that at least one was; 2 above stands for wrong
    // usage.
    return g_failed ? 1 : 0;
}
