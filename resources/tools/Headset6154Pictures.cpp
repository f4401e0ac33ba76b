// Makes the pictures of the dongle page and of the 6154 headset's pages: line drawings of the
// dongle and of the single-ear headset, the indicator-light pictures of its settings, the
// Bluetooth-only notice and pairing pictures of its connections tab, and recoloured bootstrap
// icons. Bitmaps are drawn at three times their display size. Run through
// make-headset6154-pictures.sh.
//
// Usage: Headset6154Pictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

const QColor kEdge(0xBA, 0xBA, 0xBA);
const QColor kBody(0x3A, 0x3D, 0x42);
const QColor kCushion(0x22, 0x24, 0x27);
const QColor kBlue(0x12, 0x8F, 0xFF);
const QColor kRed(0xF0, 0x3C, 0x3C);
const QColor kMetal(0xC8, 0xCC, 0xD2);

void Glow(QPainter& painter, QPointF centre, double radius, QColor colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    glow.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius * 0.16, radius * 0.16);
}

// The USB dongle seen from above inside a square of side size: a dark body, the metal plug on
// the left and the status light.
void DrawDongle(QPainter& painter, double size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double u = size / 100.0;
    const QRectF plug(8 * u, 40 * u, 30 * u, 20 * u);
    QLinearGradient metal(plug.topLeft(), plug.bottomLeft());
    metal.setColorAt(0, kMetal.lighter(115));
    metal.setColorAt(1, kMetal.darker(130));
    painter.setPen(QPen(kEdge, u * 0.6));
    painter.setBrush(metal);
    painter.drawRoundedRect(plug, u * 1.2, u * 1.2);
    painter.setBrush(QColor(0x55, 0x58, 0x5E));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(13 * u, 45 * u, 5 * u, 4 * u));
    painter.drawRect(QRectF(24 * u, 45 * u, 5 * u, 4 * u));

    const QRectF body(34 * u, 33 * u, 58 * u, 34 * u);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, kBody.lighter(125));
    shade.setColorAt(1, kCushion);
    painter.setPen(QPen(kEdge, u * 0.8));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, u * 9, u * 9);
    painter.setPen(QPen(QColor(0x55, 0x58, 0x5E), u * 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(u * 3, u * 3, -u * 3, -u * 3), u * 7, u * 7);
    Glow(painter, QPointF(82 * u, 50 * u), u * 7, kBlue);
}

// The single-ear headset in front view inside a square of side size, with optional lights on
// the earcup and at the microphone's tip.
void DrawHeadset(QPainter& painter, double size, QColor cupLight = Qt::transparent, QColor boomLight = Qt::transparent)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double u = size / 100.0;
    const QRectF cup(0.16 * size, 0.46 * size, 0.18 * size, 0.32 * size);

    QPainterPath band;
    band.moveTo(cup.center().x(), cup.top() + u * 2);
    band.cubicTo(0.18 * size, 0.06 * size, 0.82 * size, 0.06 * size, 0.78 * size, 0.5 * size);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kEdge, u * 8.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(band);
    painter.setPen(QPen(kBody, u * 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(band);

    // The pad that rests on the other side of the head.
    painter.setPen(QPen(kEdge, u * 0.6));
    painter.setBrush(kCushion);
    painter.drawRoundedRect(QRectF(0.72 * size, 0.46 * size, 0.12 * size, 0.14 * size), u * 4, u * 4);

    QPainterPath boom;
    boom.moveTo(cup.center().x(), cup.bottom() - u * 6);
    boom.cubicTo(0.22 * size, 0.93 * size, 0.4 * size, 0.95 * size, 0.52 * size, 0.9 * size);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kEdge, u * 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(boom);
    painter.setPen(QPen(kBody, u * 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(boom);
    painter.setPen(QPen(kEdge, u * 0.6));
    painter.setBrush(kCushion);
    painter.drawEllipse(QPointF(0.52 * size, 0.9 * size), u * 3.4, u * 2.8);

    painter.setPen(QPen(kEdge, u * 0.6));
    painter.setBrush(kCushion);
    painter.drawRoundedRect(QRectF(cup.right() - u * 4, cup.top() + u * 2, u * 7, cup.height() - u * 4), u * 3, u * 3);
    painter.setBrush(kBody);
    painter.drawRoundedRect(cup, cup.width() * 0.4, cup.width() * 0.4);
    painter.setPen(QPen(kBlue, u * 0.8));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = cup.adjusted(cup.width() * 0.24, cup.height() * 0.22, -cup.width() * 0.24, -cup.height() * 0.22);
    painter.drawRoundedRect(ring, ring.width() * 0.45, ring.width() * 0.45);

    if (cupLight.alpha() > 0)
        Glow(painter, QPointF(cup.center().x(), cup.top() + cup.height() * 0.12), u * 9, cupLight);
    if (boomLight.alpha() > 0)
        Glow(painter, QPointF(0.52 * size, 0.9 * size), u * 9, boomLight);
}

QImage Fitted(int widthPx, int heightPx, void (*draw)(QPainter&, double))
{
    QImage image = Canvas(widthPx, heightPx);
    QPainter painter(&image);
    const int side = std::min(widthPx, heightPx);
    painter.translate((widthPx - side) / 2.0, (heightPx - side) / 2.0);
    draw(painter, side);
    return image;
}

void DrawPlainHeadset(QPainter& painter, double size)
{
    DrawHeadset(painter, size);
}

// An indicator picture of the settings' tooltips (230 x 191): the headset with one light on.
QImage IndicatorPicture(QColor cupLight, QColor boomLight)
{
    QImage image = Canvas(690, 573);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2A, 0x2C, 0x30));
    painter.drawRoundedRect(QRectF(0, 0, 690, 573), 24, 24);
    painter.translate((690 - 520) / 2.0, (573 - 520) / 2.0);
    DrawHeadset(painter, 520, cupLight, boomLight);
    return image;
}

// Arcs of a radio link between two points.
void DrawWaves(QPainter& painter, QPointF centre, double radius, QColor colour, double width)
{
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        colour.setAlphaF(1.0 - i * 0.22);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        const double r = radius * i / 3.0;
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 140 * 16, 80 * 16);
    }
}

