// Makes the pictures of the wireless microphone set's pages: recoloured bootstrap icons (SVG,
// and PNG renderings at three times their display size) and line drawings of the receiver and a
// transmitter. Run through make-micset-pictures.sh.
//
// Usage: MicSetPictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// kBody, kEdge, kGrille and kLight colour both the receiver and the transmitters, so a change here
// shows in all the device pictures; kScreen belongs to the receiver alone.
const QColor kBody(0x3A, 0x3D, 0x42);
const QColor kEdge(0xBA, 0xBA, 0xBA);
const QColor kGrille(0x1F, 0x21, 0x24);
const QColor kLight(0x12, 0x8F, 0xFF);
const QColor kScreen(0x10, 0x12, 0x14);

// The receiver: a small block with a screen, a dial and a USB-C plug at its foot; in the unit
// rectangle r (pixels).
void DrawReceiver(QPainter& painter, const QRectF& r)
{
    // Pens, corners and the plug scale with the width alone, so the drawing keeps its look at any
    // size, while the height of r only stretches the body and what is placed by it. The height
    // must stay well above 0.18 of the width, or no body is left.
    const double u = r.width();
    painter.setPen(QPen(kEdge, u / 60.0));
    painter.setBrush(kEdge);
    // The plug goes first because the body covers its top: it starts 0.2 u above the foot and the
    // body ends at 0.18 u, so the overlap of 0.02 u hides the joint.
    const QRectF plug(r.center().x() - u * 0.08, r.bottom() - u * 0.2, u * 0.16, u * 0.2);
    painter.drawRoundedRect(plug, u * 0.03, u * 0.03);
    painter.setBrush(kBody);
    const QRectF body(r.left(), r.top(), u, r.height() - u * 0.18);
    painter.drawRoundedRect(body, u * 0.16, u * 0.16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kScreen);
    const QRectF screen(body.left() + u * 0.14, body.top() + u * 0.14, u * 0.72, body.height() * 0.42);
    painter.drawRoundedRect(screen, u * 0.06, u * 0.06);
    painter.setPen(QPen(kLight, u / 40.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const double x = screen.left() + screen.width() * (0.2 + 0.15 * i);
        // A fixed uneven pattern of level bars: (i * 7) % 4 gives 0, 3, 2, 1, 0, so the heights
        // are 0.2, 0.56, 0.44, 0.32 and 0.2 of the screen, the same on every run.
        const double h = screen.height() * (0.2 + 0.12 * ((i * 7) % 4));
        painter.drawLine(QPointF(x, screen.center().y() - h / 2), QPointF(x, screen.center().y() + h / 2));
    }
    painter.setPen(QPen(kEdge, u / 60.0));
    painter.setBrush(kGrille);
    const QPointF dial(body.center().x(), body.bottom() - body.height() * 0.22);
    painter.drawEllipse(dial, u * 0.12, u * 0.12);
}

// A transmitter: a clip-on square with a round microphone grille and a status light.
void DrawTransmitter(QPainter& painter, const QRectF& r, const QString& label)
{
    const double u = r.width();
    painter.setPen(QPen(kEdge, u / 60.0));
    painter.setBrush(kBody);
    painter.drawRoundedRect(r, u * 0.22, u * 0.22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGrille);
    // The grille sits above the middle, at 0.42 of the height, which leaves room below for the
    // label and the light.
    const QPointF c(r.center().x(), r.top() + r.height() * 0.42);
    painter.drawEllipse(c, u * 0.3, u * 0.3);
    painter.setBrush(kBody.lighter(130));
    const double step = u * 0.08;
    for (int j = -3; j <= 3; ++j)
        for (int i = -3; i <= 3; ++i) {
            const double x = i * step;
            const double y = j * step;
            // Cuts the 7 by 7 grid to a round field. In steps the limit is 0.25 / 0.08 = 3.125, so
            // (3, 0) and (2, 2) are drawn but (3, 1), at about 3.16, is not; 29 holes remain, all
            // inside the 0.3 u disc.
            if (x * x + y * y < (u * 0.25) * (u * 0.25))
                painter.drawEllipse(QPointF(c.x() + x, c.y() + y), step * 0.22, step * 0.22);
        }
    painter.setBrush(kLight);
    painter.drawEllipse(QPointF(r.center().x(), r.bottom() - r.height() * 0.14), u * 0.04, u * 0.04);
    // An empty label skips the text and the font setup, as DrawTransmitterOnly wants.
    if (!label.isEmpty()) {
        QFont font;
        // Qt needs a pixel size above zero, so a labelled transmitter must be at least 8 px wide.
        font.setPixelSize(int(u * 0.13));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(kEdge);
        painter.drawText(QRectF(r.left(), r.bottom() - r.height() * 0.34, u, r.height() * 0.16), Qt::AlignCenter,
                         label);
    }
}

QImage DrawSet(int width, int height)
{
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The group spans 1.24 s, from 0.62 s left of the centre to 0.26 s + 0.36 s right of it, so
    // dividing the width by 1.3 leaves a small margin. A 480 x 480 canvas is limited by its width
    // (s about 369), 1200 x 900 by its height (s = 900).
    const double s = qMin(double(height), width / 1.3);
    const double tx = s * 0.36;
    DrawTransmitter(painter, QRectF(width / 2.0 - s * 0.62, (height - s) / 2.0 + s * 0.45, tx, tx * 1.15), "TX1");
    DrawTransmitter(painter, QRectF(width / 2.0 + s * 0.26, (height - s) / 2.0 + s * 0.45, tx, tx * 1.15), "TX2");
    // The receiver fills the gap between the transmitters, with 0.06 s free on either side;
    // changing one of these offsets means checking the others.
    DrawReceiver(painter, QRectF(width / 2.0 - s * 0.2, (height - s) / 2.0 + s * 0.08, s * 0.4, s * 0.84));
    return image;
}

QImage DrawReceiverOnly(int width, int height)
{
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the height sets the scale, so the canvas must be at least about 0.43 times as wide as
    // it is high, or the sides are cut off.
    const double s = height * 0.9;
    DrawReceiver(painter, QRectF((width - s * 0.48) / 2.0, height * 0.05, s * 0.48, s));
    return image;
}

QImage DrawTransmitterOnly(int width, int height)
{
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the 1.15 aspect the transmitter takes about 0.8 of the shorter side.
    const double s = qMin(width, height) * 0.7;
    DrawTransmitter(painter, QRectF((width - s) / 2.0, (height - s * 1.15) / 2.0, s, s * 1.15), QString());
    return image;
}

// The empty-drive picture: a folder with a note, 3x of 120 x 96.
QImage DrawEmpty(const QString& icons)
{
    QImage image = Canvas(360, 288);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer folder(RecolouredIcon(icons, "folder2-open", "#555555", 96));
    // The rectangles given to render() decide the drawn size. The note comes second so that it
    // lies over the folder.
    folder.render(&painter, QRectF(60, 8, 240, 240));
    QSvgRenderer note(RecolouredIcon(icons, "music-note-beamed", "#888888", 48));
    note.render(&painter, QRectF(150, 120, 72, 72));
    return image;
}

void MakeIcons(const QString& icons, const QString& out)
{
    const QString mic = out + "/Images/WirelessMic5126/icons/";
    struct Icon {
        const char* file;
        const char* name;
        const char* colour;
        int size;
    };
    // Each row holds the file to write, the bootstrap icon to read, its new colour and its size.
    const Icon svgs[] = {
        {"export.svg", "box-arrow-up", "#FFFFFF", 24},
        {"delete.svg", "trash", "#FFFFFF", 24},
        {"stereo.svg", "soundwave", "#FFFFFF", 24},
        {"mono.svg", "mic", "#FFFFFF", 24},
        {"nature.svg", "tree", "#FFFFFF", 24},
        {"home.svg", "house", "#FFFFFF", 24},
        {"outdoor.svg", "wind", "#FFFFFF", 24},
        {"mic.svg", "mic-fill", "#FFFFFF", 24},
        {"REC.svg", "record-circle-fill", "#EB4F00", 24},
        {"gain.svg", "volume-up", "#BABABA", 24},
        {"storage.svg", "sd-card", "#BABABA", 16},
        {"txSetting.svg", "sliders", "#FFFFFF", 24},
        {"fileManage.svg", "folder", "#FFFFFF", 24},
        {"reset.svg", "arrow-counterclockwise", "#BABABA", 18},
        {"sync.svg", "arrow-repeat", "#128FFF", 24},
        {"play.svg", "play-fill", "#FFFFFF", 24},
        {"pause.svg", "pause-fill", "#FFFFFF", 24},
    };
    for (const Icon& icon : svgs)
        WriteFile(mic + icon.file, RecolouredIcon(icons, icon.name, icon.colour, icon.size));
    // 72 px is three times the icon's size of 24.
    SaveImage(RenderIcon(RecolouredIcon(icons, "mic-mute-fill", "#EB4F00", 24), 72, 72), mic + "mute.png");
    SaveImage(DrawEmpty(icons), mic + "empty.png");
    WriteFile(out + "/Images/Common/Icons/MessageBoxIcon/warning.svg",
              RecolouredIcon(icons, "exclamation-triangle-fill", "#EB4F00", 64));
}

void MakeDeviceImages(const QString& out)
{
    const QString images = out + "/Images/Common/DeviceImage/WirelessMic5126/";
    SaveImage(DrawSet(480, 480), images + "DeviceSelectImage@3x.png");
    SaveImage(DrawReceiverOnly(120, 120), images + "DeviceSelectImageMini@3x.png");
    SaveImage(DrawTransmitterOnly(120, 120), images + "DeviceSelectImageTxMini@3x.png");
    SaveImage(DrawSet(1200, 900), images + "ProductImage@3x.png");
    SaveImage(DrawTransmitterOnly(1200, 900), images + "ProductImageTx@3x.png");
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "MicSetPictures";
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first;
    // it lets the tool run without a display. The application object in turn must exist before
    // DrawSet draws text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: MicSetPictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    MakeIcons(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    MakeDeviceImages(QString::fromLocal8Bit(argv[2]));
    return g_failed ? 1 : 0;
}
