// Makes the pictures of the camera device pages: the settings tabs' icons, the reset and
// framing marks, the light page's colour-temperature bars, the help dialogs' pictures (with the
// camera frame's scene-mode guide and HDR and WDR tips) and the device pictures of the 5244
// video bar and the 5248 and 5236 cameras, and the 5236 display toolbar's orientation switch.
// Run through make-camera-page-pictures.sh.
//
// Usage: CameraPagePictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

const char* const kWhite = "#FFFFFF";
const char* const kGrey = "#8A8A8E";
const char* const kBlue = "#128FFF";
const char* const kYellow = "#ECD400";
const char* const kLight = "#DCDCDC";

// A corner mark (top-left form), 48 px at 3x: two strokes meeting in the corner.
QImage Corner(const QColor& colour)
{
    QImage image = Canvas(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(0, 0, 48, 9));
    painter.drawRect(QRectF(0, 0, 9, 48));
    return image;
}

// An edge arrow pointing left, 36 x 60 at 3x.
QImage Arrow(const QColor& colour)
{
    QImage image = Canvas(36, 60);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    QPolygonF arrow;
    arrow << QPointF(4, 30) << QPointF(32, 4) << QPointF(32, 56);
    painter.drawPolygon(arrow);
    return image;
}

// A colour-temperature bar, 93 x 6 shown: one quarter of the cool-to-warm scale.
QImage TemperatureBar(int level)
{
    QImage image = Canvas(279, 18);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor stops[] = {QColor(0xBF, 0xE0, 0xFF), QColor(0xF0, 0xF4, 0xFF), QColor(0xFF, 0xF0, 0xD0),
                            QColor(0xFF, 0xD8, 0x90), QColor(0xFF, 0xB0, 0x50)};
    QLinearGradient gradient(0, 0, 279, 0);
    if (level < 0) {
        gradient.setColorAt(0, QColor(0x55, 0x55, 0x58));
        gradient.setColorAt(1, QColor(0x55, 0x55, 0x58));
    } else {
        gradient.setColorAt(0, stops[level]);
        gradient.setColorAt(1, stops[level + 1]);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(0, 0, 279, 18), 9, 9);
    return image;
}

QImage Card(QPainter& painter, QImage& image)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    painter.drawRoundedRect(QRectF(image.rect()), 24, 24);
    return image;
}

// The field-of-view help: a camera and its viewing cone over a scene, 300 x 150 shown.
QImage FovHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    painter.setBrush(QColor(0x8F, 0xC8, 0xFF, 120));
    QPolygonF cone;
    cone << QPointF(450, 390) << QPointF(120, 70) << QPointF(780, 70);
    painter.drawPolygon(cone);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    painter.drawRoundedRect(QRectF(390, 370, 120, 50), 14, 14);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawEllipse(QPointF(450, 395), 16, 16);
    painter.setPen(QPen(QColor(0x12, 0x8F, 0xFF), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(330, 270, 240, 240), 45 * 16, 90 * 16);
    return image;
}

// The Self-Frame help: a person framed by the picture's corner marks.
QImage SoloHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    painter.drawRoundedRect(QRectF(150, 50, 600, 350), 16, 16);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawEllipse(QPointF(450, 180), 55, 55);
    painter.drawRoundedRect(QRectF(360, 250, 180, 150), 60, 60);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 8));
    const QRectF frame(300, 90, 300, 290);
    const double l = 50;
    painter.drawLine(frame.topLeft(), frame.topLeft() + QPointF(l, 0));
    painter.drawLine(frame.topLeft(), frame.topLeft() + QPointF(0, l));
    painter.drawLine(frame.topRight(), frame.topRight() + QPointF(-l, 0));
    painter.drawLine(frame.topRight(), frame.topRight() + QPointF(0, l));
    painter.drawLine(frame.bottomLeft(), frame.bottomLeft() + QPointF(l, 0));
    painter.drawLine(frame.bottomLeft(), frame.bottomLeft() + QPointF(0, -l));
    painter.drawLine(frame.bottomRight(), frame.bottomRight() + QPointF(-l, 0));
    painter.drawLine(frame.bottomRight(), frame.bottomRight() + QPointF(0, -l));
    return image;
}

