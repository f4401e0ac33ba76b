// Makes the pictures of the dongle headset's pages: line drawings of the three headset variants,
// the equaliser's preset tiles, the light and wearing pictures of the settings, and recoloured
// bootstrap icons. Bitmaps are drawn at three times their display size. Run through
// make-headset-pictures.sh.
//
// Usage: HeadsetPictures <bootstrap-icons svg folder> <resources folder>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// Also the underlay of every stroked shape: the headband and the boom are stroked in this grey
// first and then again, narrower, in the body colour, which leaves a thin outline.
const QColor kEdge(0xBA, 0xBA, 0xBA);
const QColor kLight(0x12, 0x8F, 0xFF);
const QColor kRed(0xF0, 0x3C, 0x3C);

// Plain and B differ only in colour, while Mono keeps Plain's colours and changes the right-hand
// side of the drawing.
enum class Variant { Plain, B, Mono };

// The colours that depend on the variant. The outline and the lights are not part of it, because
// they are the same for each headset.
struct Look {
    QColor body;
    QColor cushion;
    QColor accent;
};

// Only B has its own palette. Plain and Mono share the dark one, and so would a newly added
// variant until it gets a branch here.
Look LookOf(Variant variant)
{
    if (variant == Variant::B)
        return {QColor(0xD8, 0xD4, 0xCC), QColor(0x9A, 0x95, 0x8C), QColor(0x12, 0x8F, 0xFF)};
    return {QColor(0x3A, 0x3D, 0x42), QColor(0x22, 0x24, 0x27), QColor(0x12, 0x8F, 0xFF)};
}

// An earcup seen from the front: a rounded slab with its cushion towards the head.
void DrawEarcup(QPainter& painter, const QRectF& cup, bool cushionOnRight, const Look& look, double unit)
{
    // The cushion goes first so that the slab covers most of it. In both positions 40% of the
    // cushion's width sticks out: with a cup 16 units wide the cushion is 5.6 units wide and shows
    // about 2.2 units beside the cup.
    painter.setPen(QPen(kEdge, unit * 0.6));
    painter.setBrush(look.cushion);
    const double cushionWidth = cup.width() * 0.35;
    QRectF cushion = cushionOnRight ? QRectF(cup.right() - cushionWidth * 0.6, cup.top() + cup.height() * 0.06,
                                             cushionWidth, cup.height() * 0.88)
                                    : QRectF(cup.left() - cushionWidth * 0.4, cup.top() + cup.height() * 0.06,
                                             cushionWidth, cup.height() * 0.88);
    painter.drawRoundedRect(cushion, cushionWidth * 0.45, cushionWidth * 0.45);
    painter.setBrush(look.body);
    painter.drawRoundedRect(cup, cup.width() * 0.4, cup.width() * 0.4);
    painter.setPen(QPen(look.accent, unit * 0.8));
    painter.setBrush(Qt::NoBrush);
    // The inset is taken from both sides, so the accent ring keeps 56% of the cup's width and 60%
    // of its height, centred on the slab.
    const QRectF ring = cup.adjusted(cup.width() * 0.22, cup.height() * 0.2, -cup.width() * 0.22, -cup.height() * 0.2);
    painter.drawRoundedRect(ring, ring.width() * 0.45, ring.width() * 0.45);
}

