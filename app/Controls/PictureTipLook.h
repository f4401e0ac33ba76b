#pragma once
// What the white picture tips share: their fonts, the light close button and the sizing of a
// picture made at several times its display size.

#include <QFont>
#include <QString>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace PictureTipLook {

// Titles: the application family, 18 px, bold. Texts: 15 px, normal weight.
QFont TitleFont();
QFont TextFont();
// The 42 x 42 close button with the dark cross of the white panels.
QPushButton* CloseButton(QWidget* parent);
// The label shows the picture at 1/scale of its size (integer division; a scale below 1 counts
// as 1), scaled, centred.
void ShowPicture(QLabel* label, const QPixmap& picture, int scale);
// The same for a picture file, sized from its header and decoded when the label first shows;
// the same file again decodes nothing.
void ShowPicture(QLabel* label, const QString& path, int scale);
// A label of the tips' dark grey text colour.
QLabel* Label(QWidget* parent, const char* name, const char* colourStyle = "color: rgb(32, 37, 41);");

} // namespace PictureTipLook
