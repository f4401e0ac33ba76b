// Makes the pictures of the camera home's legacy upgrade dialogs: the copy and refresh icons
// (recoloured bootstrap icons), the webcam drawing of the webcams' page and the animation of
// a running check, a ring of twelve dots written as an animated GIF by the small encoder below.
// Run through make-legacy-upgrade-pictures.sh.
//
// Usage: LegacyUpgradePictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <vector>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

const QColor kBlue(0x12, 0x8F, 0xFF);
const QColor kBody(0x3A, 0x3D, 0x42);
const QColor kEdge(0xBA, 0xBA, 0xBA);
const QColor kGlass(0x1F, 0x21, 0x24);

// A webcam seen from the front on its clip: body, lens rings, the light, the clip.
QImage Webcam(int width, int height)
{
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width, h = height;
    const QRectF body(w * 0.12, h * 0.12, w * 0.76, h * 0.56);
    painter.setPen(QPen(kEdge, w / 120.0));
    painter.setBrush(kBody);
    painter.drawRoundedRect(body, h * 0.26, h * 0.26);
    const QPointF lens = body.center();
    painter.setBrush(kGlass);
    painter.drawEllipse(lens, h * 0.2, h * 0.2);
    painter.setPen(QPen(kBlue, w / 160.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(lens, h * 0.13, h * 0.13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5A, 0x60, 0x6A));
    painter.drawEllipse(lens + QPointF(-h * 0.04, -h * 0.04), h * 0.035, h * 0.035);
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(body.right() - h * 0.18, lens.y()), h * 0.025, h * 0.025);
    painter.setPen(QPen(kEdge, w / 120.0));
    painter.setBrush(kBody);
    QPainterPath clip;
    clip.moveTo(w * 0.42, body.bottom());
    clip.lineTo(w * 0.38, h * 0.9);
    clip.lineTo(w * 0.62, h * 0.9);
    clip.lineTo(w * 0.58, body.bottom());
    painter.drawPath(clip);
    return image;
}

// One frame of the check animation: twelve dots, the head at step, the tail fading.
QImage CheckFrame(int size, int step)
{
    QImage image = Canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double c = size / 2.0, r = size * 0.36, dot = size * 0.075;
    for (int i = 0; i < 12; ++i) {
        const int age = (step - i + 12) % 12;
        QColor colour = kBlue;
        colour.setAlphaF(std::max(0.15, 1.0 - age / 8.0));
        painter.setBrush(colour);
        const double a = 2.0 * M_PI * i / 12.0 - M_PI / 2.0;
        painter.drawEllipse(QPointF(c + r * std::cos(a), c + r * std::sin(a)), dot, dot);
    }
    return image;
}

// --- a minimal animated GIF writer (GIF89a, one global palette, LZW at 9-bit codes) ---

void PutShort(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW that never grows its table: a clear code every 254 codes keeps every code at 9 bits.
QByteArray LzwIndices(const std::vector<uint8_t>& pixels)
{
    const int clear = 256, end = 257;
    QByteArray packed;
    uint32_t bits = 0;
    int count = 0;
    auto put = [&](int code) {
        bits |= uint32_t(code) << count;
        count += 9;
        while (count >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    put(clear);
    int sinceClear = 0;
    for (uint8_t pixel : pixels) {
        put(pixel);
        if (++sinceClear == 254) {
            put(clear);
            sinceClear = 0;
        }
    }
    put(end);
    if (count > 0)
        packed.append(char(bits & 0xFF));
    QByteArray blocks;
    blocks.append(char(8)); // minimum code size
    for (int i = 0; i < packed.size(); i += 255) {
        const QByteArray block = packed.mid(i, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append(char(0));
    return blocks;
}

// Frames of equal size; palette entry 0 is transparent, 1 to 255 the colour at rising alpha
// over background (the pages' dark grey).
QByteArray AnimatedGif(const std::vector<QImage>& frames, QColor colour, QColor background, int delayCs)
{
    const int width = frames.front().width(), height = frames.front().height();
    QByteArray gif("GIF89a");
    PutShort(gif, width);
    PutShort(gif, height);
    gif.append(char(0xF7)); // global palette of 256 entries
    gif.append(char(0));
    gif.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const double a = i / 255.0;
        gif.append(char(std::lround(colour.red() * a + background.red() * (1 - a))));
        gif.append(char(std::lround(colour.green() * a + background.green() * (1 - a))));
        gif.append(char(std::lround(colour.blue() * a + background.blue() * (1 - a))));
    }
    gif.append(QByteArray::fromHex("21FF0B4E45545343415045322E30030100000000").left(19)); // loop for ever
    for (const QImage& frame : frames) {
        gif.append(QByteArray::fromHex("21F904"));
        gif.append(char(0x09)); // restore to background, transparent index given
        PutShort(gif, delayCs);
        gif.append(char(0));    // transparent index
        gif.append(char(0));
        gif.append(char(0x2C));
        PutShort(gif, 0);
        PutShort(gif, 0);
        PutShort(gif, width);
        PutShort(gif, height);
        gif.append(char(0));
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        std::vector<uint8_t> pixels;
        pixels.reserve(size_t(width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(uint8_t(qAlpha(argb.pixel(x, y))));
        gif.append(LzwIndices(pixels));
    }
    gif.append(char(0x3B));
    return gif;
}

void Make(const QString& icons, const QString& resources)
{
    WriteFile(resources + "/icon/ic_copy.svg", RecolouredIcon(icons, "files", "#BABABA", 25));
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-clockwise", "#FFFFFF", 60), 60, 48),
              resources + "/image/icFresh.png");
    SaveImage(Webcam(296, 188), resources + "/icon/imgWebcam01Ota@2x.png");
    std::vector<QImage> frames;
    for (int step = 0; step < 12; ++step)
        frames.push_back(CheckFrame(60, step));
    WriteFile(resources + "/icon/upDateChecking.gif", AnimatedGif(frames, kBlue, QColor(40, 42, 50), 8));
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "LegacyUpgradePictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: LegacyUpgradePictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    Make(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return g_failed ? 1 : 0;
}
