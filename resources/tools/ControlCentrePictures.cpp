// Makes the pictures of the control centre and the 5236 mini window: recoloured bootstrap icons
// (SVG) and the mini window's drawing of the webcam. Run through make-control-centre-pictures.sh.
//
// Usage: ControlCentrePictures <bootstrap-icons svg folder> <resources folder>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// The 5236 webcam seen from the front, at three times its 50 x 50 display size: a rounded bar
// with its lens and light, on a clip.
QImage DrawWebcam()
{
    const int size = 150;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The clip behind and below the bar.
    QPainterPath clip;
    clip.moveTo(58, 88);
    clip.lineTo(92, 88);
    clip.lineTo(100, 126);
    clip.quadTo(75, 134, 50, 126);
    clip.closeSubpath();
    painter.fillPath(clip, QColor(0x4A, 0x4A, 0x4A));
    painter.fillRect(QRectF(46, 124, 58, 6), QColor(0x3A, 0x3A, 0x3A));

    // The bar.
    const QRectF bar(14, 42, 122, 52);
    QLinearGradient body(bar.topLeft(), bar.bottomLeft());
    body.setColorAt(0, QColor(0x6A, 0x6A, 0x6A));
    body.setColorAt(1, QColor(0x30, 0x30, 0x30));
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
    painter.setBrush(body);
    painter.drawRoundedRect(bar, 24, 24);

    // The lens: a blue ring around dark glass with a highlight.
    const QPointF centre(75, 68);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1B, 0x1B, 0x1B));
    painter.drawEllipse(centre, 21, 21);
    painter.setPen(QPen(QColor(0x12, 0x8F, 0xFF), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 16, 16);
    QRadialGradient glass(centre, 13, QPointF(70, 63));
    glass.setColorAt(0, QColor(0x4C, 0x5A, 0x70));
    glass.setColorAt(1, QColor(0x08, 0x08, 0x10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawEllipse(centre, 13, 13);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QPointF(70, 63), 3.5, 3.5);

    // The light and the two microphones.
    painter.setBrush(QColor(0x3C, 0xD0, 0x70));
    painter.drawEllipse(QPointF(106, 68), 3, 3);
    painter.setBrush(QColor(0x22, 0x22, 0x22));
    painter.drawEllipse(QPointF(30, 68), 2.5, 2.5);
    painter.drawEllipse(QPointF(120, 68), 2.5, 2.5);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "ControlCentrePictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ControlCentrePictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    // The control centre's sidebar.
    const QString navigation = out + "/Images/Dongle6150/icons/NavigationButtonIcon/";
    WriteFile(navigation + "Device.svg", RecolouredIcon(icons, "headset", "#FFFFFF", 24));
    WriteFile(navigation + "Transcription.svg", RecolouredIcon(icons, "file-text", "#FFFFFF", 24));

    // The mini window.
    SaveImage(DrawWebcam(), out + "/Images/Camera/5236MiniModeDevice.png");
    const QString mini = out + "/Images/Camera/MiniMode/";
    WriteFile(mini + "close.svg", RecolouredIcon(icons, "x-lg", "#BABABA", 12));
    WriteFile(mini + "minimize.svg", RecolouredIcon(icons, "dash-lg", "#BABABA", 12));
    WriteFile(mini + "maximize.svg", RecolouredIcon(icons, "arrows-angle-expand", "#BABABA", 12));
    WriteFile(mini + "zoomIn.svg", RecolouredIcon(icons, "plus-lg", "#FFFFFF", 16));
    WriteFile(mini + "zoomOut.svg", RecolouredIcon(icons, "dash-lg", "#FFFFFF", 16));
    return g_failed ? 1 : 0;
}
