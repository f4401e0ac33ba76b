// Makes the guides' pictures: the tour bubbles (nine-patches), the highlight ring, the bubble's
// close icon and the four pictures of the 6150 headset's beginner guide. Run through
// make-guide-pictures.sh.
//
// Usage: GuidePictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QtMath>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// The tour bubble, at three times its display size: the body's corner radius, the arrow's depth
// and base.
constexpr int kRadius = 24;
constexpr int kArrowDepth = 24;
constexpr int kArrowBase = 48;
const QColor kBubbleColour(0x12, 0x8F, 0xFF);

// [begin, end) of a stretchable run, in content pixels.
using Run = QPair<int, int>;

struct BubbleShape {
    int width = 0;
    int height = 0;
    // The body (without the arrow) and the arrow's three corners.
    QRectF body;
    QPolygonF arrow;
    QVector<Run> columnRuns;
    QVector<Run> rowRuns;
};

// A bubble with its arrow on top, the tip `tipX` pixels from the left edge.
BubbleShape TopArrowBubble(int width, int height, double tipX, QVector<Run> columnRuns, QVector<Run> rowRuns)
{
    BubbleShape shape;
    shape.width = width;
    shape.height = height;
    shape.body = QRectF(0, kArrowDepth, width, height - kArrowDepth);
    shape.arrow << QPointF(tipX - kArrowBase / 2.0, kArrowDepth + 1) << QPointF(tipX, 0)
                << QPointF(tipX + kArrowBase / 2.0, kArrowDepth + 1);
    shape.columnRuns = std::move(columnRuns);
    shape.rowRuns = std::move(rowRuns);
    return shape;
}

// A bubble with its arrow in the middle of its left side.
BubbleShape LeftArrowBubble(int width, int height, QVector<Run> columnRuns, QVector<Run> rowRuns)
{
    BubbleShape shape;
    shape.width = width;
    shape.height = height;
    shape.body = QRectF(kArrowDepth, 0, width - kArrowDepth, height);
    const double mid = height / 2.0;
    shape.arrow << QPointF(kArrowDepth + 1, mid - kArrowBase / 2.0) << QPointF(0, mid)
                << QPointF(kArrowDepth + 1, mid + kArrowBase / 2.0);
    shape.columnRuns = std::move(columnRuns);
    shape.rowRuns = std::move(rowRuns);
    return shape;
}