// The notice of the connections tab (200 x 120): the headset, the radio link and the dongle.
QImage BluetoothNotice(const QString& icons)
{
    QImage image = Canvas(600, 360);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.translate(20, 40);
    DrawHeadset(painter, 280);
    painter.restore();
    painter.save();
    painter.translate(360, 80);
    DrawDongle(painter, 220);
    painter.restore();
    DrawWaves(painter, QPointF(320, 180), 54, kBlue, 7);
    const QImage mark = RenderIcon(RecolouredIcon(icons, "bluetooth", "#128FFF", 60), 60, 60);
    painter.drawImage(QPointF(290, 60), mark);
    return image;
}

// The pairing picture of "Add Device" (240 x 135): the headset between a laptop and a phone.
QImage TwoDevices(const QString& icons)
{
    QImage image = Canvas(720, 405);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.translate(235, 60);
    DrawHeadset(painter, 250);
    painter.restore();
    painter.drawImage(QPointF(20, 120), RenderIcon(RecolouredIcon(icons, "laptop", "#D8D8D8", 170), 170, 170));
    painter.drawImage(QPointF(560, 130), RenderIcon(RecolouredIcon(icons, "phone", "#D8D8D8", 150), 150, 150));
    DrawWaves(painter, QPointF(215, 205), 40, kBlue, 6);
    DrawWaves(painter, QPointF(515, 205), 40, kBlue, 6);
    return image;
}

void MakeDeviceImages(const QString& icons, const QString& out)
{
    const QString dongle = out + "/Images/Common/DeviceImage/Dongle6160/";
    SaveImage(Fitted(120, 120, DrawDongle), dongle + "DeviceSelectImageMini@3x.png");
    SaveImage(Fitted(480, 480, DrawDongle), dongle + "DeviceSelectImage@3x.png");
    SaveImage(Fitted(1200, 900, DrawDongle), dongle + "ProductImage@3x.png");
    // The large selection picture of the headset is the help page's outline; the small one
    // follows it, the content page shows the drawing.
    const QString headset = out + "/Images/Common/DeviceImage/Headphone6154/";
    SaveImage(RenderIcon(RecolouredIcon(icons, "headset", "#D8D8D8", 96), 120, 96), headset + "DeviceSelectImageMini@3x.png");
    SaveImage(Fitted(1200, 900, DrawPlainHeadset), headset + "ProductImage@3x.png");
}

void MakeSettingPictures(const QString& icons, const QString& out)
{
    const QString folder = out + "/Images/Headphone/A6154/";
    SaveImage(IndicatorPicture(kBlue, Qt::transparent), folder + "PowerIndicator@3x.png");
    SaveImage(IndicatorPicture(Qt::transparent, kRed), folder + "MuteIndicator@3x.png");
    SaveImage(IndicatorPicture(kRed, Qt::transparent), folder + "BusyIndicator@3x.png");
    SaveImage(BluetoothNotice(icons), folder + "ToBluetoothConnect@3x.png");
    SaveImage(TwoDevices(icons), folder + "TwoDeviceCanConnect@3x.png");
}

void MakeIcons(const QString& icons, const QString& out)
{
    const QString types = out + "/Images/Headphone/Icons/ConnectType/";
    WriteFile(types + "usb.svg", RecolouredIcon(icons, "usb-symbol", "#FFFFFF", 16));
    WriteFile(types + "bluetooth.svg", RecolouredIcon(icons, "bluetooth", "#FFFFFF", 16));
    WriteFile(out + "/Images/Headphone/ButtonIcons/DeviceControl/Connections.svg",
              RecolouredIcon(icons, "bluetooth", "#FFFFFF", 20));
    WriteFile(out + "/Images/Common/ButtonIcons/AddCircle.svg", RecolouredIcon(icons, "plus-circle", "#FFFFFF", 16));
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "Headset6154Pictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: Headset6154Pictures <bootstrap-icons svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    MakeDeviceImages(icons, out);
    MakeSettingPictures(icons, out);
    MakeIcons(icons, out);
    return g_failed ? 1 : 0;
}
