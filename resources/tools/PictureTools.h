#pragma once
// What the picture tools share: reading and recolouring bootstrap icons, rendering them and
// writing the results, with every failure counted so that a tool can end non-zero.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace PictureTools {

// Set by each tool's main; prefixes every failure message.
inline const char* g_toolName = "pictures";
inline bool g_failed = false;

inline void Fail(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", g_toolName, qPrintable(message));
    g_failed = true;
}

// A bootstrap icon with its colour written in (the SVG renderer ignores currentColor) and its
// default size set.
inline QByteArray RecolouredIcon(const QString& iconDir, const QString& name, const QString& colour, int sizePx)
{
    QFile file(iconDir + "/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        Fail("missing icon " + file.fileName());
        return QByteArray();
    }
    QString svg = QString::fromUtf8(file.readAll());
    svg.replace("currentColor", colour);
    svg.replace(QRegularExpression("width=\"[0-9.]+\""), QString("width=\"%1\"").arg(sizePx));
    svg.replace(QRegularExpression("height=\"[0-9.]+\""), QString("height=\"%1\"").arg(sizePx));
    return svg.toUtf8();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Fail("cannot write " + path);
}

inline void SaveImage(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        Fail("cannot write " + path);
}

inline QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The icon rendered into a square canvas, the icon itself filling `iconPx` in its middle.
inline QImage RenderIcon(const QByteArray& svg, int canvasPx, int iconPx)
{
    QImage image = Canvas(canvasPx, canvasPx);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        Fail("invalid SVG");
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double offset = (canvasPx - iconPx) / 2.0;
    renderer.render(&painter, QRectF(offset, offset, iconPx, iconPx));
    return image;
}

} // namespace PictureTools
