// Makes the widget kit's pictures: recoloured bootstrap icons (SVG), their PNG@3x renderings,
// the nine-patch tool-tip backgrounds with their guide pixels, and the frames of the spinners.
// Run through make-kit-pictures.sh, which builds this program and assembles the spinners.
//
// Usage: KitPictures <bootstrap-icons svg folder> <resources folder> <spinner frames folder>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>
#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// Tool-tip bubble, drawn at three times its display size: corner radius, arrow depth and base,
// and the length of each stretchable run.
constexpr int kRadius = 18;
constexpr int kArrowDepth = 18;
constexpr int kArrowBase = 36;
constexpr int kStretch = 6;
const QColor kBubbleColour(0x44, 0x44, 0x44);
const QColor kBlueBubbleColour(0x12, 0x8F, 0xFF);

enum class Arrow { Right, Left, Down, Up };

// The bubble (content pixels only) with the arrow on one side, and its stretchable runs.
struct Bubble {
    QImage content;
    QVector<QPair<int, int>> columnRuns; // [begin, end) of stretchable columns
    QVector<QPair<int, int>> rowRuns;
};

Bubble DrawBubble(Arrow arrow, const QColor& colour = kBubbleColour)
{
    const bool horizontalArrow = arrow == Arrow::Left || arrow == Arrow::Right;
    // Along the arrow's side: corner, stretch, base, stretch, corner; across: corner, stretch, corner, arrow.
    const int along = kRadius + kStretch + kArrowBase + kStretch + kRadius;
    const int across = kRadius + kStretch + kRadius + kArrowDepth;
    const int width = horizontalArrow ? across : along;
    const int height = horizontalArrow ? along : across;

    Bubble bubble;
    bubble.content = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    bubble.content.fill(Qt::transparent);
    QRectF body(0, 0, width, height);
    QPolygonF tip;
    const double mid = along / 2.0;
    switch (arrow) {
    case Arrow::Right:
        body.setRight(width - kArrowDepth);
        tip << QPointF(width - kArrowDepth - 1, mid - kArrowBase / 2.0) << QPointF(width, mid)
            << QPointF(width - kArrowDepth - 1, mid + kArrowBase / 2.0);
        break;
    case Arrow::Left:
        body.setLeft(kArrowDepth);
        tip << QPointF(kArrowDepth + 1, mid - kArrowBase / 2.0) << QPointF(0, mid)
            << QPointF(kArrowDepth + 1, mid + kArrowBase / 2.0);
        break;
    case Arrow::Down:
        body.setBottom(height - kArrowDepth);
        tip << QPointF(mid - kArrowBase / 2.0, height - kArrowDepth - 1) << QPointF(mid, height)
            << QPointF(mid + kArrowBase / 2.0, height - kArrowDepth - 1);
        break;
    case Arrow::Up:
        body.setTop(kArrowDepth);
        tip << QPointF(mid - kArrowBase / 2.0, kArrowDepth + 1) << QPointF(mid, 0)
            << QPointF(mid + kArrowBase / 2.0, kArrowDepth + 1);
        break;
    }
    QPainterPath path;
    path.addRoundedRect(body, kRadius, kRadius);
    path.addPolygon(tip);
    path.setFillRule(Qt::WindingFill);
    QPainter painter(&bubble.content);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.simplified(), colour);

    // Across the arrow one run between the corners; along it one run on each side of the base.
    const int bodyStart = (arrow == Arrow::Left || arrow == Arrow::Up) ? kArrowDepth : 0;
    const QVector<QPair<int, int>> acrossRuns{{bodyStart + kRadius, bodyStart + kRadius + kStretch}};
    const QVector<QPair<int, int>> alongRuns{
        {kRadius, kRadius + kStretch},
        {kRadius + kStretch + kArrowBase, kRadius + kStretch + kArrowBase + kStretch}};
    bubble.columnRuns = horizontalArrow ? acrossRuns : alongRuns;
    bubble.rowRuns = horizontalArrow ? alongRuns : acrossRuns;
    return bubble;
}

