/*
 * Decodes a picture only once the format found in its content is in the caller's list and its
 * announced size fits the limit; otherwise the result is a null image.
 */
#include "Common/CheckedPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QSize>

namespace CheckedPicture {

const QList<QByteArray>& KnownKinds()
{
    // No icon files: Qt's icon reader allocates what a 30-byte file announces, 2 GiB.
    static const QList<QByteArray> kinds{"png", "jpeg", "gif", "webp", "bmp"};
    return kinds;
}

QImage Decode(QIODevice* device, int maxSide, const QList<QByteArray>& kinds)
{
    if (!device)
        return QImage();
    auto tooLarge = [maxSide](const QSize& size) { return size.width() > maxSide || size.height() > maxSide; };
    QImageReader reader(device);
    // The bytes, not a file name suffix, pick the format tested against kinds.
    reader.setDecideFormatFromContent(true);
    if (!kinds.contains(reader.format()))
        return QImage();
    const QSize size = reader.size();
    // A header that yields no size is refused too, since the limit could not be tested before
    // decoding.
    if (!size.isValid() || tooLarge(size))
        return QImage();
    if (reader.format() == "gif") {
        // The logical screen's width and height, little-endian, after the six signature bytes.
        const QByteArray head = device->peek(10);
        // Bytes 0x20 0x03 give 32 | 3 << 8 = 800; uchar keeps bytes from 0x80 up from turning
        // negative.
        if (head.size() < 10 ||
            tooLarge(QSize(uchar(head[6]) | uchar(head[7]) << 8, uchar(head[8]) | uchar(head[9]) << 8)))
            return QImage();
    }
    QImage image;
    // The decoded size is tested again because it can differ from the announced one.
    if (!reader.read(&image) || tooLarge(image.size()))
        return QImage();
    return image;
}

QImage Decode(const QByteArray& bytes, int maxSide, const QList<QByteArray>& kinds)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The reader needs an open device; the local buffer outlives the decoding, which ends before
    // the return.
    buffer.open(QIODevice::ReadOnly);
    return Decode(&buffer, maxSide, kinds);
}

} // namespace CheckedPicture
