#include "Controls/IconPixmap.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

bool IsSvgPath(const QString& path)
{
    return path.contains(QLatin1String(".svg"));
}

QPixmap LoadBitmap(const QString& path, int width, int height)
{
    QPixmap pixmap(path);
    if (pixmap.isNull() || width < 0 || height < 0)
        return pixmap;
    return pixmap.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap LoadIconPixmap(const QString& path, int width, int height)
{
    if (IsSvgPath(path)) {
        QSvgRenderer renderer(path);
        if (renderer.isValid()) {
            QSize size(width, height);
            if (width < 0 || height < 0)
                size = renderer.defaultSize() + QSize(2, 2);
            if (size.isEmpty())
                return QPixmap();
            QPixmap pixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
            return pixmap;
        }
    }
    return LoadBitmap(path, width, height);
}

QPixmap LoadIconPixmapScaled(const QString& path, float scale)
{
    QSize natural;
    if (IsSvgPath(path))
        natural = QSvgRenderer(path).defaultSize();
    else
        natural = QImageReader(path).size();
    if (!IsSvgPath(path) && !natural.isValid())
        natural = QImage(path).size();
    return LoadIconPixmap(path, int(natural.width() * scale), int(natural.height() * scale));
}