// The anti-flicker help: a lamp's flicker as a wave, steady after the filter.
QImage AntiFlickerHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    painter.setBrush(QColor(0xFF, 0xC8, 0x2E));
    painter.drawEllipse(QPointF(140, 225), 60, 60);
    QPainterPath wave;
    wave.moveTo(240, 225);
    for (int x = 240; x <= 520; x += 4)
        wave.lineTo(x, 225 + 60 * std::sin((x - 240) / 22.0));
    painter.setPen(QPen(QColor(0x9A, 0x9A, 0x9E), 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    painter.setPen(QPen(QColor(0x12, 0x8F, 0xFF), 8));
    painter.drawLine(QPointF(560, 225), QPointF(800, 225));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    QPolygonF tip;
    tip << QPointF(800, 200) << QPointF(840, 225) << QPointF(800, 250);
    painter.drawPolygon(tip);
    return image;
}

// The direction pick-up help: a camera with its microphone beam, all around and directed.
QImage PickUpHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    painter.setBrush(QColor(0x8F, 0xC8, 0xFF, 110));
    painter.drawEllipse(QPointF(240, 225), 150, 150);
    painter.drawPie(QRectF(510, 75, 300, 300), 60 * 16, 60 * 16);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    for (double x : {240.0, 660.0})
        painter.drawRoundedRect(QRectF(x - 60, 205, 120, 40), 12, 12);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    for (double x : {240.0, 660.0})
        painter.drawEllipse(QPointF(x, 225), 10, 10);
    return image;
}

// A person as the help pictures draw one: a head and rounded shoulders, `size` the head radius.
void Person(QPainter& painter, QPointF head, double size, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(head, size, size);
    painter.drawRoundedRect(QRectF(head.x() - size * 1.7, head.y() + size * 1.3, size * 3.4, size * 2.4), size,
                            size);
}

// A dark picture frame, as the camera shows it.
void Screen(QPainter& painter, const QRectF& rect)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    painter.drawRoundedRect(rect, 16, 16);
}

// The custom-mode help: a picture and the sliders that set it.
QImage CustomModeHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    Screen(painter, QRectF(90, 75, 400, 300));
    painter.save();
    painter.setClipRect(QRectF(90, 75, 400, 300));
    Person(painter, QPointF(290, 190), 50, QColor(0x12, 0x8F, 0xFF));
    painter.restore();
    const double knobs[] = {640, 720, 590};
    for (int i = 0; i < 3; ++i) {
        const double y = 130 + i * 95;
        painter.setBrush(QColor(0xC8, 0xC8, 0xCC));
        painter.drawRoundedRect(QRectF(560, y - 6, 250, 12), 6, 6);
        painter.setBrush(QColor(0x12, 0x8F, 0xFF));
        painter.drawRoundedRect(QRectF(560, y - 6, knobs[i] - 560, 12), 6, 6);
        painter.setBrush(QColor(kWhite));
        painter.setPen(QPen(QColor(0x12, 0x8F, 0xFF), 6));
        painter.drawEllipse(QPointF(knobs[i], y), 22, 22);
        painter.setPen(Qt::NoPen);
    }
    return image;
}