// The nine-patch file: the content framed by a guide row and column (opaque black marks the
// stretchable runs) and an empty last row and column.
QImage NinePatchOf(const Bubble& bubble)
{
    const QImage& content = bubble.content;
    QImage image(content.width() + 2, content.height() + 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(1, 1, content);
    painter.end();
    for (const auto& run : bubble.columnRuns)
        for (int x = run.first; x < run.second; ++x)
            image.setPixel(x + 1, 0, qRgba(0, 0, 0, 255));
    for (const auto& run : bubble.rowRuns)
        for (int y = run.first; y < run.second; ++y)
            image.setPixel(0, y + 1, qRgba(0, 0, 0, 255));
    return image;
}

// One frame of the spinner: a faint ring with a blue arc turned by `turn` (0 ... 1).
QImage SpinnerFrame(int sizePx, double turn)
{
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double penWidth = sizePx / 10.0;
    const QRectF ring(penWidth, penWidth, sizePx - 2 * penWidth, sizePx - 2 * penWidth);
    QPen track(QColor(255, 255, 255, 48), penWidth);
    painter.setPen(track);
    painter.drawEllipse(ring);
    QPen arc(QColor(0x12, 0x8F, 0xFF), penWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arc);
    const int start = int(std::lround((90.0 - 360.0 * turn) * 16));
    painter.drawArc(ring, start, -100 * 16);
    return image;
}

void MakeSpinnerFrames(const QString& framesDir, const QString& name, int sizePx, int frames)
{
    QDir().mkpath(framesDir + "/" + name);
    for (int i = 0; i < frames; ++i)
        SaveImage(SpinnerFrame(sizePx, double(i) / frames),
                  QString("%1/%2/%3.png").arg(framesDir, name).arg(i, 2, 10, QChar('0')));
}

// The on/off switch of the setting rows: a 36 x 20 capsule with a white knob.
QByteArray DrawnSwitch(bool on)
{
    const QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" height=\"20\" "
                                "viewBox=\"0 0 36 20\">\n"
                                "  <rect x=\"0\" y=\"0\" width=\"36\" height=\"20\" rx=\"10\" fill=\"%1\"/>\n"
                                "  <circle cx=\"%2\" cy=\"10\" r=\"8\" fill=\"#FFFFFF\"/>\n"
                                "</svg>\n")
                            .arg(on ? "#128FFF" : "#555555")
                            .arg(on ? 26 : 10);
    return svg.toUtf8();
}

