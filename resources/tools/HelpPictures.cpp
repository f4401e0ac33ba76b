// Makes the help page's pictures: its icons from bootstrap icons, the chat button's icons, the
// warranty card's two states and the product pictures the picker lacks. Run through
// make-help-pictures.sh.
//
// Usage: HelpPictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// Both states share every coordinate, so swapping the normal picture for the hover one shifts
// nothing. `hover` changes only the gradient's two end colours.
QImage DrawWarrantyCard(const QString& icons, bool hover)
{
    // All coordinates below are in these tripled pixels: the corner radius of 30, for instance,
    // shows as 10.
    const int width = 2400, height = 300; // 800 x 100 at 3x
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, width, 0);
    fill.setColorAt(0, hover ? QColor(0x2A, 0x9C, 0xFF) : QColor(0x12, 0x8F, 0xFF));
    fill.setColorAt(1, hover ? QColor(0x4F, 0x6B, 0xF0) : QColor(0x3A, 0x56, 0xD8));
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, width, height), 30, 30);
    painter.fillPath(card, fill);
    // Faint rings behind the shield on the right.
    painter.setPen(QPen(QColor(255, 255, 255, 30), 6));
    painter.setBrush(Qt::NoBrush);
    // The radii are 120, 200, 280 and 360 around (2130, 150). Only the first ring fits the height
    // of 300; the image's edges cut the others off.
    for (int r = 120; r <= 360; r += 80)
        painter.drawEllipse(QPointF(width - 270, height / 2.0), r, r);
    const QImage shield = RenderIcon(RecolouredIcon(icons, "shield-check", "#FFFFFF", 180), 180, 180);
    // At 180 px wide and high, the shield spans 2040 to 2220 and 60 to 240, which centres it on
    // the rings. Move both together.
    painter.drawImage(QPointF(width - 360, 60), shield);
    return image;
}

QImage DrawProduct(const QString& icons, const char* name)
{
    // 230 x 200 at 3x, the device's outline in the middle of the button's padding.
    QImage image = Canvas(690, 600);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage device = RenderIcon(RecolouredIcon(icons, name, "#D8D8D8", 330), 330, 330);
    // (690 - 330) / 2 = 180 centres the icon across; down the canvas it leaves 90 px above and 180
    // below.
    painter.drawImage(QPointF(180, 90), device);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "HelpPictures";
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first. Offscreen drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication has already removed the Qt options it recognises from `argc`, so 3 means the
    // program's name and the two folders.
    if (argc != 3) {
        std::fprintf(stderr, "usage: HelpPictures <bootstrap-icons svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    // Paths are relative to the resources folder.
    const struct {
        const char* file;
        const char* icon;
        const char* colour;
        int size;
    } svgs[] = {
        {"icon3/icApp.svg", "grid-3x3-gap", "#FFFFFF", 60},
        {"icon3/icGood.svg", "hand-thumbs-up", "#BABABA", 20},
        {"icon3/icGoodPress.svg", "hand-thumbs-up-fill", "#128FFF", 20},
        {"icon3/icBad.svg", "hand-thumbs-down", "#BABABA", 20},
        {"icon3/icBadPress.svg", "hand-thumbs-down-fill", "#128FFF", 20},
        {"icon3/icHelpPhone.svg", "telephone", "#C4C4C4", 16},
        {"icon3/icHelpClock.svg", "clock", "#C4C4C4", 16},
    };
    for (const auto& svg : svgs)
        WriteFile(out + "/" + svg.file, RecolouredIcon(icons, svg.icon, svg.colour, svg.size));
    // Qt takes an @3x file as three pixels per unit, so 72 px shows as 24.
    SaveImage(RenderIcon(RecolouredIcon(icons, "chat-dots-fill", "#FFFFFF", 72), 72, 72), out + "/icon/liveChat@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "whatsapp", "#FFFFFF", 72), 72, 72), out + "/icon/WhatsApp_icon@3x.png");
    SaveImage(DrawWarrantyCard(icons, false), out + "/Images/Common/Buttons/WarrantyCard/normal.png");
    SaveImage(DrawWarrantyCard(icons, true), out + "/Images/Common/Buttons/WarrantyCard/hover.png");
    const struct {
        const char* folder;
        const char* icon;
    } products[] = {{"Headphone6154", "headset"}, {"WirelessMic5126", "mic"}, {"Camera5236", "webcam"}};
    for (const auto& product : products)
        SaveImage(DrawProduct(icons, product.icon),
                  out + "/Images/Common/DeviceImage/" + product.folder + "/DeviceSelectImage@3x.png");
    // The flag is read once, after the last picture. Exit code 1 thus differs from 2, which means
    // wrong arguments.
    return g_failed ? 1 : 0;
}
