#pragma once
// A grey caption over a group of widgets on a gallery page.

#include <QLabel>

inline QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("Content1Grey");
    return label;
}
