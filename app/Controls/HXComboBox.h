#pragma once
// The kit's combo box: a frameless, translucent pop-up without drop shadow (so the style
// sheet's rounded list shows cleanly), and no reaction to the mouse wheel, so that scrolling a
// settings page never changes a value by accident.

#include <QComboBox>

class HXComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit HXComboBox(QWidget* parent = nullptr);

    // Gives the pop-up window of the combo box's current view the kit's window flags.
    static void StylePopup(QComboBox* comboBox);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