// The widget kit's controls: icons of the cards, combo boxes, line edits, setting rows, the
// recording box and the check rows, and the blue value-tip bubbles of the sliders.
void MakeControlPictures(const QString& icons, const QString& out)
{
    const QString common = out + "/Images/Common";
    const QString dongle = out + "/Images/Dongle6150";
    WriteFile(common + "/ButtonIcons/arrow/down.svg", RecolouredIcon(icons, "chevron-down", "#128FFF", 12));
    WriteFile(common + "/ButtonIcons/arrow/up.svg", RecolouredIcon(icons, "chevron-up", "#128FFF", 12));
    WriteFile(common + "/ButtonIcons/Copy.svg", RecolouredIcon(icons, "files", "#BABABA", 13));
    WriteFile(common + "/Buttons/radio-button/unchecked.svg", RecolouredIcon(icons, "circle", "#BABABA", 16));
    WriteFile(common + "/Buttons/radio-button/checked.svg", RecolouredIcon(icons, "record-circle", "#128FFF", 16));
    WriteFile(common + "/Buttons/eye-button/unchecked.svg", RecolouredIcon(icons, "eye-slash", "#BABABA", 16));
    WriteFile(common + "/Buttons/eye-button/checked.svg", RecolouredIcon(icons, "eye", "#FFFFFF", 16));
    WriteFile(common + "/Buttons/TooltipIssueButton/normal.svg", RecolouredIcon(icons, "question-circle", "#BABABA", 16));
    WriteFile(common + "/Buttons/TooltipIssueButton/hover.svg", RecolouredIcon(icons, "question-circle-fill", "#FFFFFF", 16));
    WriteFile(common + "/Buttons/TooltipIssueButton/normal_grey.svg",
              RecolouredIcon(icons, "question-circle", "#888888", 16));
    SaveImage(RenderIcon(RecolouredIcon(icons, "question-circle-fill", "#BABABA", 16), 48, 48),
              common + "/Buttons/TooltipIssueButton/hover_grey.png");
    WriteFile(common + "/Icons/CardControlTitleIcon.svg", RecolouredIcon(icons, "sliders", "#128FFF", 16));
    WriteFile(common + "/Icons/ComboBoxIcon/checked.svg", RecolouredIcon(icons, "check-lg", "#128FFF", 16));
    WriteFile(common + "/Icons/ComboBoxIcon/DownArrow.svg", RecolouredIcon(icons, "chevron-down", "#FFFFFF", 16));
    WriteFile(common + "/Icons/ComboBoxIcon/UpArrow.svg", RecolouredIcon(icons, "chevron-up", "#FFFFFF", 16));
    WriteFile(common + "/ToogleButton/off.svg", DrawnSwitch(false));
    WriteFile(common + "/ToogleButton/on.svg", DrawnSwitch(true));
    SaveImage(NinePatchOf(DrawBubble(Arrow::Right, kBlueBubbleColour)), common + "/ToolTip/leftBlue.9.png");
    SaveImage(NinePatchOf(DrawBubble(Arrow::Left, kBlueBubbleColour)), common + "/ToolTip/rightBlue.9.png");
    SaveImage(NinePatchOf(DrawBubble(Arrow::Down, kBlueBubbleColour)), common + "/ToolTip/topBlue.9.png");
    SaveImage(NinePatchOf(DrawBubble(Arrow::Up, kBlueBubbleColour)), common + "/ToolTip/bottomBlue.9.png");

    WriteFile(dongle + "/icons/error.svg", RecolouredIcon(icons, "exclamation-circle-fill", "#EB4F00", 16));
    WriteFile(dongle + "/icons/micopen.svg", RecolouredIcon(icons, "mic-fill", "#FFFFFF", 20));
    WriteFile(dongle + "/icons/micclose.svg", RecolouredIcon(icons, "mic-mute-fill", "#EB4F00", 20));
    WriteFile(dongle + "/Buttons/issue/normal.svg", RecolouredIcon(icons, "question-circle", "#BABABA", 16));
    WriteFile(dongle + "/Buttons/issue/hover.svg", RecolouredIcon(icons, "question-circle-fill", "#FFFFFF", 16));
    WriteFile(dongle + "/Buttons/issue/pressed.svg", RecolouredIcon(icons, "question-circle-fill", "#BABABA", 16));

    WriteFile(out + "/icon/checkLabel.svg", RecolouredIcon(icons, "check-lg", "#128FFF", 16));
    SaveImage(RenderIcon(RecolouredIcon(icons, "check-lg", "#128FFF", 16), 16, 16), out + "/icon/checkLabel.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "check-lg", "#128FFF", 16), 72, 72), out + "/icon/checkLabel@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "chevron-right", "#FFFFFF", 16), 30, 30),
              out + "/icon/arrorRight@3x.png");
}

// The icon rendered into a width x height canvas, the icon filling `iconPx` in its middle.
QImage RenderIconIn(const QByteArray& svg, int widthPx, int heightPx, int iconPx)
{
    QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        Fail("invalid SVG");
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF((widthPx - iconPx) / 2.0, (heightPx - iconPx) / 2.0, iconPx, iconPx));
    return image;
}

// The icon with a margin of `marginUnits` (of its 16) on each side, for buttons whose style sheet
// stretches their image over the whole button.
QByteArray WithMargin(QByteArray svg, int marginUnits)
{
    const int size = 16 + 2 * marginUnits;
    return svg.replace("viewBox=\"0 0 16 16\"",
                       QString("viewBox=\"%1 %1 %2 %2\"").arg(-marginUnits).arg(size).toUtf8());
}

