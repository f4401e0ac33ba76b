#pragma once
// A translucent dark frame that a pop-up lays over the window it belongs to. It takes the
// window's size when attached and keeps it; its pop-up shows and hides it.

#include <QFrame>

class MaskWin : public QFrame {
    Q_OBJECT
public:
    explicit MaskWin(QWidget* parent = nullptr);

    // Becomes a child of the window with the window's current size; not shown.
    void attachTo(QWidget* window);
};
