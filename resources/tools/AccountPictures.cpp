// Makes the pictures of the account dialogs: recoloured bootstrap icons (SVG and PNG renderings),
// the check-box indicators, the Helmix logo and the sign-in page's background lines.
// Run through make-account-pictures.sh.
//
// Usage: AccountPictures <bootstrap-icons svg folder> <resources folder> <font file>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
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

// A check-box indicator at three times 20 px: a rounded square, outlined or filled with a tick.
QImage Indicator(const QString& iconDir, bool checked)
{
    QImage image = Canvas(60, 60);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(4.5, 4.5, 51, 51);
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x12, 0x8F, 0xFF));
        painter.drawRoundedRect(box, 9, 9);
        QSvgRenderer tick(RecolouredIcon(iconDir, "check-lg", "#FFFFFF", 16));
        tick.render(&painter, QRectF(12, 12, 36, 36));
    } else {
        painter.setPen(QPen(QColor(0xBA, 0xBA, 0xBA), 4.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, 9, 9);
    }
    return image;
}

// The logo: a blue rounded square with a white H, then "Helmix" in white, 240 x 72.
QImage Logo(const QString& family)
{
    QImage image = Canvas(240, 72);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawRoundedRect(QRectF(4, 8, 56, 56), 14, 14);
    QFont mark(family);
    mark.setPixelSize(40);
    mark.setWeight(QFont::Bold);
    painter.setFont(mark);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(4, 8, 56, 56), Qt::AlignCenter, "H");
    QFont word(family);
    word.setPixelSize(44);
    word.setWeight(QFont::DemiBold);
    painter.setFont(word);
    painter.drawText(QRectF(72, 0, 168, 72), Qt::AlignVCenter | Qt::AlignLeft, "Helmix");
    return image;
}

// Faint blue arcs across the lower part of the sign-in page, at three times 605 x 480.
QImage BackgroundLines()
{
    const int width = 605 * 3;
    const int height = 480 * 3;
    QImage image = Canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 9; ++i) {
        const double radius = 900 + i * 120;
        const int alpha = 60 - i * 5;
        painter.setPen(QPen(QColor(0x12, 0x8F, 0xFF, alpha), 3));
        painter.drawEllipse(QPointF(width * 0.5, height + 700), radius, radius);
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "AccountPictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: AccountPictures <bootstrap svg folder> <resources folder> <font file>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int fontId = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3]));
    if (fontId < 0)
        Fail("cannot load the font");
    const QString family = QFontDatabase::applicationFontFamilies(fontId).value(0);

    // Notices: shown at their own size in the notice's 99 x 99 picture.
    SaveImage(RenderIcon(RecolouredIcon(icons, "wifi-off", "#FFFFFF", 16), 96, 64), out + "/icon/netError@3x.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "exclamation-circle", "#FFFFFF", 16), 96, 64),
              out + "/icon/warning@3x.png");
    // Buttons and marks of the dialog.
    WriteFile(out + "/icon/backNormal.svg", RecolouredIcon(icons, "chevron-left", "#FFFFFF", 20));
    SaveImage(RenderIcon(RecolouredIcon(icons, "exclamation-circle-fill", "#EB4F00", 16), 15, 15),
              out + "/icon/error.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "search", "#BABABA", 16), 20, 18), out + "/icon/search.png");
    SaveImage(RenderIcon(RecolouredIcon(icons, "circle-fill", "#FFFFFF", 16), 8, 8), out + "/icon/wdot.png");
    SaveImage(Indicator(icons, false), out + "/icon/uncheck.png");
    SaveImage(Indicator(icons, true), out + "/icon/checked.png");
    SaveImage(Logo(family), out + "/Images/Common/HelmixLogo.png");
    SaveImage(BackgroundLines(), out + "/icon/logBg@3x.png");
    return g_failed ? 1 : 0;
}