// The nine-patch file: the drawn bubble framed by a guide row and column (opaque black marks the
// stretchable runs) and an empty last row and column.
QImage NinePatchOf(const BubbleShape& shape)
{
    QImage content = Canvas(shape.width, shape.height);
    {
        QPainter painter(&content);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(shape.body, kRadius, kRadius);
        path.addPolygon(shape.arrow);
        path.setFillRule(Qt::WindingFill);
        painter.fillPath(path.simplified(), kBubbleColour);
    }
    QImage image(shape.width + 2, shape.height + 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(1, 1, content);
    painter.end();
    for (const Run& run : shape.columnRuns)
        for (int x = run.first; x < run.second; ++x)
            image.setPixel(x + 1, 0, qRgba(0, 0, 0, 255));
    for (const Run& run : shape.rowRuns)
        for (int y = run.first; y < run.second; ++y)
            image.setPixel(0, y + 1, qRgba(0, 0, 0, 255));
    return image;
}

// The highlight ring around a marked control: a white circle in a soft blue glow, 144 x 144.
QImage DrawRing()
{
    QImage image = Canvas(144, 144);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(72, 72);
    QRadialGradient glow(centre, 72);
    glow.setColorAt(0.78, QColor(0x12, 0x8F, 0xFF, 0));
    glow.setColorAt(0.88, QColor(0x12, 0x8F, 0xFF, 150));
    glow.setColorAt(1.0, QColor(0x12, 0x8F, 0xFF, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 72, 72);
    painter.setPen(QPen(Qt::white, 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 63, 63);
    return image;
}

// The beginner pictures: line drawings on a dark panel, 1350 x 747 (shown at 450 x 249).
constexpr int kPictureWidth = 1350;
constexpr int kPictureHeight = 747;
const QColor kPanel(0x2C, 0x2F, 0x36);
const QColor kLine(0xD8, 0xD8, 0xD8);
const QColor kBody(0x4A, 0x4F, 0x58);
const QColor kSkin(0x5E, 0x64, 0x6E);
const QColor kAccent(0x12, 0x8F, 0xFF);
const QColor kMuted(0x8A, 0x8A, 0x8A);
const QColor kMute(0xEB, 0x4F, 0x00);

QString g_icons;

void BeginPicture(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPanel);
    painter.drawRoundedRect(QRectF(0, 0, kPictureWidth, kPictureHeight), 36, 36);
}

void DrawIcon(QPainter& painter, const QString& name, const QColor& colour, const QRectF& area)
{
    QSvgRenderer renderer(RecolouredIcon(g_icons, name, colour.name(), int(area.width())));
    if (!renderer.isValid()) {
        Fail("invalid icon " + name);
        return;
    }
    renderer.render(&painter, area);
}

// An arrow head at `tip`, pointing along the angle (degrees, 0 to the right, counter-clockwise).
void ArrowHead(QPainter& painter, const QPointF& tip, double angleDegrees, const QColor& colour, double size = 30)
{
    const double angle = qDegreesToRadians(angleDegrees);
    const QPointF back(-std::cos(angle) * size, std::sin(angle) * size);
    const QPointF side(std::sin(angle) * size * 0.55, std::cos(angle) * size * 0.55);
    QPolygonF head;
    head << tip << tip + back + side << tip + back - side;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
}

void StraightArrow(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour, bool both = false)
{
    painter.setPen(QPen(colour, 9, Qt::SolidLine, Qt::RoundCap));
    const QLineF line(from, to);
    QLineF shaft(line);
    shaft.setLength(line.length() - 20);
    if (both)
        shaft.setP1(line.pointAt(20 / line.length()));
    painter.drawLine(shaft);
    ArrowHead(painter, to, line.angle(), colour);
    if (both)
        ArrowHead(painter, from, line.angle() + 180, colour);
}

// An arc around `centre` from `startDegrees` over `spanDegrees` (counter-clockwise when positive)
// with a head at its end.
void ArcArrow(QPainter& painter, const QPointF& centre, double radius, double startDegrees, double spanDegrees,
              const QColor& colour)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.setPen(QPen(colour, 9, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const double endTrim = spanDegrees > 0 ? -8 : 8;
    painter.drawArc(box, int(startDegrees * 16), int((spanDegrees + endTrim) * 16));
    const double end = qDegreesToRadians(startDegrees + spanDegrees);
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    ArrowHead(painter, tip, startDegrees + spanDegrees + (spanDegrees > 0 ? 90 : -90), colour);
}

// A head seen from the front, centred at `centre` (the middle of the face).
void DrawHead(QPainter& painter, const QPointF& centre)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSkin);
    painter.drawRoundedRect(QRectF(centre.x() - 45, centre.y() + 120, 90, 90), 20, 20);
    painter.drawRoundedRect(QRectF(centre.x() - 170, centre.y() + 190, 340, 140), 70, 70);
    painter.drawEllipse(centre, 115, 145);
}

// A headset seen from the front over a head at `centre`; the boom hangs from the left or the
// right ear cup (as seen) and is lowered to the mouth.
void DrawHeadsetFront(QPainter& painter, const QPointF& centre, bool boomOnLeft, const QColor& boomColour)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kLine, 16, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(centre.x() - 140, centre.y() - 185, 280, 300), 10 * 16, 160 * 16);
    painter.setPen(QPen(kLine, 5));
    painter.setBrush(kBody);
    for (const double side : {-1.0, 1.0})
        painter.drawRoundedRect(QRectF(centre.x() + side * 140 - 34, centre.y() - 55, 68, 120), 28, 28);
    const double side = boomOnLeft ? -1 : 1;
    QPainterPath boom;
    boom.moveTo(centre.x() + side * 140, centre.y() + 50);
    boom.cubicTo(centre.x() + side * 140, centre.y() + 120, centre.x() + side * 80, centre.y() + 110,
                 centre.x() + side * 40, centre.y() + 100);
    painter.setPen(QPen(boomColour, 12, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(boom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(boomColour);
    painter.drawEllipse(QPointF(centre.x() + side * 34, centre.y() + 100), 16, 13);
}

// Page 1: the headset worn with the boom on either side, the headband adjusting.
QImage DrawWearing()
{
    QImage image = Canvas(kPictureWidth, kPictureHeight);
    QPainter painter(&image);
    BeginPicture(painter);
    for (const bool left : {true, false}) {
        const QPointF centre(left ? 400 : 950, 330);
        DrawHead(painter, centre);
        DrawHeadsetFront(painter, centre, left, kAccent);
        // The headband slides up and down.
        const double x = centre.x() + (left ? -215 : 215);
        StraightArrow(painter, QPointF(x, centre.y() - 150), QPointF(x, centre.y() - 30), kMuted, true);
    }
    // Either side: the boom is swapped over.
    StraightArrow(painter, QPointF(605, 330), QPointF(745, 330), kAccent, true);
    return image;
}

// An ear cup seen from the side: a rounded body with a control knob in its middle.
void DrawEarCup(QPainter& painter, const QPointF& centre, double radius)
{
    painter.setPen(QPen(kLine, 6));
    painter.setBrush(kBody);
    painter.drawEllipse(centre, radius, radius * 1.12);
    painter.setBrush(QColor(0x36, 0x3A, 0x42));
    painter.drawEllipse(centre, radius * 0.55, radius * 0.55);
}

// Page 2: the ear cup's knob turns the volume a step at a time and its press answers calls.
QImage DrawAudioControls()
{
    QImage image = Canvas(kPictureWidth, kPictureHeight);
    QPainter painter(&image);
    BeginPicture(painter);
    const QPointF cup(540, 374);
    DrawEarCup(painter, cup, 230);
    DrawIcon(painter, "telephone-fill", kAccent, QRectF(cup.x() - 50, cup.y() - 50, 100, 100));
    ArcArrow(painter, cup, 165, 100, 65, kAccent);
    ArcArrow(painter, cup, 165, 80, -65, kAccent);
    DrawIcon(painter, "plus-lg", kLine, QRectF(cup.x() - 200, cup.y() - 10, 64, 64));
    DrawIcon(painter, "dash-lg", kLine, QRectF(cup.x() + 136, cup.y() - 10, 64, 64));
    // The volume a step per turn.
    DrawIcon(painter, "volume-up-fill", kLine, QRectF(930, 210, 150, 150));
    painter.setPen(Qt::NoPen);
    for (int step = 0; step < 5; ++step) {
        painter.setBrush(step < 3 ? kAccent : kMuted);
        painter.drawRoundedRect(QRectF(910 + step * 56, 520 - step * 28, 36, 60 + step * 28), 8, 8);
    }
    return image;
}

// Page 3: the three ways to mute: the mute button, the ear cup turned outward for 2 s, the boom
// lifted.
QImage DrawMute()
{
    QImage image = Canvas(kPictureWidth, kPictureHeight);
    QPainter painter(&image);
    BeginPicture(painter);
    const double columns[] = {225, 675, 1125};
    painter.setPen(QPen(QColor(0x44, 0x48, 0x50), 4));
    for (const double x : {450.0, 900.0})
        painter.drawLine(QPointF(x, 80), QPointF(x, 667));

    // The mute button on the ear cup.
    const double buttonCup = columns[0] - 30;
    DrawEarCup(painter, QPointF(buttonCup, 360), 130);
    painter.setPen(QPen(kMute, 6));
    painter.setBrush(QColor(0x5A, 0x2A, 0x14));
    painter.drawRoundedRect(QRectF(buttonCup + 100, 300, 50, 120), 20, 20);
    StraightArrow(painter, QPointF(buttonCup + 235, 360), QPointF(buttonCup + 162, 360), kAccent);

    // The ear cup with the boom turned outward, held for 2 seconds.
    painter.save();
    painter.translate(columns[1], 380);
    painter.rotate(-25);
    painter.setPen(QPen(kMuted, 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, 120), QPointF(0, 250));
    DrawEarCup(painter, QPointF(0, 0), 115);
    painter.restore();
    ArcArrow(painter, QPointF(columns[1], 380), 175, 120, 50, kAccent);
    DrawIcon(painter, "stopwatch", kLine, QRectF(columns[1] + 90, 130, 90, 90));

    // The boom lifted from its pivot at the ear cup's edge.
    QPainterPath boom;
    boom.moveTo(columns[2] - 70, 340);
    boom.cubicTo(columns[2] - 90, 280, columns[2] - 120, 220, columns[2] - 170, 170);
    painter.setPen(QPen(kMuted, 12, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(boom);
    DrawEarCup(painter, QPointF(columns[2], 420), 115);
    ArcArrow(painter, QPointF(columns[2], 420), 175, 205, -65, kAccent);

    // Each way mutes the microphone.
    for (const double x : columns)
        DrawIcon(painter, "mic-mute-fill", kMute, QRectF(x - 40, 600, 80, 80));
    return image;
}

// Page 4: the charging stand's upper piece slides down into its base; the headset then rests on
// it and charges.
QImage DrawChargingStand()
{
    QImage image = Canvas(kPictureWidth, kPictureHeight);
    QPainter painter(&image);
    BeginPicture(painter);
    const auto drawBase = [&painter](double x) {
        QPolygonF base;
        base << QPointF(x - 190, 640) << QPointF(x + 190, 640) << QPointF(x + 140, 560) << QPointF(x - 140, 560);
        painter.setPen(QPen(kLine, 6));
        painter.setBrush(kBody);
        painter.drawPolygon(base);
        painter.setBrush(QColor(0x22, 0x25, 0x2A));
        painter.drawRoundedRect(QRectF(x - 40, 545, 80, 28), 8, 8);
    };
    const auto drawUpper = [&painter](double x, double bottom) {
        QPainterPath upper;
        upper.moveTo(x - 30, bottom);
        upper.lineTo(x - 30, bottom - 300);
        upper.quadTo(x - 30, bottom - 350, x + 30, bottom - 350);
        upper.lineTo(x + 130, bottom - 350);
        upper.lineTo(x + 130, bottom - 310);
        upper.lineTo(x + 30, bottom - 310);
        upper.lineTo(x + 30, bottom);
        upper.closeSubpath();
        painter.setPen(QPen(kLine, 6));
        painter.setBrush(kBody);
        painter.drawPath(upper);
    };

    // Before: the upper piece above its slot.
    drawBase(330);
    drawUpper(330, 440);
    StraightArrow(painter, QPointF(470, 300), QPointF(470, 520), kAccent);

    StraightArrow(painter, QPointF(610, 400), QPointF(740, 400), kMuted);

    // After: assembled, with the headset hanging on it, charging.
    drawBase(1000);
    drawUpper(1000, 560);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kAccent, 14, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(950, 195, 230, 230), 20 * 16, 140 * 16);
    painter.setPen(QPen(kLine, 5));
    painter.setBrush(kBody);
    painter.drawRoundedRect(QRectF(925, 300, 56, 100), 24, 24);
    painter.drawRoundedRect(QRectF(1150, 300, 56, 100), 24, 24);
    DrawIcon(painter, "lightning-charge-fill", QColor(0x3C, 0xD0, 0x70), QRectF(1150, 470, 90, 90));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "GuidePictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: GuidePictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    g_icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    // The tour bubbles with their arrow towards the marked control. The top-left one points at
    // a control 23 px right of its left edge, the top-right one mirrors it; stretchable runs lie
    // where the edges are straight, on both sides of a centred arrow.
    const QString toolTip = out + "/Images/Common/ToolTip/";
    SaveImage(NinePatchOf(TopArrowBubble(276, 141, 69, {{130, 146}}, {{60, 100}})), toolTip + "ys.9.png");
    SaveImage(NinePatchOf(TopArrowBubble(276, 141, 276 - 69, {{130, 146}}, {{60, 100}})), toolTip + "zs.9.png");
    SaveImage(NinePatchOf(TopArrowBubble(144, 144, 72, {{30, 40}, {104, 114}}, {{60, 110}})), toolTip + "zss.9.png");
    SaveImage(NinePatchOf(LeftArrowBubble(144, 144, {{60, 110}}, {{30, 40}, {104, 114}})), toolTip + "zz.9.png");
    SaveImage(DrawRing(), toolTip + "selectedCircle@3x.png");

    // The bubble's close button: a white cross, shown at 24 x 24.
    SaveImage(RenderIcon(RecolouredIcon(g_icons, "x-lg", "#FFFFFF", 36), 72, 36), out + "/icon/close-normal.png");

    const QString guide = out + "/Images/Dongle6150/Guide/";
    SaveImage(DrawWearing(), guide + "Page1_WearingInstructions@3x.png");
    SaveImage(DrawAudioControls(), guide + "Page2_AudioCallControlInstructions@3x.png");
    SaveImage(DrawMute(), guide + "Page3_MuteInstructions@3x.png");
    SaveImage(DrawChargingStand(), guide + "Page4_ChargingStandAssembleInstructions@3x.png");
    return g_failed ? 1 : 0;
}
