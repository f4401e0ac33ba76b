#pragma once
// Icons from SVG or bitmap files at a requested size or scale.

#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;

// A path containing ".svg" is rendered into a transparent width x height pixmap (its default
// size plus 2 in each direction when either is negative); an invalid SVG and other files load
// as bitmaps, scaled to fit width x height keeping the aspect ratio when both are 0 or more.
QPixmap LoadIconPixmap(const QString& path, int width, int height);

// The default size of an SVG file (empty for an invalid one); any thread.
QSize SvgDefaultSize(const QString& path);

// The icon at its natural size (SVG default size or bitmap size) times scale, truncated.
QPixmap LoadIconPixmapScaled(const QString& path, float scale);

// Gives the label the loaded pixmap when the label first shows, so that a picture that stays
// hidden is never decoded.
void SetPixmapOnFirstShow(QLabel* label, std::function<QPixmap()> load);

// The bitmap scaled smoothly to size, as a label with scaled contents draws it; at its own size
// when size is empty.
QPixmap LoadPictureAtSize(const QString& path, const QSize& size);

// For a label with scaled contents: decodes the bitmap when the label first shows and keeps it
// only at the size the label draws it (its contents at the screen's pixel ratio), not at the
// file's size.
void SetScaledPictureOnFirstShow(QLabel* label, const QString& path);

// For a label of fixed size: decodes the bitmap when the label first shows, at the size the label
// draws it, and draws it as it is. A label that scales its contents would keep two more copies of
// the same pixels (an image and a scaled pixmap). The label's contents are not scaled from then on.
void SetFixedSizePictureOnFirstShow(QLabel* label, const QString& path);

// As SetScaledPictureOnFirstShow, for a picture likely to show soon after start: the bitmap is
// decoded now on the thread pool, and the first show only scales it. A decode not taken within
// a few seconds is dropped, and a later first show decodes as above. GUI thread only.
void SetScaledPictureDecodedAhead(QLabel* label, const QString& path);

// As SetScaledPictureDecodedAhead, for a label of fixed size that draws the picture as it is (see
// SetFixedSizePictureOnFirstShow).
void SetFixedSizePictureDecodedAhead(QLabel* label, const QString& path);

// The size of a bitmap file, read from its header without decoding it (decoded when the format
// does not tell).
QSize BitmapSize(const QString& path);
