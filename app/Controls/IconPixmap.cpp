#include "Controls/IconPixmap.h"

#include "Common/HandOff.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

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

class FirstShowPixmap : public QObject {
public:
    FirstShowPixmap(QLabel* label, std::function<QPixmap()> load) : QObject(label), m_label(label), m_load(std::move(load))
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_load) {
            m_label->removeEventFilter(this);
            m_label->setPixmap(m_load());
            m_load = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    QLabel* m_label;
    std::function<QPixmap()> m_load;
};

// How long a picture decoded ahead is kept for a label that has not shown yet; a later first show
// decodes it itself.
constexpr int kDecodedAheadKeepMs = 10000;

// The bitmap as the raster pixmap holds it: alpha pictures premultiplied, others 32-bit opaque.
QImage DecodeAsPixmapImage(const QString& path)
{
    QImage image(path);
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The same conversion and filter as a label's own scaling, so the pixels do not change.
QImage ScaleImage(QImage image, const QSize& size)
{
    if (!image.isNull() && !size.isEmpty() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Qt converts and scales a large image in parallel on the global thread pool when asked from
// outside it, a task for every 64 KiB of pixels: a full-screen picture started dozens of
// threads, which all ended together half a minute later. Asked from a thread of the pool, it
// keeps the work on that thread. Runs work on a free pool thread, else here, and waits for it.
template <typename Work>
QImage OnOnePoolThread(Work work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()))
        return work();
    std::promise<QImage> promise;
    std::future<QImage> result = promise.get_future();
    if (!pool->tryStart(HandOff::Post([&promise, &work] { promise.set_value(work()); })))
        return work();
    return result.get();
}

QPixmap ScaleDecoded(const QImage& image, const QSize& size)
{
    return QPixmap::fromImage(OnOnePoolThread([&image, &size] { return ScaleImage(image, size); }));
}

// One decode per path on the thread pool, shared by the labels that ask for it before the event
// loop next runs (the pages made together at start); each label holds its own share after that.
QFuture<QImage> DecodeAhead(const QString& path)
{
    static QHash<QString, QFuture<QImage>> decoding;
    const auto found = decoding.constFind(path);
    if (found != decoding.constEnd())
        return found.value();
    QFuture<QImage> future = QtConcurrent::run(HandOff::Post([path] { return DecodeAsPixmapImage(path); }));
    decoding.insert(path, future);
    QTimer::singleShot(0, QCoreApplication::instance(), [path] { decoding.remove(path); });
    return future;
}

} // namespace

QPixmap LoadIconPixmap(const QString& path, int width, int height)
{
    if (IsSvgPath(path)) {
        // Rendered once per path and size: lists show the same icons on every row.
        const QString key = QStringLiteral("IconPixmap:%1:%2x%3").arg(path).arg(width).arg(height);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;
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
            painter.end();
            QPixmapCache::insert(key, pixmap);
            return pixmap;
        }
    }
    return LoadBitmap(path, width, height);
}

QSize SvgDefaultSize(const QString& path)
{
    // Parsed once per path: lists ask for the same icons on every row.
    static std::mutex lock;
    static QHash<QString, QSize> sizes;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = sizes.constFind(path);
        if (found != sizes.constEnd())
            return found.value();
    }
    const QSize size = QSvgRenderer(path).defaultSize();
    std::lock_guard<std::mutex> guard(lock);
    sizes.insert(path, size);
    return size;
}

QSize BitmapSize(const QString& path)
{
    const QSize size = QImageReader(path).size();
    return size.isValid() ? size : QImage(path).size();
}

QPixmap LoadIconPixmapScaled(const QString& path, float scale)
{
    QSize natural;
    if (IsSvgPath(path))
        natural = SvgDefaultSize(path);
    else
        natural = QImageReader(path).size();
    if (!IsSvgPath(path) && !natural.isValid())
        natural = QImage(path).size();
    return LoadIconPixmap(path, int(natural.width() * scale), int(natural.height() * scale));
}

void SetPixmapOnFirstShow(QLabel* label, std::function<QPixmap()> load)
{
    if (label->isVisible()) {
        label->setPixmap(load());
        return;
    }
    new FirstShowPixmap(label, std::move(load));
}

QPixmap LoadPictureAtSize(const QString& path, const QSize& size)
{
    // Decoded without QPixmap's file cache, which would keep the full-size picture as well.
    return QPixmap::fromImage(OnOnePoolThread([&path, &size] { return ScaleImage(DecodeAsPixmapImage(path), size); }));
}

namespace {

// The picture `make` gives at the size the label draws (its contents at the screen's pixel
// ratio); a fixed-size label draws it as it is, without scaled contents.
QPixmap AtLabelSize(QLabel* label, bool fixedSize, const std::function<QPixmap(const QSize&)>& make)
{
    const qreal ratio = label->devicePixelRatioF();
    QPixmap picture = make(label->contentsRect().size() * ratio);
    if (fixedSize)
        picture.setDevicePixelRatio(ratio);
    return picture;
}

void SetPictureOnFirstShow(QLabel* label, const QString& path, bool fixedSize)
{
    if (fixedSize)
        label->setScaledContents(false);
    SetPixmapOnFirstShow(label, [label, path, fixedSize] {
        return AtLabelSize(label, fixedSize, [&path](const QSize& size) { return LoadPictureAtSize(path, size); });
    });
}

// The picture decoded now on the pool and scaled at the label's first show.
void SetPictureDecodedAhead(QLabel* label, const QString& path, bool fixedSize)
{
    if (label->isVisible()) {
        SetPictureOnFirstShow(label, path, fixedSize);
        return;
    }
    if (fixedSize)
        label->setScaledContents(false);
    auto ahead = std::make_shared<std::optional<QFuture<QImage>>>(DecodeAhead(path));
    QTimer::singleShot(kDecodedAheadKeepMs, label, [ahead] { ahead->reset(); });
    SetPixmapOnFirstShow(label, [label, path, ahead, fixedSize] {
        return AtLabelSize(label, fixedSize, [&path, &ahead](const QSize& size) {
            if (!*ahead)
                return LoadPictureAtSize(path, size);
            const QImage decoded = (*ahead)->result();
            ahead->reset();
            return ScaleDecoded(decoded, size);
        });
    });
}

} // namespace

void SetScaledPictureOnFirstShow(QLabel* label, const QString& path)
{
    SetPictureOnFirstShow(label, path, false);
}

void SetFixedSizePictureOnFirstShow(QLabel* label, const QString& path)
{
    SetPictureOnFirstShow(label, path, true);
}

void SetScaledPictureDecodedAhead(QLabel* label, const QString& path)
{
    SetPictureDecodedAhead(label, path, false);
}

void SetFixedSizePictureDecodedAhead(QLabel* label, const QString& path)
{
    SetPictureDecodedAhead(label, path, true);
}
