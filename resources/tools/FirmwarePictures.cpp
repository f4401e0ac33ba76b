// Makes the pictures of the firmware pages and the speakerphone pages: recoloured bootstrap
// icons (SVG and one PNG@3x rendering) and line drawings of the speakerphones, drawn at three
// times their display size. Run through make-firmware-pictures.sh.
//
// Usage: FirmwarePictures <bootstrap-icons svg folder> <resources folder>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

const QColor kBody(0x3A, 0x3D, 0x42);
const QColor kEdge(0xBA, 0xBA, 0xBA);
const QColor kGrille(0x1F, 0x21, 0x24);
const QColor kLight(0x12, 0x8F, 0xFF);

// A round speakerphone seen from above, its centre and radius in the unit square (0 ... 1):
// body, outline, a light ring, a grille of dots and a row of three buttons.
void DrawPuck(QPainter& painter, double size, QPointF centre, double radius, bool lightRing)
{
    const QPointF c(centre.x() * size, centre.y() * size);
    const double r = radius * size;
    painter.setPen(QPen(kEdge, size / 160.0));
    painter.setBrush(kBody);
    painter.drawEllipse(c, r, r);
    if (lightRing) {
        painter.setPen(QPen(kLight, r * 0.05));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r * 0.86, r * 0.86);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGrille);
    const double step = r * 0.11;
    for (double y = -r * 0.55; y <= r * 0.56; y += step)
        for (double x = -r * 0.55; x <= r * 0.56; x += step)
            if (x * x + y * y < (r * 0.58) * (r * 0.58))
                painter.drawEllipse(QPointF(c.x() + x, c.y() + y), step * 0.28, step * 0.28);
    painter.setBrush(kEdge);
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(QPointF(c.x() + i * r * 0.22, c.y() + r * 0.72), r * 0.05, r * 0.05);
}

// A rounded-square speakerphone: the same face in a squircle.
void DrawSquarePuck(QPainter& painter, double size, QPointF centre, double half)
{
    const QPointF c(centre.x() * size, centre.y() * size);
    const double h = half * size;
    painter.setPen(QPen(kEdge, size / 160.0));
    painter.setBrush(kBody);
    painter.drawRoundedRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h), h * 0.45, h * 0.45);
    painter.setPen(QPen(kLight, h * 0.04));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(c.x() - h * 0.85, c.y() - h * 0.85, 1.7 * h, 1.7 * h), h * 0.38, h * 0.38);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGrille);
    const double step = h * 0.12;
    for (double y = -h * 0.5; y <= h * 0.51; y += step)
        for (double x = -h * 0.5; x <= h * 0.51; x += step)
            painter.drawEllipse(QPointF(c.x() + x, c.y() + y), step * 0.28, step * 0.28);
    painter.setBrush(kEdge);
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(QPointF(c.x() + i * h * 0.22, c.y() + h * 0.7), h * 0.05, h * 0.05);
}

enum class Model { Speaker5102, Speaker5104, Speaker5110, Speaker5120 };

// One model on a transparent square canvas.
QImage DrawModel(Model model, int sizePx)
{
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = sizePx;
    switch (model) {
    case Model::Speaker5102:
        DrawPuck(painter, size, QPointF(0.5, 0.5), 0.42, true);
        break;
    case Model::Speaker5104:
        DrawSquarePuck(painter, size, QPointF(0.5, 0.5), 0.4);
        break;
    case Model::Speaker5110:
        // A larger puck with a cable leaving at the top.
        painter.setPen(QPen(kEdge, size / 40.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0.5 * size, 0.02 * size), QPointF(0.5 * size, 0.1 * size));
        DrawPuck(painter, size, QPointF(0.5, 0.54), 0.44, true);
        break;
    case Model::Speaker5120:
        // The main unit with its two detachable sub-units docked at its sides.
        DrawPuck(painter, size, QPointF(0.2, 0.5), 0.15, false);
        DrawPuck(painter, size, QPointF(0.8, 0.5), 0.15, false);
        DrawPuck(painter, size, QPointF(0.5, 0.5), 0.3, true);
        break;
    }
    return image;
}

// The 5110's product picture for its content page: the drawing on a wide canvas.
QImage DrawProductImage(Model model, int widthPx, int heightPx)
{
    QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QImage model3x = DrawModel(model, heightPx);
    painter.drawImage((widthPx - heightPx) / 2, 0, model3x);
    return image;
}

void MakeIcons(const QString& icons, const QString& out)
{
    const QString common = out + "/Images/Common/Icons/";
    WriteFile(common + "UpdateDownloading.svg", RecolouredIcon(icons, "cloud-arrow-down", "#128FFF", 16));
    WriteFile(common + "Updating.svg", RecolouredIcon(icons, "arrow-repeat", "#128FFF", 16));
    WriteFile(common + "Restore.svg", RecolouredIcon(icons, "arrow-counterclockwise", "#FFFFFF", 16));
    const QByteArray failed = RecolouredIcon(icons, "exclamation-circle-fill", "#EB4F00", 48);
    WriteFile(common + "MessageBoxIcon/FirmwareUpdateFailed.svg", failed);
    SaveImage(RenderIcon(failed, 144, 144), common + "MessageBoxIcon/FirmwareUpdateFailed@3x.png");
    WriteFile(common + "MessageBoxIcon/NetError.svg", RecolouredIcon(icons, "wifi-off", "#EB4F00", 48));
}

void MakeDeviceImages(const QString& out)
{
    const QString images = out + "/Images/Common/DeviceImage/";
    // Mini pictures of the device switcher: 40 px shown; device pictures: 160 px shown.
    SaveImage(DrawModel(Model::Speaker5102, 120), images + "Speakerphone5102/DeviceSelectImageMini@3x.png");
    SaveImage(DrawModel(Model::Speaker5104, 120), images + "Speakerphone5104/DeviceSelectImageMini@3x.png");
    SaveImage(DrawModel(Model::Speaker5110, 120), images + "Speakerphone5110/DeviceSelectImageMini@3x.png");
    SaveImage(DrawModel(Model::Speaker5110, 480), images + "Speakerphone5110/DeviceSelectImage@3x.png");
    SaveImage(DrawProductImage(Model::Speaker5110, 1200, 900), images + "Speakerphone5110/ProductImage@3x.png");
    SaveImage(DrawModel(Model::Speaker5120, 120), images + "Speakerphone5120/DeviceSelectImageMini@3x.png");
    SaveImage(DrawModel(Model::Speaker5120, 480), images + "Speakerphone5120/DeviceSelectImage@3x.png");
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "FirmwarePictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: FirmwarePictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    MakeIcons(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    MakeDeviceImages(QString::fromLocal8Bit(argv[2]));
    return g_failed ? 1 : 0;
}