// A headset in front view inside the unit square scaled to size; the microphone boom leaves the
// left earcup towards the mouth.
void DrawHeadset(QPainter& painter, double size, Variant variant, QColor boomLight = Qt::transparent,
                 QColor cupLight = Qt::transparent)
{
    // Parts are painted from back to front, and later ones hide the ends of earlier ones, so the
    // order of the blocks matters. The drawing starts at the painter's current origin, which
    // callers move beforehand. The translation is put back at the end, but the pen, brush and
    // antialiasing hint stay changed.
    painter.setRenderHint(QPainter::Antialiasing);
    const Look look = LookOf(variant);
    // One unit is a hundredth of the side, so stroke widths and small offsets scale with the
    // picture: at size 520 a unit is 5.2 pixels.
    const double unit = size / 100.0;
    const QRectF left(0.14 * size, 0.48 * size, 0.16 * size, 0.3 * size);
    const QRectF right(0.70 * size, 0.48 * size, 0.16 * size, 0.3 * size);

    // Headband: a thick arc from cup to cup with a padded inner arc.
    QPainterPath band;
    // The band ends 2 units below the top of the cups, so that its round caps disappear behind the
    // earcups drawn later.
    band.moveTo(left.center().x(), left.top() + unit * 2);
    band.cubicTo(0.16 * size, 0.06 * size, 0.84 * size, 0.06 * size, right.center().x(), right.top() + unit * 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kEdge, unit * 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(band);
    // The same path at 7.4 units over the 9 unit stroke leaves 0.8 units of grey on either side.
    painter.setPen(QPen(look.body, unit * 7.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(band);
    painter.setPen(QPen(look.cushion, unit * 2.4, Qt::SolidLine, Qt::RoundCap));
    // Lowers the padding towards the inside of the band. The opposite translation after drawing it
    // is required, as otherwise the sliders, boom and cups would all sit 3.2 units too low.
    painter.translate(0, unit * 3.2);
    QPainterPath pad;
    pad.moveTo(0.3 * size, 0.2 * size);
    pad.cubicTo(0.4 * size, 0.12 * size, 0.6 * size, 0.12 * size, 0.7 * size, 0.2 * size);
    painter.drawPath(pad);
    painter.translate(0, -unit * 3.2);

    // Sliders between band and cups.
    painter.setPen(QPen(kEdge, unit * 0.6));
    painter.setBrush(look.body);
    // Reaches from 8 units above the cup to 2 units inside it; the earcup painted later covers the
    // lower end, so no gap shows.
    painter.drawRoundedRect(QRectF(left.center().x() - unit * 2, left.top() - unit * 8, unit * 4, unit * 10), unit, unit);
    if (variant != Variant::Mono)
        painter.drawRoundedRect(QRectF(right.center().x() - unit * 2, right.top() - unit * 8, unit * 4, unit * 10), unit, unit);

    // Microphone boom.
    QPainterPath boom;
    // The boom starts 6 units above the cup's bottom edge, where the earcup later hides its root.
    boom.moveTo(left.center().x(), left.bottom() - unit * 6);
    boom.cubicTo(0.2 * size, 0.92 * size, 0.38 * size, 0.95 * size, 0.5 * size, 0.9 * size);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kEdge, unit * 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(boom);
    painter.setPen(QPen(look.body, unit * 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(boom);
    painter.setPen(QPen(kEdge, unit * 0.6));
    painter.setBrush(look.cushion);
    painter.drawEllipse(QPointF(0.5 * size, 0.9 * size), unit * 3.2, unit * 2.6);
    // A fully transparent colour, the default, means no light. The gradient's radius equals the
    // ellipse's, so the glow has faded out at its rim, and a small solid dot on top marks the lamp
    // itself.
    if (boomLight.alpha() > 0) {
        QRadialGradient glow(QPointF(0.5 * size, 0.9 * size), unit * 9);
        glow.setColorAt(0, boomLight);
        glow.setColorAt(1, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(0.5 * size, 0.9 * size), unit * 9, unit * 9);
        painter.setBrush(boomLight);
        painter.drawEllipse(QPointF(0.5 * size, 0.9 * size), unit * 1.4, unit * 1.4);
    }

    // Has to come after the band, slider and boom, whose ends it covers, and before the cup light,
    // which it would otherwise paint over.
    DrawEarcup(painter, left, true, look, unit);
    if (variant == Variant::Mono) {
        // The single-ear model rests on a small pad on the other side.
        painter.setPen(QPen(kEdge, unit * 0.6));
        painter.setBrush(look.cushion);
        // Starts 2 units above the cup line and is 12 units tall, so it covers the point where the
        // band ends, 2 units below that line.
        painter.drawRoundedRect(QRectF(right.center().x() - unit * 4, right.top() - unit * 2, unit * 8, unit * 12),
                                unit * 3, unit * 3);
    } else {
        DrawEarcup(painter, right, false, look, unit);
    }
    if (cupLight.alpha() > 0) {
        // 12% of the cup's height is 3.6 units below its top, which keeps the lamp above the
        // accent ring that begins at 6 units.
        const QPointF spot(left.center().x(), left.top() + left.height() * 0.12);
        QRadialGradient glow(spot, unit * 8);
        glow.setColorAt(0, cupLight);
        glow.setColorAt(1, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(spot, unit * 8, unit * 8);
        painter.setBrush(cupLight);
        painter.drawRoundedRect(QRectF(spot.x() - unit * 3, spot.y() - unit * 0.8, unit * 6, unit * 1.6), unit * 0.8, unit * 0.8);
    }
}

QImage HeadsetImage(Variant variant, int widthPx, int heightPx)
{
    QImage image = Canvas(widthPx, heightPx);
    QPainter painter(&image);
    // The headset is drawn in a square, so the shorter side sets its size and the rest becomes
    // equal margins: 1200 x 900 gives a 900 pixel drawing moved 150 pixels to the right.
    const int side = std::min(widthPx, heightPx);
    painter.translate((widthPx - side) / 2.0, (heightPx - side) / 2.0);
    DrawHeadset(painter, side, variant);
    return image;
}

// Draws each variant afresh at three pixel sizes instead of scaling one bitmap, so the outlines
// stay in proportion. At a third of the pixels they display as 40 x 40, 160 x 160 and 400 x 300.
void MakeDeviceImages(const QString& out)
{
    const QString images = out + "/Images/Common/DeviceImage/";
    const struct {
        Variant variant;
        const char* folder;
    } rows[] = {{Variant::Plain, "Headphone6150"}, {Variant::B, "Headphone6150B"}, {Variant::Mono, "Headphone6152"}};
    for (const auto& row : rows) {
        const QString folder = images + row.folder + "/";
        SaveImage(HeadsetImage(row.variant, 120, 120), folder + "DeviceSelectImageMini@3x.png");
        SaveImage(HeadsetImage(row.variant, 480, 480), folder + "DeviceSelectImage@3x.png");
        SaveImage(HeadsetImage(row.variant, 1200, 900), folder + "ProductImage@3x.png");
    }
}

// A preset tile: a light card with the preset's curve as a faint band across its lower half.
QImage EqualizerTile(const int gains[8], QColor tint)
{
    const int width = 387;
    const int height = 192;
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, QColor(0xF4, 0xF6, 0xF9));
    background.setColorAt(1, tint.lighter(170));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(0, 0, width, height), 18, 18);

    // The curve through the eight gains (-6 ... +6 dB) over the tile's lower part.
    QPainterPath curve;
    // The points run from x = 24 to x = 291, leaving 96 pixels free on the right. Zero gain lies
    // at y = 138.24 and each dB moves the point by 6.72 pixels, upwards for a boost: +6 gives
    // about 98 and -6 about 179, still inside the 192 pixel tile.
    auto pointOf = [&](int band) {
        const double x = 24 + band * (width - 120) / 7.0;
        const double y = height * 0.72 - gains[band] * height * 0.035;
        return QPointF(x, y);
    };
    curve.moveTo(pointOf(0));
    for (int band = 1; band < 8; ++band) {
        const QPointF from = pointOf(band - 1);
        const QPointF to = pointOf(band);
        // Both control points sit halfway between the bands, each at the height of its own end.
        // The curve is therefore level at every band, joins without a kink and never overshoots
        // the two gains it connects.
        const double middle = (from.x() + to.x()) / 2;
        curve.cubicTo(QPointF(middle, from.y()), QPointF(middle, to.y()), to);
    }
    // A copy is closed down to the bottom edge for the fill. The curve itself stays open, so that
    // the later stroke draws no vertical sides.
    QPainterPath area = curve;
    area.lineTo(pointOf(7).x(), height);
    area.lineTo(pointOf(0).x(), height);
    area.closeSubpath();
    QColor fill = tint;
    fill.setAlpha(60);
    // Repeats the card's rounded outline and stays in force for the line as well. It matters once
    // the curve's left margin, now 24 pixels, becomes smaller than the 18 pixel corner radius.
    painter.setClipPath([&] {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, width, height), 18, 18);
        return clip;
    }());
    painter.setBrush(fill);
    painter.drawPath(area);
    QColor line = tint;
    line.setAlpha(150);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    return image;
}

// Each row needs eight gains, lowest band first in drawing order; a shorter list would compile and
// be filled up with zeros. The file names are used literally, including spaces and capitals.
void MakeEqualizerTiles(const QString& out)
{
    const QString folder = out + "/Images/Dongle6150/Buttons/EqualizerRadioButton/";
    const struct {
        const char* file;
        int gains[8];
        QColor tint;
    } presets[] = {
        {"HelmixSignature.png", {0, 0, 0, 0, 0, 0, 0, 0}, QColor(0x12, 0x8F, 0xFF)},
        {"Acoustic.png", {4, 1, 2, 2, 4, 4, 4, 2}, QColor(0xC0, 0x8A, 0x3E)},
        {"Bass booster.png", {4, 3, 1, 0, 0, 0, 0, 0}, QColor(0x7A, 0x4E, 0xD8)},
        {"Speech.png", {-3, -2, 1, 2, 2, 1, 0, -3}, QColor(0x2E, 0xA8, 0x6B)},
        {"RB.png", {6, 2, -2, -2, 2, 3, 3, 4}, QColor(0xD8, 0x4E, 0x8A)},
        {"Rock.png", {3, 2, -1, -1, 1, 3, 4, 5}, QColor(0xE0, 0x5A, 0x2B)},
        {"Electronic.png", {3, 2, -2, 2, 1, 2, 3, 3}, QColor(0x1E, 0xB4, 0xC8)},
        {"Classical.png", {3, 3, -2, -2, 0, 2, 3, 4}, QColor(0x9A, 0x7B, 0x4F)},
    };
    for (const auto& preset : presets)
        SaveImage(EqualizerTile(preset.gains, preset.tint), folder + preset.file);
}

// The tool-tip pictures of the light rows: the headset on a dark card with the light on.
QImage LightPicture(bool muteLight)
{
    const int width = 690;
    const int height = 573;
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2B, 0x2B, 0x2B));
    painter.drawRoundedRect(QRectF(0, 0, width, height), 24, 24);
    // Centres the 520 pixel headset on the card, at an offset of 85 and 26.5 pixels.
    painter.translate((width - 520) / 2.0, (height - 520) / 2.0);
    // DrawHeadset takes the boom light before the cup light, the reverse of its namesake in
    // Headset6154Pictures.cpp. Both are plain colours, so the compiler would not notice a swap.
    if (muteLight)
        DrawHeadset(painter, 520, Variant::Plain, kRed);
    else
        DrawHeadset(painter, 520, Variant::Plain, Qt::transparent, kRed);
    return image;
}