// The pictures of the tips, the rating invitation, the warning tip and the image pop-up.
void MakeTipPictures(const QString& icons, const QString& out)
{
    const auto icon = [&icons](const char* name, const char* colour, int sizePx) {
        return RecolouredIcon(icons, name, colour, sizePx);
    };
    const auto closeIcon = [&icon](const char* colour) { return WithMargin(icon("x-lg", colour, 22), 5); };
    // Arrows and close buttons as SVG, drawn at their display size.
    WriteFile(out + "/Images/Dongle6150/Buttons/Left/left.svg", icon("chevron-left", "#FFFFFF", 20));
    WriteFile(out + "/icon3/icArrowLeft.svg", icon("chevron-left", "#202529", 36));
    // The close buttons stretch their image: the cross keeps a margin of 5/26 on each side.
    WriteFile(out + "/icon3/icCancel.svg", closeIcon("#202529"));
    WriteFile(out + "/icon/ic_cancel_normal.svg", closeIcon("#BABABA"));
    WriteFile(out + "/icon/ic_cancel_hover.svg", closeIcon("#FFFFFF"));
    WriteFile(out + "/icon/ic_cancel_press.svg", closeIcon("#888888"));
    // Invitations: 129 x 141 labels stretch them; the panel tip shows review@3x at 90 x 98.
    SaveImage(RenderIconIn(icon("chat-heart-fill", "#128FFF", 16), 387, 423, 330), out + "/icon/feedback@3x.png");
    SaveImage(RenderIconIn(icon("star-fill", "#FFB800", 16), 270, 294, 240), out + "/icon/review@3x.png");
    // Rating stars, 28 x 28 inside their 40 x 40 buttons: lit for four or five stars, lit for
    // one to three, unlit, hovered, pressed.
    SaveImage(RenderIcon(icon("star-fill", "#FFB800", 16), 84, 84), out + "/icon/reviewHc.png");
    SaveImage(RenderIcon(icon("star-fill", "#FF7A30", 16), 84, 84), out + "/icon/reviewLc.png");
    SaveImage(RenderIcon(icon("star", "#8A8A8A", 16), 84, 84), out + "/icon/reviewDe.png");
    SaveImage(RenderIcon(icon("star", "#FFFFFF", 16), 84, 84), out + "/icon/reviewHv.png");
    SaveImage(RenderIcon(icon("star-fill", "#8A8A8A", 16), 84, 84), out + "/icon/reviewP.png");
    // Warning tip: the icon at 64 x 64 and the choice's radio marks at 16 x 16.
    SaveImage(RenderIcon(icon("exclamation-triangle-fill", "#EB4F00", 16), 192, 180), out + "/icon/mac12Warning@3x.png");
    SaveImage(RenderIcon(icon("circle", "#BABABA", 16), 48, 42), out + "/icon/radioOff@3x.png");
    SaveImage(RenderIcon(icon("check-circle-fill", "#128FFF", 16), 48, 42), out + "/icon/radioOn@3x.png");
    // Panel tip: shown at its own size in the middle of a 99 x 99 label.
    SaveImage(RenderIcon(icon("check-circle-fill", "#FFFFFF", 16), 96, 64), out + "/icon/panelSuc.png");
}

// A battery of 24 x 12: an outline with its cap and five bars, `level` of them lit (orange for
// the last one); charging lights all five in green under a white bolt.
QByteArray DrawnBattery(int level, bool charging)
{
    QString bars;
    for (int i = 0; i < 5; ++i) {
        const bool lit = charging || i < level;
        const QString colour = charging ? "#34C759" : (level == 1 ? "#EB4F00" : "#FFFFFF");
        bars += QString("  <rect x=\"%1\" y=\"3\" width=\"3\" height=\"6\" rx=\"0.5\" fill=\"%2\" opacity=\"%3\"/>\n")
                    .arg(3 + i * 3.6, 0, 'f', 1)
                    .arg(colour)
                    .arg(lit ? "1" : "0.2");
    }
    const QString bolt = charging ? "  <path d=\"M12.6 1.2 L8.4 6.6 H11.4 L10.2 10.8 L14.8 5.2 H11.8 Z\" fill=\"#FFFFFF\" "
                                    "stroke=\"#1C1C1C\" stroke-width=\"0.6\"/>\n"
                                  : "";
    const QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"12\" "
                                "viewBox=\"0 0 24 12\">\n"
                                "  <rect x=\"0.75\" y=\"0.75\" width=\"20.5\" height=\"10.5\" rx=\"2\" fill=\"none\" "
                                "stroke=\"#FFFFFF\" stroke-width=\"1.5\"/>\n"
                                "  <rect x=\"22\" y=\"4\" width=\"2\" height=\"4\" rx=\"1\" fill=\"#FFFFFF\"/>\n"
                                "%1%2</svg>\n")
                            .arg(bars, bolt);
    return svg.toUtf8();
}

// The device switcher's 56 x 56 button face: a rounded square, filled when hovered, outlined
// in blue when checked.
QByteArray DrawnSwitcherFace(const QString& fill, const QString& border)
{
    const QString stroke = border.isEmpty() ? QString() : QString(" stroke=\"%1\" stroke-width=\"2\"").arg(border);
    const QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"56\" height=\"56\" "
                                "viewBox=\"0 0 56 56\">\n"
                                "  <rect x=\"1\" y=\"1\" width=\"54\" height=\"54\" rx=\"8\" fill=\"%1\"%2/>\n"
                                "</svg>\n")
                            .arg(fill, stroke);
    return svg.toUtf8();
}

