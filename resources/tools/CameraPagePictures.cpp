// Makes the pictures of the camera device pages: the settings tabs' icons, the reset and
// framing marks, the light page's colour-temperature bars, the help dialogs' pictures and the
// device pictures of the 5244 video bar and the 5248 and 5236 cameras, and the 5236 display
// toolbar's orientation switch. Run through
// make-camera-page-pictures.sh.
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
