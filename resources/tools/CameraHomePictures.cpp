// Makes the pictures of the camera frame's bottom bar, side-panel sections and popups:
// recoloured bootstrap icons in three states (normal, hover, pressed), the bar's shade, the
// popup background and the on/off switch at three times its display size. Run through
// make-camera-home-pictures.sh.
//
// Usage: CameraHomePictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <utility>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// Fills a resources folder with a fixed set of pictures. They come from two sources: the rows of
// kIcons, which recolour existing icon files, and the drawing functions, which return either SVG
// text or a painted QImage. main sends SVG text to WriteFile and images to SaveImage, and takes
// its exit code from g_failed at the end. The drawing functions keep no state, so each picture can
// be changed alone, except the switch, which exists both as SVG and as PNG and must be kept in
// step.
const char* const kNormal = "#DCDCDC";
// Also serves as plain white for pictures that have no hover state, such as the section chevrons
// and the gestures.
const char* const kHover = "#FFFFFF";
const char* const kPressed = "#128FFF";
const char* const kDark = "#202229";
const char* const kGrey = "#A3A3A8";

// One recoloured SVG to write; main joins file to the resources folder and passes the other three
// fields to RecolouredIcon.
struct Icon {
    const char* file;     // under the resources folder
    const char* icon;     // bootstrap icon name
    const char* colour;
    int sizePx;
};

// The file names are a poor guide to the pictures: icStopHover.svg holds the camera and
// icStopNormal.svg the record circle, so go by the second column. Pressed rows switch to the
// filled icon where one is listed; the folder and full-screen rows change colour only. The
// microphone, folder and full-screen buttons have no hover row.
const Icon kIcons[] = {
    // Bottom bar: pause, play, stop, record, capture, microphone, folder, full screen.
    {"icon3/icStartUnpressed.svg", "pause-circle", kNormal, 48},
    {"icon3/icStartHover.svg", "pause-circle", kHover, 48},
    {"icon3/icStartPress.svg", "pause-circle-fill", kPressed, 48},
    {"icon3/icPlayNomarl.svg", "play-circle", kNormal, 48},
    {"icon3/icPlayHover.svg", "play-circle", kHover, 48},
    {"icon3/icPlayPress.svg", "play-circle-fill", kPressed, 48},
    {"icon3/icStopUnpress.svg", "stop-circle", kNormal, 48},
    {"icon3/icStopHover_2.svg", "stop-circle", kHover, 48},
    {"icon3/icStopPress.svg", "stop-circle-fill", kPressed, 48},
    {"icon3/icStopNormal.svg", "record-circle", kNormal, 48},
    {"icon3/icStopHover_3.svg", "record-circle", kHover, 48},
    {"icon3/icStopPressed.svg", "record-circle-fill", kPressed, 48},
    {"icon3/icTakephotoUnpress.svg", "camera", kNormal, 48},
    {"icon3/icStopHover.svg", "camera", kHover, 48},
    {"icon3/icTakephotoPress.svg", "camera-fill", kPressed, 48},
    {"icon3/ic_voice.svg", "mic", kNormal, 48},
    {"icon3/ic_voice_press.svg", "mic-fill", kPressed, 48},
    {"icon3/ic_mute.svg", "mic-mute", kNormal, 48},
    {"icon3/ic_mute_press.svg", "mic-mute-fill", kPressed, 48},
    {"icon3/ic_folder.svg", "folder2-open", kNormal, 48},
    {"icon3/ic_folder_press.svg", "folder2-open", kPressed, 48},
    {"icon3/icFullscreen.svg", "fullscreen", kNormal, 48},
    {"icon3/icFullscreenPress.svg", "fullscreen", kPressed, 48},
    {"icon3/icFullscreenShouqi.svg", "fullscreen-exit", kNormal, 48},
    {"icon3/icFullscreenShouqiPress.svg", "fullscreen-exit", kPressed, 48},
    // Menu popup and section headers.
    {"icon3/icHelpSidebar.svg", "question-circle", kDark, 21},
    {"icon3/icSettingsSidebar.svg", "gear", kDark, 21},
    {"icon3/icDropdown.svg", "chevron-down", kHover, 20},
    {"icon3/icDropup.svg", "chevron-up", kHover, 20},
    {"icon/ic_help.svg", "question-circle", kGrey, 21},
    // The sliders' decrease and increase buttons.
    {"icon/slider/ic_decrease.svg", "dash-circle", kGrey, 15},
    {"icon/slider/ic_increase.svg", "plus-circle", kGrey, 15},
};