// The personal-mode help: a video chat on a laptop, the other person in a small picture.
QImage PersonalModeHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    Screen(painter, QRectF(220, 50, 460, 290));
    painter.setBrush(QColor(0xC8, 0xC8, 0xCC));
    painter.drawRoundedRect(QRectF(160, 345, 580, 34), 14, 14);
    painter.save();
    painter.setClipRect(QRectF(220, 50, 460, 290));
    Person(painter, QPointF(400, 160), 52, QColor(0x12, 0x8F, 0xFF));
    painter.restore();
    painter.setBrush(QColor(0x8F, 0xC8, 0xFF));
    painter.drawRoundedRect(QRectF(545, 215, 115, 105), 12, 12);
    painter.save();
    painter.setClipRect(QRectF(545, 215, 115, 105));
    Person(painter, QPointF(602, 255), 18, QColor(0x3A, 0x3D, 0x42));
    painter.restore();
    // A speech bubble beside the screen.
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawRoundedRect(QRectF(720, 70, 120, 80), 24, 24);
    QPolygonF tail;
    tail << QPointF(740, 140) << QPointF(720, 180) << QPointF(775, 148);
    painter.drawPolygon(tail);
    painter.setBrush(QColor(kWhite));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(750 + i * 30, 110), 9, 9);
    return image;
}

// The live-streamer help: a streamer in a ring light, on air.
QImage LiveModeHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    Screen(painter, QRectF(150, 50, 600, 350));
    painter.setPen(QPen(QColor(0xFF, 0xF3, 0xC0), 18));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(450, 225), 140, 140);
    painter.save();
    painter.setClipRect(QRectF(150, 50, 600, 350));
    Person(painter, QPointF(450, 200), 50, QColor(0x12, 0x8F, 0xFF));
    painter.restore();
    // The on-air mark: a red dot with its waves.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0x45, 0x45));
    painter.drawEllipse(QPointF(250, 115), 18, 18);
    painter.setPen(QPen(QColor(0xFF, 0x45, 0x45), 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (double r : {36.0, 56.0}) {
        painter.drawArc(QRectF(250 - r, 115 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        painter.drawArc(QRectF(250 - r, 115 - r, 2 * r, 2 * r), 140 * 16, 80 * 16);
    }
    return image;
}

// The conference-room help: a table with people around it, seen from the room's camera.
QImage ConferenceModeHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    Screen(painter, QRectF(150, 40, 600, 370));
    painter.save();
    painter.setClipRect(QRectF(150, 40, 600, 370));
    const QPointF heads[] = {{300, 150}, {450, 125}, {600, 150}, {212, 262}, {688, 262}};
    for (const QPointF& head : heads)
        Person(painter, head, 30, QColor(0x12, 0x8F, 0xFF));
    painter.setBrush(QColor(0xD8, 0xD8, 0xD8));
    QPolygonF table;
    table << QPointF(330, 230) << QPointF(570, 230) << QPointF(680, 410) << QPointF(220, 410);
    painter.drawPolygon(table);
    painter.restore();
    return image;
}

// A landscape under the sun: sky, sun, a hill and its shadowed foot, drawn in `rect`; a flat
// picture lifts the dark parts and dims the bright ones.
void Landscape(QPainter& painter, const QRectF& rect, bool flat)
{
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(rect, 16, 16);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(flat ? QColor(0x9C, 0xA8, 0xB4) : QColor(0x4F, 0xA8, 0xFF));
    painter.drawRect(rect);
    const QPointF sun(rect.right() - 90, rect.top() + 80);
    if (!flat) {
        painter.setBrush(QColor(0xFF, 0xF6, 0xC8, 150));
        painter.drawEllipse(sun, 70, 70);
    }
    painter.setBrush(flat ? QColor(0xE0, 0xDC, 0xC8) : QColor(0xFF, 0xFF, 0xF0));
    painter.drawEllipse(sun, 42, 42);
    QPainterPath hill;
    hill.moveTo(rect.left(), rect.bottom());
    hill.lineTo(rect.left(), rect.top() + 210);
    hill.quadTo(rect.left() + 140, rect.top() + 80, rect.left() + 290, rect.top() + 230);
    hill.lineTo(rect.right(), rect.top() + 250);
    hill.lineTo(rect.right(), rect.bottom());
    hill.closeSubpath();
    painter.setBrush(flat ? QColor(0x6E, 0x7A, 0x6E) : QColor(0x2E, 0x9E, 0x4A));
    painter.drawPath(hill);
    painter.setBrush(flat ? QColor(0x5A, 0x60, 0x5A) : QColor(0x0E, 0x2A, 0x14));
    painter.drawRect(QRectF(rect.left(), rect.bottom() - 60, rect.width(), 60));
    painter.restore();
}

// The HDR help: the same scene flat and with bright whites and deep blacks, an arrow between.
QImage HdrHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    Landscape(painter, QRectF(60, 70, 340, 310), true);
    Landscape(painter, QRectF(500, 70, 340, 310), false);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawRect(QRectF(418, 219, 40, 12));
    QPolygonF tip;
    tip << QPointF(452, 200) << QPointF(484, 225) << QPointF(452, 250);
    painter.drawPolygon(tip);
    return image;
}

// A person before a bright window, dark against it or lit as well as it.
void Backlit(QPainter& painter, const QRectF& rect, bool lit)
{
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(rect, 16, 16);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    painter.drawRect(rect);
    painter.setBrush(lit ? QColor(0xDD, 0xEE, 0xFF) : QColor(0xFF, 0xFF, 0xFF));
    const QRectF window = rect.adjusted(40, 30, -40, -90);
    painter.drawRect(window);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    painter.drawRect(QRectF(window.center().x() - 6, window.top(), 12, window.height()));
    painter.drawRect(QRectF(window.left(), window.center().y() - 6, window.width(), 12));
    Person(painter, QPointF(rect.center().x(), rect.top() + 150), 50,
           lit ? QColor(0x12, 0x8F, 0xFF) : QColor(0x1C, 0x1E, 0x22));
    painter.restore();
}

// The WDR help: a backlit person dark in the picture, then well lit.
QImage WdrHelp()
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    Card(painter, image);
    Backlit(painter, QRectF(60, 70, 340, 310), false);
    Backlit(painter, QRectF(500, 70, 340, 310), true);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawRect(QRectF(418, 219, 40, 12));
    QPolygonF tip;
    tip << QPointF(452, 200) << QPointF(484, 225) << QPointF(452, 250);
    painter.drawPolygon(tip);
    return image;
}