// The wearing-sensitivity dialog's picture: the headset with arrows pressing the earcups inwards.
QImage WearingPicture()
{
    const int width = 540;
    const int height = 360;
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift applies to the headset only. The arrows below are placed in whole-image
    // coordinates and need it undone.
    painter.save();
    painter.translate((width - 330) / 2.0, 0);
    DrawHeadset(painter, 330, Variant::Plain);
    painter.restore();
    painter.setPen(QPen(kLight, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The cups span 48% to 78% of the drawing's height, so 63% is their middle.
    const double y = 330 * 0.63;
    // The sign mirrors one arrow to both sides. On the left the shaft runs from x = 30 to 120,
    // some 31 pixels short of the cup's edge at 151. The barbs start at the tip and lean outwards,
    // which makes the arrows point at the head.
    for (int side : {-1, 1}) {
        const double tip = width / 2.0 + side * 150;
        const double tail = width / 2.0 + side * 240;
        painter.drawLine(QPointF(tail, y), QPointF(tip, y));
        painter.drawLine(QPointF(tip, y), QPointF(tip + side * 28, y - 26));
        painter.drawLine(QPointF(tip, y), QPointF(tip + side * 28, y + 26));
    }
    return image;
}

// A small "beta" badge drawn as paths, so it needs no font.
QByteArray BetaBadge()
{
    // The corner radius of 5.5 is half the rectangle's height, which gives the badge fully round
    // ends. Its blue is the same as kLight but written out as text, so a change of one has to be
    // repeated in the other.
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"12\" viewBox=\"0 0 24 12\">"
        "<rect x=\"0.5\" y=\"0.5\" width=\"23\" height=\"11\" rx=\"5.5\" fill=\"#128FFF\"/>"
        "<g fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.1\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
        "<path d=\"M4.5 3v6h1.6a1.5 1.5 0 0 0 0-3H4.5 M4.5 3h1.3a1.4 1.4 0 0 1 0 2.9\"/>"
        "<path d=\"M12 6H9v3h3 M9 3h3 M9 6V3\"/>"
        "<path d=\"M13.4 3h3.4 M15.1 3v6\"/>"
        "<path d=\"M18 9l1.6-6 1.6 6 M18.6 7h2\"/>"
        "</g></svg>");
}

// These stay vector files and are written as SVG text, without passing through a bitmap. Most are
// white; only the phone icon is blue. The other tool adds its Connections.svg to the same
// DeviceControl folder, so names there must not clash.
void MakeIcons(const QString& icons, const QString& out)
{
    const QString control = out + "/Images/Headphone/ButtonIcons/DeviceControl/";
    WriteFile(control + "DeviceSetting.svg", RecolouredIcon(icons, "gear", "#FFFFFF", 20));
    WriteFile(control + "NoiseCancelling.svg", RecolouredIcon(icons, "soundwave", "#FFFFFF", 20));
    WriteFile(control + "Equalizer.svg", RecolouredIcon(icons, "sliders2-vertical", "#FFFFFF", 20));
    WriteFile(control + "DeviceInfo.svg", RecolouredIcon(icons, "info-circle", "#FFFFFF", 20));
    const QString dongle = out + "/Images/Dongle6150/icons/";
    WriteFile(dongle + "low.svg", RecolouredIcon(icons, "reception-2", "#FFFFFF", 16));
    WriteFile(dongle + "high.svg", RecolouredIcon(icons, "reception-4", "#FFFFFF", 16));
    WriteFile(dongle + "beta.svg", BetaBadge());
    const QString modes = out + "/Images/Dongle6150/icons/NoiseModes/";
    WriteFile(modes + "NoiseCancelling.svg", RecolouredIcon(icons, "headphones", "#FFFFFF", 28));
    WriteFile(modes + "Transparency.svg", RecolouredIcon(icons, "ear", "#FFFFFF", 28));
    WriteFile(modes + "Normal.svg", RecolouredIcon(icons, "power", "#FFFFFF", 28));
    WriteFile(out + "/Images/Common/Icons/GoToPhoneUpdate.svg", RecolouredIcon(icons, "phone", "#128FFF", 16));
}

// The flag picks the lamp: true lights the boom's tip, false the earcup.
void MakeSettingPictures(const QString& out)
{
    SaveImage(LightPicture(true), out + "/Images/Dongle6150/Guide/MuteLight@3x.png");
    SaveImage(LightPicture(false), out + "/Images/Dongle6150/Guide/BusyLight@3x.png");
    SaveImage(WearingPicture(),
              out + "/Images/Headphone/Icons/MessageBoxIcons/WearingSensitivityMessageImage@3x.png");
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "HeadsetPictures";
    // Must be set before the application object exists, because Qt chooses its platform plugin
    // while constructing it. The offscreen plugin lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, which removes the options Qt itself
    // recognises from argc and argv, so only the two folders should remain.
    if (argc != 3) {
        std::fprintf(stderr, "usage: HeadsetPictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    // The four steps do not depend on each other and return nothing. Trouble is reported once at
    // the end through g_failed: exit status 1, as against 2 for wrong arguments.
    MakeIcons(icons, out);
    MakeDeviceImages(out);
    MakeEqualizerTiles(out);
    MakeSettingPictures(out);
    return g_failed ? 1 : 0;
}
