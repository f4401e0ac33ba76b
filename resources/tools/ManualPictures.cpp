// Makes the pictures of the user-manual overlays and the network-configuration page: recoloured
// bootstrap icons rendered into PNG files of three times their display size. Run through
// make-manual-pictures.sh.
//
// Usage: ManualPictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

const QString kGrey = "#8A8A8A";

// A 192 px square: the icon on a faint disc.
QImage PanelPicture(const QString& iconDir, const QString& icon)
{
    QImage image = Canvas(192, 192);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 0x10));
    painter.drawEllipse(QRectF(6, 6, 180, 180));
    QSvgRenderer renderer(RecolouredIcon(iconDir, icon, kGrey, 96));
    if (!renderer.isValid())
        Fail("invalid icon " + icon);
    renderer.render(&painter, QRectF(48, 48, 96, 96));
    return image;
}

// 660 x 540: a speakerphone under a network sign, in grey, for the page without devices.
QImage NoDevicePicture(const QString& iconDir)
{
    QImage image = Canvas(660, 540);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 0x0C));
    painter.drawEllipse(QRectF(150, 60, 360, 360));
    // The speakerphone: a flat disc seen at an angle, with its light ring.
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    painter.setPen(QPen(QColor(0xBA, 0xBA, 0xBA), 4));
    painter.drawEllipse(QRectF(170, 300, 320, 120));
    painter.setPen(QPen(QColor(0x12, 0x8F, 0xFF, 0x90), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(200, 318, 260, 84));
    QSvgRenderer wifi(RecolouredIcon(iconDir, "wifi", kGrey, 180));
    if (!wifi.isValid())
        Fail("invalid wifi icon");
    wifi.render(&painter, QRectF(240, 100, 180, 180));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    g_toolName = "ManualPictures";
    if (argc != 3) {
        std::fprintf(stderr, "usage: ManualPictures <bootstrap-icons svg folder> <resources folder>\n");
        return 2;
    }
    const QString iconDir = QString::fromLocal8Bit(argv[1]);
    const QString resources = QString::fromLocal8Bit(argv[2]);
    SaveImage(PanelPicture(iconDir, "wifi-off"), resources + "/Images/WirelessMic5126/icons/netError.png");
    SaveImage(PanelPicture(iconDir, "file-earmark-text"), resources + "/Images/WirelessMic5126/icons/fileNull.png");
    SaveImage(NoDevicePicture(iconDir), resources + "/Images/Common/NoNetworkConfigDev.png");
    return g_failed ? 1 : 0;
}