// The bar's shade: transparent at the top to black at the bottom.
QByteArray Shade()
{
    // The stops are black at 20 % and 85 % opacity, so the top edge still darkens the picture a
    // little and the bottom edge is not quite solid.
    return QByteArray(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"976\" height=\"90\" viewBox=\"0 0 976 90\">"
        "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#000000\" stop-opacity=\"0.2\"/>"
        "<stop offset=\"1\" stop-color=\"#000000\" stop-opacity=\"0.85\"/>"
        "</linearGradient></defs><rect width=\"976\" height=\"90\" fill=\"url(#g)\"/></svg>");
}

// The menu popup's light rounded card.
QByteArray PopupCard()
{
    // The half-pixel offset puts the 1 px outline on whole pixels: a rectangle from 0.5 to 170.5
    // has a stroke covering 0 to 171, exactly the width of the view box.
    return QByteArray(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"171\" height=\"83\" viewBox=\"0 0 171 83\">"
        "<rect x=\"0.5\" y=\"0.5\" width=\"170\" height=\"82\" rx=\"8\" fill=\"#F4F5F7\" stroke=\"#D0D2D6\"/>"
        "</svg>");
}

// The brightening tip's picture, 300 x 170 shown: a scene half bright, half darkened.
QImage Brightening()
{
    // Three times the shown size, so every coordinate below is in tripled pixels.
    QImage image = Canvas(900, 510);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    painter.drawRoundedRect(QRectF(0, 0, 900, 510), 24, 24);
    for (int half = 0; half < 2; ++half) {
        // The panels start at 40 and 470 and are 390 wide, which leaves margins of 40 at both
        // sides and a gap from 430 to 470 between them.
        const double x = 40 + half * 430;
        const QColor sky = half == 0 ? QColor(0xFF, 0xF6, 0xD8) : QColor(0xBF, 0xC8, 0xD6);
        const QColor land = half == 0 ? QColor(0xB8, 0xDE, 0x9A) : QColor(0x7E, 0x9C, 0x70);
        painter.setBrush(sky);
        painter.drawRoundedRect(QRectF(x, 40, 390, 430), 18, 18);
        painter.setBrush(half == 0 ? QColor(0xFF, 0xC8, 0x2E) : QColor(0xE0, 0xB4, 0x48));
        painter.drawEllipse(QPointF(x + 290, 140), 54, 54);
        painter.setBrush(land);
        // Drawn after the sky so that it covers its lower part; both end at y = 470, with the same
        // corner radius, so the bottom corners coincide.
        painter.drawRoundedRect(QRectF(x, 330, 390, 140), 18, 18);
    }
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    QPolygonF arrow;
    // Fills the gap between the panels from edge to edge and is centred on y = 255, half the
    // height. Moving the panels means moving these points too.
    arrow << QPointF(430, 230) << QPointF(470, 255) << QPointF(430, 280);
    painter.drawPolygon(arrow);
    return image;
}

