// Makes the message centre's pictures: the empty state's drawing (a speech bubble on a faint
// disc, 630 x 630, shown at 210 x 210). Run through make-message-pictures.sh.
//
// Usage: MessagePictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

QImage DrawNoInformation(const QString& icons)
{
    const int size = 630;
    QImage image = Canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The disc: a dark radial fill with a faint ring.
    const QPointF centre(size / 2.0, size / 2.0);
    QRadialGradient disc(centre, 270);
    disc.setColorAt(0, QColor(0x3A, 0x3A, 0x3A));
    disc.setColorAt(1, QColor(0x2A, 0x2A, 0x2A));
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 4));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 270, 270);

    // The bubble with its lines of text, and three small dots of "nothing more".
    const QImage bubble = RenderIcon(RecolouredIcon(icons, "chat-square-text", "#6A6A6A", 300), 300, 300);
    painter.drawImage(QPointF(centre.x() - 150, centre.y() - 170), bubble);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(centre.x() - 48 + i * 48, centre.y() + 190), 12, 12);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_toolName = "MessagePictures";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: MessagePictures <bootstrap svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    SaveImage(DrawNoInformation(icons), out + "/Images/Common/NoInformation.png");
    return g_failed ? 1 : 0;
}