// The video bar: a long bar with its lens, speaker grille and light strip, on a stand.
QImage VideoBar(int width, int height)
{
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width / 690.0, height / 600.0);
    painter.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 10));
    painter.setBrush(QColor(0x2A, 0x2C, 0x31));
    painter.drawRoundedRect(QRectF(45, 230, 600, 130), 40, 40);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawEllipse(QPointF(345, 295), 34, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD8, 0xD8, 0xD8));
    for (int i = 0; i < 8; ++i) {
        painter.drawEllipse(QPointF(110 + i * 20, 295), 5, 5);
        painter.drawEllipse(QPointF(440 + i * 20, 295), 5, 5);
    }
    painter.setBrush(QColor(0xFF, 0xF3, 0xC0));
    painter.drawRoundedRect(QRectF(245, 245, 200, 12), 6, 6);
    painter.setBrush(QColor(0xD8, 0xD8, 0xD8));
    painter.drawRect(QRectF(330, 360, 30, 80));
    painter.drawRoundedRect(QRectF(240, 440, 210, 22), 11, 11);
    return image;
}

// The webcam picture from the icon set, as the other device pictures are made.
QImage Webcam(const QString& icons, int width, int height, int iconPx, QPointF at)
{
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(at, RenderIcon(RecolouredIcon(icons, "webcam", "#D8D8D8", iconPx), iconPx, iconPx));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "CameraPagePictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: CameraPagePictures <bootstrap-icons svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";
    const QString camera = out + "Images/Camera/";

    // Settings tabs, 24 px shown.
    SaveImage(RenderIcon(RecolouredIcon(icons, "camera-video", kWhite, 72), 72, 60), camera + "setting.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "image", kWhite, 72), 72, 60), camera + "pictureProcess.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "lightbulb", kWhite, 72), 72, 60), camera + "Lightness.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "volume-up", kWhite, 72), 72, 60), camera + "sound.png");
    // The 5236 orientation switch, 16 px shown: portrait to turn to, landscape to turn back.
    SaveImage(RenderIcon(RecolouredIcon(icons, "phone", kLight, 48), 48, 48), camera + "screenPortrait@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "phone", kBlue, 48), 48, 48), camera + "screenPortraitHover@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "phone-landscape", kLight, 48), 48, 48), camera + "screenLandscape@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "phone-landscape", kBlue, 48), 48, 48), camera + "screenLandscapeHover@3x.png");
    // Reset, 16 px shown: white with the light on, grey with it off.
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-counterclockwise", kWhite, 48), 48, 42), camera + "resetOpen@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-counterclockwise", kGrey, 48), 48, 42), camera + "resetClose@3x.png");
    // The field-of-view row's title buttons, 24 px and 16 px shown.
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-counterclockwise", kGrey, 72), 72, 54), camera + "framingReset@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-counterclockwise", kWhite, 72), 72, 54), camera + "framingResetHover@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-left-right", kGrey, 72), 72, 54), camera + "framingSwitch@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-left-right", kWhite, 72), 72, 54), camera + "framingSwitchHover@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "question-circle", kGrey, 48), 48, 48), camera + "framingHelp@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "question-circle-fill", kWhite, 48), 48, 48), camera + "framingHelpHover@3x.png");
    // Framing and metering marks, shown at a third of their size.
    SaveImage(Arrow(QColor(kWhite)), camera + "leftArrows.png");
    SaveImage(Arrow(QColor(kBlue)), camera + "leftArrowsBlue.png");
    SaveImage(Corner(QColor(kWhite)), camera + "leftTopRectangle.png");
    SaveImage(Corner(QColor(kBlue)), camera + "leftTopRectangleBlue.png");
    SaveImage(Corner(QColor(kYellow)), camera + "leftTopRectangleYellow.png");
    // Colour temperatures, cool to warm, and the masked bar.
    for (int level = 0; level < 4; ++level)
        SaveImage(TemperatureBar(level), camera + QString("ColorTemLevel%1.png").arg(level + 1));
    SaveImage(TemperatureBar(-1), camera + "ColorTemLevelMasked.png");
    // Help dialogs.
    SaveImage(FovHelp(), out + "icon3/imgFov2x.png");
    SaveImage(SoloHelp(), out + "icon3/soloFrame.png");
    SaveImage(AntiFlickerHelp(), out + "icon3/imgAntiFlicker@3x.png");
    SaveImage(PickUpHelp(), out + "icon3/5240_pick_sound_guide.png");
    // The camera frame's scene-mode guide and its HDR and WDR tips.
    SaveImage(CustomModeHelp(), out + "icon3/imgCustom2x.png");
    SaveImage(PersonalModeHelp(), out + "icon3/imgPersonal2x.png");
    SaveImage(LiveModeHelp(), out + "icon3/imgZhibo2x.png");
    SaveImage(ConferenceModeHelp(), out + "icon3/imgHuiyi2x.png");
    SaveImage(HdrHelp(), out + "icon3/imgHdr2x.png");
    SaveImage(WdrHelp(), out + "icon3/wdr_guide.png");
    // Device pictures: 230 x 200 and 40 x 40 shown.
    const QString devices = out + "Images/Common/DeviceImage/";
    SaveImage(VideoBar(690, 600), devices + "Camera5244/DeviceSelectImage@3x.png");
    SaveImage(VideoBar(120, 120), devices + "Camera5244/DeviceSelectImageMini@3x.png");
    SaveImage(Webcam(icons, 690, 600, 330, QPointF(180, 90)), devices + "Camera5248/DeviceSelectImage@3x.png");
    SaveImage(Webcam(icons, 120, 120, 90, QPointF(15, 15)), devices + "Camera5248/DeviceSelectImageMini@3x.png");
    // The 5236's large picture comes from the help pictures; its switcher picture is made here.
    SaveImage(Webcam(icons, 120, 120, 90, QPointF(15, 15)), devices + "Camera5236/DeviceSelectImageMini@3x.png");
    return g_failed ? 1 : 0;
}