// The light tips' pictures, 300 x 150 shown: the light bar over a screen, with a face for the
// automatic adjustment and a hinge for always on.
QImage LightTip(bool face)
{
    QImage image = Canvas(900, 450);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    painter.drawRoundedRect(QRectF(0, 0, 900, 450), 24, 24);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    painter.drawRoundedRect(QRectF(200, 120, 500, 300), 16, 16);
    painter.setBrush(QColor(0x8F, 0xC8, 0xFF));
    // Inset by 20 on all sides, so the dark rectangle beneath remains visible as the screen's
    // frame.
    painter.drawRoundedRect(QRectF(220, 140, 460, 260), 10, 10);
    painter.setBrush(QColor(0xFF, 0xF3, 0xC0));
    painter.drawRoundedRect(QRectF(300, 40, 300, 50), 20, 20);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    if (face) {
        painter.drawEllipse(QPointF(450, 240), 50, 50);
        // The radius is half the height of 100, which rounds the ends completely. The shoulders
        // stop at y = 400, the lower edge of the inner screen.
        painter.drawRoundedRect(QRectF(370, 300, 160, 100), 50, 50);
    } else {
        painter.drawEllipse(QPointF(450, 100), 18, 18);
        // Runs from y = 100 to 130, bridging the space between the light bar, which ends at 90,
        // and the inner screen at 140, with the circle above as its joint.
        painter.drawRect(QRectF(442, 100, 16, 30));
    }
    return image;
}

// A side-panel banner, 362 x 84 shown: a dark gradient with a band of the model's colour.
QImage Banner(const QString& name)
{
    QImage image = Canvas(1086, 252);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 1086, 0);
    shade.setColorAt(0, QColor(0x1A, 0x1D, 0x26));
    shade.setColorAt(1, QColor(0x2C, 0x30, 0x3C));
    painter.fillRect(image.rect(), shade);
    // The hue comes from the name, so a banner keeps its colour from run to run, but renaming the
    // file changes it. Qt does not promise equal hashes between its versions, so another Qt may
    // also give other colours.
    const uint hue = qHash(name) % 360;
    QColor band = QColor::fromHsv(int(hue), 140, 200);
    band.setAlpha(90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    // The circle is larger than the picture: it spans y = -64 to 316 on a height of 252 and passes
    // the right edge, so only a broad band of it shows.
    painter.drawEllipse(QPointF(930, 126), 190, 190);
    painter.setBrush(QColor(255, 255, 255, 24));
    painter.drawEllipse(QPointF(990, 60), 120, 120);
    return image;
}

// The same switch as a drawing.
QByteArray SwitchSvg(bool on)
{
    // The knob centres mirror each other: 37 - 10.5 = 26.5. The track's radius of 10 is half its
    // height, giving round ends, and the knob's radius of 8 leaves 2 px of track around it. A
    // plain arg() formats the number with a decimal point in any locale, as SVG requires.
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"37\" height=\"21\" viewBox=\"0 0 37 21\">"
                   "<rect x=\"0.5\" y=\"0.5\" width=\"36\" height=\"20\" rx=\"10\" fill=\"%1\"/>"
                   "<circle cx=\"%2\" cy=\"10.5\" r=\"8\" fill=\"#FFFFFF\"/></svg>")
        .arg(on ? "#128FFF" : "#5A5C63")
        .arg(on ? 26.5 : 10.5)
        .toUtf8();
}

