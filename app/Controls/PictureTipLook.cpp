#include "Controls/PictureTipLook.h"

#include "Controls/FontHelper.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace PictureTipLook {

QFont TitleFont()
{
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    return font;
}

QFont TextFont()
{
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    return font;
}

QPushButton* CloseButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("closeButton");
    button->setFixedSize(42, 42);
    button->setStyleSheet("QPushButton{background-color: transparent; image: url(:/icon3/icCancel.svg);"
                          " border-style: inset; border-radius: 10px;}"
                          "QPushButton:hover{background-color: rgba(0,0,0,70);}"
                          "QPushButton:pressed{background-color: rgba(0,0,0,100);}");
    return button;
}

void ShowPicture(QLabel* label, const QPixmap& picture, int scale)
{
    scale = std::max(scale, 1);
    label->setFixedSize(picture.width() / scale, picture.height() / scale);
    label->setScaledContents(true);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
}

QLabel* Label(QWidget* parent, const char* name, const char* colourStyle)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(colourStyle);
    return label;
}

} // namespace PictureTipLook
