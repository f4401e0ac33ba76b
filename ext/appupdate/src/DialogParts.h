/*
 * Builds headings, buttons and icons in one common style. Each widget gets the given parent, which
 * then owns it, and an object name by which it can be found.
 */
#pragma once
// Small pieces the checker's windows share.

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace AppUpdate {

inline QLabel* MakeHeading(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    // A font sized in pixels reports a point size of -1, so the unit in use is the one scaled: 10
    // pt becomes 12 pt, 15 px becomes 18 px.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.2);
    else
        font.setPixelSize(font.pixelSize() * 6 / 5);
    label->setFont(font);
    return label;
}

inline QPushButton* MakeButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    // Buttons in a QDialog are auto-default unless told otherwise; a window names its default
    // button itself.
    button->setAutoDefault(false);
    return button;
}

inline QLabel* MakeIcon(QStyle::StandardPixmap pixmap, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_icon"));
    label->setPixmap(parent->style()->standardIcon(pixmap, nullptr, parent).pixmap(48, 48));
    label->setFixedSize(48, 48);
    return label;
}

} // namespace AppUpdate