// The device widgets: status icons, battery levels, the equaliser tiles' marks, the helper
// buttons, the export dialogs' radio marks, the account field's eye and clear pictures and the
// device switcher's button faces.
void MakeDevicePictures(const QString& icons, const QString& out, const QString& framesDir)
{
    const auto icon = [&icons](const char* name, const char* colour, int sizePx) {
        return RecolouredIcon(icons, name, colour, sizePx);
    };
    const QString common = out + "/Images/Common";
    const QString dongle = out + "/Images/Dongle6150";
    WriteFile(common + "/Icons/DotBlue.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">\n"
              "  <circle cx=\"4\" cy=\"4\" r=\"4\" fill=\"#128FFF\"/>\n</svg>\n");
    WriteFile(out + "/Images/Headphone/Icons/BluetoothIcons/disable.svg", icon("bluetooth", "#BABABA", 16));
    WriteFile(out + "/Images/Headphone/Icons/BluetoothIcons/enable.svg", icon("bluetooth", "#128FFF", 16));
    for (int level = 0; level <= 5; ++level)
        WriteFile(QString("%1/icons/Battery/battery_%2.svg").arg(dongle).arg(level), DrawnBattery(level, false));
    for (int level = 1; level <= 5; ++level)
        WriteFile(QString("%1/Icons/battery_%2.svg").arg(common).arg(level), DrawnBattery(level, false));
    WriteFile(dongle + "/icons/Battery/charging.svg", DrawnBattery(5, true));
    WriteFile(dongle + "/icons/connected.svg", icon("check-circle-fill", "#128FFF", 16));
    WriteFile(dongle + "/Buttons/EqualizerRadioButton/unchecked.svg", icon("circle", "#888888", 24));
    WriteFile(dongle + "/Buttons/EqualizerRadioButton/checked.svg", icon("check-circle-fill", "#128FFF", 24));
    WriteFile(out + "/Images/WirelessMic5126/icons/audioDuration.svg", icon("clock", "#BABABA", 12));
    WriteFile(common + "/ButtonIcons/FirmwareInfo.svg", icon("cpu", "#FFFFFF", 20));
    WriteFile(common + "/ButtonIcons/UserManual.svg", icon("book", "#FFFFFF", 20));
    WriteFile(common + "/Buttons/CloseButton/normal.svg", icon("x-circle", "#BABABA", 16));
    SaveImage(RenderIcon(icon("x-circle-fill", "#FFFFFF", 16), 48, 48), common + "/Buttons/CloseButton/hover.png");
    WriteFile(common + "/Buttons/radio-button/unchecked_normal.svg", icon("circle", "#BABABA", 16));
    WriteFile(common + "/Buttons/radio-button/unchecked_hover.svg", icon("circle", "#FFFFFF", 16));
    WriteFile(common + "/Buttons/radio-button/checked2.svg", icon("check-circle-fill", "#128FFF", 16));
    WriteFile(common + "/Icons/MessageBoxIcon/Warning.svg", icon("exclamation-triangle-fill", "#EB4F00", 48));
    WriteFile(common + "/Buttons/DeviceSelectMiniButton/normal.svg", DrawnSwitcherFace("#2A2A2A", QString()));
    WriteFile(common + "/Buttons/DeviceSelectMiniButton/hover.svg", DrawnSwitcherFace("#444444", QString()));
    WriteFile(common + "/Buttons/DeviceSelectMiniButton/checked.svg", DrawnSwitcherFace("#444444", "#128FFF"));
    SaveImage(RenderIcon(icon("eye-slash", "#BABABA", 16), 72, 48), out + "/icon/closeEye@3x.png");
    SaveImage(RenderIcon(icon("eye", "#FFFFFF", 16), 72, 48), out + "/icon/openEye@3x.png");
    SaveImage(RenderIcon(icon("x-lg", "#FFFFFF", 16), 36, 36), out + "/icon/clear@3x.png");
    // The sub-device's updating indicator: the spinner at 48 px, shown at 16.
    MakeSpinnerFrames(framesDir, "SubUpdating", 48, 30);
}

// The device shell's title artwork: the maker's word mark in strokes, 107 x 16.
QByteArray DrawnTitleArtwork()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"107\" height=\"16\" viewBox=\"0 0 107 16\">\n"
           "  <path d=\"M3,2 V14 M3,8 H14 M14,2 V14 M31,2 H21 V14 H31 M21,8 H29 M38,2 V14 H49 "
           "M56,14 V2 L63,9 L70,2 V14 M77,2 V14 M85,2 L97,14 M97,2 L85,14\" fill=\"none\" "
           "stroke=\"#FFFFFF\" stroke-width=\"2.4\" stroke-linecap=\"square\"/>\n"
           "  <rect x=\"101\" y=\"11\" width=\"3\" height=\"3\" fill=\"#128FFF\"/>\n"
           "</svg>\n";
}