// The on/off switch, 37 x 21 shown, drawn at three times that.
QImage Switch(bool on)
{
    QImage image = Canvas(111, 63);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(0x12, 0x8F, 0xFF) : QColor(0x5A, 0x5C, 0x63));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 108, 60), 30, 30);
    painter.setBrush(Qt::white);
    const double knob = 24;
    // The centres are 31.5 and 79.5, three times the 10.5 and 26.5 of SwitchSvg, and the radius of
    // 24 is three times its 8. Change both functions together.
    painter.drawEllipse(QPointF(on ? 111 - 31.5 : 31.5, 31.5), knob, knob);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "CameraHomePictures";
    // Must come before the application object, which picks its platform plugin when constructed;
    // with offscreen the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication is built, because that removes the Qt options it recognises
    // from argc and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: CameraHomePictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    // The trailing slash lets the relative paths below be appended directly.
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";
    for (const Icon& icon : kIcons)
        WriteFile(out + icon.file, RecolouredIcon(icons, icon.icon, icon.colour, icon.sizePx));
    WriteFile(out + "icon3/imgGaosimohu1.svg", Shade());
    WriteFile(out + "icon3/imgPopup.svg", PopupCard());
    // Qt reads @3x in a file name as a pixel ratio of 3, so 63 px appear as 21.
    SaveImage(RenderIcon(RecolouredIcon(icons, "question-circle", kGrey, 63), 63, 63), out + "icon/helpNormal@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "question-circle", kHover, 63), 63, 63), out + "icon/helpHover@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "question-circle-fill", kPressed, 63), 63, 63),
              out + "icon/helpPress@3x.png");
    // Without @3x in the name, Qt loads this at its full 900 x 510, so the place that shows it has
    // to scale it down.
    SaveImage(Brightening(), out + "icon3/imgBrightening.png");
    SaveImage(LightTip(false), out + "icon3/alwaysOn@3x.png");
    // The angle fine-tuning switch, 21 px shown.
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrows-move", kGrey, 63), 63, 57), out + "icon/wheelSwNormal@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrows-move", kHover, 63), 63, 57), out + "icon/wheelSwHover@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "arrows-move", kPressed, 63), 63, 57), out + "icon/wheelSwPress@3x.png");
    // The side panel: copy, fold away, the flip switch and the camera banners.
    WriteFile(out + "icon/ic_copy.svg", RecolouredIcon(icons, "files", kGrey, 25));
    WriteFile(out + "icon3/ic_shouqi_normal.svg", RecolouredIcon(icons, "chevron-double-right", kNormal, 44));
    WriteFile(out + "icon3/ic_shouqi_press.svg", RecolouredIcon(icons, "chevron-double-right", kPressed, 44));
    // 132 is three times the 44 px of the SVG pair above.
    SaveImage(RenderIcon(RecolouredIcon(icons, "chevron-double-right", kNormal, 132), 132, 96),
              out + "icon3/ic_shouqi_normal2.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "chevron-double-right", kPressed, 132), 132, 96),
              out + "icon3/ic_shouqi_press2.png");
    WriteFile(out + "image/icSwitchOn.svg", SwitchSvg(true));
    WriteFile(out + "image/icSwitchOff.svg", SwitchSvg(false));
    // Each string is both the output path and the name hashed for the hue, folder included.
    for (const char* banner : {"icon3/imgBanner2x.png", "icon3/imgBanner_5230.png", "icon3/imgBanner_5232.png",
                               "icon3/imgBanner_5240.png", "icon3/5238_img_bg.png", "icon3/imgBanner_5244.png"})
        SaveImage(Banner(QString(banner)), out + banner);
    // The gestures, 30 px shown: an open hand, scissors, a fist and a frame around a person.
    const std::pair<const char*, const char*> gestures[] = {{"icon/paper@3x.png", "hand-index"},
                                                            {"icon/scissors@3x.png", "scissors"},
                                                            {"icon/rock@3x.png", "hand-thumbs-up"},
                                                            {"icon/photoFrame@3x.png", "person-bounding-box"}};
    // The second member names the source icon: paper is made from hand-index and rock from
    // hand-thumbs-up. 90 px is three times the shown size.
    for (const auto& gesture : gestures)
        SaveImage(RenderIcon(RecolouredIcon(icons, gesture.second, kHover, 90), 90, 72), out + gesture.first);
    SaveImage(LightTip(true), out + "icon3/autoAdj@3x.png");
    // The suffix _3x is not the @3x that Qt recognises, so these load as 111 x 63.
    SaveImage(Switch(true), out + "image/icSwitchOn_3x.png");
    SaveImage(Switch(false), out + "image/icSwitchOff_3x.png");
    return g_failed ? 1 : 0;
}
