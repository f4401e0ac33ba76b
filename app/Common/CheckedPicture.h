#pragma once
// Pictures from outside the program (server replies, downloaded files): decoded only when they
// are of a kind the caller accepts, read from their content, and no side of what Qt would
// allocate for them passes the limit. Everything else is a null image, before any decoding.

#include <QByteArray>
#include <QImage>
#include <QList>

class QIODevice;

namespace CheckedPicture {

// The kinds a picture from outside may be (Qt's format names).
const QList<QByteArray>& KnownKinds();

// Decodes the device's picture if its kind is one of kinds and its announced size (and, for a
// GIF, its logical screen, which Qt's reader makes the picture's size) is at most maxSide a side.
QImage Decode(QIODevice* device, int maxSide, const QList<QByteArray>& kinds = KnownKinds());
QImage Decode(const QByteArray& bytes, int maxSide, const QList<QByteArray>& kinds = KnownKinds());

} // namespace CheckedPicture
