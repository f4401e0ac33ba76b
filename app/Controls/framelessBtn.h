#pragma once
// The push button of the frameless dialogs: mouse movements over it are neither handled nor
// passed on, so a drag that starts on the button never moves the dialog, and a pressed button
// stays down while the pointer is dragged off it. A release over the button still clicks it.

#include <QPushButton>

class framelessBtn : public QPushButton {
    Q_OBJECT
public:
    explicit framelessBtn(QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
