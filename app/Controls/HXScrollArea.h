#pragma once
// The kit's scroll area (the list panel's, and a style-sheet selector); it keeps the standard
// scroll-area behaviour.

#include <QScrollArea>

class HXScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit HXScrollArea(QWidget* parent = nullptr);
};