// The content pages' background at 3x (694 x 615 shown): dark, lighter in the middle, with
// faint rings.
QImage DrawnContentBackground()
{
    QImage image(2082, 1845, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(image.width() / 2.0, image.height() / 2.0, image.width() * 0.6);
    glow.setColorAt(0.0, QColor(0x30, 0x30, 0x30));
    glow.setColorAt(1.0, QColor(0x1C, 0x1C, 0x1C));
    painter.fillRect(image.rect(), glow);
    painter.setPen(QPen(QColor(255, 255, 255, 10), 6));
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 4; ++ring) {
        const double r = ring * 240.0;
        painter.drawEllipse(QPointF(image.width() / 2.0, image.height() / 2.0), r, r);
    }
    return image;
}

// A device of the camera catalogue as a simple line drawing on a 480 x 480 canvas (shown at
// 160 px): webcams on their clip, the video bar, the round speakerphones.
enum class DeviceDrawing { Webcam, WideWebcam, ConferenceCamera, VideoBar, Speakerphone, LargeSpeakerphone };

QImage DrawnDevice(DeviceDrawing kind)
{
    QImage image(480, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor line(0xD8, 0xD8, 0xD8);
    const QColor accent(0x12, 0x8F, 0xFF);
    painter.setPen(QPen(line, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (kind) {
    case DeviceDrawing::Webcam:
    case DeviceDrawing::WideWebcam:
    case DeviceDrawing::ConferenceCamera: {
        const int width = kind == DeviceDrawing::Webcam ? 260 : (kind == DeviceDrawing::WideWebcam ? 320 : 200);
        const int height = kind == DeviceDrawing::ConferenceCamera ? 200 : 130;
        const QRectF body(240 - width / 2.0, 150, width, height);
        painter.drawRoundedRect(body, 50, 50);
        const QPointF lens = body.center();
        painter.drawEllipse(lens, 44, 44);
        painter.setPen(QPen(accent, 10));
        painter.drawEllipse(lens, 18, 18);
        painter.setPen(QPen(line, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The clip or the stand below.
        painter.drawLine(QPointF(240, body.bottom()), QPointF(240, body.bottom() + 40));
        painter.drawLine(QPointF(170, body.bottom() + 40), QPointF(310, body.bottom() + 40));
        if (kind == DeviceDrawing::ConferenceCamera)
            painter.drawLine(QPointF(240, body.bottom() + 40), QPointF(240, body.bottom() + 80));
        break;
    }
    case DeviceDrawing::VideoBar: {
        const QRectF body(40, 190, 400, 100);
        painter.drawRoundedRect(body, 40, 40);
        painter.drawEllipse(body.center(), 30, 30);
        painter.setPen(QPen(accent, 10));
        painter.drawEllipse(body.center(), 10, 10);
        painter.setPen(QPen(line, 8, Qt::SolidLine, Qt::RoundCap));
        for (int side : {-1, 1}) {
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const QPointF dot(240 + side * (90 + column * 22), 218 + row * 22);
                    painter.drawPoint(dot);
                }
            }
        }
        break;
    }
    case DeviceDrawing::Speakerphone:
    case DeviceDrawing::LargeSpeakerphone: {
        const double radius = kind == DeviceDrawing::Speakerphone ? 150 : 190;
        painter.drawEllipse(QPointF(240, 240), radius, radius * 0.62);
        painter.drawEllipse(QPointF(240, 230), radius * 0.55, radius * 0.3);
        painter.setPen(QPen(accent, 10));
        painter.drawArc(QRectF(240 - radius * 0.8, 240 - radius * 0.5, radius * 1.6, radius), 200 * 16, 140 * 16);
        painter.setPen(QPen(line, 14, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i)
            painter.drawPoint(QPointF(240 + i * 40, 230));
        break;
    }
    }
    return image;
}

// The no-device picture at 3x (560 x 323 shown): a laptop and a loose cable with its plug.
QImage DrawnNoDevice()
{
    QImage image(1680, 969, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen grey(QColor(0x5C, 0x5C, 0x5C), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(grey);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(360, 150, 720, 480), 30, 30);
    painter.drawRoundedRect(QRectF(405, 195, 630, 390), 12, 12);
    QPainterPath base;
    base.moveTo(280, 690);
    base.lineTo(1160, 690);
    base.lineTo(1110, 630);
    base.lineTo(330, 630);
    base.closeSubpath();
    painter.drawPath(base);
    QPainterPath cable;
    cable.moveTo(1085, 660);
    cable.cubicTo(1250, 660, 1200, 840, 1380, 820);
    painter.drawPath(cable);
    const QPen blue(QColor(0x12, 0x8F, 0xFF), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(blue);
    painter.drawRoundedRect(QRectF(1380, 780, 120, 80), 16, 16);
    painter.drawLine(QPointF(1500, 800), QPointF(1550, 800));
    painter.drawLine(QPointF(1500, 840), QPointF(1550, 840));
    QPen dashed = blue;
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    painter.drawEllipse(QPointF(720, 390), 90, 90);
    painter.setPen(blue);
    painter.drawLine(QPointF(720, 345), QPointF(720, 435));
    painter.drawLine(QPointF(675, 390), QPointF(765, 390));
    return image;
}

// The device shell: the page's right arrow, the title artwork, the content background and the
// no-device picture.
void MakeShellPictures(const QString& icons, const QString& out)
{
    // The left arrow is the paged help's (MakeTipPictures).
    WriteFile(out + "/Images/Dongle6150/Buttons/Right/right.svg",
              RecolouredIcon(icons, "chevron-right", "#FFFFFF", 20));
    WriteFile(out + "/Images/Common/HelmixDeviceTitle.svg", DrawnTitleArtwork());
    SaveImage(DrawnContentBackground(), out + "/Images/Common/DeviceContentBackground@3x.png");
    SaveImage(DrawnNoDevice(), out + "/image/empty@3x.png");
}

// The main window's pictures: the title bar's buttons, the camera frame's left column, the
// device selection's devices and empty state, and the settings page's marks.
void MakeMainWindowPictures(const QString& icons, const QString& out)
{
    const auto icon = [&icons](const char* name, const char* colour, int sizePx) {
        return RecolouredIcon(icons, name, colour, sizePx);
    };
    const QString titleBar = out + "/Images/Common/ButtonIcons/TitleBar/";
    WriteFile(titleBar + "miniMode.svg", icon("pip", "#FFFFFF", 20));
    WriteFile(titleBar + "DeviceSwitch.svg", icon("grid", "#FFFFFF", 20));
    WriteFile(titleBar + "Help.svg", icon("question-circle", "#FFFFFF", 20));
    WriteFile(titleBar + "Setting.svg", icon("gear", "#FFFFFF", 20));
    WriteFile(titleBar + "Login.svg", icon("person", "#FFFFFF", 20));
    WriteFile(titleBar + "UserInf.svg", icon("person-circle", "#FFFFFF", 20));
    WriteFile(out + "/icon/messageicon.svg", icon("bell", "#FFFFFF", 20));
    WriteFile(out + "/Images/Common/Icons/NewDeviceTooltip.svg", icon("plug-fill", "#128FFF", 16));
    // The system buttons (45 x 26) show their picture scaled down: 12 px marks.
    SaveImage(RenderIconIn(icon("dash-lg", "#FFFFFF", 16), 135, 78, 36), out + "/image/minimum@3x.png");
    SaveImage(RenderIconIn(icon("square", "#FFFFFF", 16), 135, 78, 30), out + "/image/maximum@3x.png");
    SaveImage(RenderIconIn(icon("window-stack", "#FFFFFF", 16), 135, 78, 33), out + "/image/maxOut@3x.png");
    SaveImage(RenderIconIn(icon("x-lg", "#FFFFFF", 16), 135, 78, 36), out + "/image/closeWin@3x.png");

    // The left column: 48 px icons on the 70 px buttons, and their hover and checked faces.
    WriteFile(out + "/icon/ic_device2.svg", WithMargin(icon("camera-video", "#FFFFFF", 48), 4));
    WriteFile(out + "/icon/ic_filter2.svg", WithMargin(icon("sliders", "#FFFFFF", 48), 4));
    SaveImage(RenderIcon(icon("lightbulb", "#FFFFFF", 16), 144, 96), out + "/icon/ic_light@3x.png");
    WriteFile(out + "/icon/home_device_sound.svg", WithMargin(icon("mic", "#FFFFFF", 48), 4));
    WriteFile(out + "/Images/Common/Icons/Solution.svg", WithMargin(icon("box-seam", "#FFFFFF", 48), 4));
    WriteFile(out + "/icon3/icNormalMore.svg", icon("three-dots", "#FFFFFF", 41));
    const auto face = [](const char* fill) {
        return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"70\" height=\"70\" viewBox=\"0 0 70 70\">\n"
                       "  <rect x=\"6\" y=\"6\" width=\"58\" height=\"58\" rx=\"10\" fill=\"%1\"/>\n</svg>\n")
            .arg(fill)
            .toUtf8();
    };
    WriteFile(out + "/Images/Dongle6150/Buttons/toolbutton/uneckedbackground.svg", face("#3A3A3A"));
    WriteFile(out + "/Images/Dongle6150/Buttons/toolbutton/checkedbackground.svg", face("#1E4E7A"));
    SaveImage(RenderIconIn(icon("usb-plug", "#8A8A8A", 16), 331, 211, 180), out + "/icon3/imgConnectdevice.png");

    // The device selection.
    const std::pair<const char*, DeviceDrawing> devices[] = {
        {"/image/5230@3x.png", DeviceDrawing::Webcam},       {"/image/5232@3x.png", DeviceDrawing::WideWebcam},
        {"/image/5110@3x.png", DeviceDrawing::Speakerphone}, {"/image/5114@3x.png", DeviceDrawing::LargeSpeakerphone},
        {"/image/5116@3x.png", DeviceDrawing::Speakerphone}, {"/image/5244@3x.png", DeviceDrawing::VideoBar},
        {"/icon/5240_device.png", DeviceDrawing::ConferenceCamera}, {"/icon3/img5238.png", DeviceDrawing::WideWebcam},
    };
    for (const auto& device : devices)
        SaveImage(DrawnDevice(device.second), out + device.first);

    // The settings page's rows and the language list's marks.
    WriteFile(out + "/icon3/icArrow.svg", icon("chevron-right", "#BABABA", 20));
    WriteFile(out + "/icon3/icUnchoose.svg", icon("circle", "#888888", 20));
    WriteFile(out + "/icon3/icChoose.svg", icon("check-circle-fill", "#128FFF", 20));
}

// The account information dialog's row icons.
void MakeAccountInfoPictures(const QString& icons, const QString& out)
{
    const QString rows = out + "/icon/AccountInfo";
    const QList<QPair<const char*, const char*>> pictures{{"username", "person"}, {"email", "envelope"},
                                                          {"phoneNumber", "phone"}, {"region", "globe"},
                                                          {"password", "lock"}, {"delete", "trash"}};
    for (const auto& picture : pictures)
        WriteFile(rows + "/" + picture.first + ".svg", RecolouredIcon(icons, picture.second, "#FFFFFF", 24));
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "KitPictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: KitPictures <bootstrap svg folder> <resources folder> <frames folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString frames = QString::fromLocal8Bit(argv[3]);

    WriteFile(out + "/Images/Dongle6150/Buttons/Close/close.svg", RecolouredIcon(icons, "x-lg", "#FFFFFF", 18));
    WriteFile(out + "/Images/Common/Icons/FirmwareUpdateBoxTitleImage.svg",
              RecolouredIcon(icons, "arrow-up-circle-fill", "#128FFF", 64));
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrow-left-right", "#FFFFFF", 16), 96, 60),
              out + "/icon/switch@3x.png");

    SaveImage(NinePatchOf(DrawBubble(Arrow::Right)), out + "/Images/Common/ToolTip/left.9.png");
    SaveImage(NinePatchOf(DrawBubble(Arrow::Left)), out + "/Images/Common/ToolTip/right.9.png");
    SaveImage(NinePatchOf(DrawBubble(Arrow::Down)), out + "/Images/Common/ToolTip/top.9.png");
    SaveImage(NinePatchOf(DrawBubble(Arrow::Up)), out + "/Images/Common/ToolTip/bottom.9.png");

    MakeControlPictures(icons, out);
    MakeTipPictures(icons, out);
    MakeDevicePictures(icons, out, frames);
    MakeShellPictures(icons, out);
    MakeMainWindowPictures(icons, out);
    MakeAccountInfoPictures(icons, out);

    MakeSpinnerFrames(frames, "loading_mini", 60, 30);
    MakeSpinnerFrames(frames, "loading_max", 240, 30);
    return g_failed ? 1 : 0;
}
